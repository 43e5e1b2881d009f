// The style dialog frmMaakmeubel driven as a user drives it: pages, lists, steppers, typing,
// "Toepassen" and "Annuleren". With HORTELBRINK_STIJLDIALOOG_PNG set to a folder, the page scenario also
// leaves a picture of every page there (dialog-<page>.png).
#include "../frame/frame_fixture.h"
#include "core/ui/message_box.h"
#include "elements/element_control.h"
#include "frame/pas_stijl_toe.h"
#include "frame/ui/style_dialog.h"
#include "io/ontwerp_schrijver.h"
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace
{
// Turns a UTF-8 literal into a QString, so expected texts with non-ASCII characters compare
// correctly.
QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// StijldialoogTest opens frmMaakmeubel on the fixture's sheet blad and design p. It finds widgets
// by objectName, clicks them with real mouse events, and compares the design's serialised bytes
// before and after.
class StijldialoogTest : public FrameFixture
{
  protected:
    void SetUp() override
    {
        // Message boxes are only recorded, so a refusal cannot block the test with a modal box.
        // Clearing first means each test counts only its own messages.
        MessageBox::clearShown();
        MessageBox::setRecordOnly(true);
        ASSERT_NE(plaats(13, 3000, 1000, 1500, 1350), nullptr);
        ASSERT_NE(plaats(0, 3000, 2600, 450, 1350), nullptr);
        // The frame is built and the sheet marked styled before any test opens the dialog.
        bouw();
        blad.ZetGestyled(true);
    }
    void TearDown() override
    {
        // Restores real message boxes and empties the record, so nothing carries over to later
        // tests.
        MessageBox::setRecordOnly(false);
        MessageBox::clearShown();
    }

    std::unique_ptr<frmMaakmeubel> open(int stap)
    {
        // The dialog is shown non-modally instead of run with exec, so the test can drive it and
        // read result() afterwards. The unique_ptr deletes it when the test ends.
        auto d = std::make_unique<frmMaakmeubel>(blad, stap);
        d->show();
        // Waiting for exposure lets grab() and mouse clicks land on a painted, laid-out window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        return d;
    }
    template <class T> static T *vind(const frmMaakmeubel &d, const char *naam)
    {
        T *w = d.findChild<T *>(QString::fromLatin1(naam));
        // A missing widget is a non-fatal failure naming it. klik, tekst and kies check for null,
        // but several tests dereference the result directly.
        EXPECT_NE(w, nullptr) << naam;
        return w;
    }
    static void klik(const frmMaakmeubel &d, const char *knop)
    {
        QPushButton *b = vind<QPushButton>(d, knop);
        if (b) QTest::mouseClick(b, Qt::LeftButton);
    }
    static QString tekst(const frmMaakmeubel &d, const char *vak)
    {
        QLineEdit *e = vind<QLineEdit>(d, vak);
        return e ? e->text() : QString();
    }
    static void kies(const frmMaakmeubel &d, const char *lijst, const QString &caption)
    {
        QListWidget *l = vind<QListWidget>(d, lijst);
        if (!l) return;
        const QList<QListWidgetItem *> items = l->findItems(caption, Qt::MatchExactly);
        // Exactly one entry must carry the caption.
        ASSERT_EQ(items.size(), 1) << caption.toStdString();
        const QRect vak = l->visualItemRect(items.first());
        // Clicking the centre of the entry's rectangle in the viewport selects it as a user would,
        // so the dialog's reactions to the selection run.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, vak.center());
    }
    QByteArray opgeslagen()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Serialises the whole design into memory. Equal bytes before and after show that nothing
        // in the design changed.
        SchrijfOntwerpNaar(blad, buffer);
        return buffer.data();
    }
    // What a page shows of itself: a widget is shown when it and its parents up to the page are.
    static bool zichtbaar(const frmMaakmeubel &d, const char *naam)
    {
        QWidget *w = d.findChild<QWidget *>(QString::fromLatin1(naam));
        // const_cast is needed only because isVisibleTo takes a non-const pointer. A missing
        // widget counts as not shown.
        return w && w->isVisibleTo(const_cast<frmMaakmeubel *>(&d));
    }
};

