// Hardware, hinge and interior illustrations of the finish library, and the hinge strips of the controls.
#include "pictures/finish_painters.h"
#include "pictures/finish_painters_kit.h"
#include "pictures/hardware_pictures.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

// Metal colours of the hinges: bronze for "Bronzenscharnier" and strips 1 and 2, steel for
// "Rvsscharnier" and strips 3 and 4. Nickel is used only by the kitchen hinge.
static const QColor kBronzeHinge(150, 104, 52);
static const QColor kSteelHinge(196, 200, 206);
static const QColor kNickel(176, 180, 186);

// Hardware shown on the front it belongs to: a close-up of two drawer fronts, or of a door stile.
static int HardwareCode(const QString &array)
{
    // Maps each array name to the code passed on to NameSeed and DrawBeslag. "Geen" gets 0, which
    // PaintFrontCloseUp draws as bare drawer fronts.
    static const struct {
        const char *array;
        int code;
    } codes[] = {{"Komgreep", 5},    {"Houtenknop", 6},    {"Ring", 7},         {"Etiketgreep", 8},
                 {"Bronzenknop", 9}, {"Modernegreep", 10}, {"Modernrecht", 11}, {"Modernklein", 12},
                 {"Schuifdeur", 14}, {"Slot", 15},         {"Geen", 0}};
    // Exact, case-sensitive comparison against each entry in turn; the first match wins.
    for (const auto &c : codes)
        if (array == QLatin1String(c.array)) return c.code;
    // -1 marks a name that is not in the table; PaintHardwareIllustration turns that into a null
    // image unless the name is a hinge.
    return -1;
}

// Covers the whole canvas in this order: wood, the dark joint line, the two bevels, the hardware,
// and last the light gradient. Because the gradient comes last, it also tints the hardware.
static void PaintFrontCloseUp(QPainter &p, const QRectF &all, int code, const QString &houtsoort)
{
    // The seed varies with the code, so different hardware can get different grain on the same
    // wood.
    const quint32 seed = NameSeed(QStringLiteral("beslag"), code);
    // Only codes 14 ("Schuifdeur") and 15 ("Slot") are shown on a door stile with vertical grain.
    // Every other code, 0 included, is shown on drawer fronts.
    const bool upright = code == 14 || code == 15;
    if (upright) {
        // Two door leaves meeting in the middle; the hardware on the right-hand leaf.
        const QImage wood = WoodTile(all.size().toSize(), houtsoort, 0, Grain::Vertical, seed);
        DrawWoodRect(p, all, wood);
        // The leaves meet at 42% of the width; on a canvas 300 wide the joint line is centred at x
        // = 126.
        const double gap = all.width() * 0.42;
        p.fillRect(QRectF(gap - 1.5, 0, 3, all.height()), QColor(30, 20, 10, 200));
        // Both bevel rectangles run 4 past the outer canvas edges, so the outer edges fall outside
        // the image and only the sides along the joint land inside it.
        FillBevelRect(p, QRectF(-4, -4, gap + 2.5, all.height() + 8), QColor(0, 0, 0, 0), 3);
        FillBevelRect(p, QRectF(gap + 1.5, -4, all.width(), all.height() + 8), QColor(0, 0, 0, 0), 3);
        // The hardware box is 62% of the height tall and half that wide, centred vertically,
        // starting 7% of the width right of the joint. With height 200 it is 124 × 62 with its top
        // at 38.
        const double h = all.height() * 0.62;
        DrawBeslag(p, code, QRectF(gap + all.width() * 0.07, (all.height() - h) / 2, h / 2, h));
    } else {
        // Two drawer fronts with the hardware on the upper one.
        const QImage wood = WoodTile(all.size().toSize(), houtsoort, 0, Grain::Horizontal, seed);
        DrawWoodRect(p, all, wood);
        // Splitting at 78% of the height makes the upper front the large one. The hardware is
        // centred on it at half the split height.
        const double split = all.height() * 0.78;
        p.fillRect(QRectF(0, split - 1.5, all.width(), 3), QColor(30, 20, 10, 200));
        FillBevelRect(p, QRectF(-4, -4, all.width() + 8, split + 2.5), QColor(0, 0, 0, 0), 3);
        FillBevelRect(p, QRectF(-4, split + 1.5, all.width() + 8, all.height()), QColor(0, 0, 0, 0), 3);
        // Code 0 ("Geen") skips DrawBeslag and leaves the fronts bare.
        if (code > 0) {
            const double w = all.width() * 0.62;
            // The box is 62% of the width and half that high, centred horizontally with its middle
            // at split / 2. Width 300 gives 186 × 93 starting at x = 57.
            DrawBeslag(p, code, QRectF((all.width() - w) / 2, split * 0.5 - w / 4, w, w / 2),
                       Shade(WoodBaseColor(houtsoort, 0), 0.85));
        }
    }
    // Light from a window at the top left, like a photograph taken in a showroom.
    QRadialGradient light(QPointF(all.width() * 0.2, all.height() * 0.1), all.width());
    // Faint white near the light point, clear at 60% of the radius, and darkening at the full
    // width, so the lower right corner is shaded.
    light.setColorAt(0, QColor(255, 255, 255, 40));
    light.setColorAt(0.6, QColor(0, 0, 0, 0));
    light.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(all, light);
}

