// The indicative price through the real program: "--prijs" as a script runs it, and the line on page 1
// of the printout, with the price list named on the command line, in the settings, or shipped beside
// the program.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// The price list the tests name on the command line or in the settings. Every amount is a whole
// number. Btw = 21 is the rate the first test's VAT check uses, and the Datum line is what the
// page-1 price line quotes.
const char kLijst[] = "[Algemeen]\n"
                      "Btw = 21\n"
                      "Datum = 2026-11-01\n"
                      "[Hout]\n"
                      "Grenen = 200\n"
                      "Eiken = 300\n"
                      "[Onderdeel]\n"
                      "deur = 50\n"
                      "2 deuren = 90\n"
                      "lade = 40\n"
                      "open vak = 20\n"
                      "[Kast]\n"
                      "Grenen = 100\n"
                      "Eiken = 150\n"
                      "[Tafel]\n"
                      "Blad Grenen = 250\n"
                      "Blad Eiken = 400\n"
                      "Poot = 25\n"
                      "Lade = 60\n"
                      "Regel = 30\n";

// Starts the built program as a separate process and reads its exit code, stdout and stderr.
class PrijsOpdrachtTest : public ::testing::Test
{
  protected:
    // code stays -1 on a timeout or crash, which never equals the 0 or 1 the tests expect.
    struct Uitkomst {
        int code = -1;
        QString uit, fout;
    };
    // The list is written fresh into this test's temporary folder. Checking isValid first makes
    // sure every later filePath points into a folder that exists.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        lijst = dir.filePath("prijzen.ini");
        ASSERT_TRUE(schrijf(lijst, kLijst));
    }
    // True only when the file opens and every byte is written; false on an open failure or a short
    // write.
    static bool schrijf(const QString &pad, const QByteArray &inhoud)
    {
        QFile f(pad);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhoud) == inhoud.size();
    }
    // The program with settings and a data folder of the test's own; instellingen is the text of the
    // settings file.
    Uitkomst start(const QStringList &args, const QByteArray &instellingen = QByteArray())
    {
        // The settings file is rewritten on every start. With the default empty text each run sees
        // only what it passes, never what an earlier run stored.
        const QString ini = dir.filePath("h.ini");
        schrijf(ini, instellingen);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Lets the GUI program run with no display, as in a test runner.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HORTELBRINK_CONFIG", ini);
        // Points the data folder at an empty place inside the temporary folder, so no price list
        // can come from there.
        env.insert("XDG_DATA_HOME", dir.filePath("gegevens"));
        QProcess proces;
        proces.setProcessEnvironment(env);
        // The program is started without a shell, so each argument reaches it as given.
        proces.start(programma, args);
        Uitkomst u;
        // After 60 s the process is killed and reaped. The Uitkomst goes back with code -1 and no
        // output.
        if (!proces.waitForFinished(60000)) {
            proces.kill();
            proces.waitForFinished();
            return u;
        }
        // A crash counts as -1 rather than whatever exitCode holds.
        u.code = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
        u.uit = QString::fromUtf8(proces.readAllStandardOutput());
        u.fout = QString::fromUtf8(proces.readAllStandardError());
        return u;
    }
    // HORTELBRINK_TEST_DATA is a string literal joined to the folder at compile time.
    static QString ontwerp(const char *naam)
    {
        return QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/") + QLatin1String(naam);
    }
    // MultilineOption makes ^ and $ match at each line, so the total line is found anywhere in the
    // output. E.g. "…\nTotaal;;121,00\n" gives "121,00"; with no such line the result is an empty
    // string.
    static QString totaal(const QString &csv)
    {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^Totaal;;(\\d+,\\d\\d)$"), QRegularExpression::MultilineOption)
                .match(csv);
        return m.captured(1);
    }
    // "-layout" keeps the columns on one line, and "-" sends the text to stdout. A timeout gives
    // an empty string.
    QString pdfTekst(const QString &pdf)
    {
        QProcess proces;
        proces.start("pdftotext", {"-layout", pdf, "-"});
        if (!proces.waitForFinished(30000)) return QString();
        return QString::fromUtf8(proces.readAllStandardOutput());
    }

    QTemporaryDir dir;
    QString lijst;
    // The program is built in src, beside the folder that holds this test binary.
    const QString programma = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/hortelbrink");
};

