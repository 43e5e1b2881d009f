/*
 * Runs the print commands ("--onderdelen", "--pdf") in-process through RunPrintCommand and checks
 * the CSV parts list, the PDF text read back with pdftotext, the page count and size from pdfinfo,
 * and the exit codes. SetUp places two components, sets two lines of remarks and saves the sheet.
 * Each run then builds a fresh Programma with its own settings file, so the commands work from the
 * saved design on disk and not from the fixture's sheet in memory. rij rebuilds a row's first five
 * fields from the fixture's table, and the CSV and page 3 are compared against that. Tests that
 * read PDF text are skipped when pdftotext is missing.
 */
#include "../sheet/blad_fixture.h"
#include "costing/onderdelenlijst.h"
#include "io/ontwerp_schrijver.h"
#include "model/kind_names.h"
#include "sheet/bladregels.h"
#include "shell/print_commands.h"
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace
{

// Kind indices handed to plaats; the placed parts are found again by the names "deur3" and
// "lade1".
constexpr int kDeur3 = 15;
constexpr int kLade1 = 0;

// A saved cabinet: double doors over a drawer, with remarks; and a fresh program to run the commands in,
// as a script starting the program would have.
class PrintCommandsTest : public BladFixture
{
  protected:
    // The drawer goes 1500 below the door at the same x, so it sits under it. The remarks hold a
    // "\r\n" so both lines can be checked as separate text in the PDF. The design is saved after
    // the remarks are set, so they are in the file.
    void SetUp() override
    {
        deur = plaats(kDeur3, 3000, 3000);
        lade = plaats(kLade1, 3000, 3000 + 1500);
        ASSERT_NE(deur, nullptr);
        ASSERT_NE(lade, nullptr);
        p.Stijl.Opmerkingen = QStringLiteral("Graag in de ochtend leveren.\r\nBel vooraf.");
        ontwerp = dir.filePath("kast.meu");
        SchrijfOntwerp(blad, ontwerp);
    }
    // Prepends the program name as argv[0]. The optional is dereferenced without a check, so this
    // is only used with a command; a design alone yields no value (see the end of
    // FailuresExitWithOne).
    int run(const QStringList &args)
    {
        Programma vers(std::make_unique<Instellingen>(dir.filePath("script.ini")));
        return *RunPrintCommand(vers, QStringList{"hortelbrink"} + args);
    }
    static QString pdfTekst(const QString &pdf)
    {
        QProcess proces;
        proces.start("pdftotext", {"-layout", pdf, "-"});
        if (!proces.waitForFinished(30000)) return QString();
        return QString::fromUtf8(proces.readAllStandardOutput());
    }
    // Sizes are stored in units of 1/30 cm minus a correction and printed with two decimals in the
    // Dutch locale; e.g. Hoogte 1500 with correction 0 gives "50,00". The trailing ';' lets
    // startsWith cover the first five fields while leaving the Beslag cell free.
    QString rij(const char *naam) const
    {
        const Element e = p.Tabel.FindElement(QString::fromLatin1(naam), 0, false);
        return QStringLiteral("%1;%2;%3;%4;%5;")
            .arg(e.Nummer)
            .arg(Getomschrijving(e.Naam))
            .arg(Nederlands().toString(e.Hoogte / 30.0 - e.HoogteCorrectie, 'f', 2))
            .arg(Nederlands().toString(e.Breedte / 30.0 - e.BreedteCorrectie, 'f', 2))
            .arg(Nederlands().toString(e.Diepte / 30.0 - e.DiepteCorrectie, 'f', 2));
    }
    ElementControl *deur = nullptr;
    ElementControl *lade = nullptr;
    QString ontwerp;
};

TEST_F(PrintCommandsTest, OnderdelenWritesOneRowPerNumberedComponentSortedByNumber)
{
    const QString csv = dir.filePath("lijst.csv");
    ASSERT_EQ(run({"--onderdelen", ontwerp, csv}), 0);
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList regels = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    // The header plus one row for each of the two placed components.
    ASSERT_EQ(regels.size(), 3);
    EXPECT_EQ(regels[0], "Nummer;Onderdeel;Hoogte;Breedte;Diepte;Beslag");
    // The door was placed first and so has number 1.
    EXPECT_TRUE(regels[1].startsWith(rij("deur3"))) << qPrintable(regels[1]);
    EXPECT_TRUE(regels[2].startsWith(rij("lade1"))) << qPrintable(regels[2]);
    // The door's hardware by the name page 3 prints, the cell empty for a code without one.
    const Element d = p.Tabel.FindElement("deur3", 0, false);
    // section(';', 5) is everything from the sixth field on, i.e. the Beslag cell.
    EXPECT_EQ(regels[1].section(';', 5), Beslagnaam(d.Beslag));
    EXPECT_TRUE(regels[1].contains(',')) << "sizes have a decimal comma";
}

TEST_F(PrintCommandsTest, PdfHoldsTheThreePagesWithTheSameRows)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) missing";
    const QString pdf = dir.filePath("kast.pdf");
    ASSERT_EQ(run({"--pdf", ontwerp, pdf}), 0);
    const QString tekst = pdfTekst(pdf);
    for (const char *t :
         {"Buitenmaten kast:", "Overige gegevens:", "Binnenmaten Onderdelen", "Schaal = 1:20",
          "Geringe maatafwijkingen voorbehouden.", "Graag in de ochtend leveren.", "Bel vooraf."})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(t))) << t;
    // Three pages: the foot notes on each.
    EXPECT_EQ(tekst.count("Geringe maatafwijkingen voorbehouden."), 3);
    // A reference number of six or seven digits, the same on every page.
    const QRegularExpression nummer(QStringLiteral("\\b(1\\d{6}|[1-9]\\d{5})\\b"));
    const QString eerste = nummer.match(tekst).captured(1);
    ASSERT_FALSE(eerste.isEmpty());
    EXPECT_EQ(tekst.count(eerste), 3);
    // Every CSV row's number and sizes stand on one line of page 3.
    const QString csv = dir.filePath("lijst.csv");
    ASSERT_EQ(run({"--onderdelen", ontwerp, csv}), 0);
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // mid(1) drops the header, leaving only the component rows.
    const QStringList rijen = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts).mid(1);
    ASSERT_EQ(rijen.size(), 2);
    const QStringList pdfRegels = tekst.split('\n');
    for (const QString &r : rijen) {
        const QStringList v = r.split(';');
        // The name is escaped because it may hold regex characters; the sizes hold only digits and
        // a comma.
        const QRegularExpression regel(QStringLiteral("^\\s*%1\\s+%2\\s+%3 cm\\s+%4 cm\\s+%5 cm")
                                           .arg(v[0], QRegularExpression::escape(v[1]), v[2], v[3], v[4]));
        EXPECT_TRUE(std::any_of(pdfRegels.begin(), pdfRegels.end(), [&](const QString &l) {
            return regel.match(l).hasMatch();
        })) << qPrintable(r);
    }
}

