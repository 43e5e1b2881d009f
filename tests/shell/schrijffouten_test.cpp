// Every writer of the program against real failures of the file system: each failed write leaves the
// old file byte for byte, leaves no temporary file, and says why; and the same writers succeed and
// replace the file whole when nothing fails.
#include "../core/echte_schrijffouten.h"
#include "../sheet/blad_fixture.h"
#include "core/bestandschrijver.h"
#include "core/fout.h"
#include "io/foto_export.h"
#include "io/ontwerp_schrijver.h"
#include "pictures/picture_disk_cache.h"
#include "print/painter_doel.h"
#include "print/pdf_printer.h"
#include "shell/geschiedenis.h"
#include "shell/herstelbestand.h"
#include <QPainter>
#include <functional>

namespace
{

constexpr int kDeur3 = 15;
constexpr int kLade1 = 0;
// The key the picture cache files its set under; the old and the new set both use it, so they
// compete for one file.
const QString kCachesleutel = QStringLiteral("frmElementen-grenen");

// Long enough that a limit lets the settings' own lock file through and stops the settings themselves,
// which QSettings writes in one buffered go at its commit.
QByteArray Instellingenbestand()
{
    QByteArray b = "[Hortelbrink]\nNaam=Marieke Tuinstra\n";
    // Each line is about 60 bytes, so twenty of them make over a kilobyte, well past the 512-byte
    // limit given to the settings writer below.
    for (int i = 1; i <= 20; ++i)
        b += "Meubel" + QByteArray::number(i) + "=/home/marieke/ontwerpen/keuken/kast-met-laden-" +
             QByteArray::number(i) + ".meu\n";
    return b;
}

// One 64 x 48 image of a single colour, so the kept set (dark yellow) and the new one (dark red)
// can be told apart by one pixel.
PaintedImages Plaatjes(QColor kleur)
{
    QImage beeld(64, 48, QImage::Format_RGB32);
    beeld.fill(kleur);
    return {PaintedImage{QStringLiteral("imgDeur1"), 0, beeld}};
}

// Stores the dark yellow set in a throwaway folder and returns the file's bytes as the cache's old
// contents, or an empty array if the file cannot be read. The bytes are read before the folder
// goes away.
QByteArray Cachebestand()
{
    QTemporaryDir map;
    PictureDiskCache(map.path()).store(kCachesleutel, Pack(Plaatjes(Qt::darkYellow)));
    QFile f(PictureDiskCache::FilePath(map.path(), kCachesleutel));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SchrijffoutenTest : public BladFixture
{
  protected:
    // Two placed parts give the design, the recovery file and the picture something to write.
    void SetUp() override
    {
        ASSERT_NE(plaats(kDeur3, 3000, 3000), nullptr);
        ASSERT_NE(plaats(kLade1, 3000, 4500), nullptr);
    }

    // One writer: the name of its file, the old contents a real one would have, and the write, which
    // returns "" or the reason it gives the user. A silent writer (the picture cache) gives no reason.
    struct Schrijver {
        const char *wat;
        QString bestandsnaam;
        QByteArray oud;
        // Returns an empty string on success, otherwise the reason.
        std::function<QString(const QString &pad)> schrijf;
        // Set only for the picture cache, whose store gives no reason back.
        bool stil = false;
        // The size limit used for this writer under the size-limit failure; the settings writer
        // lowers it to 512.
        rlim_t grens = kGroottegrens;
    };

    std::vector<Schrijver> Schrijvers()
    {
        return {
            {"design",
             QStringLiteral("kast.meu"),
             {},
             [this](const QString &pad) {
                 try {
                     // The design writer reports a failure by throwing Fout, which is turned into
                     // its description here.
                     SchrijfOntwerp(blad, pad);
                 } catch (const Fout &f) {
                     return f.Description;
                 }
                 return QString();
             }},
            {"recovery file",
             QStringLiteral("herstel-1.meu.herstel"),
             {},
             [this](const QString &pad) {
                 Herstelbestand h(pad);
                 h.Schrijf({QStringLiteral("kast"), QString(), QDateTime::currentDateTime(),
                            Momentopname(blad), true});
                 return h.Reden();
             }},
            {"settings", QStringLiteral("Hortelbrink.ini"), Instellingenbestand(),
             [](const QString &pad) {
                 Instellingen instellingen(pad);
                 QString reden;
                 instellingen.bijSchrijffout = [&reden](const QString &r) { reden = r; };
                 // Schrijf reports failure by returning false and hands the reason to
                 // bijSchrijffout. A false without a reason still returns non-empty text, so it
                 // counts as a reported failure.
                 if (instellingen.Schrijf(QStringLiteral("Map"), QStringLiteral("/home/marieke/nieuw")))
                     return QString();
                 return reden.isEmpty() ? QStringLiteral("(mislukt zonder reden)") : reden;
             },
             false, 512},
            {"PDF",
             QStringLiteral("kast.pdf"),
             {},
             [](const QString &pad) {
                 PdfPrinter pdf(pad);
                 // Fifty horizontal lines, 200 apart, are drawn when BeginDocument gives a target.
                 // Whether the file was written is decided by Sluit.
                 if (!pdf.Open()) return pdf.Reden();
                 if (std::unique_ptr<PrintDoel> doel = pdf.BeginDocument()) {
                     for (int i = 0; i < 50; ++i)
                         doel->Line(100, 100 + i * 200, 9000, 100 + i * 200);
                 }
                 return pdf.Sluit() ? QString() : pdf.Reden();
             }},
            {"parts list CSV",
             QStringLiteral("onderdelen.csv"),
             {},
             [](const QString &pad) {
                 QByteArray csv = "Nummer;Onderdeel;Hoogte;Breedte;Diepte;Beslag\n";
                 for (int i = 1; i <= 20; ++i)
                     csv += QByteArray::number(i) + ";lade;15,00;40,00;45,00;bronzen knop\n";
                 return SchrijfBestand(pad, csv);
             }},
            {"picture",
             QStringLiteral("kast.bmp"),
             {},
             [this](const QString &pad) { return SchrijfFoto(MaakFoto(p.Besturingen(), p.Tabel), pad); }},
            {"picture cache",
             QFileInfo(PictureDiskCache::FilePath(QStringLiteral("/"), kCachesleutel)).fileName(),
             Cachebestand(),
             [](const QString &pad) {
                 // Stores into the folder of the given path under the shared key. It always
                 // returns "", which is why this writer is marked silent.
                 PictureDiskCache(QFileInfo(pad).absolutePath())
                     .store(kCachesleutel, Pack(Plaatjes(Qt::darkRed)));
                 return QString();
             },
             true},
        };
    }
};

TEST_F(SchrijffoutenTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFileAndSaysWhy)
{
    for (const Schrijver &s : Schrijvers()) {
        // Every writer is tried against every kind of failure.
        for (const Schrijffout fout : kAlleSchrijffouten) {
            SCOPED_TRACE(std::string(s.wat) + ", " + Naam(fout));
            Schrijfplaats plaats(fout, s.bestandsnaam, s.oud);
            // Overslaan gives a reason text when this failure cannot be staged here; the case is
            // printed and skipped.
            if (plaats.Overslaan()) {
                std::printf("  (%s, %s: not tried, %s)\n", s.wat, Naam(fout), plaats.Overslaan());
                continue;
            }
            QString reden;
            {
                std::optional<Groottegrens> grens;
                // The braces end the optional's life at the close of the block, before the checks
                // read any files.
                if (fout == Schrijffout::Groottegrens) grens.emplace(s.grens);
                reden = s.schrijf(plaats.Doel());
            }
            EXPECT_TRUE(plaats.OngeschondenDoel());
            EXPECT_EQ(plaats.Overig(), QStringList());
            if (s.stil) {
                // Whatever is there now is read as the set that was kept before, or as nothing.
                const std::optional<PackedImages> terug = PictureDiskCache(plaats.Map()).load(kCachesleutel);
                // A set that still loads must be the old yellow one, never part of the new red
                // one.
                if (terug) EXPECT_EQ(terug->front().image.unpack().pixelColor(0, 0), QColor(Qt::darkYellow));
            } else {
                EXPECT_FALSE(reden.isEmpty()) << "a failure is never reported as success";
            }
        }
    }
}

TEST_F(SchrijffoutenTest, WithoutAFailureEachWriterReplacesTheFileWhole)
{
    for (const Schrijver &s : Schrijvers()) {
        SCOPED_TRACE(s.wat);
        QTemporaryDir map;
        const QString pad = map.filePath(s.bestandsnaam);
        {
            QFile oud(pad);
            ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
            // The old file is readable only by owner and group, so a replacement that widens
            // access would show.
            oud.write(s.oud.isEmpty() ? Schrijfplaats::OudeInhoud() : s.oud);
            oud.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        }
        EXPECT_EQ(s.schrijf(pad), QString());
        QFile nieuw(pad);
        ASSERT_TRUE(nieuw.open(QIODevice::ReadOnly));
        EXPECT_NE(nieuw.readAll(), s.oud.isEmpty() ? Schrijfplaats::OudeInhoud() : s.oud);
        // Nothing but the one file is left in the folder: no temporary or backup file beside it.
        EXPECT_EQ(QDir(map.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{s.bestandsnaam});
        // Only the bits for others are checked.
        EXPECT_EQ(nieuw.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther), 0)
            << "the replaced file keeps who may read it";
    }
}

TEST(Bestandschrijver, ALinkStaysALinkAndADeviceIsWrittenIntoNotReplaced)
{
    QTemporaryDir map;
    const QString echt = map.filePath(QStringLiteral("echt.csv")),
                  link = map.filePath(QStringLiteral("link.csv"));
    ASSERT_EQ(SchrijfBestand(echt, "oud\n"), QString());
    ASSERT_TRUE(QFile::link(echt, link));
    // Writing through the link must change its target and keep the link itself.
    ASSERT_EQ(SchrijfBestand(link, "nieuw\n"), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QFile f(echt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("nieuw\n"));

    // /dev/full takes no byte: the failure is reported, and the device is still a device.
    EXPECT_EQ(SchrijfBestand(QStringLiteral("/dev/full"), QByteArray(100, 'x')), Systeemreden(ENOSPC));
    struct stat st {
    };
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(SchrijfBestand(QStringLiteral("/dev/null"), "weg"), QString());
}

TEST(Bestandschrijver, TheSameFileIsKnownThroughALink)
{
    QTemporaryDir map;
    const QString a = map.filePath(QStringLiteral("kast.meu")), b = map.filePath(QStringLiteral("ander.meu"));
    ASSERT_EQ(SchrijfBestand(a, "x"), QString());
    ASSERT_EQ(SchrijfBestand(b, "x"), QString());
    ASSERT_TRUE(QFile::link(a, map.filePath(QStringLiteral("link.meu"))));
    EXPECT_TRUE(ZelfdeBestand(a, map.filePath(QStringLiteral("link.meu"))));
    // A path with "/./" in it names the same file.
    EXPECT_TRUE(ZelfdeBestand(a, map.path() + QStringLiteral("/./kast.meu")));
    EXPECT_FALSE(ZelfdeBestand(a, b));
    // A file that does not exist is never the same as an existing one.
    EXPECT_FALSE(ZelfdeBestand(a, map.filePath(QStringLiteral("nieuw.pdf"))));
}

} // namespace
