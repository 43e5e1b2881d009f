/*
 * Paints the style illustrations and finish sample cards as product-photo scenes: cabinet tops,
 * bases and door fronts in close-up, and three boards of a wood. PaintStyleIllustration chooses a
 * scene by the array name, using the three name lists plus "Houtsoort", and returns a null image
 * for any other name. Each scene first paints the studio backdrop, then places a WoodStage with
 * its own origin, scale and seed and draws boxes in stage units, where y grows upwards from the
 * stage origin. Mouldings are built by StackLayers from layer lists, and how much each layer's
 * overhang changes sets its light. PaintFinishSample reuses the board scene in its upper part and
 * adds a caption strip below.
 */
#include "pictures/finish_painters.h"
#include "pictures/finish_painters_scene.h"
#include <QLinearGradient>
#include <cmath>

QSizeF AfwerkingSize()
{
    return QSizeF(3015, 2415);
}
QSizeF KleurenafwerkingSize()
{
    return QSizeF(3015, 2655);
}
QSizeF InterieurSize()
{
    return QSizeF(2310, 1125);
}

// Strips 1 and 3 stand upright and 2 and 4 lie flat, with the same two measures swapped; any other
// n gives an empty size.
QSizeF HingeStripSize(int n)
{
    if (n == 1 || n == 3) return QSizeF(150, 2790);
    if (n == 2 || n == 4) return QSizeF(2790, 150);
    return QSizeF();
}

// One layer of a moulding: its height and how far it stands out beyond the carcass (negative: set back).
struct Layer {
    double height;
    // StackLayers widens the box by this amount on the left, on the right and at the front (z
    // starts at -overhang), while the back stays at d.
    double overhang;
};

// Stacks layers from y upwards over a carcass of width w and depth d; a layer that leans out
// faces down and is darker, one that leans in faces up and catches light.
static double StackLayers(QPainter &p, const WoodStage &stage, double y, double w, double d,
                          const QList<Layer> &layers)
{
    // Layers are drawn from y upwards in list order, so each one covers the edge of the one below
    // it.
    for (int i = 0; i < layers.size(); ++i) {
        const Layer &l = layers[i];
        // The first layer uses its own overhang as the one below it, and the last uses its own as
        // the one above, so an end layer slopes only towards its single neighbour.
        const double below = i > 0 ? layers[i - 1].overhang : l.overhang;
        const double above = i + 1 < layers.size() ? layers[i + 1].overhang : l.overhang;
        // The slope is the change in overhang per unit of height, and the 0.2 floor stops a very
        // thin layer from getting an extreme value. For example, Profiel's fourth layer (0.5 high)
        // lies between overhangs 2.1 and 2.5, so slope = -0.8 and light = 1 - 0.144 = 0.856,
        // darker because it leans out.
        const double slope = (below - above) / std::max(0.2, l.height);
        // The light saturates at 0.62 once the slope falls below about -2.1, and at 1.3 once it
        // rises above about 1.67.
        const double light = std::clamp(1.0 + 0.18 * slope, 0.62, 1.3);
        stage.box(p, -l.overhang, w + l.overhang, y, y + l.height, -l.overhang, d, true, light);
        y += l.height;
    }
    // Returns the top of the stack; PaintBase uses it as the bottom of the carcass.
    return y;
}

// Layers are listed from the bottom upwards, as StackLayers stacks them. Geenblad and any unknown
// name give an empty list, so nothing is drawn over the carcass.
static QList<Layer> TopLayers(const QString &array)
{
    if (array == QLatin1String("Rechtblad")) return {{2.8, 2.5}};
    if (array == QLatin1String("Profiel"))
        return {{0.5, 1.2}, {0.4, 1.7}, {0.4, 2.1}, {0.5, 2.4},
                {0.5, 2.5}, {0.4, 2.3}, {0.3, 1.9}, {0.3, 2.5}};
    if (array == QLatin1String("Koplijst"))
        return {{3.0, 0.4}, {0.6, 0.9}, {0.5, 1.4}, {0.5, 2.0}, {0.5, 2.7},
                {0.5, 3.3}, {0.6, 3.8}, {0.4, 3.4}, {1.2, 4.2}};
    if (array == QLatin1String("Sierlijst")) return {{0.4, 0.5}, {0.4, 0.9}, {0.4, 0.6}};
    if (array == QLatin1String("Strook")) return {{1.2, -1.2}, {2.2, 2.0}};
    if (array == QLatin1String("Schuinblad"))
        return {{1.4, 2.5}, {0.35, 2.2}, {0.35, 1.8}, {0.35, 1.4}, {0.35, 1.0}};
    return {}; // Geenblad
}

