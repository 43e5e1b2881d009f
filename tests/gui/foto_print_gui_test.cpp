// "Printen > Print foto..." in the running program: the photo preview of a cabinet and of a table.
#include "core/ui/file_dialog.h"
#include "hoofdvenster_fixture.h"
#include "print/ui/print_preview.h"
#include "sheet/plaatsing.h"
#include "sheet/slepen.h"
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace
{

constexpr int kDeur3 = 15;

class FotoPrintMenu : public HoofdvensterTest
{
  protected:
    // Chooses "Print foto..."; kijk runs in the preview once it shows, then the preview is closed.
    // False when no preview came.
    bool printFoto(const std::function<void(frmPrintPreview1 &)> &kijk)
    {
        bool gezien = false;
        std::function<void()> wacht;
        wacht = [&] {
            auto *scherm = qobject_cast<frmPrintPreview1 *>(QApplication::activeModalWidget());
            if (!scherm) {
                QTimer::singleShot(20, wacht);
                return;
            }
            gezien = true;
            kijk(*scherm);
            scherm->Command1()->click();
        };
        QTimer::singleShot(20, wacht);
        venster->actie(QStringLiteral("mnuPrint_4"))->trigger();
        return gezien;
    }
    static QImage pagina(const frmPrintPreview1 &scherm)
    {
        return scherm.findChild<QLabel *>(QStringLiteral("picPFScroll"))->pixmap().toImage();
    }
    // The area under the header (from 2200 twips down) that is not white: only the photo draws there.
    static QRect fotovlak(const QImage &pagina)
    {
        QRect vlak;
        for (int y = 2200 / 15; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x)
                if (pagina.pixel(x, y) != qRgb(255, 255, 255)) vlak |= QRect(x, y, 1, 1);
        return vlak;
    }
};

TEST_F(FotoPrintMenu, CabinetPhotoPreviewScalesTheSamePictureWithoutTheCabinetControls)
{
    BeginKastZonderStartscherm();
    ElementControl *deur = blad().plaatsen().PlaatsNieuwOnderdeel(kDeur3, 0, 3000, 600, 2700, 1500, 0);
    ASSERT_NE(deur, nullptr);
    blad().slepen().ElementMouseDown(*deur, Qt::LeftButton, false, 50, 50);
    blad().slepen().ElementMouseUp(*deur, Qt::LeftButton, false, 50, 50);
    ASSERT_TRUE(venster->actie(QStringLiteral("mnuPrint_4"))->isEnabled());

    QRect op20, op19;
    const bool getoond = printFoto([&](frmPrintPreview1 &s) {
        EXPECT_FALSE(s.Command7()->isVisibleTo(&s)) << "no Print alles";
        EXPECT_FALSE(s.chkMaten()->isVisibleTo(&s));
        EXPECT_FALSE(s.chkZijaanzicht()->isVisibleTo(&s));
        op20 = fotovlak(pagina(s));
        s.findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        EXPECT_EQ(s.Text1()->text(), "1:19");
        op19 = fotovlak(pagina(s));
    });
    ASSERT_TRUE(getoond);
    // 1500 x 2700 twips at 1:20 on a 96 dpi page: about 85 x 153 pixels, centred across.
    ASSERT_FALSE(op20.isEmpty());
    EXPECT_NEAR(op20.width(), 1500 / 30.0 * 1440 / 2.54 / 20 / 15, 3);
    EXPECT_NEAR(op20.height(), 2700 / 30.0 * 1440 / 2.54 / 20 / 15, 3);
    EXPECT_GT(op19.width(), op20.width());
    EXPECT_NEAR(op20.center().x(), op19.center().x(), 1);
    EXPECT_TRUE(MessageBox::shownTexts().empty());
}

TEST_F(FotoPrintMenu, TablePhotoPreviewShowsTheThreeViews)
{
    BeginKastZonderStartscherm();
    FileDialog::setNextFileName(QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/tafel_v32_salontafel.meu"));
    venster->actie(QStringLiteral("mnuFile_0"))->trigger();
    ASSERT_TRUE(blad().Tafelweergave);
    const Tafelgegevens t = programma->Tafel;
    ASSERT_GT(t.Tafellengte, 0);

    QRect vlak;
    const bool getoond = printFoto([&](frmPrintPreview1 &s) {
        EXPECT_FALSE(s.Command7()->isVisibleTo(&s));
        vlak = fotovlak(pagina(s));
    });
    ASSERT_TRUE(getoond);
    // The picture's height at 1:20: two side views, the top view and the gaps between them.
    const double px = 1.0 / 30 * 1440 / 2.54 / 20 / 15;
    ASSERT_FALSE(vlak.isEmpty());
    EXPECT_NEAR(vlak.height(), (2 * (t.Poothoogte + t.Bladdikte) + t.Tafelbreedte + 1000) * px, 4);
    EXPECT_NEAR(vlak.width(), std::max(t.Tafellengte, t.Tafelbreedte) * px, 4);
    EXPECT_TRUE(MessageBox::shownTexts().empty());
}

} // namespace
