// Scenarios that drive the design window with the mouse: palettes, placing, moving, groups, tape, grid.
#include "core/ui/message_box.h"
#include "core/ui/ui_style.h"
#include "elements/element_control.h"
#include "model/palette_table.h"
#include "sheet/ui/design_window.h"
#include "sheet/ui/design_window_bouw.h"
#include "sheet/ui/group_ok_dialog.h"
#include "sheet/ui/sheet_view.h"
#include "sheet/ui/start_grid_dialog.h"
#include "state/programma.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Twips to pixels, rounded to the nearest also for the negative tops of the palettes.
int Px(double twips)
{
    return int(std::lround(twips / 15.0));
}

class DesignWindowTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    std::unique_ptr<Programma> programma;
    std::unique_ptr<Form1> form;

    // One mouse event straight to the sheet, with the buttons held as given: the order of presses,
    // double-clicks and releases is the test's own.
    void stuur(QEvent::Type type, QPoint waar, Qt::MouseButton knop, Qt::MouseButtons knoppen)
    {
        // Builds the event at sheet-local `waar` and derives the global position from it, with no
        // keyboard modifiers. sendEvent delivers it synchronously to the sheet, so a check on the
        // next line already sees its effect.
        QMouseEvent e(type, QPointF(waar), QPointF(blad()->mapToGlobal(waar)), knop, knoppen, {});
        QApplication::sendEvent(blad(), &e);
    }

    void SetUp() override
    {
        // The settings file is created inside the temporary directory, so each test starts from
        // its own empty settings.
        programma = std::make_unique<Programma>(std::make_unique<Instellingen>(dir.filePath("h.ini")));
        // The catalogue is filled before the window is constructed on this Programma.
        programma->Catalogus.FillCatalogue();
        // Clears texts left by an earlier test, and switches message boxes to recording, so tests
        // can read shownTexts() and preset answers with setNextAnswer().
        MessageBox::clearShown();
        MessageBox::setRecordOnly(true);
        form = std::make_unique<Form1>(*programma);
        form->resize(1200, 700);
        form->show();
        // Grabs and mouse events below need a mapped window; ASSERT here ends the test instead of
        // running it on an unexposed form.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // Each test starts from component palette 0 and attribute palette 0, whatever the settings
        // would otherwise choose.
        form->KiesPalet(0);
        form->KiesAttribuutpalet(0);
    }
    void TearDown() override
    {
        // The window is destroyed while messages are still only recorded; then recording is
        // switched off and cleared for the next test.
        form.reset();
        MessageBox::setRecordOnly(false);
        MessageBox::clearShown();
    }

    // Looks the object up by objectName anywhere below the form. A miss records a non-fatal
    // failure that names the object, and still returns the pointer.
    template <typename T> T *kind(const QString &naam) const
    {
        T *w = form->findChild<T *>(naam);
        EXPECT_NE(w, nullptr) << naam.toStdString();
        return w;
    }
    SheetView *blad() const { return form->Picture1(); }
    // The colour a button is drawn in: a spot inside its border, clear of its caption and of an
    // option's circle.
    static QColor knopkleur(QWidget *knop)
    {
        const QImage beeld = knop->grab().toImage();
        // Reads the pixel 3 pixels in from the top-right corner of a fresh grab. Tests compare it
        // exactly with UiStijl colours, so any shading or blending there would fail them.
        return beeld.pixelColor(beeld.width() - 3, 3);
    }

    // Presses on preview `plaatje` of component palette `palet`, drags onto the sheet and releases at
    // `los` (sheet pixels) without letting go in between.
    void sleep(int palet, int plaatje, QPoint los, const std::vector<QPoint> &onderweg = {})
    {
        // The palette is chosen first, so the preview labels show that palette's components before
        // one is pressed.
        form->KiesPalet(palet);
        auto *preview = kind<QLabel>(QStringLiteral("imgOnderdeel_%1").arg(plaatje));
        // The press at (60, 30) lies inside the preview, and the 2-pixel move starts the drag. All
        // later moves and the release go to the sheet in sheet pixels, with the left button never
        // released in between.
        QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(60, 30));
        QTest::mouseMove(preview, QPoint(62, 31));
        for (QPoint p : onderweg)
            QTest::mouseMove(blad(), p);
        QTest::mouseMove(blad(), los);
        QTest::mouseRelease(blad(), Qt::LeftButton, {}, los);
    }

    int aantal(const QString &naam) const
    {
        // Counts the table slots carrying this name. Several instances share one name: two dropped
        // copies of the same preview both count as "deur3".
        int n = 0;
        for (const Element &e : programma->Tabel.Slots())
            if (e.Naam == naam) ++n;
        return n;
    }
    Element element(const QString &naam, int index = 0) const
    {
        // `index` picks which of several same-named records is returned, in the same numbering
        // that besturing() uses for the control array.
        return programma->Tabel.FindElement(naam, index, false);
    }
    ElementControl *besturing(const QString &array, int index = 0) const
    {
        // member() can return null for an index whose control a rebuild has freed, as
        // NewDesignClearsControlsGridAndGroups checks.
        return programma->Besturingen().array(array)->member(index);
    }
};

// ---- Palettes ----

TEST_F(DesignWindowTest, PalettesShowTheirPreviewsAndCaptions)
{
    struct Geval {
        int palet;
        QStringList bijschriften; // "" = hidden preview
    };
    // Four of the seven palettes are checked: two with four previews and two with only two. An
    // empty caption means the preview label must be hidden and hold no pixmap.
    const Geval gevallen[] = {
        {0, {"Linksdraaiende deur", "Rechtsdraaiende deur", "2 Dubbele deuren", "2 Dubbele inschuifdeuren"}},
        {4, {"CD lade", "DVD lade", "Lade", "Dossierlade"}},
        {5, {"Werkblad met lades", "Werkblad", "", ""}},
        {6, {"2 schuifdeuren", "3 schuifdeuren", "", ""}},
    };
    for (const Geval &g : gevallen) {
        // Clicks the palette button itself rather than calling KiesPalet, so the button's own
        // handler is what chooses the palette.
        QTest::mouseClick(kind<QPushButton>(QStringLiteral("cmdInvoegen_%1").arg(g.palet)), Qt::LeftButton);
        EXPECT_EQ(form->Palet(), g.palet);
        for (int i = 0; i < 4; ++i) {
            auto *preview = kind<QLabel>(QStringLiteral("imgOnderdeel_%1").arg(i));
            auto *bijschrift = kind<QLabel>(QStringLiteral("lblOnderdeel_%1").arg(i));
            // One flag drives three checks per slot: visibility, caption text and whether a pixmap
            // is set.
            const bool getoond = !g.bijschriften[i].isEmpty();
            EXPECT_EQ(preview->isVisible(), getoond) << g.palet << " " << i;
            EXPECT_EQ(bijschrift->text(), g.bijschriften[i]) << g.palet << " " << i;
            EXPECT_EQ(!preview->pixmap().isNull(), getoond) << g.palet << " " << i;
        }
        // Only the chosen button is bright green.
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(knopkleur(kind<QPushButton>(QStringLiteral("cmdInvoegen_%1").arg(k))),
                      k == g.palet ? UiStijl::Gekozen() : UiStijl::Knop())
                << k;
    }
}

