/*
 * Draws the pages of the cabinet printout on a PrintDoel, and supplies the header, wrapped text
 * and foot notes that other printouts share. TekenMeubelpagina checks that the page exists, sets
 * the pen and fill, and prints the header. For pages 1 and 2 it then draws the elements through
 * the caller's Tekenaars with a Tekenschaal from BepaalTekenschaal, with the outer sizes and
 * remarks below. For page 3 it prints one sheet of the parts list. The list's sheets are laid out
 * again on every call by measuring text heights on doel and sharing the rows and remark lines out
 * with deelIn, so the caller asks for one sheet by index and reads the sheet count from the return
 * value. All positions are twips, and doel's CurrentX and CurrentY carry the text cursor from call
 * to call, so the order of the prints decides where text lands.
 */
#include "print/meubel_printout.h"
#include "costing/onderdelenlijst.h"
#include "model/kind_names.h"
#include "model/kind_ranges.h"
#include "print/opmerkingen.h"
#include "sheet/bladregels.h"
#include "state/programma.h"

namespace
{
// Page twips per centimetre: 1440 twips an inch over 2.54 cm an inch. BepaalTekenschaal divides by
// it.
constexpr double kTwipsPerCm = 566.9291338582677;
constexpr double kOpmerkingenBreedte = 7500;

// Greedy filling: the next word joins the line while line, space and word stay narrower than ruimte.
QStringList wikkel(const PrintDoel &doel, const QString &tekst, double ruimte)
{
    // A text that fits is returned whole, so any runs of spaces in it stay as they are. A longer
    // text is split on single spaces.
    if (doel.TextWidth(tekst) <= ruimte) return {tekst};
    QStringList regels;
    QString regel;
    // The first word always opens the first line, and after each break the word that did not fit
    // opens the next line. Each line therefore holds at least one word, and a word wider than
    // ruimte runs past the edge instead of stopping the loop.
    bool eerste = true;
    for (const QString &woord : tekst.split(QLatin1Char(' '))) {
        if (eerste) {
            regel = woord;
            eerste = false;
        } else if (doel.TextWidth(regel + QLatin1Char(' ') + woord) < ruimte) {
            regel += QLatin1Char(' ') + woord;
        } else {
            // The finished line is handed back without the word that broke it.
            regels << regel;
            regel = woord;
        }
    }
    regels << regel;
    return regels;
}

void printRegels(PrintDoel &doel, double x, const QStringList &regels)
{
    for (const QString &r : regels) {
        // x is set again before every line, so wrapped lines line up under the first one.
        doel.CurrentX = x;
        doel.Print(r);
    }
}

// A label's number again as "#,##0.0"; a label that is no number is printed as it stands.
QString alsMaat(const QString &label)
{
    bool goed = false;
    // The label is parsed with the locale that Nederlands() gives. When parsing fails, goed stays
    // false and the label's own text is printed.
    const double waarde = Nederlands().toDouble(label, &goed);
    return goed ? Maat1(waarde) : label;
}

void printMaten(PrintDoel &doel, const Programma &p, const Meubelpagina &pagina, double yt)
{
    // The left column (x 400) and the right column (x 5000) both start at yt. The end of the left
    // column is kept so the cursor can end below whichever column is longer.
    PrintTekstkop(doel, 400, yt, QStringLiteral("Buitenmaten kast:"));
    const std::pair<const char *, QString> maten[] = {
        {"Hoogte:  ", pagina.Hoogte}, {"Breedte:  ", pagina.Breedte}, {"Diepte:  ", pagina.Diepte}};
    for (const auto &[naam, waarde] : maten) {
        doel.CurrentX = 400;
        doel.Print(QLatin1String(naam) + alsMaat(waarde) + QStringLiteral(" cm"));
    }
    if (!pagina.Rasterregel.isEmpty()) {
        doel.CurrentX = 400;
        doel.Print(pagina.Rasterregel);
    }
    doel.Print();
    doel.Print();
    const double eindeLinks = doel.CurrentY;

    // PrintTekstkop sets CurrentY back to yt, so the right column starts level with the left one.
    PrintTekstkop(doel, 5000, yt, QStringLiteral("Overige gegevens:"));
    QStringList regels;
    // Only these two wood kinds get a line; any other Houtsoort prints nothing here.
    if (p.Stijl.Houtsoort == QLatin1String("grenen")) regels << QStringLiteral("Gekozen houtsoort: Grenen");
    if (p.Stijl.Houtsoort == QLatin1String("eiken")) regels << QStringLiteral("Gekozen houtsoort: Eiken");
    regels << QStringLiteral("Gekozen afwerking: ") + p.Stijl.Afwerking;
    regels << Opmerkingsregels(BepaalOpmerkingen(p.Tabel, p.Schaal));
    // The price lines come last, after the fitting remarks.
    regels << pagina.Prijsregels;
    for (const QString &r : regels)
        PrintTekst(doel, 5000, std::nullopt, r);
    doel.Print();
    // For example, if the left column ends at 5200 and the right at 6100, the cursor continues at
    // 6100.
    doel.CurrentY = std::max(eindeLinks, doel.CurrentY);
    PrintVoet(doel);
}

void tekenMeubel(PrintDoel &doel, const Programma &p, const Meubelpagina &pagina, const Tekenaars &tekenaars,
                 const Tekenschaal &ts)
{
    // Page 1 draws every element closed; the other page that reaches here (page 2) draws them
    // numbered.
    const Weergave weergave = pagina.Pagina == 1 ? Weergave::Gesloten : Weergave::Genummerd;
    for (const Element &e : p.Tabel.Slots()) {
        if (e.isFree()) continue;
        // The fill colour is set to black before each element, so every element starts from black
        // whatever the previous call left behind.
        doel.setFillColor(Qt::black);
        if (tekenaars.TekenVooraanzicht) tekenaars.TekenVooraanzicht(doel, e, weergave, ts);
    }
    using O = ElementTable::Omvang;
    const double maxx = p.Tabel.ExtentElements(O::MaxX, 0, false, false, false);
    const double maxy = p.Tabel.ExtentElements(O::MaxY, 0, false, false, false);
    // The side views start 400 page twips right of the rightmost element. For example, with k 1
    // and ox 0, a maxx of 6000 gives basisX 6400.
    const double basisX = maxx / ts.k - ts.ox + 400;
    if (pagina.Zijaanzicht && tekenaars.TekenZijaanzicht) {
        for (const Element &e : p.Tabel.Slots()) {
            if (e.isFree()) continue;
            // The depth is the MaxZ extent of this element's own group only.
            const double diepte = p.Tabel.ExtentElements(O::MaxZ, e.Groep, true, false, false);
            // Groups are numbered from 1. A group outside the style's list gets no overhang;
            // otherwise the overhang in centimetres is turned into page twips by ts.u.
            const double overstek = e.Groep >= 1 && e.Groep <= p.Stijl.Groepsstijlen.size()
                                        ? p.Stijl.Groep(e.Groep).Overstekachterkant
                                        : 0;
            tekenaars.TekenZijaanzicht(doel, e, diepte, basisX + overstek * ts.u(p.Schaal), ts);
        }
    }
    // The sizes block starts 500 page twips below the lowest element.
    if (pagina.Maten) printMaten(doel, p, pagina, maxy / ts.k - ts.oy + 500);
}

// What one sheet of the parts list holds: a run of rows, then, on the last sheet that has them, the
// remarks' heading and a run of remark lines.
struct Lijstblad {
    // eersteRij indexes the sorted parts rows and eersteRegel indexes the wrapped remark lines.
    qsizetype eersteRij = 0, rijen = 0;
    bool opmerkingenkop = false;
    qsizetype eersteRegel = 0, regels = 0;
};

// The parts list's text heights and where its rows may run on a sheet.
struct Lijstmaten {
    double rij = 0;   // a line of 10 point text
    double kop = 0;   // the remarks' heading, 13 point bold
    double begin = 0; // the first row, under the column heads
    double grens = 0; // nothing runs below this: the foot notes' rule lies under it
};

// The foot notes' F: the rule lies 200 above it and the notes start 100 above it.
double voetF(PrintDoel &doel)
{
    // The caller's font size is saved and put back, so measuring at 8 point leaves it unchanged.
    const double grootte = doel.FontSize();
    doel.setFontSize(8);
    // Four 8 point lines, each with 100 twips added, are kept free at the bottom of the drawable
    // height for PrintVoet's four notes.
    const double f = doel.ScaleHeight() - 4 * (doel.TextHeight(QStringLiteral("TEST")) + 100);
    doel.setFontSize(grootte);
    return f;
}

// The remarks from x = 500: a piece per line break, each wrapped at spaces to 7500 twips.
QStringList opmerkingsregels(const PrintDoel &doel, const QString &opmerkingen)
{
    // The remarks box writes CR LF; a bare LF or CR from elsewhere ends a line as well.
    QString tekst = opmerkingen;
    // CR LF is replaced first; otherwise it would turn into two breaks and print an extra empty
    // line.
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList regels;
    for (const QString &stuk : tekst.split(QLatin1Char('\n')))
        regels << wikkel(doel, stuk, kOpmerkingenBreedte);
    return regels;
}

// The title and column heads every sheet of the list repeats; returns the y of the first row.
double lijstkop(PrintDoel &doel)
{
    // The title starts 400 below the cursor that PrintKop leaves at y 2000.
    doel.CurrentY += 400;
    doel.CurrentX = 500;
    doel.setFontBold(true);
    doel.setFontSize(13);
    doel.Print(QStringLiteral("Binnenmaten Onderdelen"));
    doel.CurrentY += 800;
    const double yh = doel.CurrentY;
    doel.setFontSize(10);
    const std::pair<double, const char *> koppen[] = {{500, "Nummer"},  {1600, "Onderdeel"},
                                                      {3500, "Hoogte"}, {5000, "Breedte"},
                                                      {6500, "Diepte"}, {8000, "Beslag"}};
    for (const auto &[x, kop] : koppen) {
        doel.CurrentX = x;
        doel.CurrentY = yh;
        doel.Print(QLatin1String(kop));
    }
    doel.setFontBold(false);
    // The rule under the column heads lies 240 below them, and the rows start 300 below them.
    doel.Line(500, yh + 240, 9500, yh + 240);
    return yh + 300;
}

// Fills sheets from the top: rows while they fit, then the remarks' heading (700 below the last row)
// together with its first line, then the remark lines. Whatever does not fit starts the next sheet at
// the first row's place; a sheet always takes at least one piece, so a page too small for any still ends.
QList<Lijstblad> deelIn(qsizetype rijen, qsizetype regels, const Lijstmaten &m)
{
    // Laying out starts with one empty sheet, so even no rows and no remark lines give one sheet,
    // and that sheet carries the remarks' heading.
    QList<Lijstblad> bladen{Lijstblad{}};
    double y = m.begin;
    const auto leeg = [&] {
        const Lijstblad &b = bladen.last();
        return b.rijen == 0 && !b.opmerkingenkop && b.regels == 0;
    };
    const auto volgend = [&](qsizetype rij, qsizetype regel) {
        bladen.append(Lijstblad{rij, 0, false, regel, 0});
        y = m.begin;
    };
    for (qsizetype i = 0; i < rijen; ++i) {
        // A sheet that is still empty never breaks, so every row lands on some sheet even when no
        // row fits.
        if (y + m.rij > m.grens && !leeg()) volgend(i, 0);
        ++bladen.last().rijen;
        y += m.rij;
    }
    // The heading takes a 700 gap, its own height, and the 100 + 300 that tekenOnderdelenlijst
    // adds after printing it.
    const double kop = 700 + m.kop + 400;
    // The heading moves to a new sheet unless it and one remark line fit below the rows. That new
    // sheet starts at rijen, so it holds no rows.
    if (y + kop + m.rij > m.grens && !leeg()) volgend(rijen, 0);
    bladen.last().opmerkingenkop = true;
    y += kop;
    for (qsizetype i = 0; i < regels; ++i) {
        // With i > 0 the first remark line always stays with the heading. Example for rows: begin
        // 3000, grens 10000 and rij 240 fit 29 rows on a sheet, so 40 rows give 29 on sheet 0 and
        // 11 on sheet 1.
        if (y + m.rij > m.grens && !leeg() && i > 0) volgend(rijen, i);
        ++bladen.last().regels;
        y += m.rij;
    }
    return bladen;
}

QList<Lijstblad> lijstbladen(PrintDoel &doel, qsizetype rijen, qsizetype regels, double begin)
{
    Lijstmaten m;
    m.begin = begin;
    doel.setFontBold(false);
    doel.setFontSize(10);
    // TextHeight is measured at 10 point regular, the font the rows and remark lines are printed
    // in.
    m.rij = doel.TextHeight();
    doel.setFontBold(true);
    doel.setFontSize(13);
    m.kop = doel.TextHeight();
    doel.setFontBold(false);
    doel.setFontSize(10);
    // The rows stop 300 above F, which leaves room above the foot rule at F - 200.
    m.grens = voetF(doel) - 300;
    return deelIn(rijen, regels, m);
}

int tekenOnderdelenlijst(PrintDoel &doel, const Programma &p, int blad)
{
    const double begin = lijstkop(doel);
    const QList<Onderdeelrij> rijen = BepaalOnderdelenlijst(p.Tabel, p.Schaal).Gesorteerd();
    const QStringList regels = opmerkingsregels(doel, p.Stijl.Opmerkingen);
    const QList<Lijstblad> bladen = lijstbladen(doel, rijen.size(), regels.size(), begin);
    // A sheet index out of range prints the nearest end: the first or the last sheet.
    const Lijstblad &b = bladen[std::clamp<qsizetype>(blad, 0, bladen.size() - 1)];
    doel.CurrentY = begin;
    for (qsizetype i = b.eersteRij; i < b.eersteRij + b.rijen; ++i) {
        const Onderdeelrij &r = rijen[i];
        const double y = doel.CurrentY;
        // The number is indented to 700 under its head at 500; the other fields start at their
        // heads' x.
        const std::pair<double, QString> velden[] = {{700, QString::number(r.Nummer)},
                                                     {1600, Getomschrijving(r.Naam)},
                                                     {3500, Maat2(r.Hoogte) + QStringLiteral(" cm")},
                                                     {5000, Maat2(r.Breedte) + QStringLiteral(" cm")},
                                                     {6500, Maat2(r.Diepte) + QStringLiteral(" cm")},
                                                     {8000, Beslagnaam(r.Beslag)}};
        for (const auto &[x, tekst] : velden) {
            doel.CurrentX = x;
            doel.CurrentY = y;
            doel.Print(tekst);
        }
    }
    if (b.opmerkingenkop) {
        // These steps match the 700 + heading + 400 that deelIn reserved for the heading.
        doel.CurrentY += 700;
        doel.CurrentX = 500;
        doel.setFontBold(true);
        doel.setFontSize(13);
        doel.Print(QStringLiteral("Opmerkingen"));
        doel.setFontBold(false);
        doel.setFontSize(10);
        doel.CurrentY += 100;
        doel.CurrentY += 300;
    }
    // mid gives this sheet's run of remark lines; it is empty on sheets that have none.
    printRegels(doel, 500, regels.mid(b.eersteRegel, b.regels));
    PrintVoet(doel);
    // Every blad returns the same count, so a caller can print sheet 0 and then loop to the count.
    return int(bladen.size());
}
} // namespace

