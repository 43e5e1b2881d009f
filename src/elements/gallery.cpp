/*
 * Builds the door sections of the review sheet and renders any list of sections into one image.
 * Each section holds a build function. RenderGallery calls it once with the given source, keeps
 * the rows, measures them to size the image, then draws the same rows with the same increments, so
 * drawing ends on the measured height. Control sizes are in twips and are divided by
 * twipsPerPixel, while margins and text bands are fixed pixels. DefaultGallerySections puts the
 * door sections first, then the fronts, then the parts sections.
 */
#include "elements/gallery.h"
#include "elements/cnt_deur.h"
#include "elements/control_painter.h"
#include "elements/gallery_fronts.h"
#include "elements/gallery_parts.h"
#include <QPainter>
#include <algorithm>

namespace
{

// Layout bands in image pixels; these do not scale with twipsPerPixel.
constexpr double kMarginPx = 24;
constexpr double kGapPx = 18;
constexpr double kCaptionPx = 30;
constexpr double kRowTitlePx = 22;
constexpr double kSectionTitlePx = 40;

const char *const kKindNames[6] = {"deur1", "deur2", "deur3", "deur4", "deur5", "deur6"};
const char *const kKindCaptions[6] = {"Deur links",       "Deur rechts",    "2 Deuren",
                                      "2 Inschuifdeuren", "2 Schuifdeuren", "3 Schuifdeuren"};
// Indexed by the profile and glass codes passed to MakeDoor; profile 3 also selects the flat-door
// hardware.
const char *const kProfiles[4] = {"contra", "pen", "bossing", "vlak"};
const char *const kGlass[5] = {"hout", "met glas", "met rookglas", "met glas en hout", "met ramen"};

struct Finish {
    const char *houtsoort;
    int kleur;
    const char *name;
};
// kleur is a colour index within its wood; entries 0 and 3 are the pine and oak finishes that get
// the full door matrix.
const Finish kFinishes[6] = {{"grenen", 0, "Geloogd Grenen"}, {"grenen", 1, "Creme Wit"},
                             {"grenen", 2, "Grenen Rood"},    {"eiken", 0, "Eiken Naturel"},
                             {"eiken", 1, "Eiken Wit"},       {"eiken", 2, "Eiken Donker"}};

// Leaf width in twips by kind: kinds 0 and 1 are 1500, kinds 2 to 4 are 2700 and kind 5 is 3900.
// At 20 twips per pixel, 1500 becomes 75 px but is still given a 100 px slot.
double LeafWidth(int kind)
{
    return kind == 5 ? 3900 : kind >= 2 ? 2700 : 1500;
}

// Doors get a wooden knob, flat doors a steel grip, sliding doors their recessed grip; bronze hinges.
std::unique_ptr<ElementControl> MakeDoor(const ControlPictureSource &source, int profile, int kind, int glas,
                                         int status, const Finish &finish, double height)
{
    auto door = std::make_unique<cntDeur>(QStringLiteral("imgDeur1"), 0, &source);
    // Profile and kind are packed as 6 * profile + kind, so bossing (2) with 2 Inschuifdeuren (3)
    // gives 15.
    door->setSoort(static_cast<qint16>(6 * profile + kind));
    door->setGlas(static_cast<qint16>(glas));
    door->sethoutsoort(QString::fromLatin1(finish.houtsoort));
    door->setKleur(static_cast<qint16>(finish.kleur));
    // The sliding kinds are tested first, so a flat sliding door still gets 14.
    door->setBeslag(static_cast<qint16>(kind >= 4 ? 14 : profile == 3 ? 20 : 16));
    door->setScharnieren(0);
    door->setStatus(static_cast<qint16>(status));
    door->Move(0, 0, LeafWidth(kind), height);
    door->setVisible(true);
    return door;
}

// Makes one section per finish: 4 profiles times 5 glass types give 20 rows. Each row holds the 6
// kinds closed then open, 12 doors that are each 4500 twips high.
GallerySection DoorMatrix(const Finish &finish)
{
    return GallerySection{
        QStringLiteral("Deuren in %1, 140 cm en hoger (met middenregel)")
            .arg(QString::fromLatin1(finish.name)),
        [finish](const ControlPictureSource &source) {
            std::vector<GalleryRow> rows;
            for (int profile = 0; profile < 4; ++profile) {
                for (int glas = 0; glas < 5; ++glas) {
                    GalleryRow row;
                    row.title = QStringLiteral("%1, %2").arg(QString::fromLatin1(kProfiles[profile]),
                                                             QString::fromLatin1(kGlass[glas]));
                    for (int kind = 0; kind < 6; ++kind) {
                        for (int status : {0, 1}) {
                            row.items.push_back(
                                GalleryItem{QStringLiteral("%1 %2").arg(
                                                QString::fromLatin1(kKindCaptions[kind]),
                                                status ? QStringLiteral("open") : QStringLiteral("dicht")),
                                            MakeDoor(source, profile, kind, glas, status, finish, 4500)});
                        }
                    }
                    rows.push_back(std::move(row));
                }
            }
            return rows;
        }};
}

// Makes one row per finish with three doors per profile, 12 in all: two low closed doors, a tall
// left door with glass and wood, and a low right door with windows.
GallerySection DoorFinishes()
{
    return GallerySection{
        QStringLiteral("Alle profielen in elke afwerking (lage en hoge deuren)"),
        [](const ControlPictureSource &source) {
            std::vector<GalleryRow> rows;
            for (const Finish &finish : kFinishes) {
                GalleryRow row;
                row.title = QString::fromLatin1(finish.name);
                for (int profile = 0; profile < 4; ++profile) {
                    const QString name = QString::fromLatin1(kProfiles[profile]);
                    row.items.push_back(GalleryItem{name + QStringLiteral(" 2 deuren"),
                                                    MakeDoor(source, profile, 2, 0, 0, finish, 2700)});
                    row.items.push_back(GalleryItem{name + QStringLiteral(" glas en hout"),
                                                    MakeDoor(source, profile, 0, 3, 0, finish, 4500)});
                    row.items.push_back(GalleryItem{name + QStringLiteral(" met ramen"),
                                                    MakeDoor(source, profile, 1, 4, 0, finish, 2700)});
                }
                rows.push_back(std::move(row));
            }
            return rows;
        }};
}

} // namespace