TEST_F(PrijsOpdrachtTest, PrintsTheLinesThenSubtotalVatAndTotalForCabinetsAndTables)
{
    // Checked first, so a missing build fails with its path instead of with a -1 code.
    ASSERT_TRUE(QFile::exists(programma)) << programma.toStdString();
    for (const char *naam : {"kast_v32_voorbeeld.meu", "kast_v31_twee_groepen.meu", "tafel_v32_eettafel.meu",
                             "tafel_v32_salontafel.meu"}) {
        SCOPED_TRACE(naam);
        const Uitkomst u = start({"--prijs", ontwerp(naam), "--prijzen", lijst});
        ASSERT_EQ(u.code, 0) << u.fout.toStdString();
        const QStringList regels = u.uit.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // At least a header, one item line, and Subtotaal, Btw and Totaal.
        ASSERT_GE(regels.size(), 5) << u.uit.toStdString();
        EXPECT_EQ(regels.first(), QStringLiteral("Onderdeel;Aantal;Bedrag"));
        // Every line is a name, a count and an amount with a decimal comma; they add up.
        const QRegularExpression regel(QStringLiteral("^([^;]+);(\\d+);(\\d+),(\\d\\d)$"));
        qint64 som = 0;
        // Skips the header and the last three summary lines; with 7 lines this takes indices 1 to
        // 3.
        for (const QString &r : regels.mid(1, regels.size() - 4)) {
            const QRegularExpressionMatch m = regel.match(r);
            ASSERT_TRUE(m.hasMatch()) << r.toStdString();
            // Amounts are summed in cents to stay exact: "12,50" adds 1250.
            som += m.captured(3).toLongLong() * 100 + m.captured(4).toLongLong();
        }
        // vanAchter counts from the end, 1 being the last line. "Btw;;21,00" has section(';', 2)
        // "21,00", which gives 2100. A missing cents part counts as 0.
        const auto bedrag = [&](int vanAchter, const char *naam) {
            const QString r = regels[regels.size() - vanAchter];
            EXPECT_TRUE(r.startsWith(QLatin1String(naam) + QStringLiteral(";;"))) << r.toStdString();
            const QStringList delen = r.section(';', 2).split(',');
            return delen.value(0).toLongLong() * 100 + delen.value(1).toLongLong();
        };
        const qint64 subtotaal = bedrag(3, "Subtotaal"), btw = bedrag(2, "Btw"), totaal = bedrag(1, "Totaal");
        EXPECT_GT(som, 0);
        EXPECT_EQ(som, subtotaal);
        // VAT is rounded half up to a cent; a subtotal of 1234 cents gives (25914 + 50) / 100 =
        // 259.
        EXPECT_EQ((subtotaal * 21 + 50) / 100, btw);
        EXPECT_EQ(subtotaal + btw, totaal);
    }
}

TEST_F(PrijsOpdrachtTest, TheListComesFromTheSettingElseTheOneShippedWithTheProgram)
{
    const QString kast = ontwerp("kast_v32_voorbeeld.meu");
    const Uitkomst gegeven = start({"--prijs", kast, "--prijzen", lijst});
    ASSERT_EQ(gegeven.code, 0) << gegeven.fout.toStdString();
    // The settings name the same list under [Hortelbrink] Prijzen, and the output must match the
    // command-line run exactly.
    const Uitkomst ingesteld = start({"--prijs", kast}, "[Hortelbrink]\nPrijzen=" + lijst.toUtf8() + "\n");
    ASSERT_EQ(ingesteld.code, 0) << ingesteld.fout.toStdString();
    EXPECT_EQ(ingesteld.uit, gegeven.uit);
    // No setting and nothing in the data folder: the list the build put beside the program.
    ASSERT_TRUE(QFile::exists(QFileInfo(programma).dir().filePath("prijzen.ini")));
    const Uitkomst geleverd = start({"--prijs", kast});
    ASSERT_EQ(geleverd.code, 0) << geleverd.fout.toStdString();
    // Only a different, non-zero total is required, so editing the shipped list does not break
    // this test.
    EXPECT_NE(geleverd.uit, gegeven.uit);
    EXPECT_FALSE(totaal(geleverd.uit).isEmpty()) << geleverd.uit.toStdString();
    EXPECT_NE(totaal(geleverd.uit), QStringLiteral("0,00"));
}

