/*
 * Runs the windowless commands that print a design to PDF, write its parts list as CSV, or write
 * its price as CSV. RunPrintCommand checks for --help, then --prijs, then --pdf or --onderdelen;
 * it checks the arguments and hands the paths to maakPrijs, maakOnderdelen or maakPdf. It returns
 * std::nullopt when none of these options is given. Each of those three opens the design through
 * openOntwerp, writes the output and returns the exit code: 0 on success, 1 after a message on
 * standard error.
 */
#include "shell/print_commands.h"
#include "core/bestandschrijver.h"
#include "costing/onderdelenlijst.h"
#include "costing/prijsberekening.h"
#include "costing/prijslijst.h"
#include "io/bestand_opdrachten.h"
#include "print/pdf_printer.h"
#include "print/printopdracht.h"
#include "sheet/ontwerpblad.h"
#include "shell/ontwerp_zonder_venster.h"
#include "state/programma.h"
#include "table/maaktafel.h"
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace
{
// The size of the design window's table views on a common screen, in twips.
constexpr double kTafelweergavenBreedte = 15000;
constexpr double kTafelweergavenHoogte = 9000;

void meld(const QString &tekst)
{
    MeldOpdrachtfout(tekst);
}

// The defaults match the usage text: scale 1:20 on upright A4, with side view and dimensions.
struct Pdfkeuzes {
    int schaal = 20;
    QString papier = QStringLiteral("A4");
    bool liggend = false;
    bool zijaanzicht = true;
    bool maten = true;
};

// Reads the options after the two paths; a wrong one gives its message.
std::optional<Pdfkeuzes> leesKeuzes(const QStringList &opties, QString &fout)
{
    Pdfkeuzes k;
    // An option that needs a value but comes last falls through to the unknown-option branch, so
    // {"--schaal"} alone gives "Onbekende keuze" with the usage text.
    for (qsizetype i = 0; i < opties.size(); ++i) {
        const QString &o = opties[i];
        if (o == QLatin1String("--schaal") && i + 1 < opties.size()) {
            bool goed = false;
            k.schaal = opties[++i].toInt(&goed);
            if (!goed || k.schaal < 1 || k.schaal > Voorbeeldstaat::kGrootsteSchaal) {
                fout =
                    QStringLiteral("De schaal moet een geheel getal van 1 tot en met %1 zijn, niet \"%2\".")
                        .arg(Voorbeeldstaat::kGrootsteSchaal)
                        .arg(opties[i]);
                return std::nullopt;
            }
        } else if (o == QLatin1String("--papier") && i + 1 < opties.size()) {
            // The value is upper-cased before the check, so "a3" is accepted as A3. The error
            // message quotes the value as it was typed.
            k.papier = opties[++i].toUpper();
            if (k.papier != QLatin1String("A4") && k.papier != QLatin1String("A3")) {
                fout = QStringLiteral("Het papier moet A4 of A3 zijn, niet \"%1\".").arg(opties[i]);
                return std::nullopt;
            }
        } else if (o == QLatin1String("--liggend")) {
            k.liggend = true;
        } else if (o == QLatin1String("--zonder-zijaanzicht")) {
            k.zijaanzicht = false;
        } else if (o == QLatin1String("--zonder-maten")) {
            k.maten = false;
        } else {
            fout = QStringLiteral("Onbekende keuze \"%1\".\n\n%2").arg(o, Gebruikstekst());
            return std::nullopt;
        }
    }
    return k;
}

// The design as "Open..." opens it; from then on what the sheet says goes to standard error.
bool openOntwerp(Programma &p, Ontwerpblad &blad, const QString &pad, bool tafelToegestaan)
{
    if (!OpenOntwerpZonderVenster(p, blad, pad)) return false;
    // From here on every sheet message is printed and answered Ok, whatever buttons it offers, so
    // nothing waits for an answer.
    blad.vraag = [](const Bladmelding &m) {
        meld(m.tekst);
        return Antwoord::Ok;
    };
    // The table check comes after reading, because only the read design tells whether it is a
    // table. Only the parts list passes false.
    if (blad.Tafelweergave && !tafelToegestaan) {
        meld(QStringLiteral("%1 is een tafelontwerp; een tafel heeft geen onderdelenlijst.").arg(pad));
        return false;
    }
    return true;
}

int maakPdf(Programma &p, const QString &ontwerp, const QString &uit, const Pdfkeuzes &keuzes)
{
    Ontwerpblad blad(p);
    // A table is composed into views of their own, as the design window would show them; the page
    // reads only their sizes relative to one another, so any size of the views serves.
    Tafelweergaven tafel(p);
    tafel.ZetAfmetingen(kTafelweergavenBreedte, kTafelweergavenHoogte);
    // Each time the sheet asks for the table, the views are emptied before they are built again.
    blad.maakTafel = [&tafel] {
        tafel.Leeg();
        tafel.Maaktafel();
    };
    if (!openOntwerp(p, blad, ontwerp, true)) return 1;
    PdfPrinter pdf(uit);
    // A path that cannot be written is told before anything is drawn.
    if (!pdf.Open()) {
        meld(Schrijffout(uit, pdf.Reden()));
        return 1;
    }
    Printopdracht opdracht(blad, pdf);
    // The print job reaches the table views through this pointer, so tafel has to outlive
    // opdracht; tafel is declared first, so it is destroyed after opdracht.
    opdracht.Tafels = &tafel;
    bool geprint = false;
    // The user's path through "Print...": page 1 appears, the choices are made in its preview and
    // "Print alles" sends all pages; no further preview follows.
    opdracht.toonVoorbeeld = [&] {
        if (geprint) return;
        geprint = true;
        // Scale 20 becomes the text "1:20", as the user would type it in the preview.
        opdracht.ZetSchaaltekst(QStringLiteral("1:%1").arg(keuzes.schaal));
        if (keuzes.papier == QLatin1String("A3")) opdracht.A3();
        if (keuzes.liggend) opdracht.Liggend();
        if (!keuzes.zijaanzicht) opdracht.ZetZijaanzicht(false);
        if (!keuzes.maten) opdracht.ZetMaten(false);
        opdracht.PrintAlles();
    };
    opdracht.Print();
    // When Print() never reaches the preview callback, geprint stays false and the design is
    // reported as having nothing to print.
    if (!geprint) {
        meld(blad.Tafelweergave
                 ? QStringLiteral("Het tafelontwerp %1 bevat geen tafel om te printen.").arg(ontwerp)
                 : QStringLiteral("Het ontwerp %1 bevat geen onderdelen om te printen.").arg(ontwerp));
        return 1;
    }
    if (!pdf.Sluit()) {
        // Closing can fail without a reason of its own; that case is reported as nothing drawn.
        meld(Schrijffout(uit, pdf.Reden().isEmpty() ? QStringLiteral("er is niets getekend") : pdf.Reden()));
        return 1;
    }
    std::printf("%s geschreven (%d pagina's)\n", qPrintable(uit), pdf.Paginas());
    return 0;
}

int maakOnderdelen(Programma &p, const QString &ontwerp, const QString &uit)
{
    Ontwerpblad blad(p);
    if (!openOntwerp(p, blad, ontwerp, false)) return 1;
    // Rows with equal numbers in the order page 3 prints them: "Print..." sorts the design from top to
    // bottom first.
    p.Tabel.SortElements(ElementTable::Sleutel::Top, ElementTable::Richting::Oplopend);
    const Onderdelenlijst lijst = BepaalOnderdelenlijst(p.Tabel, p.Schaal);
    const QString reden = SchrijfBestand(uit, OnderdelenCsv(lijst.Gesorteerd()));
    if (!reden.isEmpty()) {
        meld(Schrijffout(uit, reden));
        return 1;
    }
    // The count shown is the number of rows in the list.
    std::printf("%s geschreven (%d onderdelen)\n", qPrintable(uit), int(lijst.Rijen().size()));
    return 0;
}

int maakPrijs(Programma &p, const QString &ontwerp, const QString &prijzen)
{
    Ontwerpblad blad(p);
    if (!openOntwerp(p, blad, ontwerp, true)) return 1;
    // An explicit --prijzen path wins. Otherwise the price list is looked up with the program's
    // settings, and finding none is an error.
    const QString pad = prijzen.isEmpty() ? ZoekPrijslijst(p.instellingen()) : prijzen;
    if (pad.isEmpty()) {
        meld(QStringLiteral("Er is geen prijslijst (prijzen.ini) gevonden; geef er een met --prijzen."));
        return 1;
    }
    const Prijslijstuitkomst lijst = LeesPrijslijst(pad);
    if (!lijst.Lijst) {
        meld(lijst.Fout);
        return 1;
    }
    const Prijsopbouw prijs =
        BerekenPrijs(Prijsontwerp{p.Tabel, p.Stijl, p.Tafel, blad.Tafelweergave, p.Schaal}, *lijst.Lijst);
    const QByteArray csv = PrijsCsv(prijs);
    // The CSV goes to standard output as raw bytes. Unlike the other commands, this one prints no
    // confirmation line.
    std::fwrite(csv.constData(), 1, size_t(csv.size()), stdout);
    return 0;
}

} // namespace

