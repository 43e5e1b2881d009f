// The start screen as start-up shows it: layout, picture column, choices, browser and closing.
#include "core/ui/file_dialog.h"
#include "core/ui/message_box.h"
#include "core/ui/ui_style.h"
#include "io/bestand_opdrachten.h"
#include "io/ontwerp_schrijver.h"
#include "sheet/ui/design_window.h"
#include "sheet/ui/sheet_view.h"
#include "shell/opstart.h"
#include "shell/ui/geschiedenis_binding.h"
#include "shell/ui/herstel_binding.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ontwerpopbouw.h"
#include "shell/ui/start_screen.h"
#include "shell/ui/startup.h"
#include "shell/ui/tafel_binding.h"
#include "state/programma.h"
#include "table/ui/frm_maaktafel.h"
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace
{

using UiStijl::Px;

// The file system model fills its lists on a thread of its own; on a busy machine that takes seconds.
bool WachtTot(const std::function<bool()> &klaar, int ms = 30000)
{
    // Counts requested waits in steps of 20 ms, up to 30 seconds by default. klaar() is asked once
    // more at the end so a late success still counts.
    for (int t = 0; t < ms && !klaar(); t += 20)
        QTest::qWait(20);
    return klaar();
}

// Counts the close requests a window receives.
class Sluitteller : public QObject
{
  public:
    int aantal = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Only counts; returning false lets the close event go on to the window as usual.
        if (e->type() == QEvent::Close) ++aantal;
        return false;
    }
};

// Each test gets a fresh Programma whose settings file lives in a temporary folder, with the
// design folder Map pointing at that same folder and message boxes recorded instead of shown. The
// main window is made by start() and destroyed in TearDown.
class StartschermTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        p = std::make_unique<Programma>(std::make_unique<Instellingen>(dir.filePath("h.ini")));
        p->instellingen().Schrijf("Map", dir.path());
        MessageBox::clearShown();
        // No box may ever wait for a person.
        MessageBox::setRecordOnly(true);
    }
    void TearDown() override
    {
        hoofd.reset();
        // Windows that deleted themselves with deleteLater, such as a closed start screen, are
        // removed now instead of lingering into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MessageBox::setRecordOnly(false);
    }

    // The list is the command line as the program sees it, with its program name first; a design
    // path may follow.
    void start(const QStringList &argumenten = {"hortelbrink"}) { hoofd = StartHortelbrink(*p, argumenten); }
    // The design window, built first when the start screen has not needed it yet.
    Form1 *ontwerp() { return &Ontwerpopbouw::Van(*hoofd).Ontwerp(); }
    // The start screen on show, or nullptr.
    Form3 *startscherm() const
    {
        // Only a visible Form3 counts, so a start screen that has closed but is not yet deleted is
        // not found.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<Form3 *>(w); f && f->isVisible()) return f;
        return nullptr;
    }
    template <typename T> T *kind(const char *naam) const
    {
        // Gives nullptr when no start screen is up, instead of looking up on a null pointer.
        return startscherm() ? startscherm()->findChild<T *>(QLatin1String(naam)) : nullptr;
    }
    QString pad(const QString &naam) const { return QDir(dir.path()).filePath(naam); }

    // A design file with n doors, written by a program of its own.
    void schrijfOntwerp(const QString &bestand, int n)
    {
        // A separate Programma with its own settings file, so writing the design leaves the
        // program under test untouched.
        Programma ander(std::make_unique<Instellingen>(dir.filePath("ander.ini")));
        ander.Catalogus.FillCatalogue();
        ander.Stijl = Ontwerpstijl::NieuwOntwerp();
        ander.Plaatjesbron().bindNoPictures();
        Ontwerpblad blad(ander);
        // Parts of kind 14 side by side, 2000 twips apart from x = 200: with n = 2 they stand at
        // 200 and 2200.
        for (int i = 0; i < n; ++i)
            blad.plaatsen().PlaatsNieuwOnderdeel(14, 0, qint16(200 + 2000 * i), 200, 0, 0, 1200);
        SchrijfOntwerp(blad, bestand);
    }
    void zetRecent(const RecenteOntwerpen &lijst) { SchrijfRecenteLijst(p->instellingen(), lijst); }
    // Makes the start screen lay itself out for an inner size in twips.
    void maatTwips(Form3 *f, int breedte, int hoogte)
    {
        // showNormal() comes first, since a maximised window does not take the new size; the
        // assert confirms the height was accepted.
        f->showNormal();
        f->resize(Px(breedte), Px(hoogte));
        QCoreApplication::processEvents();
        ASSERT_EQ(f->height(), Px(hoogte));
    }
    // Closes the start screen, then lets its deletion happen.
    void ruimOp() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir dir;
    std::unique_ptr<Programma> p;
    std::unique_ptr<MDIForm1> hoofd;
};