// The upper part of a cabinet with its top, as a close-up product photo.
static void PaintTop(QPainter &p, const QRectF &all, const QString &array, const QString &houtsoort)
{
    // The floor value passed to the backdrop lies below the bottom of the picture, since the
    // carcass here is cut off by the picture's lower edge.
    PaintStudioBackdrop(p, all, all.height() * 1.2);
    const double w = 62;
    const double d = 38;
    // A close-up of the right front corner, so the profile shows on the front and against the backdrop.
    const double s = all.width() / 36.0;
    WoodStage stage(QPointF(all.width() * 0.6 - w * s, all.height() * 0.5), s, houtsoort, 0,
                    NameSeed(array, 1), 0.14);
    // Carcass: front frame and sides, cut off by the bottom of the picture.
    stage.box(p, 0, w, -80, 0, 0, d, false);
    stage.doorLines(p, 3, w - 3, -80, -3, 0);
    StackLayers(p, stage, 0, w, d, TopLayers(array));
}

// Sets four feet 4.5 units in from the sides, front and back; the array name picks their kind and
// height. An unknown name draws nothing and leaves the height at 0.
static void PaintFootSet(QPainter &p, const WoodStage &stage, const QString &array, double w, double d,
                         double *bodyBottom)
{
    struct Spot {
        double x, z;
    };
    const double in = 4.5;
    const QList<Spot> spots{{in, d - in}, {w - in, d - in}, {in, in}, {w - in, in}};
    // Every spot sets the same height for a given name, so the value left after the loop is the
    // feet's height.
    double height = 0;
    for (const Spot &s : spots) {
        if (array == QLatin1String("Bolpoten")) {
            height = 9;
            stage.bunFoot(p, s.x, s.z, 0, height, 4.6);
        } else if (array == QLatin1String("Bolpotenklein")) {
            height = 5;
            stage.bunFoot(p, s.x, s.z, 0, height, 3.4);
        } else if (array == QLatin1String("Blokken")) {
            height = 8;
            stage.box(p, s.x - 3.5, s.x + 3.5, 0, height, s.z - 3.5, s.z + 3.5, false);
        } else if (array == QLatin1String("Blokpoten")) {
            // Block foot with its lower part bevelled off towards the floor.
            height = 8.5;
            // A narrow 2.4 half-width block at the floor, a brighter 2.9 band from 2.5 to 4.0,
            // then a 3.25 block up to 8.5, so the foot steps outward as it rises.
            stage.box(p, s.x - 2.4, s.x + 2.4, 0, 2.5, s.z - 2.4, s.z + 2.4, false);
            stage.box(p, s.x - 2.9, s.x + 2.9, 2.5, 4.0, s.z - 2.9, s.z + 2.9, false, 1.2);
            stage.box(p, s.x - 3.25, s.x + 3.25, 4.0, height, s.z - 3.25, s.z + 3.25, false);
        } else if (array == QLatin1String("Tapsepoten")) {
            height = 16;
            stage.taperedLeg(p, s.x, s.z, 0, height, 5.0, 2.6);
        } else if (array == QLatin1String("Rvspoten")) {
            height = 10;
            stage.steelFoot(p, s.x, s.z, 0, height, 2.0);
        } else if (array == QLatin1String("Rvspotenklein")) {
            height = 5;
            stage.steelFoot(p, s.x, s.z, 0, height, 1.5);
        }
    }
    *bodyBottom = height;
}

