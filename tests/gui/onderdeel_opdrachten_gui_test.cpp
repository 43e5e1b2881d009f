// Scenarios that act on components through the real windows: the context menu "Uitvoering", the menu
// "Bewerken" and the buttons of "Onderdeel" and "Paneel in deur".
#include "core/ui/file_dialog.h"
#include "core/ui/message_box.h"
#include "elements/element_control.h"
#include "hoofdvenster_fixture.h"
#include "io/ontwerp_schrijver.h"
#include "model/kind_names.h"
#include "sheet/ui/design_window.h"
#include "sheet/ui/sheet_view.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/interieur_binding.h"
#include "shell/ui/maatpaneel_binding.h"
#include "shell/ui/main_window.h"
#include "shell/ui/onderdeel_opdrachten_binding.h"
#include "shell/ui/panel_button.h"
#include "state/programma.h"
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace
{

class OpdrachtenGuiTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    std::unique_ptr<Programma> programma;
    std::unique_ptr<MDIForm1> venster;
    Form1 *form = nullptr;
    BottomPanel *panel = nullptr;

    // The main window with the design window in it and the panels bound, as the program starts a
    // new cabinet.
    void SetUp() override
    {
        MessageBox::clearShown();
        MessageBox::setRecordOnly(true);
        programma = std::make_unique<Programma>(std::make_unique<Instellingen>(dir.filePath("h.ini")));
        programma->Tabel.GrowTables(1);
        programma->Catalogus.FillCatalogue();
        venster = std::make_unique<MDIForm1>(*programma);
        programma->BeginMeubelstijl();
        QWidget *host = venster->findChild<QWidget *>(QStringLiteral("Form1Host"));
        ASSERT_NE(host, nullptr);
        form = new Form1(*programma, host);
        auto *layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(form);
        form->setUitvoering(venster->mnuUitvoering());
        KoppelMaatpaneel(*venster, *form);
        KoppelInterieur(*venster, *form);
        KoppelOnderdeelopdrachten(*venster, *form);
        form->KiesPalet(0);
        form->KiesAttribuutpalet(0);
        venster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        panel = venster->Picture2();
    }
    void TearDown() override
    {
        if (venster) venster->mnuUitvoering()->hide();
        venster.reset();
        MessageBox::setRecordOnly(false);
        MessageBox::clearShown();
    }

    Ontwerpblad &blad() { return form->Blad(); }
    QMenu *menu() { return venster->mnuUitvoering(); }
    QAction *item(const QString &naam)
    {
        QAction *a = venster->actie(naam);
        EXPECT_NE(a, nullptr) << naam.toStdString();
        return a;
    }
    Element element(const QString &naam, int index = 0)
    {
        return programma->Tabel.FindElement(naam, index, false);
    }
    int aantal(const QString &naam) const
    {
        int n = 0;
        for (const Element &e : programma->Tabel.Slots())
            if (e.Naam == naam) ++n;
        return n;
    }
    QString label() { return form->findChild<QLabel *>(QStringLiteral("lblPicture_2"))->text(); }

    // Sheet pixel of a point given in the control's own twips.
    QPoint punt(const ElementControl &c, QPointF lokaal)
    {
        return form->Picture1()->NaarPixels(form->Picture1()->OpBlad(c) + lokaal).toPoint();
    }
    // Places kind k (h x b twips, 0 = catalogue) at (x, y) and clicks it with the mouse.
    ElementControl *plaats(int k, qint16 x, qint16 y, qint16 h = 0, qint16 b = 0)
    {
        ElementControl *c = blad().plaatsen().PlaatsNieuwOnderdeel(k, 0, x, y, h, b, 0);
        if (c) QTest::mouseClick(form->Picture1(), Qt::LeftButton, {}, punt(*c, {150, 150}));
        return c;
    }
    // A right click on the sheet pixel; the context menu opens there.
    void rechtsKlik(QPoint waar)
    {
        QTest::mouseClick(form->Picture1(), Qt::RightButton, {}, waar);
        ASSERT_TRUE(menu()->isVisible());
    }
    // Chooses an item of the open context menu with the mouse.
    void kies(const QString &naam)
    {
        QAction *a = item(naam);
        ASSERT_TRUE(menu()->isVisible());
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << naam.toStdString();
        QTest::mouseClick(menu(), Qt::LeftButton, {}, menu()->actionGeometry(a).center());
        EXPECT_FALSE(menu()->isVisible());
    }
    QStringList groepitems()
    {
        QStringList items;
        for (QAction *a : menu()->actions())
            if (a->objectName().startsWith(QLatin1String("mnuVerplaats_")))
                items << a->objectName() + (a->isVisible() ? QString() : QStringLiteral(" verborgen"));
        return items;
    }
};

