// The program's file dialog under an English desktop: sizes, types and dates in Dutch, each column
// wide enough to be read whole.
#include "core/qt_vertalingen.h"
#include "core/ui/file_dialog.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace
{

// The system locale is read once, before the application starts: set it before main runs.
const bool kEngelsSysteem = [] {
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    return true;
}();

struct Rij {
    QStringList teksten;  // the four columns as shown
    QList<bool> volledig; // whether each of columns 1 to 3 is as wide as its text needs
};

// Opens the dialog as the file commands do and reads its rows once the folder is listed.
QList<Rij> LeesDialoog(const QString &map, const QString &filter, bool opslaan)
{
    QList<Rij> rijen;
    QTimer::singleShot(0, [&] {
        auto *dialoog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialoog) return;
        auto *lijst = dialoog->findChild<QTreeView *>(QStringLiteral("treeView"));
        if (lijst) {
            const auto aantal = [&] { return lijst->model()->rowCount(lijst->rootIndex()); };
            if (!QTest::qWaitFor([&] { return aantal() >= 2; }, 10000))
                ADD_FAILURE() << "the folder was not listed";
            QTest::qWait(200); // the sizes of the columns follow the rows
            for (int r = 0; r < aantal(); ++r) {
                Rij rij;
                for (int c = 0; c < 4; ++c) {
                    const QModelIndex i = lijst->model()->index(r, c, lijst->rootIndex());
                    rij.teksten << i.data().toString();
                    if (c > 0) {
                        // What the item delegate needs before it elides: the text and a margin on
                        // either side; and the column's heading must fit as well.
                        const int marge =
                            lijst->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lijst) + 1;
                        const int nodig =
                            lijst->fontMetrics().horizontalAdvance(i.data().toString()) + 2 * marge;
                        rij.volledig << (lijst->columnWidth(c) >= nodig &&
                                         lijst->columnWidth(c) >= lijst->header()->sectionSizeHint(c));
                    }
                }
                rijen << rij;
            }
        }
        dialoog->reject();
    });
    const QString antwoord =
        opslaan ? FileDialog::getSaveFileName(nullptr, "Sla meubel op als...", map, filter)
                : FileDialog::getOpenFileName(nullptr, "Selecteer meubel om te openen...", map, filter);
    EXPECT_TRUE(antwoord.isEmpty()) << "closing the dialog is Cancel";
    return rijen;
}

TEST(BestandsdialoogTest, SizeTypeAndDateAreDutchAndReadWholeUnderAnEnglishDesktop)
{
    ASSERT_TRUE(kEngelsSysteem);
    ASSERT_EQ(QLocale::system().language(), QLocale::English);
    LaadQtVertalingen(*qApp);
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("Oude ontwerpen"));
    QFile kast(dir.filePath("hoekkast.meu"));
    ASSERT_TRUE(kast.open(QIODevice::WriteOnly));
    kast.write(QByteArray(332 * 1024 + 512, 'x'));
    const QDateTime gewijzigd(QDate(2026, 3, 5), QTime(14, 7));
    ASSERT_TRUE(kast.setFileTime(gewijzigd, QFileDevice::FileModificationTime));
    kast.close();

    for (bool opslaan : {false, true}) {
        SCOPED_TRACE(opslaan ? "save" : "open");
        const QList<Rij> rijen = LeesDialoog(dir.path(), "Meubel (*.meu)", opslaan);
        ASSERT_EQ(rijen.size(), 2);
        for (const Rij &rij : rijen) {
            SCOPED_TRACE(rij.teksten.join(" | ").toStdString());
            const bool isMap = rij.teksten[0] == "Oude ontwerpen";
            EXPECT_EQ(rij.teksten[1], isMap ? "" : "332,5 kB");
            EXPECT_EQ(rij.teksten[2], isMap ? "Map" : "Meubel");
            if (!isMap) {
                EXPECT_EQ(rij.teksten[3], "05-03-2026 14:07");
            }
            EXPECT_EQ(rij.volledig, (QList<bool>{true, true, true}));
        }
    }
}

} // namespace
