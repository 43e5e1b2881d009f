/*
 * Shows the table's views on white, with a frame column on the left. The column holds a red
 * heading and nine buttons, each emitting tafelwijzigen with its index. Four red captions name the
 * views, and a link label emits linkGeklikt when pressed. Each resize runs Herschik, which passes
 * the new size in twips to Tafelweergaven and then places the captions in the areas it returns.
 * paintEvent draws the controls of Picture3 and the two dividing lines.
 */
#include "table/ui/tafel_views.h"
#include "core/ui/twips_plaatsing.h"
#include "core/ui/ui_style.h"
#include "elements/control_painter.h"
#include "sheet/ui/design_window_bouw.h"
#include "table/maaktafel.h"
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace Formbouw;
using UiStijl::Achtergrond;
using UiStijl::Px;
using UiStijl::Zet;

namespace
{
constexpr double kKolom = 2535;
const QColor kRood = UiStijl::VanBgr(0x0000FF);
const QColor kLinkblauw(0x1f, 0x3f, 0x9f);

struct Tafelknop {
    const char *tekst;
    double top, hoogte;
};
// Tops and heights are in twips; the last two buttons are 120 twips taller.
const Tafelknop kKnoppen[9] = {
    {"Begin opnieuw", 600, 615}, {"Houtsoort", 1320, 615}, {"Afmetingen", 2040, 615},
    {"Blad", 2760, 615},         {"Overstek", 3480, 615},  {"Poten", 4200, 615},
    {"Hoogte regel", 4920, 615}, {"Laatjes", 5640, 735},   {"Kleur", 6480, 735}};
const char *const kBijschriften[4] = {"Vooraanzicht", "Bovenaanzicht", "Zijaanzicht", "Detail"};
} // namespace

TafelViews::TafelViews(Tafelweergaven &weergaven, const QString &merkadres, QWidget *parent)
    : QWidget(parent), m_weergaven(weergaven)
{
    setObjectName(QStringLiteral("TafelViews"));
    setFont(UiStijl::Verdana());
    setAutoFillBackground(true);
    QPalette wit = palette();
    wit.setColor(QPalette::Window, Qt::white);
    setPalette(wit);

    m_frame7 = new QFrame(this);
    m_frame7->setObjectName(QStringLiteral("Frame7"));
    m_frame7->setFrameStyle(QFrame::Box | QFrame::Raised);
    Achtergrond(m_frame7, UiStijl::Venster());
    auto *kop = new QLabel(QStringLiteral("Voer wijzigingen door"), m_frame7);
    kop->setObjectName(QStringLiteral("lblTafelwijzigen"));
    kop->setFont(UiStijl::Verdana(6.75));
    kop->setAlignment(Qt::AlignCenter);
    QPalette rood = kop->palette();
    rood.setColor(QPalette::WindowText, kRood);
    kop->setPalette(rood);
    // The heading is kKolom − 240 wide, leaving 120 twips on either side.
    Zet(kop, 120, 240, kKolom - 240, 225);
    for (int k = 0; k < 9; ++k) {
        auto *knop = new QPushButton(QLatin1String(kKnoppen[k].tekst), m_frame7);
        knop->setObjectName(QStringLiteral("cmdTafelwijzigen_%1").arg(k));
        knop->setFont(UiStijl::Verdana(12.75));
        knop->setStyleSheet(KnopStijl(UiStijl::Knop()));
        Zet(knop, 240, kKnoppen[k].top, 2175, kKnoppen[k].hoogte);
        // k runs from 0 for "Begin opnieuw" to 8 for "Kleur".
        connect(knop, &QPushButton::clicked, this, [this, k] { emit tafelwijzigen(k); });
        m_knoppen.append(knop);
    }
    for (int i = 0; i < 4; ++i) {
        auto *l = new QLabel(QLatin1String(kBijschriften[i]), this);
        l->setObjectName(QStringLiteral("lblAanzicht_%1").arg(i));
        l->setFont(UiStijl::Verdana(9.75, true));
        l->setPalette(rood);
        l->adjustSize();
        m_bijschriften.append(l);
    }
    m_link = new QLabel(merkadres, this);
    m_link->setObjectName(QStringLiteral("lblTafellink"));
    m_link->setFont(UiStijl::Verdana(14.25, true));
    // The sheet's link is pale on its background picture; on the white views it needs a link's blue.
    QPalette blauw = m_link->palette();
    blauw.setColor(QPalette::WindowText, kLinkblauw);
    m_link->setPalette(blauw);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->adjustSize();
    // A QLabel has no click signal, so the press is caught through this filter.
    m_link->installEventFilter(this);
}

bool TafelViews::eventFilter(QObject *object, QEvent *event)
{
    if (object == m_link && event->type() == QEvent::MouseButtonPress) {
        emit linkGeklikt();
        // Returning true consumes the press.
        return true;
    }
    return QWidget::eventFilter(object, event);
}

void TafelViews::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Herschik();
}

void TafelViews::Herschik()
{
    const double W = width() * 15.0, H = height() * 15.0;
    // Starting at −120 pushes the frame's left and top border out of sight; a height of H + 1000
    // does the same for its bottom border.
    Zet(m_frame7, -120, -120, kKolom, H + 1000);
    // The sizes must be set before Vlakken is read so that the areas match the new size.
    m_weergaven.ZetAfmetingen(W, H, kKolom);
    const Tafelvlakken &v = m_weergaven.Vlakken();
    const double x1 = v.x1();
    const auto centreer = [](QLabel *l, double links, double rechts, double top) {
        // width × 7.5 is half the label's width in twips. Example: links 2535, rechts 7000 and a
        // 100 px label give 4767.5 − 750 = 4017.5.
        l->move(Px((links + rechts) / 2 - l->width() * 7.5), Px(top + 60));
    };
    // The left captions are centred between v.w and x1 and the right ones between x1 and W. The
    // top row starts at 0 and the second row at a third of the height.
    centreer(m_bijschriften[0], v.w, x1, 0);
    centreer(m_bijschriften[1], v.w, x1, H / 3);
    centreer(m_bijschriften[2], x1, W, 0);
    centreer(m_bijschriften[3], x1, W, H / 3);
    // The link sits 105 twips right of the column and 500 twips above the bottom.
    m_link->move(Px(kKolom + 105), Px(H - 500));
    update();
}

void TafelViews::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    ControlPainter(15.0).paintChildren(p, m_weergaven.Picture3());
    const Tafelvlakken &v = m_weergaven.Vlakken();
    p.setPen(QPen(Qt::black, 1));
    // The horizontal line uses v.H from the areas rather than the widget height. It runs from v.w
    // to the right edge, and the vertical line at x1 spans the full height.
    const double derde = v.H / 3 / 15.0, x1 = v.x1() / 15.0;
    p.drawLine(QPointF(v.w / 15.0, derde), QPointF(width(), derde));
    p.drawLine(QPointF(x1, 0), QPointF(x1, height()));
}
