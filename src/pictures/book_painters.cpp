/*
 * Paints book spines, CD-case spines and a file-folder spine as images whose canvas sizes are
 * given in twips, and lines them up on a shelf for the palette previews. Sizes come from fixed
 * values or fixed tables, and titles and authors from fixed tables indexed by the spine number.
 * Colours and styles come from a Toeval seeded by NameSeed with a kind word and the spine index.
 * PaintShelfPreview calls the Paint...Spine and ...SpineSize pairs for each slot and scales the
 * images into one row. VerticalText and RoundSpineLight are shared by all three spine painters.
 */
#include "pictures/book_painters.h"
#include "pictures/appliance_painters.h"
#include "pictures/finish_painters_kit.h"
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

// Sizes are whole multiples of 15 twips so every spine is a whole number of pixels.

QSizeF BookSpineSize(int index)
{
    // Indexes outside 0 ... kBookSpines-1 return an empty size, and PaintBookSpine turns that into
    // a null image.
    if (index < 0 || index >= kBookSpines) return QSizeF();
    // The first spines pin the ends of the ranges; the rest are drawn from a fixed sequence.
    switch (index) {
    case 0:
        return QSizeF(90, 2070);
    case 1:
        return QSizeF(495, 1860);
    case 2:
        return QSizeF(210, 1485);
    case 3:
        return QSizeF(435, 1950);
    default:
        break;
    }
    // Both counts are multiplied by 15 below, so 7 + 0 gives 105 twips and 100 + 36 gives 2040.
    // Spine 0's 2070 stays the tallest, which the shelf preview relies on when it scales every
    // book by 2070.
    Toeval rnd(NameSeed(QStringLiteral("boek"), index));
    const int width = 7 + rnd.below(26);    // 105 ... 480
    const int height = 100 + rnd.below(37); // 1500 ... 2040
    return QSizeF(width * 15.0, height * 15.0);
}

static const char *const kTitleStart[] = {"De stille",    "Het oude",     "Een zomer in", "Brieven uit",
                                          "De laatste",   "Het huis aan", "Wind over",    "De tuin van",
                                          "Nachten in",   "Het zilveren", "De verre",     "Over de",
                                          "Het lied van", "De kleine",    "Licht op",     "Het geheim van",
                                          "Sneeuw in",    "De kaart van", "Tussen de",    "Terug naar"};
static const char *const kTitleEnd[] = {
    "polder",   "de gracht",  "Zeeland",    "Friesland", "dijken",  "het veen", "Amsterdam",   "de molenaar",
    "de haven", "de Veluwe",  "het bos",    "rivieren",  "de kust", "het dorp", "de schipper", "het Wad",
    "Drenthe",  "de tuinman", "het eiland", "de linde",  "de stad", "Limburg",  "het meer"};
static const char *const kAuthors[] = {"J. van Dijk", "A. Hoekstra",    "M. de Boer",      "P. Visser",
                                       "E. Mulder",   "H. Bakker",      "L. Smit",         "K. Meijer",
                                       "T. de Groot", "R. Bos",         "S. Vos",          "W. Peters",
                                       "G. Hendriks", "C. van Leeuwen", "D. Dekker",       "F. Brouwer",
                                       "N. de Wit",   "I. Dijkstra",    "B. van der Veen", "O. Kramer"};

QString BookTitle(int index)
{
    if (index < 0 || index >= kBookSpines) return QString();
    // starts is 20 and ends is 23. Index 1 picks kTitleStart[7] and kTitleEnd[8], giving "De tuin
    // van de haven".
    const int starts = int(std::size(kTitleStart));
    const int ends = int(std::size(kTitleEnd));
    // Co-prime strides give 57 different pairs.
    return QStringLiteral("%1 %2").arg(QLatin1String(kTitleStart[(index * 7) % starts]),
                                       QLatin1String(kTitleEnd[(index * 5 + 3) % ends]));
}

QString BookAuthor(int index)
{
    if (index < 0 || index >= kBookSpines) return QString();
    // With 20 authors, index 0 gets kAuthors[1] and index 7 gets kAuthors[22 % 20 = 2]. The author
    // list repeats every 20 spines.
    return QLatin1String(kAuthors[(index * 3 + 1) % int(std::size(kAuthors))]);
}

