/*
 * Paints the brand pictures: the Tornavelde logo and its tree emblem, the Drossaver factory logo,
 * the toolbar icons, the drafting-sheet background and the application icon at any pixel size.
 * Merkplaatjes serves these, plus opening and table-type pictures painted elsewhere, through a
 * PictureStore. Beschrijf maps each kind and index to the form, array, index, twips and paint
 * function that identify the picture. Haal (fetch), Bestel (order ahead) and OpeningKlaar (ready
 * check) all go through that one description. IcoonFormaten and SchrijfIcoonSet build on Icoon to
 * produce and save a set of icon sizes.
 */
#include "pictures/brand_pictures.h"
#include "pictures/finish_painters_kit.h"
#include <QDir>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

// These brand colours are shared by the logo: forest for the name, leaf for the crown, walnut for
// the trunk, rule and tagline.
static const QColor kForest(38, 86, 52);
static const QColor kLeaf(104, 160, 72);
static const QColor kWalnut(104, 66, 38);

// The Tornavelde mark: a broad tree whose trunk is a cabinet with two doors.
static void DrawEmblem(QPainter &p, const QRectF &r, const QColor &crown, const QColor &body, bool detailed)
{
    // Everything inside is drawn in a 100 x 100 unit box scaled to r, so a non-square r stretches
    // the emblem. save/restore hands the painter back with its transform, pen and brush unchanged.
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 100.0, r.height() / 100.0);
    p.setPen(Qt::NoPen);
    // Crown of overlapping leaf masses.
    const QPointF blobs[] = {{50, 30}, {30, 38}, {70, 38}, {40, 22}, {60, 22}, {22, 48}, {78, 48}};
    const double radii[] = {24, 18, 18, 16, 16, 12, 12};
    for (int i = 0; i < 7; ++i) {
        QRadialGradient g(blobs[i] - QPointF(radii[i] * 0.3, radii[i] * 0.4), radii[i] * 1.3);
        g.setColorAt(0, detailed ? Shade(crown, 1.35) : crown);
        g.setColorAt(1, detailed ? Shade(crown, 0.75) : crown);
        p.setBrush(g);
        p.drawEllipse(blobs[i], radii[i], radii[i] * 0.9);
    }
    // The cabinet-trunk with its two doors and plinth.
    const QRectF cabinet(36, 50, 28, 40);
    p.setBrush(body);
    p.drawRect(cabinet);
    p.setBrush(Shade(body, 0.7));
    p.drawRect(QRectF(33, 88, 34, 6));
    // Door outlines use a lighter shade of the body, followed by two small knobs either side of
    // the centre line.
    p.setPen(QPen(Shade(body, 1.6), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(39, 54, 10, 31));
    p.drawRect(QRectF(51, 54, 10, 31));
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(body, 1.8));
    p.drawEllipse(QPointF(47, 70), 1.2, 1.2);
    p.drawEllipse(QPointF(53, 70), 1.2, 1.2);
    p.restore();
}

