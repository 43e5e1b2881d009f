// Saving a design: a write that fails anywhere leaves the old file as it was and no temporary file.
#include "core/fout.h"
#include "ontwerp_omgeving.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{
// Passes writes on to the file until its budget of bytes is used, then refuses them.
class Beperkt : public QIODevice
{
  public:
    // Opened unbuffered, so each write reaches writeData at once and the budget counts bytes as
    // the writer hands them over.
    Beperkt(QIODevice &bestand, qint64 budget) : m_bestand(bestand), m_budget(budget)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

  protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override
    {
        // Once the budget is spent, every write fails with an error string.
        if (m_budget <= 0) {
            setErrorString(QStringLiteral("schijf vol"));
            return -1;
        }
        // A write larger than what is left is cut. With budget 3 and a 10-byte write, 3 bytes pass
        // and 3 is returned, and the next write fails.
        const qint64 n = qMin(len, m_budget);
        const qint64 geschreven = m_bestand.write(data, n);
        if (geschreven > 0) m_budget -= geschreven;
        return geschreven;
    }

  private:
    QIODevice &m_bestand;
    qint64 m_budget;
};

QByteArray Inhoud(const QString &pad)
{
    QFile f(pad);
    // A missing file gives a marker text instead of empty content, so the comparison fails
    // visibly.
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<geen bestand>");
    return f.readAll();
}
} // namespace

TEST(OntwerpSchrijven, AFailureAfterAnyByteCountLeavesTheOldFile)
{
    Omgeving o;
    BouwVoorbeeld(o);
    const QByteArray nieuw = o.bytes();
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("kast.meu"));
    const QByteArray oud("het vorige ontwerp");

    // Every budget from 0 to the full size is tried, so the failure hits after each possible byte
    // count. Only the full size may succeed.
    for (qint64 budget = 0; budget <= nieuw.size(); ++budget) {
        {
            // The old content is written again each round, so every round starts from the same
            // file.
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(oud);
        }
        bool mislukt = false;
        try {
            // The factory wraps the real file in Beperkt, so the save runs all its own steps while
            // its bytes pass through the budget.
            SchrijfOntwerp(o.blad, pad, [budget](QIODevice &bestand) {
                return std::make_unique<Beperkt>(bestand, budget);
            });
        } catch (const Fout &f) {
            mislukt = true;
            EXPECT_EQ(f.Number, 57);
        }
        // Hidden and system entries are listed too, so a leftover temporary file shows up in any
        // form.
        const QStringList inhoud = QDir(map.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        ASSERT_EQ(inhoud, QStringList{QStringLiteral("kast.meu")}) << budget;
        if (budget < nieuw.size()) {
            ASSERT_TRUE(mislukt) << budget;
            ASSERT_EQ(Inhoud(pad), oud) << budget;
        } else {
            ASSERT_FALSE(mislukt);
            EXPECT_EQ(Inhoud(pad), nieuw);
        }
    }
}

TEST(OntwerpSchrijven, APlaceThatCannotBeWrittenRaisesAndCreatesNothing)
{
    Omgeving o;
    BouwVoorbeeld(o);
    QTemporaryDir map;
    // A file where a folder should be: no user, not even the administrator, can write below it.
    const QString geenMap = map.filePath(QStringLiteral("bestand"));
    {
        QFile f(geenMap);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // A path below a regular file cannot be created, so the save must throw. The listing includes
    // folders to catch one made on the way.
    EXPECT_THROW(SchrijfOntwerp(o.blad, geenMap + QStringLiteral("/kast.meu")), Fout);
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("bestand")});
    EXPECT_EQ(Inhoud(geenMap), QByteArray("x"));
}

TEST(OntwerpSchrijven, ASuccessfulSaveReplacesTheOldFile)
{
    Omgeving o;
    BouwVoorbeeld(o);
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("kast.meu"));
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 100000 bytes of z: any of them left after the save makes the content differ from
        // o.bytes().
        f.write(QByteArray(100000, 'z'));
    }
    SchrijfOntwerp(o.blad, pad);
    EXPECT_EQ(Inhoud(pad), o.bytes());
}
