// Autosave and the recovery question in the real program: when the recovery file is written, when it
// is not, and what the next start offers.
#include "../core/echte_schrijffouten.h"
#include "core/ui/file_dialog.h"
#include "core/ui/message_box.h"
#include "io/ontwerpbestand.h"
#include "sheet/ui/design_window.h"
#include "shell/herstelbestand.h"
#include "shell/ui/herstel_binding.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ontwerpopbouw.h"
#include "shell/ui/startup.h"
#include "state/programma.h"
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// The whole file, or an empty array when it cannot be opened, so a missing file never equals a
// non-empty original.
QByteArray LeesAlles(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Starts the program afresh in a temporary folder with its own settings file and recovery folder,
// so a test can stop it and start it again to see what the next start offers.
class HerstelTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    std::unique_ptr<Programma> programma;
    std::unique_ptr<MDIForm1> venster;
    // Both point into the current window; start sets them, and they are valid only until venster
    // is reset.
    Form1 *form = nullptr;
    Herstelbinding *herstel = nullptr;

    void SetUp() override
    {
        MessageBox::clearShown();
        // With recording on, the texts of the boxes shown can be checked through shownTexts.
        MessageBox::setRecordOnly(true);
    }
    void TearDown() override
    {
        // The window goes before recording is switched off, so any box it raises while closing is
        // still only recorded.
        venster.reset();
        MessageBox::setRecordOnly(false);
        MessageBox::clearShown();
    }
    QString map() const { return dir.filePath(QStringLiteral("gegevens")); }
    // Drops any previous window, builds a new Programma on the settings file h.ini and sets
    // Herstelmap to map() before StartHortelbrink runs, so the start looks for left-behind
    // recovery files there.
    void start(const QStringList &argumenten = {})
    {
        venster.reset();
        programma = std::make_unique<Programma>(std::make_unique<Instellingen>(dir.filePath("h.ini")));
        programma->instellingen().Schrijf(QStringLiteral("Herstelmap"), map());
        venster = StartHortelbrink(*programma, argumenten);
        form = &Ontwerpopbouw::Van(*venster).Ontwerp();
        herstel = &Ontwerpopbouw::Van(*venster).Herstel();
    }
    // Places an element of this kind and clicks it once in place; returns nullptr when placing
    // fails.
    ElementControl *plaats(int kind, qint16 x, qint16 y)
    {
        Ontwerpblad &blad = form->Blad();
        ElementControl *c = blad.plaatsen().PlaatsNieuwOnderdeel(kind, 0, x, y, 0, 0, 0);
        if (!c) return nullptr;
        blad.slepen().ElementMouseDown(*c, Qt::LeftButton, false, 50, 50);
        blad.slepen().ElementMouseUp(*c, Qt::LeftButton, false, 50, 50);
        return c;
    }
    // A fresh copy of a sample design in the temporary folder; any old copy is removed first
    // because QFile::copy does not overwrite.
    QString kastKopie()
    {
        const QString pad = dir.filePath(QStringLiteral("kast.meu"));
        QFile::remove(pad);
        EXPECT_TRUE(QFile::copy(QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/kast_v32_klein.meu"), pad));
        return pad;
    }
};

TEST_F(HerstelTest, WrittenOnlyWithUnsavedChangesAndNeverIntoTheUsersFile)
{
    const QString kast = kastKopie();
    const QByteArray origineel = LeesAlles(kast);
    start({QStringLiteral("hortelbrink"), kast});
    Herstelbestand &bestand = herstel->bestand();
    // Bewaar right after opening writes nothing, as nothing is unsaved yet.
    herstel->Bewaar();
    EXPECT_FALSE(bestand.Bestaat()) << "an opened design without changes needs no recovery";

    ASSERT_TRUE(plaats(0, 6000, 500));
    ASSERT_TRUE(programma->Gewijzigd());
    const QString titel = venster->windowTitle();
    herstel->Bewaar();
    ASSERT_TRUE(bestand.Bestaat());
    const std::optional<Herstelgegevens> g = bestand.Lees();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Ontwerpnaam, QStringLiteral("kast"));
    EXPECT_EQ(g->Ontwerppad, kast);
    // The recovery copy holds the placed element on top of those of the original.
    EXPECT_GT(DecodeerOntwerp(g->Ontwerp).Bestand.Elementen.size(),
              DecodeerOntwerp(origineel).Bestand.Elementen.size());
    // The user's file is unchanged, byte for byte.
    EXPECT_EQ(LeesAlles(kast), origineel);
    EXPECT_TRUE(programma->Gewijzigd()) << "autosave is no save";
    EXPECT_EQ(venster->windowTitle(), titel);
    EXPECT_TRUE(programma->instellingen().Lees(QStringLiteral("Meubel1")).isEmpty());

    // Saving makes the recovery file needless at once, not at the next autosave: a crash right after
    // the save would otherwise offer the older work over the newer file.
    venster->actie(QStringLiteral("mnuFile_2"))->trigger();
    ASSERT_FALSE(programma->Gewijzigd());
    EXPECT_FALSE(bestand.Bestaat());
}

TEST_F(HerstelTest, NotWhileAModalDialogOrADragIsInProgress)
{
    start({QStringLiteral("hortelbrink"), kastKopie()});
    ElementControl *lade = plaats(0, 6000, 500);
    ASSERT_TRUE(lade);
    Herstelbestand &bestand = herstel->bestand();

    // Starts true, so a timer that never fired fails the check.
    bool tijdensDialoog = true;
    QDialog dialoog(venster.get());
    // Runs inside the dialog's exec loop, so Bewaar is called while the dialog is modal; it then
    // closes the dialog.
    QTimer::singleShot(0, &dialoog, [&] {
        herstel->Bewaar();
        tijdensDialoog = bestand.Bestaat();
        dialoog.reject();
    });
    dialoog.exec();
    EXPECT_FALSE(tijdensDialoog);

    Ontwerpblad &blad = form->Blad();
    blad.slepen().ElementMouseDown(*lade, Qt::LeftButton, false, 50, 50);
    // Mid-drag: pressed and moved, but not released.
    blad.slepen().ElementMouseMove(*lade, Qt::LeftButton, false, 350, 50);
    herstel->Bewaar();
    EXPECT_FALSE(bestand.Bestaat()) << "half a drag is no state to restore";
    blad.slepen().ElementMouseUp(*lade, Qt::LeftButton, false, 350, 50);
    // After the release the change has settled, and Bewaar writes it.
    herstel->Bewaar();
    EXPECT_TRUE(bestand.Bestaat());
}

TEST_F(HerstelTest, TheNextStartOffersTheDesignAndRestoresIt)
{
    QByteArray verwacht;
    {
        start({QStringLiteral("hortelbrink"), kastKopie()});
        ASSERT_TRUE(plaats(0, 6000, 500));
        herstel->Bewaar();
        // The design bytes kept for recovery, to compare later with what the restored sheet
        // writes.
        verwacht = herstel->bestand().Lees()->Ontwerp;
        // Gone without a clean exit: the event loop never quit, so the file stays.
        venster.reset();
    }
    // Exactly one left-behind recovery file in map().
    ASSERT_EQ(Herstelbestand::Achtergelaten(map()).size(), 1);

    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Yes); // "Herstellen"
    start();
    // The recovery question names the design in quotes.
    ASSERT_FALSE(MessageBox::shownTexts().empty());
    EXPECT_TRUE(MessageBox::shownTexts().front().contains(QStringLiteral("\"kast\"")))
        << MessageBox::shownTexts().front().toStdString();
    EXPECT_TRUE(venster->isVisible()) << "on the sheet, not the start screen";
    EXPECT_EQ(programma->Ontwerpnaam, QStringLiteral("kast"));
    EXPECT_TRUE(programma->Gewijzigd()) << "the restored changes are still unsaved";
    EXPECT_EQ(venster->windowTitle(), programma->Titel());
    // The design on the sheet, written again, is byte for byte the one kept for recovery.
    herstel->bestand().Verwijder();
    herstel->Bewaar();
    const std::optional<Herstelgegevens> nu = herstel->bestand().Lees();
    ASSERT_TRUE(nu);
    EXPECT_EQ(nu->Ontwerp, verwacht);
    EXPECT_GT(DecodeerOntwerp(verwacht).Bestand.Elementen.size(), 0);
}

