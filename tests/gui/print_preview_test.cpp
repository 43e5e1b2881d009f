/*
 * Drives the print preview window through the three hooks of a Printopdracht, with a recording
 * printer in place of a real one. The fixture's toonVoorbeeld builds a window for each page on the
 * stack, hands it to the test's gebruiker and rejects it if it is still open. sluitVoorbeeld
 * accepts the current window and voorbeeldGewijzigd redraws it, both through a QPointer that is
 * null once the window is gone. The tests check the strip's layout in twips, the scale, paper and
 * box controls, and that Print alles prints every page and closes while saving as PDF does not.
 */
#include "../print/opname_printer.h"
#include "../sheet/blad_fixture.h"
#include "core/ui/file_dialog.h"
#include "core/ui/ui_style.h"
#include "print/printopdracht.h"
#include "print/ui/print_preview.h"
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

namespace
{

constexpr int kDeur1 = 13;

// The preview window as "Print..." shows it, driven by a test instead of a user: each page's
// window is made, handed to `gebruiker`, and closed when it returns unless it closed itself.
class PrintPreviewTest : public BladFixture
{
  protected:
    PrintPreviewTest() : opdracht(blad, printer)
    {
        opdracht.toonVoorbeeld = [this] {
            frmPrintPreview1 scherm(opdracht);
            // The QPointer clears itself when scherm is destroyed at the end of this hook, so the
            // other two hooks do nothing between pages.
            venster = &scherm;
            scherm.show();
            ++vensters;
            if (gebruiker) gebruiker(scherm);
            // A page the test left open is closed with reject(), after which Print goes on to the
            // next page's window.
            if (scherm.isVisible()) scherm.reject();
        };
        opdracht.sluitVoorbeeld = [this] {
            if (venster) venster->accept();
        };
        opdracht.voorbeeldGewijzigd = [this] {
            if (venster) venster->ToonPagina();
        };
        plaats(kDeur1, 3000, 3000);
    }
    // Looks a child up by object name and records a failure that names it. It still returns
    // nullptr, so callers assert before going on.
    template <typename W> static W *kind(frmPrintPreview1 &s, const char *naam)
    {
        W *w = s.findChild<W *>(QLatin1String(naam));
        EXPECT_NE(w, nullptr) << naam;
        return w;
    }

    OpnamePrinter printer;
    Printopdracht opdracht;
    QPointer<frmPrintPreview1> venster;
    std::function<void(frmPrintPreview1 &)> gebruiker;
    int vensters = 0;
};

TEST_F(PrintPreviewTest, ControlsStandWhereTheyBelongWithTheirCaptions)
{
    gebruiker = [&](frmPrintPreview1 &s) {
        // Only the first page's window is checked; the others are closed untouched.
        if (opdracht.Pagina != 1) return;
        EXPECT_EQ(s.windowTitle(), "Hortelbrink - Print voorbeeld");
        const std::tuple<const char *, const char *, int, int> knoppen[] = {
            {"Command1", "Sluit scherm", 0, 0},   {"Command4", "Print pagina", 1200, 0},
            {"Command7", "Print alles", 2400, 0}, {"Command2", "-", 1680, 30},
            {"Command3", "+", 2040, 30},          {"Command5", "A4", 3360, 30},
            {"Command6", "A3", 3720, 30},         {"Command8", "staand", 4200, 30},
            {"Command9", "liggend", 4920, 30},    {"cmdPdf", "Opslaan als PDF...", 8520, 30}};
        for (const auto &[naam, tekst, x, y] : knoppen) {
            QPushButton *k = kind<QPushButton>(s, naam);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->text(), tekst);
            // Positions are given in twips and compared after conversion with UiStijl::Px.
            EXPECT_EQ(k->pos(), QPoint(UiStijl::Px(x), UiStijl::Px(y))) << naam;
            EXPECT_TRUE(k->isVisible()) << naam;
        }
        EXPECT_EQ(kind<QWidget>(s, "picLeeg1")->x(), UiStijl::Px(3480));
        EXPECT_EQ(kind<QLineEdit>(s, "Text1")->text(), "1:20");
        EXPECT_TRUE(kind<QCheckBox>(s, "chkZijaanzicht")->isChecked());
        EXPECT_TRUE(kind<QCheckBox>(s, "chkMaten")->isChecked());
        EXPECT_TRUE(kind<QCheckBox>(s, "chkMaten")->isVisible());
        // The page under the strip, an A4 page at screen size, with the vertical bar beside it.
        QWidget *pagina = s.picPFScroll();
        EXPECT_EQ(pagina->y(), UiStijl::Px(360));
        // An A4 page in twips: 210 × 297 mm at 1440 twips to the inch gives 11906 × 16838.
        EXPECT_EQ(pagina->size(), QSize(UiStijl::Px(11906), UiStijl::Px(16838)));
    };
    opdracht.Print();
    EXPECT_EQ(vensters, 3) << "closing a page shows the next";
}

TEST_F(PrintPreviewTest, StripButtonsChangeScalePaperAndBoxes)
{
    gebruiker = [&](frmPrintPreview1 &s) {
        if (opdracht.Pagina != 1) return;
        QLineEdit *schaal = kind<QLineEdit>(s, "Text1");
        kind<QPushButton>(s, "Command3")->click();
        // + lowers the scale's number by one: 1:20 becomes 1:19.
        EXPECT_EQ(schaal->text(), "1:19");
        schaal->setText("1:40");
        // setText() does not emit textEdited, so the signal a typing user would cause is emitted
        // by hand.
        emit schaal->textEdited("1:40");
        kind<QPushButton>(s, "Command2")->click();
        EXPECT_EQ(schaal->text(), "1:40");
        const QImage voor = opdracht.Voorbeeldpagina();
        kind<QCheckBox>(s, "chkMaten")->click();
        EXPECT_FALSE(opdracht.Staat().Maten);
        EXPECT_NE(opdracht.Voorbeeldpagina(), voor) << "the text block went";
        kind<QPushButton>(s, "Command6")->click();
        kind<QPushButton>(s, "Command9")->click();
        // The printer takes A3, so the preview is the A3 page it prints, not two A4 pages side by side.
        EXPECT_EQ(s.picPFScroll()->width(), UiStijl::Px(16838));
        EXPECT_TRUE(s.HScroll1()->isVisibleTo(&s));
        s.HScroll1()->setValue(1500);
        // The scroll value is in twips: 1500 moves the page 1500 twips to the left.
        EXPECT_EQ(s.picPFScroll()->x(), UiStijl::Px(-1500));
    };
    opdracht.Print();
}

TEST_F(PrintPreviewTest, PrintAllesPrintsAndClosesSaveAsPdfKeepsThePreview)
{
    const QString pdf = dir.filePath("kast.pdf");
    gebruiker = [&](frmPrintPreview1 &s) {
        FileDialog::setNextFileName(pdf);
        kind<QPushButton>(s, "cmdPdf")->click();
        EXPECT_TRUE(s.isVisible());
        kind<QPushButton>(s, "Command7")->click();
        EXPECT_FALSE(s.isVisible());
    };
    opdracht.Print();
    // One window only, because Print alles closes it; the three printed pages arrive as three
    // jobs.
    EXPECT_EQ(vensters, 1);
    EXPECT_EQ(printer.jobs.size(), 3);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    EXPECT_TRUE(inhoud.startsWith("%PDF"));
    // The page count is checked only where pdfinfo is installed; the %PDF header is checked every
    // time.
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) missing";
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+3")))
        << "the three pages Print alles prints";
}

} // namespace
