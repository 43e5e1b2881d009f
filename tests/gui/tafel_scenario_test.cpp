// A table from the start screen to a saved file and back: the wizard, the buttons beside the views,
// saving, "Nieuw meubel" and opening the table again.
#include "core/ui/file_dialog.h"
#include "core/ui/ui_style.h"
#include "elements/control_arrays.h"
#include "hoofdvenster_fixture.h"
#include "sheet/ui/sheet_view.h"
#include "shell/ui/start_screen.h"
#include "shell/ui/tafel_binding.h"
#include "table/ui/frm_maaktafel.h"
#include "table/ui/tafel_infobalk.h"
#include "table/ui/tafel_views.h"
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <tuple>
#include <vector>

namespace
{

class TafelScenario : public HoofdvensterTest
{
  protected:
    QWidget *picture3() { return form->findChild<QWidget *>(QStringLiteral("Picture3")); }

    // What the views show: every table control with its place, picture choice and colour.
    using Stand = std::vector<std::tuple<QString, int, QRectF, bool, qint16, QString, qint16, qint16>>;
    Stand Views()
    {
        Stand s;
        ControlArrays &arrays = programma->Besturingen();
        for (const QString &naam : arrays.names()) {
            if (!naam.startsWith(QLatin1String("imgTafel"))) continue;
            for (int i : arrays.array(naam)->indexes()) {
                const ElementControl *c = arrays.array(naam)->member(i);
                if (c->Visible())
                    s.emplace_back(naam, i, c->rect(), c->Visible(), c->Soort(), c->SoortTekst(), c->Kleur(),
                                   c->Detail());
            }
        }
        return s;
    }
    QStringList Informatie()
    {
        QStringList l;
        for (int i = 0; i < 5; ++i)
            l << tafels()->Infobalk()->Label(i)->text();
        return l;
    }
    // Clicks table button k and, in the modal wizard it opens, does what kies does and applies.
    void Wijzig(int k, const std::function<void(frmMaaktafel &)> &kies)
    {
        bool gedaan = false;
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<frmMaaktafel *>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->Pagina(), k);
            kies(*w);
            w->cmdToepassen()->click();
            gedaan = true;
        });
        tafels()->Views()->cmdTafelwijzigen(k)->click();
        EXPECT_TRUE(gedaan);
    }
};

