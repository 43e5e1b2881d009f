// Design-level style: defaults, finish derivation and normalisation, style line of loaded designs.
#include "style/design_style.h"
#include <gtest/gtest.h>

TEST(DesignStyleTest, NewDesignDefaults)
{
    // A new design: one group, oak with the caption Eiken Naturel at colour index 0, and all eight
    // frame sizes at 5.4.
    const Ontwerpstijl s = Ontwerpstijl::NieuwOntwerp();
    EXPECT_EQ(s.Houtsoort, "eiken");
    EXPECT_EQ(s.Kleurindex, 0);
    EXPECT_EQ(s.Afwerking, "wasnaturel");
    EXPECT_EQ(s.Kleurnaam, "Eiken Naturel");
    EXPECT_EQ(s.Stijl, "rustiek");
    EXPECT_EQ(s.Opmerkingen, "");
    EXPECT_EQ(s.Koptekst, "");
    EXPECT_EQ(s.Kopkleur, 0);
    EXPECT_EQ(s.AantalGroepen, 1);
    EXPECT_EQ(s.HuidigeGroep, 1);
    ASSERT_EQ(s.Groepsstijlen.size(), 1);
    const Groepsstijl &g = s.Groep(1);
    EXPECT_EQ(g.Blad, "profiel");
    EXPECT_EQ(g.Tijdloos, "0");
    EXPECT_EQ(g.Onderstel, "hogeplint");
    EXPECT_EQ(g.Deurprofiel, "pen");
    EXPECT_EQ(g.Extrapoten, 1);
    EXPECT_EQ(g.Ruimtelades, 1);
    EXPECT_EQ(g.Zonderplintlinks + g.Zonderplintrechts, 0);
    EXPECT_EQ(g.Pootzijkantlinks, 1);
    EXPECT_EQ(g.Pootzijkantrechts, 1);
    EXPECT_DOUBLE_EQ(g.Overstekzijkantlinks, 2.5);
    EXPECT_DOUBLE_EQ(g.Overstekzijkantrechts, 2.5);
    EXPECT_DOUBLE_EQ(g.Overstekvoorkant, 2.5);
    EXPECT_DOUBLE_EQ(g.Overstekachterkant, 0);
    EXPECT_DOUBLE_EQ(g.InvallenPlintzijkant, 2.5);
    EXPECT_DOUBLE_EQ(g.InvallenPlintvoorkant, 2.5);
    // The eight frame sizes of the group, stiles and rails alike.
    for (double maat :
         {g.Breedtestijlfront, g.Hoogteregelfront, g.Breedtestijlzijkantlinks, g.Breedtestijlzijkantrechts,
          g.Hoogtebovenregel, g.Hoogteonderregel, g.Breedtestijldeur, g.Hoogteregeldeur})
        EXPECT_DOUBLE_EQ(maat, 5.4);
    // The line joins the wood with a capital letter and the caption held in Kleurnaam.
    EXPECT_EQ(s.Stijlregel(), "Huidige Stijl: Eiken met een Eiken Naturel afwerking");
}

TEST(DesignStyleTest, MainWindowStartValues)
{
    // The values Programma starts with; they differ from NieuwOntwerp in wood, finish, style and
    // the group's top, base and door profile.
    const Ontwerpstijl s = Ontwerpstijl::Startwaarden();
    EXPECT_EQ(s.Groep(1).Blad, "rechtblad");
    EXPECT_EQ(s.Groep(1).Onderstel, "blokpoten");
    EXPECT_EQ(s.Groep(1).Deurprofiel, "contra");
    EXPECT_EQ(s.Houtsoort, "grenen");
    EXPECT_EQ(s.Afwerking, "beitslak");
    EXPECT_EQ(s.Stijl, "modern");
    EXPECT_EQ(s.Koptekst, "");
    EXPECT_EQ(s.Kopkleur, 0);
    EXPECT_EQ(s.AantalGroepen, 1);
}

TEST(DesignStyleTest, GroupsAreNumberedFromOne)
{
    // Groep(n) is Groepsstijlen[n - 1]: growing keeps the groups already there, shrinking drops
    // those past the count, and Huidig follows HuidigeGroep.
    Ontwerpstijl s = Ontwerpstijl::NieuwOntwerp();
    s.ZetAantalGroepen(3);
    EXPECT_EQ(s.AantalGroepen, 3);
    ASSERT_EQ(s.Groepsstijlen.size(), 3);
    s.Groep(3).Blad = "koplijst";
    EXPECT_EQ(s.Groepsstijlen[2].Blad, "koplijst");
    EXPECT_EQ(s.Groep(1).Blad, "profiel"); // group 1 kept when growing
    s.HuidigeGroep = 3;
    EXPECT_EQ(&s.Huidig(), &s.Groepsstijlen[2]);
    s.ZetAantalGroepen(1);
    EXPECT_EQ(s.Groepsstijlen.size(), 1);
    EXPECT_EQ(s.Groep(1).Blad, "profiel");
}

