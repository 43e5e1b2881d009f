/*
 * Builds one review section per finish for flaps, worktops, drawers and roller shutters. Small
 * factory helpers set up each control type from a finish, a soort code, a state and a size in
 * twips. FrontRows calls them to fill seven rows in a fixed order, and FrontSection gives those
 * rows a titled section. Each section also owns a second picture source: it copies the source
 * passed to build but answers the style "modern", so the shutters appear in both styles.
 */
#include "elements/gallery_fronts.h"
#include "elements/cnt_klep.h"
#include "elements/cnt_lade.h"
#include "elements/cnt_rolluik.h"
#include <memory>

namespace
{

// These are the same six finishes in the same order as the door gallery. kleur is qint16 here so
// it goes straight to the setters.
struct Finish {
    const char *houtsoort;
    qint16 kleur;
    const char *name;
};
const Finish kFinishes[6] = {{"grenen", 0, "Geloogd Grenen"}, {"grenen", 1, "Creme Wit"},
                             {"grenen", 2, "Grenen Rood"},    {"eiken", 0, "Eiken Naturel"},
                             {"eiken", 1, "Eiken Wit"},       {"eiken", 2, "Eiken Donker"}};

// Hardware codes of drawers, flaps and vertical shutters, and of horizontal shutters (list position + 4 / +
// 14).
constexpr qint16 kHoutenKnop = 6, kBronzenKnop = 9, kRvsGreep = 10, kRvsKlein = 12, kKomgreep = 5;
// Only MakeShutter uses this, and only for soort 1, the horizontal shutter.
constexpr qint16 kBronzenKnopStaand = 19;

// Pairs a flap soort code with its caption. Per profile the codes step by five, for example contra
// 2, pen 7, bossing 12 and vlak 17.
struct FlapKind {
    qint16 soort;
    const char *caption;
};

// Any nonzero status reads as open.
QString state(qint16 status)
{
    return status ? QStringLiteral("open") : QStringLiteral("dicht");
}

// The defaults give a flap with no glass and the bronze knob. Only the low flaps pass a different
// knob.
std::unique_ptr<ElementControl> MakeFlap(const ControlPictureSource &source, const Finish &f, qint16 soort,
                                         qint16 status, double w, double h, qint16 glas = 0,
                                         qint16 beslag = kBronzenKnop)
{
    auto c = std::make_unique<cntKlep>(QStringLiteral("imgKlep2"), 0);
    c->setPictureSource(&source);
    c->setSoort(soort);
    c->setGlas(glas);
    c->sethoutsoort(QString::fromLatin1(f.houtsoort));
    c->setKleur(f.kleur);
    c->setBeslag(beslag);
    // Bronze hinges on pine, stainless on oak, so both pictures are seen.
    c->setScharnieren(QString::fromLatin1(f.houtsoort) == QLatin1String("eiken") ? 1 : 0);
    c->setStatus(status);
    c->Move(0, 0, w, h);
    c->setVisible(true);
    return c;
}

// No open state or glass is set for drawers, only soort, finish, hardware and size.
std::unique_ptr<ElementControl> MakeDrawer(const ControlPictureSource &source, const Finish &f, qint16 soort,
                                           double w, double h, qint16 beslag)
{
    auto c = std::make_unique<cntLade>(QStringLiteral("imgLade1"), 0);
    c->setPictureSource(&source);
    c->setSoort(soort);
    c->sethoutsoort(QString::fromLatin1(f.houtsoort));
    c->setKleur(f.kleur);
    c->setBeslag(beslag);
    c->Move(0, 0, w, h);
    c->setVisible(true);
    return c;
}

// Soort 0 is the vertical shutter, 1 the horizontal one and 2 the top piece, as the FrontRows
// captions name them. Only soort 1 gets the upright bronze knob; the others get the stainless
// grip.
std::unique_ptr<ElementControl> MakeShutter(const ControlPictureSource &source, const Finish &f, qint16 soort,
                                            qint16 status, double w, double h)
{
    auto c = std::make_unique<cntRolluik>(QStringLiteral("imgRolluikVerticaal"), 0);
    c->setPictureSource(&source);
    c->setSoort(soort);
    c->sethoutsoort(QString::fromLatin1(f.houtsoort));
    c->setKleur(f.kleur);
    c->setBeslag(soort == 1 ? kBronzenKnopStaand : kRvsGreep);
    c->setStatus(status);
    c->Move(0, 0, w, h);
    c->setVisible(true);
    return c;
}

// modern is used only for the second shutter row; every other row draws from source.
std::vector<GalleryRow> FrontRows(const ControlPictureSource &source, const ControlPictureSource &modern,
                                  const Finish &f)
{
    std::vector<GalleryRow> rows;

    GalleryRow drawerLike;
    // Shows flaps and worktops as drawer fronts, closed then open, 8 items in all. Worktops (soort
    // 4 and up) are 2400 twips wide, flaps 1800, and all are 750 high.
    drawerLike.title = QStringLiteral("Klep en werkblad als ladefront (klep1, klep2, werkblad1, werkblad2)");
    for (const FlapKind &k :
         {FlapKind{0, "klep1"}, FlapKind{1, "klep2"}, FlapKind{4, "werkblad1"}, FlapKind{5, "werkblad2"}}) {
        const double w = k.soort >= 4 ? 2400 : 1800;
        for (qint16 status : {0, 1})
            drawerLike.items.push_back(
                GalleryItem{QStringLiteral("%1 %2").arg(QString::fromLatin1(k.caption), state(status)),
                            MakeFlap(source, f, k.soort, status, w, 750)});
    }
    rows.push_back(std::move(drawerLike));

    GalleryRow single;
    single.title = QStringLiteral("Klep met kader (klep3): contra, pen, bossing, vlak");
    for (const FlapKind &k :
         {FlapKind{2, "contra"}, FlapKind{7, "pen"}, FlapKind{12, "bossing"}, FlapKind{17, "vlak"}}) {
        for (qint16 status : {0, 1})
            single.items.push_back(
                GalleryItem{QStringLiteral("%1 %2").arg(QString::fromLatin1(k.caption), state(status)),
                            MakeFlap(source, f, k.soort, status, 1800, 900)});
        // Every profile except bossing (12) also gets a closed glass variant, so the row holds 4 ×
        // 2 + 3 = 11 items.
        if (k.soort != 12)
            single.items.push_back(
                GalleryItem{QStringLiteral("%1 met glas").arg(QString::fromLatin1(k.caption)),
                            MakeFlap(source, f, k.soort, 0, 1800, 900, 1)});
    }
    rows.push_back(std::move(single));

    GalleryRow twin;
    twin.title = QStringLiteral("Twee kleppen (klep4): contra, pen, bossing, vlak");
    for (const FlapKind &k :
         {FlapKind{3, "contra"}, FlapKind{8, "pen"}, FlapKind{13, "bossing"}, FlapKind{18, "vlak"}}) {
        // Four closed twin flaps 3000 wide, followed by a contra with glass and an open pen at
        // 2400 wide, make 6 items.
        twin.items.push_back(
            GalleryItem{QString::fromLatin1(k.caption), MakeFlap(source, f, k.soort, 0, 3000, 900)});
    }
    twin.items.push_back(
        GalleryItem{QStringLiteral("contra met glas"), MakeFlap(source, f, 3, 0, 2400, 900, 1)});
    twin.items.push_back(GalleryItem{QStringLiteral("pen open"), MakeFlap(source, f, 8, 1, 2400, 900)});
    rows.push_back(std::move(twin));

    GalleryRow low;
    low.title = QStringLiteral("Lage kleppen, greep in de bovenregel");
    for (const FlapKind &k : {FlapKind{6, "contra"}, FlapKind{10, "contra zonder scharnier"},
                              FlapKind{9, "pen"}, FlapKind{11, "pen zonder scharnier"}}) {
        // The low flaps are 480 high with the wooden knob. The open pen after them falls back to
        // the default bronze knob.
        low.items.push_back(GalleryItem{QString::fromLatin1(k.caption),
                                        MakeFlap(source, f, k.soort, 0, 1500, 480, 0, kHoutenKnop)});
    }
    low.items.push_back(GalleryItem{QStringLiteral("pen open"), MakeFlap(source, f, 9, 1, 1500, 480)});
    rows.push_back(std::move(low));

    GalleryRow drawers;
    drawers.title = QStringLiteral("Lades");
    // Five drawers, each with a different size and hardware code, so every drawer grip appears
    // once.
    drawers.items.push_back(
        GalleryItem{QStringLiteral("lade1 bronzen knop"), MakeDrawer(source, f, 0, 1800, 540, kBronzenKnop)});
    drawers.items.push_back(
        GalleryItem{QStringLiteral("lade1 houten knop"), MakeDrawer(source, f, 0, 1200, 450, kHoutenKnop)});
    drawers.items.push_back(GalleryItem{QStringLiteral("ladedossier RvS greep"),
                                        MakeDrawer(source, f, 1, 1800, 1050, kRvsGreep)});
    drawers.items.push_back(
        GalleryItem{QStringLiteral("laatje RvS klein"), MakeDrawer(source, f, 0, 900, 270, kRvsKlein)});
    drawers.items.push_back(
        GalleryItem{QStringLiteral("lade1 komgreep"), MakeDrawer(source, f, 0, 2100, 600, kKomgreep)});
    rows.push_back(std::move(drawers));

    // The same six shutters are built twice: first from source, then from the modern copy.
    for (const bool modernStyle : {false, true}) {
        const ControlPictureSource &s = modernStyle ? modern : source;
        GalleryRow shutters;
        shutters.title = modernStyle
                             ? QStringLiteral("Rolluiken in de stijl modern (afdeklatten en geleiding)")
                             : QStringLiteral("Rolluiken en bovenstuk");
        for (qint16 status : {0, 1})
            shutters.items.push_back(GalleryItem{QStringLiteral("rolluikver %1").arg(state(status)),
                                                 MakeShutter(s, f, 0, status, 1500, 2400)});
        for (qint16 status : {0, 1})
            shutters.items.push_back(GalleryItem{QStringLiteral("rolluikhor %1").arg(state(status)),
                                                 MakeShutter(s, f, 1, status, 2400, 1800)});
        for (qint16 status : {0, 1})
            shutters.items.push_back(GalleryItem{QStringLiteral("bovenstuk %1").arg(state(status)),
                                                 MakeShutter(s, f, 2, status, 1500, 1050)});
        rows.push_back(std::move(shutters));
    }
    return rows;
}

GallerySection FrontSection(const Finish &f)
{
    // The shutters in the modern style need a source that answers "modern"; the section owns it, so it
    // lives as long as the controls drawn from it.
    auto modern = std::make_shared<ControlPictureSource>();
    return GallerySection{
        QStringLiteral("Kleppen, werkbladen, lades en rolluiken in %1").arg(QString::fromLatin1(f.name)),
        [f, modern](const ControlPictureSource &source) {
            *modern = source;
            // modern was just overwritten with a copy of source, so it keeps the same libraries
            // and group settings and differs only in style. Copies of this section share the one
            // object through the shared_ptr, and each build overwrites it again.
            modern->stijl = [] { return QStringLiteral("modern"); };
            return FrontRows(source, *modern, f);
        }};
}

} // namespace

// Makes one section per finish in kFinishes order, three pine then three oak, for 42 rows in all.
std::vector<GallerySection> FrontsGallerySections()
{
    std::vector<GallerySection> sections;
    for (const Finish &f : kFinishes)
        sections.push_back(FrontSection(f));
    return sections;
}