TEST_F(StartschermTest, StartUpShowsTheStartScreenAndHidesTheMainWindow)
{
    start();
    Form3 *f = startscherm();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(hoofd->isVisible());
    // The start screen opens maximised while the main window stays hidden behind it.
    EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(f->windowTitle(), "Tornavelde Hortelbrink 3");
    EXPECT_EQ(kind<QLabel>("lblWelkom")->text(), "Welkom bij Hortelbrink van Tornavelde.");
    EXPECT_EQ(kind<QLabel>("lblPlezier_1")->text(), "\"uw eigen meubel\"");
    EXPECT_TRUE(kind<QFrame>("fraIntro")->isVisible());
    EXPECT_FALSE(kind<QFrame>("fraOpen")->isVisible());
    // The browser frame sits exactly where the intro is, so switching between them swaps one for
    // the other.
    EXPECT_EQ(kind<QFrame>("fraOpen")->pos(), kind<QFrame>("fraIntro")->pos());
    EXPECT_EQ(f->palette().color(QPalette::Window), QColor(235, 254, 214));
    EXPECT_TRUE(kind<QPushButton>("cmdTafel")->isEnabled());
    EXPECT_EQ(kind<QPushButton>("cmdBegin")->text(), "Begin met het ontwerpen van een meubel");
}

TEST_F(StartschermTest, WithoutRecentDesignsTheFourLabelsAreEmptyAndDoNothing)
{
    start();
    Form3 *f = startscherm();
    ASSERT_NE(f, nullptr);
    for (int k = 0; k < 4; ++k) {
        QLabel *l = kind<QLabel>(QStringLiteral("lblLaatst_%1").arg(k).toLatin1().constData());
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->text(), "");
        // Choosing an empty slot does nothing: the same screen stays, no choice is recorded and
        // the main window stays hidden.
        f->KiesLaatst(k);
        EXPECT_EQ(startscherm(), f) << k;
        EXPECT_FALSE(f->KeuzeGemaakt());
        EXPECT_FALSE(hoofd->isVisible());
    }
    EXPECT_EQ(p->Ontwerppad, "");
}

TEST_F(StartschermTest, RecentLabelsAreBlueUnderlinedLinksThatOpenTheirDesign)
{
    schrijfOntwerp(pad("kast.meu"), 2);
    // The first slot names a file that does not exist and the second a real design with two parts.
    // Map is moved elsewhere so the test can show it is left as it was.
    zetRecent({"/weg/oud.meu", pad("kast.meu"), "", ""});
    p->instellingen().Schrijf("Map", "/ergens");
    start();
    QLabel *l = kind<QLabel>("lblLaatst_1");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->text(), pad("kast.meu"));
    EXPECT_TRUE(l->font().underline());
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(l->x(), Px(240));
    EXPECT_EQ(l->y(), Px(600));

    QPointer<Form3> f = startscherm();
    // A click on the link opens the design: the start screen goes, the main window shows, and the
    // name without .meu appears in the title.
    QTest::mouseClick(l, Qt::LeftButton);
    EXPECT_TRUE(hoofd->isVisible());
    EXPECT_FALSE(f && f->isVisible());
    EXPECT_EQ(p->Ontwerppad, pad("kast.meu"));
    EXPECT_EQ(p->Ontwerpnaam, "kast");
    EXPECT_EQ(p->Tabel.CountElements(), 2);
    EXPECT_EQ(hoofd->windowTitle(), "Tornavelde Hortelbrink - kast");
    // This choice leaves the recent list and the design folder alone.
    EXPECT_EQ(LeesRecenteLijst(p->instellingen()),
              (RecenteOntwerpen{"/weg/oud.meu", pad("kast.meu"), "", ""}));
    EXPECT_EQ(p->instellingen().Lees("Map"), "/ergens");
}