static const QColor kClothColours[] = {
    QColor(120, 28, 32), QColor(24, 52, 96),    QColor(34, 78, 52),    QColor(150, 110, 52),
    QColor(60, 40, 30),  QColor(200, 180, 140), QColor(28, 28, 30),    QColor(96, 30, 70),
    QColor(180, 70, 40), QColor(60, 100, 130),  QColor(230, 210, 160), QColor(100, 110, 60),
    QColor(210, 60, 50), QColor(240, 236, 226), QColor(40, 120, 140),  QColor(230, 160, 40)};

// Light falling on a rounded spine: dark edges, a soft highlight left of the middle.
static void RoundSpineLight(QPainter &p, const QRectF &r)
{
    // Runs across the spine's width and is laid over the finished art. Its translucent stops
    // darken both edges and lighten around 38% across, so bands and lettering are shaded along
    // with the cloth.
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(0, 0, 0, 110));
    g.setColorAt(0.18, QColor(0, 0, 0, 10));
    g.setColorAt(0.38, QColor(255, 255, 255, 45));
    g.setColorAt(0.7, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(r, g);
}

// Sets text along a spine of any size: it rotates the painter, shrinks the font a few steps, then
// elides whatever still does not fit along r's height.
static void VerticalText(QPainter &p, const QRectF &r, const QString &text, const QFont &font,
                         const QColor &colour, Qt::Alignment align = Qt::AlignCenter)
{
    // Dutch spines read from bottom to top.
    p.save();
    // After the translate and rotate, local x runs up the rectangle from its bottom-left corner
    // and y runs to the right. That is why the text box below is r.height() long and r.width()
    // deep.
    p.translate(r.left(), r.bottom());
    p.rotate(-90);
    // Long titles are set smaller before they are cut short.
    QFont fitted = font;
    // Shrinks to 85% at most four times and never below 4 px, so a 16 px title can go 13, 11, 9, 7
    // before eliding takes over.
    for (int i = 0;
         i < 4 && QFontMetricsF(fitted).horizontalAdvance(text) > r.height() && fitted.pixelSize() > 4; ++i)
        fitted.setPixelSize(std::max(4, int(fitted.pixelSize() * 0.85)));
    p.setFont(fitted);
    p.setPen(colour);
    QFontMetricsF fm(fitted);
    const QString shown = fm.elidedText(text, Qt::ElideRight, r.height());
    p.drawText(QRectF(0, 0, r.height(), r.width()), align, shown);
    p.restore();
}

// Paints one book in r in one of three styles, using the colour table, the title and author
// functions and VerticalText, then lights it with RoundSpineLight.
static void DrawBook(QPainter &p, int index, const QRectF &r)
{
    // Cloth is drawn from the sequence before style, so reordering these calls changes the look of
    // every book.
    Toeval rnd(NameSeed(QStringLiteral("boekband"), index));
    const QColor cloth = kClothColours[rnd.below(int(std::size(kClothColours)))];
    const int style = rnd.below(3); // 0 cloth with gilt bands, 1 paperback with a colour block, 2 modern
    // Style 0 always gets gilt ink. Otherwise cloth lighter than 150 gets near-black ink (for
    // example on 240,236,226) and darker cloth gets off-white.
    const bool light = cloth.lightness() > 150;
    const QColor ink =
        style == 0 ? QColor(222, 184, 96) : (light ? QColor(30, 30, 34) : QColor(245, 242, 232));
    p.fillRect(r, cloth);
    const double w = r.width();
    const double h = r.height();
    QFont font(style == 0 ? QStringLiteral("C059") : QStringLiteral("DejaVu Sans Condensed"));
    // The title is 42% of the spine width, capped at 16 px and at least 4. A 20 px wide spine gets
    // 8 px, and its author line int(8 * 0.75) = 6 px.
    font.setPixelSize(std::max(4, int(std::min(w * 0.42, 16.0))));
    font.setBold(style != 0);
    QFont small = font;
    small.setPixelSize(std::max(3, int(font.pixelSize() * 0.75)));
    small.setBold(false);
    if (style == 0) {
        p.setPen(QPen(ink, std::max(0.8, h * 0.004)));
        // Two pairs of gilt bands sit at 6 and 7.5% and at 92.5 and 94% of the height. Their line
        // width grows with the height but is never below 0.8.
        for (double y : {h * 0.06, h * 0.075, h * 0.925, h * 0.94})
            p.drawLine(QPointF(r.left(), r.top() + y), QPointF(r.right(), r.top() + y));
        // A dark title label between the bands, as on old cloth bindings.
        const QRectF label(r.left() + w * 0.12, r.top() + h * 0.14, w * 0.76, h * 0.55);
        p.fillRect(label, Shade(cloth, 0.55));
        VerticalText(p, label.adjusted(0, 2, 0, -2), BookTitle(index), font, ink);
        VerticalText(p, QRectF(r.left(), r.top() + h * 0.72, w, h * 0.18), BookAuthor(index), small, ink);
    } else if (style == 1) {
        // On light cloth the block is not used: the band becomes a darker shade of the cloth with
        // a near-white title.
        const QColor block = Mix(cloth, QColor(255, 255, 255), light ? 0.0 : 0.85);
        const QRectF band(r.left(), r.top() + h * 0.18, w, h * 0.5);
        p.fillRect(band, light ? Shade(cloth, 0.6) : block);
        VerticalText(p, band.adjusted(0, 3, 0, -3), BookTitle(index), font,
                     light ? QColor(250, 248, 240) : Shade(cloth, 0.7));
        VerticalText(p, QRectF(r.left(), r.top() + h * 0.7, w, h * 0.22), BookAuthor(index), small, ink);
        // The author's last word, for example "Dijk" from "J. van Dijk", is repeated near the top
        // of the spine.
        VerticalText(p, QRectF(r.left(), r.top() + h * 0.02, w, h * 0.14), BookAuthor(index).section(' ', -1),
                     small, ink);
    } else {
        VerticalText(p, QRectF(r.left(), r.top() + h * 0.05, w, h * 0.62), BookTitle(index).toUpper(), font,
                     ink);
        VerticalText(p, QRectF(r.left(), r.top() + h * 0.68, w, h * 0.22), BookAuthor(index), small,
                     Mix(ink, cloth, 0.3));
    }
    // The publisher's mark at the foot.
    const double mark = std::min(w * 0.45, h * 0.03);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The mark is centred on the spine's middle, 3.5% of the height above the bottom; its diameter
    // is the smaller of 45% of the width and 3% of the height.
    p.drawEllipse(QPointF(r.center().x(), r.bottom() - h * 0.035), mark / 2, mark / 2);
    // Lighting goes last so that it falls across the print as well.
    RoundSpineLight(p, r);
}