TEST_F(TafelScenario, ACoffeeTableIsMadeChangedSavedAndOpenedAgain)
{
    Form3 *start = startscherm();
    ASSERT_NE(start, nullptr);
    start->findChild<QPushButton *>(QStringLiteral("cmdTafel"))->click();

    // The wizard is modeless over a disabled main window that shows the empty table views.
    frmMaaktafel *wizard = tafels()->Wizard();
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_FALSE(wizard->isModal());
    EXPECT_TRUE(venster->isVisible());
    EXPECT_FALSE(venster->isEnabled());
    EXPECT_EQ(startscherm(), nullptr);
    EXPECT_TRUE(picture3()->isVisible());
    EXPECT_FALSE(form->Picture1()->isVisible());
    EXPECT_TRUE(tafels()->Infobalk()->isVisible());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(venster->actie(QStringLiteral("mnuNieuweGroep"))->isEnabled());
    EXPECT_FALSE(venster->actie(QStringLiteral("mnuFile_1"))->isEnabled());
    EXPECT_EQ(Informatie().first(), "Hoogte:");

    QTest::mouseClick(wizard->findChild<QLabel *>(QStringLiteral("imgType_1")), Qt::LeftButton);
    QTest::qWait(0);
    EXPECT_EQ(tafels()->Wizard(), nullptr);
    EXPECT_TRUE(venster->isEnabled());
    EXPECT_EQ(programma->Tafel.Tafellengte, 3900);
    EXPECT_EQ(Informatie().first(), "Hoogte: 45,8 cm");
    EXPECT_TRUE(programma->Gewijzigd());
    // The top view is drawn where it lies, in the middle of the lower left band.
    const QImage beeld = tafels()->Views()->grab().toImage();
    const Tafelvlakken &v = tafels()->Weergaven().Vlakken();
    EXPECT_NE(beeld.pixelColor(UiStijl::Px((v.w + v.x1()) / 2), UiStijl::Px(v.H * 2 / 3)), QColor(Qt::white));

    // The brand's link under the views, right of the button column, opens the brand's site.
    QLabel *link = tafels()->Views()->Link();
    EXPECT_EQ(link->text(), programma->Merkadres);
    EXPECT_TRUE(link->isVisible());
    EXPECT_TRUE(tafels()->Views()->rect().contains(link->geometry()));
    EXPECT_GE(link->x(), UiStijl::Px(2535 - 120));
    QUrl geopend;
    form->OpenAdres = [&](const QUrl &u) { geopend = u; };
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(geopend, QUrl(QStringLiteral("http://") + programma->Merkadres));

    // The legs and the colour from the buttons beside the views.
    Wijzig(5, [](frmMaaktafel &w) { w.PootOptie(true, 8)->click(); });
    Wijzig(8, [](frmMaaktafel &w) { w.Kleurlijst()->setCurrentIndex(2); });
    EXPECT_EQ(programma->Tafel.Tafelpoot, "8");
    EXPECT_EQ(programma->Stijl.Afwerking, "donkereiken");
    EXPECT_EQ(Informatie().last(), "Kleur: Eiken Donker");
    const Stand gemaakt = Views();
    const QStringList info = Informatie();
    ASSERT_FALSE(gemaakt.empty());

    const QString pad = dir.filePath(QStringLiteral("salontafel.meu"));
    FileDialog::setNextFileName(pad);
    venster->actie(QStringLiteral("mnuFile_3"))->trigger();
    ASSERT_TRUE(QFile::exists(pad));
    EXPECT_FALSE(programma->Gewijzigd());

    venster->actie(QStringLiteral("mnuNieuw"))->trigger();
    start = startscherm();
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(venster->isVisible());
    EXPECT_TRUE(Views().empty());

    // The saved table is the most recent design.
    start->KiesLaatst(0);
    EXPECT_TRUE(venster->isVisible());
    EXPECT_TRUE(picture3()->isVisible());
    EXPECT_FALSE(form->Picture1()->isVisible());
    EXPECT_TRUE(tafels()->Infobalk()->isVisible());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Views(), gemaakt);
    EXPECT_EQ(Informatie(), info);
    EXPECT_EQ(venster->windowTitle(), "Tornavelde Hortelbrink - salontafel");
    EXPECT_TRUE(MessageBox::shownTexts().empty());
}

TEST_F(TafelScenario, CancellingTheFirstWizardReturnsToTheStartScreenAndACabinetGetsTheSheetBack)
{
    // Escape and the window's own close button cancel as "Annuleren" does.
    struct Weg {
        const char *wat;
        std::function<void(frmMaaktafel &)> annuleer;
    };
    const Weg wegen[] = {
        {"Annuleren", [](frmMaaktafel &w) { w.cmdAnnuleren()->click(); }},
        {"Escape", [](frmMaaktafel &w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"close button", [](frmMaaktafel &w) { w.close(); }},
    };
    Form3 *start = startscherm();
    for (const Weg &weg : wegen) {
        SCOPED_TRACE(weg.wat);
        ASSERT_NE(start, nullptr);
        start->findChild<QPushButton *>(QStringLiteral("cmdTafel"))->click();
        ASSERT_NE(tafels()->Wizard(), nullptr);
        weg.annuleer(*tafels()->Wizard());
        QTest::qWait(0);
        start = startscherm();
        ASSERT_NE(start, nullptr);
        EXPECT_FALSE(venster->isVisible());
        EXPECT_TRUE(venster->isEnabled());
        EXPECT_EQ(tafels()->Wizard(), nullptr);
    }

    start->BeginMeubel();
    EXPECT_TRUE(form->Picture1()->isVisible());
    EXPECT_FALSE(picture3()->isVisible());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(tafels()->Infobalk()->isVisible());
    EXPECT_FALSE(blad().Tafelweergave);
    EXPECT_TRUE(venster->actie(QStringLiteral("mnuNieuweGroep"))->isEnabled());
}

} // namespace