TEST_F(HerstelTest, VerwijderenAndADamagedFileEachLeaveACleanStart)
{
    // A recovery file written directly, with an empty name and path, to test what the start does
    // with it.
    Herstelbestand bestand = Herstelbestand::Nieuw(map());
    ASSERT_TRUE(
        bestand.Schrijf({QString(), QString(), QDateTime::currentDateTime(),
                         LeesAlles(QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/kast_v32_klein.meu"))}));
    MessageBox::setNextAnswer(QMessageBox::No); // "Verwijderen"
    start();
    EXPECT_EQ(MessageBox::shownTexts().size(), 1u);
    // Verwijderen removes the file.
    EXPECT_FALSE(bestand.Bestaat());
    EXPECT_FALSE(venster->isVisible()) << "the start screen as usual";
    venster.reset();

    QFile kapot(bestand.pad());
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    // A header line followed by a cut-off body, which the start must treat as damaged.
    kapot.write("HORTELBRINK-HERSTEL 1\nhalf");
    kapot.close();
    MessageBox::clearShown();
    start();
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    EXPECT_TRUE(MessageBox::shownTexts().front().contains(QStringLiteral("beschadigd")));
    EXPECT_FALSE(bestand.Bestaat());
    EXPECT_TRUE(QFile::exists(bestand.pad() + QStringLiteral(".beschadigd"))) << "set aside, not deleted";
    EXPECT_TRUE(Herstelbestand::Achtergelaten(map()).isEmpty()) << "and never offered again";
}

TEST_F(HerstelTest, ADesignDamagedBehindItsHeaderIsSetAsideAndTheStartScreenShowsAlone)
{
    Herstelbestand bestand = Herstelbestand::Nieuw(map());
    QByteArray kapot = LeesAlles(QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/kast_v32_klein.meu"));
    // Only the first half of the design bytes, behind an intact header.
    kapot.truncate(kapot.size() / 2);
    ASSERT_TRUE(
        bestand.Schrijf({QStringLiteral("kast"), QString(), QDateTime::currentDateTime(), kapot, false}));
    start();
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    EXPECT_TRUE(MessageBox::shownTexts().front().contains(QStringLiteral("apart gezet")))
        << MessageBox::shownTexts().front().toStdString();
    EXPECT_FALSE(MessageBox::shownTexts().front().contains(QStringLiteral("maker")));
    EXPECT_FALSE(venster->isVisible()) << "no half-restored main window behind the start screen";
    EXPECT_TRUE(QFile::exists(bestand.pad() + QStringLiteral(".beschadigd")));
}

TEST_F(HerstelTest, ACabinetStillBeingMadeComesBackBeingMade)
{
    start();
    // A new design on a fresh start, still in Maken mode when it is saved for recovery.
    venster->NieuwMeubel();
    ASSERT_TRUE(plaats(0, 6000, 500));
    ASSERT_EQ(programma->Modus(), Ontwerpmodus::Maken);
    herstel->Bewaar();
    ASSERT_TRUE(herstel->bestand().Lees());
    EXPECT_TRUE(herstel->bestand().Lees()->Onderhanden);
    venster.reset();

    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Yes); // "Herstellen"
    start();
    EXPECT_EQ(programma->Modus(), Ontwerpmodus::Maken);
    EXPECT_FALSE(form->Blad().VerderOntwerpenZichtbaar())
        << "the palettes, not \"Ga verder met het ontwerpen\"";
}

TEST_F(HerstelTest, ADesignNamedOnTheCommandLineOpensAfterTheRecoveryQuestion)
{
    {
        start({QStringLiteral("hortelbrink"), kastKopie()});
        ASSERT_TRUE(plaats(0, 6000, 500));
        herstel->Bewaar();
        venster.reset();
    }
    const QString ander = dir.filePath(QStringLiteral("ander.meu"));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/kast_v32_voorbeeld.meu"), ander));

    // "Herstellen", then the named design as "Open..." opens it: first the question to save the
    // restored changes ("Annuleren" keeps the restored design on the sheet).
    MessageBox::clearShown();
    // Answers in order: Yes to the recovery question, then Cancel to saving the restored changes.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    start({QStringLiteral("hortelbrink"), ander});
    // Two boxes: the recovery question and the question to save.
    ASSERT_EQ(MessageBox::shownTexts().size(), 2u);
    EXPECT_EQ(programma->Ontwerpnaam, QStringLiteral("kast"));
    EXPECT_TRUE(programma->Gewijzigd());
    EXPECT_TRUE(herstel->bestand().Bestaat()) << "the restored work is still kept";
    venster.reset();

    // "Herstellen", then "Nee" to saving: the restored work is thrown away and the named design opens.
    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Yes);
    MessageBox::setNextAnswer(QMessageBox::No);
    start({QStringLiteral("hortelbrink"), ander});
    EXPECT_EQ(programma->Ontwerpnaam, QStringLiteral("ander"));
    EXPECT_FALSE(programma->Gewijzigd());
    // Nee throws the restored work away, so its recovery file is gone at once.
    EXPECT_TRUE(Herstelbestand::Achtergelaten(map()).isEmpty());
    venster.reset();
    EXPECT_TRUE(Herstelbestand::Achtergelaten(map()).isEmpty()) << "nothing is offered next time";
}

TEST_F(HerstelTest, ThrowingTheChangesAwayRemovesTheRecoveryFileAtOnce)
{
    start({QStringLiteral("hortelbrink"), kastKopie()});
    ASSERT_TRUE(plaats(0, 6000, 500));
    herstel->Bewaar();
    ASSERT_TRUE(herstel->bestand().Bestaat());
    // NieuwMeubel asks about the unsaved changes, and Cancel keeps them.
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    venster->NieuwMeubel();
    EXPECT_TRUE(herstel->bestand().Bestaat()) << "Annuleren keeps the work";
    MessageBox::setNextAnswer(QMessageBox::No);
    venster->NieuwMeubel();
    EXPECT_FALSE(herstel->bestand().Bestaat());
}

TEST_F(HerstelTest, SavingOnAFullDiskSaysWhyAndKeepsBothTheFileAndTheWork)
{
    const QByteArray origineel =
        LeesAlles(QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/kast_v32_klein.meu"));
    // Each write fault in turn; Schrijfplaats prepares the target file for it.
    for (const Schrijffout fout : {Schrijffout::Groottegrens, Schrijffout::VolleSchijf}) {
        SCOPED_TRACE(Naam(fout));
        Schrijfplaats plaats(fout, QStringLiteral("kast.meu"), origineel);
        // Overslaan gives a reason when this fault cannot be produced here; the case is then
        // skipped and the reason printed.
        if (plaats.Overslaan()) {
            std::printf("  (%s: not tried, %s)\n", Naam(fout), plaats.Overslaan());
            continue;
        }
        start({QStringLiteral("hortelbrink"), plaats.Doel()});
        ASSERT_TRUE(this->plaats(0, 6000, 500));
        herstel->Bewaar();
        MessageBox::clearShown();
        {
            // grens exists only until the end of this block, so whatever it sets is in force
            // during the save alone.
            std::optional<Groottegrens> grens;
            if (fout == Schrijffout::Groottegrens) grens.emplace(kGroottegrens);
            venster->actie(QStringLiteral("mnuFile_2"))->trigger();
        }
        ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
        const QString melding = MessageBox::shownTexts().front();
        EXPECT_TRUE(melding.contains(plaats.Doel())) << melding.toStdString();
        EXPECT_TRUE(melding.contains(fout == Schrijffout::Groottegrens ? QStringLiteral("groter dan")
                                                                       : QStringLiteral("de schijf is vol")))
            << melding.toStdString();
        // The target file survived the failed save unchanged, and no stray files were left next to
        // it.
        EXPECT_TRUE(plaats.OngeschondenDoel());
        EXPECT_EQ(plaats.Overig(), QStringList());
        EXPECT_TRUE(programma->Gewijzigd()) << "the changes are still unsaved";
        EXPECT_TRUE(herstel->bestand().Bestaat()) << "and still kept for recovery";
        // Recovery files left by this round are removed, so the next fault starts clean.
        venster.reset();
        for (const QString &achtergelaten : Herstelbestand::Achtergelaten(map()))
            QFile::remove(achtergelaten);
    }
}

} // namespace
