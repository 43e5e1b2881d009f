#pragma once
// The command "Print...": the sequence of preview pages of the cabinet printout, and what the preview
// window's controls do (scale, paper, orientation, the check boxes, printing one page or all, saving
// as PDF). The window only shows the page and forwards its clicks here.
#include "costing/onderdelenlijst.h"
#include "print/meubel_printout.h"
#include "print/printerpoort.h"
#include "print/tekening.h"
#include "print/voorbeeldstaat.h"
#include <QImage>
#include <functional>
#include <optional>

class Ontwerpblad;
class Tafelweergaven;
struct Fout;

class Printopdracht
{
  public:
    Printopdracht(Ontwerpblad &blad, Printerpoort &printer);
    // maakFoto points back at this command.
    Printopdracht(const Printopdracht &) = delete;
    Printopdracht &operator=(const Printopdracht &) = delete;

    // ---- Seams the window (or a test) fills in ----
    // Shows the preview window modally and returns once it is closed. Unset: nothing is shown.
    std::function<void()> toonVoorbeeld;
    // Closes the shown preview window (after printing).
    std::function<void()> sluitVoorbeeld;
    // The preview page was drawn anew.
    std::function<void()> voorbeeldGewijzigd;
    // Makes the photo's picture: by default the sheet's design drawn off-screen or, in table mode, the
    // views of Tafels. Called once per "Print foto...".
    std::function<QImage()> maakFoto;
    // The table views a table's printout and photo are drawn from; unset, a table has nothing to print.
    const Tafelweergaven *Tafels = nullptr;
    // The drawings at scale; the cabinet drawing of the sheet's design unless a test replaces them.
    Tekenaars tekenaars;

    // "Print...". Closes the roller shutters, draws the reference number and shows page 1, 2 and 3
    // in turn, each in a new preview window.
    void Print();
    // "Print foto...": the photo of the cabinet or, in table mode, of the table, in one preview.
    void PrintFoto();
    // The picture the running photo command made.
    const QImage &Foto() const { return m_foto; }

    // ---- The preview window ----
    const Voorbeeldstaat &Staat() const { return m_staat; }
    Paginamaten Voorbeeldmaten() const { return m_maten; }
    const QImage &Voorbeeldpagina() const { return m_voorbeeld; }
    // The screen's pixels per logical pixel where the preview shows: the page is drawn with that many
    // more, so its text and pictures are as sharp as the screen allows.
    double VoorbeeldPixelverhouding = 1.0;
    // Pixels of the preview image per inch (one pixel is 1440 / dpi twips).
    static constexpr double kVoorbeeldDpi = 96;
    // The scale text as typed: used at the next redraw.
    void ZetSchaaltekst(const QString &tekst) { m_staat.Text1 = tekst; }
    // "-" and "+"; true when the page was drawn anew.
    bool Kleiner();
    bool Groter();
    void A4();
    void A3();
    void Staand();
    void Liggend();
    void ZetZijaanzicht(bool aan);
    void ZetMaten(bool aan);
    // "Print pagina" and "Print alles": false when the print dialog was cancelled (nothing printed,
    // the preview stays open).
    bool PrintPagina();
    bool PrintAlles();
    // Writes the pages "Print alles" would print into one PDF file, at the paper and orientation of
    // the preview, whole or not at all. "" when written, else why not (in Dutch).
    QString SlaOpAlsPdf(const QString &pad);
    // Draws the current page on the preview page again.
    void Herteken();

    // ---- State of the command ----
    int Pagina = 1;
    // The sheet of the parts list (page 3) the preview shows, from 0, and how many it has; a list
    // longer than a sheet is shown sheet by sheet, each in a preview of its own.
    int Lijstblad = 0;
    int Lijstbladen = 1;
    bool FotoModus = false;
    qint32 Referentienummer = 0;
    // The printable extents the last print from the preview read from the printer (twips).
    QSizeF Afdrukbaar;
    // The parts list page 3 prints: the design's, as it stands now.
    Onderdelenlijst Lijst() const;
    bool Tafelmodus() const;

  private:
    // PrintMeubel, or PrintTafel in table mode: composes the page on the preview (showing the window
    // on the first call) or prints it on printer.
    // On a printer, page 3 sends each sheet of the parts list as a job of its own: every sheet when
    // alleBladen, else the sheet the preview shows.
    void printMeubel(int pagina, bool voorbeeld, bool herteken, Printerpoort *printer,
                     bool alleBladen = true);
    Meubelpagina pagina(int nummer, bool printer) const;
    // PrintFoto and PrintFotoTafel: the photo page on the preview or on printer.
    void printFoto(bool voorbeeld, bool herteken, Printerpoort *printer);
    // The current page of the command: the photo page or page nummer of the cabinet or table.
    void tekenPagina(int nummer, bool voorbeeld, bool herteken, Printerpoort *printer,
                     bool alleBladen = true);
    QImage standaardFoto();
    bool paginaBestaat(const Meubelpagina &m) const;
    // A new preview image drawn by teken; the window is told, and shown unless this is a redraw.
    void tekenVoorbeeld(const std::function<void(PrintDoel &)> &teken, bool herteken);
    // Page m of the cabinet, or the table's one page, on doel.
    // Returns how many sheets the page takes on doel.
    int tekenInhoud(PrintDoel &doel, const Meubelpagina &m);
    void nieuwVoorbeeld();
    void maatVoorbeeld();
    void sluitRolluiken();
    bool printVanaf(Printerpoort &printer, bool alles);
    void meldFout(const Fout &fout);

    Ontwerpblad &m_blad;
    BladBron m_bron;
    Printerpoort &m_printer;
    Voorbeeldstaat m_staat;
    Paginamaten m_maten;
    // Whether the printer took the paper last chosen in the preview (a new preview asks for none).
    bool m_papierGenomen = true;
    QImage m_voorbeeld;
    QImage m_logo1, m_logo2;
    QImage m_foto;
};