TEST_F(PrintCommandsTest, PdfOptionsReachThePages)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) missing";
    const QString pdf = dir.filePath("a3.pdf");
    ASSERT_EQ(run({"--pdf", ontwerp, pdf, "--schaal", "10", "--papier", "A3", "--liggend", "--zonder-maten"}),
              0);
    const QString tekst = pdfTekst(pdf);
    EXPECT_TRUE(tekst.contains("Schaal = 1:10"));
    // "--zonder-maten" drops the outer-dimensions block.
    EXPECT_FALSE(tekst.contains("Buitenmaten kast:"));
    EXPECT_EQ(tekst.count("Geringe maatafwijkingen voorbehouden."), 1) << "only page 3 keeps the foot notes";
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString uit = QString::fromUtf8(info.readAllStandardOutput());
    // A3 landscape in points is about 1191 x 842; the pattern allows for rounding either way.
    EXPECT_TRUE(uit.contains(QRegularExpression("Page size:\\s+119[01](\\.\\d+)? x 84[12](\\.\\d+)? pts")))
        << qPrintable(uit);
    EXPECT_TRUE(uit.contains(QRegularExpression("Pages:\\s+3")));
}

TEST_F(PrintCommandsTest, PdfOfASavedTableIsTheOneTablePage)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) missing";
    const QString tafel = QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/tafel_v32_salontafel.meu");
    const QString pdf = dir.filePath("tafel.pdf");
    ASSERT_EQ(run({"--pdf", tafel, pdf, "--schaal", "15"}), 0);
    const QString tekst = pdfTekst(pdf);
    for (const char *t : {"Schaal = 1:15", "Maten tafel:", "Overige gegevens:", "Dikte blad: ",
                          "Type poten: ", "Gekozen houtsoort: ", "Geringe maatafwijkingen voorbehouden."})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(tekst.contains("Buitenmaten kast:"));
    EXPECT_FALSE(tekst.contains("Binnenmaten Onderdelen"));
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(
        QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\b")));
}

TEST_F(PrintCommandsTest, FailuresExitWithOne)
{
    QFile kapot(dir.filePath("kapot.meu"));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("dit is geen ontwerp");
    kapot.close();
    const QString tafel = QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/tafel_v32_eettafel.meu");
    const QString onschrijfbaar = dir.filePath("bestaat/niet/uit");
    // Missing design, a file that is no design, an output in folders that do not exist, a parts
    // list for a table, an unknown paper size, scale 0, and no output path at all.
    const QStringList gevallen[] = {
        {"--pdf", dir.filePath("weg.meu"), dir.filePath("uit.pdf")},
        {"--onderdelen", dir.filePath("weg.meu"), dir.filePath("uit.csv")},
        {"--pdf", kapot.fileName(), dir.filePath("uit.pdf")},
        {"--onderdelen", kapot.fileName(), dir.filePath("uit.csv")},
        {"--pdf", ontwerp, onschrijfbaar + ".pdf"},
        {"--onderdelen", ontwerp, onschrijfbaar + ".csv"},
        {"--onderdelen", tafel, dir.filePath("tafel.csv")},
        {"--pdf", ontwerp, dir.filePath("uit.pdf"), "--papier", "A5"},
        {"--pdf", ontwerp, dir.filePath("uit.pdf"), "--schaal", "0"},
        {"--pdf", ontwerp},
    };
    for (const QStringList &args : gevallen) {
        EXPECT_EQ(run(args), 1) << qPrintable(args.join(' '));
        // Several cases share uit.pdf and uit.csv, so each case is checked right away for leaving
        // no output behind.
        EXPECT_FALSE(QFile::exists(dir.filePath("uit.pdf"))) << qPrintable(args.join(' '));
        EXPECT_FALSE(QFile::exists(dir.filePath("uit.csv"))) << qPrintable(args.join(' '));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("tafel.csv"))) << "a table has no parts list";
    EXPECT_EQ(run({"--help"}), 0);
    Programma vers(std::make_unique<Instellingen>(dir.filePath("script.ini")));
    // No command given: nullopt tells the caller to start normally instead of exiting.
    EXPECT_FALSE(RunPrintCommand(vers, {"hortelbrink", ontwerp}).has_value())
        << "a design alone starts the program";
}

} // namespace
