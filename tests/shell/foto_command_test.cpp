// "hortelbrink --foto DESIGN.meu OUT.bmp|OUT.png" and "--help", run as a script runs them.
#include "../sheet/blad_fixture.h"
#include "io/foto_export.h"
#include "io/ontwerp_schrijver.h"
#include "shell/foto_command.h"
#include "shell/print_commands.h"
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <cstdio>
#include <unistd.h>

namespace
{

// First arguments to plaats for the two components SetUp places on the fixture's sheet.
constexpr int kLade1 = 0;
constexpr int kDeur3 = 15;

// What a command printed on standard output and standard error, and its exit code.
struct Uitvoer {
    // Stays -1 when RunFotoCommand returns no value, so a command that was not taken differs from
    // every real exit code.
    int code = -1;
    QString out, err;
};

// Reads a captured stream back through its descriptor. The tmpfile's offset sits at its end after
// the writes, so seek(0) is needed before readAll. The bytes are decoded with the local 8-bit
// encoding, as a terminal would show them. If the descriptor cannot be opened, the result is an
// empty string.
QString LeesAf(int fd)
{
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly)) return QString();
    f.seek(0);
    return QString::fromLocal8Bit(f.readAll());
}

class FotoCommandTest : public BladFixture
{
  protected:
    void SetUp() override
    {
        // The picture source gets the fixture's libraries before anything is placed or drawn.
        p.Plaatjesbron().bindLibraries(p.Elementen(), p.Afwerking(), p.Beslag());
        ASSERT_NE(plaats(kDeur3, 3000, 600, 2700, 1500), nullptr);
        ASSERT_NE(plaats(kLade1, 3000, 3300, 900, 1500), nullptr);
        // The design goes to disk because the command runs in its own Programma and sees the
        // design only through this file.
        ontwerp = dir.filePath("kast.meu");
        SchrijfOntwerp(blad, ontwerp);
    }

    // Runs the command in a fresh program, as a script starting the program would, catching what it prints.
    Uitvoer run(const QStringList &args)
    {
        Uitvoer u;
        // One temporary file per stream; each is removed by its fclose at the end.
        std::FILE *out = std::tmpfile();
        std::FILE *err = std::tmpfile();
        // Flushed before redirecting, so output the test buffered earlier is not captured as the
        // command's.
        std::fflush(stdout);
        std::fflush(stderr);
        // The original descriptors are kept so 1 and 2 can be put back afterwards.
        const int oudOut = dup(1), oudErr = dup(2);
        dup2(fileno(out), 1);
        dup2(fileno(err), 2);
        {
            // The inner scope ends the Programma before the second flush, so anything printed
            // while it is torn down is captured too. Its settings file is its own, apart from the
            // fixture's program.
            Programma vers(std::make_unique<Instellingen>(dir.filePath("script.ini")));
            const std::optional<int> code = RunFotoCommand(vers, QStringList{"hortelbrink"} + args);
            u.code = code ? *code : -1;
        }
        // Flushed again so the command's buffered output reaches the temporary files before the
        // descriptors are restored.
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(oudOut, 1);
        dup2(oudErr, 2);
        close(oudOut);
        close(oudErr);
        // Read only after restoring, through the still-open temporary files.
        u.out = LeesAf(fileno(out));
        u.err = LeesAf(fileno(err));
        std::fclose(out);
        std::fclose(err);
        return u;
    }

    QString ontwerp;
    // A separate output folder, so the failure test can check that it stays empty.
    QTemporaryDir uit;
};

TEST_F(FotoCommandTest, WritesThePictureTheMenuCommandWrites)
{
    // The expected picture is the one MaakFoto makes from the fixture's own program. Its size, 100
    // x 240, is the one the command must report.
    const QImage verwacht = MaakFoto(p.Besturingen(), p.Tabel);
    ASSERT_EQ(verwacht.size(), QSize(100, 240));
    for (const char *naam : {"kast.bmp", "kast.png"}) {
        SCOPED_TRACE(naam);
        const QString pad = uit.filePath(naam);
        const Uitvoer u = run({"--foto", ontwerp, pad});
        EXPECT_EQ(u.code, 0) << u.err.toStdString();
        EXPECT_EQ(u.err, "");
        EXPECT_EQ(u.out, pad + " geschreven (100 x 240)\n");
        QImageReader lezer(pad);
        // The format is decided from the bytes, not the extension. imageFormat does the same, so
        // for "kast.png", mid(5) gives "png" and the file must really be a PNG.
        lezer.setDecideFormatFromContent(true);
        const QImage gelezen = lezer.read();
        EXPECT_EQ(QImageReader::imageFormat(pad), QByteArray(naam).mid(5));
        // Images read from files are brought to one pixel format before their pixels are compared.
        EXPECT_EQ(gelezen.convertToFormat(QImage::Format_RGB32), verwacht);
    }
}

