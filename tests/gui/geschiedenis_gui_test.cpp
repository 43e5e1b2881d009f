// Undo and redo in the real program: every kind of edit taken back and done again, the menu items,
// undo across a save, and a drag as one step.
#include "core/ui/file_dialog.h"
#include "elements/element_control.h"
#include "hoofdvenster_fixture.h"
#include "model/kind_ranges.h"
#include "sheet/groepen.h"
#include "shell/ui/geschiedenis_binding.h"
#include "shell/ui/panel_button.h"
#include "shell/ui/start_screen.h"
#include "shell/ui/tafel_binding.h"
#include "table/ui/frm_maaktafel.h"
#include "table/ui/tafel_views.h"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <tuple>

namespace
{

// What undo must bring back: the element table, every shown control with its place and look, the
// group styles and the design-level style, and whether the design is styled.
struct Toestand {
    // Only occupied slots are kept, sorted by Naam and then Index in lees, so two readings compare
    // equal whatever slots the records sit in.
    QList<Element> elementen;
    // One string per visible control, holding its array name and index, place, size and look, so
    // any control that moved or changed shows as a differing entry.
    QStringList besturingen;
    // Group styles 1 to AantalGroepen in order, so adding or removing a group changes the length
    // of the list.
    QList<Groepsstijl> groepen;
    QString houtsoort, afwerking, stijl;
    Ontwerpmodus modus = Ontwerpmodus::Maken;
};

// The names of the fields in which two records differ.
std::string Verschil(const Element &a, const Element &b)
{
    // Starts empty, and each differing field appends a space and its name; a record that was both
    // resized and moved gives " maten plaats".
    std::string uit;
    // Appends only on a mismatch, so two identical records give an empty string.
    auto veld = [&uit](const char *naam, bool gelijk) {
        if (!gelijk) uit += std::string(" ") + naam;
    };
    veld("Index", a.Index == b.Index);
    veld("Nummer", a.Nummer == b.Nummer);
    veld("Naam", a.Naam == b.Naam);
    // Ouder and OuderIndex count as one field, so a change of parent shows once, whichever part of
    // it changed.
    veld("Ouder", a.Ouder == b.Ouder && a.OuderIndex == b.OuderIndex);
    veld("Soort", a.Soort == b.Soort);
    veld("maten", a.Hoogte == b.Hoogte && a.Breedte == b.Breedte && a.Diepte == b.Diepte);
    veld("plaats", a.Left == b.Left && a.Top == b.Top);
    veld("vrij", a.ZijVrij == b.ZijVrij && a.BovenVrij == b.BovenVrij);
    veld("Beslag", a.Beslag == b.Beslag && a.Scharnieren == b.Scharnieren);
    veld("Groep", a.Groep == b.Groep);
    veld("grenzen", a.MaxBreedte == b.MaxBreedte && a.MaxHoogte == b.MaxHoogte &&
                        a.MinBreedte == b.MinBreedte && a.MinHoogte == b.MinHoogte &&
                        a.MinDiepte == b.MinDiepte);
    veld("marges", a.MargeLinks == b.MargeLinks && a.MargeRechts == b.MargeRechts &&
                       a.MargeBoven == b.MargeBoven && a.MargeOnder == b.MargeOnder);
    veld("Apparaatnummer", a.Apparaatnummer == b.Apparaatnummer);
    veld("correcties", a.BreedteCorrectie == b.BreedteCorrectie && a.HoogteCorrectie == b.HoogteCorrectie &&
                           a.DiepteCorrectie == b.DiepteCorrectie);
    veld("Besturing", a.Besturing == b.Besturing);
    return uit;
}

// Compares the element lists pair by pair by position, which holds only because lees sorts both
// readings the same way.
void VerwachtGelijk(const Toestand &a, const Toestand &b, const std::string &wanneer)
{
    // An ASSERT returns from this helper alone, so with different counts the per-element loop is
    // skipped while the calling test goes on.
    ASSERT_EQ(a.elementen.size(), b.elementen.size()) << wanneer;
    // Each unequal pair names the record and lists the fields Verschil found, so a failure shows
    // what undo or redo left behind.
    for (qsizetype i = 0; i < a.elementen.size(); ++i)
        EXPECT_TRUE(a.elementen[i] == b.elementen[i])
            << wanneer << ": element " << a.elementen[i].Naam.toStdString() << " " << a.elementen[i].Index
            << " differs in" << Verschil(a.elementen[i], b.elementen[i]);
    // Visible controls are compared too, so a record that is put back while its control stays in
    // the wrong place still fails.
    EXPECT_EQ(a.besturingen, b.besturingen) << wanneer;
    EXPECT_TRUE(a.groepen == b.groepen) << wanneer;
    EXPECT_EQ(a.houtsoort, b.houtsoort) << wanneer;
    EXPECT_EQ(a.afwerking, b.afwerking) << wanneer;
    EXPECT_EQ(a.stijl, b.stijl) << wanneer;
    EXPECT_EQ(a.modus, b.modus) << wanneer;
}

// Starts each test on an empty cabinet sheet with the history binding found, and offers the edits
// that make undo steps: placing, dragging, selecting, typing a size and a change through the style
// dialog.
class GeschiedenisTest : public HoofdvensterTest
{
  protected:
    // Found by object name in SetUp, which asserts that it exists before any test body runs.
    Geschiedenisbinding *binding = nullptr;

    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        binding = venster->findChild<Geschiedenisbinding *>(QStringLiteral("Geschiedenisbinding"));
        ASSERT_NE(binding, nullptr);
        // klaar runs after the cabinet is started, so the start has settled before a test takes
        // its first reading.
        BeginKastZonderStartscherm();
        klaar();
    }