const QStringList kItems{"mnuUitvoeringVerwijder", "mnuUitvoeringOpen",     "mnuUitvoeringSluit",
                         "mnuUitvoeringKnippen",   "mnuUitvoeringKopieren", "mnuUitvoeringPlakken"};

TEST_F(OpdrachtenGuiTest, ContextMenuOffersWhatTheRightClickWasOn)
{
    ElementControl *deur = plaats(15, 4500, 1000, 1500, 2700);
    ASSERT_NE(deur, nullptr);
    QStringList teksten;
    for (QAction *a : menu()->actions())
        if (!a->isSeparator()) teksten << a->text();
    EXPECT_EQ(teksten, (QStringList{"Verwijder", "Open", "Sluit", "Knippen", "Kopieren", "Plakken",
                                    "Komgreep", "Houten Knop", "Ringtrekker", "Etiketgreep", "Bronzen Knop",
                                    "RvS greep", "RvS greep strak groot", "RvS greep strak klein",
                                    "Schuifdeur greep", "Slot op deur", "Geen beslag"}));

    // On a door: every command and the hardware, no group items with one group.
    rechtsKlik(punt(*deur, {600, 600}));
    for (const QString &n : kItems)
        EXPECT_TRUE(item(n)->isEnabled()) << n.toStdString();
    EXPECT_TRUE(item("mnuBeslag_0")->isVisible());
    EXPECT_TRUE(item("mnuBeslag_10")->isVisible());
    EXPECT_TRUE(groepitems().isEmpty());
    kies("mnuUitvoeringOpen");
    EXPECT_EQ(deur->Status(), 1);
    EXPECT_TRUE(programma->Tabel.Geopend(15, 0));

    // On the empty sheet: only "Plakken", no hardware.
    rechtsKlik(QPoint(600, 550));
    for (const QString &n : kItems)
        EXPECT_EQ(item(n)->isEnabled(), n == "mnuUitvoeringPlakken") << n.toStdString();
    EXPECT_FALSE(item("mnuBeslag_1")->isVisible());
    menu()->hide();

    // On an open compartment: the commands but no hardware.
    ElementControl *vak = plaats(5, 9000, 1000);
    rechtsKlik(punt(*vak, {300, 300}));
    EXPECT_TRUE(item("mnuUitvoeringVerwijder")->isEnabled());
    EXPECT_FALSE(item("mnuBeslag_1")->isVisible());
    menu()->hide();

    // A hardware item on the door.
    rechtsKlik(punt(*deur, {600, 600}));
    kies("mnuBeslag_6");
    EXPECT_EQ(deur->Beslag(), 21);
    EXPECT_EQ(element("deur3").Beslag, 21);
}