bool MeubelpaginaBestaat(const Programma &p, const Meubelpagina &pagina)
{
    // An empty Diepte label means the main window shows no depth, and then no page is drawn.
    if (pagina.Pagina < 1 || pagina.Pagina > 3 || pagina.Diepte.isEmpty()) return false;
    for (const Element &e : p.Tabel.Slots())
        if (!e.isFree()) return true;
    return false;
}

Tekenschaal BepaalTekenschaal(const Programma &p, int n)
{
    using O = ElementTable::Omvang;
    Tekenschaal ts;
    // For example, Schaal 30 and n 20 give k = 600 / 566.93 ≈ 1.058.
    ts.k = p.Schaal * double(n) / kTwipsPerCm;
    // The offsets put the leftmost element at page x 400 and the topmost at page y 2500, below the
    // header rule at 2000.
    ts.ox = p.Tabel.ExtentElements(O::MinX, 0, false, false, false) / ts.k - 400;
    ts.oy = p.Tabel.ExtentElements(O::MinY, 0, false, false, false) / ts.k - 2500;
    return ts;
}

int TekenMeubelpagina(PrintDoel &doel, const Programma &p, const Meubelpagina &pagina,
                      const Tekenaars &tekenaars)
{
    if (!MeubelpaginaBestaat(p, pagina)) return 0;
    doel.setDrawWidth(pagina.Printer ? 6 : 1);
    doel.setForeColor(Qt::black);
    doel.setFillStyle(Vulstijl::Transparant);
    // The header is copied so the page number can be set on it; PrintKop prints the scale line
    // only for pages below 3.
    Kopgegevens kop = pagina.Kop;
    kop.Pagina = pagina.Pagina;
    PrintKop(doel, kop);
    // Page 3 returns the list's sheet count instead of 1.
    if (pagina.Pagina == 3) return tekenOnderdelenlijst(doel, p, pagina.Lijstblad);
    tekenMeubel(doel, p, pagina, tekenaars, BepaalTekenschaal(p, pagina.N));
    return 1;
}