TEST(DesignStyleTest, DeriveFinishAndPushColourIndex)
{
    struct Case {
        const char *hout;
        qint16 index;
        const char *voor;
        const char *verwacht;
    };
    // BepaalAfwerking derives the code from wood and index: pine 0, 1, 2 give beitslak, creme,
    // oudrood and oak 0 and 2 give wasnaturel and donkereiken, whatever was there before; beuken,
    // oak with index 3 and the wood spelt "Eiken" keep the finish they had.
    const Case cases[] = {
        {"grenen", 0, "", "beitslak"},      {"grenen", 1, "beitslak", "creme"},
        {"grenen", 2, "waswit", "oudrood"}, {"eiken", 0, "beitslak", "wasnaturel"},
        {"eiken", 2, "", "donkereiken"},    {"beuken", 1, "oudrood", "oudrood"}, // another wood: kept
        {"eiken", 3, "waswit", "waswit"},   {"Eiken", 0, "creme", "creme"},      // exact codes only
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.hout) + " " + std::to_string(c.index));
        Ontwerpstijl s = Ontwerpstijl::NieuwOntwerp();
        s.Houtsoort = c.hout;
        s.Kleurindex = c.index;
        s.Afwerking = c.voor;
        QList<qint16> geduwd;
        // The callback gets Kleurindex once per call, whether or not the finish changed.
        s.BepaalAfwerking([&](qint16 kleur) { geduwd.append(kleur); });
        EXPECT_EQ(s.Afwerking, QString::fromUtf8(c.verwacht));
        EXPECT_EQ(geduwd, QList<qint16>{c.index}); // the controls get the index even for another wood
    }
}

TEST(DesignStyleTest, LoadedFinishCodesCollapseToTheSixCodes)
{
    struct Case {
        const char *hout;
        const char *code;
        qint16 index;
        const char *kleurnaam; // expected caption; the design starts with "oud" as caption, index 1
        const char *afwerking;
    };
    // LeesAfwerking maps a read code onto an index, a caption and one of six codes: pine with
    // oudblauw becomes index 2, caption Grenen Rood and code oudrood. Where "oud" stays as caption
    // the code set only the index; an unknown code keeps index 1, from which the wood gives creme
    // or waswit.
    const Case cases[] = {
        {"eiken", "waslichtbruin", 0, "Eiken Naturel", "wasnaturel"},
        {"grenen", "beitswas", 0, "Geloogd Grenen", "beitslak"},
        {"grenen", "teak", 0, "Geloogd Grenen", "beitslak"},
        {"grenen", "oudblauw", 2, "Grenen Rood", "oudrood"},
        {"eiken", "middeneiken", 0, "Eiken Naturel", "wasnaturel"},
        {"eiken", "waschocolade", 2, "Eiken Donker", "donkereiken"},
        {"eiken", "nootwit", 1, "Eiken Wit", "waswit"},
        {"grenen", "nootwit", 1, "oud", "creme"},
        {"eiken", "kaviaarzwart", 0, "oud", "wasnaturel"},
        {"grenen", "meloenoranje", 2, "oud", "oudrood"},
        // The caption comes from the code, not the wood: a pine code read into oak keeps its caption.
        {"eiken", "oudrood", 2, "Grenen Rood", "donkereiken"},
        // Unknown codes change neither index nor caption; the code is derived from what was there.
        {"grenen", "mahonie", 1, "oud", "creme"},
        {"eiken", "Beitslak", 1, "oud", "waswit"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.hout) + " " + c.code);
        // Each case starts at index 1 with the caption "oud", so an index or caption left alone
        // shows.
        Ontwerpstijl s = Ontwerpstijl::NieuwOntwerp();
        s.Houtsoort = c.hout;
        s.Kleurindex = 1;
        s.Kleurnaam = "oud";
        qint16 geduwd = -1;
        s.LeesAfwerking(c.code, [&](qint16 kleur) { geduwd = kleur; });
        EXPECT_EQ(s.Kleurindex, c.index);
        EXPECT_EQ(s.Kleurnaam, QString::fromUtf8(c.kleurnaam));
        EXPECT_EQ(s.Afwerking, QString::fromUtf8(c.afwerking));
        EXPECT_EQ(geduwd, c.index);
    }
}

TEST(DesignStyleTest, LoadedFinishOfAnotherWoodSurvives)
{
    Ontwerpstijl s = Ontwerpstijl::NieuwOntwerp();
    s.Houtsoort = "beuken";
    // Without a callback; for beuken the code read stays as it is and the index keeps its default
    // 0.
    s.LeesAfwerking("waslichtbruin");
    EXPECT_EQ(s.Afwerking, "waslichtbruin");
    EXPECT_EQ(s.Kleurindex, 0);
}