QString Schrijffout(const QString &uit, const QString &reden)
{
    return QStringLiteral("Kan %1 niet schrijven: %2. Een bestand dat er al stond, is niet veranderd.")
        .arg(uit, reden);
}

QString WeigerUitvoerOverOntwerp(const QString &ontwerp, const QString &uit)
{
    // An empty string means the two paths are not the same file, so writing may go ahead.
    if (!ZelfdeBestand(ontwerp, uit)) return QString();
    return QStringLiteral("De uitvoer %1 is het ontwerp zelf; dat wordt niet overschreven. Kies een ander "
                          "bestand om naar te schrijven.")
        .arg(uit);
}

QString Gebruikstekst()
{
    return QStringLiteral(
        "Gebruik:\n"
        "  hortelbrink [--] [ONTWERP.meu]\n"
        "      start het programma, eventueel met een ontwerp (na -- mag de naam met - beginnen).\n"
        "  hortelbrink --pdf ONTWERP.meu UIT.pdf [--schaal N] [--papier A4|A3] [--liggend]\n"
        "              [--zonder-zijaanzicht] [--zonder-maten]\n"
        "      schrijft de drie pagina's van de printout van de kast, of de pagina van een tafel, in een\n"
        "      PDF (schaal 1:20 tenzij gegeven).\n"
        "  hortelbrink --onderdelen ONTWERP.meu UIT.csv\n"
        "      schrijft de onderdelenlijst (Binnenmaten Onderdelen) als CSV met ';' tussen de velden.\n"
        "  hortelbrink --prijs ONTWERP.meu [--prijzen PRIJZEN.ini]\n"
        "      schrijft de vrijblijvende indicatieprijs als CSV (Onderdeel;Aantal;Bedrag, dan Subtotaal, "
        "Btw\n"
        "      en Totaal) naar de standaarduitvoer, met de prijslijst die het programma gebruikt of de\n"
        "      gegeven lijst. De offerte van de fabriek blijft de bindende prijs.\n"
        "  hortelbrink --foto ONTWERP.meu UIT.bmp|UIT.png\n"
        "      schrijft de foto van het meubel zoals \"Exporteer foto...\" hem maakt (15 twips per pixel);\n"
        "      de extensie kiest het formaat: .bmp (Windows bitmap, 24 bits) of .png.\n"
        "  hortelbrink --3d ONTWERP.meu UIT.png [--breedte PX] [--hoogte PX] [--hoek GRADEN] [--open]\n"
        "      tekent het meubel of de tafel in 3D in een kamer (1200 x 900 beeldpunten, 30 graden van\n"
        "      opzij tenzij gegeven); met --open staan deuren, kleppen en laden open.\n"
        "  hortelbrink --glb ONTWERP.meu UIT.glb\n"
        "      schrijft het meubel of de tafel als 3D-model (binaire glTF, maten in meters, met de\n"
        "      plaatjes van het hout) voor een kamerplanner of een AR-viewer.\n"
        "  hortelbrink --gallery UIT.png\n"
        "      tekent elk soort onderdeel in een overzicht.\n"
        "  hortelbrink --contact-sheet UIT.png\n"
        "      tekent alle plaatjes van het programma in een overzicht.\n"
        "  hortelbrink --help\n"
        "      toont deze tekst.\n"
        "Gelukt: afsluitcode 0. Een ontwerp dat niet gelezen kan worden, een ontbrekend bestand of een\n"
        "uitvoer die niet geschreven kan worden: een melding en afsluitcode 1; bij --3d ook een computer\n"
        "die geen 3D-beelden kan maken.\n");
}