    // Lets the event loop turn, so the action that just ended is recorded as it would be.
    void klaar()
    {
        // Three passes rather than one, so events posted during an earlier pass are handled as
        // well.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Takes a reading of the design: the occupied element records, the visible controls as text,
    // the group styles, the style of the whole design and the mode.
    Toestand lees()
    {
        Toestand t;
        // Free slots are skipped, so the reading does not depend on how many empty slots the table
        // holds.
        for (const Element &e : programma->Tabel.Slots())
            if (!e.isFree()) t.elementen.append(e);
        // Sorting by name and index lets a record that undo restored into another slot still
        // compare equal.
        std::sort(t.elementen.begin(), t.elementen.end(), [](const Element &x, const Element &y) {
            return std::tie(x.Naam, x.Index) < std::tie(y.Naam, y.Index);
        });
        ControlArrays &arrays = programma->Besturingen();
        for (const QString &naam : arrays.names()) {
            ControlArray *array = arrays.array(naam);
            for (int i : array->indexes()) {
                const ElementControl *c = array->member(i);
                // Null and hidden members are skipped, so only what the sheet shows counts.
                if (!c || !c->Visible()) continue;
                t.besturingen << QStringLiteral("%1_%2 %3,%4 %5x%6 s%7 b%8 h%9 g%10 %11")
                                     .arg(naam)
                                     .arg(i)
                                     .arg(c->Left())
                                     .arg(c->Top())
                                     .arg(c->Width())
                                     .arg(c->Height())
                                     .arg(c->Soort())
                                     .arg(c->Beslag())
                                     .arg(c->Scharnieren())
                                     .arg(c->Glas())
                                     .arg(c->houtsoort());
            }
        }
        // Groups are numbered from 1 up to and including AantalGroepen.
        for (int g = 1; g <= programma->Stijl.AantalGroepen; ++g)
            t.groepen.append(programma->Stijl.Groep(g));
        t.houtsoort = programma->Stijl.Houtsoort;
        t.afwerking = programma->Stijl.Afwerking;
        t.stijl = programma->Stijl.Stijl;
        t.modus = programma->Modus();
        return t;
    }

    // Returns the control of the first occupied record whose Naam starts with begin, in table slot
    // order, or nullptr when none does.
    ElementControl *eerste(const QString &begin)
    {
        for (const Element &e : programma->Tabel.Slots())
            if (!e.isFree() && e.Naam.startsWith(begin))
                return blad().besturingen().Getbesturing(e.Naam, e.Index, 0);
        return nullptr;
    }
    // Drags c from the grab point 50,50 in stappen equal moves; dx 300 with stappen 3 moves to
    // 150, 250 and 350, then releases at 350.
    void sleep(ElementControl &c, double dx, double dy, int stappen = 1)
    {
        blad().slepen().ElementMouseDown(c, Qt::LeftButton, false, 50, 50);
        for (int i = 1; i <= stappen; ++i) {
            blad().slepen().ElementMouseMove(c, Qt::LeftButton, false, 50 + dx * i / stappen,
                                             50 + dy * i / stappen);
            // The window reports each move's change, as it does while the handles hide during a move.
            form->Bijwerken();
            // The event loop turns after every move so that anything a move queued runs before the
            // next one, as in a live drag; ALongDragIsOneStep depends on this.
            klaar();
        }
        blad().slepen().ElementMouseUp(c, Qt::LeftButton, false, 50 + dx, 50 + dy);
    }
    // A drag of zero length: pressing and releasing in place selects the control without moving
    // it.
    void selecteer(ElementControl &c) { sleep(c, 0, 0); }
    void klik(QAbstractButton *knop)
    {
        // Fails instead of clicking a button that a user could not reach because it is hidden or
        // disabled.
        ASSERT_TRUE(knop->isVisible() && knop->isEnabled()) << knop->objectName().toStdString();
        QTest::mouseClick(knop, Qt::LeftButton);
    }
    void typMaat(int k, const QString &tekst)
    {
        QLineEdit *vak = panel->txtMaten(k);
        ASSERT_TRUE(vak->isEnabled());
        vak->setFocus();
        // Selecting everything first makes the typed text replace the old value instead of being
        // added to it.
        vak->selectAll();
        QTest::keyClicks(vak, tekst);
        QTest::keyClick(vak, Qt::Key_Return);
    }
    // A global change through the style dialog: the list entry with this caption, then "Toepassen".
    void wijzig(int index, const char *lijst, const char *keuze)
    {
        // Queued before the click below; that click opens the modal dialog, and this timer then
        // fires inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            QWidget *dialoog = QApplication::activeModalWidget();
            // If no modal dialog is showing when the timer fires, it does nothing.
            if (!dialoog) return;
            auto *l = dialoog->findChild<QListWidget *>(QLatin1String(lijst));
            const auto items =
                l ? l->findItems(QLatin1String(keuze), Qt::MatchExactly) : QList<QListWidgetItem *>();
            // When no entry has this caption, the list's current item stays as it was and
            // Toepassen is still clicked.
            if (!items.isEmpty()) l->setCurrentItem(items.first());
            QTest::mouseClick(dialoog->findChild<QPushButton *>(QStringLiteral("cmdToepassen")),
                              Qt::LeftButton);
        });
        klik(form->Frame6()->findChild<QPushButton *>(QStringLiteral("cmdWijzigen_%1").arg(index)));
    }
    QAction *ongedaan() { return venster->actie(QStringLiteral("mnuOngedaan")); }
    QAction *opnieuw() { return venster->actie(QStringLiteral("mnuOpnieuw")); }
};

