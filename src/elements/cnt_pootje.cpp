#include "elements/cnt_pootje.h"
#include "elements/board_window.h"
#include <cmath>

namespace
{
const QString kPootje = QStringLiteral("imgPootje");
const QString kLijn = QStringLiteral("Line1");
constexpr int kVoeten = 8;
// The block foot is cut from the panel board rather than painted as a foot of its own.
constexpr int kBlok = 3;

// Where in the board a foot's piece lies: feet side by side show different wood.
QPointF Stukkeuze(int index)
{
    const double gulden = 0.6180339887;
    double x = 0, y = 0;
    return {std::modf(0.2 + index * gulden, &x), std::modf(0.7 + index * gulden * gulden, &y)};
}
} // namespace

const QString cntPootje::kAchtergrond = QStringLiteral("Picture");

cntPootje::cntPootje(const QString &arrayName, int index)
    : ElementControl(QStringLiteral("cntPootje"), arrayName, index)
{
    ensurePart(kAchtergrond, 0, PartKind::Picture).natural = true;
    for (int i = 0; i < kVoeten; ++i)
        ensurePart(kPootje, i, PartKind::Picture).visible = false;
    ControlPart &lijn = ensurePart(kLijn, 0, PartKind::Line);
    lijn.lineColor = Qt::black;
    lijn.lineWidthTwips = 2 * 15; // two pixels on the sheet
    lijn.visible = false;
    finishConstruction();
}

QString cntPootje::voetNaam(int i)
{
    static const char *const namen[kVoeten] = {"bolpoot", "bolpootgroot", "blokpoot",   "blok",
                                               "rvspoot", "rvspoot",      "tapsepoot1", "tapsepoot2"};
    return i >= 0 && i < kVoeten ? QString::fromLatin1(namen[i]) : QString();
}

void cntPootje::loadPictures()
{
    for (int i = 0; i < kVoeten; ++i)
        findPart(kPootje, i)->picture = elementPicture(voetNaam(i));
    kiesBlokvenster();
}

void cntPootje::kiesBlokvenster()
{
    ControlPart &blok = *findPart(kPootje, kBlok);
    blok.pictureWindow = BoardWindow(blok.rect.size(), blok.picture, false, Stukkeuze(index()));
}

void cntPootje::ownStep(ControlProperty p)
{
    if (p != ControlProperty::Soort) return;
    Resize();
    findPart(kLijn, 0)->visible = m_soort == 4 || m_soort == 5;
    if (const ControlPart *voet = findPart(kPootje, m_soort)) {
        const Picture foto = voet->picture;
        setPartPicture(*findPart(kAchtergrond, 0), foto);
    }
}

void cntPootje::layout()
{
    const double W = Width(), H = Height();
    for (int i = 0; i < kVoeten; ++i) {
        ControlPart &voet = *findPart(kPootje, i);
        voet.visible = false;
        voet.rect.moveTo(0, 0);
    }
    if (ControlPart *voet = findPart(kPootje, m_soort)) {
        if (W >= 0 && H >= 0) voet->rect.setSize(QSizeF(W, H));
        voet->visible = true;
    }
    kiesBlokvenster();
    // The floor line reaches 30 beyond each side of the foot; only steel feet show it.
    findPart(kLijn, 0)->line = QLineF(-30, H - 15, W + 30, H - 15);
}
