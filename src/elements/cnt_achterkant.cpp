#include "elements/cnt_achterkant.h"
#include "elements/board_window.h"
#include <QFontMetricsF>
#include <QImage>

namespace
{
const QString kPaneel = QStringLiteral("imgAchterkant");
const QString kTekst = QStringLiteral("lblTekst");

// &H00BBGGRR& as a colour.
QColor vbKleur(qint32 v)
{
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}
// The back shares the door panel's board picture, which is long and narrow. It shows a window of it at
// its own proportions, so a wide, low back is not the long board squeezed into rings; the window starts
// past the shadow that the door frame casts along the picture's top and left edges.
QRectF Paneelvenster(const QRectF &rect, const Picture &picture)
{
    const QRectF heel = PastFrameShadow();
    if (picture.isEmpty() || rect.width() <= 0 || rect.height() <= 0) return heel;
    const double beeldBreed = picture.widthTwips() * heel.width(),
                 beeldHoog = picture.heightTwips() * heel.height();
    const double hoogteDeel = (rect.height() / rect.width()) * beeldBreed / beeldHoog;
    if (hoogteDeel <= 1.0) return QRectF(heel.topLeft(), QSizeF(heel.width(), heel.height() * hoogteDeel));
    return QRectF(heel.topLeft(), QSizeF(heel.width() / hoogteDeel, heel.height()));
}
} // namespace

cntAchterkant::cntAchterkant(const QString &arrayName, int index)
    : ElementControl(QStringLiteral("cntAchterkant"), arrayName, index)
{
    ensurePart(kPaneel, 0, PartKind::Picture);
    ControlPart &tekst = ensurePart(kTekst, 0, PartKind::Label);
    tekst.filled = false; // transparent: the panel shows through around the letters
    tekst.font = tekstFont();
    tekst.textColor = Qt::black;
    tekst.rect = QRectF(QPointF(0, 0), tekstMaat(QString()));
    finishConstruction();
}

QFont cntAchterkant::tekstFont()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(14.25);
    f.setBold(true);
    return f;
}

QSizeF cntAchterkant::tekstMaat(const QString &tekst)
{
    // Measured on a device of 1440 dots per inch, so one device pixel is one twip.
    QImage apparaat(1, 1, QImage::Format_ARGB32);
    const int dotsPerMeter = qRound(1440 / 0.0254);
    apparaat.setDotsPerMeterX(dotsPerMeter);
    apparaat.setDotsPerMeterY(dotsPerMeter);
    const QFontMetricsF fm(tekstFont(), &apparaat);
    return QSizeF(fm.horizontalAdvance(tekst), fm.height());
}

void cntAchterkant::loadPictures()
{
    ControlPart &paneel = *findPart(kPaneel, 0);
    paneel.picture = elementPicture(QStringLiteral("deurcontra5"));
    paneel.pictureWindow = Paneelvenster(paneel.rect, paneel.picture);
}

void cntAchterkant::ownStep(ControlProperty p)
{
    ControlPart &tekst = *findPart(kTekst, 0);
    if (p == ControlProperty::Koptekst) {
        tekst.text = m_koptekst;
        tekst.rect.setSize(tekstMaat(m_koptekst));
        centreerTekst();
    } else if (p == ControlProperty::Kopkleur) {
        tekst.textColor = vbKleur(m_kopkleur);
    }
}

void cntAchterkant::centreerTekst()
{
    ControlPart &tekst = *findPart(kTekst, 0);
    tekst.rect.moveLeft((Width() - tekst.rect.width()) / 2);
}

void cntAchterkant::layout()
{
    const double W = Width(), H = Height();
    ControlPart &paneel = *findPart(kPaneel, 0);
    if (W >= 0 && H >= 0) paneel.rect = QRectF(0, 0, W, H);
    paneel.pictureWindow = Paneelvenster(paneel.rect, paneel.picture);
    centreerTekst();
    findPart(kTekst, 0)->rect.moveTop(0);
}