TEST_F(StartschermTest, PictureColumnDrawsDistinctPicturesOneUnderTheOther)
{
    struct Geval {
        double hoogte;
        int aantal;
    };
    // 17 of the 18 pictures take part, so a tall column stops at 17.
    const Geval gevallen[] = {{485, 1},    {2249, 1},   {2250, 2},  {7365, 4},
                              {36000, 17}, {38250, 17}, {90000, 17}};
    // A fixed seed makes the random choice the same on every run.
    QRandomGenerator willekeur(7);
    for (const Geval &g : gevallen) {
        // The expected counts fit one picture plus one for each whole 2250 twips of height, capped
        // at 17: 2249 gives 1, 2250 gives 2, and 7365 holds three whole steps and gives 4.
        const auto gekozen = Form3::KiesPlaatjes(g.hoogte, willekeur);
        ASSERT_EQ(gekozen.size(), g.aantal) << g.hoogte;
        std::set<int> gezien;
        for (int i = 0; i < gekozen.size(); ++i) {
            EXPECT_GE(gekozen[i].first, 0);
            EXPECT_LE(gekozen[i].first, 16) << "picture 17 never takes part";
            EXPECT_TRUE(gezien.insert(gekozen[i].first).second) << "repeated picture";
            // Each picture goes 2250 twips below the one before, starting at 120, so the second
            // stands at 2370.
            EXPECT_EQ(gekozen[i].second, 120 + 2250 * i);
        }
    }

    // On screen: a column 2250 twips high (window 4170 high) shows two pictures at 120 and 2370.
    start();
    Form3 *f = startscherm();
    ASSERT_NE(f, nullptr);
    // A window 4170 twips high leaves Frame6 4170 − 1920 = 2250 twips, by the same rule the
    // resizing test below uses.
    maatTwips(f, 15000, 4170);
    EXPECT_EQ(kind<QFrame>("Frame6")->height(), Px(2250));
    // The pictures come from the workers and are put in place as they are finished.
    const auto getoond = [this] {
        QList<QLabel *> labels;
        for (int k = 0; k < 18; ++k)
            if (QLabel *l = kind<QLabel>(QStringLiteral("imgOpening_%1").arg(k).toLatin1().constData());
                l->isVisible())
                labels << l;
        return labels;
    };
    // Waits until every visible picture label has received its image.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<QLabel *> labels = getoond();
            return std::all_of(labels.begin(), labels.end(), [](QLabel *l) { return !l->pixmap().isNull(); });
        },
        30000));
    std::vector<int> tops;
    for (QLabel *l : getoond()) {
        tops.push_back(l->y());
        EXPECT_EQ(l->size(), QSize(Px(3000), Px(2250)));
        EXPECT_FALSE(l->pixmap().isNull());
    }
    std::sort(tops.begin(), tops.end());
    // Sorted, because the visible labels are collected in name order, not from the top down.
    EXPECT_EQ(tops, (std::vector<int>{Px(120), Px(2370)}));
}

