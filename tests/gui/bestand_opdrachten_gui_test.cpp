// The file menu of the main window: items, dialogs, the save-first prompt, recent designs, error boxes.
#include "../sheet/bladstand.h"
#include "core/ui/file_dialog.h"
#include "core/ui/message_box.h"
#include "elements/control_arrays.h"
#include "io/bestand_opdrachten.h"
#include "io/ontwerp_lezer.h"
#include "io/ontwerp_schrijver.h"
#include "io/ontwerpbestand.h"
#include "sheet/ui/design_window.h"
#include "shell/ui/bestand_menu.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel_button.h"
#include "state/programma.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace
{

// A program that reads and writes designs without painting any wood.
void ZonderPlaatjes(Programma &p)
{
    // A second program with a catalogue and a new style but no bound pictures, enough to write or
    // read a design file next to the one under test.
    p.Catalogus.FillCatalogue();
    p.Stijl = Ontwerpstijl::NieuwOntwerp();
    p.Plaatjesbron().bindNoPictures();
}

class BestandsmenuTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Each test gets its own settings file in the temporary folder, so recent lists and
        // settings do not leak between tests.
        p = std::make_unique<Programma>(std::make_unique<Instellingen>(dir.filePath("h.ini")));
        p->Catalogus.FillCatalogue();
        p->BeginMeubelstijl();
        p->Ontwerpmap = dir.path();
        // Boxes recorded by an earlier test are cleared so shownTexts counts only this test's
        // boxes.
        MessageBox::clearShown();
        // No box may ever wait for a person.
        MessageBox::setRecordOnly(true);
        hoofd = std::make_unique<MDIForm1>(*p);
        QWidget *host = hoofd->findChild<QWidget *>("Form1Host");
        // The design window goes inside the main window's "Form1Host" child, and the menu is wired
        // to both windows.
        ontwerp = new Form1(*p, host);
        auto *layout = new QVBoxLayout(host);
        layout->addWidget(ontwerp);
        menu = new Bestandsmenu(*p, *hoofd, *ontwerp);
        hoofd->show();
    }
    void TearDown() override
    {
        // The window is destroyed while boxes are still record-only, so nothing shown during
        // teardown can wait for input.
        hoofd.reset();
        MessageBox::clearShown();
        MessageBox::setRecordOnly(false);
    }

    QString pad(const QString &naam) const { return QDir(dir.path()).filePath(naam); }
    void plaatsDeur(qint16 x)
    {
        // Places a part 14 at x with top 200 and height 1200; the file tests count these as doors.
        ASSERT_NE(ontwerp->Blad().plaatsen().PlaatsNieuwOnderdeel(14, 0, x, 200, 0, 0, 1200), nullptr);
    }
    // Triggers the main window's action by its object name, as a menu click would.
    void kies(const char *naam) { hoofd->actie(QLatin1String(naam))->trigger(); }
    QByteArray inhoud(const QString &bestand)
    {
        QFile f(bestand);
        // A missing or unreadable file gives an empty array, which the tests compare against.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Marks the dialog seam so a test can tell whether a command asked for a file at all.
    void merkDialoog()
    {
        // Queues an empty answer and uses it at once under the title "(geen)", so lastTitle stays
        // "(geen)" unless a command opens a real dialog.
        FileDialog::setNextFileName(QString());
        FileDialog::getOpenFileName(nullptr, "(geen)", QString(), QString());
    }

    QTemporaryDir dir;
    std::unique_ptr<Programma> p;
    std::unique_ptr<MDIForm1> hoofd;
    Form1 *ontwerp = nullptr;
    Bestandsmenu *menu = nullptr;
};

TEST_F(BestandsmenuTest, FileItemsAreOn)
{
    // The five items mnuFile_0 to mnuFile_4 must all be enabled.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(hoofd->actie(QStringLiteral("mnuFile_%1").arg(i))->isEnabled()) << i;
}