// Draws a rounded metal barrel and marks it into knuckles with knuckles − 1 dark lines across its
// length. With upright set, the long axis is vertical.
static void HingeKnuckle(QPainter &p, const QRectF &barrel, const QColor &metal, int knuckles, bool upright)
{
    // save and restore keep this pen and brush out of the caller's painter.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(MetalBrush(barrel, metal, upright ? Qt::Horizontal : Qt::Vertical));
    // The corner radius is half the short side, so both ends are fully round.
    const double r = (upright ? barrel.width() : barrel.height()) / 2;
    p.drawRoundedRect(barrel, r, r);
    // The line width is 15% of the radius but never below 0.6; a radius of 3 would give 0.45 and
    // is raised to 0.6.
    p.setPen(QPen(Shade(metal, 0.4), std::max(0.6, r * 0.15)));
    // With 5 knuckles the lines fall at 1/5 through 4/5 of the length. A count of 1 or less draws
    // no lines.
    for (int i = 1; i < knuckles; ++i) {
        if (upright) {
            const double y = barrel.top() + barrel.height() * i / knuckles;
            p.drawLine(QPointF(barrel.left(), y), QPointF(barrel.right(), y));
        } else {
            const double x = barrel.left() + barrel.width() * i / knuckles;
            p.drawLine(QPointF(x, barrel.top()), QPointF(x, barrel.bottom()));
        }
    }
    p.restore();
}

// A radial gradient shifted to the upper left gives the head a highlight, then a dark rim and a
// slightly tilted slot. The brush and pen stay set on the painter afterwards.
static void Screw(QPainter &p, QPointF c, double r, const QColor &metal)
{
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, Shade(metal, 1.4));
    g.setColorAt(1, Shade(metal, 0.5));
    p.setBrush(g);
    p.setPen(QPen(Shade(metal, 0.35), r * 0.15));
    p.drawEllipse(c, r, r);
    p.drawLine(c + QPointF(-r * 0.7, -r * 0.2), c + QPointF(r * 0.7, r * 0.2));
}

