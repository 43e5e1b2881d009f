// The typical styled cabinet through "--pdf": saved, read back by a fresh program and printed.
#include "../frame/frame_fixture.h"
#include "io/ontwerp_schrijver.h"
#include "shell/print_commands.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace
{
class PdfTekeningTest : public FrameFixture
{
  protected:
    // A double door with two shelves behind it over a drawer, on a plinth, under a crown moulding.
    void typischeKast()
    {
        plaatsGestyldeKast();
        voegInterieurToe(QStringLiteral("legplank_deur3_0"), 50, 0, 84, 700, 2532, 54);
        voegInterieurToe(QStringLiteral("legplank_deur3_0"), 50, 1, 84, 1500, 2532, 54);
        bouw();
    }
    static QString pdfinfo(const QString &pdf)
    {
        QProcess proces;
        proces.start(QStringLiteral("pdfinfo"), {pdf});
        if (!proces.waitForFinished(30000)) return QString();
        return QString::fromUtf8(proces.readAllStandardOutput());
    }
};

TEST_F(PdfTekeningTest, StyledCabinetPrintsItsThreePages)
{
    typischeKast();
    // HORTELBRINK_TEKENING_MAP keeps the design and the PDF to look at.
    const QString map = qEnvironmentVariableIsSet("HORTELBRINK_TEKENING_MAP")
                            ? qEnvironmentVariable("HORTELBRINK_TEKENING_MAP")
                            : dir.path();
    QDir().mkpath(map);
    const QString ontwerp = map + QStringLiteral("/typische_kast.meu");
    const QString pdf = map + QStringLiteral("/typische_kast.pdf");
    SchrijfOntwerp(blad, ontwerp);
    Programma vers(std::make_unique<Instellingen>(dir.filePath(QStringLiteral("script.ini"))));
    ASSERT_EQ(*RunPrintCommand(vers, {QStringLiteral("hortelbrink"), QStringLiteral("--pdf"), ontwerp, pdf}),
              0);
    // The construction parts came back with the design, so the drawing has them to draw.
    int constructie = 0;
    for (const Element &e : vers.Tabel.Slots())
        if (!e.isFree() && IsConstructie(e.Onderdeel)) ++constructie;
    EXPECT_GT(constructie, 0);
    const QString info = pdfinfo(pdf);
    if (info.isEmpty()) GTEST_SKIP() << "pdfinfo is not installed";
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b")))) << info.toStdString();
}
} // namespace