TEST_F(StijldialoogTest, EveryButtonOpensItsOwnPageWithItsHeading)
{
    // Each row links a button index of the global changes to its caption, the frame its page must
    // show and the heading above it.
    struct Pagina {
        int index;
        const char *caption;
        const char *frame;
        const char *kopje;
    };
    const Pagina paginas[] = {{0, "Houtsoort", "fraHoutsoort", "Welke houtsoort?"},
                              {1, "Uitvoering deur/klep", "fraDeurprofiel", "Welk profiel in de deuren?"},
                              {2, "Blad", "fraBlad", "Wat voor blad?"},
                              {3, "Plint/Poten", "fraOnderstel", "Wat voor plint of poten?"},
                              {5, "Casco uitvoering", "fraExtra", "Maten regels en stijlen"},
                              {6, "Beslag", "fraBeslag", "Welke type beslag?"},
                              {7, "Kleur", "fraKleur", "Welke kleur?"},
                              {8, "Scharnieren", "fraScharnieren", "Welke type scharnier?"}};
    const QString map = qEnvironmentVariable("HORTELBRINK_STIJLDIALOOG_PNG");
    QStringList captions;
    for (const Pagina &pg : paginas) {
        SCOPED_TRACE(pg.caption);
        captions.append(S(pg.caption));
        // The index maps to the dialog step. The step also names the saved picture.
        const int stap = frmMaakmeubel::cmdWijzigenPagina(pg.index);
        auto d = open(stap);
        EXPECT_EQ(d->windowTitle(), S("Meubel aanpassen"));
        EXPECT_EQ(d->size(), QSize(521, 434)); // 7815 x 6510 twips
        EXPECT_EQ(vind<QLabel>(*d, "lblKopje")->text(), S(pg.kopje));
        // On every page exactly one of the eight frames is shown.
        for (const char *frame : {"fraHoutsoort", "fraDeurprofiel", "fraBlad", "fraOnderstel", "fraExtra",
                                  "fraBeslag", "fraKleur", "fraScharnieren"})
            EXPECT_EQ(zichtbaar(*d, frame), std::string(frame) == pg.frame) << frame;
        if (!map.isEmpty()) {
            QDir().mkpath(map);
            // grab() renders the dialog without a screen capture. mkpath creates the folder,
            // including any missing parents.
            d->grab().save(QDir(map).filePath(QStringLiteral("dialog-%1.png").arg(stap)));
        }
    }
    // The captions, collected in table order, must equal the dialog's own list. The table's order
    // therefore follows the buttons, and index 4 is left out.
    EXPECT_EQ(frmMaakmeubel::cmdWijzigenCaptions(), captions);
    // Index 4 has no page in the table and maps to step 0.
    EXPECT_EQ(frmMaakmeubel::cmdWijzigenPagina(4), 0);
}

TEST_F(StijldialoogTest, AMouldingTopShowsOnlyItsSideOverhangs)
{
    p.Stijl.Groep(1).Blad = QStringLiteral("koplijst");
    p.Stijl.Groep(1).Hoogteblad = 165;
    auto d = open(3);
    // The stored key "koplijst" comes back selected as its caption "Kaplijst".
    EXPECT_EQ(vind<QListWidget>(*d, "lstBlad")->currentItem()->text(), S("Kaplijst"));
    for (const char *rij : {"OverstekLinks", "OverstekRechts"}) {
        EXPECT_TRUE(zichtbaar(*d, qPrintable(QStringLiteral("txt%1").arg(S(rij))))) << rij;
        EXPECT_FALSE(zichtbaar(*d, qPrintable(QStringLiteral("lblNvt%1").arg(S(rij))))) << rij;
        // Overhangs change only with the steppers.
        EXPECT_TRUE(vind<QLineEdit>(*d, qPrintable(QStringLiteral("txt%1").arg(S(rij))))->isReadOnly());
    }
    for (const char *rij : {"OverstekVoor", "OverstekAchter"}) {
        EXPECT_FALSE(zichtbaar(*d, qPrintable(QStringLiteral("txt%1").arg(S(rij))))) << rij;
        EXPECT_FALSE(zichtbaar(*d, qPrintable(QStringLiteral("cmd%1Plus").arg(S(rij))))) << rij;
        ASSERT_TRUE(zichtbaar(*d, qPrintable(QStringLiteral("lblNvt%1").arg(S(rij))))) << rij;
        EXPECT_EQ(vind<QLabel>(*d, qPrintable(QStringLiteral("lblNvt%1").arg(S(rij))))->text(),
                  S("niet van toepassing"));
    }
}