QImage PaintBrandLogo()
{
    QImage image = NewCanvas(QSizeF(4905, 1395), Qt::white);
    QPainter p(&image);
    PreparePainter(p);
    const QRectF all(QPointF(0, 0), QSizeF(image.size()));
    const double h = all.height();
    // The emblem is a square 88% of the logo's height, set 8% of the height in from the left. The
    // name starts just past it, at 1.08 heights.
    DrawEmblem(p, QRectF(h * 0.08, h * 0.06, h * 0.88, h * 0.88), kLeaf, kWalnut, true);
    QFont name(QStringLiteral("P052"));
    name.setPixelSize(int(h * 0.5));
    name.setBold(true);
    name.setLetterSpacing(QFont::PercentageSpacing, 104);
    const QRectF text(h * 1.08, h * 0.06, all.width() - h * 1.1, h * 0.62);
    // Shrinks the name one pixel at a time until it takes at most 97% of the space to the right of
    // the emblem.
    while (QFontMetricsF(name).horizontalAdvance(QStringLiteral("Tornavelde")) > text.width() * 0.97)
        name.setPixelSize(name.pixelSize() - 1);
    p.setFont(name);
    p.setPen(kForest);
    p.drawText(text, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Tornavelde"));
    // A hairline under the name, then the promise in small capitals.
    const double lineY = h * 0.72;
    // The rule fades from walnut to white and stops 10 px short of the right edge.
    QLinearGradient rule(QPointF(text.left(), 0), QPointF(all.width() - 10, 0));
    rule.setColorAt(0, kWalnut);
    rule.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(QRectF(text.left(), lineY, all.width() - text.left() - 10, std::max(1.5, h * 0.012)), rule);
    QFont tag(QStringLiteral("DejaVu Sans"));
    tag.setPixelSize(int(h * 0.13));
    tag.setCapitalization(QFont::SmallCaps);
    tag.setLetterSpacing(QFont::PercentageSpacing, 118);
    p.setFont(tag);
    p.setPen(kWalnut);
    p.drawText(QRectF(text.left(), lineY + h * 0.03, text.width(), h * 0.2), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Meubelen naar eigen ontwerp"));
    return image;
}

QImage PaintFactoryLogo()
{
    QImage image = NewCanvas(QSizeF(4410, 840), Qt::white);
    QPainter p(&image);
    PreparePainter(p);
    const QRectF all(QPointF(0, 0), QSizeF(image.size()));
    const double h = all.height();
    // A dovetail joint: two boards locked together, the factory's trade in one shape.
    const QRectF mark(h * 0.08, h * 0.1, h * 0.8, h * 0.8);
    p.setPen(Qt::NoPen);
    // Two oak tiles of the mark's size, with different grain and seeds. The vertical board fills
    // the square; the horizontal one shows only inside the tails path.
    const QImage wood = WoodTile(mark.size().toSize(), QStringLiteral("eiken"), 2, Grain::Horizontal, 41);
    const QImage woodV = WoodTile(mark.size().toSize(), QStringLiteral("eiken"), 0, Grain::Vertical, 42);
    DrawWoodRect(p, mark, woodV);
    QPainterPath tails;
    // u is a tenth of the mark. The path covers the top 4u fully, then three tails reach down to
    // 6.5u; each is 2.8u wide at 4u and 1.8u wide at 6.5u, and they step 3.4u from the right.
    const double u = mark.width() / 10;
    tails.moveTo(mark.left(), mark.top());
    tails.lineTo(mark.right(), mark.top());
    tails.lineTo(mark.right(), mark.top() + 4 * u);
    // For i = 2, x is right - 6.8u, so the last tail ends at right - 10u, exactly the left edge.
    for (int i = 0; i < 3; ++i) {
        const double x = mark.right() - i * 3.4 * u;
        tails.lineTo(x - 0.4 * u, mark.top() + 4 * u);
        tails.lineTo(x - 0.9 * u, mark.top() + 6.5 * u);
        tails.lineTo(x - 2.7 * u, mark.top() + 6.5 * u);
        tails.lineTo(x - 3.2 * u, mark.top() + 4 * u);
    }
    tails.lineTo(mark.left(), mark.top() + 4 * u);
    tails.closeSubpath();
    p.save();
    p.setClipPath(tails);
    DrawWoodRect(p, mark, wood);
    p.restore();
    // Outlines go on after both woods so the joint line and border sit on top.
    p.setPen(QPen(QColor(40, 24, 12, 160), std::max(1.0, h * 0.012)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tails);
    p.drawRect(mark);
    QFont name(QStringLiteral("URW Gothic"));
    name.setPixelSize(int(h * 0.56));
    name.setWeight(QFont::DemiBold);
    name.setLetterSpacing(QFont::PercentageSpacing, 112);
    const QRectF text(h * 1.05, 0, all.width() - h * 1.1, h * 0.7);
    // The same shrink-to-fit as the brand logo, measured on "DROSSAVER".
    while (QFontMetricsF(name).horizontalAdvance(QStringLiteral("DROSSAVER")) > text.width() * 0.97)
        name.setPixelSize(name.pixelSize() - 1);
    p.setFont(name);
    p.setPen(QColor(34, 34, 38));
    p.drawText(text, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("DROSSAVER"));
    QFont tag(QStringLiteral("DejaVu Sans"));
    tag.setPixelSize(int(h * 0.15));
    tag.setLetterSpacing(QFont::PercentageSpacing, 130);
    p.setFont(tag);
    p.setPen(QColor(150, 96, 44));
    p.drawText(QRectF(text.left() + h * 0.04, h * 0.72, text.width(), h * 0.24), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("MEUBELMAKERIJ  \u00b7  SINDS 1952"));
    return image;
}

// Toolbar icons are drawn on a 32-unit grid, the size they are shown at.
QImage PaintToolbarIcon(int index)
{
    // An out-of-range index gives a null image. An in-range index with no case below gives a
    // transparent canvas.
    if (index < 0 || index >= kToolbarIcons) return QImage();
    QImage image = NewCanvas(QSizeF(240, 240));
    QPainter p(&image);
    PreparePainter(p);
    // After this scale one unit is a 32nd of the image, so coordinates 0 to 32 span it whatever
    // pixel size the 240 twips become.
    p.scale(image.width() / 32.0, image.height() / 32.0);
    const QPen outline(QColor(40, 44, 52), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);
    switch (index) {
    case 0: { // new cabinet: a sheet with a small cabinet and a star
        QPainterPath sheet;
        sheet.moveTo(6, 3);
        sheet.lineTo(20, 3);
        sheet.lineTo(26, 9);
        sheet.lineTo(26, 29);
        sheet.lineTo(6, 29);
        sheet.closeSubpath();
        p.setBrush(QColor(252, 252, 250));
        p.drawPath(sheet);
        p.setBrush(QColor(220, 222, 226));
        p.drawPolygon(QPolygonF{QPointF(20, 3), QPointF(20, 9), QPointF(26, 9)});
        p.setBrush(QColor(196, 140, 82));
        p.drawRect(QRectF(10, 13, 12, 12));
        p.drawLine(QPointF(16, 13), QPointF(16, 25));
        p.setBrush(QColor(250, 200, 40));
        p.setPen(QPen(QColor(170, 110, 0), 0.8));
        QPolygonF star;
        // Ten points 36 degrees apart, starting straight up and alternating radius 6 and 2.6
        // around (25, 7), so the star overlaps the sheet's folded corner.
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double r = i % 2 ? 2.6 : 6.0;
            star << QPointF(25 + r * std::cos(a), 7 + r * std::sin(a));
        }
        p.drawPolygon(star);
        break;
    }
    case 1: { // open: a folder with a sheet showing
        p.setBrush(QColor(230, 180, 70));
        p.drawPolygon(QPolygonF{QPointF(3, 8), QPointF(12, 8), QPointF(14, 11), QPointF(28, 11),
                                QPointF(28, 27), QPointF(3, 27)});
        p.setBrush(QColor(252, 252, 250));
        p.drawRect(QRectF(7, 9, 17, 12));
        p.setBrush(QColor(248, 206, 96));
        // The front flap is drawn after the sheet, so only the sheet's top shows above it.
        p.drawPolygon(QPolygonF{QPointF(3, 27), QPointF(7, 15), QPointF(31, 15), QPointF(28, 27)});
        break;
    }
    case 2: { // save: a diskette
        p.setBrush(QColor(40, 90, 160));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(QColor(250, 250, 250));
        p.drawRect(QRectF(8, 16, 16, 12));
        p.setBrush(QColor(200, 204, 210));
        p.drawRect(QRectF(10, 4, 12, 8));
        p.setBrush(QColor(40, 90, 160));
        p.drawRect(QRectF(18, 5.5, 2.5, 5));
        p.setPen(QPen(QColor(150, 150, 150), 0.8));
        p.drawLine(QPointF(10, 20), QPointF(22, 20));
        p.drawLine(QPointF(10, 23), QPointF(22, 23));
        break;
    }
    case 3: { // print: a printer with a sheet
        p.setBrush(QColor(252, 252, 250));
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(120, 126, 136));
        p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
        p.setBrush(QColor(252, 252, 250));
        p.drawRect(QRectF(9, 19, 14, 10));
        p.setPen(QPen(QColor(120, 120, 120), 0.8));
        p.drawLine(QPointF(11, 23), QPointF(21, 23));
        p.drawLine(QPointF(11, 26), QPointF(19, 26));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 220, 90));
        p.drawEllipse(QPointF(25.5, 15.5), 1.2, 1.2);
        break;
    }
    case 4: { // start grid
        p.setBrush(QColor(250, 250, 246));
        p.drawRect(QRectF(4, 4, 24, 24));
        p.setPen(QPen(QColor(60, 140, 210), 1.0));
        for (int i = 1; i < 4; ++i) {
            p.drawLine(QPointF(4 + i * 6, 4), QPointF(4 + i * 6, 28));
            p.drawLine(QPointF(4, 4 + i * 6), QPointF(28, 4 + i * 6));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(196, 140, 82, 220));
        p.drawRect(QRectF(10, 16, 12, 12));
        break;
    }
    case 5: { // measuring tape
        p.setBrush(QColor(250, 210, 40));
        p.drawRect(QRectF(14, 18, 16, 6));
        p.setPen(QPen(QColor(40, 40, 40), 0.8));
        for (int i = 0; i < 7; ++i)
            p.drawLine(QPointF(16 + i * 2, 18), QPointF(16 + i * 2, i % 2 ? 20 : 21.5));
        p.setPen(outline);
        QRadialGradient g(QPointF(9, 12), 12);
        g.setColorAt(0, QColor(240, 80, 60));
        g.setColorAt(1, QColor(160, 30, 20));
        p.setBrush(g);
        p.drawEllipse(QPointF(11, 15), 9, 9);
        p.setBrush(QColor(230, 232, 236));
        p.drawEllipse(QPointF(11, 15), 3.5, 3.5);
        break;
    }
    case 6: { // price: a price label with a euro sign
        p.setBrush(QColor(250, 214, 100));
        p.drawPolygon(
            QPolygonF{QPointF(4, 16), QPointF(14, 5), QPointF(28, 5), QPointF(28, 27), QPointF(14, 27)});
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(11, 16), 1.8, 1.8);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(15);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(120, 70, 0));
        // The euro sign is centred in the label's right part, clear of the punched hole at (11,
        // 16).
        p.drawText(QRectF(13, 5, 15, 22), Qt::AlignCenter, QStringLiteral("\u20ac"));
        break;
    }
    case 7: { // remarks: a note with a pencil
        p.setBrush(QColor(255, 246, 170));
        p.drawRect(QRectF(4, 4, 20, 24));
        p.setPen(QPen(QColor(140, 130, 90), 0.9));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(7, 10 + i * 4.5), QPointF(20, 10 + i * 4.5));
        p.setPen(outline);
        p.save();
        // The pencil is drawn upright around the origin, then turned 40 degrees about (22, 18).
        // restore keeps the rotation from affecting later drawing.
        p.translate(22, 18);
        p.rotate(40);
        p.setBrush(QColor(240, 170, 40));
        p.drawRect(QRectF(-2, -12, 4, 18));
        p.setBrush(QColor(240, 220, 180));
        p.drawPolygon(QPolygonF{QPointF(-2, 6), QPointF(2, 6), QPointF(0, 10)});
        p.restore();
        break;
    }
    default:
        break;
    }
    return image;
}

