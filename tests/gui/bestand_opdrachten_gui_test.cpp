// The file menu of the main window: items, dialogs, the save-first prompt, recent designs, error boxes.
#include "core/ui/file_dialog.h"
#include "core/ui/message_box.h"
#include "io/bestand_opdrachten.h"
#include "io/ontwerp_lezer.h"
#include "io/ontwerp_schrijver.h"
#include "sheet/ui/design_window.h"
#include "shell/ui/bestand_menu.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel_button.h"
#include "state/programma.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace
{

// A program that reads and writes designs without painting any wood.
void ZonderPlaatjes(Programma &p)
{
    p.Catalogus.FillCatalogue();
    p.Stijl = Ontwerpstijl::NieuwOntwerp();
    p.Plaatjesbron().bindNoPictures();
}

class BestandsmenuTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        p = std::make_unique<Programma>(std::make_unique<Instellingen>(dir.filePath("h.ini")));
        p->Catalogus.FillCatalogue();
        p->BeginMeubelstijl();
        p->Ontwerpmap = dir.path();
        MessageBox::clearShown();
        // No box may ever wait for a person.
        MessageBox::setRecordOnly(true);
        hoofd = std::make_unique<MDIForm1>(*p);
        QWidget *host = hoofd->findChild<QWidget *>("Form1Host");
        ontwerp = new Form1(*p, host);
        auto *layout = new QVBoxLayout(host);
        layout->addWidget(ontwerp);
        menu = new Bestandsmenu(*p, *hoofd, *ontwerp);
        hoofd->show();
    }
    void TearDown() override
    {
        hoofd.reset();
        MessageBox::clearShown();
        MessageBox::setRecordOnly(false);
    }

    QString pad(const QString &naam) const { return QDir(dir.path()).filePath(naam); }
    void plaatsDeur(qint16 x)
    {
        ASSERT_NE(ontwerp->Blad().PlaatsNieuwOnderdeel(14, 0, x, 200, 0, 0, 1200), nullptr);
    }
    void kies(const char *naam) { hoofd->actie(QLatin1String(naam))->trigger(); }
    QByteArray inhoud(const QString &bestand)
    {
        QFile f(bestand);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Marks the dialog seam so a test can tell whether a command asked for a file at all.
    void merkDialoog()
    {
        FileDialog::setNextFileName(QString());
        FileDialog::getOpenFileName(nullptr, "(geen)", QString(), QString());
    }

    QTemporaryDir dir;
    std::unique_ptr<Programma> p;
    std::unique_ptr<MDIForm1> hoofd;
    Form1 *ontwerp = nullptr;
    Bestandsmenu *menu = nullptr;
};

TEST_F(BestandsmenuTest, FileItemsAreOnButThePictureExportStaysOff)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(hoofd->actie(QStringLiteral("mnuFile_%1").arg(i))->isEnabled()) << i;
    EXPECT_FALSE(hoofd->actie("mnuFile_4")->isEnabled());
}

TEST_F(BestandsmenuTest, MenuItemsAskWithTheirDialogs)
{
    struct Geval {
        const char *item;
        const char *titel;
    };
    const Geval gevallen[] = {{"mnuFile_0", "Selecteer meubel om te openen..."},
                              {"mnuFile_1", "Selecteer meubel om te openen..."},
                              {"mnuFile_2", "Sla meubel op als..."},
                              {"mnuFile_3", "Sla meubel op als..."}};
    for (const Geval &g : gevallen) {
        merkDialoog();
        FileDialog::setNextFileName(QString());
        kies(g.item);
        EXPECT_EQ(FileDialog::lastTitle(), g.titel) << g.item;
        EXPECT_EQ(FileDialog::lastFilter(), "Meubel (*.meu)") << g.item;
    }
    EXPECT_EQ(hoofd->windowTitle(), "Tornavelde Hortelbrink");
}

