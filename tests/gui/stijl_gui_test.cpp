// Putting a cabinet in its style from the main window and going on with the design afterwards.
#include "core/ui/file_dialog.h"
#include "hoofdvenster_fixture.h"
#include "model/kind_ranges.h"
#include "shell/ui/panel_button.h"
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace
{

// StijlTest drives the main window through the fixture's programma, form, panel and venster, and
// adds helpers that place parts, count or look up table records, click buttons and check which of
// the two design states the window shows.
class StijlTest : public HoofdvensterTest
{
  protected:
    // Places a part through PlaatsNieuwOnderdeel with its kind at (x, y). It then sends a left
    // press and release at the same point (50, 50) on the new control, with no move in between, so
    // the part stays where it was placed. It returns null when placement fails, and callers assert
    // on that.
    ElementControl *plaats(int kind, qint16 x, qint16 y)
    {
        ElementControl *c = blad().plaatsen().PlaatsNieuwOnderdeel(kind, 0, x, y, 0, 0, 0);
        if (!c) return nullptr;
        blad().slepen().ElementMouseDown(*c, Qt::LeftButton, false, 50, 50);
        blad().slepen().ElementMouseUp(*c, Qt::LeftButton, false, 50, 50);
        return c;
    }
    // Counts occupied slots whose Onderdeel passes IsConstructie. An empty naam counts every such
    // part; otherwise only parts with exactly that name count, as with "achterkant" in
    // verwachtGestyled.
    int constructiedelen(const QString &naam = QString())
    {
        int n = 0;
        for (const Element &e : programma->Tabel.Slots())
            if (!e.isFree() && IsConstructie(e.Onderdeel) && (naam.isEmpty() || e.Naam == naam)) ++n;
        return n;
    }
    // Returns a copy of the first occupied slot with this name and index, or nullopt. Some callers
    // dereference the result directly, so it must exist there.
    std::optional<Element> record(const QString &naam, int index)
    {
        for (const Element &e : programma->Tabel.Slots())
            if (!e.isFree() && e.Naam == naam && e.Index == index) return e;
        return std::nullopt;
    }
    // A click on a hidden or disabled button would silently do nothing, so this checks both first
    // and names the button on failure. The fatal assert leaves only this helper, not the test.
    void klik(QAbstractButton *knop)
    {
        ASSERT_TRUE(knop->isVisible() && knop->isEnabled()) << knop->objectName().toStdString();
        QTest::mouseClick(knop, Qt::LeftButton);
    }
    // Clicks button `cmdWijzigen(index)` of the global changes and, in the style dialog it opens,
    // chooses the list entry with this caption and "Toepassen".
    void wijzig(int index, const char *lijst, const char *keuze)
    {
        // gekozen is captured by reference and set inside the dialog's modal loop, so it is read
        // only after that loop has closed the dialog.
        bool gekozen = false;
        // The timer must be queued before the click, because the click opens a modal dialog whose
        // event loop blocks klik until it closes. The zero-delay timer then fires inside that
        // loop.
        QTimer::singleShot(0, [&] {
            QWidget *dialoog = QApplication::activeModalWidget();
            // With no modal dialog open, nothing is clicked and gekozen stays false, which fails
            // the expectation after the click.
            if (!dialoog) return;
            auto *l = dialoog->findChild<QListWidget *>(QLatin1String(lijst));
            const QList<QListWidgetItem *> items =
                l ? l->findItems(QLatin1String(keuze), Qt::MatchExactly) : QList<QListWidgetItem *>();
            if (!items.isEmpty()) {
                l->setCurrentItem(items.first());
                gekozen = true;
            }
            auto *toepassen = dialoog->findChild<QPushButton *>(QStringLiteral("cmdToepassen"));
            auto *annuleren = dialoog->findChild<QPushButton *>(QStringLiteral("cmdAnnuleren"));
            // When the caption is not in the list, Annuleren closes the dialog so the test does
            // not hang, and the failed expectation reports the missing caption.
            QTest::mouseClick(gekozen ? toepassen : annuleren, Qt::LeftButton);
        });
        // The button name comes from the index: wijzig(2, ...) clicks "cmdWijzigen_2" inside
        // Frame6.
        klik(form->Frame6()->findChild<QPushButton *>(QStringLiteral("cmdWijzigen_%1").arg(index)));
        EXPECT_TRUE(gekozen) << keuze;
    }
    // The design's state as the window shows it: styled (true) or still being composed.
    void verwachtGestyled(bool gestyled)
    {
        // The two panel buttons swap, Frame6 and lblMaakaf swap, the mode switches between
        // Wijzigen and Maken, and back parts exist only in the styled state.
        EXPECT_EQ(panel->cmdVerderOntwerpen()->isVisible(), gestyled);
        EXPECT_EQ(panel->cmdMaakmeubel()->isVisible(), !gestyled);
        EXPECT_EQ(form->Frame6()->isVisible(), gestyled);
        EXPECT_EQ(form->lblMaakaf()->isVisible(), !gestyled);
        EXPECT_EQ(programma->Modus(), gestyled ? Ontwerpmodus::Wijzigen : Ontwerpmodus::Maken);
        EXPECT_EQ(constructiedelen(QStringLiteral("achterkant")) > 0, gestyled);
        // The fronts are locked in a styled cabinet.
        EXPECT_EQ(panel->txtMaten(0)->isEnabled(), !gestyled);
    }
};

// Styling an empty sheet leaves it unstyled with no construction parts, and leaves no override
// cursor behind.
TEST_F(StijlTest, AnEmptySheetIsNotStyled)
{
    BeginKastZonderStartscherm();
    klik(panel->cmdMaakmeubel());
    verwachtGestyled(false);
    EXPECT_EQ(constructiedelen(), 0);
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(StijlTest, StyleSaveReopenGoOnAndStyleAgain)
{
    BeginKastZonderStartscherm();
    verwachtGestyled(false);
    // The second part of kind 13 sits 1350 + 90 to the right of the first. The kind-0 part sits
    // 1500 + 200 below them.
    ASSERT_TRUE(plaats(13, 3000, 1500));
    ASSERT_TRUE(plaats(13, 3000 + 1350 + 90, 1500));
    ASSERT_TRUE(plaats(0, 3000, 1500 + 1500 + 200));

    klik(panel->cmdMaakmeubel());
    verwachtGestyled(true);
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_GT(constructiedelen(QStringLiteral("plint")) + constructiedelen(QStringLiteral("pootje")), 0);

    // A different top and base from the panel of global changes.
    wijzig(2, "lstBlad", "Kaplijst");
    wijzig(3, "lstOnderstel", "Bolpoot groot");
    verwachtGestyled(true);
    // The dialog shows captions, but the style stores keys: "Kaplijst" is stored as "koplijst" and
    // "Bolpoot groot" as "bolpoten".
    EXPECT_EQ(programma->Stijl.Groep(1).Blad, QStringLiteral("koplijst"));
    EXPECT_EQ(programma->Stijl.Groep(1).Onderstel, QStringLiteral("bolpoten"));
    EXPECT_EQ(constructiedelen(QStringLiteral("pootje")), 2);
    EXPECT_EQ(form->lblStijl()->text(), programma->Stijl.Stijlregel());
    // This copy of the back, taken before saving, is the width reference for both the reloaded
    // design and the widened one.
    const Element kast = *record(QStringLiteral("achterkant"), 0);

    const QString pad = dir.filePath(QStringLiteral("kast.meu"));
    // setNextFileName supplies the path the next file dialog returns, so the menu actions run
    // without input. The QFile::exists check shows that mnuFile_3 writes the file.
    FileDialog::setNextFileName(pad);
    venster->actie(QStringLiteral("mnuFile_3"))->trigger();
    ASSERT_TRUE(QFile::exists(pad));

    // The window is reset to a fresh, unstyled sheet first, so the styled state seen after
    // mnuFile_0 can only come from the file.
    venster->NieuwMeubel();
    BeginKastZonderStartscherm();
    verwachtGestyled(false);
    FileDialog::setNextFileName(pad);
    venster->actie(QStringLiteral("mnuFile_0"))->trigger();
    verwachtGestyled(true);
    ASSERT_TRUE(record(QStringLiteral("achterkant"), 0));
    EXPECT_EQ(record(QStringLiteral("achterkant"), 0)->Breedte, kast.Breedte);
    EXPECT_EQ(programma->Stijl.Groep(1).Blad, QStringLiteral("koplijst"));
    EXPECT_EQ(constructiedelen(QStringLiteral("pootje")), 2);

    // An opened design can be edited again.
    klik(panel->cmdVerderOntwerpen());
    // Going on with the design removes every construction part and marks the design as changed.
    verwachtGestyled(false);
    EXPECT_EQ(constructiedelen(), 0);
    EXPECT_TRUE(programma->Gewijzigd());
    ElementControl *lade = nullptr;
    // Takes the control of the last occupied slot whose name starts with "lade", looked up by its
    // name and index.
    for (const Element &e : programma->Tabel.Slots())
        if (!e.isFree() && e.Naam.startsWith(QLatin1String("lade")))
            lade = blad().besturingen().Getbesturing(e.Naam, e.Index, 0);
    ASSERT_NE(lade, nullptr);
    // Slid 60 cm to the right: the cabinet grows by that much when it is styled again.
    blad().slepen().ElementMouseDown(*lade, Qt::LeftButton, false, 50, 50);
    blad().slepen().ElementMouseMove(*lade, Qt::LeftButton, false, 50 + 1800, 50);
    blad().slepen().ElementMouseUp(*lade, Qt::LeftButton, false, 50 + 1800, 50);

    klik(panel->cmdMaakmeubel());
    verwachtGestyled(true);
    // The back must now be wider than the width saved before the move.
    EXPECT_GT(record(QStringLiteral("achterkant"), 0)->Breedte, kast.Breedte);
    // Still on ball feet: the style survives going on with the design.
    EXPECT_GE(constructiedelen(QStringLiteral("pootje")), 2);
    EXPECT_EQ(programma->Stijl.Groep(1).Onderstel, QStringLiteral("bolpoten"));
}

} // namespace
