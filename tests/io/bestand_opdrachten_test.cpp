// The file commands without windows: recent list, dialogs, open, import, save, save as and failures.
#include "core/fout.h"
#include "io/bestand_opdrachten.h"
#include "io/ontwerp_schrijver.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{

// Each test gets a program with its own settings file in a temporary folder, a sheet and the file
// commands. Every seam (message box, file dialog, clearing, caption, recent menu, busy state) is
// replaced by a recorder that the tests read back.
class BestandsopdrachtenTest : public ::testing::Test
{
  protected:
    BestandsopdrachtenTest()
        : p(std::make_unique<Instellingen>(dir.filePath(QStringLiteral("hortelbrink.ini")))), blad(p),
          opdrachten(p, blad)
    {
        p.Catalogus.FillCatalogue();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        // Reading and writing never look at pictures; painting the wood sets would only cost time.
        p.Plaatjesbron().bindNoPictures();
        p.Ontwerpmap = dir.path();
        // Records each message box and answers Ok, so a test can count errors without any window.
        blad.vraag = [this](const Bladmelding &m) {
            meldingen.push_back(m);
            return Antwoord::Ok;
        };
        // Hands out the queued answers in order, one per dialog; an empty queue answers "", which
        // the commands take as a cancelled dialog.
        opdrachten.kiesBestand = [this](const Bestandsdialoog &d) {
            dialogen.push_back(d);
            if (antwoorden.empty()) return QString();
            const QString a = antwoorden.front();
            antwoorden.pop_front();
            return a;
        };
        // Counts each clear and still clears the program, so a loaded design replaces the old one
        // instead of adding to it.
        opdrachten.ontwerpLegen = [this] {
            ++geleegd;
            p.NieuwOntwerp();
        };
        // Keeps every caption the commands ask for; tests read the last one.
        opdrachten.titelBijwerken = [this] { titels.push_back(p.Titel()); };
        opdrachten.recenteMenuBijwerken = [this] { ++menuVernieuwd; };
        // Goes up when the busy state is switched on and down when it is switched off; 0 after a
        // command means each switch-on was matched.
        opdrachten.bezig = [this](bool aan) { bezig += aan ? 1 : -1; };
    }

    QString pad(const QString &naam) const { return QDir(dir.path()).filePath(naam); }

    void plaatsDeur(qint16 x)
    {
        // An ASSERT in a helper ends only the helper, so the calling test carries on even if the
        // placement failed.
        ASSERT_NE(blad.plaatsen().PlaatsNieuwOnderdeel(14, 0, x, 200, 0, 0, 1200), nullptr);
    }

    // A design file with n doors, written by a second program so this one stays empty.
    QString ontwerpbestand(const QString &naam, int n)
    {
        // A second program with its own settings writes the file, so p's table, settings and
        // recent list stay as the test set them.
        Programma ander(std::make_unique<Instellingen>(dir.filePath(QStringLiteral("ander.ini"))));
        ander.Catalogus.FillCatalogue();
        ander.Stijl = Ontwerpstijl::NieuwOntwerp();
        ander.Plaatjesbron().bindNoPictures();
        Ontwerpblad anderBlad(ander);
        for (int i = 0; i < n; ++i)
            anderBlad.plaatsen().PlaatsNieuwOnderdeel(14, 0, qint16(200 + 2000 * i), 200, 0, 0, 1200);
        SchrijfOntwerp(anderBlad, pad(naam));
        return pad(naam);
    }

    // Goes through the same settings store the commands use, so the list seen here is the one they
    // wrote.
    RecenteOntwerpen recent() { return LeesRecenteLijst(p.instellingen()); }
    void zetRecent(const RecenteOntwerpen &lijst) { SchrijfRecenteLijst(p.instellingen(), lijst); }