// A straight top with a stored height of 84 shows a thickness of "2,8". The plus stepper takes a
// zero overhang straight to that thickness, and the minus stepper returns it to "0" (not "0,0").
TEST_F(StijldialoogTest, StraightTopOverhangStepperGoesToTheThicknessAndBack)
{
    p.Stijl.Groep(1).Blad = QStringLiteral("rechtblad");
    p.Stijl.Groep(1).Hoogteblad = 84;
    p.Stijl.Groep(1).Overstekzijkantlinks = 0;
    auto d = open(3);
    ASSERT_EQ(tekst(*d, "txtBladdikte"), S("2,8"));
    ASSERT_EQ(tekst(*d, "txtOverstekLinks"), S("0,0"));
    klik(*d, "cmdOverstekLinksPlus");
    EXPECT_EQ(tekst(*d, "txtOverstekLinks"), S("2,8"));
    klik(*d, "cmdOverstekLinksMin");
    EXPECT_EQ(tekst(*d, "txtOverstekLinks"), S("0"));
}

// Sierlijst brings its own thickness of 1,2 and disables both the box and its plus stepper.
// Kaplijst then replaces the thickness with 5,5.
TEST_F(StijldialoogTest, ChoosingAFixedTopDisablesItsThicknessRow)
{
    auto d = open(3);
    kies(*d, "lstBlad", S("Sierlijst"));
    EXPECT_EQ(tekst(*d, "txtBladdikte"), S("1,2"));
    EXPECT_FALSE(vind<QLineEdit>(*d, "txtBladdikte")->isEnabled());
    EXPECT_FALSE(vind<QPushButton>(*d, "cmdBladdiktePlus")->isEnabled());
    // 1,2 lies within the range of a straight top, so it stays.
    kies(*d, "lstBlad", S("Blad strak"));
    EXPECT_TRUE(vind<QLineEdit>(*d, "txtBladdikte")->isEnabled());
    EXPECT_EQ(tekst(*d, "txtBladdikte"), S("1,2"));
    kies(*d, "lstBlad", S("Kaplijst"));
    EXPECT_EQ(tekst(*d, "txtBladdikte"), S("5,5"));
}

TEST_F(StijldialoogTest, TopPreviewShowsGlassAsItsColourAndNoTopAsWhite)
{
    struct Geval {
        const char *blad;
        QColor kleur;
    };
    // Glass tops and "geenblad" fill the preview with one colour, so the centre pixel alone tells
    // them apart.
    for (const Geval &c : {Geval{"zwartglas", QColor(37, 48, 49)}, Geval{"geelglas", QColor(253, 246, 91)},
                           Geval{"geenblad", QColor(Qt::white)}}) {
        SCOPED_TRACE(c.blad);
        p.Stijl.Groep(1).Blad = QString::fromLatin1(c.blad);
        auto d = open(3);
        QWidget *voorbeeld = vind<QWidget>(*d, "picBlad");
        ASSERT_NE(voorbeeld, nullptr);
        const QImage beeld = voorbeeld->grab().toImage();
        EXPECT_EQ(beeld.pixelColor(beeld.width() / 2, beeld.height() / 2), c.kleur);
    }
    // A wooden top shows its picture, not a plain box.
    p.Stijl.Groep(1).Blad = QStringLiteral("profiel");
    auto d = open(3);
    const QImage beeld = vind<QWidget>(*d, "picBlad")->grab().toImage();
    QSet<QRgb> kleuren;
    // Sampling every fourth pixel along the middle row and finding more than 8 distinct colours
    // shows a drawn picture rather than a flat fill.
    for (int x = 0; x < beeld.width(); x += 4)
        kleuren.insert(beeld.pixel(x, beeld.height() / 2));
    EXPECT_GT(kleuren.size(), 8);
}