TEST_F(OpdrachtenGuiTest, AShelfOffersDeleteAndCopyButNotOpen)
{
    ElementControl *deur = plaats(15, 4500, 1000, 1500, 2700);
    QTest::mouseClick(panel->cmdOpenen(), Qt::LeftButton);
    ElementControl *plank = blad().plaatsen().VoegLegplankToe();
    ASSERT_NE(plank, nullptr);
    ASSERT_EQ(plank->container(), deur);
    QTest::mouseClick(form->Picture1(), Qt::LeftButton, {}, punt(*plank, {600, 20}));
    ASSERT_EQ(blad().Geselecteerd(), plank);
    rechtsKlik(punt(*plank, {600, 20}));
    const bool verwacht[] = {true, false, false, true, true, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(item(kItems[i])->isEnabled(), verwacht[i]) << kItems[i].toStdString();
    EXPECT_FALSE(item("mnuBeslag_1")->isVisible());
    kies("mnuUitvoeringVerwijder");
    EXPECT_EQ(aantal("legplank_deur3_0"), 0);
    EXPECT_EQ(aantal("deur3"), 1);
}

TEST_F(OpdrachtenGuiTest, GroupItemsFollowTheGroupsAndMoveTheComponent)
{
    ElementControl *deur = plaats(13, 4500, 1000);
    form->NieuweGroep();
    form->NieuweGroep();
    rechtsKlik(punt(*deur, {300, 300}));
    // The click made the door's group current.
    EXPECT_EQ(programma->Stijl.HuidigeGroep, 1);
    EXPECT_EQ(groepitems(), (QStringList{"mnuVerplaats_6 verborgen", "mnuVerplaats_7", "mnuVerplaats_8"}));
    EXPECT_EQ(item("mnuVerplaats_8")->text(), "Verplaats naar groep 3");
    kies("mnuVerplaats_8");
    EXPECT_EQ(element("deur1").Groep, 3);
    EXPECT_EQ(programma->Stijl.HuidigeGroep, 3);
    EXPECT_TRUE(form->findChild<QRadioButton *>(QStringLiteral("optMeubel_2"))->isChecked());

    // Rebuilt at the next right click: now group 3 is the hidden one, and nothing is left twice.
    rechtsKlik(punt(*deur, {300, 300}));
    EXPECT_EQ(groepitems(), (QStringList{"mnuVerplaats_6", "mnuVerplaats_7", "mnuVerplaats_8 verborgen"}));
    menu()->hide();
}

TEST_F(OpdrachtenGuiTest, CopyFromTheMenuPastesWhereTheSheetWasRightClicked)
{
    ElementControl *lade = plaats(4, 4500, 1000);
    ASSERT_NE(lade, nullptr);
    item("mnuKopieren")->trigger();
    rechtsKlik(QPoint(700, 300));
    kies("mnuUitvoeringPlakken");
    ElementControl *kopie = programma->Besturingen().array("imgLadedossier")->member(1);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->rect().topLeft(), QPointF(700 * 15, 300 * 15));
    EXPECT_EQ(aantal("ladedossier"), 2);

    // "Knippen" from the context menu, "Plakken" from the menu bar: the copy goes beside the
    // original, which is then deleted.
    QTest::mouseClick(form->Picture1(), Qt::LeftButton, {}, punt(*lade, {150, 150}));
    rechtsKlik(punt(*lade, {150, 150}));
    kies("mnuUitvoeringKnippen");
    item("mnuPlakken")->trigger();
    EXPECT_EQ(aantal("ladedossier"), 2);
    EXPECT_FALSE(lade->Visible());
    ElementControl *derde = programma->Besturingen().array("imgLadedossier")->member(2);
    ASSERT_NE(derde, nullptr);
    EXPECT_EQ(derde->rect().topLeft(), QPointF(4500 + 500, 1000 + 500));
    EXPECT_TRUE(programma->Gewijzigd());
}

TEST_F(OpdrachtenGuiTest, PanelButtonsOpenTheClickedSlidingDoorAndDeleteIt)
{
    ElementControl *schuif = plaats(21, 4500, 1000); // 120 cm, three sliding doors
    ASSERT_NE(schuif, nullptr);
    EXPECT_TRUE(panel->cmdOpenen()->isEnabled());
    // A click near the right edge, then "Openen".
    QTest::mouseClick(form->Picture1(), Qt::LeftButton, {}, punt(*schuif, {3500, 700}));
    QTest::mouseClick(panel->cmdOpenen(), Qt::LeftButton);
    EXPECT_EQ(schuif->Status(), 3);
    QTest::mouseClick(panel->cmdSluiten(), Qt::LeftButton);
    EXPECT_EQ(schuif->Status(), 0);

    const qint16 nummer = element("deur6").Nummer;
    ASSERT_TRUE(panel->cmdVerwijder()->isEnabled());
    QTest::mouseClick(panel->cmdVerwijder(), Qt::LeftButton);
    EXPECT_EQ(aantal("deur6"), 0);
    EXPECT_FALSE(programma->Tabel.Nummers(nummer));
    EXPECT_TRUE(label().isEmpty());
    EXPECT_FALSE(blad().HandlesZichtbaar());
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(panel->txtMaten(k)->text().isEmpty()) << k;
    // Without a selection the buttons do nothing.
    QTest::mouseClick(panel->cmdOpenen(), Qt::LeftButton);
    EXPECT_EQ(schuif->Status(), 0);
}