// A butt hinge across the joint of a cabinet stile and an open door edge.
static void PaintButtHinge(QPainter &p, const QRectF &all, const QColor &metal, const QString &houtsoort)
{
    // The fixed seed is the same for both metals, so bronze and steel hinges on one wood get the
    // same seed.
    const QImage wood = WoodTile(all.size().toSize(), houtsoort, 0, Grain::Vertical, 77);
    DrawWoodRect(p, all, wood);
    // The joint is at the middle. Each leaf is 17% of the width and 66% of the height, the left
    // leaf on the stile and the right leaf on the door edge.
    const double joint = all.width() * 0.5;
    p.fillRect(QRectF(joint - 3, 0, 6, all.height()), QColor(25, 16, 8, 220));
    FillBevelRect(p, QRectF(-4, -4, joint - 1, all.height() + 8), QColor(0, 0, 0, 0), 3);
    FillBevelRect(p, QRectF(joint + 3, -4, all.width(), all.height() + 8), QColor(0, 0, 0, 0), 4);
    const double h = all.height() * 0.66;
    const double leaf = all.width() * 0.17;
    const QRectF left(joint - leaf, (all.height() - h) / 2, leaf, h);
    const QRectF right(joint, (all.height() - h) / 2, leaf, h);
    // A shadow under both leaves, offset by (4, 5), is drawn before them so the leaves cover most
    // of it.
    p.fillRect(left.united(right).translated(4, 5), QColor(0, 0, 0, 60));
    for (const QRectF &r : {left, right}) {
        p.setPen(QPen(Shade(metal, 0.45), 1));
        p.setBrush(MetalBrush(r, metal, Qt::Horizontal));
        p.drawRect(r);
        // Three screws per leaf, at 18%, 50% and 82% of its height.
        for (int i = 0; i < 3; ++i)
            Screw(p, QPointF(r.center().x(), r.top() + r.height() * (0.18 + 0.32 * i)), leaf * 0.16, metal);
    }
    // The barrel is drawn last, centred on the joint. It is 32% of a leaf wide and runs 4 past the
    // leaves at each end.
    HingeKnuckle(p, QRectF(joint - leaf * 0.16, left.top() - 4, leaf * 0.32, h + 8), metal, 5, true);
}

// A concealed kitchen hinge seen from inside the cabinet: cup in the door, arm to the plate on the side.
static void PaintKitchenHinge(QPainter &p, const QRectF &all, const QString &houtsoort)
{
    // One tile serves both halves. The left half (side panel with the plate) is darkened to 0.8,
    // and the right half (door with the cup) is lightened to 1.05.
    const QImage woodDoor = WoodTile(all.size().toSize(), houtsoort, 0, Grain::Vertical, 78);
    const double joint = all.width() * 0.46;
    DrawWoodRect(p, QRectF(0, 0, joint, all.height()), woodDoor, 0.8);
    DrawWoodRect(p, QRectF(joint, 0, all.width() - joint, all.height()), woodDoor, 1.05);
    p.fillRect(QRectF(joint - 2, 0, 4, all.height()), QColor(25, 16, 8, 200));
    const double cy = all.height() * 0.5;
    const QPointF cup(joint + all.width() * 0.2, cy);
    // Sizes of the plate, arm, screws and flange all derive from this radius; width 300 gives r =
    // 30 and a plate 42 high.
    const double r = all.width() * 0.1;
    p.setPen(QPen(Shade(kNickel, 0.45), 1));
    // Mounting plate on the side panel.
    const QRectF plate(all.width() * 0.08, cy - r * 0.7, joint * 0.62, r * 1.4);
    p.setBrush(MetalBrush(plate, kNickel, Qt::Vertical));
    p.drawRoundedRect(plate, 4, 4);
    Screw(p, plate.topLeft() + QPointF(r * 0.6, r * 0.7), r * 0.22, kNickel);
    // Both plate screws lie on the centre line at cy, inset 0.6 r from each end of the plate.
    Screw(p, plate.bottomLeft() + QPointF(r * 0.6, -r * 0.7) + QPointF(plate.width() - r * 1.2, 0), r * 0.22,
          kNickel);
    // The arm.
    const QRectF arm(plate.left() + plate.width() * 0.3, cy - r * 0.45,
                     cup.x() - plate.left() - plate.width() * 0.3, r * 0.9);
    // The arm runs from 30% into the plate to the cup centre, so the cup drawn later covers its
    // end. Its shadow is offset by (3, 4).
    p.fillRect(arm.translated(3, 4), QColor(0, 0, 0, 60));
    p.setBrush(MetalBrush(arm, Shade(kNickel, 1.05), Qt::Vertical));
    p.drawRoundedRect(arm, 3, 3);
    Screw(p, QPointF(arm.left() + r * 0.7, cy), r * 0.2, kNickel);
    // Cup with its flange and screws.
    p.setBrush(MetalBrush(QRectF(cup.x() - r * 1.6, cy - r * 0.8, r * 3.2, r * 1.6), kNickel, Qt::Vertical));
    p.drawRoundedRect(QRectF(cup.x() - r * 1.7, cy - r * 0.75, r * 3.4, r * 1.5), r * 0.6, r * 0.6);
    // The gradient is dark in the middle and light at the rim, so the cup reads as a recess.
    QRadialGradient g(cup, r);
    g.setColorAt(0, Shade(kNickel, 0.55));
    g.setColorAt(0.85, Shade(kNickel, 0.8));
    g.setColorAt(1, Shade(kNickel, 1.3));
    p.setBrush(g);
    p.drawEllipse(cup, r, r);
    // The screws at ±1.35 r sit on the flange, between the cup edge at r and the flange ends at
    // 1.7 r.
    Screw(p, cup + QPointF(-r * 1.35, 0), r * 0.2, kNickel);
    Screw(p, cup + QPointF(r * 1.35, 0), r * 0.2, kNickel);
}