TEST_F(StartschermTest, ResizingFollowsTheWindowButNotBelowTheMinimumHeight)
{
    start();
    Form3 *f = startscherm();
    ASSERT_NE(f, nullptr);
    const int W = 18000, H = 12000;
    maatTwips(f, W, H);
    // Switches to the browser so that its children are visible and their places can be checked
    // too.
    f->findChild<QPushButton *>("cmdOpen")->click();
    struct Geval {
        const char *naam;
        QRect twips; // left, top, width, height; relative to the widget's own parent
    };
    // Each place follows from W and H. At W = 18000 and H = 12000, Frame6 starts at 15000 and is
    // 10080 high, and the buttons along the bottom move with H.
    const Geval gevallen[] = {
        {"Frame1", {-120, 1320, 2895, H - 1905}},
        {"Frame2", {-120, -120, W + 240, 1575}},
        {"Frame3", {-120, H - 720, W + 240, 735}},
        {"Frame6", {W - 3000, 1320, 3100, H - 1920}},
        {"fraIntro", {2640, 1320, W - 5500, H - 1905}},
        {"fraOpen", {2640, 1320, W - 5500, H - 1905}},
        {"Image2", {W - 4605, 360, 4410, 840}},
        {"cmdVerlaten", {300, H - 1905 - 640, 2295, 375}},
        {"Frame4", {360, 840, W - 5500 - 765, 1455}},
        {"Frame5", {360, 2400, W - 5500 - 765, H - 1905 - 2675}},
        {"Dir1", {240, 720, 3135, H - 1905 - 2675 - 885}},
        {"File1", {3480, 360, W - 5500 - 765 - 3840, H - 1905 - 2675 - 930}},
        {"cmdOpenen", {W - 5500 - 765 - 1935, H - 1905 - 2675 - 495, 1575, 255}},
    };
    for (const Geval &g : gevallen) {
        QWidget *w = f->findChild<QWidget *>(QLatin1String(g.naam));
        ASSERT_NE(w, nullptr) << g.naam;
        EXPECT_EQ(w->geometry(),
                  QRect(Px(g.twips.x()), Px(g.twips.y()), Px(g.twips.width()), Px(g.twips.height())))
            << g.naam;
    }

    // Below 2405 twips nothing moves, and the pictures stay as they were drawn.
    const QRect frame1 = f->findChild<QWidget *>("Frame1")->geometry();
    const QRect frame6 = f->findChild<QWidget *>("Frame6")->geometry();
    QStringList getoond;
    for (QLabel *l : f->findChildren<QLabel *>())
        if (l->objectName().startsWith("imgOpening") && l->isVisible())
            getoond << l->objectName() + QString::number(l->y());
    // 2250 twips is below the 2405 minimum, so every frame and picture must stay where the larger
    // size put it.
    f->resize(Px(16000), Px(2250));
    QCoreApplication::processEvents();
    ASSERT_EQ(f->height(), Px(2250));
    EXPECT_EQ(f->findChild<QWidget *>("Frame1")->geometry(), frame1);
    EXPECT_EQ(f->findChild<QWidget *>("Frame6")->geometry(), frame6);
    QStringList daarna;
    for (QLabel *l : f->findChildren<QLabel *>())
        if (l->objectName().startsWith("imgOpening") && l->isVisible())
            daarna << l->objectName() + QString::number(l->y());
    EXPECT_EQ(daarna, getoond);
}

TEST_F(StartschermTest, CloseBoxEndsTheProgramButAChoiceClosesOnlyTheStartScreen)
{
    // Run both ways on fresh start-ups: a close request reaches the main window only when the
    // start screen is closed without a choice.
    for (bool keuze : {false, true}) {
        SCOPED_TRACE(keuze);
        start();
        Sluitteller teller;
        hoofd->installEventFilter(&teller);
        QPointer<Form3> f = startscherm();
        ASSERT_TRUE(f);
        if (keuze)
            f->findChild<QPushButton *>("cmdBegin")->click();
        else
            f->close(); // what the close box does
        // The start screen is deleted later, so the pending deletion is run before checking that
        // it is gone.
        ruimOp();
        EXPECT_TRUE(f.isNull());
        EXPECT_EQ(teller.aantal, keuze ? 0 : 1);
        EXPECT_EQ(hoofd->isVisible(), keuze);
        bool zichtbaar = false;
        // No other window may stay open: after a close everything is gone, and after a choice only
        // the main window is up.
        for (QWidget *w : QApplication::topLevelWidgets())
            zichtbaar = zichtbaar || (w->isVisible() && w->isWindow());
        EXPECT_EQ(zichtbaar, keuze) << "windows left open";
        hoofd->removeEventFilter(&teller);
        // The main window is destroyed before the next round starts a new one.
        hoofd.reset();
    }

    // "Verlaat het programma" ends it the same way.
    start();
    Sluitteller teller;
    hoofd->installEventFilter(&teller);
    // The quit button closes the main window once, just as the close box does.
    startscherm()->findChild<QPushButton *>("cmdVerlaten")->click();
    ruimOp();
    EXPECT_EQ(startscherm(), nullptr);
    EXPECT_EQ(teller.aantal, 1);
    hoofd->removeEventFilter(&teller);
}