QImage PaintSheetBackground()
{
    QImage image = NewCanvas(QSizeF(5505, 5760), Qt::white);
    QPainter p(&image);
    PreparePainter(p);
    const QRectF all(QPointF(0, 0), QSizeF(image.size()));
    // A faint drafting paper with the brand's tree in watermark green, so drawn furniture stays in front.
    p.setPen(QPen(QColor(222, 236, 226), 1));
    // Both grids step by width/22, so the cells are square even though the sheet is taller than it
    // is wide.
    for (double x = 0; x < all.width(); x += all.width() / 22)
        p.drawLine(QPointF(x, 0), QPointF(x, all.height()));
    for (double y = 0; y < all.height(); y += all.width() / 22)
        p.drawLine(QPointF(0, y), QPointF(all.width(), y));
    const double e = all.width() * 0.72;
    // The emblem is painted on its own transparent image, then placed centred across and 12% down.
    // The inner scope ends painter m before the image is drawn.
    QImage mark(QSize(qRound(e), qRound(e)), QImage::Format_ARGB32_Premultiplied);
    mark.fill(Qt::transparent);
    {
        QPainter m(&mark);
        PreparePainter(m);
        DrawEmblem(m, QRectF(0, 0, e, e), QColor(226, 240, 228), QColor(236, 228, 216), false);
    }
    p.drawImage(QPointF((all.width() - e) / 2, all.height() * 0.12), mark);
    // Transparent out to half the radius, then rising to white at 75% of the width from the
    // centre, which fades the grid and watermark towards the corners.
    QRadialGradient fade(all.center(), all.width() * 0.75);
    fade.setColorAt(0.5, QColor(255, 255, 255, 0));
    fade.setColorAt(1.0, QColor(255, 255, 255, 255));
    p.fillRect(all, fade);
    QFont f(QStringLiteral("P052"));
    f.setPixelSize(int(all.width() * 0.09));
    p.setFont(f);
    p.setPen(QColor(224, 236, 226));
    p.drawText(QRectF(0, all.height() * 0.8, all.width(), all.height() * 0.14), Qt::AlignCenter,
               QStringLiteral("Tornavelde"));
    return image;
}