QImage PaintHardwareIllustration(const QString &array, const QString &houtsoort)
{
    // Hinge names are not in HardwareCode's table, so they are checked separately. Any other
    // unknown name returns a null image before a canvas is made.
    const int code = HardwareCode(array);
    const bool hinge = array == QLatin1String("Bronzenscharnier") || array == QLatin1String("Rvsscharnier") ||
                       array == QLatin1String("Keukenscharnier");
    if (code < 0 && !hinge) return QImage();
    // Same canvas size as the style illustrations, on white.
    QImage image = NewCanvas(AfwerkingSize(), Qt::white);
    QPainter p(&image);
    PreparePainter(p);
    const QRectF all(QPointF(0, 0), QSizeF(image.size()));
    // The two butt hinges differ only in metal. "Keukenscharnier" is the only hinge name left for
    // the third branch.
    if (array == QLatin1String("Bronzenscharnier"))
        PaintButtHinge(p, all, kBronzeHinge, houtsoort);
    else if (array == QLatin1String("Rvsscharnier"))
        PaintButtHinge(p, all, kSteelHinge, houtsoort);
    else if (hinge)
        PaintKitchenHinge(p, all, houtsoort);
    else
        PaintFrontCloseUp(p, all, code, houtsoort);
    return image;
}

QImage PaintHingeStrip(int n)
{
    const QSizeF size = HingeStripSize(n);
    // An empty size from HingeStripSize yields a null image, so n outside the sizes it knows draws
    // nothing.
    if (size.isEmpty()) return QImage();
    QImage image = NewCanvas(size);
    QPainter p(&image);
    PreparePainter(p);
    // Strips 1 and 3 are upright; strips 1 and 2 are bronze.
    const bool upright = n == 1 || n == 3;
    const QColor metal = n <= 2 ? kBronzeHinge : kSteelHinge;
    const QRectF all(QPointF(0, 0), QSizeF(image.size()));
    // The hinge barrel as seen on the closed front: five knuckles with a pin cap at each end.
    const double cap = (upright ? all.width() : all.height()) * 0.9;
    const QRectF barrel = upright ? all.adjusted(1, cap, -1, -cap) : all.adjusted(cap, 1, -cap, -1);
    HingeKnuckle(p, barrel, metal, 5, upright);
    p.setPen(Qt::NoPen);
    // The caps are drawn after the barrel in a lighter metal and overlap its ends slightly.
    p.setBrush(MetalBrush(all, Shade(metal, 1.1), upright ? Qt::Horizontal : Qt::Vertical));
    if (upright) {
        p.drawEllipse(QRectF(all.left() + 2, all.top() + 1, all.width() - 4, cap + 1));
        p.drawEllipse(QRectF(all.left() + 2, all.bottom() - cap - 2, all.width() - 4, cap + 1));
    } else {
        p.drawEllipse(QRectF(all.left() + 1, all.top() + 2, cap + 1, all.height() - 4));
        p.drawEllipse(QRectF(all.right() - cap - 2, all.top() + 2, cap + 1, all.height() - 4));
    }
    return image;
}