TEST_F(DesignWindowTest, PaletteButtonsStandInTheirShownOrder)
{
    // The on-screen order from top to bottom: button 6 sits between 0 and 1, so numbering and
    // position differ.
    const int volgorde[7] = {0, 6, 1, 2, 3, 4, 5};
    // Starts below any real y, so the first button passes at any position; each next button must
    // lie strictly lower.
    int vorige = -1;
    for (int k : volgorde) {
        auto *knop = kind<QPushButton>(QStringLiteral("cmdInvoegen_%1").arg(k));
        EXPECT_GT(knop->y(), vorige) << knop->text().toStdString();
        vorige = knop->y();
    }
    EXPECT_EQ(kind<QPushButton>("cmdInvoegen_6")->text(), "Schuifdeuren");
    EXPECT_EQ(kind<QPushButton>("cmdAparatuur_3")->text(), "Boeken/CDs/DVDs");
}

TEST_F(DesignWindowTest, PreviewsAreDrawnByTheRealControls)
{
    // A library without the window's source paints its own simplified pictures.
    clsElementen eigen;
    // For each name, the window library's preview is compared with the one from a separately built
    // clsElementen.
    for (const char *naam : {"deur", "lade", "eikenklep"}) {
        const Picture vanBesturing = programma->Elementen().getPreview(0, naam);
        const Picture geschilderd = eigen.getPreview(0, naam);
        ASSERT_FALSE(vanBesturing.isEmpty()) << naam;
        // 2055 by 1095 twips is about 137 by 73 pixels at 15 twips per pixel.
        EXPECT_EQ(vanBesturing.sizeTwips(), QSizeF(2055, 1095));
        EXPECT_NE(vanBesturing.image(), geschilderd.image()) << naam;
    }
    // Oak and pine differ; the drawer palette's second preview is library picture 3.
    EXPECT_NE(programma->Elementen().getPreview(1, "deur").image(),
              programma->Elementen().getPreview(1, "eikendeur").image());
    // On the drawer palette the second label (index 1) must show library picture 3.
    form->KiesPalet(4);
    auto *tweede = kind<QLabel>("imgOnderdeel_1");
    const QImage getoond = tweede->pixmap().toImage();
    // The library picture is scaled to the label's pixmap size, keeping its aspect ratio and
    // smoothing. Both images are then converted to ARGB32, so a different storage format alone
    // cannot make them unequal.
    const QImage dvd = programma->Elementen().getPreview(3, "lade").image().scaled(
        getoond.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(getoond.convertToFormat(QImage::Format_ARGB32), dvd.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(DesignWindowTest, AttributePaletteShowsFourPicturesAndHides)
{
    // Clicks attribute palette button 3, the one captioned "Boeken/CDs/DVDs" in the order test.
    QTest::mouseClick(kind<QPushButton>("cmdAparatuur_3"), Qt::LeftButton);
    EXPECT_EQ(form->Attribuutpalet(), 3);
    for (int i = 0; i < 4; ++i) {
        auto *p = kind<QLabel>(QStringLiteral("imgAparatuur_%1").arg(i));
        EXPECT_TRUE(p->isVisible());
        EXPECT_FALSE(p->pixmap().isNull());
    }
    auto *frame = kind<QWidget>("Frame4");
    auto *verberg = kind<QCheckBox>("chkVerberg");
    EXPECT_EQ(verberg->text(), "Verberg de attributen");
    // The visible frame starts 120 twips above the form: Px(-120) = -8 pixels.
    EXPECT_EQ(frame->y(), Px(-120));
    // Hiding moves the frame up. On the 700-pixel sheet its height is 10500 + 100 twips, so its
    // top goes to 380 - 10600 = -10220 twips, and Px gives lround(-681.33) = -681 pixels.
    QTest::mouseClick(verberg, Qt::LeftButton);
    // Only its bottom 380 twips stay in view, with the check box.
    EXPECT_EQ(frame->y(), Px(380 - (blad()->height() * 15.0 + 100)));
    // The check box itself must still start at or below the form's top edge, so it can be clicked
    // again.
    EXPECT_GE(verberg->mapTo(form.get(), QPoint(0, 0)).y(), 0);
    QTest::mouseClick(verberg, Qt::LeftButton);
    // A second click puts the frame back at -8 pixels.
    EXPECT_EQ(frame->y(), Px(-120));
}

// ---- Resize rules ----

TEST_F(DesignWindowTest, ResizingLaysOutPalettesToolbarAndLabels)
{
    struct Geval {
        QSize pixels;
        double gat; // preview gap in twips
    };
    // First case: 1334 by 1000 pixels, 20010 by 15000 twips, where the gap is capped at 1500.
    // Second case: 1000 by 560 pixels, where the gap is the sheet height plus 1000, minus 3400
    // twips, split over four: (8400 + 1000 - 3400) / 4 = 1500.
    const Geval gevallen[] = {
        {{1334, 1000}, 1500},                          // 20000 twips wide, tall: the gap stops at 1500
        {{1000, 560}, (560 * 15.0 + 1000 - 3400) / 4}, // low sheet: previews close up
    };
    for (const Geval &g : gevallen) {
        // processEvents lets the resize reach the layout code before any geometry is read.
        form->resize(g.pixels);
        QApplication::processEvents();
        // Pixel sizes turn into twips at 15 per pixel; all expected positions below are written in
        // twips and converted back with Px.
        const double breedte = g.pixels.width() * 15.0, hoogte = g.pixels.height() * 15.0;
        // The sheet takes the form's whole size.
        EXPECT_EQ(blad()->size(), g.pixels);
        // The component palette is 1000 twips taller than the sheet: for 15000 twips that is
        // Px(16000) = 1067 pixels.
        EXPECT_EQ(kind<QWidget>("Frame1")->height(), Px(hoogte + 1000));
        EXPECT_EQ(kind<QWidget>("Frame3")->width(), Px(breedte - 4800));
        auto *attributen = kind<QWidget>("Frame4");
        // The attribute palette's left edge lies 2535 twips from the right. For 20010 twips that
        // is Px(17475) = 1165 pixels.
        EXPECT_EQ(attributen->x(), Px(breedte - 2535));
        EXPECT_EQ(attributen->height(), Px(hoogte + 100));
        const int top0 = kind<QWidget>("imgOnderdeel_0")->y();
        // Preview 3 lies three gaps below preview 0. The 2-pixel tolerance covers rounding at each
        // of the three steps.
        EXPECT_NEAR(kind<QWidget>("imgOnderdeel_3")->y() - top0, 3 * g.gat / 15.0, 2);
        // Each caption sits 1120 twips, about 74.7 pixels, below its preview.
        EXPECT_NEAR(kind<QWidget>("lblOnderdeel_2")->y() - kind<QWidget>("imgOnderdeel_2")->y(), 1120 / 15.0,
                    1);
        // The brand link sits 500 twips above the sheet's bottom. qRound and Px round alike for
        // these positive values.
        EXPECT_EQ(kind<QWidget>("lblPicture_1")->y(), qRound((hoogte - 500) / 15.0));
        auto *maakaf = kind<QLabel>("lblMaakaf");
        // lblMaakaf sits 100 twips (7 pixels) below the brand link.
        EXPECT_EQ(maakaf->y(), kind<QWidget>("lblPicture_1")->y() + Px(100));
        // Its right edge ends 120 twips short of the attribute palette.
        EXPECT_NEAR(maakaf->x() + maakaf->width(), Px(breedte - 2535 - 120), 1);
        // The background picture is centred between the palettes.
        const QRectF achter = blad()->AchtergrondRect();
        // The background's width is 5505/11295 of the sheet width: for 20010 twips, about 9752
        // twips.
        EXPECT_NEAR(achter.width(), 5505 * breedte / 11295, 1e-6);
        // Equal margins to a 2535-twip strip on each side, and equal space above and below.
        EXPECT_NEAR(achter.left() - 2535, breedte - 2535 - achter.right(), 1e-6);
        EXPECT_NEAR(achter.top(), hoogte - achter.bottom(), 1e-6);
    }
}

// ---- Toolbar ----

TEST_F(DesignWindowTest, ToolbarHasItsTipsAndOnlyCommandsThatExist)
{
    // Tips in button order 0 to 7; button 4 opens the start grid dialog and button 5 arms the
    // tape.
    const char *tips[8] = {"Begin een nieuw meubel",
                           "Openen",
                           "Opslaan",
                           "Print",
                           "Beginraster",
                           "Meetlint",
                           "Prijs",
                           "Opmerkingen"};
    for (int i = 0; i < 8; ++i) {
        auto *knop = kind<QToolButton>(QStringLiteral("cmdToolbar_%1").arg(i));
        EXPECT_EQ(knop->toolTip(), tips[i]);
        // At start only the start grid (4) and the tape (5) are enabled, while each of the eight
        // buttons still shows an icon.
        EXPECT_EQ(knop->isEnabled(), i == 4 || i == 5) << i;
        EXPECT_FALSE(knop->icon().isNull()) << i;
    }
    int nieuw = 0;
    // Installing a command for button 0 also enables it, as the next check requires.
    form->setToolbarCommando(0, [&] { ++nieuw; });
    auto *knop0 = kind<QToolButton>("cmdToolbar_0");
    EXPECT_TRUE(knop0->isEnabled());
    // One click runs the installed command exactly once.
    QTest::mouseClick(knop0, Qt::LeftButton);
    EXPECT_EQ(nieuw, 1);
}

// ---- Placing and moving ----

TEST(PaletGreep, EachPalettePlacesItsPreviewsInItsOwnFrame)
{
    struct Case {
        bool attribuut;
        int palet;
        const char *palette;
        QPointF greep;
    };
    // Mouse position, preview top `pt` and attribute frame left, all in twips.
    const QPointF muis(300, 150);
    const double pt = 1500, attribuutFrameLeft = 17000;
    // Expected grips: the component palette adds 120 across and pt - 120 down. The attribute
    // palettes add the frame left and use 120 or 280 across and pt - 120 or pt + 30 down. For
    // "Computer apparatuur" that gives (300 + 280 + 17000, 150 + 1530) = (17580, 1680).
    const Case cases[] = {
        {false, 0, "Deuren", {300 + 120, 150 + pt - 120}},
        {true, 0, "TV/Audio apparatuur", {300 + 120 + 17000, 150 + pt - 120}},
        {true, 1, "Computers", {300 + 280 + 17000, 150 + pt - 120}},
        {true, 2, "Computer apparatuur", {300 + 280 + 17000, 150 + pt + 30}},
        {true, 3, "Boeken/CDs/DVDs", {300 + 120 + 17000, 150 + pt - 120}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.palette);
        // QPointF's == compares with a small tolerance, so these sums must match closely.
        EXPECT_EQ(Formbouw::PaletGreep(c.attribuut, c.palet, muis, pt, attribuutFrameLeft), c.greep);
    }
}

TEST_F(DesignWindowTest, DraggingTheFileDrawerPlacesItWhereItIsDropped)
{
    // Snapshot of the empty sheet, compared below with the sheet after the drop.
    const QImage voor = blad()->grab().toImage();
    // Drawer palette 4, preview 3, dragged through two points on the sheet before it is let go at
    // (600, 400).
    sleep(4, 3, QPoint(600, 400), {QPoint(300, 250), QPoint(500, 380)});

    // One drop gives exactly one "ladedossier" record.
    ASSERT_EQ(aantal("ladedossier"), 1);
    const Element e = element("ladedossier");
    // Size, fitting and group come from the catalogue and the current group; the first group is 1.
    EXPECT_EQ(e.Hoogte, 960);
    EXPECT_EQ(e.Breedte, 1305);
    EXPECT_EQ(e.Diepte, 1419);
    EXPECT_EQ(e.Beslag, 9);
    EXPECT_EQ(e.Groep, 1);
    // The pointer held the control 200 twips in from its corner all the way.
    EXPECT_EQ(e.Left, 600 * 15 - 200);
    // 400 pixels is 6000 twips, so the top lands at 5800.
    EXPECT_EQ(e.Top, 400 * 15 - 200);
    ElementControl *c = besturing("imgLadedossier");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->Visible());
    // The dropped control becomes the selection and shows its handles, and the palette's drag
    // state has ended.
    EXPECT_EQ(form->Blad().Geselecteerd(), c);
    EXPECT_TRUE(form->Blad().HandlesZichtbaar());
    EXPECT_FALSE(form->PaletSleept());
    // The status label names the dropped part.
    EXPECT_EQ(kind<QLabel>("lblPicture_2")->text(), "Onderdeel: dossierlade");

    // The drawer is on screen where the record says.
    const QImage na = blad()->grab().toImage();
    // Centre in pixels: (8800 + 652) / 15 = 630 across and (5800 + 480) / 15 = 418 down, by
    // integer division.
    const QPoint midden((e.Left + e.Breedte / 2) / 15, (e.Top + e.Hoogte / 2) / 15);
    EXPECT_NE(voor.pixel(midden), na.pixel(midden));
    // Row 60 in the same column lies above the drawer's top at about 386 pixels, so it must not
    // change.
    EXPECT_EQ(voor.pixel(QPoint(midden.x(), 60)), na.pixel(QPoint(midden.x(), 60)));
}

TEST_F(DesignWindowTest, AnAttributeDraggedOntoTheSheetStaysThere)
{
    // Opens attribute palette 0 and drags its second picture; here the 2-pixel start move goes
    // left.
    QTest::mouseClick(kind<QPushButton>("cmdAparatuur_0"), Qt::LeftButton);
    auto *preview = kind<QLabel>("imgAparatuur_1");
    QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(60, 30));
    QTest::mouseMove(preview, QPoint(58, 31));
    QTest::mouseMove(blad(), QPoint(600, 300));
    QTest::mouseRelease(blad(), Qt::LeftButton, {}, QPoint(600, 300));
    ASSERT_EQ(aantal("audiotv"), 1);
    // The same 200-twip hold as for components: 9000 - 200 = 8800.
    EXPECT_EQ(element("audiotv").Left, 600 * 15 - 200);
    EXPECT_TRUE(besturing("picAudioTV")->Visible());
}

TEST_F(DesignWindowTest, DroppingBackOnAPaletteDeletesTheComponent)
{
    struct Geval {
        const char *waar;
        QPoint los;
    };
    // x = 80 lies over the component palette. x = 1150 lies right of the attribute palette's left
    // edge, Px(18000 - 2535) = 1031, on the 1200-pixel form.
    const Geval gevallen[] = {{"component palette", QPoint(80, 300)},
                              {"attribute palette", QPoint(1150, 300)}};
    for (const Geval &g : gevallen) {
        // Door palette 0, preview 2, named "deur3".
        sleep(0, 2, g.los);
        EXPECT_EQ(aantal("deur3"), 0) << g.waar;
        // The control stays in its array, only hidden, so besturing() still returns it.
        EXPECT_FALSE(besturing("imgDeur3")->Visible()) << g.waar;
        EXPECT_FALSE(form->Blad().HandlesZichtbaar()) << g.waar;
    }
    // With the attribute palette hidden, its place is sheet again.
    QTest::mouseClick(kind<QCheckBox>("chkVerberg"), Qt::LeftButton);
    // Both earlier drops were deleted, so this third drop leaves exactly one door.
    sleep(0, 2, QPoint(1010, 400));
    EXPECT_EQ(aantal("deur3"), 1);
}

// A component whose left edge lies under the component palette (opened so, or built out to the
// left) was deleted by a plain click on the part of it that shows: only a drag let go there deletes.
TEST_F(DesignWindowTest, AClickOnAComponentUnderThePaletteOnlySelectsIt)
{
    // Places a door at (1500, 3000) twips, 1350 wide and 1500 high, as the rect check below shows.
    ElementControl *deur = form->Blad().plaatsen().PlaatsNieuwOnderdeel(13, 0, 1500, 3000, 1500, 1350, 0);
    ASSERT_NE(deur, nullptr);
    // The first door of this kind is named "deur1".
    ASSERT_EQ(aantal("deur1"), 1);
    // A point 1300 twips across and 700 down inside the door: (2800, 3700) twips, which Px turns
    // into (187, 247) pixels.
    const QPoint opDeur(Px(1500 + 1300), Px(3000 + 700));
    // Confirms the point lies outside Frame1, on the part of the door that shows.
    ASSERT_FALSE(kind<QWidget>(QStringLiteral("Frame1"))->geometry().contains(opDeur));
    // Handles are hidden first, so their return shows that the click selected the door.
    form->Blad().VerbergHandles();
    // Press and release at one spot, with no move between them.
    stuur(QEvent::MouseButtonPress, opDeur, Qt::LeftButton, Qt::LeftButton);
    stuur(QEvent::MouseButtonRelease, opDeur, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(aantal("deur1"), 1);
    EXPECT_TRUE(deur->Visible());
    // Neither the position nor the size changed.
    EXPECT_EQ(deur->rect(), QRectF(1500, 3000, 1350, 1500));
    EXPECT_EQ(form->Blad().Geselecteerd(), deur);
    EXPECT_TRUE(form->Blad().HandlesZichtbaar());

    // Moved and let go over the palette, it goes.
    stuur(QEvent::MouseButtonPress, opDeur, Qt::LeftButton, Qt::LeftButton);
    // Moves 20 pixels left with the button held, then lets go there.
    stuur(QEvent::MouseMove, opDeur - QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
    stuur(QEvent::MouseButtonRelease, opDeur - QPoint(20, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(aantal("deur1"), 0);
}

// The second press of a double-click arrives as a double-click event: it is a press, not a drop. Taken
// for a drop on a palette it deleted the component while the release still came for it.
TEST_F(DesignWindowTest, ADoubleClickIsAPressNotADrop)
{
    // The door's left edge is 8800 twips and its top 4300, so (610, 310) pixels lies inside it.
    sleep(0, 2, QPoint(600, 300));
    ASSERT_EQ(aantal("deur3"), 1);
    const QPoint opDeur(610, 310), opPalet(80, 300);
    stuur(QEvent::MouseButtonPress, opDeur, Qt::LeftButton, Qt::LeftButton);
    // Drags the held door over the component palette.
    stuur(QEvent::MouseMove, opPalet, Qt::NoButton, Qt::LeftButton);
    // A double-click event arrives over the palette while the left button is still held.
    stuur(QEvent::MouseButtonDblClick, opPalet, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(aantal("deur3"), 1) << "still held: only the release drops it";
    // Only the release over the palette drops and deletes it.
    stuur(QEvent::MouseButtonRelease, opPalet, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(aantal("deur3"), 0);
}

// Undo, redo and opening rebuild the controls; a button held meanwhile must not keep the old one.
TEST_F(DesignWindowTest, APressAfterTheDesignWasRebuiltUnderAHeldButtonGoesToTheSheet)
{
    // The second door gets a control of its own, which a rebuild frees.
    sleep(0, 2, QPoint(300, 300));
    // The second door of the same kind becomes member 1 of "imgDeur3".
    sleep(0, 2, QPoint(600, 300));
    ASSERT_EQ(aantal("deur3"), 2);
    const QPoint opDeur(610, 310), leeg(700, 550);
    // The press selects the second door and leaves the left button held.
    stuur(QEvent::MouseButtonPress, opDeur, Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(form->Blad().Geselecteerd(), besturing("imgDeur3", 1));
    // Rebuilds the controls while the button is still down; the second door's control is freed.
    form->NieuwOntwerp();
    // Presses the right button as well. Klikpunt records the pixel times 15: (700 × 15, 550 × 15)
    // = (10500, 8250).
    stuur(QEvent::MouseButtonPress, leeg, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(form->Blad().Klikpunt, QPointF(leeg.x() * 15.0, leeg.y() * 15.0));
    // Releases the right button and then the left, so no button stays down after the test.
    stuur(QEvent::MouseButtonRelease, leeg, Qt::RightButton, Qt::LeftButton);
    stuur(QEvent::MouseButtonRelease, leeg, Qt::LeftButton, Qt::NoButton);
}

TEST_F(DesignWindowTest, ShiftDragMovesTheWholeGroup)
{
    // Drawer and first door go into group 1; after NieuweGroep the plain drawer goes into group 2.
    sleep(4, 3, QPoint(500, 300));
    sleep(0, 0, QPoint(700, 300));
    form->NieuweGroep();
    sleep(4, 0, QPoint(900, 500));
    const Element eerste = element("ladedossier"), tweede = element("deur1"), ander = element("lade1");
    ASSERT_EQ(eerste.Groep, 1);
    ASSERT_EQ(ander.Groep, 2);

    // The drawer's corner is at (7300, 4300) twips, about (486, 286) pixels, so `start` lies on
    // it. The move of (30, 20) pixels is (450, 300) twips.
    const QPoint start(520, 320), eind(550, 340);
    // Shift is held on the press, on both moves and on the release.
    QTest::mousePress(blad(), Qt::LeftButton, Qt::ShiftModifier, start);
    QTest::mouseEvent(QTest::MouseMove, blad(), Qt::NoButton, Qt::ShiftModifier, QPoint(530, 330));
    QTest::mouseEvent(QTest::MouseMove, blad(), Qt::NoButton, Qt::ShiftModifier, eind);
    QTest::mouseRelease(blad(), Qt::LeftButton, Qt::ShiftModifier, eind);

    // Pressing a group-1 component makes group 1 the current group.
    EXPECT_EQ(programma->Stijl.HuidigeGroep, 1);
    // Both group-1 records move by (450, 300) twips; the group-2 drawer stays put.
    EXPECT_EQ(element("ladedossier").Left, eerste.Left + 450);
    EXPECT_EQ(element("ladedossier").Top, eerste.Top + 300);
    EXPECT_EQ(element("deur1").Left, tweede.Left + 450);
    EXPECT_EQ(element("deur1").Top, tweede.Top + 300);
    EXPECT_EQ(element("lade1").Left, ander.Left);
    EXPECT_EQ(element("lade1").Top, ander.Top);
    // The door's control follows its record.
    EXPECT_EQ(besturing("imgDeur1")->Left(), tweede.Left + 450);
}

TEST_F(DesignWindowTest, HandlesHideWhileMovingAndReturnOnDrop)
{
    sleep(4, 3, QPoint(600, 400));
    ASSERT_TRUE(form->Blad().HandlesZichtbaar());
    const Element e = element("ladedossier");
    // A grip point 10 pixels inside the drawer's corner, using integer division of the twip
    // position.
    const QPoint greep(e.Left / 15 + 10, e.Top / 15 + 10);
    QTest::mousePress(blad(), Qt::LeftButton, {}, greep);
    QTest::mouseMove(blad(), greep + QPoint(5, 5));
    // Gives timed or queued work 30 ms to run before the handles are checked.
    QTest::qWait(30);
    EXPECT_FALSE(form->Blad().HandlesZichtbaar());
    QTest::mouseMove(blad(), greep + QPoint(10, 10));
    // In all 10 pixels, or 150 twips, to the right, which the Left check below confirms.
    QTest::mouseRelease(blad(), Qt::LeftButton, {}, greep + QPoint(10, 10));
    EXPECT_TRUE(form->Blad().HandlesZichtbaar());
    EXPECT_EQ(element("ladedossier").Left, e.Left + 150);
    // The handle under the pointer shows which way it resizes.
    const QRectF rechts = form->Blad().handles().Rect(5);
    // Converts the centre of handle 5's twip rect to sheet pixels and hovers there.
    QTest::mouseMove(blad(), QPoint(int(rechts.center().x() / 15), int(rechts.center().y() / 15)));
    EXPECT_EQ(blad()->cursor().shape(), Qt::SizeHorCursor);
}

TEST_F(DesignWindowTest, RightClickOnAComponentOpensUitvoering)
{
    QMenu menu(QStringLiteral("Uitvoering"));
    menu.addAction(QStringLiteral("Verwijder"));
    form->setUitvoering(&menu);
    bool opBlad = true;
    // `opBlad` starts true, so false proves that the signal fired and reported a component, not
    // the sheet.
    QObject::connect(form.get(), &Form1::contextmenuGevraagd, [&](bool b) { opBlad = b; });
    // Door palette 0, preview 1 ("deur2"), dropped at (600, 400).
    sleep(0, 1, QPoint(600, 400));
    // The drop point lies 200 twips inside the door, so the right-click lands on it.
    QTest::mouseClick(blad(), Qt::RightButton, {}, QPoint(600, 400));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(opBlad);
    // The right button does not move anything.
    EXPECT_EQ(element("deur2").Left, 600 * 15 - 200);
    // Closes the menu before the fixture tears the window down.
    menu.hide();
}

// ---- Measuring tape ----

TEST_F(DesignWindowTest, TapeReportsTheDistanceDrawn)
{
    struct Geval {
        QPoint stap;
        const char *melding;
    };
    // 30 twips make a centimetre here, so 20 pixels (300 twips) reads 10 cm and 40 pixels (600
    // twips) reads 20 cm. The larger of the two components picks the direction, and its sign does
    // not enter the distance.
    const Geval gevallen[] = {{QPoint(20, 6), "Horizontale afstand is 10cm"},
                              {QPoint(-4, 40), "Verticale afstand is 20cm"}};
    for (const Geval &g : gevallen) {
        // Clears earlier messages, so size() == 1 counts only this measurement.
        MessageBox::clearShown();
        // Toolbar button 5 arms the tape, which shows as a cross cursor.
        QTest::mouseClick(kind<QToolButton>("cmdToolbar_5"), Qt::LeftButton);
        EXPECT_EQ(blad()->cursor().shape(), Qt::CrossCursor);
        const QPoint start(700, 560);
        QTest::mousePress(blad(), Qt::LeftButton, {}, start);
        // Moves halfway and then to the end, with the button held throughout.
        QTest::mouseMove(blad(), start + g.stap / 2);
        QTest::mouseMove(blad(), start + g.stap);
        // The tape is drawn while the button is held.
        EXPECT_TRUE(form->Blad().meetlint().Zichtbaar());
        QTest::mouseRelease(blad(), Qt::LeftButton, {}, start + g.stap);
        // The release shows exactly one message, hides the tape and puts the arrow back. The next
        // round has to arm the tape again.
        ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
        EXPECT_EQ(MessageBox::shownTexts().front(), g.melding);
        EXPECT_FALSE(form->Blad().meetlint().Zichtbaar());
        EXPECT_EQ(blad()->cursor().shape(), Qt::ArrowCursor);
    }
}

// ---- Groups ----

class GroupRemovalTest : public DesignWindowTest
{
  protected:
    // One file drawer in group 1, a door in group 2, a drawer in group 3; group 2 chosen.
    void drieGroepen()
    {
        // Drawer in group 1, door in group 2, plain drawer in group 3, each added after a new
        // group is started.
        sleep(4, 3, QPoint(500, 300));
        form->NieuweGroep();
        sleep(0, 0, QPoint(700, 300));
        form->NieuweGroep();
        sleep(4, 0, QPoint(900, 300));
        // Options are numbered from 0, so optMeubel_1 selects group 2.
        QTest::mouseClick(kind<QRadioButton>("optMeubel_1"), Qt::LeftButton);
        ASSERT_EQ(programma->Stijl.HuidigeGroep, 2);
    }
};

TEST_F(GroupRemovalTest, RemovingGroupTwoOfThreeRenumbersTheLast)
{
    drieGroepen();
    auto *verwijder = kind<QPushButton>("cmdVerwijdergroep");
    ASSERT_TRUE(verwijder->isVisible());
    // The preset answer is used by the confirmation the click raises.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    QTest::mouseClick(verwijder, Qt::LeftButton);

    EXPECT_EQ(MessageBox::shownTexts().back(),
              "Weet u zeker dat u deze groep met de bijbehorende elementen wilt verwijderen?");
    // The door of group 2 goes, and its control is hidden.
    EXPECT_EQ(aantal("deur1"), 0);
    EXPECT_FALSE(besturing("imgDeur1")->Visible());
    // The former group 3 is renumbered to 2, while group 1 keeps its number.
    EXPECT_EQ(element("lade1").Groep, 2);
    EXPECT_EQ(element("ladedossier").Groep, 1);
    // The current group stays 2, now meaning the former third group.
    EXPECT_EQ(programma->Stijl.HuidigeGroep, 2);
    // Two options remain; the third option no longer exists.
    EXPECT_EQ(form->findChildren<QRadioButton *>().size(), 2);
    auto *tweede = kind<QRadioButton>("optMeubel_1");
    EXPECT_TRUE(tweede->isChecked());
    EXPECT_EQ(tweede->text(), "meubel 2");
    EXPECT_EQ(form->findChild<QRadioButton *>("optMeubel_2"), nullptr);
    // No slot may be left with an empty name after the removal.
    for (const Element &e : programma->Tabel.Slots())
        EXPECT_FALSE(e.Naam.isEmpty()) << "free slot left";
    // The buttons follow the new last option.
    EXPECT_EQ(kind<QPushButton>("cmdShowgroep")->x(), tweede->x() + tweede->width() + Px(240));
}

TEST_F(GroupRemovalTest, AnsweringNoRemovesNothingAndOneGroupHidesTheButtons)
{
    drieGroepen();
    // Answering No changes nothing: the door and all three options stay.
    MessageBox::setNextAnswer(QMessageBox::No);
    QTest::mouseClick(kind<QPushButton>("cmdVerwijdergroep"), Qt::LeftButton);
    EXPECT_EQ(aantal("deur1"), 1);
    EXPECT_EQ(form->findChildren<QRadioButton *>().size(), 3);

    // Two removals with Yes, each taking the current group, leave one group.
    for (int n = 0; n < 2; ++n) {
        MessageBox::setNextAnswer(QMessageBox::Yes);
        QTest::mouseClick(kind<QPushButton>("cmdVerwijdergroep"), Qt::LeftButton);
    }
    // With a single group, both group buttons are hidden.
    EXPECT_EQ(form->findChildren<QRadioButton *>().size(), 1);
    EXPECT_FALSE(kind<QPushButton>("cmdShowgroep")->isVisible());
    EXPECT_FALSE(kind<QPushButton>("cmdVerwijdergroep")->isVisible());
}

TEST_F(GroupRemovalTest, ShowGroupMarksUntilTheWindowIsClosed)
{
    drieGroepen();
    // The door of group 2, whose group marker is checked while the window is open.
    ElementControl *deur = besturing("imgDeur1");
    // Three ways to close the window: its button, the Escape key and a plain close().
    const std::pair<const char *, std::function<void(frmGroepok &)>> manieren[] = {
        {"Ga verder", [](frmGroepok &v) { QTest::mouseClick(v.cmdGaVerder(), Qt::LeftButton); }},
        {"Escape", [](frmGroepok &v) { QTest::keyClick(&v, Qt::Key_Escape); }},
        {"close box", [](frmGroepok &v) { v.close(); }},
    };
    // The init-capture copies `sluit` into the lambda, because C++17 lambdas cannot capture
    // structured bindings.
    for (const auto &[wat, sluit] : manieren) {
        SCOPED_TRACE(wat);
        bool gemarkeerd = false, gesloten = false;
        // A zero timer fires inside the modal window's event loop, while the click below is still
        // blocked in it. Only there can the window and the marker be inspected.
        QTimer::singleShot(0, [&, sluit = sluit] {
            auto *venster = qobject_cast<frmGroepok *>(QApplication::activeModalWidget());
            ASSERT_NE(venster, nullptr);
            EXPECT_EQ(venster->windowTitle(), "Hortelbrink");
            // While the window is open, the door shows its "lblGroep" part with text "2".
            gemarkeerd = deur->part("lblGroep").visible && deur->part("lblGroep").text == "2";
            sluit(*venster);
            // The chosen close action must leave the window hidden.
            gesloten = !venster->isVisible();
        });
        QTest::mouseClick(kind<QPushButton>("cmdShowgroep"), Qt::LeftButton);
        EXPECT_TRUE(gemarkeerd);
        EXPECT_TRUE(gesloten);
        // Once the click returns, the marker is hidden again.
        EXPECT_FALSE(deur->part("lblGroep").visible);
    }
}

// ---- The sheet's own widgets lie beneath the components ----

// The brand link, the hint, a group option and button and the grid's labels lie on the sheet like the
// dotted grid: a component over them is drawn over them and gets the click.
TEST_F(DesignWindowTest, AComponentOverASheetWidgetIsDrawnOverItAndGetsTheClick)
{
    QUrl geopend;
    // Records the address instead of opening it.
    form->OpenAdres = [&](const QUrl &u) { geopend = u; };
    // A second group makes the option optMeubel_1 and the group buttons appear.
    form->NieuweGroep();
    // A grid is created so its two labels are shown.
    ASSERT_TRUE(form->Blad().raster().Maak("100", "80", blad()->BladBreedte(), blad()->BladHoogte()));
    form->Bijwerken();
    const char *namen[] = {"lblPicture_1", "lblMaakaf",        "optMeubel_1",
                           "cmdShowgroep", "lblRasterBreedte", "lblRasterHoogte"};
    for (const char *naam : namen) {
        SCOPED_TRACE(naam);
        geopend.clear();
        auto *w = kind<QWidget>(naam);
        ASSERT_TRUE(w->isVisible());
        // The widget's middle, in form coordinates.
        const QPoint midden = w->mapTo(form.get(), w->rect().center());
        // A door of group 1 over the widget's middle, while group 2 is the current one.
        form->Blad().groepen().KiesGroep(1);
        // A door 1200 by 1200 twips (80 by 80 pixels) centred on the widget's middle. On a
        // 1200-pixel form the twip values stay below 18000, within qint16.
        ElementControl *deur = form->Blad().plaatsen().PlaatsNieuwOnderdeel(
            13, 0, qint16(midden.x() * 15 - 600), qint16(midden.y() * 15 - 600), 1200, 1200, 0);
        ASSERT_NE(deur, nullptr);
        form->Blad().groepen().KiesGroep(2);
        // Clears the selection, so a selection after the click comes from the click alone.
        form->Blad().Selecteer(nullptr);
        form->Bijwerken();

        // Drawn over: the door looks the same with or without the widget beneath it.
        const QRect vak(midden - QPoint(30, 30), QSize(60, 60));
        const QImage met = form->grab(vak).toImage();
        w->hide();
        const QImage zonder = form->grab(vak).toImage();
        w->show();
        // Identical grabs with and without the widget mean that the door covers it.
        EXPECT_TRUE(met == zonder);

        // A click there, routed as the window system's would be, reaches the door. Had it reached
        // "laat groep zien", the window it opens is closed again.
        QTimer sluitModaal;
        // Every 20 ms any modal window is closed, so a window opened by mistake cannot block the
        // click.
        QObject::connect(&sluitModaal, &QTimer::timeout, [] {
            if (QWidget *modaal = QApplication::activeModalWidget()) modaal->close();
        });
        sluitModaal.start(20);
        // Clicks through the window handle, so the widget under the point is found as for a real
        // click, not chosen by the test.
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, midden);
        sluitModaal.stop();
        EXPECT_EQ(form->Blad().Geselecteerd(), deur);
        EXPECT_EQ(programma->Stijl.HuidigeGroep, 1);
        EXPECT_TRUE(geopend.isEmpty());
        // Hides this door, so it cannot cover the next widget's spot.
        deur->setVisible(false);
        form->Bijwerken();
    }
    // Where no component lies the widgets work as before.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      kind<QWidget>("optMeubel_1")->geometry().center());
    // Away from doors, clicking optMeubel_1 makes group 2 current again.
    EXPECT_EQ(programma->Stijl.HuidigeGroep, 2);
    auto *link = kind<QLabel>("lblPicture_1");
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, link->geometry().center());
    EXPECT_EQ(geopend, QUrl("http://" + programma->Merkadres));
}

// ---- Colours ----

TEST_F(DesignWindowTest, PaletteAndGroupButtonsTurnGreenUnderTheMouse)
{
    // A second group makes the group buttons and option 0 appear.
    form->NieuweGroep();
    form->KiesPalet(0);
    // The sheet's centre lies off every checked button.
    const QPoint weg = blad()->rect().center();
    // Normal colours: pale green for buttons, white for the group option.
    const std::pair<const char *, QColor> knoppen[] = {
        {"cmdInvoegen_1", UiStijl::Knop()}, {"cmdAparatuur_2", UiStijl::Knop()},
        {"cmdShowgroep", UiStijl::Knop()},  {"cmdVerwijdergroep", UiStijl::Knop()},
        {"optMeubel_0", QColor(Qt::white)},
    };
    for (const auto &[naam, gewoon] : knoppen) {
        SCOPED_TRACE(naam);
        auto *w = kind<QWidget>(naam);
        // Moves off and then onto the widget; only the hover makes it bright green.
        QTest::mouseMove(form->windowHandle(), weg);
        EXPECT_EQ(knopkleur(w), gewoon);
        QTest::mouseMove(form->windowHandle(), w->mapTo(form.get(), w->rect().center()));
        EXPECT_EQ(knopkleur(w), UiStijl::Gekozen());
    }
    // The chosen palette stays green without the mouse.
    QTest::mouseMove(form->windowHandle(), weg);
    // Palette 0 is the chosen one, so it stays bright green without the mouse.
    EXPECT_EQ(knopkleur(kind<QWidget>("cmdInvoegen_0")), UiStijl::Gekozen());
    // The two colours are fixed RGB values.
    EXPECT_EQ(UiStijl::Gekozen(), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(UiStijl::Knop(), QColor(0xC0, 0xFF, 0xC0));
}

// ---- Start grid ----

class StartGridTest : public DesignWindowTest
{
  protected:
    // Opens "Beginraster" from the toolbar and lets `invullen` work the dialog.
    void metDialoog(std::function<void(frmBeginraster &)> invullen)
    {
        // Fires inside the dialog's modal loop, while the toolbar click below is still blocked.
        // `invullen` is copied into the timer's lambda.
        QTimer::singleShot(0, [invullen] {
            auto *d = qobject_cast<frmBeginraster *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            invullen(*d);
            // Rejects a dialog that is still open, so the click can return.
            if (d->isVisible()) d->reject();
        });
        // Toolbar button 4 opens the start grid dialog.
        QTest::mouseClick(kind<QToolButton>("cmdToolbar_4"), Qt::LeftButton);
    }
};

TEST_F(StartGridTest, HundredByEightyIsDrawnInTheMiddleWithItsLabels)
{
    metDialoog([](frmBeginraster &d) {
        EXPECT_EQ(d.windowTitle(), "Beginraster");
        // Height 100 and width 80 give 3000 by 2400 twips: 30 twips per unit.
        d.txtHoogte()->setText("100");
        d.txtBreedte()->setText("80");
        QTest::mouseClick(d.cmdMaakRaster(), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    const QRectF raster = form->Blad().raster().Rect();
    EXPECT_EQ(raster.size(), QSizeF(2400, 3000));
    // Centred on the 1200 by 700 form: left (18000 - 2400) / 2 = 7800, top (10500 - 3000) / 2 =
    // 3750.
    EXPECT_DOUBLE_EQ(raster.left(), (1200 * 15.0 - 2400) / 2);
    EXPECT_DOUBLE_EQ(raster.top(), (700 * 15.0 - 3000) / 2);
    auto *breedte = kind<QLabel>("lblRasterBreedte");
    auto *hoogte = kind<QLabel>("lblRasterHoogte");
    EXPECT_TRUE(breedte->isVisible());
    EXPECT_EQ(breedte->text(), "80");
    // The width label's bottom touches the grid's top at Px(3750) = 250 pixels, and the label
    // spans the grid's 160 pixels.
    EXPECT_EQ(breedte->y() + breedte->height(), Px(raster.top()));
    EXPECT_EQ(breedte->width(), Px(2400));
    EXPECT_EQ(hoogte->text(), "100");
    // The height label starts 120 twips right of the grid: Px(10200 + 120) = 688.
    EXPECT_EQ(hoogte->x(), Px(raster.right() + 120));

    // Resizing leaves it where it was; the dialog remembers the numbers; removing hides it all.
    form->resize(1000, 600);
    QApplication::processEvents();
    EXPECT_EQ(form->Blad().raster().Rect(), raster);
    // The dialog opens with the numbers last entered, and removing the grid hides it and both
    // labels.
    metDialoog([](frmBeginraster &d) {
        EXPECT_EQ(d.txtHoogte()->text(), "100");
        EXPECT_EQ(d.txtBreedte()->text(), "80");
        QTest::mouseClick(d.cmdVerwijderRaster(), Qt::LeftButton);
    });
    EXPECT_FALSE(form->Blad().raster().Zichtbaar());
    EXPECT_FALSE(breedte->isVisible());
    EXPECT_FALSE(hoogte->isVisible());
}

TEST_F(StartGridTest, TextThatIsNoNumberIsRefusedWithAMessage)
{
    bool bleefOpen = false;
    metDialoog([&](frmBeginraster &d) {
        d.txtHoogte()->setText("honderd");
        d.txtBreedte()->setText("80");
        QTest::mouseClick(d.cmdMaakRaster(), Qt::LeftButton);
        // A rejected entry keeps the dialog open; metDialoog then closes it with reject().
        bleefOpen = d.isVisible();
    });
    EXPECT_TRUE(bleefOpen);
    ASSERT_FALSE(MessageBox::shownTexts().empty());
    // The message names the field that failed.
    EXPECT_TRUE(MessageBox::shownTexts().back().contains("Hoogte"));
    EXPECT_FALSE(form->Blad().raster().Zichtbaar());
}

TEST_F(StartGridTest, ATypedFullStopBecomesAComma)
{
    metDialoog([](frmBeginraster &d) {
        d.txtHoogte()->clear();
        // Typed key by key, so the field's own key handling turns '.' into ','; setText would skip
        // it.
        QTest::keyClicks(d.txtHoogte(), "72.5");
        EXPECT_EQ(d.txtHoogte()->text(), "72,5");
        d.txtBreedte()->setText("40");
        QTest::mouseClick(d.cmdMaakRaster(), Qt::LeftButton);
    });
    // 72.5 units at 30 twips each give 2175 twips.
    EXPECT_EQ(form->Blad().raster().Rect().height(), 72.5 * 30);
}

// ---- New design and link ----

TEST_F(DesignWindowTest, NewDesignClearsControlsGridAndGroups)
{
    // Two copies of the same door become members 0 and 1 of "imgDeur3".
    sleep(0, 2, QPoint(600, 400));
    sleep(0, 2, QPoint(800, 400));
    form->NieuweGroep();
    ASSERT_NE(besturing("imgDeur3", 1), nullptr);
    // The model is cleared first, and then the window rebuilds on it.
    programma->NieuwOntwerp();
    form->NieuwOntwerp();
    // The second control is freed, while the first stays in its array, hidden.
    EXPECT_EQ(besturing("imgDeur3", 1), nullptr);
    EXPECT_FALSE(besturing("imgDeur3", 0)->Visible());
    EXPECT_FALSE(form->Blad().HandlesZichtbaar());
    // Only one group option is left.
    EXPECT_EQ(form->findChildren<QRadioButton *>().size(), 1);
    // The status label no longer names a part.
    EXPECT_TRUE(kind<QLabel>("lblPicture_2")->text().isEmpty());
}

TEST_F(DesignWindowTest, TheBrandLinkOpensTheWebsite)
{
    QUrl geopend;
    form->OpenAdres = [&](const QUrl &u) { geopend = u; };
    auto *link = kind<QLabel>("lblPicture_1");
    // The link's caption is the address itself.
    EXPECT_EQ(link->text(), programma->Merkadres);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(geopend, QUrl("http://" + programma->Merkadres));
}

} // namespace