// The lower part of a cabinet standing on its base.
static void PaintBase(QPainter &p, const QRectF &all, const QString &array, const QString &houtsoort)
{
    // The floor lies at 0.8 of the height, and the stage origin sits 14 below it and a tenth of
    // the width left of the picture, with 66 units across.
    const double floorY = all.height() * 0.8;
    PaintStudioBackdrop(p, all, floorY);
    const double w = 62;
    const double d = 38;
    // A close-up of the lower right corner: the feet large, the carcass cut off above.
    WoodStage stage(QPointF(all.width() * -0.1, floorY + 14), all.width() / 66.0, houtsoort, 0,
                    NameSeed(array, 2));
    stage.floorShadow(p, 0, w, 0, d, 0.55);
    double bottom = 0;
    if (array == QLatin1String("Plint")) {
        // The plinth layers add up to 8 + 0.6 + 0.5 = 9.1, which becomes the carcass bottom.
        bottom = StackLayers(p, stage, 0, w, d, {{8.0, 0.3}, {0.6, 0.7}, {0.5, 0.45}});
    } else if (array == QLatin1String("Invallendeplint")) {
        // The recessed plinth is inset 2.5 on the sides and front and drawn at light 0.55, so it
        // reads as lying in shade under the carcass.
        stage.box(p, 2.5, w - 2.5, 0, 8, 2.5, d - 1, true, 0.55);
        bottom = 8;
    } else if (array != QLatin1String("Geenonderstel")) {
        PaintFootSet(p, stage, array, w, d, &bottom);
    }
    // The carcass is 90 units tall on top of whatever base was drawn; with Geenonderstel it stands
    // on the floor at 0.
    stage.box(p, 0, w, bottom, bottom + 90, 0, d, false);
    stage.doorLines(p, 3, w - 3, bottom + 3, bottom + 90, 0);
    if (array == QLatin1String("Invallendeplint")) {
        // The carcass casts its shadow into the recess.
        QLinearGradient g(stage.P(0, bottom, 0), stage.P(0, bottom - 4, 0));
        g.setColorAt(0, QColor(0, 0, 0, 90));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(stage.P(2.5, bottom, 2.5), stage.P(w - 2.5, bottom - 4, 2.5)).normalized(), g);
    }
}

