// The indicative price in the real windows: the bottom panel follows placing and undoing, a drag
// shows its price once it is let go, "Prijsopbouw..." shows the same total, a list that cannot be read
// shows no amount but why, and a table shows its price in its information bar.
#include "costing/ui/prijsopbouw_venster.h"
#include "hoofdvenster_fixture.h"
#include "sheet/besturingen.h"
#include "sheet/ontwerpblad.h"
#include "sheet/plaatsing.h"
#include "sheet/slepen.h"
#include "table/ui/frm_maaktafel.h"
#include "table/ui/tafel_infobalk.h"
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace
{

// Wood and carcass cost nothing here, so each part costs its own price whatever its size: a door
// 100, a drawer 40, and 21% VAT on top.
const char kLijst[] = "[Algemeen]\nBtw = 21\nDatum = 2026-11-01\n"
                      "[Onderdeel]\ndeur = 100\nlade = 40\n"
                      "[Tafel]\nPoot = 25\n";

// Each test gets its own price list file in the fixture's folder, and the program's Prijzen
// setting points at it before anything is placed.
class PrijsGuiTest : public HoofdvensterTest
{
  protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        lijst = dir.filePath("prijzen.ini");
        ASSERT_TRUE(schrijf(kLijst));
        ASSERT_TRUE(programma->instellingen().Schrijf(QStringLiteral("Prijzen"), lijst));
    }
    // Replaces the list's whole contents. Returns true only if the file opened and every byte was
    // written. Tests call it again partway through to swap in another list.
    bool schrijf(const QByteArray &inhoud)
    {
        QFile f(lijst);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhoud) == inhoud.size();
    }
    QLabel *prijs() const { return panel->lblIndicatieprijs(); }
    // The panel once the window has had its turn.
    QString paneel()
    {
        // A short turn of the event loop, so an update the window queued after a change has
        // reached the label before it is read.
        QTest::qWait(20);
        return prijs()->text();
    }
    QString lijst;
};

TEST_F(PrijsGuiTest, TheBottomPanelFollowsPlacingUndoAndRedo)
{
    BeginKastZonderStartscherm();
    EXPECT_EQ(paneel(), QString()) << "an empty sheet has no price";
    // With 21% VAT the door alone gives 100 × 1,21 = 121,00; adding the drawer gives 140 × 1,21 =
    // 169,40.
    ASSERT_TRUE(plaats(13, 3000, 1500));
    EXPECT_EQ(paneel(), QStringLiteral("Indicatieprijs: \u20AC 121,00  incl. btw (vrijblijvend)"));
    EXPECT_TRUE(prijs()->isVisible());
    EXPECT_TRUE(prijs()->toolTip().contains(QStringLiteral("vrijblijvende indicatie")));
    ElementControl *lade = plaats(0, 3000, 5000);
    ASSERT_TRUE(lade);
    EXPECT_EQ(paneel(), QStringLiteral("Indicatieprijs: \u20AC 169,40  incl. btw (vrijblijvend)"));
    // Undo takes the drawer's 48,40 off again and redo puts it back; the panel follows both.
    venster->actie(QStringLiteral("mnuOngedaan"))->trigger();
    EXPECT_EQ(paneel(), QStringLiteral("Indicatieprijs: \u20AC 121,00  incl. btw (vrijblijvend)"));
    venster->actie(QStringLiteral("mnuOpnieuw"))->trigger();
    EXPECT_EQ(paneel(), QStringLiteral("Indicatieprijs: \u20AC 169,40  incl. btw (vrijblijvend)"));
}

TEST_F(PrijsGuiTest, ADragShowsItsPriceWhenLetGo)
{
    BeginKastZonderStartscherm();
    ASSERT_TRUE(plaats(13, 3000, 1500));
    ASSERT_EQ(paneel(), QStringLiteral("Indicatieprijs: \u20AC 121,00  incl. btw (vrijblijvend)"));
    // A drawer held over the sheet is not let go yet.
    blad().slepen().BeginSleepstap(QStringLiteral("plaatsen"));
    ElementControl *lade = blad().plaatsen().PlaatsNieuwOnderdeel(0, 0, 3000, 5000, 0, 0, 0);
    ASSERT_TRUE(lade);
    blad().slepen().ElementMouseDown(*lade, Qt::LeftButton, false, 50, 50);
    blad().slepen().ElementMouseMove(*lade, Qt::LeftButton, false, 80, 90);
    // Bijwerken is called so that a price update could happen here; the check shows none does
    // while the part is held.
    form->Bijwerken();
    EXPECT_EQ(paneel(), QStringLiteral("Indicatieprijs: \u20AC 121,00  incl. btw (vrijblijvend)"))
        << "no price is worked out while the part is still held";
    blad().slepen().ElementMouseUp(*lade, Qt::LeftButton, false, 80, 90);
    form->Bijwerken();
    // After the release the new price may arrive a little later, hence the longer wait.
    QTest::qWait(150);
    EXPECT_EQ(paneel(), QStringLiteral("Indicatieprijs: \u20AC 169,40  incl. btw (vrijblijvend)"));
}