void PrintKop(PrintDoel &doel, const Kopgegevens &kop)
{
    doel.setFontName(QStringLiteral("Verdana"));
    doel.PaintPicture(kop.Logo1, 100, 100, 4905, 1395);
    doel.PaintPicture(kop.Logo2, doel.ScaleWidth() - 4410, 500, 4410, 840);
    doel.setFontBold(true);
    doel.setFontSize(14);
    // The web address is right-aligned 200 twips from the drawable right edge, at y 1500.
    doel.CurrentX = doel.ScaleWidth() - doel.TextWidth(kop.Webadres) - 200;
    doel.CurrentY = 1500;
    doel.Print(kop.Webadres);
    doel.setFontSize(13);
    // The reference number goes top right on every header except in photo mode.
    if (!kop.FotoModus) {
        const QString nummer = QString::number(kop.Referentienummer);
        doel.CurrentX = doel.ScaleWidth() - doel.TextWidth(nummer) - 200;
        doel.CurrentY = 100;
        doel.Print(nummer);
    }
    doel.setFontBold(false);
    doel.setFontSize(14);
    doel.CurrentX = 100;
    doel.CurrentY = 1800;
    doel.setFontSize(9);
    if (kop.Pagina < 3) {
        doel.CurrentX = 100;
        doel.Print(QStringLiteral("Schaal = ") + kop.Schaaltekst);
    }
    // The header always ends with the rule at y 2000, and the cursor is left on it.
    doel.Line(100, 2000, doel.ScaleWidth() - 100, 2000);
    doel.CurrentX = doel.ScaleWidth() - 100;
    doel.CurrentY = 2000;
}

