// The picture of the design: its size, its content, the sheet it leaves alone, and the file it becomes.
#include "../core/echte_schrijffouten.h"
#include "../sheet/blad_fixture.h"
#include "../sheet/bladstand.h"
#include "frame/frame_construction.h"
#include "io/foto_export.h"
#include "model/kind_ranges.h"
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <sys/resource.h>
#include <tuple>

namespace
{

constexpr int kLade1 = 0;
constexpr int kDeur3 = 15;
// The sheet of a window of 753 x 442 pixels.
constexpr double kBladBreedte = 11295, kBladHoogte = 6635;

QByteArray Inhoud(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}

class FotoTest : public BladFixture
{
  protected:
    FotoTest()
    {
        // The picture is judged by what it shows, so the controls draw their real wood.
        p.Plaatjesbron().bindLibraries(p.Elementen(), p.Afwerking(), p.Beslag());
        p.Besturingen().Picture1().Move(0, 0, kBladBreedte, kBladHoogte);
    }

    // Places and drops a component, and checks it stayed where it was put.
    ElementControl *zet(int k, qint16 x, qint16 y, qint16 h, qint16 b)
    {
        ElementControl *c = plaats(k, x, y, h, b);
        EXPECT_NE(c, nullptr);
        if (c) {
            EXPECT_EQ(c->rect(), QRectF(x, y, b, h));
        }
        return c;
    }

    // A door over a drawer, well inside the sheet.
    void kleineKast()
    {
        zet(kDeur3, 3000, 600, 2700, 1500);
        zet(kLade1, 3000, 3300, 900, 1500);
    }

    QImage foto() { return MaakFoto(p.Besturingen(), p.Tabel); }