TEST_F(StartschermTest, BeginSetsUpANewCabinetAndEnablesGroupAndImport)
{
    start();
    // As after a table design: the two items were switched off, the palettes elsewhere.
    hoofd->actie("mnuNieuweGroep")->setEnabled(false);
    // Each of these is set against what Begin must restore, so the checks below show that Begin
    // itself resets them.
    hoofd->actie("mnuFile_1")->setEnabled(false);
    ontwerp()->KiesPalet(3);
    ontwerp()->KiesAttribuutpalet(2);
    ontwerp()->Blad().ZetGestyled(true);
    p->Stijl.Houtsoort = "grenen";
    hoofd->ZetBewerken(false);

    QPointer<Form3> f = startscherm();
    ASSERT_TRUE(f);
    QTest::mouseClick(f->findChild<QPushButton *>("cmdBegin"), Qt::LeftButton);
    // By now the start screen is either already deleted or marks the choice as made.
    EXPECT_TRUE(f.isNull() || f->KeuzeGemaakt());
    ruimOp();
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(hoofd->isVisible());
    EXPECT_TRUE(hoofd->actie("mnuNieuweGroep")->isEnabled());
    EXPECT_TRUE(hoofd->actie("mnuFile_1")->isEnabled());
    // A new cabinet starts with eiken, Eiken Naturel, rustiek and group 1, whatever the previous
    // design used.
    EXPECT_EQ(p->Stijl.Houtsoort, "eiken");
    EXPECT_EQ(p->Stijl.Kleurnaam, "Eiken Naturel");
    EXPECT_EQ(p->Stijl.Stijl, "rustiek");
    EXPECT_EQ(p->Stijl.HuidigeGroep, 1);
    EXPECT_EQ(ontwerp()->Palet(), 0);
    EXPECT_EQ(ontwerp()->Attribuutpalet(), 0);
    EXPECT_EQ(ontwerp()->Blad().programma().Modus(), Ontwerpmodus::Maken);
    EXPECT_TRUE(ontwerp()->Picture1()->isVisible());
    EXPECT_TRUE(hoofd->actie("mnuUitvoeringVerwijder")->isEnabled());

    // "Nieuw meubel" brings a fresh start screen back and hides the main window again.
    hoofd->NieuwMeubel();
    ASSERT_NE(startscherm(), nullptr);
    EXPECT_FALSE(hoofd->isVisible());
}

// The start screen comes before the design window, which is built behind it once it is painted.
TEST_F(StartschermTest, TheDesignWindowIsBuiltBehindTheStartScreenOnceItIsPainted)
{
    start();
    Ontwerpopbouw &opbouw = Ontwerpopbouw::Van(*hoofd);
    EXPECT_FALSE(opbouw.Klaar());
    EXPECT_EQ(hoofd->findChild<Form1 *>(), nullptr);
    EXPECT_EQ(hoofd->findChild<QMenuBar *>(), nullptr) << "the hidden main window's menus wait too";
    // Building starts only once the start screen has been shown, and must finish within the 10
    // seconds allowed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(startscherm()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return opbouw.Klaar(); }, 10000));
    ASSERT_NE(hoofd->findChild<Form1 *>(), nullptr);
    EXPECT_NE(hoofd->findChild<Tafelbinding *>(), nullptr);
    EXPECT_NE(hoofd->findChild<Herstelbinding *>(), nullptr);
    EXPECT_TRUE(hoofd->actie("mnuMeetlint")->isEnabled());
    EXPECT_EQ(ontwerp()->Palet(), 0);
    // Built, not shown: the start screen is still what the user sees.
    EXPECT_NE(startscherm(), nullptr);
    EXPECT_FALSE(hoofd->isVisible());
}