TEST_F(StijldialoogTest, AFullStopTypedInASizeBecomesAComma)
{
    auto d = open(6);
    QLineEdit *vak = vind<QLineEdit>(*d, "txtBreedtestijlfront");
    ASSERT_NE(vak, nullptr);
    // Selecting all makes the typed text replace the old value.
    vak->selectAll();
    QTest::keyClicks(vak, QStringLiteral("7.5"));
    EXPECT_EQ(vak->text(), S("7,5"));
    // The comma form reaches the dialog's Keuze as soon as it is typed, before Toepassen.
    EXPECT_EQ(d->Keuze().Waarden().Breedtestijlfront, S("7,5"));
    // Letters never get in.
    QTest::keyClicks(vak, QStringLiteral("x"));
    EXPECT_EQ(vak->text(), S("7,5"));
}

TEST_F(StijldialoogTest, ChangingTheWoodRefillsTheFinishListAtTheSamePosition)
{
    p.Stijl.Houtsoort = QStringLiteral("grenen");
    p.Stijl.Kleurindex = 2;
    p.Stijl.Kleurnaam = S("Grenen Rood");
    auto d = open(1);
    EXPECT_EQ(vind<QListWidget>(*d, "lstHoutsoort")->currentItem()->text(), S("Grenen"));
    kies(*d, "lstHoutsoort", S("Eiken"));
    QListWidget *kleur = vind<QListWidget>(*d, "lstKleur");
    // After the wood changes, the finish list is refilled with the three finishes of "Eiken", and
    // row 2, kept from Kleurindex 2, is still current.
    ASSERT_EQ(kleur->count(), 3);
    EXPECT_EQ(kleur->currentRow(), 2);
    EXPECT_EQ(kleur->currentItem()->text(), S("Eiken Donker"));

    klik(*d, "cmdToepassen");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // Applying stores the wood as the lowercase key "eiken", the finish name as shown, and the
    // finish key "donkereiken".
    EXPECT_EQ(p.Stijl.Houtsoort, QStringLiteral("eiken"));
    EXPECT_EQ(p.Stijl.Kleurnaam, S("Eiken Donker"));
    EXPECT_EQ(p.Stijl.Afwerking, QStringLiteral("donkereiken"));
}

TEST_F(StijldialoogTest, BasePageFollowsTheChosenBase)
{
    p.Stijl.Groep(1).Onderstel = QStringLiteral("hogeplint");
    p.Stijl.Groep(1).Hoogteplint = 330;
    auto d = open(4);
    QCheckBox *links = vind<QCheckBox>(*d, "chkZijkantLinks");
    // With "hogeplint" the side checkbox speaks of a plinth and the stored 330 shows as "11,0".
    // Feet-only rows are replaced by their not-applicable labels.
    EXPECT_EQ(links->text(), S("Plint aan de zijkant links:"));
    EXPECT_EQ(tekst(*d, "txtOnderstelhoogte"), S("11,0"));
    EXPECT_FALSE(zichtbaar(*d, "chkExtrapoten"));
    EXPECT_TRUE(zichtbaar(*d, "lblExtrapotenNvt"));
    EXPECT_TRUE(zichtbaar(*d, "lblNvtInvallenZijkant"));
    EXPECT_FALSE(zichtbaar(*d, "txtPootbreedte"));

    // Choosing a foot renames the side checkbox and shows the extra-feet option.
    kies(*d, "lstOnderstel", S("Tapse poot"));
    EXPECT_EQ(links->text(), S("Poot aan de zijkant links:"));
    EXPECT_TRUE(zichtbaar(*d, "chkExtrapoten"));
    EXPECT_TRUE(vind<QLineEdit>(*d, "txtOnderstelhoogte")->isEnabled());

    // A receding plinth moulding hides the side checkbox and both extra-feet widgets, and shows an
    // indent of "2,5".
    kies(*d, "lstOnderstel", S("Plintlijst terugvallend"));
    EXPECT_FALSE(zichtbaar(*d, "chkZijkantLinks"));
    EXPECT_TRUE(zichtbaar(*d, "lblZijkantNvt"));
    EXPECT_FALSE(zichtbaar(*d, "chkExtrapoten"));
    EXPECT_FALSE(zichtbaar(*d, "lblExtrapotenNvt"));
    EXPECT_TRUE(zichtbaar(*d, "txtInvallenZijkant"));
    EXPECT_EQ(tekst(*d, "txtInvallenZijkant"), S("2,5"));
}