TEST_F(FotoCommandTest, FailuresSayWhyInDutchExitWithOneAndWriteNothing)
{
    // A file that exists but holds plain text, so reading it as a design must be refused.
    const QString kapot = dir.filePath("kapot.meu");
    {
        QFile f(kapot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("dit is geen meubel\r\n");
    }
    // A cabinet design without a single component.
    const QString leeg = QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/kast_v32_leeg.meu");

    const QString foto = uit.filePath("kast.bmp");
    const struct {
        const char *geval;
        QStringList args;
        QString uitvoer; // the file that must not appear
        QString melding; // the start of the message on standard error
    } gevallen[] = {
        {"ontwerp ontbreekt",
         {"--foto", dir.filePath("weg.meu"), foto},
         foto,
         "Het ontwerp " + dir.filePath("weg.meu") + " bestaat niet."},
        {"ontwerp geweigerd", {"--foto", kapot, foto}, foto, "Dit is geen geldig Hortelbrink bestand."},
        {"leeg ontwerp", {"--foto", leeg, foto}, foto, "Er staat nog geen meubel op het blad"},
        {"map ontbreekt",
         {"--foto", ontwerp, uit.filePath("weg/kast.bmp")},
         uit.filePath("weg/kast.bmp"),
         "De foto kon niet worden opgeslagen als " + uit.filePath("weg/kast.bmp") + ": "},
        {"verkeerde extensie",
         {"--foto", ontwerp, uit.filePath("kast.jpg")},
         uit.filePath("kast.jpg"),
         "De foto " + uit.filePath("kast.jpg") + " moet de extensie .bmp of .png hebben."},
        {"te weinig argumenten", {"--foto", ontwerp}, foto, "Gebruik:"},
        {"onbekende keuze", {"--foto", ontwerp, foto, "--groot"}, foto, "Onbekende keuze \"--groot\"."},
    };
    // For each case: exit code 1, nothing on standard output and no output file. startsWith lets a
    // message carry detail after its fixed start, such as the reason after ": " when the folder is
    // missing.
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.geval);
        const Uitvoer u = run(g.args);
        EXPECT_EQ(u.code, 1);
        EXPECT_TRUE(u.err.startsWith(g.melding)) << u.err.toStdString();
        EXPECT_EQ(u.out, "");
        EXPECT_FALSE(QFile::exists(g.uitvoer));
    }
    // After all the cases, the output folder holds no entry at all, hidden ones included, so no
    // partial or temporary file was left by a refused save.
    EXPECT_EQ(QDir(uit.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

TEST_F(FotoCommandTest, HelpListsThePictureCommandAndOtherArgumentsAreNotOurs)
{
    // One usage text lists every command for scripts; it is shown by the print commands.
    EXPECT_TRUE(Gebruikstekst().contains("hortelbrink --foto ONTWERP.meu UIT.bmp|UIT.png"))
        << Gebruikstekst().toStdString();
    EXPECT_TRUE(IsOpdrachtZonderVenster({"hortelbrink", "--foto", "a.meu", "b.bmp"}));

    Programma vers(std::make_unique<Instellingen>(dir.filePath("script.ini")));
    // Arguments without --foto, including --help, a bare design path and another option, return
    // nullopt and are left to the rest of the program.
    EXPECT_EQ(RunFotoCommand(vers, {"hortelbrink", "--help"}), std::nullopt);
    EXPECT_EQ(RunFotoCommand(vers, {"hortelbrink", ontwerp}), std::nullopt);
    EXPECT_EQ(RunFotoCommand(vers, {"hortelbrink", "--gallery", "g.png"}), std::nullopt);
}

} // namespace