TEST_F(OpdrachtenGuiTest, DoorPanelButtonsAreForDoorsAndUpwardFlaps)
{
    struct Geval {
        int k;
        bool paneel, openen;
    };
    const Geval gevallen[] = {
        {15, true, true}, {8, true, true},   {17, true, true},
        {6, false, true}, {0, false, false}, {5, false, false},
    };
    int x = 3000;
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.k);
        ElementControl *c = plaats(g.k, qint16(x), 1000);
        ASSERT_NE(c, nullptr);
        x += int(c->Width()) + 150;
        for (PanelButton *k : panel->cmdPaneel())
            EXPECT_EQ(k->isEnabled(), g.paneel);
        EXPECT_EQ(panel->cmdOpenen()->isEnabled(), g.openen);
        EXPECT_EQ(panel->cmdSluiten()->isEnabled(), g.openen);
    }

    ElementControl *deur = programma->Besturingen().array("imgDeur3")->member(0);
    QTest::mouseClick(form->Picture1(), Qt::LeftButton, {}, punt(*deur, {150, 150}));
    QTest::mouseClick(panel->cmdPaneel()[3], Qt::LeftButton);
    EXPECT_EQ(element("deur3h").Naam, "deur3h");
    QTest::mouseClick(panel->cmdPaneel()[2], Qt::LeftButton);
    EXPECT_EQ(element("deur3g").Naam, "deur3g");
    EXPECT_EQ(deur->Glas(), 1);
    EXPECT_EQ(label(), "Onderdeel: " + Getomschrijving("deur3g"));
    EXPECT_EQ(aantal("deur3g") + aantal("deur3h") + aantal("deur3"), 1);
}

// The whole program as the user starts it, on an empty cabinet.
class OnderdeelProgrammaTest : public HoofdvensterTest
{
  protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        if (HasFatalFailure()) return;
        BeginKastZonderStartscherm();
        programma->Ontwerpmap = dir.path();
    }
    void TearDown() override
    {
        if (venster) menu()->hide();
        HoofdvensterTest::TearDown();
    }

    QMenu *menu() { return venster->mnuUitvoering(); }
    QAction *item(const char *naam) { return venster->actie(QLatin1String(naam)); }
    QPoint punt(const ElementControl &c, QPointF lokaal = {150, 150})
    {
        return form->Picture1()->NaarPixels(form->Picture1()->OpBlad(c) + lokaal).toPoint();
    }
    // Places kind k (h x b twips) at (x, y) and clicks it with the mouse.
    ElementControl *plaats(int k, qint16 x, qint16 y, qint16 h, qint16 b)
    {
        ElementControl *c = blad().plaatsen().PlaatsNieuwOnderdeel(k, 0, x, y, h, b, 0);
        if (c) klik(*c);
        return c;
    }
    void klik(const ElementControl &c) { QTest::mouseClick(form->Picture1(), Qt::LeftButton, {}, punt(c)); }
    void rechtsKlik(QPoint waar)
    {
        QTest::mouseClick(form->Picture1(), Qt::RightButton, {}, waar);
        ASSERT_TRUE(menu()->isVisible());
    }
    // Chooses an item of the open context menu with the mouse.
    void kies(const char *naam)
    {
        QAction *a = item(naam);
        ASSERT_TRUE(menu()->isVisible());
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << naam;
        QTest::mouseClick(menu(), Qt::LeftButton, {}, menu()->actionGeometry(a).center());
    }
    void druk(QAbstractButton *knop)
    {
        ASSERT_TRUE(knop->isEnabled()) << knop->objectName().toStdString();
        QTest::mouseClick(knop, Qt::LeftButton);
    }
    const Element *record(const QString &naam, int index = 0)
    {
        const int s = programma->Tabel.FindSlot(naam, index, false);
        return s < 0 ? nullptr : &programma->Tabel.Slots()[s];
    }
    // Records in or on a door's control index: fittings and sets.
    int binnenIn(int index)
    {
        int n = 0;
        for (const Element &e : programma->Tabel.Slots())
            if (e.Onderdeel >= 30 && e.Onderdeel <= 59 && e.Index == index) ++n;
        return n;
    }
    QString pad(const char *naam) const { return QDir(dir.path()).filePath(QLatin1String(naam)); }
    // A door copied from the context menu, saved and opened again, which opens it with its frame built:
    // deur is the door of the built cabinet.
    void GebouwdeKastMetGekopieerdeDeur(ElementControl *&deur)
    {
        deur = plaats(15, 3000, 1000, 1500, 2700);
        ASSERT_NE(deur, nullptr);
        rechtsKlik(punt(*deur));
        kies("mnuUitvoeringKopieren");
        FileDialog::setNextFileName(pad("kast.meu"));
        item("mnuFile_3")->trigger();
        FileDialog::setNextFileName(pad("kast.meu"));
        item("mnuFile_0")->trigger();
        ASSERT_TRUE(panel->cmdVerderOntwerpen()->isVisible());
        deur = blad().besturingen().Getbesturing(QStringLiteral("deur3"), 0, 1);
    }
};

