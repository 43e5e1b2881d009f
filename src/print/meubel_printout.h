#pragma once
// The pages of the cabinet printout (page 1: the closed cabinet with its side view, outer sizes and
// remarks; page 2: the numbered cabinet; page 3: the parts list and the design's remarks) and the
// page parts other printouts share: the header, wrapping text and the foot notes.
#include "model/element.h"
#include "print/print_doel.h"
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class ElementControl;
class Programma;

// Sheet twips per page twip, and the page offsets: a sheet point (x, y) lies at page
// (x / k - ox, y / k - oy).
struct Tekenschaal {
    double k = 1;
    double ox = 0;
    double oy = 0;
    // Page twips per centimetre of furniture.
    double u(int schaal) const { return schaal / k; }
};

enum class Weergave { Gesloten, Genummerd };

// The drawings at scale. The page only calls them; unset they draw nothing, so the page shows its
// header, texts and parts list around an empty drawing area.
struct Tekenaars {
    // One element in front view, closed (page 1) or numbered (page 2).
    std::function<void(PrintDoel &, const Element &, Weergave, const Tekenschaal &)> TekenVooraanzicht;
    // One element in side view against its group's depth diepte (sheet twips), the group's back edge
    // at page x xg.
    std::function<void(PrintDoel &, const Element &, double diepte, double xg, const Tekenschaal &)>
        TekenZijaanzicht;
    // Handle i of control, drawn with hardware code code in the element's page box (its position
    // rounded down to whole page twips before the offsets). The table printout draws its drawers'
    // handles through it.
    std::function<void(PrintDoel &, int code, const QRectF &elementvak, const ElementControl &control, int i,
                       const Tekenschaal &)>
        TekenBeslag;
};

// The page header's data.
struct Kopgegevens {
    QString Webadres;
    QImage Logo1; // drawn 4905 x 1395 twips at (100, 100)
    QImage Logo2; // drawn 4410 x 840 twips at the right edge
    qint32 Referentienummer = 0;
    bool FotoModus = false;
    int Pagina = 1;
    QString Schaaltekst = QStringLiteral("1:20");
};

// Everything one page of the cabinet printout reads.
struct Meubelpagina {
    int Pagina = 1;
    int N = 20;
    bool Printer = false; // on a printer lines are 6 pixels wide, in preview 1
    bool Zijaanzicht = true;
    bool Maten = true;
    // Page 3: which sheet of the parts list, from 0. A list that does not fit above the foot notes
    // continues on further sheets with the same header, title, column heads and foot.
    int Lijstblad = 0;
    // The main window's outer-size labels ("#,##0.0" cm).
    QString Hoogte, Breedte, Diepte;
    // Under the outer sizes: whether the design fits the start grid ("" without a grid).
    QString Rasterregel;
    // Page 1: the indicative price's lines, last under "Overige gegevens:" (none without a price).
    QStringList Prijsregels;
    Kopgegevens Kop;
};

// Whether PrintMeubel draws this page at all: pages 1 to 3 of a design with an element, while the
// main window shows a depth.
bool MeubelpaginaBestaat(const Programma &p, const Meubelpagina &pagina);
// The drawing factor and offsets of a page at scale 1:n.
Tekenschaal BepaalTekenschaal(const Programma &p, int n);
// Composes one page of the cabinet printout on doel; page 3 prints sheet pagina.Lijstblad of the
// design's parts list. Returns how many sheets the page takes on doel (1 for pages 1 and 2, 0 when
// nothing is drawn).
int TekenMeubelpagina(PrintDoel &doel, const Programma &p, const Meubelpagina &pagina,
                      const Tekenaars &tekenaars);

void PrintKop(PrintDoel &doel, const Kopgegevens &kop);
// Prints tekst from x (and y when given, else the current line), wrapped at spaces to the drawable width.
void PrintTekst(PrintDoel &doel, double x, std::optional<double> y, const QString &tekst);
// A text block's heading at (x, y) in bold 12 point, then an empty line of the 10 point text below.
void PrintTekstkop(PrintDoel &doel, double x, double y, const QString &kop);
void PrintVoet(PrintDoel &doel);
// The design's remarks from x = 500: a piece per line break, each wrapped at spaces to 7500 twips.
void PrintOpmerkingen(PrintDoel &doel, const QString &opmerkingen);