TEST(DesignStyleTest, TableDesignsMapOnlyTenCodesAndNoCaption)
{
    struct Case {
        const char *hout;
        const char *code;
        qint16 index;
        const char *afwerking;
    };
    // LeesTafelAfwerking leaves the caption as it was and knows fewer codes: teak, waschocolade
    // and nootwit keep index 1, from which pine gives creme and oak waswit.
    const Case cases[] = {
        {"grenen", "beitswas", 0, "beitslak"},
        {"grenen", "oudblauw", 2, "oudrood"},
        {"eiken", "waslichtbruin", 0, "wasnaturel"},
        {"eiken", "donkereiken", 2, "donkereiken"},
        // Codes the cabinet reader knows but a table design does not: the index stays 1.
        {"grenen", "teak", 1, "creme"},
        {"eiken", "waschocolade", 1, "waswit"},
        {"eiken", "nootwit", 1, "waswit"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.hout) + " " + c.code);
        Ontwerpstijl s = Ontwerpstijl::NieuwOntwerp();
        s.Houtsoort = c.hout;
        s.Kleurindex = 1;
        s.Kleurnaam = "oud";
        s.LeesTafelAfwerking(c.code);
        EXPECT_EQ(s.Kleurindex, c.index);
        EXPECT_EQ(s.Kleurnaam, "oud");
        EXPECT_EQ(s.Afwerking, QString::fromUtf8(c.afwerking));
    }
}

TEST(DesignStyleTest, StyleLabelUsesWoodCaptionAndFinishName)
{
    Ontwerpstijl s = Ontwerpstijl::NieuwOntwerp();
    s.Houtsoort = "grenen";
    s.Kleurnaam = "Grenen Rood";
    EXPECT_EQ(s.Stijlregel(), "Huidige Stijl: Grenen met een Grenen Rood afwerking");
}

TEST(DesignStyleTest, StyleLineOfLoadedDesignsSetsCrownAndBecomesRustiek)
{
    struct Case {
        const char *stijl;
        const char *tijdloos1; // group 1 before
        const char *tijdloos2; // group 2 before
        const char *na1;
        const char *na2;
    };
    // NormaliseerStijl over groups 1 to 2 without the frame flag: romantisch fills an empty
    // Tijdloos with "1", rustiek with "0", modern sets both to "0" and klassiek leaves them; each
    // case ends as rustiek.
    const Case cases[] = {
        {"romantisch", "", "0", "1", "0"},
        {"rustiek", "", "1", "0", "1"},
        {"modern", "1", "", "0", "0"},
        {"klassiek", "", "1", "", "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stijl);
        Ontwerpstijl s = Ontwerpstijl::NieuwOntwerp();
        s.ZetAantalGroepen(3);
        s.Stijl = c.stijl;
        s.Groep(1).Tijdloos = c.tijdloos1;
        s.Groep(2).Tijdloos = c.tijdloos2;
        s.Groep(3).Tijdloos = "";
        s.NormaliseerStijl(1, 2, false);
        EXPECT_EQ(s.Groep(1).Tijdloos, QString::fromUtf8(c.na1));
        EXPECT_EQ(s.Groep(2).Tijdloos, QString::fromUtf8(c.na2));
        EXPECT_EQ(s.Groep(3).Tijdloos, ""); // not among the read groups
        EXPECT_EQ(s.Stijl, "rustiek");
        // Without the flag the frame sizes stay at 5.4.
        EXPECT_DOUBLE_EQ(s.Groep(1).Breedtestijlfront, 5.4); // current files keep their frame sizes
    }
}

TEST(DesignStyleTest, OlderFilesGetTheFrameSizesOfTheirStyleLine)
{
    struct Case {
        const char *stijl;
        double carcasstijl; // front and side stiles
        double carcasregel; // front, top and bottom rails
        double deur;
    };
    // With the flag true each group in range gets the sizes of its style line: rustiek and
    // romantisch stiles 6.7, rails 5.4 and door 6.7; modern 1.8 for the whole carcass and 6.7 for
    // the door.
    const Case cases[] = {
        {"rustiek", 6.7, 5.4, 6.7},
        {"romantisch", 6.7, 5.4, 6.7},
        {"modern", 1.8, 1.8, 6.7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stijl);
        Ontwerpstijl s = Ontwerpstijl::NieuwOntwerp();
        s.ZetAantalGroepen(2);
        s.Stijl = c.stijl;
        // Only group 2 is in range, so group 1 keeps 5.4.
        s.NormaliseerStijl(2, 2, true);
        const Groepsstijl &g = s.Groep(2);
        EXPECT_DOUBLE_EQ(g.Breedtestijlfront, c.carcasstijl);
        EXPECT_DOUBLE_EQ(g.Breedtestijlzijkantlinks, c.carcasstijl);
        EXPECT_DOUBLE_EQ(g.Breedtestijlzijkantrechts, c.carcasstijl);
        EXPECT_DOUBLE_EQ(g.Hoogteregelfront, c.carcasregel);
        EXPECT_DOUBLE_EQ(g.Hoogtebovenregel, c.carcasregel);
        EXPECT_DOUBLE_EQ(g.Hoogteonderregel, c.carcasregel);
        EXPECT_DOUBLE_EQ(g.Breedtestijldeur, c.deur);
        EXPECT_DOUBLE_EQ(g.Hoogteregeldeur, c.deur);
        EXPECT_DOUBLE_EQ(s.Groep(1).Breedtestijlfront, 5.4); // outside the range
        EXPECT_EQ(s.Stijl, "rustiek");
    }
}