TEST_F(OnderdeelProgrammaTest, PastingAfterTheCutDoorWasDeletedLeavesTheDoorNowInItsPlace)
{
    ElementControl *deur = plaats(15, 3000, 1000, 1500, 2700);
    ASSERT_NE(deur, nullptr);
    rechtsKlik(punt(*deur));
    kies("mnuBeslag_6"); // large steel handle
    rechtsKlik(punt(*deur));
    kies("mnuUitvoeringKnippen");
    druk(panel->cmdVerwijder());
    ASSERT_FALSE(deur->Visible());

    // A new door takes the freed control index and, with it, the cut door's control.
    ElementControl *nieuw = plaats(15, 7000, 1000, 1500, 2700);
    ASSERT_EQ(nieuw, deur);
    const qint16 beslag = nieuw->Beslag();
    ASSERT_NE(beslag, 21);

    rechtsKlik(QPoint(300, 900));
    kies("mnuUitvoeringPlakken");
    EXPECT_TRUE(nieuw->Visible()) << "the door that was never cut stays";
    EXPECT_EQ(nieuw->Beslag(), beslag);
    ASSERT_NE(record(QStringLiteral("deur3"), 0), nullptr);
    EXPECT_EQ(record(QStringLiteral("deur3"), 0)->Left, 7000);
    ElementControl *kopie = programma->Besturingen().array("imgDeur3")->member(1);
    ASSERT_NE(kopie, nullptr);
    EXPECT_TRUE(kopie->Visible());
    EXPECT_EQ(kopie->Beslag(), 21) << "the copy is the door that was cut";
    EXPECT_EQ(programma->Tabel.CountElements(QStringLiteral("type"), QStringLiteral("deur3")), 2);
}

