// "Bestand > Exporteer foto..." in the running program: the dialog, the picture it writes, and what the
// user is told when the file cannot be written.
#include "core/ui/file_dialog.h"
#include "hoofdvenster_fixture.h"
#include "io/foto_export.h"
#include "sheet/plaatsing.h"
#include "sheet/slepen.h"
#include "sheet/ui/sheet_view.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImageReader>

namespace
{

constexpr int kLade1 = 0;
constexpr int kDeur3 = 15;

class FotoMenu : public HoofdvensterTest
{
  protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        BeginKastZonderStartscherm();
        venster->resize(1200, 800);
        QApplication::processEvents();
        zet(kDeur3, 3000, 600, 2700, 1500);
        zet(kLade1, 3000, 3300, 900, 1500);
        QApplication::processEvents();
    }

    void zet(int k, qint16 x, qint16 y, qint16 h, qint16 b)
    {
        ElementControl *c = blad().plaatsen().PlaatsNieuwOnderdeel(k, 0, x, y, h, b, 0);
        ASSERT_NE(c, nullptr);
        blad().slepen().ElementMouseDown(*c, Qt::LeftButton, false, 50, 50);
        blad().slepen().ElementMouseUp(*c, Qt::LeftButton, false, 50, 50);
    }

    QAction *exporteer() { return venster->actie(QStringLiteral("mnuFile_4")); }
};

TEST_F(FotoMenu, WritesWhatTheSheetShowsOfTheDesign)
{
    ASSERT_TRUE(exporteer()->isEnabled());
    // Without the sheet's background picture and handles, the sheet shows the design on white.
    form->Picture1()->setAchtergrond(Picture());
    blad().VerbergHandles();
    form->Bijwerken();
    QApplication::processEvents();
    const QImage scherm = form->Picture1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_GE(scherm.height(), 240 + 40);

    const QString map = programma->instellingen().Lees(QStringLiteral("Map"));
    const bool gewijzigd = programma->Gewijzigd();
    // Typed without an extension: the dialog's default "bmp" is added.
    FileDialog::setNextFileName(dir.filePath("kast"));
    exporteer()->trigger();

    EXPECT_EQ(FileDialog::lastTitle(), "Exporteer meubel als...");
    EXPECT_EQ(FileDialog::lastFilter(), "Plaatje (*.bmp)");
    EXPECT_TRUE(MessageBox::shownTexts().empty());
    const QString pad = dir.filePath("kast.bmp");
    QImageReader lezer(pad);
    lezer.setDecideFormatFromContent(true);
    const QImage foto = lezer.read().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QImageReader::imageFormat(pad), "bmp");
    ASSERT_EQ(foto.size(), QSize(100, 240));
    EXPECT_EQ(foto, scherm.copy(200, 40, 100, 240));
    // Exporting is no change to the design; the chosen folder is not the design folder.
    EXPECT_EQ(programma->instellingen().Lees(QStringLiteral("Map")), map);
    EXPECT_EQ(programma->Gewijzigd(), gewijzigd);
}

TEST_F(FotoMenu, CancelWritesNothingAndAFailedWriteSaysSo)
{
    FileDialog::setNextFileName(QString());
    exporteer()->trigger();
    EXPECT_TRUE(MessageBox::shownTexts().empty());
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.bmp"}, QDir::Files).isEmpty());

    const QString nergens = dir.filePath("weg/kast.bmp");
    FileDialog::setNextFileName(nergens);
    exporteer()->trigger();
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    EXPECT_TRUE(
        MessageBox::shownTexts().front().startsWith("De foto kon niet worden opgeslagen als " + nergens))
        << MessageBox::shownTexts().front().toStdString();
    EXPECT_FALSE(QFile::exists(nergens));
    // The design is untouched.
    EXPECT_EQ(programma->Tabel.CountElements(), 2);
}

} // namespace