TEST_F(PrijsGuiTest, PrijsopbouwShowsTheLinesAndTheSameTotal)
{
    BeginKastZonderStartscherm();
    ASSERT_TRUE(plaats(13, 3000, 1500));
    ASSERT_TRUE(plaats(0, 3000, 5000));
    ASSERT_TRUE(plaats(0, 6000, 5000));
    const QString paneeltekst = paneel();
    // Door plus two drawers: 180 × 1,21 = 217,80.
    ASSERT_TRUE(paneeltekst.contains(QStringLiteral("\u20AC 217,80"))) << paneeltekst.toStdString();
    bool gezien = false;
    // trigger() below blocks in the modal window's own loop, so this zero-delay timer runs while
    // the window is up, and gezien shows that it did. A failed ASSERT in here only leaves the
    // lambda.
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<Prijsopbouwvenster *>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        gezien = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Prijsopbouw"));
        QTableWidget *regels = w->Regels();
        ASSERT_NE(regels, nullptr);
        QStringList kolommen;
        for (int k = 0; k < regels->columnCount(); ++k)
            kolommen << regels->horizontalHeaderItem(k)->text();
        EXPECT_EQ(kolommen, (QStringList{"Onderdeel", "Aantal", "Bedrag"}));
        // The door, the two equal drawers on one line, and the carcass.
        ASSERT_EQ(regels->rowCount(), 3);
        EXPECT_TRUE(regels->item(0, 0)->text().startsWith(QStringLiteral("deur ")));
        EXPECT_TRUE(regels->item(1, 0)->text().startsWith(QStringLiteral("lade ")));
        EXPECT_EQ(regels->item(1, 1)->text(), QStringLiteral("2"));
        // Both drawers of 40 on one line: count 2, amount 80,00.
        EXPECT_EQ(regels->item(1, 2)->text(), QStringLiteral("\u20AC 80,00"));
        EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblSubtotaal"))->text(),
                  QStringLiteral("\u20AC 180,00"));
        // 21% of the 180,00 subtotal.
        EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblBtw"))->text(), QStringLiteral("\u20AC 37,80"));
        EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblTotaal"))->text(),
                  QStringLiteral("\u20AC 217,80"));
        // The file name and the list's Datum, written out in Dutch.
        EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblPrijslijst"))->text(),
                  QStringLiteral("Prijslijst: prijzen.ini van 1 november 2026"));
        EXPECT_TRUE(
            w->findChild<QLabel *>(QStringLiteral("lblVrijblijvend"))->text().contains("vrijblijvende"));
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdSluit")), Qt::LeftButton);
    });
    QAction *opbouw = venster->actie(QStringLiteral("mnuPrijsopbouw"));
    ASSERT_TRUE(opbouw->isEnabled());
    EXPECT_EQ(opbouw->text(), QStringLiteral("Prijsopbouw..."));
    // Returns only after the click on cmdSluit has closed the window.
    opbouw->trigger();
    EXPECT_TRUE(gezien);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Sluit closes the window";
}

TEST_F(PrijsGuiTest, AListThatCannotBeReadShowsNoAmountButWhy)
{
    BeginKastZonderStartscherm();
    ASSERT_TRUE(plaats(13, 3000, 1500));
    ASSERT_TRUE(paneel().contains(QStringLiteral("\u20AC")));
    ASSERT_TRUE(schrijf("[Algemeen]\nBtw = 21\n[Onderdeel]\ndeur = honderd\n"));
    // Placing another part makes the program work the price out again, this time from the broken
    // list.
    ASSERT_TRUE(plaats(0, 3000, 5000));
    EXPECT_EQ(paneel(), QStringLiteral("Indicatieprijs: niet beschikbaar"));
    EXPECT_TRUE(prijs()->toolTip().contains(lijst)) << prijs()->toolTip().toStdString();
    EXPECT_TRUE(prijs()->toolTip().contains(QStringLiteral("regel 4")));
    bool gezien = false;
    QTimer::singleShot(0, [&] {
        QWidget *w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        gezien = true;
        QLabel *fout = w->findChild<QLabel *>(QStringLiteral("lblFout"));
        ASSERT_NE(fout, nullptr);
        EXPECT_TRUE(fout->text().contains(QStringLiteral("regel 4")));
        // The window shows the error in place of any totals.
        EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblTotaal")), nullptr) << "no amount at all";
        w->close();
    });
    venster->actie(QStringLiteral("mnuPrijsopbouw"))->trigger();
    EXPECT_TRUE(gezien);
}

TEST_F(PrijsGuiTest, ATableShowsItsPriceInItsInformationBar)
{
    Form3 *start = startscherm();
    ASSERT_NE(start, nullptr);
    start->findChild<QPushButton *>(QStringLiteral("cmdTafel"))->click();
    ASSERT_NE(tafels()->Wizard(), nullptr);
    // A click on the picture imgType_1 ends the wizard and leaves the table design open.
    QTest::mouseClick(tafels()->Wizard()->findChild<QLabel *>(QStringLiteral("imgType_1")), Qt::LeftButton);
    QTest::qWait(20);
    ASSERT_EQ(tafels()->Wizard(), nullptr);
    // Four legs of 25 and nothing else priced: 100 and its VAT.
    QLabel *label = tafels()->Infobalk()->findChild<QLabel *>(QStringLiteral("lblIndicatieprijs"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Indicatieprijs: \u20AC 121,00  incl. btw (vrijblijvend)"));
    // The bottom panel is hidden while a table is designed, so the price is read from the table's
    // own bar.
    EXPECT_FALSE(panel->isVisible()) << "the table has its bar instead of the bottom panel";
}

} // namespace