// A choice made before anything was built behind the start screen builds it first.
TEST_F(StartschermTest, EveryChoiceWorksBeforeTheDesignWindowIsBuilt)
{
    schrijfOntwerp(pad("kast.meu"), 2);
    struct Keuze {
        const char *naam;
        std::function<void(Form3 &)> kies;
        bool tafel;
    };
    // Three ways out of the start screen: the two buttons and the first recent design. Only the
    // table choice opens the wizard.
    const Keuze keuzes[] = {
        {"begin", [](Form3 &f) { QTest::mouseClick(f.findChild<QPushButton *>("cmdBegin"), Qt::LeftButton); },
         false},
        {"tafel", [](Form3 &f) { QTest::mouseClick(f.findChild<QPushButton *>("cmdTafel"), Qt::LeftButton); },
         true},
        {"recent", [](Form3 &f) { f.KiesLaatst(0); }, false},
    };
    for (const Keuze &k : keuzes) {
        SCOPED_TRACE(k.naam);
        zetRecent({pad("kast.meu"), "", "", ""});
        start();
        // Each choice is made before anything has been built, so the choice itself must build the
        // design window.
        ASSERT_FALSE(Ontwerpopbouw::Van(*hoofd).Klaar());
        QPointer<Form3> f = startscherm();
        ASSERT_TRUE(f);
        k.kies(*f);
        ruimOp();
        EXPECT_TRUE(Ontwerpopbouw::Van(*hoofd).Klaar());
        EXPECT_TRUE(f.isNull() || !f->isVisible());
        EXPECT_TRUE(hoofd->isVisible());
        Form1 *form = hoofd->findChild<Form1 *>();
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->isVisible());
        Tafelbinding *tafels = hoofd->findChild<Tafelbinding *>();
        ASSERT_NE(tafels, nullptr);
        EXPECT_EQ(tafels->Wizard() != nullptr, k.tafel);
        // The sheet shows for the cabinet choices and stays hidden for the table.
        EXPECT_EQ(form->Picture1()->isVisible(), !k.tafel);
        EXPECT_TRUE(hoofd->actie("mnuMeetlint")->isEnabled());
        EXPECT_NE(hoofd->findChild<Geschiedenisbinding *>(), nullptr);
        if (!k.tafel) {
            EXPECT_EQ(form->Palet(), 0);
            EXPECT_EQ(form->Attribuutpalet(), 0);
        }
        if (QString(k.naam) == "recent") {
            EXPECT_EQ(p->Tabel.CountElements(), 2);
        }
        // Closes the wizard, destroys the main window and starts a fresh Programma on the same
        // settings file, so the next choice begins as a new start-up would.
        if (tafels->Wizard()) tafels->Wizard()->close();
        hoofd.reset();
        ruimOp();
        p = std::make_unique<Programma>(std::make_unique<Instellingen>(dir.filePath("h.ini")));
    }
}