// Makes the fixture's helpers public so that the action lambdas in Actie, which are not members,
// can call them through a reference.
class AlleActies : public GeschiedenisTest
{
  public:
    using GeschiedenisTest::eerste;
    using GeschiedenisTest::klik;
    using GeschiedenisTest::plaats;
    using GeschiedenisTest::selecteer;
    using GeschiedenisTest::sleep;
    using GeschiedenisTest::typMaat;
    using GeschiedenisTest::wijzig;
    // The main window and the bottom panel are exposed for the same reason.
    MDIForm1 &hoofd() { return *venster; }
    BottomPanel &onder() { return *panel; }
};

// One undoable edit: the step name that the menu texts must show, and the code that makes the
// edit.
struct Actie {
    const char *naam; // the step's name in the menu
    std::function<void(AlleActies &)> doe;
};

// Each action is done, undone and redone in turn; after undo the reading must match the one taken
// before the action, and after redo the one taken after it.
TEST_F(AlleActies, EachActionIsUndoneAndRedoneWhole)
{
    // In this order each action has what it needs from the ones before it.
    const Actie acties[] = {
        {"plaatsen", [](AlleActies &t) { ASSERT_TRUE(t.plaats(13, 3000, 1500)); }},
        {"plaatsen", [](AlleActies &t) { ASSERT_TRUE(t.plaats(0, 3000, 3200)); }},
        {"verplaatsen", [](AlleActies &t) { t.sleep(*t.eerste(QStringLiteral("lade")), 600, 90); }},
        {"maten wijzigen",
         [](AlleActies &t) {
             // The door is selected first, since typMaat fails unless its size box is enabled.
             t.selecteer(*t.eerste(QStringLiteral("deur")));
             t.typMaat(1, QStringLiteral("50"));
         }},
        {"plaatsen",
         [](AlleActies &t) {
             t.selecteer(*t.eerste(QStringLiteral("deur")));
             t.klik(t.onder().cmdOpenen());
             t.klik(t.onder().cmdToevoegen().at(0));
         }},
        {"groep toevoegen",
         [](AlleActies &t) { t.hoofd().actie(QStringLiteral("mnuNieuweGroep"))->trigger(); }},
        {"verwijderen",
         [](AlleActies &t) {
             t.selecteer(*t.eerste(QStringLiteral("lade")));
             t.klik(t.onder().cmdVerwijder());
         }},
        {"in stijl zetten", [](AlleActies &t) { t.klik(t.onder().cmdMaakmeubel()); }},
        {"stijl toepassen", [](AlleActies &t) { t.wijzig(3, "lstOnderstel", "Bolpoot groot"); }},
        {"verder ontwerpen", [](AlleActies &t) { t.klik(t.onder().cmdVerderOntwerpen()); }},
    };
    for (const Actie &actie : acties) {
        // Tags every failure with the action's name, because all actions run through the same
        // checks.
        SCOPED_TRACE(actie.naam);
        const Toestand voor = lees();
        actie.doe(*this);
        klaar();
        const Toestand na = lees();
        // Stops an action that changed nothing from passing, since its undo would trivially match;
        // only the elements, groups and mode are checked here.
        ASSERT_FALSE(voor.elementen == na.elementen && voor.groepen == na.groepen && voor.modus == na.modus)
            << "the action changed nothing";
        ASSERT_TRUE(ongedaan()->isEnabled());
        // The menu names the step, for example "Ongedaan maken: plaatsen" after the first action.
        EXPECT_EQ(ongedaan()->text(), QStringLiteral("Ongedaan maken: %1").arg(QLatin1String(actie.naam)));
        // A new edit leaves nothing to redo.
        EXPECT_FALSE(opnieuw()->isEnabled());

        ongedaan()->trigger();
        klaar();
        // Undo must restore every part of the reading taken before the action, not only the
        // element table.
        VerwachtGelijk(voor, lees(), std::string("undone ") + actie.naam);
        ASSERT_TRUE(opnieuw()->isEnabled());
        EXPECT_EQ(opnieuw()->text(), QStringLiteral("Opnieuw: %1").arg(QLatin1String(actie.naam)));

        opnieuw()->trigger();
        klaar();
        // Redo must reach exactly the state after the action, so the undo and redo of each step
        // meet at recorded states.
        VerwachtGelijk(na, lees(), std::string("redone ") + actie.naam);
        EXPECT_FALSE(opnieuw()->isEnabled());
    }
    // And all the way back to the empty sheet in one go.
    int stappen = 0;
    // The cap of 100 ends the loop if undo never becomes disabled.
    while (ongedaan()->isEnabled() && stappen < 100) {
        ongedaan()->trigger();
        ++stappen;
    }
    // One step per action: the undo and redo rounds above neither added a step nor lost one.
    EXPECT_EQ(stappen, int(std::size(acties)));
    EXPECT_TRUE(lees().elementen.isEmpty());
    // With nothing left to undo, the text carries no step name.
    EXPECT_EQ(ongedaan()->text(), QStringLiteral("Ongedaan maken"));
}