    QByteArray inhoud(const QString &bestand)
    {
        QFile f(bestand);
        // A file that cannot be opened gives an empty array, so comparing with a missing file
        // fails plainly instead of throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    Programma p;
    Ontwerpblad blad;
    Bestandsopdrachten opdrachten;
    std::vector<Bladmelding> meldingen;
    std::vector<Bestandsdialoog> dialogen;
    std::deque<QString> antwoorden;
    std::vector<QString> titels;
    int geleegd = 0;
    int menuVernieuwd = 0;
    int bezig = 0;
};

TEST(RecenteLijst, PathGoesFirstAndTheOthersMoveDownWithoutRepeats)
{
    struct Geval {
        const char *wat;
        RecenteOntwerpen oud;
        QString p;
        RecenteOntwerpen nieuw;
    };
    // For example, "p in the middle" moves c to the front and shifts a and b down one, while d
    // keeps its place; a new path drops the last entry.
    const std::vector<Geval> gevallen = {
        {"p is already Meubel1", {"a", "b", "c", "d"}, "a", {"a", "b", "c", "d"}},
        {"p is Meubel2", {"a", "b", "c", "d"}, "b", {"b", "a", "c", "d"}},
        {"p in the middle", {"a", "b", "c", "d"}, "c", {"c", "a", "b", "d"}},
        {"p is Meubel4", {"a", "b", "c", "d"}, "d", {"d", "a", "b", "c"}},
        {"p new drops the fourth", {"a", "b", "c", "d"}, "e", {"e", "a", "b", "c"}},
        {"empty list", {"", "", "", ""}, "e", {"e", "", "", ""}},
        {"two entries", {"a", "b", "", ""}, "e", {"e", "a", "b", ""}},
        // Paths are compared exactly: another case is another entry.
        {"case counts", {"/x/A.meu", "b", "c", "d"}, "/x/a.meu", {"/x/a.meu", "/x/A.meu", "b", "c"}},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(NieuweRecenteLijst(g.oud, g.p), g.nieuw) << g.wat;
}

TEST(Bestandsnamen, DialogAnswersAndDesignNames)
{
    // Everything from the first NUL on is dropped, as with a dialog answer followed by leftovers
    // of its buffer.
    EXPECT_EQ(TotEersteNul(QStringLiteral("/m/kast.meu") + QChar(u'\0') + QStringLiteral("rommel")),
              "/m/kast.meu");
    EXPECT_EQ(TotEersteNul(QStringLiteral("/m/kast.meu")), "/m/kast.meu");
    // The folder comes back without its trailing separator, apart from the root, which stays "/".
    EXPECT_EQ(MapVanPad("/home/an/kast.meu"), "/home/an");
    EXPECT_EQ(MapVanPad("C:\\Ontwerpen\\kast.meu"), "C:\\Ontwerpen");
    EXPECT_EQ(MapVanPad("/kast.meu"), "/");
    EXPECT_EQ(BestandstitelVanPad("/home/an/kast.meu"), "kast.meu");
    EXPECT_EQ(OntwerpnaamVanTitel("kast.meu"), "kast");
    // A title without a dot gives no design name.
    EXPECT_EQ(OntwerpnaamVanTitel("abc"), "");
    EXPECT_EQ(MetStandaardExtensie("/m/kast", "meu"), "/m/kast.meu");
    EXPECT_EQ(MetStandaardExtensie("/m/kast.meu", "meu"), "/m/kast.meu");
    // A dot in a folder name does not count as an extension, so "meu" is still added.
    EXPECT_EQ(MetStandaardExtensie("/m.d/kast", "meu"), "/m.d/kast.meu");
    EXPECT_EQ(MetStandaardExtensie("/m/kast", ""), "/m/kast");
}

TEST_F(BestandsopdrachtenTest, DialogsCarryTheirTitlesFiltersAndStartFolder)
{
    p.Ontwerpmap = "/ergens/ontwerpen";
    struct Geval {
        int index;
        const char *titel;
        const char *extensie;
    };
    // Indexes 0 and 1 show the open dialog without a default extension; 2 and 3 show the save
    // dialog with "meu".
    const Geval gevallen[] = {{0, "Selecteer meubel om te openen...", ""},
                              {1, "Selecteer meubel om te openen...", ""},
                              {2, "Sla meubel op als...", "meu"},
                              {3, "Sla meubel op als...", "meu"}};
    for (const Geval &g : gevallen) {
        dialogen.clear();
        opdrachten.Uitvoeren(g.index);
        ASSERT_EQ(dialogen.size(), 1u) << g.index;
        EXPECT_EQ(dialogen[0].titel, g.titel);
        EXPECT_EQ(dialogen[0].filter, "Meubel (*.meu)");
        EXPECT_EQ(dialogen[0].standaardExtensie, g.extensie);
        EXPECT_EQ(dialogen[0].map, "/ergens/ontwerpen");
        EXPECT_EQ(dialogen[0].soort,
                  g.index < 2 ? Bestandsdialoog::Soort::Openen : Bestandsdialoog::Soort::Opslaan);
    }
}

TEST_F(BestandsopdrachtenTest, CancelInAnyDialogChangesNothing)
{
    const QString kast = ontwerpbestand("kast.meu", 1);
    ASSERT_TRUE(opdrachten.LaadOntwerp(kast, "kast"));
    plaatsDeur(4000);
    p.Wijzigingen().MarkeerGewijzigd();
    // The setting and the folder both hold a value no dialog answer could give, so any folder
    // remembered by a cancelled dialog would show.
    p.instellingen().Schrijf("Map", "/oude/map");
    p.Ontwerpmap = "/oude/map";
    zetRecent({"a", "b", "c", "d"});
    // The file's bytes before the dialogs, to show afterwards that nothing was written.
    const QByteArray voor = inhoud(kast);
    const int elementen = p.Tabel.CountElements();
    titels.clear();
    menuVernieuwd = 0;
    geleegd = 0;

    // Each of these opens one dialog here (three in all below), and the empty answer queue cancels
    // each one.
    for (int index : {0, 1, 3}) {
        opdrachten.Uitvoeren(index);
        EXPECT_TRUE(p.Gewijzigd()) << index;
        EXPECT_EQ(p.Ontwerppad, kast) << index;
        EXPECT_EQ(p.Ontwerpnaam, "kast") << index;
        EXPECT_EQ(p.Ontwerpmap, "/oude/map") << index;
        EXPECT_EQ(p.instellingen().Lees("Map"), "/oude/map") << index;
        EXPECT_EQ(recent(), (RecenteOntwerpen{"a", "b", "c", "d"})) << index;
        EXPECT_EQ(p.Tabel.CountElements(), elementen) << index;
    }
    EXPECT_EQ(dialogen.size(), 3u);
    EXPECT_EQ(inhoud(kast), voor);
    EXPECT_TRUE(titels.empty());
    EXPECT_EQ(menuVernieuwd, 0);
    EXPECT_EQ(geleegd, 0);
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(BestandsopdrachtenTest, SaveOnAnOpenedDesignWritesInPlaceWithoutDialogAndKeepsTheRecentList)
{
    const QString kast = ontwerpbestand("kast.meu", 1);
    antwoorden = {kast};
    ASSERT_TRUE(opdrachten.Open());
    ASSERT_EQ(p.Tabel.CountElements(), 1);
    // The list is set after opening, with kast second, so a save that reordered the list would
    // show.
    zetRecent({"w", kast, "x", "y"});
    p.instellingen().Schrijf("Map", "/oude/map");
    dialogen.clear();

    plaatsDeur(4000);
    p.Wijzigingen().MarkeerGewijzigd();
    ASSERT_TRUE(opdrachten.Opslaan());
    EXPECT_TRUE(dialogen.empty());
    EXPECT_FALSE(p.Gewijzigd());
    EXPECT_EQ(bezig, 0);
    EXPECT_EQ(recent(), (RecenteOntwerpen{"w", kast, "x", "y"}));
    EXPECT_EQ(p.instellingen().Lees("Map"), "/oude/map");

    // The file now holds both doors.
    ASSERT_TRUE(opdrachten.LaadOntwerp(kast, "kast"));
    EXPECT_EQ(p.Tabel.CountElements(), 2);
}

TEST_F(BestandsopdrachtenTest, OpenReadsTheFileBeforeItClearsTheDesignAndListsOnlyWhatItOpened)
{
    const QString kast = ontwerpbestand("kast.meu", 2);
    const QString kapot = pad("kapot.meu");
    {
        QFile f(kapot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The same design without its last three bytes: a file cut short.
        f.write(inhoud(kast).chopped(3));
    }
    plaatsDeur(200);
    p.Ontwerppad = pad("eigen.meu");
    p.Ontwerpnaam = "eigen";
    p.Wijzigingen().MarkeerGewijzigd();
    zetRecent({"a", "b", "c", "d"});
    p.Ontwerpmap = "/elders";

    // A damaged file: the error box and nothing else, the design is not even cleared.
    antwoorden = {kapot};
    EXPECT_FALSE(opdrachten.Open());
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].icoon, Bladmelding::Icoon::Fout);
    EXPECT_EQ(geleegd, 0);
    // The placed door is still there: a file that fails to read must not clear the design first.
    EXPECT_EQ(p.Tabel.CountElements(), 1);
    EXPECT_EQ(p.Ontwerppad, pad("eigen.meu"));
    EXPECT_EQ(p.Ontwerpnaam, "eigen");
    EXPECT_TRUE(p.Gewijzigd());
    EXPECT_EQ(recent(), (RecenteOntwerpen{"a", "b", "c", "d"}));
    EXPECT_EQ(menuVernieuwd, 0);
    EXPECT_TRUE(titels.empty());
    EXPECT_EQ(bezig, 0);
    // The dialog's folder is remembered all the same: the next dialog starts where the user was.
    EXPECT_EQ(p.Ontwerpmap, dir.path());

    // A good one is read, then replaces the design once, and joins the recent list.
    p.Wijzigingen().MarkeerOngewijzigd();
    p.Ontwerpmap = "/elders";
    // The answer carries a NUL and rubbish after it; Open must still find kast.
    antwoorden = {kast + QChar(u'\0') + QStringLiteral("restje buffer")};
    ASSERT_TRUE(opdrachten.Open());
    EXPECT_EQ(geleegd, 1);
    EXPECT_EQ(p.Tabel.CountElements(), 2);
    EXPECT_EQ(p.Ontwerppad, kast);
    EXPECT_EQ(p.Ontwerpnaam, "kast");
    EXPECT_FALSE(p.Gewijzigd());
    // kast goes first and the fourth entry, d, drops off.
    EXPECT_EQ(recent(), (RecenteOntwerpen{kast, "a", "b", "c"}));
    EXPECT_EQ(p.Ontwerpmap, dir.path());
    EXPECT_EQ(p.instellingen().Lees("Map"), dir.path());
    EXPECT_EQ(menuVernieuwd, 1);
    ASSERT_FALSE(titels.empty());
    EXPECT_EQ(titels.back(), "Tornavelde Hortelbrink - kast");
    EXPECT_EQ(bezig, 0);

    // Opening it again while it is Meubel1 leaves the rest of the list alone.
    antwoorden = {kast};
    ASSERT_TRUE(opdrachten.Open());
    EXPECT_EQ(recent(), (RecenteOntwerpen{kast, "a", "b", "c"}));
}

// Clearing the design unloads controls, which can fail with a control-array error half way through a
// read: the hourglass must not stay on for the rest of the session.
TEST_F(BestandsopdrachtenTest, AReadBrokenOffByAnErrorEndsTheHourglass)
{
    const QString kast = ontwerpbestand("kast.meu", 2);
    // Clearing now throws, the way unloading controls can fail part way through a read.
    opdrachten.ontwerpLegen = [] {
        throw Fout{360, QStringLiteral("Load"), QStringLiteral("Object al geladen")};
    };
    const struct {
        const char *wat;
        std::function<bool()> lees;
    } gevallen[] = {
        {"openen", [&] { return opdrachten.LaadOntwerp(kast, QStringLiteral("kast")); }},
        {"ongedaan maken", [&] { return opdrachten.HerstelOntwerp(inhoud(kast), false); }},
    };
    for (const auto &g : gevallen) {
        // The error passes out of both the load from a file and the restore from bytes, and bezig
        // must still come back to 0.
        EXPECT_THROW(g.lees(), Fout) << g.wat;
        EXPECT_EQ(bezig, 0) << g.wat;
    }
}

TEST_F(BestandsopdrachtenTest, ChangedDesignAsksFirstAndCancelKeepsIt)
{
    const QString kast = ontwerpbestand("kast.meu", 2);
    plaatsDeur(200);
    p.Wijzigingen().MarkeerGewijzigd();
    int gevraagd = 0;
    // Answering false stands for Cancel in the ask-to-save box; Open must stop before it shows any
    // file dialog.
    opdrachten.vraagEerstOpslaan = [&] {
        ++gevraagd;
        return false;
    };
    antwoorden = {kast};
    EXPECT_FALSE(opdrachten.Open());
    EXPECT_EQ(gevraagd, 1);
    EXPECT_TRUE(dialogen.empty());
    EXPECT_EQ(p.Tabel.CountElements(), 1);
    EXPECT_TRUE(p.Gewijzigd());

    // An unchanged design is opened without asking.
    p.Wijzigingen().MarkeerOngewijzigd();
    // The queued answer was never used by the cancelled Open, so this Open takes kast from the
    // queue.
    EXPECT_TRUE(opdrachten.Open());
    EXPECT_EQ(gevraagd, 1);
    EXPECT_EQ(p.Tabel.CountElements(), 2);
}

TEST_F(BestandsopdrachtenTest, ImportAddsToTheOpenDesignAndLeavesNameAndRecentList)
{
    const QString kast = ontwerpbestand("kast.meu", 1);
    const QString extra = ontwerpbestand("extra.meu", 2);
    antwoorden = {kast};
    ASSERT_TRUE(opdrachten.Open());
    zetRecent({kast, "b", "c", "d"});
    menuVernieuwd = 0;
    geleegd = 0;

    // A damaged file adds nothing and leaves the design as saved as it was.
    const QString kapot = pad("kapot.meu");
    {
        QFile f(kapot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Plain text, not a design, so reading it fails at once.
        f.write("geen ontwerp");
    }
    antwoorden = {kapot};
    EXPECT_FALSE(opdrachten.Importeer());
    EXPECT_EQ(p.Tabel.CountElements(), 1);
    // The failed import leaves the design marked unchanged, as it was just after opening.
    EXPECT_FALSE(p.Gewijzigd());

    antwoorden = {extra};
    ASSERT_TRUE(opdrachten.Importeer());
    // One door already open plus the two imported.
    EXPECT_EQ(p.Tabel.CountElements(), 3);
    EXPECT_TRUE(p.Gewijzigd());
    EXPECT_EQ(p.Ontwerppad, kast);
    EXPECT_EQ(p.Ontwerpnaam, "kast");
    EXPECT_EQ(recent(), (RecenteOntwerpen{kast, "b", "c", "d"}));
    EXPECT_EQ(geleegd, 0);
    EXPECT_EQ(menuVernieuwd, 0);
}

TEST_F(BestandsopdrachtenTest, SaveWithoutNameAsksAndAddsTheExtensionButLeavesTheRecentList)
{
    plaatsDeur(200);
    p.Wijzigingen().MarkeerGewijzigd();
    zetRecent({"a", "b", "c", "d"});
    const QString sub = pad("sub");
    ASSERT_TRUE(QDir().mkpath(sub));
    // An answer with no extension, in a subfolder, so the test shows both the added ".meu" and the
    // folder being remembered.
    antwoorden = {sub + "/bureau"};

    ASSERT_TRUE(opdrachten.Opslaan());
    ASSERT_EQ(dialogen.size(), 1u);
    EXPECT_EQ(dialogen[0].titel, "Sla meubel op als...");
    EXPECT_TRUE(QFile::exists(sub + "/bureau.meu"));
    EXPECT_EQ(p.Ontwerppad, sub + "/bureau.meu");
    EXPECT_EQ(p.Ontwerpnaam, "bureau");
    EXPECT_EQ(p.Ontwerpmap, sub);
    EXPECT_EQ(p.instellingen().Lees("Map"), sub);
    EXPECT_FALSE(p.Gewijzigd());
    // Saving under a new name through Opslaan leaves the recent list and its menu as they were.
    EXPECT_EQ(recent(), (RecenteOntwerpen{"a", "b", "c", "d"}));
    EXPECT_EQ(menuVernieuwd, 0);
    ASSERT_FALSE(titels.empty());
    EXPECT_EQ(titels.back(), "Tornavelde Hortelbrink - bureau");

    // From now on "Opslaan" needs no dialog.
    dialogen.clear();
    p.Wijzigingen().MarkeerGewijzigd();
    // The path is now set, so a second save writes in place without a dialog.
    ASSERT_TRUE(opdrachten.Opslaan());
    EXPECT_TRUE(dialogen.empty());
}

TEST_F(BestandsopdrachtenTest, SaveAsTakesTheNewNameAndPutsItFirstInTheRecentList)
{
    const QString kast = ontwerpbestand("kast.meu", 1);
    antwoorden = {kast};
    ASSERT_TRUE(opdrachten.Open());
    zetRecent({kast, "b", "c", "d"});
    menuVernieuwd = 0;
    const QByteArray oud = inhoud(kast);

    plaatsDeur(4000);
    p.Wijzigingen().MarkeerGewijzigd();
    antwoorden = {pad("kast2.meu")};
    ASSERT_TRUE(opdrachten.OpslaanAls());
    EXPECT_EQ(p.Ontwerppad, pad("kast2.meu"));
    EXPECT_EQ(p.Ontwerpnaam, "kast2");
    EXPECT_FALSE(p.Gewijzigd());
    // The new path goes first, kast moves down one and d drops off.
    EXPECT_EQ(recent(), (RecenteOntwerpen{pad("kast2.meu"), kast, "b", "c"}));
    EXPECT_EQ(menuVernieuwd, 1);
    EXPECT_EQ(titels.back(), "Tornavelde Hortelbrink - kast2");
    // The old file is left as it was.
    EXPECT_EQ(inhoud(kast), oud);
    ASSERT_TRUE(opdrachten.LaadOntwerp(pad("kast2.meu"), "kast2"));
    EXPECT_EQ(p.Tabel.CountElements(), 2);
}

TEST_F(BestandsopdrachtenTest, WriteFailureShowsTheSaveErrorAndKeepsTheDesignUnsaved)
{
    const QString kast = ontwerpbestand("kast.meu", 1);
    antwoorden = {kast};
    ASSERT_TRUE(opdrachten.Open());
    zetRecent({kast, "b", "c", "d"});
    plaatsDeur(4000);
    p.Wijzigingen().MarkeerGewijzigd();
    titels.clear();
    menuVernieuwd = 0;
    // A path under folders that do not exist, so writing there fails.
    const QString onbereikbaar = pad("bestaat/niet/kast3.meu");

    struct Geval {
        const char *wat;
        std::function<bool()> opdracht;
    };
    const Geval gevallen[] = {
        {"save as",
         [&] {
             antwoorden = {onbereikbaar};
             return opdrachten.OpslaanAls();
         }},
        {"save in place",
         [&] {
             // The path is set directly, so Opslaan writes in place without a dialog and fails.
             p.Ontwerppad = onbereikbaar;
             return opdrachten.Opslaan();
         }},
    };
    // Each failure must give one error box with the save-error text and its code; the design stays
    // changed with both doors, no file appears and bezig is back at 0.
    for (const Geval &g : gevallen) {
        meldingen.clear();
        EXPECT_FALSE(g.opdracht()) << g.wat;
        ASSERT_EQ(meldingen.size(), 1u) << g.wat;
        EXPECT_TRUE(
            meldingen[0].tekst.startsWith("Er heeft zich de volgende fout voorgedaan tijdens het opslaan: "))
            << g.wat;
        EXPECT_TRUE(meldingen[0].tekst.contains("Hierbij hoort de volgende code: ")) << g.wat;
        EXPECT_EQ(meldingen[0].icoon, Bladmelding::Icoon::Fout);
        EXPECT_TRUE(p.Gewijzigd()) << g.wat;
        EXPECT_EQ(p.Ontwerpnaam, "kast") << g.wat;
        EXPECT_EQ(p.Tabel.CountElements(), 2) << g.wat;
        EXPECT_EQ(recent(), (RecenteOntwerpen{kast, "b", "c", "d"})) << g.wat;
        EXPECT_FALSE(QFile::exists(onbereikbaar)) << g.wat;
        EXPECT_EQ(bezig, 0) << g.wat;
    }
    // A failed "save as" keeps the old name, so the caption and the menu stay as they were.
    EXPECT_TRUE(titels.empty());
    EXPECT_EQ(menuVernieuwd, 0);
}

} // namespace