ControlPictureSource GallerySource(clsElementen &elementen, const clsAfwerking &afwerking,
                                   const Beslagplaatjes &beslag)
{
    ControlPictureSource source;
    source.bindLibraries(elementen, afwerking, beslag);
    // Each group setting is a callback that the controls query while drawing. Here each one
    // returns a fixed value instead of reading a design.
    source.breedteStijlDeur = [] { return 5.4; };
    source.hoogteRegelDeur = [] { return 5.4; };
    source.stijl = [] { return QStringLiteral("rustiek"); };
    return source;
}

std::vector<GallerySection> DoorGallerySections()
{
    std::vector<GallerySection> sections;
    // Index 0 is Geloogd Grenen and index 3 is Eiken Naturel.
    sections.push_back(DoorMatrix(kFinishes[0]));
    sections.push_back(DoorMatrix(kFinishes[3]));
    sections.push_back(DoorFinishes());
    return sections;
}

std::vector<GallerySection> DefaultGallerySections()
{
    std::vector<GallerySection> sections = DoorGallerySections();
    // The braced list holds copies of both vectors, which are appended in that order after the
    // doors.
    for (auto &&more : {FrontsGallerySections(), PartsGallerySections()})
        sections.insert(sections.end(), more.begin(), more.end());
    return sections;
}