void PrintTekst(PrintDoel &doel, double x, std::optional<double> y, const QString &tekst)
{
    doel.CurrentX = x;
    if (y) doel.CurrentY = *y;
    // The wrap width runs from x to the right edge of the drawable width.
    printRegels(doel, x, wikkel(doel, tekst, doel.ScaleWidth() - x));
}

void PrintTekstkop(PrintDoel &doel, double x, double y, const QString &kop)
{
    doel.CurrentX = x;
    doel.CurrentY = y;
    doel.setFontBold(true);
    doel.setFontSize(12);
    doel.Print(kop);
    doel.setFontBold(false);
    doel.setFontSize(10);
    // The empty Print at 10 point leaves a blank line under the heading.
    doel.Print();
}

void PrintVoet(PrintDoel &doel)
{
    const double f = voetF(doel);
    doel.setFontSize(8);
    // The rule lies 200 above F; the first note starts 100 above F, and the others follow on the
    // next lines.
    doel.Line(100, f - 200, doel.Width() - 100, f - 200);
    PrintTekst(doel, 200, f - 100, QStringLiteral("* Geringe maatafwijkingen voorbehouden."));
    for (const char *regel :
         {"* De binnendiepte van de kast kan aangepast zijn aan de apparatuur, hier wordt "
          "standaard een marge voor de snoeren bij opgeteld.",
          "* Controlleer de maten van de apparatuur zodat alles in de kast past!",
          "* Denk erom dat de hoogte van het werkblad op een ergonomisch verantwoorde hoogte is!"})
        PrintTekst(doel, 200, std::nullopt, QString::fromUtf8(regel));
}

void PrintOpmerkingen(PrintDoel &doel, const QString &opmerkingen)
{
    // Remark lines are printed from the current cursor line without sharing them over sheets;
    // tekenOnderdelenlijst does the sharing for page 3.
    printRegels(doel, 500, opmerkingsregels(doel, opmerkingen));
}