TEST_F(StijldialoogTest, ToepassenWithNewFeetRebuildsTheFrame)
{
    // The base built in SetUp contains plinth parts, so their removal below comes from the dialog.
    ASSERT_FALSE(constructie(QStringLiteral("plint")).isEmpty());
    auto d = open(4);
    kies(*d, "lstOnderstel", S("Blokpoot"));
    klik(*d, "cmdToepassen");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(p.Stijl.Groep(1).Onderstel, QStringLiteral("blokken"));
    // Applying rebuilds the frame: the plinth parts are gone and every foot part has Soort 3. No
    // message is raised.
    EXPECT_TRUE(constructie(QStringLiteral("plint")).isEmpty());
    const QList<Element> poten = constructie(QStringLiteral("pootje"));
    ASSERT_FALSE(poten.isEmpty());
    for (const Element &e : poten)
        EXPECT_EQ(e.Soort, 3);
    EXPECT_TRUE(FrameGebouwd(blad));
    EXPECT_TRUE(MessageBox::shownTexts().empty());
}

TEST_F(StijldialoogTest, AnnulerenChangesNothing)
{
    // The bytes and the element count are taken before the dialog opens. Typing and stepping after
    // that must leave both unchanged.
    const QByteArray voor = opgeslagen();
    const int aantal = p.Tabel.CountElements();
    auto d = open(6);
    QLineEdit *vak = vind<QLineEdit>(*d, "txtHoogteregelfront");
    vak->selectAll();
    QTest::keyClicks(vak, QStringLiteral("9"));
    klik(*d, "cmdBreedtestijlfrontPlus");
    klik(*d, "cmdAnnuleren");
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(opgeslagen(), voor);
    EXPECT_EQ(p.Tabel.CountElements(), aantal);
}

TEST_F(StijldialoogTest, ASizeThatCannotBeAppliedIsRefusedWithAMessageAndTheDesignStays)
{
    const QByteArray voor = opgeslagen();
    auto d = open(6);
    QLineEdit *vak = vind<QLineEdit>(*d, "txtHoogtebovenregel");
    vak->selectAll();
    // 900 in this box cannot be applied.
    QTest::keyClicks(vak, QStringLiteral("900"));
    klik(*d, "cmdToepassen");
    // One message, naming the field by its quoted label. The dialog stays open and the design's
    // bytes are unchanged.
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    EXPECT_TRUE(MessageBox::shownTexts().front().contains(S("\"Hoogte bovenregel:\"")));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(opgeslagen(), voor);
}