TEST_F(BestandsmenuTest, MenuItemsAskWithTheirDialogs)
{
    struct Geval {
        const char *item;
        const char *titel;
        // Every item except export is expected to use the design filter.
        const char *filter = "Meubel (*.meu)";
    };
    const Geval gevallen[] = {{"mnuFile_0", "Selecteer meubel om te openen..."},
                              {"mnuFile_1", "Selecteer meubel om te openen..."},
                              {"mnuFile_2", "Sla meubel op als..."},
                              {"mnuFile_3", "Sla meubel op als..."},
                              {"mnuFile_4", "Exporteer meubel als...", "Plaatje (*.bmp)"}};
    for (const Geval &g : gevallen) {
        merkDialoog();
        // A second empty answer is queued so each dialog the item opens is cancelled and changes
        // nothing.
        FileDialog::setNextFileName(QString());
        kies(g.item);
        EXPECT_EQ(FileDialog::lastTitle(), g.titel) << g.item;
        EXPECT_EQ(FileDialog::lastFilter(), g.filter) << g.item;
    }
    // After the cancelled dialogs the title still carries no design name.
    EXPECT_EQ(hoofd->windowTitle(), "Tornavelde Hortelbrink");
}

TEST_F(BestandsmenuTest, SaveFirstPromptAnswersDecideWhatOpenDoes)
{
    {
        // Builds drie.meu with three doors in a separate program with its own settings; everything
        // is destroyed when the block ends.
        Programma ander(std::make_unique<Instellingen>(dir.filePath("ander.ini")));
        ZonderPlaatjes(ander);
        Ontwerpblad blad(ander);
        for (qint16 x : {200, 2200, 4200})
            blad.plaatsen().PlaatsNieuwOnderdeel(14, 0, x, 200, 0, 0, 1200);
        SchrijfOntwerp(blad, pad("drie.meu"));
    }

    struct Geval {
        QMessageBox::StandardButton antwoord;
        bool dialoog;     // the open dialog was shown
        int deurenInKast; // doors in kast.meu afterwards
        const char *titel;
    };
    // Cancel: no dialog, still changed, two doors open, kast.meu keeps one. No: drie opens and
    // kast.meu keeps one. Yes: kast.meu is saved with two doors before drie opens.
    const Geval gevallen[] = {
        {QMessageBox::Cancel, false, 1, "Tornavelde Hortelbrink - kast"},
        {QMessageBox::No, true, 1, "Tornavelde Hortelbrink - drie"},
        {QMessageBox::Yes, true, 2, "Tornavelde Hortelbrink - drie"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(int(g.antwoord));
        // Each time: kast.meu holds one door, the open design has a second one not saved yet.
        ontwerp->NieuwOntwerp();
        p->NieuwOntwerp();
        plaatsDeur(200);
        // kast.meu is written with one door, then a second door is added without saving, so the
        // design differs from its file.
        SchrijfOntwerp(ontwerp->Blad(), pad("kast.meu"));
        p->Ontwerppad = pad("kast.meu");
        p->Ontwerpnaam = "kast";
        plaatsDeur(2500);
        p->Wijzigingen().MarkeerGewijzigd();
        hoofd->ZetTitel();
        MessageBox::clearShown();
        merkDialoog();

        MessageBox::setNextAnswer(g.antwoord);
        // Cancel gets an answer too, so a wrongly shown dialog could never wait for a person.
        FileDialog::setNextFileName(g.dialoog ? pad("drie.meu") : QString());
        kies("mnuFile_0");
        const QString titel = FileDialog::lastTitle();
        // When no dialog ran, the queued answer is still pending; using it here keeps it out of
        // the next case.
        if (titel == "(geen)")
            FileDialog::getOpenFileName(nullptr, "(geen)", QString(), QString()); // takes the unused answer

        ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
        EXPECT_EQ(MessageBox::shownTexts().front(),
                  "Het meubel is gewijzigd, wilt u het meubel eerst opslaan?");
        EXPECT_EQ(titel, g.dialoog ? "Selecteer meubel om te openen..." : "(geen)");
        EXPECT_EQ(hoofd->windowTitle(), g.titel);
        EXPECT_EQ(p->Gewijzigd(), g.antwoord == QMessageBox::Cancel);
        // Two for the kept design, or drie's three doors.
        EXPECT_EQ(p->Tabel.CountElements(), g.antwoord == QMessageBox::Cancel ? 2 : 3);
        // A fresh program reads kast.meu so its door count does not depend on the open design.
        Programma lezer(std::make_unique<Instellingen>(dir.filePath("lezer.ini")));
        ZonderPlaatjes(lezer);
        Ontwerpblad blad(lezer);
        ASSERT_TRUE(LeesOntwerp(blad, pad("kast.meu"), Leesmodus::Openen));
        EXPECT_EQ(lezer.Tabel.CountElements(), g.deurenInKast);
    }
}

TEST_F(BestandsmenuTest, SaveAsRefreshesTheRecentMenuAndRecentItemsOpenTheirDesign)
{
    plaatsDeur(200);
    // A seeded first entry should move down to second place when the new design is saved.
    p->instellingen().Schrijf("Meubel1", "/weg/oud.meu");
    hoofd->VulRecenteOntwerpen();
    // The name is given without an extension, yet the recent item and Ontwerppad show
    // "bureau.meu".
    FileDialog::setNextFileName(pad("bureau"));
    kies("mnuFile_3");
    EXPECT_EQ(hoofd->windowTitle(), "Tornavelde Hortelbrink - bureau");
    EXPECT_EQ(hoofd->actie("mnuLaatst_1")->text(), "bureau.meu");
    EXPECT_EQ(hoofd->actie("mnuLaatst_2")->text(), "oud.meu");
    EXPECT_TRUE(hoofd->actie("mnuLaatst_1")->isEnabled());

    // A new design, then the recent item brings bureau back.
    hoofd->NieuwMeubel();
    ASSERT_EQ(p->Tabel.CountElements(), 0);
    kies("mnuLaatst_1");
    EXPECT_EQ(p->Tabel.CountElements(), 1);
    EXPECT_EQ(p->Ontwerppad, pad("bureau.meu"));
    EXPECT_EQ(hoofd->windowTitle(), "Tornavelde Hortelbrink - bureau");
    EXPECT_FALSE(p->Gewijzigd());
    // A design comes back in its styled state.
    EXPECT_TRUE(hoofd->Picture2()->cmdVerderOntwerpen()->isVisible());
    EXPECT_FALSE(hoofd->Picture2()->cmdMaakmeubel()->isVisible());
}

TEST_F(BestandsmenuTest, ARefusedFileLeavesTheOpenDesignItsNameAndTheRecentListAndSaveKeepsToItsFile)
{
    // kast.meu holds two doors; it is opened, then a third door is added and not saved yet.
    {
        Programma ander(std::make_unique<Instellingen>(dir.filePath("ander.ini")));
        ZonderPlaatjes(ander);
        Ontwerpblad blad(ander);
        for (qint16 x : {200, 2500})
            blad.plaatsen().PlaatsNieuwOnderdeel(14, 0, x, 200, 0, 0, 1200);
        SchrijfOntwerp(blad, pad("kast.meu"));
    }
    FileDialog::setNextFileName(pad("kast.meu"));
    kies("mnuFile_0");
    ASSERT_EQ(p->Tabel.CountElements(), 2);
    plaatsDeur(4800);
    p->Wijzigingen().MarkeerGewijzigd();

    // Damaged copies of kast.meu, and a file that is gone.
    const QByteArray goed = inhoud(pad("kast.meu"));
    QByteArray verkeerdMerk = goed;
    // Flipping one bit of the sixth byte gives a file whose mark is refused with the message
    // below.
    verkeerdMerk[5] = char(verkeerdMerk[5] ^ 0x10);
    const QString laden = "Er heeft zich de volgende fout voorgedaan tijdens het laden van het meubel: ";
    struct Geval {
        const char *wat;
        QByteArray bytes; // empty: no file at all
        QString melding;  // the message begins so
        bool viaRecent;   // through the recent-designs menu instead of "Open..."
    };
    // Two truncations: three bytes short ends inside the last element, and half the file goes
    // through the recent menu.
    const Geval gevallen[] = {
        {"cut off inside its last element", goed.left(goed.size() - 3), laden, false},
        {"a wrong mark", verkeerdMerk, "Dit is geen geldig Hortelbrink bestand.", false},
        {"gone", QByteArray(), "Het bestand is niet gevonden", false},
        {"cut off, from the recent designs", goed.left(goed.size() / 2), laden, true},
    };
    const QString kapot = pad("kapot.meu");
    // kapot.meu is second so mnuLaatst_2 opens it; the list must come back unchanged after every
    // refusal.
    const RecenteOntwerpen recent{pad("kast.meu"), kapot, "/weg/oud.meu", ""};
    SchrijfRecenteLijst(p->instellingen(), recent);
    hoofd->VulRecenteOntwerpen();
    // A snapshot of the sheet with three doors, compared after each refused open.
    const Bladstand voor(*p);
    ASSERT_EQ(p->Tabel.CountElements(), 3);

    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        // Removed each time so the "gone" case finds no file; the other cases write their bytes
        // again.
        QFile::remove(kapot);
        if (!g.bytes.isEmpty()) {
            QFile f(kapot);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(g.bytes);
        }
        MessageBox::clearShown();
        // Answering No skips saving, so kast.meu on disk still holds two doors.
        MessageBox::setNextAnswer(QMessageBox::No); // do not save first
        if (g.viaRecent) {
            kies("mnuLaatst_2");
        } else {
            FileDialog::setNextFileName(kapot);
            kies("mnuFile_0");
        }

        // Exactly two boxes: the save-first prompt, then the error.
        ASSERT_EQ(MessageBox::shownTexts().size(), 2u);
        EXPECT_TRUE(MessageBox::shownTexts()[1].startsWith(g.melding))
            << MessageBox::shownTexts()[1].toStdString();
        EXPECT_TRUE(Bladstand(*p) == voor);
        EXPECT_EQ(p->Ontwerppad, pad("kast.meu"));
        EXPECT_EQ(p->Ontwerpnaam, "kast");
        EXPECT_EQ(hoofd->windowTitle(), "Tornavelde Hortelbrink - kast");
        EXPECT_TRUE(p->Gewijzigd());
        EXPECT_EQ(LeesRecenteLijst(p->instellingen()), recent);
        EXPECT_EQ(hoofd->actie("mnuLaatst_1")->text(), "kast.meu");
        EXPECT_EQ(hoofd->actie("mnuLaatst_2")->text(), "kapot.meu");
    }

    // "Opslaan" writes the three doors to the design's own file; the damaged one stays as it is.
    const QByteArray kapotVoor = inhoud(kapot);
    // With a design path set, Opslaan must not ask for a file, so lastTitle stays "(geen)".
    merkDialoog();
    MessageBox::clearShown();
    kies("mnuFile_2");
    EXPECT_EQ(FileDialog::lastTitle(), "(geen)");
    EXPECT_TRUE(MessageBox::shownTexts().empty());
    EXPECT_FALSE(p->Gewijzigd());
    EXPECT_EQ(inhoud(kapot), kapotVoor);
    // The saved file must hold the three doors.
    const Decodeeruitkomst opgeslagen = DecodeerOntwerp(inhoud(pad("kast.meu")));
    ASSERT_TRUE(opgeslagen.Geldig);
    EXPECT_EQ(opgeslagen.Bestand.Elementen.size(), 3);
}