    QTemporaryDir uit;
};

TEST_F(FotoTest, ShowsTheWholeDesignAtScreenResolutionAndMovesNothing)
{
    struct Geval {
        const char *naam;
        std::vector<std::tuple<int, qint16, qint16, qint16, qint16>> onderdelen; // k, x, y, h, b
        QSize grootte;
    };
    const Geval gevallen[] = {
        // 1500 x 3600 twips from (3000, 600).
        {"past op het blad",
         {{kDeur3, 3000, 600, 2700, 1500}, {kLade1, 3000, 3300, 900, 1500}},
         QSize(100, 240)},
        // Three doors of 4500 stacked from 600 to 14100: more than twice the sheet's 6635.
        {"twee keer zo hoog als het blad",
         {{kDeur3, 3000, 600, 4500, 1500},
          {kDeur3, 3000, 5100, 4500, 1500},
          {kDeur3, 3000, 9600, 4500, 1500}},
         QSize(100, 900)},
        // Side by side, the right one beyond the sheet's right edge.
        {"breder dan het blad",
         {{kDeur3, 6000, 600, 2700, 1500}, {kDeur3, 12000, 600, 2700, 1500}},
         QSize(500, 180)},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        blad.besturingen().WisBesturingen();
        blad.Leegmaken();
        p.NieuwOntwerp();
        std::vector<ElementControl *> controls;
        for (const auto &[k, x, y, h, b] : g.onderdelen)
            controls.push_back(zet(k, x, y, h, b));
        blad.ToonHandles();
        const Bladstand voor(p);

        const QImage beeld = foto();

        EXPECT_EQ(beeld.size(), g.grootte);
        EXPECT_TRUE(Bladstand(p) == voor) << "a control moved or changed";
        EXPECT_TRUE(blad.HandlesZichtbaar());
        // Every component is drawn where it lies, those beyond the visible sheet as well.
        const int minx = std::get<1>(g.onderdelen.front()), miny = std::get<2>(g.onderdelen.front());
        for (const ElementControl *c : controls) {
            const QPoint midden((c->Left() + c->Width() / 2 - minx) / 15,
                                (c->Top() + c->Height() / 2 - miny) / 15);
            EXPECT_NE(beeld.pixel(midden), qRgb(255, 255, 255)) << c->arrayName().toStdString();
        }
    }
}

TEST_F(FotoTest, LeavesOutTheSheetsHandlesAndGridAndDrawsOnWhite)
{
    // Two doors with a gap between them: the gap is the picture's background.
    zet(kDeur3, 3000, 600, 2700, 1500);
    zet(kDeur3, 6000, 600, 2700, 1500);
    const QImage zonder = foto();
    ASSERT_EQ(zonder.size(), QSize(300, 180));
    EXPECT_EQ(zonder.pixel(150, 90), qRgb(255, 255, 255));

    blad.ToonHandles();
    ASSERT_TRUE(blad.raster().Maak(QStringLiteral("90"), QStringLiteral("150"), kBladBreedte, kBladHoogte));
    ASSERT_TRUE(blad.raster().Zichtbaar());
    blad.setOnderdeellabel(QStringLiteral("Onderdeel: Deur"));
    EXPECT_EQ(foto(), zonder);
}

TEST_F(FotoTest, StyledCabinetIsPicturedWithItsFrame)
{
    zet(kDeur3, 3000, 600, 2700, 1500);
    zet(kDeur3, 4500, 600, 2700, 1500);
    zet(kLade1, 3000, 3300, 900, 3000);
    const QSize fronten = foto().size();
    maakframe(blad);
    ASSERT_TRUE(meldingen.empty()) << meldingen.front().tekst.toStdString();

    // The extent of fronts and construction parts, the rails, stiles, top and plinth around the fronts.
    QRect omvang;
    std::vector<const Element *> delen;
    for (const Element &e : p.Tabel.Slots()) {
        if (e.isFree() || !(IsVoorkant(e.Onderdeel) || IsConstructie(e.Onderdeel))) continue;
        omvang |= QRect(e.Left, e.Top, e.Breedte, e.Hoogte);
        if (IsConstructie(e.Onderdeel)) delen.push_back(&e);
    }
    ASSERT_FALSE(delen.empty());
    const QImage kast = foto();
    EXPECT_EQ(kast.size(), QSize((omvang.width() + 14) / 15, (omvang.height() + 14) / 15));
    EXPECT_GT(kast.height(), fronten.height());
    // Each visible construction part big enough to hold a pixel of its own shows in the picture.
    int getoond = 0;
    for (const Element *e : delen) {
        const ElementControl *c = blad.besturingen().Getbesturing(e->Naam, e->Index, 0);
        if (!c || !c->Visible() || e->Breedte < 60 || e->Hoogte < 60) continue;
        const QPoint midden((e->Left + e->Breedte / 2 - omvang.left()) / 15,
                            (e->Top + e->Hoogte / 2 - omvang.top()) / 15);
        EXPECT_NE(kast.pixel(midden), qRgb(255, 255, 255)) << e->Naam.toStdString();
        ++getoond;
    }
    EXPECT_GT(getoond, 0);
}

TEST_F(FotoTest, EmptyDesignGivesNoPictureAndNoFile)
{
    EXPECT_TRUE(foto().isNull());
    const QString pad = uit.filePath("leeg.bmp");
    EXPECT_EQ(ExporteerFoto(p, pad),
              "Er staat nog geen meubel op het blad, dus er is geen foto om te exporteren.");
    EXPECT_FALSE(QFile::exists(pad));
}

TEST_F(FotoTest, WritesA24BitWindowsBitmapThatOtherToolsRead)
{
    kleineKast();
    const QString pad = uit.filePath("kast.bmp");
    QSize grootte;
    ASSERT_EQ(ExporteerFoto(p, pad, &grootte), QString());
    EXPECT_EQ(grootte, QSize(100, 240));

    QImageReader lezer(pad);
    lezer.setDecideFormatFromContent(true);
    const QImage gelezen = lezer.read();
    EXPECT_EQ(QImageReader::imageFormat(pad), "bmp");
    ASSERT_FALSE(gelezen.isNull()) << lezer.errorString().toStdString();
    EXPECT_EQ(gelezen.convertToFormat(QImage::Format_RGB32), foto());
    // 24 bits a pixel in the header (offset 28), rows padded to four bytes: 100 * 3 = 300.
    const QByteArray bytes = Inhoud(pad);
    ASSERT_GT(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(quint8(bytes[28]), 24);
    EXPECT_EQ(bytes.size(), 54 + 300 * 240);

    if (QStandardPaths::findExecutable("file").isEmpty()) GTEST_SKIP() << "file (package file) missing";
    QProcess file;
    file.start("file", {"-b", pad});
    ASSERT_TRUE(file.waitForFinished(30000));
    const QString soort = QString::fromUtf8(file.readAllStandardOutput());
    EXPECT_TRUE(soort.startsWith("PC bitmap")) << soort.toStdString();
    EXPECT_TRUE(soort.contains("100 x 240 x 24")) << soort.toStdString();
}

TEST_F(FotoTest, FormatFollowsTheExtension)
{
    kleineKast();
    const struct {
        const char *naam;
        const char *formaat;
    } gevallen[] = {
        {"kast.png", "png"}, {"kast.PNG", "png"}, {"kast.bmp", "bmp"}, {"kast.BMP", "bmp"}, {"kast", "bmp"}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString pad = uit.filePath(g.naam);
        ASSERT_EQ(ExporteerFoto(p, pad), QString());
        QImageReader lezer(pad);
        lezer.setDecideFormatFromContent(true);
        const QImage gelezen = lezer.read();
        EXPECT_EQ(QImageReader::imageFormat(pad), g.formaat);
        EXPECT_EQ(gelezen.size(), QSize(100, 240));
    }
}

TEST_F(FotoTest, FailedWriteKeepsTheExistingFileAndLeavesNothingBehind)
{
    kleineKast();
    const QString pad = uit.filePath("kast.bmp");
    {
        QFile oud(pad);
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write("de vorige foto");
    }
    QString fout;
    {
        // The bitmap needs 72 kB; the disk is full after 4 kB.
        Groottegrens grens(4096);
        fout = ExporteerFoto(p, pad);
    }
    EXPECT_TRUE(fout.startsWith("De foto kon niet worden opgeslagen als " + pad + ": "))
        << fout.toStdString();
    EXPECT_EQ(Inhoud(pad), "de vorige foto");
    EXPECT_EQ(QDir(uit.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kast.bmp"});

    // A folder that is not there: a message, and no file anywhere.
    const QString nergens = uit.filePath("bestaat-niet/kast.bmp");
    EXPECT_TRUE(ExporteerFoto(p, nergens).startsWith("De foto kon niet worden opgeslagen als " + nergens));
    EXPECT_FALSE(QFile::exists(nergens));
}

} // namespace