// The inside of a cabinet in one-point perspective, with the fitting in it.
QImage PaintInteriorIllustration(const QString &array)
{
    static const QStringList known{QStringLiteral("Legplank"), QStringLiteral("Bokje"),
                                   QStringLiteral("Werkblad"), QStringLiteral("Draaiplateau"),
                                   QStringLiteral("Lade"),     QStringLiteral("Tussenschot")};
    // Names outside the six known ones return a null image.
    if (!known.contains(array)) return QImage();
    QImage image = NewCanvas(InterieurSize(), Qt::white);
    QPainter p(&image);
    PreparePainter(p);
    const QRectF all(QPointF(0, 0), QSizeF(image.size()));
    // Every fitting is shown in oak. The horizontal and vertical tiles get different seeds from
    // the array name.
    const QString wood = QStringLiteral("eiken");
    const QImage woodH = WoodTile(image.size(), wood, 0, Grain::Horizontal, NameSeed(array, 9));
    const QImage woodV = WoodTile(image.size(), wood, 0, Grain::Vertical, NameSeed(array, 10));
    // A frame of 7% of the height on every side; height 75 gives 5.25.
    const double frame = all.height() * 0.07;
    const QRectF opening = all.adjusted(frame, frame, -frame, -frame);
    // The back wall is inset 11% of the opening width on each side and 22% of its height top and
    // bottom. An opening of 200 × 60 gives insets of 22 and 13.2.
    const double depth = 0.22;
    const QRectF back = opening.adjusted(opening.width() * depth * 0.5, opening.height() * depth,
                                         -opening.width() * depth * 0.5, -opening.height() * depth);
    auto quad = [](QPointF a, QPointF b, QPointF c, QPointF d) { return QPolygonF{a, b, c, d}; };
    // The faces are drawn back, left, right, ceiling, floor, each with its own light factor: the
    // ceiling darkest at 0.5, the floor brightest at 0.92.
    DrawWoodRect(p, back, woodV, 0.55);
    DrawWoodQuad(p, quad(opening.topLeft(), back.topLeft(), back.bottomLeft(), opening.bottomLeft()), woodV,
                 0.75);
    DrawWoodQuad(p, quad(back.topRight(), opening.topRight(), opening.bottomRight(), back.bottomRight()),
                 woodV, 0.62);
    DrawWoodQuad(p, quad(opening.topLeft(), opening.topRight(), back.topRight(), back.topLeft()), woodH, 0.5);
    DrawWoodQuad(p, quad(back.bottomLeft(), back.bottomRight(), opening.bottomRight(), opening.bottomLeft()),
                 woodH, 0.92);
    // Interpolation from the opening (t = 0) to the back (t = 1) at a height fraction f of the opening.
    auto at = [&](double fx, double fy, double t) {
        const QPointF front(opening.left() + opening.width() * fx, opening.top() + opening.height() * fy);
        const QPointF rear(back.left() + back.width() * fx, back.top() + back.height() * fy);
        return front + (rear - front) * t;
    };
    // Draws the top face at height fy from depth t0 to t1, 10% lighter, then the front edge at t0
    // hanging thick below it.
    auto board = [&](double fx0, double fx1, double fy, double thick, double t0, double t1, double light) {
        DrawWoodQuad(p, quad(at(fx0, fy, t1), at(fx1, fy, t1), at(fx1, fy, t0), at(fx0, fy, t0)), woodH,
                     light * 1.1);
        const QPointF a = at(fx0, fy, t0);
        const QPointF b = at(fx1, fy, t0);
        DrawWoodQuad(p, quad(a, b, b + QPointF(0, thick), a + QPointF(0, thick)), woodH, light);
    };
    // Carcass front edge all around the opening.
    const QPainterPath outer = [&] {
        // Two rectangles in one path with the default odd-even fill form the ring between canvas
        // and opening. Clipping to it lets the carcass edge cover the faces' outer parts without
        // painting over the opening.
        QPainterPath path;
        path.addRect(all);
        path.addRect(opening);
        return path;
    }();
    p.save();
    p.setClipPath(outer);
    DrawWoodRect(p, all, woodV, 1.05);
    p.restore();
    FillBevelRect(p, all, QColor(0, 0, 0, 0), 2);
    if (array == QLatin1String("Legplank")) {
        // A shelf at mid-height across the full width, from just behind the front (t 0.04) to the
        // back.
        board(0, 1, 0.5, all.height() * 0.04, 0.04, 1, 1.0);
    } else if (array == QLatin1String("Bokje")) {
        // A small raised shelf on two cheeks at the bottom of the cabinet.
        board(0.45, 0.95, 0.62, all.height() * 0.035, 0.15, 1, 1.0);
        // Two cheeks, each 3% wide, run from under the shelf's front edge down to the floor at the
        // same depth.
        for (double fx : {0.46, 0.92}) {
            const QPointF a = at(fx, 0.62, 0.15) + QPointF(0, all.height() * 0.035);
            const QPointF b = at(fx + 0.03, 1.0, 0.15);
            DrawWoodRect(p, QRectF(a, b).normalized(), woodV, 0.9);
        }
    } else if (array == QLatin1String("Werkblad")) {
        // The pull-out worktop comes out beyond the front of the cabinet.
        board(0.02, 0.98, 0.3, all.height() * 0.04, -0.35, 0.9, 1.05);
        const QPointF knob = (at(0.5, 0.3, -0.35) + QPointF(0, all.height() * 0.02));
        QRadialGradient g(knob - QPointF(1.5, 1.5), 6);
        g.setColorAt(0, QColor(250, 230, 170));
        g.setColorAt(1, QColor(120, 84, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(knob, 4, 3);
    } else if (array == QLatin1String("Draaiplateau")) {
        // A round turntable on the cabinet floor, a television foot on it.
        const QPointF c = at(0.5, 0.93, 0.5);
        const double rx = opening.width() * 0.28;
        const double ry = rx * 0.22;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawEllipse(c + QPointF(3, 3), rx, ry);
        p.setBrush(MetalBrush(QRectF(c.x() - rx, c.y(), 2 * rx, 5), QColor(110, 112, 118), Qt::Vertical));
        p.drawRect(QRectF(c.x() - rx, c.y() - 1, 2 * rx, 5));
        p.drawEllipse(c + QPointF(0, 4), rx, ry);
        p.save();
        QPainterPath disc;
        disc.addEllipse(c, rx, ry);
        p.setClipPath(disc);
        DrawWoodRect(p, QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), woodH, 1.1);
        p.restore();
        p.setPen(QPen(QColor(0, 0, 0, 70), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, rx, ry);
    } else if (array == QLatin1String("Lade")) {
        // An inner drawer pulled out a little: front, sides and the hollow inside.
        const double top = 0.62;
        // The front runs from fy 0.62 down to the floor, 12% in front of the opening. The inside
        // quad joins its top edge to the rear top at depth 0.7.
        const QPointF a = at(0.06, top, -0.12);
        const QPointF b = at(0.94, 1.0, -0.12);
        const QPointF ra = at(0.06, top, 0.7);
        const QPointF rb = at(0.94, top, 0.7);
        DrawWoodQuad(p, quad(ra, rb, QPointF(b.x(), a.y()), a), woodH, 0.55);
        const QRectF front = QRectF(a, b).normalized();
        DrawWoodRect(p, front, woodH, 1.08);
        FillBevelRect(p, front, QColor(0, 0, 0, 0), 2);
        p.setPen(QPen(QColor(30, 20, 10, 180), 2));
        // The handle is a 28-long horizontal line at the centre of the front.
        p.drawLine(QPointF(front.center().x() - 14, front.center().y()),
                   QPointF(front.center().x() + 14, front.center().y()));
    } else {
        // The partition divides the cabinet into two compartments.
        const QPointF a = at(0.5, 0.0, 0.0);
        const QPointF b = at(0.5, 1.0, 0.0);
        const QPointF ra = at(0.5, 0.0, 1.0);
        const QPointF rb = at(0.5, 1.0, 1.0);
        DrawWoodQuad(p, quad(ra, a, b, rb), woodV, 0.85);
        DrawWoodRect(p, QRectF(a.x() - all.width() * 0.018, a.y(), all.width() * 0.036, b.y() - a.y()), woodV,
                     1.1);
    }
    return image;
}