QImage PaintBookSpine(int index)
{
    const QSizeF size = BookSpineSize(index);
    // An out-of-range index gives an empty size, so a null image is returned before any canvas is
    // made.
    if (size.isEmpty()) return QImage();
    QImage image = NewCanvas(size);
    QPainter p(&image);
    PreparePainter(p);
    DrawBook(p, index, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

QSizeF CdSpineSize(int index)
{
    if (index < 0 || index >= kCdSpines) return QSizeF();
    // Per-spine sizes are in 15-twip units; spine 0 is 27 x 367, that is 405 x 5505 twips.
    static const int widths[kCdSpines] = {27, 21, 30, 26, 28, 24, 27, 29, 22, 25, 27, 23, 28, 26, 30};
    static const int heights[kCdSpines] = {367, 366, 373, 368, 367, 370, 366, 369,
                                           372, 367, 371, 368, 366, 369, 367};
    return QSizeF(widths[index] * 15.0, heights[index] * 15.0);
}

static const char *const kArtists[] = {
    "De Dijkwerkers",    "Marieke Zon",  "Kwartet Noord", "Het Havenkoor",    "Sanne & de Storm",
    "Blauwe Brug",       "Tim Verhagen", "Orkest Oost",   "De Nachtvlinders", "Lotte Kade",
    "Fanfare Eendracht", "Polderpop",    "Jazztrio Lek",  "Anna Wolters",     "De Kustzangers"};
static const char *const kAlbums[] = {
    "Eb en vloed", "Zomerlicht",       "Strijkers",       "Over zee",   "Onweer",
    "Grachten",    "Laat op de avond", "Symfonie nr. 2",  "Vlinders",   "Kades",
    "Marsen",      "Het beste van",    "Live in Utrecht", "Nachtegaal", "Golven"};

QImage PaintCdSpine(int index)
{
    const QSizeF size = CdSpineSize(index);
    if (size.isEmpty()) return QImage();
    QImage image = NewCanvas(size);
    QPainter p(&image);
    PreparePainter(p);
    const QRectF r(QPointF(0, 0), QSizeF(image.size()));
    Toeval rnd(NameSeed(QStringLiteral("cd"), index));
    // Hue, saturation and value each come from the seeded sequence. A lightness above 140 switches
    // the lettering to dark ink.
    const QColor insert = QColor::fromHsv(rnd.below(360), 90 + rnd.below(150), 60 + rnd.below(190));
    const bool light = insert.lightness() > 140;
    // The printed insert behind clear plastic, with the hinge ridges of the case at both edges.
    const QRectF printed =
        r.adjusted(r.width() * 0.16, r.height() * 0.012, -r.width() * 0.16, -r.height() * 0.012);
    // The grey case is painted first, then the insert, inset 16% from each side and 1.2% from the
    // top and bottom.
    p.fillRect(r, QColor(210, 214, 218));
    p.fillRect(printed, insert);
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(std::max(5, int(printed.width() * 0.5)));
    font.setBold(true);
    QFont small = font;
    small.setBold(false);
    const QColor ink = light ? QColor(25, 25, 30) : QColor(248, 246, 240);
    // kArtists and kAlbums hold 15 entries each, one per CD spine, and are indexed directly by the
    // index already checked against kCdSpines.
    VerticalText(p,
                 QRectF(printed.left(), printed.top() + printed.height() * 0.05, printed.width(),
                        printed.height() * 0.5),
                 QString::fromLatin1(kArtists[index]).toUpper(), font, ink);
    VerticalText(p,
                 QRectF(printed.left(), printed.top() + printed.height() * 0.57, printed.width(),
                        printed.height() * 0.36),
                 QString::fromLatin1(kAlbums[index]), small, Mix(ink, insert, 0.25));
    // The stops at 0.12 to 0.17 and 0.86 to 0.9 put a dark groove and a bright ridge near each
    // edge of the insert, which sits from 16% to 84% across.
    QLinearGradient plastic(r.topLeft(), r.topRight());
    plastic.setColorAt(0, QColor(255, 255, 255, 40));
    plastic.setColorAt(0.12, QColor(0, 0, 0, 90));
    plastic.setColorAt(0.17, QColor(255, 255, 255, 140));
    plastic.setColorAt(0.3, QColor(255, 255, 255, 30));
    plastic.setColorAt(0.83, QColor(255, 255, 255, 10));
    plastic.setColorAt(0.86, QColor(255, 255, 255, 120));
    plastic.setColorAt(0.9, QColor(0, 0, 0, 90));
    plastic.setColorAt(1, QColor(255, 255, 255, 40));
    p.fillRect(r, plastic);
    return image;
}

QSizeF FolderSpineSize()
{
    return QSizeF(225, 960);
}

static void DrawFolder(QPainter &p, const QRectF &r, const QColor &cover)
{
    // Cloudy "marbled" board, a label pocket near the top and the metal-rimmed finger hole.
    p.fillRect(r, cover);
    // A fixed seed, unlike the books and CDs, so every folder spine gets the same 90 marbling
    // blobs and the preview row repeats one picture.
    Toeval rnd(11);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const QPointF c(r.left() + rnd.unit() * r.width(), r.top() + rnd.unit() * r.height());
        const double rad = r.width() * rnd.range(0.05, 0.22);
        p.setBrush(rnd.unit() < 0.5 ? QColor(255, 255, 255, 18) : QColor(0, 0, 0, 22));
        p.drawEllipse(c, rad, rad * rnd.range(0.5, 1.6));
    }
    const QRectF pocket(r.left() + r.width() * 0.14, r.top() + r.height() * 0.08, r.width() * 0.72,
                        r.height() * 0.3);
    p.setBrush(QColor(246, 244, 236));
    p.setPen(QPen(QColor(150, 150, 150), std::max(0.6, r.width() * 0.02)));
    p.drawRect(pocket);
    QFont hand(QStringLiteral("Z003"));
    hand.setPixelSize(std::max(5, int(r.width() * 0.32)));
    VerticalText(p, pocket.adjusted(1, 2, -1, -2), QStringLiteral("Facturen"), hand, QColor(30, 40, 120));
    const QPointF hole(r.center().x(), r.top() + r.height() * 0.78);
    const double rad = r.width() * 0.26;
    // The gradient's centre is offset up and left of the hole, lighting the rim from the top left.
    // The dark inner disc at 72% of the radius leaves only a ring of metal showing.
    QRadialGradient rim(hole - QPointF(rad * 0.3, rad * 0.3), rad * 1.6);
    rim.setColorAt(0, QColor(240, 240, 244));
    rim.setColorAt(1, QColor(110, 112, 118));
    p.setBrush(rim);
    p.setPen(Qt::NoPen);
    p.drawEllipse(hole, rad, rad);
    p.setBrush(QColor(18, 18, 20));
    p.drawEllipse(hole, rad * 0.72, rad * 0.72);
    RoundSpineLight(p, r);
}

QImage PaintFolderSpine()
{
    QImage image = NewCanvas(FolderSpineSize());
    QPainter p(&image);
    PreparePainter(p);
    DrawFolder(p, QRectF(QPointF(0, 0), QSizeF(image.size())), QColor(38, 40, 46));
    return image;
}

QImage PaintShelfPreview(const QString &kind, int index)
{
    // Only four previews exist: books 0, folders 0, CDs 0 and DVDs (cds 1). Any other kind and
    // index gives a null image.
    const bool books = kind == QLatin1String("boeken") && index == 0;
    const bool folders = kind == QLatin1String("ordner") && index == 0;
    const bool cds = kind == QLatin1String("cds") && (index == 0 || index == 1);
    if (!books && !folders && !cds) return QImage();
    QImage image = NewCanvas(PreviewSize(), Qt::white);
    QPainter p(&image);
    PreparePainter(p);
    const QRectF all(QPointF(0, 0), QSizeF(image.size()));
    // The shelf top sits 84% of the way down; every spine's rectangle extends upward from shelfY.
    const double shelfY = all.height() * 0.84;
    PaintStudioBackdrop(p, all, shelfY, QColor(238, 240, 242));
    // A pine shelf board carries the row.
    const QImage board =
        WoodTile(QSize(int(all.width()), 14), QStringLiteral("grenen"), 0, Grain::Horizontal, 5);
    DrawWoodRect(p, QRectF(0, shelfY, all.width(), all.height() - shelfY), board, 1.0);
    p.fillRect(QRectF(0, shelfY, all.width(), 2), QColor(255, 255, 255, 70));
    // DVD cases stand at 70% of the height, while books, folders and CDs stand at 66%.
    const double rowHeight = all.height() * (cds && index == 1 ? 0.7 : 0.66);
    double x = all.width() * 0.08;
    const double end = all.width() * 0.92;
    int n = 0;
    // Spines are added left to right while the next start point is short of 92% of the width, so
    // the last one may overrun. The fade below covers the right edge.
    while (x < end) {
        QImage spine;
        QSizeF twips;
        if (books) {
            // 17 and 57 share no factor, so the first 57 slots show every book once, in the order
            // 5, 22, 39, 56, 16, and so on.
            const int i = (n * 17 + 5) % kBookSpines;
            spine = PaintBookSpine(i);
            twips = BookSpineSize(i);
        } else if (folders) {
            spine = PaintFolderSpine();
            twips = FolderSpineSize();
        } else {
            // 4 is co-prime to 15, so CDs cycle through all 15 spines; DVDs start 7 further along
            // the same cycle.
            const int i = (n * 4 + index * 7) % kCdSpines;
            spine = PaintCdSpine(i);
            twips = CdSpineSize(i);
        }
        // Books are scaled by the tallest spine's 2070, so their heights differ: a 1485-twip spine
        // stands at about 72% of the row. Folders and CDs are scaled by their own height and fill
        // the row exactly.
        double scale = rowHeight / (books ? 2070.0 : twips.height());
        QSizeF drawn(twips.width() * scale, twips.height() * scale);
        if (cds && index == 1) {
            // DVD cases are wider and black, with the same printed inserts.
            drawn.setWidth(drawn.width() * 1.25);
        }
        const QRectF spot(QPointF(x, shelfY - drawn.height()), drawn);
        if (cds && index == 1) {
            p.fillRect(spot, QColor(20, 20, 24));
            // The CD insert image is drawn on the black case, inset 22% from each side and 3% from
            // the top and bottom.
            p.drawImage(spot.adjusted(drawn.width() * 0.22, drawn.height() * 0.03, -drawn.width() * 0.22,
                                      -drawn.height() * 0.03),
                        spine);
        } else {
            p.drawImage(spot, spine);
        }
        // Folders are spaced 1 px apart; books and cases touch.
        x += drawn.width() + (folders ? 1.0 : 0.0);
        ++n;
    }
    // The end of the row fades into the backdrop, as a photo crop would.
    QLinearGradient fade(QPointF(all.width() * 0.86, 0), QPointF(all.width(), 0));
    fade.setColorAt(0, QColor(238, 240, 242, 0));
    fade.setColorAt(1, QColor(238, 240, 242, 255));
    p.fillRect(QRectF(all.width() * 0.86, 0, all.width() * 0.14, shelfY), fade);
    return image;
}