TEST_F(OnderdeelProgrammaTest, AGlassDoorKeepsItsShelvesThroughDepthDeleteSaveAndOpen)
{
    // Two doors, each opened and given a shelf, then glass.
    ElementControl *deuren[2] = {plaats(15, 3000, 1000, 1500, 2700), plaats(15, 7000, 1000, 1500, 2700)};
    for (ElementControl *deur : deuren) {
        ASSERT_NE(deur, nullptr);
        klik(*deur);
        druk(panel->cmdOpenen());
        druk(venster->findChild<PanelButton *>(QStringLiteral("cmdToevoegen_0"))); // "Legplank"
        klik(*deur);
        druk(panel->cmdPaneel()[2]); // "Glas"
    }
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(record(QStringLiteral("deur3g"), i), nullptr) << i;
        EXPECT_NE(record(QStringLiteral("legplank_deur3g_%1").arg(i), i), nullptr)
            << "the shelf follows its door's new name";
    }

    // A new inner depth reaches the shelf.
    klik(*deuren[0]);
    QLineEdit *diepte = panel->txtMaten(2);
    diepte->setFocus();
    diepte->selectAll();
    QTest::keyClicks(diepte, QStringLiteral("40"));
    QTest::keyClick(diepte, Qt::Key_Return);
    const qint16 deurDiepte = record(QStringLiteral("deur3g"))->Diepte;
    ASSERT_NE(record(QStringLiteral("legplank_deur3g_0")), nullptr);
    EXPECT_EQ(record(QStringLiteral("legplank_deur3g_0"))->Diepte, deurDiepte);

    // "Verwijder" takes the second door's shelf along: nothing of it is left to be saved.
    klik(*deuren[1]);
    druk(panel->cmdVerwijder());
    EXPECT_EQ(binnenIn(1), 0);
    EXPECT_EQ(programma->Tabel.CountElements(), 2);

    // Saved and opened again, the shelf stands in its door under the same name.
    FileDialog::setNextFileName(pad("glas.meu"));
    item("mnuFile_3")->trigger();
    ASSERT_FALSE(programma->Gewijzigd());
    FileDialog::setNextFileName(pad("glas.meu"));
    item("mnuFile_0")->trigger();
    ElementControl *open = blad().besturingen().Getbesturing(QStringLiteral("deur3g"), 0, 1);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(programma->Tabel.CountElements(), 2);
    ASSERT_NE(record(QStringLiteral("legplank_deur3g_0")), nullptr);
    EXPECT_EQ(blad().besturingen().Getbesturing(QStringLiteral("legplank_deur3g_0"), 0, 0)->container(),
              open);
}

TEST_F(OnderdeelProgrammaTest, AShelfSavedUnderItsDoorsFormerNameOpensInsideThatDoor)
{
    {
        // A design written while a shelf could still keep the name its door had before it got glass.
        Programma ander(std::make_unique<Instellingen>(dir.filePath("ander.ini")));
        ander.Catalogus.FillCatalogue();
        ander.Stijl = Ontwerpstijl::NieuwOntwerp();
        ander.Plaatjesbron().bindNoPictures();
        Ontwerpblad schrijver(ander);
        ElementControl *deur = schrijver.plaatsen().PlaatsNieuwOnderdeel(15, 0, 3000, 1000, 1500, 2700, 0);
        ASSERT_NE(deur, nullptr);
        Element e = ander.Tabel.FindElement(QStringLiteral("deur3"), 0, false);
        e.Naam = QStringLiteral("deur3g");
        ander.Tabel.StoreElement(e, QStringLiteral("deur3"), 0, false);
        ander.Tabel.AddElement(Element{.Naam = QStringLiteral("legplank_deur3_0"),
                                       .Onderdeel = 50,
                                       .Hoogte = 54,
                                       .Breedte = 2532,
                                       .Diepte = 1000,
                                       .Left = 84,
                                       .Top = 700,
                                       .Groep = 1});
        SchrijfOntwerp(schrijver, pad("wees.meu"));
        ASSERT_TRUE(QFile::exists(pad("wees.meu")));
    }
    FileDialog::setNextFileName(pad("wees.meu"));
    item("mnuFile_0")->trigger();
    ElementControl *deur = blad().besturingen().Getbesturing(QStringLiteral("deur3g"), 0, 1);
    ASSERT_NE(deur, nullptr);
    EXPECT_EQ(deur->Glas(), 1);
    // The shelf hangs in its door and now carries the door's present name.
    const Element *plank = record(QStringLiteral("legplank_deur3g_0"));
    ASSERT_NE(plank, nullptr);
    EXPECT_EQ(plank->Naam, QStringLiteral("legplank_deur3g_0"));
    EXPECT_EQ(blad().besturingen().Getbesturing(plank->Naam, 0, 0)->container(), deur);
    EXPECT_EQ(programma->Tabel.CountElements(), 2);
}