TEST_F(GeschiedenisTest, MenuItemsAtTheTopOfBewerkenWithTheirKeys)
{
    QMenu *bewerken = venster->findChild<QMenu *>(QStringLiteral("mnuBewerken"));
    ASSERT_NE(bewerken, nullptr);
    // At least three actions, because the next lines read the first three.
    ASSERT_GE(bewerken->actions().size(), 3);
    EXPECT_EQ(bewerken->actions().at(0), ongedaan());
    EXPECT_EQ(bewerken->actions().at(1), opnieuw());
    EXPECT_TRUE(bewerken->actions().at(2)->isSeparator());
    EXPECT_EQ(ongedaan()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    // Redo answers to both Ctrl+Shift+Z and Ctrl+Y, in that order.
    EXPECT_EQ(opnieuw()->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                                           QKeySequence(QStringLiteral("Ctrl+Y"))}));
    // Nothing to undo on a fresh sheet; the keys work from the main window.
    EXPECT_FALSE(ongedaan()->isEnabled());
    ASSERT_TRUE(plaats(13, 3000, 1500));
    klaar();
    ASSERT_TRUE(ongedaan()->isEnabled());
    venster->activateWindow();
    // Sent to the main window, so the shortcut has to reach the action from there.
    QTest::keyClick(venster.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(lees().elementen.isEmpty());
    // Ctrl+Y redoes the placing and brings the single element back.
    QTest::keyClick(venster.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(lees().elementen.size(), 1);
}

// A size typed and finished with Enter leaves the focus in its box, whose own text undo took Ctrl+Z
// and left the design as it was.
TEST_F(GeschiedenisTest, TheKeysUndoAndRedoTheDesignWhileASizeBoxHasTheFocus)
{
    ElementControl *deur = plaats(13, 3000, 1500);
    ASSERT_TRUE(deur);
    selecteer(*deur);
    klaar();
    const Toestand voor = lees();
    typMaat(1, QStringLiteral("50"));
    klaar();
    const Toestand na = lees();
    // The typed size changed the records, so there is a step to undo.
    ASSERT_NE(na.elementen, voor.elementen);
    QLineEdit *vak = panel->txtMaten(1);
    venster->activateWindow();
    vak->setFocus();
    // The key goes to the focused size box, yet the design itself must be undone, not only the
    // box's text.
    QTest::keyClick(vak, Qt::Key_Z, Qt::ControlModifier);
    klaar();
    VerwachtGelijk(voor, lees(), "Ctrl+Z in the size box");
    QTest::keyClick(vak, Qt::Key_Y, Qt::ControlModifier);
    klaar();
    VerwachtGelijk(na, lees(), "Ctrl+Y in the size box");
}

TEST_F(GeschiedenisTest, ALongDragIsOneStep)
{
    ElementControl *lade = plaats(0, 3000, 1500);
    ASSERT_TRUE(lade);
    klaar();
    const Toestand voor = lees();
    // Forty mouse moves with the event loop turning after each, as a real drag has.
    sleep(*lade, 300, 900, 40);
    klaar();
    // Forty moves make a single step named verplaatsen.
    EXPECT_EQ(ongedaan()->text(), QStringLiteral("Ongedaan maken: verplaatsen"));
    ongedaan()->trigger();
    VerwachtGelijk(voor, lees(), "one undo after the drag");
    // The step before the drag is the placing, so none of the moves was recorded as a step of its
    // own.
    EXPECT_EQ(ongedaan()->text(), QStringLiteral("Ongedaan maken: plaatsen"));

    // Resizing with a handle writes the size at every move; still one step.
    opnieuw()->trigger();
    klaar();
    // Looked up again by name in the table after the undo and redo.
    lade = eerste(QStringLiteral("lade"));
    ASSERT_TRUE(lade);
    selecteer(*lade);
    klaar();
    const Toestand voorVergroten = lees();
    // Handle 4 is dragged in twenty moves of 30 by 15 and released at 600, 300, where the last
    // move ended.
    blad().handles().MouseDown(4, 0, 0);
    for (int i = 1; i <= 20; ++i) {
        blad().handles().MouseMove(4, i * 30, i * 15);
        form->Bijwerken();
        klaar();
    }
    blad().handles().MouseUp(4, 600, 300);
    klaar();
    ASSERT_NE(lees().elementen, voorVergroten.elementen);
    // All twenty resizing moves make one step, named maten wijzigen.
    EXPECT_EQ(ongedaan()->text(), QStringLiteral("Ongedaan maken: maten wijzigen"));
    ongedaan()->trigger();
    VerwachtGelijk(voorVergroten, lees(), "one undo after resizing");
}

TEST_F(GeschiedenisTest, AStepCarriesTheNameOfTheCommandThatMadeIt)
{
    // Removing a group changes the number of groups as adding one does; only the command knows which.
    ASSERT_TRUE(plaats(13, 3000, 1500));
    // A group is added before the second element, so there are two groups and one can be removed.
    venster->actie(QStringLiteral("mnuNieuweGroep"))->trigger();
    ASSERT_TRUE(plaats(0, 9000, 1500));
    klaar();
    // Answers Yes to the message box that the removal shows.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    ASSERT_TRUE(blad().groepen().VerwijderGroep());
    klaar();
    EXPECT_EQ(programma->Stijl.AantalGroepen, 1);
    // Two groups became one, and the menu names a removal, which the count alone could not tell
    // apart from an addition.
    EXPECT_EQ(ongedaan()->text(), QStringLiteral("Ongedaan maken: groep verwijderen"));
    ongedaan()->trigger();
    klaar();
    EXPECT_EQ(programma->Stijl.AantalGroepen, 2);
    // Undo brings the second group back and leaves the placing as the next step.
    EXPECT_EQ(ongedaan()->text(), QStringLiteral("Ongedaan maken: plaatsen"));
}

TEST_F(GeschiedenisTest, UndoAcrossASaveFollowsTheSavedState)
{
    ASSERT_TRUE(plaats(13, 3000, 1500));
    klaar();
    const QString pad = dir.filePath(QStringLiteral("kast.meu"));
    FileDialog::setNextFileName(pad);
    // With the next file name set, mnuFile_3 saves the design to pad.
    venster->actie(QStringLiteral("mnuFile_3"))->trigger();
    klaar();
    ASSERT_TRUE(QFile::exists(pad));
    EXPECT_FALSE(programma->Gewijzigd());
    // Saving keeps the history.
    EXPECT_TRUE(ongedaan()->isEnabled());

    ASSERT_TRUE(plaats(0, 3000, 3200));
    klaar();
    EXPECT_TRUE(programma->Gewijzigd());
    ongedaan()->trigger();
    EXPECT_FALSE(programma->Gewijzigd()) << "back at the saved state";
    EXPECT_EQ(programma->Ontwerpnaam, QStringLiteral("kast"));
    // The window title follows the undo back to the saved state.
    EXPECT_EQ(venster->windowTitle(), programma->Titel());
    ongedaan()->trigger();
    EXPECT_TRUE(programma->Gewijzigd()) << "before the saved state";
    EXPECT_TRUE(lees().elementen.isEmpty());
    opnieuw()->trigger();
    EXPECT_FALSE(programma->Gewijzigd());
    // Redo returns to the saved state, including its path.
    EXPECT_EQ(programma->Ontwerppad, pad);
}

TEST_F(GeschiedenisTest, ANewEditDropsRedoAndOpeningStartsAfresh)
{
    ElementControl *deur = plaats(13, 3000, 1500);
    ASSERT_TRUE(deur);
    klaar();
    sleep(*deur, 300, 0);
    klaar();
    // Undoing the move makes redo available, and the new placing below then clears it.
    ongedaan()->trigger();
    ASSERT_TRUE(opnieuw()->isEnabled());
    ASSERT_TRUE(plaats(0, 3000, 3200));
    klaar();
    EXPECT_FALSE(opnieuw()->isEnabled());

    const QString pad = dir.filePath(QStringLiteral("twee.meu"));
    FileDialog::setNextFileName(pad);
    venster->actie(QStringLiteral("mnuFile_3"))->trigger();
    klaar();
    // NieuwMeubel followed by BeginKastZonderStartscherm starts a new cabinet design, whose
    // history must be empty.
    venster->NieuwMeubel();
    BeginKastZonderStartscherm();
    klaar();
    EXPECT_FALSE(ongedaan()->isEnabled()) << "a new design has no history";
    FileDialog::setNextFileName(pad);
    venster->actie(QStringLiteral("mnuFile_0"))->trigger();
    klaar();
    // The saved file held both placed elements.
    EXPECT_EQ(lees().elementen.size(), 2);
    EXPECT_FALSE(ongedaan()->isEnabled()) << "opening is no step to undo";
    EXPECT_FALSE(programma->Gewijzigd());
}

// The table wizard's "Toepassen" from the buttons beside the table views: undone and redone with
// the table values and the views they compose.
TEST_F(HoofdvensterTest, ATableChangeIsUndoneAndRedone)
{
    auto *binding = venster->findChild<Geschiedenisbinding *>(QStringLiteral("Geschiedenisbinding"));
    auto *tafels = venster->findChild<Tafelbinding *>(QStringLiteral("Tafelbinding"));
    ASSERT_TRUE(binding && tafels);
    Form3 *start = nullptr;
    // Finds the visible start screen among the top-level windows; if several are visible, the last
    // one found is used.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<Form3 *>(w); f && f->isVisible()) start = f;
    ASSERT_NE(start, nullptr);
    // cmdTafel opens the table wizard, and clicking imgType_1 picks a type and closes it.
    start->findChild<QPushButton *>(QStringLiteral("cmdTafel"))->click();
    ASSERT_NE(tafels->Wizard(), nullptr);
    QTest::mouseClick(tafels->Wizard()->findChild<QLabel *>(QStringLiteral("imgType_1")), Qt::LeftButton);
    // qWait(0) lets the click take effect before the test checks that the wizard closed.
    QTest::qWait(0);
    ASSERT_EQ(tafels->Wizard(), nullptr);

    // Reads the visible imgTafel controls as text, including SoortTekst, so a change of the legs
    // shows as a different list.
    auto views = [this] {
        QStringList s;
        ControlArrays &arrays = programma->Besturingen();
        for (const QString &naam : arrays.names())
            if (naam.startsWith(QLatin1String("imgTafel")))
                for (int i : arrays.array(naam)->indexes())
                    if (const ElementControl *c = arrays.array(naam)->member(i); c->Visible())
                        s << QStringLiteral("%1_%2 %3,%4 %5x%6 s%7 %8")
                                 .arg(naam)
                                 .arg(i)
                                 .arg(c->Left())
                                 .arg(c->Top())
                                 .arg(c->Width())
                                 .arg(c->Height())
                                 .arg(c->Soort())
                                 .arg(c->SoortTekst());
        return s;
    };
    const QString poot = programma->Tafel.Tafelpoot;
    const QStringList voor = views();
    ASSERT_FALSE(voor.isEmpty());

    // Queued before the click that opens the modal dialog, so it fires inside it, picks leg option
    // 8 and applies.
    QTimer::singleShot(0, [] {
        auto *w = qobject_cast<frmMaaktafel *>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        w->PootOptie(true, 8)->click();
        QTest::mouseClick(w->cmdToepassen(), Qt::LeftButton);
    });
    tafels->Views()->cmdTafelwijzigen(5)->click();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // Toepassen wrote "8" as Tafelpoot.
    ASSERT_EQ(programma->Tafel.Tafelpoot, QStringLiteral("8"));
    const QStringList na = views();
    ASSERT_NE(na, voor);

    QAction *ongedaan = venster->actie(QStringLiteral("mnuOngedaan"));
    ASSERT_TRUE(ongedaan->isEnabled());
    EXPECT_EQ(ongedaan->text(), QStringLiteral("Ongedaan maken: tafel wijzigen"));
    ongedaan->trigger();
    EXPECT_EQ(programma->Tafel.Tafelpoot, poot);
    EXPECT_EQ(views(), voor);
    EXPECT_TRUE(blad().Tafelweergave) << "still the table views, not the sheet";
    venster->actie(QStringLiteral("mnuOpnieuw"))->trigger();
    EXPECT_EQ(programma->Tafel.Tafelpoot, QStringLiteral("8"));
    EXPECT_EQ(views(), na);
}

} // namespace