// A compartment without back and an open compartment with the same control index are two elements:
// each keeps its own record and control when the design is opened, saved and imported into itself.
TEST_F(BestandsmenuTest, CompartmentsWithAndWithoutBackOnOneIndexStayTwoElements)
{
    const QString vakken = pad("vakken.meu");
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/fuzz_seed_v32_openvakken.meu"), vakken));
    // The copy is given owner read and write so Opslaan can overwrite it later.
    QFile::setPermissions(vakken, QFile::ReadOwner | QFile::WriteOwner);
    FileDialog::setNextFileName(vakken);
    kies("mnuFile_0");
    ASSERT_EQ(p->Ontwerpnaam, "vakken");

    // Returns the first slot with that name, or null.
    const auto slotVan = [this](const QString &naam) -> const Element * {
        for (const Element &e : p->Tabel.Slots())
            if (e.Naam == naam) return &e;
        return nullptr;
    };
    struct Vak {
        const char *naam;
        qint16 onderdeel;
        qint16 top;
        const char *array;
    };
    // Both compartments use index 0 yet sit in different arrays: part 3 at top 300 and part 5 at
    // top 1600.
    for (const Vak &v : {Vak{"openvak1", 3, 300, "imgOpenvak1"}, Vak{"openvak", 5, 1600, "imgOpenvak"}}) {
        SCOPED_TRACE(v.naam);
        const Element *e = slotVan(v.naam);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Onderdeel, v.onderdeel);
        EXPECT_EQ(e->Index, 0);
        EXPECT_EQ(e->Top, v.top);
        const ElementControl *c = ontwerp->Blad().besturingen().Getbesturing(v.naam, 0, 1);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->arrayName(), v.array);
        EXPECT_EQ(c->Top(), v.top);
        EXPECT_TRUE(c->Visible());
    }
    EXPECT_EQ(p->Tabel.CountElements(), 5);

    // "Opslaan" writes each compartment once.
    p->Wijzigingen().MarkeerGewijzigd();
    kies("mnuFile_2");
    ASSERT_FALSE(p->Gewijzigd());
    const Decodeeruitkomst opgeslagen = DecodeerOntwerp(inhoud(vakken));
    ASSERT_TRUE(opgeslagen.Geldig);
    QStringList namen;
    for (const Bestandselement &b : opgeslagen.Bestand.Elementen)
        namen << b.Naam;
    EXPECT_EQ(namen.count("openvak1"), 1) << namen.join(' ').toStdString();
    EXPECT_EQ(namen.count("openvak"), 1) << namen.join(' ').toStdString();

    // Importing the file into itself: ten elements, none sharing a control.
    FileDialog::setNextFileName(vakken);
    kies("mnuFile_1");
    EXPECT_EQ(p->Tabel.CountElements(), 10);
    QSet<QString> besturingen;
    for (const Element &e : p->Tabel.Slots()) {
        if (e.isFree()) continue;
        const ElementControl *c = ontwerp->Blad().besturingen().Getbesturing(e.Naam, e.Index, e.Groep);
        ASSERT_NE(c, nullptr) << e.Naam.toStdString();
        const QString sleutel = c->arrayName() + '#' + QString::number(c->index());
        EXPECT_FALSE(besturingen.contains(sleutel)) << sleutel.toStdString();
        besturingen.insert(sleutel);
    }
    // No box may appear anywhere in this test.
    EXPECT_TRUE(MessageBox::shownTexts().empty());
}

TEST_F(BestandsmenuTest, FailedSaveShowsADutchErrorBoxAndKeepsTheDesign)
{
    plaatsDeur(200);
    p->Wijzigingen().MarkeerGewijzigd();
    // With no design path, Opslaan asks for a file and gets a path under folders that do not
    // exist, so writing fails.
    FileDialog::setNextFileName(pad("bestaat/niet/kast.meu"));
    kies("mnuFile_2");
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    const QString tekst = MessageBox::shownTexts().front();
    EXPECT_TRUE(tekst.startsWith("Er heeft zich de volgende fout voorgedaan tijdens het opslaan: "))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("Hierbij hoort de volgende code: "));
    EXPECT_TRUE(p->Gewijzigd());
    // The design keeps an empty name and a bare title because the failed save names nothing.
    EXPECT_EQ(p->Ontwerpnaam, "");
    EXPECT_EQ(hoofd->windowTitle(), "Tornavelde Hortelbrink");
    EXPECT_EQ(p->Tabel.CountElements(), 1);
    EXPECT_TRUE(hoofd->isVisible());
}

} // namespace