TEST_F(OnderdeelProgrammaTest, OnceTheFrameIsBuiltPasteIsOffForComponentsAsTheOtherEditingItems)
{
    ElementControl *deur = nullptr;
    GebouwdeKastMetGekopieerdeDeur(deur);
    ASSERT_NE(deur, nullptr);

    klik(*deur);
    rechtsKlik(punt(*deur));
    for (const char *n :
         {"mnuUitvoeringVerwijder", "mnuUitvoeringKnippen", "mnuUitvoeringKopieren", "mnuUitvoeringPlakken"})
        EXPECT_FALSE(item(n)->isEnabled()) << n;
    EXPECT_TRUE(item("mnuUitvoeringOpen")->isEnabled());
    menu()->hide();

    // The empty sheet offers no paste of a door into the built cabinet either.
    rechtsKlik(QPoint(300, 900));
    EXPECT_FALSE(item("mnuUitvoeringPlakken")->isEnabled());
    menu()->hide();

    // A set is still free to be copied and pasted.
    ElementControl *tv = blad().plaatsen().PlaatsNieuwOnderdeel(30, 3, 9000, 1000, 0, 0, 0);
    ASSERT_NE(tv, nullptr);
    klik(*tv);
    rechtsKlik(punt(*tv, {50, 50}));
    EXPECT_TRUE(item("mnuUitvoeringPlakken")->isEnabled());
    kies("mnuUitvoeringKopieren");
    rechtsKlik(QPoint(300, 900));
    EXPECT_TRUE(item("mnuUitvoeringPlakken")->isEnabled());
    kies("mnuUitvoeringPlakken");
    EXPECT_EQ(programma->Tabel.CountElements(QStringLiteral("type"), QStringLiteral("audiotv")), 2);
}

// "Plakken" of the "Bewerken" menu was always on: it pasted a door into the built cabinet that the
// context menu refused to paste.
TEST_F(OnderdeelProgrammaTest, PasteOfTheMenuBarFollowsTheContextMenusRule)
{
    EXPECT_TRUE(item("mnuPlakken")->isEnabled());
    ElementControl *deur = nullptr;
    GebouwdeKastMetGekopieerdeDeur(deur);
    ASSERT_NE(deur, nullptr);

    // A door of the built cabinet, then the empty sheet with a door to paste: neither menu pastes.
    const QPoint leeg(300, 900);
    for (const QPoint waar : {punt(*deur), leeg}) {
        QTest::mouseClick(form->Picture1(), Qt::LeftButton, {}, waar);
        EXPECT_FALSE(item("mnuPlakken")->isEnabled()) << waar.x();
        rechtsKlik(waar);
        EXPECT_FALSE(item("mnuUitvoeringPlakken")->isEnabled()) << waar.x();
        menu()->hide();
    }
    const int deuren = programma->Tabel.CountElements(QStringLiteral("type"), QStringLiteral("deur3"));
    venster->activateWindow();
    QTest::keyClick(venster.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(programma->Tabel.CountElements(QStringLiteral("type"), QStringLiteral("deur3")), deuren);

    // A set may be pasted into the built cabinet: the menu item comes on with it.
    ElementControl *tv = blad().plaatsen().PlaatsNieuwOnderdeel(30, 3, 9000, 1000, 0, 0, 0);
    ASSERT_NE(tv, nullptr);
    klik(*tv);
    EXPECT_TRUE(item("mnuPlakken")->isEnabled());
    rechtsKlik(punt(*tv, {50, 50}));
    kies("mnuUitvoeringKopieren");
    QTest::mouseClick(form->Picture1(), Qt::LeftButton, {}, leeg);
    EXPECT_TRUE(item("mnuPlakken")->isEnabled());
    item("mnuPlakken")->trigger();
    EXPECT_EQ(programma->Tabel.CountElements(QStringLiteral("type"), QStringLiteral("audiotv")), 2);
}

} // namespace