QImage PaintApplicationIcon(int pixels)
{
    // The size is given directly in pixels, not twips, with a transparent background around the
    // rounded square.
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    PreparePainter(p);
    const double s = pixels;
    QLinearGradient g(0, 0, 0, s);
    g.setColorAt(0, QColor(70, 140, 84));
    g.setColorAt(1, QColor(28, 78, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(s * 0.03, s * 0.03, s * 0.94, s * 0.94), s * 0.2, s * 0.2);
    // Below 48 pixels the emblem is drawn with flat colours instead of gradients.
    DrawEmblem(p, QRectF(s * 0.12, s * 0.1, s * 0.76, s * 0.8), QColor(150, 210, 110), QColor(214, 160, 96),
               pixels >= 48);
    return image;
}

// The start screen's collage is painted from whole rooms of wood, far too slow to wait for at every start:
// the pictures come from the picture cache once they have been painted.
Merkplaatjes::Merkplaatjes(PictureOverrides overrides, int workers)
    : Merkplaatjes(std::move(overrides),
                   std::make_shared<PictureWorkshop>(PictureDiskCache::Default(), workers))
{
}

// All brand pictures go through m_store. The other constructor builds the workshop on
// PictureDiskCache::Default() with the given worker count and delegates here.
Merkplaatjes::Merkplaatjes(PictureOverrides overrides, std::shared_ptr<PictureWorkshop> workshop)
    : m_store(std::move(overrides), std::move(workshop))
{
}

namespace
{
// One entry per kind of brand picture; Aantal gives how many indexes each kind has.
enum class Merk { Logo, Fabriekslogo, Knop, Achtergrond, Opening, TafelType, Icoon };

// Where a brand picture is kept and how it is painted: the one description serves asking for it and
// ordering it ahead, so the two never name different pictures.
struct Merkbeschrijving {
    QString form, array;
    int index = 0;
    QSizeF twips;
    std::function<QImage()> paint;
};

// The lambdas capture index by value, because an ordered description may be painted after this
// call returns. Achtergrond is always index 1, matching Temppicture(1) in allPictures. The final
// return covers an enum value outside the listed ones and carries no paint function.
Merkbeschrijving Beschrijf(Merk soort, int index = 0)
{
    switch (soort) {
    case Merk::Logo:
        return {QStringLiteral("MDIForm1"), QStringLiteral("Image1"), 0, QSizeF(4905, 1395), PaintBrandLogo};
    case Merk::Fabriekslogo:
        return {QStringLiteral("MDIForm1"), QStringLiteral("Image2"), 0, QSizeF(4410, 840), PaintFactoryLogo};
    case Merk::Knop:
        return {QStringLiteral("Form1"), QStringLiteral("cmdToolbar"), index, QSizeF(240, 240),
                [index] { return PaintToolbarIcon(index); }};
    case Merk::Achtergrond:
        return {QStringLiteral("Form1"), QStringLiteral("Temppicture"), 1, QSizeF(5505, 5760),
                PaintSheetBackground};
    case Merk::Opening:
        return {QStringLiteral("Form3"), QStringLiteral("imgOpening"), index, QSizeF(3000, 2250),
                [index] { return PaintOpening(index); }};
    case Merk::TafelType:
        return {QStringLiteral("frmMaaktafel"), QStringLiteral("imgType"), index, QSizeF(3000, 2250),
                [index] { return PaintTableType(index); }};
    case Merk::Icoon:
        // The icon is the one picture defined by pixels: 256 of them, converted to twips with
        // kTwipsPerPixel.
        return {QStringLiteral("Programma"), QStringLiteral("Icoon"), 0, QSizeF(256, 256) * kTwipsPerPixel,
                [] { return PaintApplicationIcon(256); }};
    }
    return {};
}

// How many pictures of each kind there are.
int Aantal(Merk soort)
{
    switch (soort) {
    case Merk::Knop:
        return kToolbarIcons;
    case Merk::Opening:
        return kOpeningPictures;
    case Merk::TafelType:
        // Two table types, 0 and 1, labelled eettafel and salontafel in allPictures.
        return 2;
    default:
        return 1;
    }
}

Picture Haal(PictureStore &store, Merk soort, int index = 0)
{
    // The range check runs before any description is built, so a bad index yields an empty Picture
    // without the store being asked.
    if (index < 0 || index >= Aantal(soort)) return Picture();
    const Merkbeschrijving b = Beschrijf(soort, index);
    return store.get(b.form, b.array, b.index, b.twips, b.paint);
}

void Bestel(PictureStore &store, Merk soort)
{
    for (int index = 0; index < Aantal(soort); ++index) {
        Merkbeschrijving b = Beschrijf(soort, index);
        // b is a local copy, so its paint function can be moved into the order.
        store.order(b.form, b.array, b.index, b.twips, std::move(b.paint));
    }
}
} // namespace

Picture Merkplaatjes::Image1() const
{
    return Haal(m_store, Merk::Logo);
}

Picture Merkplaatjes::Image2() const
{
    return Haal(m_store, Merk::Fabriekslogo);
}

Picture Merkplaatjes::Toolbar(int index) const
{
    return Haal(m_store, Merk::Knop, index);
}

Picture Merkplaatjes::Achtergrond() const
{
    return Haal(m_store, Merk::Achtergrond);
}

Picture Merkplaatjes::Opening(int index) const
{
    return Haal(m_store, Merk::Opening, index);
}

void Merkplaatjes::BestelOpeningen()
{
    Bestel(m_store, Merk::Opening);
}

void Merkplaatjes::BestelAlles()
{
    for (Merk soort : {Merk::Logo, Merk::Fabriekslogo, Merk::Knop, Merk::Achtergrond, Merk::Opening,
                       Merk::TafelType, Merk::Icoon})
        Bestel(m_store, soort);
}

bool Merkplaatjes::OpeningKlaar(int index) const
{
    // An index with no picture counts as ready rather than pending.
    if (index < 0 || index >= kOpeningPictures) return true;
    const Merkbeschrijving b = Beschrijf(Merk::Opening, index);
    // Uses the same description as Opening(index) through Beschrijf, so the ready check and the
    // fetch refer to one stored picture.
    return m_store.isReady(b.form, b.array, b.index, b.twips);
}

Picture Merkplaatjes::TafelType(int index) const
{
    return Haal(m_store, Merk::TafelType, index);
}

Picture Merkplaatjes::Icoon() const
{
    return Haal(m_store, Merk::Icoon);
}

QList<QImage> Merkplaatjes::IcoonFormaten() const
{
    QList<QImage> sizes;
    // Comparing with a fresh 256-pixel paint tells an override from the painted icon; the large
    // icon is repainted on every call.
    const QImage large = Icoon().image();
    // A photograph override is scaled; the painted icon is drawn afresh so small sizes stay crisp.
    const bool painted = large == PaintApplicationIcon(256);
    for (int n : {16, 24, 32, 48, 64, 128, 256})
        sizes << (painted ? PaintApplicationIcon(n)
                          : large.scaled(n, n, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return sizes;
}

bool Merkplaatjes::SchrijfIcoonSet(const QString &folder) const
{
    if (!QDir().mkpath(folder)) return false;
    // Files are named by width, for example hortelbrink_16.png. The first failed save returns
    // false and leaves the files already written in place.
    for (const QImage &icon : IcoonFormaten())
        if (!icon.save(QDir(folder).filePath(QStringLiteral("hortelbrink_%1.png").arg(icon.width()))))
            return false;
    return true;
}

NamedPictures Merkplaatjes::allPictures() const
{
    // Tooltip texts in toolbar-index order; tips[i] labels Toolbar(i) below.
    static const char *const tips[kToolbarIcons] = {"Begin een nieuw meubel",
                                                    "Openen",
                                                    "Opslaan",
                                                    "Print",
                                                    "Beginraster",
                                                    "Meetlint",
                                                    "Prijs",
                                                    "Opmerkingen"};
    // Each entry is a group, a label and the picture, in a fixed order. Every picture here is
    // fetched through the same getters, and so through Haal.
    NamedPictures all;
    all.append({QStringLiteral("logo"), QStringLiteral("Image1 Tornavelde"), Image1()});
    all.append({QStringLiteral("logo"), QStringLiteral("Image2 Drossaver"), Image2()});
    for (int i = 0; i < kToolbarIcons; ++i)
        all.append({QStringLiteral("cmdToolbar"),
                    QStringLiteral("cmdToolbar(%1) %2").arg(i).arg(QLatin1String(tips[i])), Toolbar(i)});
    all.append({QStringLiteral("Form1"), QStringLiteral("Temppicture(1)"), Achtergrond()});
    for (int i = 0; i < kOpeningPictures; ++i)
        all.append({QStringLiteral("Form3"), QStringLiteral("imgOpening(%1)").arg(i), Opening(i)});
    all.append({QStringLiteral("frmMaaktafel"), QStringLiteral("imgType(0) eettafel"), TafelType(0)});
    all.append({QStringLiteral("frmMaaktafel"), QStringLiteral("imgType(1) salontafel"), TafelType(1)});
    all.append({QStringLiteral("Programma"), QStringLiteral("icoon"), Icoon()});
    return all;
}