// 500 cm of side stile was taken: the back, top and plinth wrapped round their 16-bit widths and the
// cabinet left the sheet, in the window, the saved file and every printout after it.
TEST_F(StijldialoogTest, SideStilesOfFiveMetresAreRefusedAndNothingIsApplied)
{
    const QByteArray voor = opgeslagen();
    auto d = open(6);
    // Both side stile boxes get 500.
    for (const char *naam : {"txtBreedtestijlzijkantlinks", "txtBreedtestijlzijkantrechts"}) {
        QLineEdit *vak = vind<QLineEdit>(*d, naam);
        vak->selectAll();
        QTest::keyClicks(vak, QStringLiteral("500"));
    }
    klik(*d, "cmdToepassen");
    // Only one message is raised although both boxes are out of range. It names the left stile and
    // also contains "30,0".
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    const QString &melding = MessageBox::shownTexts().front();
    EXPECT_TRUE(melding.contains(S("\"Breedte zijstijl links:\""))) << melding.toStdString();
    EXPECT_TRUE(melding.contains(S("30,0"))) << melding.toStdString();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(opgeslagen(), voor);
    // No occupied slot may be left with a width of zero or less.
    for (const Element &e : p.Tabel.Slots())
        if (!e.isFree()) EXPECT_GT(e.Breedte, 0) << e.Naam.toStdString();
}

// Enter in a size box took the dialog's first button, "Annuleren", and threw the typed size away.
TEST_F(StijldialoogTest, EnterInASizeBoxKeepsTheValueAndTheDialogOpen)
{
    auto d = open(6);
    QLineEdit *vak = vind<QLineEdit>(*d, "txtHoogteregelfront");
    // With the focus in the box, the key presses reach the box rather than a button.
    vak->setFocus();
    vak->selectAll();
    QTest::keyClicks(vak, QStringLiteral("7.5"));
    QTest::keyClick(vak, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(vak->text(), S("7,5"));
    EXPECT_EQ(d->Keuze().Tekst(Maatveld::Hoogteregelfront), S("7,5"));
    // Key_Enter, the keypad key, is checked as well as Key_Return, and it must also leave the
    // dialog open.
    QTest::keyClick(vak, Qt::Key_Enter);
    EXPECT_TRUE(d->isVisible());
    klik(*d, "cmdToepassen");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // The comma text "7,5" is stored as the number 7.5.
    EXPECT_DOUBLE_EQ(p.Stijl.Groep(1).Hoogteregelfront, 7.5);
}

// Sizes the steppers allow can still push a cabinet off the sheet: five drawers stacked from the top
// of the sheet, each rail of 30 cm lifting every drawer above it.
class HoogeKastTest : public StijldialoogTest
{
  protected:
    // Replaces the base SetUp without calling it, so the two parts placed there are absent. Five
    // kind-0 parts, each 450 high, are stacked at y 0, 450, 900, 1350 and 1800 from the top of the
    // sheet.
    void SetUp() override
    {
        MessageBox::clearShown();
        MessageBox::setRecordOnly(true);
        for (int i = 0; i < 5; ++i)
            ASSERT_NE(plaats(0, 3000, qint16(i * 450), 450, 1350), nullptr);
        bouw();
        blad.ZetGestyled(true);
    }
};

TEST_F(HoogeKastTest, ARailThatLiftsTheCabinetOffTheSheetIsRefused)
{
    const QByteArray voor = opgeslagen();
    auto d = open(6);
    QLineEdit *vak = vind<QLineEdit>(*d, "txtHoogteregelfront");
    vak->selectAll();
    QTest::keyClicks(vak, QStringLiteral("30"));
    klik(*d, "cmdToepassen");
    // One message saying the cabinet no longer fits on the sheet. The dialog stays open and the
    // design is unchanged.
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    EXPECT_TRUE(MessageBox::shownTexts().front().contains(S("past het meubel niet meer op het tekenblad")))
        << MessageBox::shownTexts().front().toStdString();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(opgeslagen(), voor);

    // A rail that keeps the cabinet on the sheet is applied.
    MessageBox::clearShown();
    // The record was emptied just before this, so the empty check below sees only this second
    // attempt, made in the same open dialog.
    vak->selectAll();
    QTest::keyClicks(vak, QStringLiteral("10"));
    klik(*d, "cmdToepassen");
    EXPECT_TRUE(MessageBox::shownTexts().empty());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(p.Stijl.Groep(1).Hoogteregelfront, 10);
}
} // namespace