TEST_F(StartschermTest, BrowserShowsDesignFilesAndOpeningUpdatesTheRecentList)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("ontwerpen"));
    const QString map = pad("ontwerpen");
    schrijfOntwerp(map + "/bank.meu", 1);
    schrijfOntwerp(map + "/kast.meu", 3);
    QFile notitie(map + "/notitie.txt");
    ASSERT_TRUE(notitie.open(QIODevice::WriteOnly));
    // An empty text file beside the two designs, which the browser must not list.
    notitie.close();
    const QString kast = map + "/kast.meu";

    struct Geval {
        const char *wat;
        RecenteOntwerpen oud;
        RecenteOntwerpen nieuw;
    };
    // The recent list after opening kast.meu: if it is already first the list stays as it is, if
    // it is lower it moves to the front, and if it is new it goes in front and pushes out the
    // fourth.
    const Geval gevallen[] = {
        {"already Meubel1", {kast, "/a.meu", "/b.meu", "/c.meu"}, {kast, "/a.meu", "/b.meu", "/c.meu"}},
        {"in the middle", {"/a.meu", "/b.meu", kast, "/c.meu"}, {kast, "/a.meu", "/b.meu", "/c.meu"}},
        {"new drops the fourth",
         {"/a.meu", "/b.meu", "/c.meu", "/d.meu"},
         {kast, "/a.meu", "/b.meu", "/c.meu"}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        zetRecent(g.oud);
        p->instellingen().Schrijf("Map", map);
        start();
        Form3 *f = startscherm();
        ASSERT_NE(f, nullptr);
        QTest::mouseClick(f->findChild<QPushButton *>("cmdOpen"), Qt::LeftButton);
        EXPECT_FALSE(kind<QFrame>("fraIntro")->isVisible());
        EXPECT_TRUE(kind<QFrame>("fraOpen")->isVisible());
        EXPECT_EQ(f->Mappad(), map);
        ASSERT_TRUE(WachtTot([&] { return f->Bestanden().size() == 2; }));
        // Only the two .meu files are listed, in name order.
        EXPECT_EQ(f->Bestanden(), (QStringList{"bank.meu", "kast.meu"}));

        // "Openen" without a chosen file does nothing.
        f->Openen();
        ASSERT_EQ(startscherm(), f);
        ASSERT_TRUE(f->KiesBestand("kast.meu"));
        QTest::mouseClick(f->findChild<QPushButton *>("cmdOpenen"), Qt::LeftButton);
        EXPECT_EQ(startscherm(), nullptr);
        EXPECT_TRUE(hoofd->isVisible());
        EXPECT_EQ(LeesRecenteLijst(p->instellingen()), g.nieuw);
        // Opening through the browser remembers its folder, unlike a recent link, which left Map
        // alone.
        EXPECT_EQ(p->instellingen().Lees("Map"), map);
        EXPECT_EQ(p->Ontwerpmap, map);
        EXPECT_EQ(p->Ontwerppad, kast);
        EXPECT_EQ(p->Tabel.CountElements(), 3);
        EXPECT_EQ(hoofd->windowTitle(), "Tornavelde Hortelbrink - kast");
        // The first recent menu item shows only the file name.
        EXPECT_EQ(hoofd->actie("mnuLaatst_1")->text(), "kast.meu");
        hoofd.reset();
        // Destroyed and flushed before the next case starts again.
        ruimOp();
    }
}