bool IsOpdrachtZonderVenster(const QStringList &arguments)
{
    // An option counts at any position, not only as the first argument. The list also holds
    // options that RunPrintCommand does not handle; given alone, those make it return
    // std::nullopt.
    for (const char *o : {"--pdf", "--onderdelen", "--prijs", "--foto", "--help", "--gallery",
                          "--contact-sheet", "--3d", "--glb"})
        if (arguments.contains(QLatin1String(o))) return true;
    return false;
}

std::optional<int> RunPrintCommand(Programma &programma, const QStringList &arguments)
{
    // --help anywhere on the line takes precedence over every other command.
    if (arguments.contains(QLatin1String("--help"))) {
        std::printf("%s", qPrintable(Gebruikstekst()));
        return 0;
    }
    if (const qsizetype prijs = arguments.indexOf(QStringLiteral("--prijs")); prijs >= 0) {
        // Only the arguments after --prijs count. They must be the design alone, or the design,
        // --prijzen and a list: {prog, --prijs, a.meu, --prijzen, p.ini} gives rest {a.meu,
        // --prijzen, p.ini}.
        const QStringList rest = arguments.mid(prijs + 1);
        const bool metLijst = rest.size() == 3 && rest[1] == QLatin1String("--prijzen");
        if (rest.size() != 1 && !metLijst) {
            meld(Gebruikstekst());
            return 1;
        }
        return maakPrijs(programma, rest[0], metLijst ? rest[2] : QString());
    }
    const qsizetype pdf = arguments.indexOf(QStringLiteral("--pdf"));
    const qsizetype onderdelen = arguments.indexOf(QStringLiteral("--onderdelen"));
    // When both --pdf and --onderdelen are given, --pdf is the one that runs.
    const qsizetype plaats = pdf >= 0 ? pdf : onderdelen;
    if (plaats < 0) return std::nullopt;
    const auto paden = OntwerpEnUitvoer(arguments, plaats);
    if (!paden) return 1;
    const auto &[ontwerp, uit] = *paden;
    if (onderdelen == plaats) {
        // The parts list takes no options, so anything after its two paths is refused.
        if (plaats + 3 < arguments.size()) {
            meld(QStringLiteral("Onbekende keuze \"%1\".\n\n%2").arg(arguments[plaats + 3], Gebruikstekst()));
            return 1;
        }
        return maakOnderdelen(programma, ontwerp, uit);
    }
    QString fout;
    // The PDF options are the arguments after the option and its two paths.
    const std::optional<Pdfkeuzes> keuzes = leesKeuzes(arguments.mid(plaats + 3), fout);
    if (!keuzes) {
        meld(fout);
        return 1;
    }
    return maakPdf(programma, ontwerp, uit, *keuzes);
}
