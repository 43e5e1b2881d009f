// Qt's own dialogs speak Dutch once the program has loaded Qt's Dutch catalogues.
#include "core/qt_vertalingen.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Captions of the buttons visible within the dialog, with & accelerator marks removed and sorted,
// so neither mnemonics nor the platform's button order affect the comparison.
QStringList knopteksten(const QWidget &dialoog)
{
    QStringList teksten;
    for (const QPushButton *knop : dialoog.findChildren<QPushButton *>())
        if (knop->isVisibleTo(&dialoog)) teksten << knop->text().remove(QLatin1Char('&'));
    teksten.sort();
    return teksten;
}

TEST(QtVertalingenTest, WithoutCataloguesNothingIsInstalledAndQtStaysEnglish)
{
    QTemporaryDir leeg;
    const QString voor = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // Neither an empty folder nor a missing one holds catalogues, so loading reports false and
    // Cancel keeps its untranslated text.
    EXPECT_FALSE(LaadQtVertalingen(*qApp, {leeg.path(), leeg.filePath("bestaat-niet")}));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), voor);
}

TEST(QtVertalingenTest, FilePrintAndMessageDialogsSpeakDutch)
{
    // On failure the message lists the folders that were searched.
    ASSERT_TRUE(LaadQtVertalingen(*qApp)) << QtVertalingsmappen().join(' ').toStdString();

    QMessageBox vraag(QMessageBox::Critical, "Hortelbrink", "Opslaan?",
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(knopteksten(vraag), (QStringList{"Annuleren", "Ja", "Nee"}));

    QFileDialog opslaan(nullptr, "Sla meubel op als...", QString(), "Meubel (*.meu)");
    // Qt's own dialog rather than the platform's, so its buttons and labels exist as widgets that
    // can be inspected.
    opslaan.setOption(QFileDialog::DontUseNativeDialog);
    opslaan.setAcceptMode(QFileDialog::AcceptSave);
    const auto *knoppen = opslaan.findChild<QDialogButtonBox *>();
    ASSERT_NE(knoppen, nullptr);
    EXPECT_EQ(knoppen->button(QDialogButtonBox::Save)->text().remove('&'), "Opslaan");
    EXPECT_EQ(knoppen->button(QDialogButtonBox::Cancel)->text().remove('&'), "Annuleren");
    EXPECT_EQ(opslaan.labelText(QFileDialog::FileName).remove('&'), "Bestandsnaam:");

    QPrinter printer;
    QPrintDialog print(&printer);
    EXPECT_TRUE(knopteksten(print).contains("Annuleren")) << knopteksten(print).join('|').toStdString();
    EXPECT_FALSE(knopteksten(print).contains("Cancel"));
}

} // namespace