TEST_F(BestandsmenuTest, SaveFirstPromptAnswersDecideWhatOpenDoes)
{
    {
        Programma ander(std::make_unique<Instellingen>(dir.filePath("ander.ini")));
        ZonderPlaatjes(ander);
        Ontwerpblad blad(ander);
        for (qint16 x : {200, 2200, 4200})
            blad.PlaatsNieuwOnderdeel(14, 0, x, 200, 0, 0, 1200);
        SchrijfOntwerp(blad, pad("drie.meu"));
    }

    struct Geval {
        QMessageBox::StandardButton antwoord;
        bool dialoog;     // the open dialog was shown
        int deurenInKast; // doors in kast.meu afterwards
        const char *titel;
    };
    const Geval gevallen[] = {
        {QMessageBox::Cancel, false, 1, "Tornavelde Hortelbrink - kast"},
        {QMessageBox::No, true, 1, "Tornavelde Hortelbrink - drie"},
        {QMessageBox::Yes, true, 2, "Tornavelde Hortelbrink - drie"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(int(g.antwoord));
        // Each time: kast.meu holds one door, the open design has a second one not saved yet.
        ontwerp->NieuwOntwerp();
        p->NieuwOntwerp();
        plaatsDeur(200);
        SchrijfOntwerp(ontwerp->Blad(), pad("kast.meu"));
        p->Ontwerppad = pad("kast.meu");
        p->Ontwerpnaam = "kast";
        plaatsDeur(2500);
        p->Gewijzigd = true;
        hoofd->ZetTitel();
        MessageBox::clearShown();
        merkDialoog();

        MessageBox::setNextAnswer(g.antwoord);
        // Cancel gets an answer too, so a wrongly shown dialog could never wait for a person.
        FileDialog::setNextFileName(g.dialoog ? pad("drie.meu") : QString());
        kies("mnuFile_0");
        const QString titel = FileDialog::lastTitle();
        if (titel == "(geen)")
            FileDialog::getOpenFileName(nullptr, "(geen)", QString(), QString()); // takes the unused answer

        ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
        EXPECT_EQ(MessageBox::shownTexts().front(),
                  "Het meubel is gewijzigd, wilt u het meubel eerst opslaan?");
        EXPECT_EQ(titel, g.dialoog ? "Selecteer meubel om te openen..." : "(geen)");
        EXPECT_EQ(hoofd->windowTitle(), g.titel);
        EXPECT_EQ(p->Gewijzigd, g.antwoord == QMessageBox::Cancel);
        EXPECT_EQ(p->Tabel.CountElements(), g.antwoord == QMessageBox::Cancel ? 2 : 3);
        Programma lezer(std::make_unique<Instellingen>(dir.filePath("lezer.ini")));
        ZonderPlaatjes(lezer);
        Ontwerpblad blad(lezer);
        ASSERT_TRUE(LeesOntwerp(blad, pad("kast.meu"), Leesmodus::Openen));
        EXPECT_EQ(lezer.Tabel.CountElements(), g.deurenInKast);
    }
}

TEST_F(BestandsmenuTest, SaveAsRefreshesTheRecentMenuAndRecentItemsOpenTheirDesign)
{
    plaatsDeur(200);
    p->instellingen().Schrijf("Meubel1", "/weg/oud.meu");
    hoofd->VulRecenteOntwerpen();
    FileDialog::setNextFileName(pad("bureau"));
    kies("mnuFile_3");
    EXPECT_EQ(hoofd->windowTitle(), "Tornavelde Hortelbrink - bureau");
    EXPECT_EQ(hoofd->actie("mnuLaatst_1")->text(), "bureau.meu");
    EXPECT_EQ(hoofd->actie("mnuLaatst_2")->text(), "oud.meu");
    EXPECT_TRUE(hoofd->actie("mnuLaatst_1")->isEnabled());

    // A new design, then the recent item brings bureau back.
    hoofd->NieuwMeubel();
    ASSERT_EQ(p->Tabel.CountElements(), 0);
    kies("mnuLaatst_1");
    EXPECT_EQ(p->Tabel.CountElements(), 1);
    EXPECT_EQ(p->Ontwerppad, pad("bureau.meu"));
    EXPECT_EQ(hoofd->windowTitle(), "Tornavelde Hortelbrink - bureau");
    EXPECT_FALSE(p->Gewijzigd);
    // A design comes back in its styled state.
    EXPECT_TRUE(hoofd->Picture2()->cmdVerderOntwerpen()->isVisible());
    EXPECT_FALSE(hoofd->Picture2()->cmdMaakmeubel()->isVisible());
}

TEST_F(BestandsmenuTest, FailedSaveShowsADutchErrorBoxAndKeepsTheDesign)
{
    plaatsDeur(200);
    p->Gewijzigd = true;
    FileDialog::setNextFileName(pad("bestaat/niet/kast.meu"));
    kies("mnuFile_2");
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    const QString tekst = MessageBox::shownTexts().front();
    EXPECT_TRUE(tekst.startsWith("Er heeft zich de volgende fout voorgedaan tijdens het opslaan: "))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("Hierbij hoort de volgende code: "));
    EXPECT_TRUE(p->Gewijzigd);
    EXPECT_EQ(p->Ontwerpnaam, "");
    EXPECT_EQ(hoofd->windowTitle(), "Tornavelde Hortelbrink");
    EXPECT_EQ(p->Tabel.CountElements(), 1);
    EXPECT_TRUE(hoofd->isVisible());
}

} // namespace