// The file keeps no front for an attribute; reading finds the one under it. Once a move has settled,
// the open design must agree, or a door moved under an appliance carries it only after reopening.
TEST_F(GeschiedenisTest, AnAttributeBelongsToTheFrontItLiesOnOnceAMoveHasSettled)
{
    ElementControl *tv = plaats(30, 7000, 600);
    ElementControl *deur = plaats(13, 3000, 600);
    ASSERT_TRUE(tv && deur);
    ASSERT_FALSE(programma->Tabel.FindElement(QStringLiteral("deur1"), deur->index(), false).isFree());
    klaar();
    const auto record = [&] {
        return programma->Tabel.FindElement(QStringLiteral("audiotv"), tv->index(), false);
    };
    ASSERT_FALSE(record().isFree());
    // Before the move, the record of the placed audiotv has no Ouder.
    ASSERT_EQ(record().Ouder, QString());
    // The offset between the two centres; dragging the door by it puts the door's centre on the
    // tv's centre.
    const QPointF midden = tv->rect().center() - deur->rect().center();
    sleep(*deur, midden.x(), midden.y());
    klaar();
    ASSERT_TRUE(deur->rect().contains(tv->rect().center()));
    // Once the drag has ended and the event loop has turned, the record names deur1 as its parent.
    EXPECT_EQ(record().Ouder, QStringLiteral("deur1"));

    // From now on the door carries it.
    const QPointF tvVoor = tv->rect().topLeft(), deurVoor = deur->rect().topLeft();
    sleep(*deur, 0, 300);
    klaar();
    // A drag of 300 down moves the tv by the same offset as the door.
    EXPECT_EQ(tv->rect().topLeft() - tvVoor, deur->rect().topLeft() - deurVoor);
    EXPECT_NE(deur->rect().topLeft(), deurVoor);
}