TEST_F(PrijsOpdrachtTest, ARefusedListOrDesignGivesNoPriceAndExitOne)
{
    const QString kapot = dir.filePath("kapot.ini");
    // The word amount is on the file's third line, hence the expected "regel 3" in the message.
    ASSERT_TRUE(schrijf(kapot, "[Hout]\nGrenen = 200\nEiken = driehonderd\n"));
    const QString geenOntwerp = dir.filePath("geen.meu");
    ASSERT_TRUE(schrijf(geenOntwerp, "dit is geen ontwerp"));
    const QString kast = ontwerp("kast_v32_voorbeeld.meu");
    // wat labels the trace; noemt holds the pieces of text stderr must contain.
    struct Geval {
        const char *wat;
        QStringList args;
        QStringList noemt;
    };
    const Geval gevallen[] = {
        {"een lijst met een woord als bedrag", {"--prijs", kast, "--prijzen", kapot}, {kapot, "regel 3"}},
        {"een lijst die er niet is", {"--prijs", kast, "--prijzen", dir.filePath("weg.ini")}, {"weg.ini"}},
        {"een bestand dat geen ontwerp is", {"--prijs", geenOntwerp, "--prijzen", lijst}, {"geen.meu"}},
        {"een ontwerp dat er niet is", {"--prijs", dir.filePath("weg.meu"), "--prijzen", lijst}, {"weg.meu"}},
        {"geen ontwerp genoemd", {"--prijs"}, {"--prijs ONTWERP.meu"}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        const Uitkomst u = start(g.args);
        EXPECT_EQ(u.code, 1);
        // A refused list or design must not print even part of a price.
        EXPECT_FALSE(u.uit.contains(QStringLiteral("Totaal"))) << "never a partial price";
        for (const QString &n : g.noemt)
            EXPECT_TRUE(u.fout.contains(n)) << u.fout.toStdString();
    }
    // The usage line shows the option together with its optional price list.
    EXPECT_TRUE(
        start({"--help"}).uit.contains(QStringLiteral("--prijs ONTWERP.meu [--prijzen PRIJZEN.ini]")));
}

TEST_F(PrijsOpdrachtTest, PageOneSaysThePriceIsAnIndicationAndFromWhichList)
{
    // Without pdftotext the page text cannot be read, so the test is skipped instead of failing.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) missing";
    const QByteArray instellingen = "[Hortelbrink]\nPrijzen=" + lijst.toUtf8() + "\n";
    for (const char *naam : {"kast_v32_klein.meu", "tafel_v32_salontafel.meu"}) {
        SCOPED_TRACE(naam);
        // The price command is run first to learn the amount page 1 must show.
        const Uitkomst prijs = start({"--prijs", ontwerp(naam)}, instellingen);
        ASSERT_EQ(prijs.code, 0) << prijs.fout.toStdString();
        const QString pdf = dir.filePath("uit.pdf");
        const Uitkomst u = start({"--pdf", ontwerp(naam), pdf}, instellingen);
        ASSERT_EQ(u.code, 0) << u.fout.toStdString();
        // simplified collapses the layout's runs of spaces and line breaks, so a wrapped sentence
        // still matches.
        const QString tekst = pdfTekst(pdf).simplified();
        // The same amount as the price command, once: on page 1 only.
        const QString regel =
            QStringLiteral("Indicatieprijs: \u20AC %1 incl. btw (prijslijst van 1 november 2026)")
                .arg(totaal(prijs.uit).replace(QRegularExpression("(\\d)(?=(\\d{3})+,)"), "\\1."));
        EXPECT_EQ(tekst.count(regel), 1) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QStringLiteral("vrijblijvende indicatie")));
        // The price line has to come after the "Overige gegevens:" block.
        EXPECT_LT(tekst.indexOf(QStringLiteral("Overige gegevens:")), tekst.indexOf(regel));
    }
    // Without a list the page prints no price line at all.
    const QString pdf = dir.filePath("zonder.pdf");
    // A broken list in the settings: unlike "--prijs", the PDF still succeeds with exit 0, only
    // without the price line.
    const QString kapot = dir.filePath("kapot.ini");
    ASSERT_TRUE(schrijf(kapot, "[Hout]\nGrenen = ?\n"));
    ASSERT_EQ(
        start({"--pdf", ontwerp("kast_v32_voorbeeld.meu"), pdf}, "[Hortelbrink]\nPrijzen=" + kapot.toUtf8())
            .code,
        0);
    EXPECT_FALSE(pdfTekst(pdf).contains(QStringLiteral("Indicatieprijs")));
}

} // namespace
