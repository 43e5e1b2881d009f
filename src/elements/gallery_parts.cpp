/*
 * Builds the parts gallery: one section for each of the six finishes in kAfwerkingen, then one
 * section of appliances and storage media. Each section pairs a title with a lambda that receives
 * the picture source, and the controls are created only when that lambda is called. The row
 * builders configure controls through maak or by hand, and each control is given the address of
 * the source. voegToe then moves each control and its caption into the row, which owns them from
 * then on.
 */
#include "elements/gallery_parts.h"
#include "elements/cls_aparatuur.h"
#include "elements/cnt_achterkant.h"
#include "elements/cnt_aparatuur.h"
#include "elements/cnt_blad.h"
#include "elements/cnt_boek.h"
#include "elements/cnt_koplijst.h"
#include "elements/cnt_openvak.h"
#include "elements/cnt_ornament.h"
#include "elements/cnt_plank.h"
#include "elements/cnt_plint.h"
#include "elements/cnt_pootje.h"
#include "elements/cnt_tafelpoot.h"
#include "elements/cnt_werkblad.h"

namespace
{

// One finish. The wood name and colour index go to each control's sethoutsoort and setKleur, and
// the display name goes into the section title.
struct Afwerking {
    const char *houtsoort;
    qint16 kleur;
    const char *naam;
};
// Three colours, 0 to 2, for each wood. PartsGallerySections makes one section per entry, in this
// order.
const Afwerking kAfwerkingen[6] = {{"grenen", 0, "Geloogd Grenen"}, {"grenen", 1, "Creme Wit"},
                                   {"grenen", 2, "Grenen Rood"},    {"eiken", 0, "Eiken Naturel"},
                                   {"eiken", 1, "Eiken Wit"},       {"eiken", 2, "Eiken Donker"}};

// Sets a control up as the sheet does: source first, then wood, colour, Soort, size.
template <typename T>
std::unique_ptr<T> maak(const ControlPictureSource &source, const char *array, const Afwerking &a,
                        qint16 soort, double w, double h)
{
    auto c = std::make_unique<T>(QString::fromLatin1(array), 0);
    c->setPictureSource(&source);
    c->sethoutsoort(QString::fromLatin1(a.houtsoort));
    c->setKleur(a.kleur);
    c->setSoort(soort);
    c->Move(0, 0, w, h);
    c->setVisible(true);
    return c;
}

// Caption and control are taken by value and moved into a new GalleryItem. The row becomes the
// owner, and the caller's pointer is left empty.
void voegToe(GalleryRow &rij, QString tekst, std::unique_ptr<ElementControl> c)
{
    rij.items.push_back(GalleryItem{std::move(tekst), std::move(c)});
}

// Every entry becomes a cntPlank on the imgLegplank array. The Soort also appears in brackets in
// the caption, so "Blad (1)" shows Soort 1.
GalleryRow planken(const ControlPictureSource &s, const Afwerking &a)
{
    GalleryRow rij;
    rij.title = QStringLiteral("Planken");
    struct Plank {
        qint16 soort;
        double w, h;
        const char *tekst;
    };
    // Soort 3 is the only upright board, 54 wide by 1200 high. Soorts 4 to 10 are left to the
    // glass row.
    const Plank planken[] = {{0, 1800, 54, "Legplank (0)"},      {1, 2400, 90, "Blad (1)"},
                             {2, 2400, 60, "Sierlijst (2)"},     {3, 54, 1200, "Tussenschot (3)"},
                             {11, 1800, 60, "Schuifplank (11)"}, {12, 1800, 30, "Glasplank (12)"},
                             {13, 1800, 120, "Plank (13)"}};
    for (const Plank &p : planken)
        voegToe(rij, QString::fromLatin1(p.tekst), maak<cntPlank>(s, "imgLegplank", a, p.soort, p.w, p.h));
    return rij;
}

// Built by hand rather than through maak, because these controls also get two overhangs and get no
// colour. Both overhangs are callables that return 2.5, as the title states.
GalleryRow glasbladen(const ControlPictureSource &s, const Afwerking &a)
{
    GalleryRow rij;
    rij.title = QStringLiteral("Glazen bladen op steunblokjes (overstek 2,5 cm)");
    // Seven controls, Soort 4 to 10 inclusive, each 1800 by 45 and captioned "Glas 4" to "Glas
    // 10".
    for (qint16 soort = 4; soort <= 10; ++soort) {
        auto c = std::make_unique<cntPlank>(QStringLiteral("imgKop"), 0);
        c->setPictureSource(&s);
        c->setOverstekken([] { return 2.5; }, [] { return 2.5; });
        c->sethoutsoort(QString::fromLatin1(a.houtsoort));
        c->setSoort(soort);
        c->Move(0, 0, 1800, 45);
        c->setVisible(true);
        voegToe(rij, QStringLiteral("Glas %1").arg(soort), std::move(c));
    }
    return rij;
}

GalleryRow plinten(const ControlPictureSource &s, const Afwerking &a)
{
    GalleryRow rij;
    rij.title = QStringLiteral("Plinten en profielbladen");
    struct Plint {
        qint16 soort;
        double h;
        const char *tekst;
    };
    // Soort 1 appears twice, at heights 100 and 120, so one Soort is shown at two profile heights.
    // Every plinth is 2100 wide.
    const Plint plinten[] = {{0, 570, "Plint (0)"},       {1, 100, "Profiel 100 (1)"},
                             {1, 120, "Profiel 120 (1)"}, {2, 450, "Invallend (2)"},
                             {3, 570, "Geen eind (3)"},   {4, 570, "Links (4)"},
                             {5, 570, "Rechts (5)"}};
    for (const Plint &p : plinten)
        voegToe(rij, QString::fromLatin1(p.tekst), maak<cntPlint>(s, "imgPlint", a, p.soort, 2100, p.h));
    return rij;
}

GalleryRow koplijsten(const ControlPictureSource &s, const Afwerking &a)
{
    GalleryRow rij;
    rij.title = QStringLiteral("Koplijsten: lijst, schuin, plint; beide, links, rechts, geen eind");
    // Twelve mouldings, Soort 0 to 11, all 1500 by 330.
    for (qint16 soort = 0; soort <= 11; ++soort)
        voegToe(rij, QStringLiteral("Kop %1").arg(soort),
                maak<cntKoplijst>(s, "imgKop2", a, soort, 1500, 330));
    return rij;
}

GalleryRow pootjes(const ControlPictureSource &s, const Afwerking &a)
{
    GalleryRow rij;
    rij.title = QStringLiteral("Pootjes");
    const char *namen[8] = {"Bolpoot", "Bolpoot groot", "Blokpoot", "Blok",
                            "Rvs",     "Rvs klein",     "Taps 1",   "Taps 2"};
    // maten[i] is the width and height for Soort i. namen and maten must keep their eight entries
    // in the same order, since the loop's Soort indexes both.
    const QSizeF maten[8] = {{570, 450}, {570, 435}, {630, 855}, {600, 300},
                             {450, 450}, {300, 300}, {540, 540}, {540, 540}};
    for (qint16 soort = 0; soort < 8; ++soort)
        voegToe(rij, QString::fromLatin1(namen[soort]),
                maak<cntPootje>(s, "imgPootje", a, soort, maten[soort].width(), maten[soort].height()));
    return rij;
}

// The second source is used only by the "Romantisch (1)" compartment; every other control here
// uses s.
GalleryRow panelen(const ControlPictureSource &s, const ControlPictureSource &romantisch, const Afwerking &a)
{
    GalleryRow rij;
    rij.title = QStringLiteral("Achterkant, ornament, open vakken, uittrekblad en draaiplateau");
    auto achter = maak<cntAchterkant>(s, "imgAchterkant", a, 0, 2400, 2400);
    achter->setKopkleur(0x00103549);
    achter->setKoptekst(QStringLiteral("Tornavelde"));
    voegToe(rij, QStringLiteral("Achterkant"), std::move(achter));
    voegToe(rij, QStringLiteral("Ornament"), maak<cntOrnament>(s, "imgOrnament", a, 0, 285, 630));
    voegToe(rij, QStringLiteral("Open vak (1)"), maak<cntOpenvak>(s, "imgOpenvak", a, 1, 1500, 1500));
    voegToe(rij, QStringLiteral("Romantisch (1)"),
            maak<cntOpenvak>(romantisch, "imgOpenvak", a, 1, 1500, 1500));
    // Soort 2 uses a different array name, imgOpenvak1, from the two Soort 1 compartments.
    voegToe(rij, QStringLiteral("Zonder rug (2)"), maak<cntOpenvak>(s, "imgOpenvak1", a, 2, 1500, 1500));
    // The pull-out board and the turntable share cntWerkblad and differ only in array name and in
    // Soort, 0 or 1.
    voegToe(rij, QStringLiteral("Uittrekblad"), maak<cntWerkblad>(s, "imgUittrekla", a, 0, 1800, 450));
    voegToe(rij, QStringLiteral("Draaiplateau"), maak<cntWerkblad>(s, "imgDraaiplateau", a, 1, 1800, 450));
    return rij;
}

// In the table below, a kleur of -1 means the finish's own colour is used. Only the glass top sets
// its own colour, 6, whatever the finish.
GalleryRow tafelbladen(const ControlPictureSource &s, const Afwerking &a)
{
    GalleryRow rij;
    rij.title = QStringLiteral("Tafelbladen: kops, detail, van boven, rvs, glas");
    struct Blad {
        qint16 soort, detail, kleur;
        double w, h;
        const char *tekst;
    };
    // "Kops 3 (7)" uses Soort 7, not 3. "Detail 1" is Soort 1 with detail 1 at half the width,
    // 1500.
    const Blad bladen[] = {{0, 0, -1, 3000, 180, "Kops 0"},    {1, 0, -1, 3000, 180, "Kops 1"},
                           {2, 0, -1, 3000, 180, "Kops 2"},    {7, 0, -1, 3000, 180, "Kops 3 (7)"},
                           {1, 1, -1, 1500, 180, "Detail 1"},  {3, 0, -1, 2400, 1200, "Vlak (3)"},
                           {4, 0, -1, 2400, 1200, "Rond (4)"}, {5, 0, -1, 2400, 150, "Rvs (5)"},
                           {6, 0, 6, 2400, 1200, "Glas (6)"}};
    for (const Blad &b : bladen) {
        auto c = std::make_unique<cntBlad>(QStringLiteral("imgTafelblad1"), 0);
        c->setPictureSource(&s);
        c->sethoutsoort(QString::fromLatin1(a.houtsoort));
        // Example: in "Eiken Wit", -1 becomes the finish's colour 1, while "Glas (6)" keeps 6.
        c->setKleur(b.kleur >= 0 ? b.kleur : a.kleur);
        c->setDetail(b.detail);
        c->Move(0, 0, b.w, b.h);
        c->setSoort(b.soort);
        c->setVisible(true);
        voegToe(rij, QString::fromLatin1(b.tekst), std::move(c));
    }
    return rij;
}

// Fourteen legs, each chosen by a type text rather than a numeric Soort and each 540 by 3375. One
// extra leg of type 1 follows them.
GalleryRow tafelpoten(const ControlPictureSource &s, const Afwerking &a)
{
    GalleryRow rij;
    rij.title = QStringLiteral("Tafelpoten per type; de laatste met Detail 1, afgesneden");
    const char *typen[] = {"1", "2", "2a", "3", "4", "5", "5a", "6", "7", "8", "9", "10", "11", "12"};
    for (const char *type : typen) {
        auto c = std::make_unique<cntTafelpoot>(QStringLiteral("imgTafelpoot1"), 0);
        c->setPictureSource(&s);
        c->sethoutsoort(QString::fromLatin1(a.houtsoort));
        c->setKleur(a.kleur);
        c->setSoortTekst(QString::fromLatin1(type));
        c->Move(0, 0, 540, 3375);
        c->setVisible(true);
        voegToe(rij, QStringLiteral("Type %1").arg(QString::fromLatin1(type)), std::move(c));
    }
    // The extra leg is first sized to the full 3375, then given detail 1 and cut down to 1500
    // high.
    auto kort = std::make_unique<cntTafelpoot>(QStringLiteral("imgTafelpoot1"), 0);
    kort->setPictureSource(&s);
    kort->sethoutsoort(QString::fromLatin1(a.houtsoort));
    kort->setKleur(a.kleur);
    kort->setSoortTekst(QStringLiteral("1"));
    kort->Move(0, 0, 540, 3375);
    kort->setDetail(1);
    kort->setHeight(1500);
    kort->setVisible(true);
    voegToe(rij, QStringLiteral("Detail 1"), std::move(kort));
    return rij;
}

// Builds the section for one finish. The romantic source is made once per section and held by the
// lambda's capture. The address handed to the romantic compartment therefore stays valid after the
// lambda returns.
GallerySection kastonderdelen(const Afwerking &a)
{
    // The romantic compartment reads the design style from its source: it gets a copy that says so.
    auto romantisch = std::make_shared<ControlPictureSource>();
    return GallerySection{QStringLiteral("Planken, plinten, lijsten, poten, panelen en tafels in %1")
                              .arg(QString::fromLatin1(a.naam)),
                          [a, romantisch](const ControlPictureSource &s) {
                              // On each call, element and form5Active are copied from the current
                              // source before any row is built. The romantic compartment then sees
                              // the same state as the rest and differs only in stijl.
                              romantisch->element = s.element;
                              romantisch->form5Active = s.form5Active;
                              romantisch->stijl = [] { return QStringLiteral("romantisch"); };
                              std::vector<GalleryRow> rijen;
                              rijen.push_back(planken(s, a));
                              rijen.push_back(glasbladen(s, a));
                              rijen.push_back(plinten(s, a));
                              rijen.push_back(koplijsten(s, a));
                              rijen.push_back(pootjes(s, a));
                              rijen.push_back(panelen(s, *romantisch, a));
                              rijen.push_back(tafelbladen(s, a));
                              rijen.push_back(tafelpoten(s, a));
                              return rijen;
                          }};
}

// One clsAparatuur is made per section and shared through setBibliotheek by every appliance and
// book control. The lambda's capture keeps it alive as long as the section.
GallerySection attributen()
{
    auto bieb = std::make_shared<clsAparatuur>();
    return GallerySection{
        QStringLiteral("Apparatuur en boeken op ware grootte"), [bieb](const ControlPictureSource &s) {
            std::vector<GalleryRow> rijen;
            // Three appliance rows, each with Soort 1 to 4. No appliance calls Move, unlike the
            // book controls, which are each 2400 by 750.
            for (const char *aparaat : {"audiotv", "computer", "extracomputer"}) {
                GalleryRow rij;
                rij.title = QString::fromLatin1(aparaat);
                for (qint16 soort = 1; soort <= 4; ++soort) {
                    auto c = std::make_unique<cntAparatuur>(QStringLiteral("picAudioTV"), 0);
                    c->setBibliotheek(bieb.get());
                    c->setPictureSource(&s);
                    c->setAparaat(QString::fromLatin1(aparaat));
                    c->setSoort(soort);
                    c->setVisible(true);
                    voegToe(rij, QStringLiteral("Soort %1").arg(soort), std::move(c));
                }
                rijen.push_back(std::move(rij));
            }
            GalleryRow rij;
            rij.title = QStringLiteral("Boeken, ordners, cd's en dvd's");
            const char *namen[4] = {"Boeken", "Ordners", "Cd's", "Dvd's"};
            for (qint16 soort = 1; soort <= 4; ++soort) {
                auto c = std::make_unique<cntBoek>(QStringLiteral("picBoeken"), 0);
                c->setBibliotheek(bieb.get());
                c->setPictureSource(&s);
                c->Move(0, 0, 2400, 750);
                c->setSoort(soort);
                c->setVisible(true);
                // Soort starts at 1, so soort - 1 indexes namen: Soort 1 is "Boeken" and Soort 4
                // is "Dvd's".
                voegToe(rij, QString::fromLatin1(namen[soort - 1]), std::move(c));
            }
            rijen.push_back(std::move(rij));
            return rijen;
        }};
}

} // namespace

// Six finish sections in the order of kAfwerkingen, then the attribute section last, seven in all.
std::vector<GallerySection> PartsGallerySections()
{
    std::vector<GallerySection> secties;
    for (const Afwerking &a : kAfwerkingen)
        secties.push_back(kastonderdelen(a));
    secties.push_back(attributen());
    return secties;
}
