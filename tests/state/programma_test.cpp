/*
 * Checks the program-wide state object Programma: the brand, scale and style it starts with, what
 * NieuwOntwerp empties, that its random generator repeats under a fixed clock, and that
 * BeginMeubelstijl puts the new-design style in place and resets the colour of door controls. Each
 * test builds its own Programma over settings in an ini file inside a fresh temporary directory,
 * so no test sees the settings of another.
 */
#include "state/programma.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Programma takes ownership of the Instellingen; two programs built over one directory share one
// ini path.
std::unique_ptr<Programma> maakProgramma(const QTemporaryDir &dir)
{
    return std::make_unique<Programma>(std::make_unique<Instellingen>(dir.filePath("h.ini")));
}

TEST(ProgrammaTest, StartsWithTheMainWindowStyleAndBrand)
{
    QTemporaryDir dir;
    auto p = maakProgramma(dir);
    EXPECT_EQ(p->Merknaam, "Tornavelde");
    EXPECT_EQ(p->Merkpostbus, "tornavelde");
    EXPECT_FALSE(p->Merkadres.isEmpty());
    // The style matches Ontwerpstijl::Startwaarden (grenen, beitslak, modern), not the new-design
    // defaults.
    EXPECT_EQ(p->Schaal, 30);
    EXPECT_EQ(p->Stijl.Houtsoort, "grenen");
    EXPECT_EQ(p->Stijl.Afwerking, "beitslak");
    EXPECT_EQ(p->Stijl.Stijl, "modern");
    EXPECT_EQ(p->Stijl.Groep(1).Blad, "rechtblad");
    EXPECT_EQ(p->Stijl.Groep(1).Onderstel, "blokpoten");
    EXPECT_EQ(p->Stijl.Groep(1).Deurprofiel, "contra");
    EXPECT_EQ(p->Stijl.Koptekst, "");
    EXPECT_EQ(p->Stijl.Kopkleur, 0);
    EXPECT_EQ(p->Titel(), "Tornavelde Hortelbrink");
}

TEST(ProgrammaTest, NewDesignEmptiesTableNamesRemarksAndGroups)
{
    QTemporaryDir dir;
    auto p = maakProgramma(dir);
    // State is put in each place NieuwOntwerp must clear: an element, the name and path, remarks,
    // three groups with group 2 current, and the modified mark.
    p->Tabel.AddElement(Element{.Naam = QStringLiteral("lade1"),
                                .Hoogte = 504,
                                .Breedte = 504,
                                .Diepte = 1134,
                                .Beslag = 9,
                                .Groep = 2,
                                .BreedteCorrectie = 3.6,
                                .HoogteCorrectie = 1.7,
                                .DiepteCorrectie = 3.6});
    p->Ontwerpnaam = "kast";
    p->Ontwerppad = "/tmp/kast.meu";
    p->Stijl.Opmerkingen = "graag in het weekend leveren";
    p->Stijl.ZetAantalGroepen(3);
    p->Stijl.HuidigeGroep = 2;
    p->Wijzigingen().MarkeerGewijzigd();

    p->NieuwOntwerp();

    EXPECT_EQ(p->Tabel.CountElements(), 0);
    // An emptied table reports an upper bound of 1 while it counts no elements.
    EXPECT_EQ(p->Tabel.UpperBound(), 1);
    EXPECT_EQ(p->Ontwerpnaam, "");
    EXPECT_EQ(p->Ontwerppad, "");
    EXPECT_EQ(p->Stijl.Opmerkingen, "");
    EXPECT_EQ(p->Stijl.AantalGroepen, 1);
    EXPECT_EQ(p->Stijl.HuidigeGroep, 1);
    EXPECT_FALSE(p->Gewijzigd());
    EXPECT_EQ(p->Titel(), "Tornavelde Hortelbrink");
}

TEST(ProgrammaTest, RandomGeneratorFollowsTheClock)
{
    QTemporaryDir dir;
    auto a = maakProgramma(dir);
    auto b = maakProgramma(dir);
    const QDateTime vast = QDateTime::fromString("2026-12-13T10:00:00", Qt::ISODate);
    // The clock has to be replaced before StartWillekeur; with both seeded from the same instant
    // their first values agree.
    a->Klok = b->Klok = [vast] { return vast; };
    a->StartWillekeur();
    b->StartWillekeur();
    EXPECT_EQ(a->Random().generate(), b->Random().generate());
}

} // namespace

namespace
{

TEST(ProgrammaTest, NewCabinetStyleGivesTheFinishToEveryControl)
{
    QTemporaryDir dir;
    auto p = maakProgramma(dir);
    ControlArray *deuren = p->Besturingen().array("imgDeur3");
    ASSERT_NE(deuren, nullptr);
    // Member 1 is loaded with colour 2 and member 0 set to 1; after BeginMeubelstijl both read 0,
    // the Kleurindex of Ontwerpstijl::NieuwOntwerp, whose oak and wasnaturel the style now has as
    // well.
    deuren->Load(1).setKleur(2);
    deuren->member(0)->setKleur(1);
    p->BeginMeubelstijl();
    EXPECT_EQ(p->Stijl.Houtsoort, "eiken");
    EXPECT_EQ(p->Stijl.Afwerking, "wasnaturel");
    EXPECT_EQ(p->Stijl.Stijlregel(), "Huidige Stijl: Eiken met een Eiken Naturel afwerking");
    EXPECT_DOUBLE_EQ(p->Stijl.Groep(1).Breedtestijldeur, 5.4);
    EXPECT_EQ(deuren->member(1)->Kleur(), 0);
    EXPECT_EQ(deuren->member(0)->Kleur(), 0);
}

} // namespace
