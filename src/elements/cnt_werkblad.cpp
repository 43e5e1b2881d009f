/*
 * Draws two interior fittings chosen by Soort: 0 is a pull-out worktop built from a board, an
 * empty space, a front board and a dark-brown ellipse grip; 1 is a turntable made of three
 * dark-brown rectangles. The board and front show turned pieces of the panel board, and their
 * windows have to be rebuilt whenever their pictures or sizes change. For any other Soort, layout
 * leaves the parts untouched.
 */
#include "elements/cnt_werkblad.h"
#include "elements/board_window.h"

namespace
{
const QString kPlank = QStringLiteral("imgPlank");
const QString kLeeg = QStringLiteral("imgLeeg");
const QString kBlad = QStringLiteral("imgBlad");
const QString kGreep = QStringLiteral("shpGreep");
const QString kTop = QStringLiteral("shpTop");
const QString kPlaat = QStringLiteral("shpPlaat");
const QString kDraai = QStringLiteral("shpDraai");
const QColor kDonkerBruin(0x49, 0x35, 0x10); // &H00103549&

constexpr double kGreepBreedte = 430, kGreepHoogte = 495;
} // namespace

cntWerkblad::cntWerkblad(const QString &arrayName, int index)
    : ElementControl(QStringLiteral("cntWerkblad"), arrayName, index)
{
    // The board is 60 high and starts 6 above the empty space at 54, so the two overlap by 6.
    ensurePart(kPlank, 0, PartKind::Picture).rect = QRectF(0, 0, kDraaiBreedte, 60);
    ensurePart(kLeeg, 0, PartKind::Picture).rect = QRectF(0, 54, kDraaiBreedte, 180);
    ensurePart(kBlad, 0, PartKind::Picture).rect = QRectF(0, 234, kDraaiBreedte, 210);
    // All four shapes share one fill and line colour and start at the origin with their given
    // size.
    auto vorm = [&](const QString &naam, PartKind soort, QSizeF maat) {
        ControlPart &p = ensurePart(naam, 0, soort);
        p.filled = true;
        p.fillColor = kDonkerBruin;
        p.lineColor = kDonkerBruin;
        p.rect = QRectF(QPointF(0, 0), maat);
    };
    vorm(kGreep, PartKind::Ellipse, QSizeF(kGreepBreedte, kGreepHoogte));
    vorm(kTop, PartKind::Rectangle, QSizeF(kDraaiBreedte, 45));
    vorm(kPlaat, PartKind::Rectangle, QSizeF(kDraaiBreedte, 105));
    vorm(kDraai, PartKind::Rectangle, QSizeF(825, 30));
    finishConstruction();
}

void cntWerkblad::loadPictures()
{
    // The turntable loads them too; it simply keeps them hidden.
    findPart(kBlad, 0)->picture = elementPicture(QStringLiteral("deurcontra5"));
    findPart(kPlank, 0)->picture = elementPicture(QStringLiteral("deurcontra5"));
    findPart(kLeeg, 0)->picture = elementPicture(QStringLiteral("openvak"));
    kiesBordvensters();
}

void cntWerkblad::kiesBordvensters()
{
    // The board and its front lie across the cabinet with the grain along them, each its own piece of
    // the upright panel board.
    const std::pair<QString, QPointF> stukken[] = {{kPlank, {0.25, 0.2}}, {kBlad, {0.7, 0.65}}};
    for (const auto &[naam, keuze] : stukken) {
        ControlPart &p = *findPart(naam, 0);
        p.turned = true;
        // The window is built from the part's current size, which is why layout calls this again
        // after changing the widths.
        p.pictureWindow = BoardWindow(p.rect.size(), p.picture, true, keuze);
    }
}

void cntWerkblad::layout()
{
    const double W = Width();
    // Board, space and front stretch to the control's width but keep their heights, so the front
    // ends at 444.
    if (m_soort == 0) {
        for (const QString &v : {kTop, kPlaat, kDraai})
            findPart(v, 0)->visible = false;
        // Board, the empty space under it and the front, each keeping its own height.
        const std::pair<QString, double> stukken[] = {{kPlank, 0}, {kLeeg, 54}, {kBlad, 234}};
        for (const auto &[naam, top] : stukken) {
            ControlPart &p = *findPart(naam, 0);
            p.visible = true;
            p.rect.moveTo(0, top);
            if (W >= 0) p.rect.setWidth(W);
        }
        kiesBordvensters();
        ControlPart &greep = *findPart(kGreep, 0);
        greep.visible = true;
        // The grip is centred across the control: with W = 2400 its left edge is at 1200 - 215 =
        // 985, and its top is at 360.
        greep.rect.moveTo(W / 2 - kGreepBreedte / 2, 360);
    } else if (m_soort == 1) {
        for (const QString &v : {kPlank, kLeeg, kBlad, kGreep})
            findPart(v, 0)->visible = false;
        for (const QString &v : {kTop, kPlaat, kDraai})
            findPart(v, 0)->visible = true;
        findPart(kTop, 0)->rect.moveTo(0, 0);
        findPart(kPlaat, 0)->rect.moveTo(0, 45);
        const double plaat = findPart(kPlaat, 0)->rect.width();
        // The 825-wide rotating disc is centred on the 1950-wide plate at x = 562.5, just below
        // the plate at 150.
        findPart(kDraai, 0)->rect.moveTo((plaat - findPart(kDraai, 0)->rect.width()) / 2, 150);
        // The turntable has one size whatever the sheet gives it; this lays out once more.
        setWidth(plaat);
        // The height comes to 45 + 105 + 30 = 180, the top, plate and disc stacked.
        setHeight(kDraaiHoogte);
    }
}