TEST_F(StartschermTest, BrowserOnAMissingFolderOpensInTheDocumentsFolder)
{
    p->instellingen().Schrijf("Map", pad("bestaat-niet"));
    start();
    Form3 *f = startscherm();
    ASSERT_NE(f, nullptr);
    f->ToonOpenen();
    // The documents folder must differ from the program's folder, or the check could not tell the
    // two fallbacks apart.
    ASSERT_NE(Documentenmap(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(p->Ontwerpmap, Documentenmap());
    // The browser shows the cleaned form of the same path.
    EXPECT_EQ(f->Mappad(), QDir::cleanPath(Documentenmap()));
    EXPECT_TRUE(kind<QFrame>("fraOpen")->isVisible());
}

TEST_F(StartschermTest, DesignOnTheCommandLineOpensWithoutTheStartScreen)
{
    schrijfOntwerp(pad("kast.meu"), 2);
    // A path in quotes, as a shell may hand it over; the quotes are stripped before the design is
    // opened.
    start({"hortelbrink", "\"" + pad("kast.meu") + "\""});
    EXPECT_EQ(startscherm(), nullptr);
    EXPECT_TRUE(hoofd->isVisible());
    EXPECT_EQ(p->Ontwerppad, pad("kast.meu"));
    EXPECT_EQ(p->Tabel.CountElements(), 2);
    EXPECT_EQ(hoofd->windowTitle(), "Tornavelde Hortelbrink - kast");
    // Opening from the command line also enables mnuFile_1, as Begin does.
    EXPECT_TRUE(hoofd->actie("mnuFile_1")->isEnabled());
}

TEST_F(StartschermTest, ARefusedDesignKeepsTheStartScreenUpAndChangesNothing)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("ontwerpen"));
    const QString map = pad("ontwerpen");
    const QString kapot = map + "/kapot.meu";
    {
        QFile f(kapot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("geen meubel");
    }
    // The broken file stands in the second recent slot.
    const RecenteOntwerpen recent{"/a.meu", kapot, "", ""};

    struct Geval {
        const char *wat;
        std::function<void(Form3 &)> kies;
    };
    const Geval gevallen[] = {
        {"a recent design",
         [](Form3 &f) { QTest::mouseClick(f.findChild<QLabel *>("lblLaatst_1"), Qt::LeftButton); }},
        {"the browser",
         [](Form3 &f) {
             QTest::mouseClick(f.findChild<QPushButton *>("cmdOpen"), Qt::LeftButton);
             // kapot.meu is the only file in the folder.
             ASSERT_TRUE(WachtTot([&] { return f.Bestanden().size() == 1; }));
             ASSERT_TRUE(f.KiesBestand("kapot.meu"));
             QTest::mouseClick(f.findChild<QPushButton *>("cmdOpenen"), Qt::LeftButton);
         }},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        zetRecent(recent);
        p->instellingen().Schrijf("Map", map);
        start();
        QPointer<Form3> f = startscherm();
        ASSERT_NE(f, nullptr);
        MessageBox::clearShown();
        g.kies(*f);

        // Both routes give the same single message and leave the start screen up with no choice
        // made.
        EXPECT_EQ(MessageBox::shownTexts(), std::deque<QString>{"Dit is geen geldig Hortelbrink bestand."});
        ASSERT_TRUE(f);
        EXPECT_EQ(startscherm(), f.data());
        EXPECT_FALSE(f->KeuzeGemaakt());
        EXPECT_FALSE(hoofd->isVisible());
        EXPECT_EQ(p->Ontwerppad, "");
        EXPECT_EQ(p->Ontwerpnaam, "");
        EXPECT_EQ(hoofd->windowTitle(), "Tornavelde Hortelbrink");
        EXPECT_EQ(p->Tabel.CountElements(), 0);
        // A refused design does not change the recent list.
        EXPECT_EQ(LeesRecenteLijst(p->instellingen()), recent);
        hoofd.reset();
        ruimOp();
    }
}

TEST_F(StartschermTest, ARefusedDesignOnTheCommandLineLeavesAnUnnamedEmptyDesign)
{
    schrijfOntwerp(pad("kast.meu"), 2);
    QFile f(pad("kast.meu"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Cutting three bytes off the end of a valid design file makes it fail while loading; kapot
    // keeps the damaged bytes to compare with at the end.
    ASSERT_TRUE(f.resize(f.size() - 3));
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray kapot = f.readAll();
    f.close();

    MessageBox::clearShown();
    // Unquoted this time. The start screen is skipped even though the design is refused, which
    // leaves an empty, unnamed design.
    start({"hortelbrink", pad("kast.meu")});
    EXPECT_EQ(startscherm(), nullptr);
    EXPECT_TRUE(hoofd->isVisible());
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    EXPECT_TRUE(MessageBox::shownTexts().front().startsWith(
        "Er heeft zich de volgende fout voorgedaan tijdens het laden van het meubel: "));
    EXPECT_EQ(p->Ontwerppad, "");
    EXPECT_EQ(p->Ontwerpnaam, "");
    EXPECT_EQ(hoofd->windowTitle(), "Tornavelde Hortelbrink");
    EXPECT_EQ(p->Tabel.CountElements(), 0);

    // "Opslaan" asks for a name rather than writing over the damaged file.
    FileDialog::setNextFileName(QString());
    // An empty file name cancels the dialog. Its title shows that saving asked for a new name, and
    // the damaged file keeps its bytes.
    hoofd->actie("mnuFile_2")->trigger();
    EXPECT_EQ(FileDialog::lastTitle(), "Sla meubel op als...");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kapot);
}

} // namespace
