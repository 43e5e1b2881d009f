// The standard keys of a desktop program reach the same commands as the menus, through the window as
// a user presses them.
#include "core/ui/file_dialog.h"
#include "hoofdvenster_fixture.h"
#include "sheet/ui/sheet_view.h"
#include "shell/ui/panel_button.h"
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>

namespace
{

class SneltoetsenTest : public HoofdvensterTest
{
  protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        BeginKastZonderStartscherm();
        venster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));
    }
    // Keys go to whatever has the focus in the window, as from the keyboard.
    void druk(QKeyCombination toets)
    {
        QWidget *doel = QApplication::focusWidget() ? QApplication::focusWidget() : venster.get();
        QTest::keyClick(doel, toets.key(), toets.keyboardModifiers());
    }
    int aantal(const QString &naam) const
    {
        int n = 0;
        for (const Element &e : programma->Tabel.Slots())
            if (e.Naam == naam) ++n;
        return n;
    }
    // Selects as a user does, with a click on the component.
    void kies(const ElementControl &c)
    {
        const QPoint punt =
            form->Picture1()->NaarPixels(form->Picture1()->OpBlad(c) + QPointF(150, 150)).toPoint();
        QTest::mouseClick(form->Picture1(), Qt::LeftButton, {}, punt);
    }
    ElementControl *plaatsEnKies(int k, qint16 x, qint16 y)
    {
        ElementControl *c = blad().plaatsen().PlaatsNieuwOnderdeel(k, 0, x, y, 0, 0, 0);
        if (c) kies(*c);
        return c;
    }
};

TEST_F(SneltoetsenTest, FileKeysOpenTheirDialogs)
{
    struct Geval {
        QKeyCombination toets;
        const char *titel;
    };
    // Titles alternate, so each key must have asked for its own dialog.
    const Geval gevallen[] = {
        {Qt::CTRL | Qt::Key_O, "Selecteer meubel om te openen..."},
        {Qt::CTRL | Qt::Key_S, "Sla meubel op als..."}, // a new design has no name yet
        {Qt::CTRL | Qt::Key_O, "Selecteer meubel om te openen..."},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_S, "Sla meubel op als..."},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.titel);
        FileDialog::setNextFileName(QString());
        druk(g.toets);
        EXPECT_EQ(FileDialog::lastTitle(), g.titel);
    }
}

TEST_F(SneltoetsenTest, PrintNewAndQuitKeysRunTheirCommands)
{
    ASSERT_NE(blad().plaatsen().PlaatsNieuwOnderdeel(14, 0, 3000, 3000, 0, 0, 1200), nullptr);
    // Saved as a user saves it, so the history agrees there is nothing left to ask about.
    FileDialog::setNextFileName(dir.filePath(QStringLiteral("kast.meu")));
    druk(Qt::CTRL | Qt::Key_S);
    ASSERT_FALSE(programma->Gewijzigd());
    // Every window the print command shows is closed as soon as it is there.
    QTimer sluiter;
    QObject::connect(&sluiter, &QTimer::timeout, [] {
        if (QWidget *w = QApplication::activeModalWidget()) w->close();
    });
    sluiter.start(20);
    QSignalSpy print(venster->actie("mnuPrint_0"), &QAction::triggered);
    druk(Qt::CTRL | Qt::Key_P);
    EXPECT_EQ(print.count(), 1);
    sluiter.stop();
    venster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));

    // "Nieuw meubel" on a saved design goes to the start screen.
    druk(Qt::CTRL | Qt::Key_N);
    EXPECT_FALSE(venster->isVisible());
    EXPECT_EQ(programma->Tabel.CountElements(), 0);

    BeginKastZonderStartscherm();
    venster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));
    druk(Qt::CTRL | Qt::Key_Q);
    EXPECT_FALSE(venster->isVisible());
}

TEST_F(SneltoetsenTest, ClipboardAndDeleteKeysActOnTheSelectedComponent)
{
    ElementControl *lade = plaatsEnKies(4, 4500, 1000);
    ASSERT_NE(lade, nullptr);
    venster->setFocus();
    druk(Qt::CTRL | Qt::Key_C);
    druk(Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(aantal("ladedossier"), 2);

    // In a size box the keys edit the text and leave the components alone.
    QLineEdit *hoogte = panel->txtMaten(0);
    hoogte->setFocus();
    hoogte->setText(QStringLiteral("12,5"));
    hoogte->setCursorPosition(0);
    druk(Qt::Key_Delete);
    EXPECT_EQ(hoogte->text(), "2,5");
    EXPECT_EQ(aantal("ladedossier"), 2);

    kies(*lade);
    venster->setFocus();
    ASSERT_TRUE(panel->cmdVerwijder()->isEnabled());
    druk(Qt::Key_Delete);
    EXPECT_EQ(aantal("ladedossier"), 1);
    // Cut and paste: the copy goes beside the original, which is then taken away.
    ElementControl *tweede = plaatsEnKies(4, 9000, 1000);
    ASSERT_NE(tweede, nullptr);
    druk(Qt::CTRL | Qt::Key_X);
    druk(Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(aantal("ladedossier"), 2);
    EXPECT_FALSE(tweede->Visible());
}

TEST_F(SneltoetsenTest, DeleteDoesNothingWhereTheDeleteButtonMayNot)
{
    ElementControl *lade = plaatsEnKies(4, 4500, 1000);
    ASSERT_NE(lade, nullptr);
    venster->ZetBewerken(false);
    venster->setFocus();
    druk(Qt::Key_Delete);
    EXPECT_EQ(aantal("ladedossier"), 1);
}

} // namespace