// A door front seen straight on, showing its profile.
static void PaintDoor(QPainter &p, const QRectF &all, const QString &array, const QString &houtsoort,
                      int kleur)
{
    PaintStudioBackdrop(p, all, all.height() * 0.9);
    const double h = all.height() * 0.84;
    const double w = h * 0.62;
    // The door is 0.84 of the height and 0.62 as wide as it is high, and its bottom sits 2 pixels
    // above the backdrop's floor at 0.9 of the height.
    const QRectF door(all.center().x() - w / 2, all.height() * 0.9 - h - 2, w, h);
    PaintSoftShadow(p, QRectF(door.left() - 8, door.bottom() - 8, door.width() + 16, 16), 0.55);
    p.fillRect(door.translated(6, 3), QColor(0, 0, 0, 40));
    const quint32 seed = NameSeed(array, 3);
    // The two tiles take seeds 5 apart, so the rails and stiles do not show the same figure.
    const QImage woodV = WoodTile(door.size().toSize(), houtsoort, kleur, Grain::Vertical, seed);
    const QImage woodH = WoodTile(door.size().toSize(), houtsoort, kleur, Grain::Horizontal, seed + 5);
    if (array == QLatin1String("Vlak")) {
        DrawWoodRect(p, door, woodV);
        FillBevelRect(p, door, QColor(0, 0, 0, 0), 2.0);
        return;
    }
    // One width, 0.2 of the door width, serves both as the stile width and as the rail height, so
    // the panel is inset equally on all four sides.
    const double stile = w * 0.2;
    const QRectF panel = door.adjusted(stile, stile, -stile, -stile);
    DrawWoodRect(p, door, woodV);
    // Rails run across, stiles up; the joints show as thin lines.
    DrawWoodQuad(p,
                 QPolygonF{door.topLeft() + QPointF(stile, 0), door.topRight() - QPointF(stile, 0),
                           QPointF(door.right() - stile, panel.top()),
                           QPointF(door.left() + stile, panel.top())},
                 woodH, 1.0, QRectF(0, 0, panel.width(), stile));
    DrawWoodQuad(p,
                 QPolygonF{QPointF(door.left() + stile, panel.bottom()),
                           QPointF(door.right() - stile, panel.bottom()),
                           door.bottomRight() - QPointF(stile, 0), door.bottomLeft() + QPointF(stile, 0)},
                 woodH, 1.0, QRectF(0, 40, panel.width(), stile));
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.drawLine(QPointF(panel.left(), door.top()), QPointF(panel.left(), panel.top()));
    p.drawLine(QPointF(panel.right(), door.top()), QPointF(panel.right(), panel.top()));
    p.drawLine(QPointF(panel.left(), panel.bottom()), QPointF(panel.left(), door.bottom()));
    p.drawLine(QPointF(panel.right(), panel.bottom()), QPointF(panel.right(), door.bottom()));
    // Contralangs and Bossing get the stepped moulded edge; Pen gets the square edge.
    const bool profiled = array == QLatin1String("Contralangs") || array == QLatin1String("Bossing");
    DrawWoodRect(p, panel, woodV, 0.93);
    if (profiled) {
        // A moulded inner edge: alternating light and shade as the profile turns.
        const double step = std::max(1.5, stile * 0.07);
        const double shades[] = {1.25, 0.75, 1.15, 0.85, 0.7};
        for (int i = 0; i < 5; ++i) {
            const QRectF ring =
                panel.adjusted(-step * (5 - i), -step * (5 - i), step * (5 - i), step * (5 - i));
            FillBevelRect(p, ring.adjusted(0, 0, 0, 0), QColor(0, 0, 0, 0), step);
            p.setPen(QPen(shades[i] > 1 ? QColor(255, 255, 255, 50) : QColor(0, 0, 0, 55), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(ring);
        }
    } else {
        // A square, crisp edge casting a hairline shadow on the panel.
        p.setPen(QPen(QColor(0, 0, 0, 110), 2));
        p.drawLine(panel.topLeft(), panel.topRight());
        p.drawLine(panel.topLeft(), panel.bottomLeft());
        p.setPen(QPen(QColor(255, 255, 255, 80), 1.5));
        p.drawLine(panel.bottomLeft(), panel.bottomRight());
        p.drawLine(panel.topRight(), panel.bottomRight());
    }
    if (array == QLatin1String("Bossing")) {
        // The raised field: a wide bevel from the groove up to a flat middle.
        const QRectF field = panel.adjusted(panel.width() * 0.18, panel.width() * 0.18, -panel.width() * 0.18,
                                            -panel.width() * 0.18);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 55));
        p.drawPolygon(QPolygonF{panel.topLeft(), panel.topRight(), field.topRight(), field.topLeft()});
        p.setBrush(QColor(255, 255, 255, 28));
        p.drawPolygon(QPolygonF{panel.topLeft(), field.topLeft(), field.bottomLeft(), panel.bottomLeft()});
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawPolygon(
            QPolygonF{panel.bottomLeft(), field.bottomLeft(), field.bottomRight(), panel.bottomRight()});
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawPolygon(
            QPolygonF{panel.topRight(), panel.bottomRight(), field.bottomRight(), field.topRight()});
        p.setPen(QPen(QColor(0, 0, 0, 45), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(field);
    }
    // A last soft bevel over the whole door gives its outer edge a rim.
    FillBevelRect(p, door, QColor(0, 0, 0, 0), 1.5);
}

// Three boards of the wood: planed face, edge and end grain, as a timber merchant shows a wood.
static void PaintBoards(QPainter &p, const QRectF &all, const QString &houtsoort, int kleur)
{
    const double floorY = all.height() * 0.78;
    PaintStudioBackdrop(p, all, floorY);
    // 86 units across; the three boards are each 4 thick and are stacked with small shifts, so
    // every face and end shows.
    WoodStage stage(QPointF(all.width() * 0.04, floorY + 10), all.width() / 86.0, houtsoort, kleur,
                    NameSeed(houtsoort, kleur));
    stage.floorShadow(p, 0, 70, 0, 40, 0.5);
    stage.box(p, 0, 70, 0, 4, 0, 40, true);
    stage.box(p, 6, 74, 4, 8, 4, 36, true);
    stage.box(p, 3, 60, 8, 11, 8, 30, true);
    // End grain on the visible ends: growth rings on the right faces.
    const QColor ring = Shade(WoodBaseColor(houtsoort, kleur), 0.7);
    p.save();
    p.setPen(QPen(QColor(ring.red(), ring.green(), ring.blue(), 90), 0.8));
    p.setBrush(Qt::NoBrush);
    const QPointF c = stage.P(74, 4, 60);
    for (int i = 1; i < 5; ++i)
        p.drawEllipse(c, i * 9.0 * stage.scale() / 4, i * 4.0 * stage.scale() / 4);
    p.restore();
}

QImage PaintStyleIllustration(const QString &array, const QString &houtsoort)
{
    static const QStringList tops{QStringLiteral("Koplijst"), QStringLiteral("Rechtblad"),
                                  QStringLiteral("Profiel"),  QStringLiteral("Sierlijst"),
                                  QStringLiteral("Strook"),   QStringLiteral("Schuinblad"),
                                  QStringLiteral("Geenblad")};
    static const QStringList bases{QStringLiteral("Plint"),           QStringLiteral("Bolpoten"),
                                   QStringLiteral("Bolpotenklein"),   QStringLiteral("Blokpoten"),
                                   QStringLiteral("Tapsepoten"),      QStringLiteral("Blokken"),
                                   QStringLiteral("Rvspoten"),        QStringLiteral("Rvspotenklein"),
                                   QStringLiteral("Invallendeplint"), QStringLiteral("Geenonderstel")};
    static const QStringList doors{QStringLiteral("Contralangs"), QStringLiteral("Pen"),
                                   QStringLiteral("Bossing"), QStringLiteral("Vlak")};
    // Unknown names return a null image before a canvas is made. The style illustrations always
    // use kleur 0.
    const bool known = array == QLatin1String("Houtsoort") || tops.contains(array) || bases.contains(array) ||
                       doors.contains(array);
    if (!known) return QImage();
    QImage image = NewCanvas(AfwerkingSize(), Qt::white);
    QPainter p(&image);
    PreparePainter(p);
    const QRectF all(QPointF(0, 0), QSizeF(image.size()));
    if (array == QLatin1String("Houtsoort"))
        PaintBoards(p, all, houtsoort, 0);
    else if (tops.contains(array))
        PaintTop(p, all, array, houtsoort);
    else if (bases.contains(array))
        PaintBase(p, all, array, houtsoort);
    else
        PaintDoor(p, all, array, houtsoort, 0);
    return image;
}

QImage PaintFinishSample(const QString &houtsoort, int kleur)
{
    QImage image = NewCanvas(KleurenafwerkingSize(), Qt::white);
    QPainter p(&image);
    PreparePainter(p);
    const QRectF all(QPointF(0, 0), QSizeF(image.size()));
    const QRectF upper(0, 0, all.width(), all.height() * 0.86);
    // Boards in the finish over a caption strip naming it, as on a sample card.
    PaintBoards(p, upper, houtsoort, kleur);
    // Rows are indexed by wood and columns by kleur; eiken picks row 1, and any other wood picks
    // row 0.
    static const char *const captions[2][3] = {{"Geloogd Grenen", "Creme Wit", "Grenen Rood"},
                                               {"Eiken Naturel", "Eiken Wit", "Eiken Donker"}};
    const int wood = houtsoort == QLatin1String("eiken") ? 1 : 0;
    // The clamp keeps an out-of-range kleur within the table, and the chip colour uses the same
    // clamped value, so it matches the caption.
    const int k = std::clamp(kleur, 0, 2);
    const QRectF strip(0, upper.bottom(), all.width(), all.height() - upper.bottom());
    p.fillRect(strip, QColor(250, 249, 246));
    p.fillRect(QRectF(strip.left(), strip.top(), strip.width(), 1.5), QColor(0, 0, 0, 40));
    // The chip is 1.6 times as wide as the strip is high, with 8-pixel margins above and below;
    // the caption starts 10 pixels to its right.
    const QRectF chip(strip.left() + 12, strip.top() + 8, strip.height() * 1.6, strip.height() - 16);
    p.fillRect(chip, WoodBaseColor(houtsoort, k));
    p.setPen(QColor(60, 60, 60));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(strip.height() * 0.42));
    font.setBold(true);
    p.setFont(font);
    p.drawText(strip.adjusted(chip.right() + 10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromLatin1(captions[wood][k]));
    return image;
}