QImage RenderGallery(const ControlPictureSource &source, const std::vector<GallerySection> &sections,
                     double twipsPerPixel)
{
    struct Built {
        QString title;
        std::vector<GalleryRow> rows;
    };
    std::vector<Built> built;
    // Height starts at the top margin. Width becomes the widest row found below.
    double width = 0, height = kMarginPx;
    // A row's height is its title band, plus its tallest control converted from twips, plus a
    // caption band. The drawing pass calls the same lambda, so both passes agree.
    auto rowHeight = [&](const GalleryRow &row) {
        double h = 0;
        for (const GalleryItem &item : row.items)
            h = std::max(h, item.control->Height() / twipsPerPixel);
        return kRowTitlePx + h + kCaptionPx;
    };
    for (const GallerySection &section : sections) {
        // build runs only here, once per section, and the rows kept in built are drawn later. A
        // section without build adds just its title band.
        Built b{section.title, section.build ? section.build(source) : std::vector<GalleryRow>()};
        height += kSectionTitlePx;
        for (const GalleryRow &row : b.rows) {
            double w = 0;
            for (const GalleryItem &item : row.items)
                w += std::max(item.control->Width() / twipsPerPixel, 100.0) + kGapPx;
            width = std::max(width, w);
            height += rowHeight(row) + kGapPx;
        }
        height += kGapPx;
        built.push_back(std::move(b));
    }
    // At 20 twips per pixel, a door matrix row has the slots 100, 100, 135, 135, 135 and 195
    // twice, which is 1600 px. Adding 12 gaps of 18 gives 1816, and both margins make the image
    // 1864 px wide. The image is never narrower than 400 px.
    width = std::max(width + 2 * kMarginPx, 400.0);

    // The bottom margin is added here, and ceil keeps a fractional size from cutting off the last
    // pixel.
    QImage image(QSize(int(std::ceil(width)), int(std::ceil(height + kMarginPx))), QImage::Format_RGB32);
    image.fill(QColor(0xF5, 0xF3, 0xEE));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setPixelSize(22);
    titleFont.setBold(true);
    QFont rowFont(QStringLiteral("Verdana"));
    rowFont.setPixelSize(14);
    rowFont.setBold(true);
    QFont captionFont(QStringLiteral("Verdana"));
    captionFont.setPixelSize(11);
    // The painter is built with the same factor used for measuring, so the drawn controls match
    // their slots.
    const ControlPainter painter(twipsPerPixel);

    double y = kMarginPx;
    for (const Built &b : built) {
        p.setFont(titleFont);
        p.setPen(QColor(0x30, 0x30, 0x30));
        p.drawText(QRectF(kMarginPx, y, width, kSectionTitlePx), Qt::AlignLeft | Qt::AlignVCenter, b.title);
        y += kSectionTitlePx;
        for (const GalleryRow &row : b.rows) {
            const double rh = rowHeight(row);
            p.setFont(rowFont);
            p.setPen(QColor(0x50, 0x50, 0x50));
            p.drawText(QRectF(kMarginPx, y, width, kRowTitlePx), Qt::AlignLeft | Qt::AlignVCenter, row.title);
            // All controls of a row stand on this line, so shorter ones are bottom-aligned just
            // above the caption band.
            const double controlsBottom = y + rh - kCaptionPx;
            double x = kMarginPx;
            for (const GalleryItem &item : row.items) {
                const double w = item.control->Width() / twipsPerPixel;
                const double h = item.control->Height() / twipsPerPixel;
                const double slot = std::max(w, 100.0);
                // The control is centred in its slot, which is at least 100 px wide.
                const QPointF origin(x + (slot - w) / 2, controlsBottom - h);
                painter.paint(p, *item.control, origin);
                p.setFont(captionFont);
                p.setPen(QColor(0x40, 0x40, 0x40));
                // The caption box reaches half a gap into each side and starts 2 px below the
                // controls, so wrapped text can use the full item pitch.
                p.drawText(QRectF(x - kGapPx / 2, controlsBottom + 2, slot + kGapPx, kCaptionPx - 2),
                           Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, item.caption);
                x += slot + kGapPx;
            }
            // y advances by the same amounts as the measuring pass.
            y += rh + kGapPx;
        }
        y += kGapPx;
    }
    p.end();
    // The built rows and their controls are destroyed on return; only the painted image remains.
    return image;
}
