/*
 * Runs the print command: it builds preview pages and sends them to printers or a PDF file. Print
 * and PrintFoto reset the command's state and start a fresh preview. printMeubel or printFoto then
 * either draws into the preview image through tekenVoorbeeld or sends jobs to a Printerpoort. The
 * preview's controls change m_staat, resize the page through maatVoorbeeld and redraw the current
 * page through Herteken. Printing and PDF saving both go through tekenPagina with a printer. A
 * Fout thrown while drawing is shown to the user by meldFout, except that SlaOpAlsPdf returns its
 * text.
 */
#include "print/printopdracht.h"
#include "core/fout.h"
#include "core/foutmelding.h"
#include "costing/ontwerpprijs.h"
#include "elements/element_control.h"
#include "io/foto_export.h"
#include "model/buitenmaten.h"
#include "model/kind_ranges.h"
#include "model/text_match.h"
#include "pictures/brand_pictures.h"
#include "print/foto_printout.h"
#include "print/painter_doel.h"
#include "print/pdf_printer.h"
#include "print/tafel_printout.h"
#include "sheet/beginraster.h"
#include "sheet/besturingen.h"
#include "sheet/interieur.h"
#include "sheet/ontwerpblad.h"
#include "sheet/rasterpas.h"
#include "state/programma.h"
#include <QPainter>

Printopdracht::Printopdracht(Ontwerpblad &blad, Printerpoort &printer)
    : m_blad(blad), m_bron(blad), m_printer(printer)
{
    tekenaars = MaakTekenaars(blad.programma(), m_bron);
    const Merkplaatjes logos;
    m_logo1 = logos.Image1().image();
    m_logo2 = logos.Image2().image();
    // The lambda keeps this, which is why the command cannot be copied.
    maakFoto = [this] { return standaardFoto(); };
}

QImage Printopdracht::standaardFoto()
{
    Programma &p = m_blad.programma();
    // In table mode with no Tafels the image is null, which PrintFoto reports as nothing to print.
    if (Tafelmodus()) return Tafels ? MaakTafelfoto(*Tafels, p.Tafel) : QImage();
    return MaakFoto(p.Besturingen(), p.Tabel);
}

Onderdelenlijst Printopdracht::Lijst() const
{
    const Programma &p = m_blad.programma();
    return BepaalOnderdelenlijst(p.Tabel, p.Schaal);
}

bool Printopdracht::Tafelmodus() const
{
    return m_blad.Tafelweergave;
}

void Printopdracht::meldFout(const Fout &fout)
{
    m_blad.VraagOm(Bladmelding{
        Foutmelding(QStringLiteral("Er heeft zich de volgende fout voorgedaan tijdens het printen: "), fout,
                    m_blad.Supportadres()),
        QString(), Bladmelding::Knoppen::Ok, Bladmelding::Icoon::Fout});
}

void Printopdracht::Print()
{
    Programma &p = m_blad.programma();
    FotoModus = false;
    Pagina = 1;
    Lijstblad = 0;
    Lijstbladen = 1;
    m_blad.VerbergHandles();
    p.Tabel.SortElements(ElementTable::Sleutel::Top, ElementTable::Richting::Oplopend);
    // The cast truncates: a random value of 0.5 gives 999999 * 0.5 + 100000 = 599999.5, so 599999.
    Referentienummer = qint32(999999 * p.Random().generateDouble() + 100000);
    nieuwVoorbeeld();
    try {
        if (Tafelmodus()) {
            // toonVoorbeeld is modal, so each printMeubel call returns only once its preview
            // window has closed.
            printMeubel(1, true, false, nullptr);
            return;
        }
        sluitRolluiken();
        printMeubel(1, true, false, nullptr);
    } catch (const Fout &fout) {
        // The pages not yet shown are skipped.
        meldFout(fout);
        return;
    }
    for (int volgende : {2, 3}) {
        // PrintAlles leaves Pagina at 5 while the preview is open, which ends the sequence here.
        if (Pagina >= 4) break;
        Pagina = volgende;
        Lijstblad = 0;
        nieuwVoorbeeld();
        printMeubel(volgende, true, false, nullptr);
    }
    // The parts list's further sheets, as long as the user goes on from one preview to the next.
    while (Pagina == 3 && Lijstblad + 1 < Lijstbladen) {
        ++Lijstblad;
        nieuwVoorbeeld();
        printMeubel(3, true, false, nullptr);
    }
}

void Printopdracht::PrintFoto()
{
    Programma &p = m_blad.programma();
    FotoModus = true;
    m_blad.VerbergHandles();
    p.Tabel.SortElements(ElementTable::Sleutel::Top, ElementTable::Richting::Oplopend);
    Referentienummer = qint32(999999 * p.Random().generateDouble() + 100000);
    nieuwVoorbeeld();
    // Made once: every redraw of this preview lays the same picture out again.
    m_foto = maakFoto ? maakFoto() : QImage();
    if (m_foto.isNull()) {
        m_blad.VraagOm(Bladmelding{
            Tafelmodus() ? QStringLiteral("Er is nog geen tafel, dus er is geen foto om te printen.")
                         : QStringLiteral("Er staat nog geen meubel op het blad, dus er is "
                                          "geen foto om te printen."),
            QString(), Bladmelding::Knoppen::Ok, Bladmelding::Icoon::Informatie});
        return;
    }
    try {
        printFoto(true, false, nullptr);
    } catch (const Fout &fout) {
        meldFout(fout);
    }
}

void Printopdracht::printFoto(bool voorbeeld, bool herteken, Printerpoort *printer)
{
    const Programma &p = m_blad.programma();
    Fotopagina f;
    f.Foto = m_foto;
    f.Schaal = p.Schaal;
    f.N = m_staat.N();
    f.Printer = !voorbeeld;
    // The page header as the cabinet printout has it; the photo page leaves out the reference number.
    f.Kop = pagina(1, !voorbeeld).Kop;
    if (voorbeeld) {
        // A cabinet is centred in the drawable area, a table on the whole page.
        f.Paginamaten = Tafelmodus() ? QSizeF(int(m_maten.Breedte), int(m_maten.Hoogte))
                                     : QSizeF(int(m_maten.Tekenbreedte), int(m_maten.Tekenhoogte));
        tekenVoorbeeld([&](PrintDoel &doel) { TekenFotopagina(doel, f); }, herteken);
        return;
    }
    // A cabinet's photo is printed upright unless landscape was chosen; a table keeps the printer's
    // orientation until one is chosen.
    if (m_staat.StandCode == 2)
        printer->ZetStand(2);
    else if (m_staat.StandCode == 1 || !Tafelmodus())
        printer->ZetStand(1);
    // Afdrukbaar is read only after ZetStand, so the extents match the orientation just set.
    const QSizeF afdrukbaar = printer->Afdrukbaar();
    f.Paginamaten = QSizeF(int(afdrukbaar.width()), int(afdrukbaar.height()));
    std::unique_ptr<PrintDoel> doel = printer->BeginDocument();
    if (!doel)
        throw Fout{482, QStringLiteral("Printer"),
                   QStringLiteral("De printer kan niet beginnen met printen.")};
    TekenFotopagina(*doel, f);
    doel->EndDoc();
}

void Printopdracht::tekenVoorbeeld(const std::function<void(PrintDoel &)> &teken, bool herteken)
{
    const double dpr = std::max(1.0, VoorbeeldPixelverhouding);
    // This gives pixels per twip. At dpr 2 it is 96 * 2 / 1440 ≈ 0.133, so a page 11906 twips wide
    // becomes qRound(1587.47) = 1587 pixels.
    const double pixels = kVoorbeeldDpi * dpr / 1440.0;
    m_voorbeeld = QImage(qMax(1, qRound(m_maten.Breedte * pixels)), qMax(1, qRound(m_maten.Hoogte * pixels)),
                         QImage::Format_RGB32);
    m_voorbeeld.fill(Qt::white);
    {
        // The painter is scoped so that painting on the image ends before its pixel ratio is set
        // and before the window is told.
        QPainter schilder(&m_voorbeeld);
        PainterDoel doel(schilder, kVoorbeeldDpi * dpr, QSizeF(m_maten.Breedte, m_maten.Hoogte),
                         QSizeF(m_maten.Tekenbreedte, m_maten.Tekenhoogte));
        teken(doel);
    }
    // PainterDoel already mapped twips onto device pixels at dpi times dpr, so this ratio lets the
    // window show the image at its logical size.
    m_voorbeeld.setDevicePixelRatio(dpr);
    if (voorbeeldGewijzigd) voorbeeldGewijzigd();
    // On a redraw the window is already open and is not shown again.
    if (!herteken && toonVoorbeeld) toonVoorbeeld();
}

void Printopdracht::tekenPagina(int nummer, bool voorbeeld, bool herteken, Printerpoort *printer,
                                bool alleBladen)
{
    if (FotoModus)
        printFoto(voorbeeld, herteken, printer);
    else
        printMeubel(nummer, voorbeeld, herteken, printer, alleBladen);
}

void Printopdracht::sluitRolluiken()
{
    Programma &p = m_blad.programma();
    for (const Element &e : p.Tabel.Slots()) {
        // Every slot whose name matches the pattern is closed in the table, even when it has no
        // control on the sheet.
        if (!MatchesPattern(e.Naam, QStringLiteral("rolluik*"))) continue;
        p.Tabel.SetGeopend(e.Onderdeel, e.Index, false);
        ElementControl *c = m_blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep);
        if (!c) continue;
        c->setStatus(OpenStatus::Dicht);
        m_blad.Selecteer(c);
        m_blad.interieur().ToonFittings(1);
    }
    // The sheet is told once, after all shutters have been closed.
    m_blad.Meld();
}

void Printopdracht::nieuwVoorbeeld()
{
    // A new preview goes back to the default settings and asks the printer for no paper, so any
    // earlier refusal is forgotten.
    m_staat = Voorbeeldstaat{};
    m_papierGenomen = true;
    maatVoorbeeld();
}

void Printopdracht::maatVoorbeeld()
{
    m_maten = VoorbeeldPagina(m_staat.Papier, m_staat.Stand, m_printer.Pagina(), m_printer.Tekenvlak(),
                              m_papierGenomen);
}

Meubelpagina Printopdracht::pagina(int nummer, bool printer) const
{
    const Programma &p = m_blad.programma();
    Meubelpagina m;
    m.Pagina = nummer;
    m.N = m_staat.N();
    m.Printer = printer;
    m.Zijaanzicht = m_staat.Zijaanzicht;
    m.Maten = m_staat.Maten;
    const Paneelwaarden &paneel = const_cast<Ontwerpblad &>(m_blad).Paneel();
    m.Hoogte = paneel.MeubelHoogte;
    m.Breedte = paneel.MeubelBreedte;
    m.Diepte = paneel.MeubelDiepte;
    // The grid comparison appears only on page 1, and only while the grid is visible.
    if (nummer == 1 && m_blad.raster().Zichtbaar())
        m.Rasterregel = VergelijkMetRaster(BepaalBuitenmaten(p.Tabel), m_blad.raster().MaatCm()).Tekst;
    if (nummer == 1) {
        const Indicatieprijs prijs = HuidigeIndicatieprijs(m_blad.programma(), Tafelmodus());
        // Price lines are added only when a price could be determined.
        if (prijs.Prijs) m.Prijsregels = {Printregel(*prijs.Prijs), QString::fromUtf8(kVrijblijvend)};
    }
    m.Kop.Webadres = p.Merkadres;
    m.Kop.Logo1 = m_logo1;
    m.Kop.Logo2 = m_logo2;
    m.Kop.Referentienummer = Referentienummer;
    m.Kop.FotoModus = FotoModus;
    m.Kop.Pagina = nummer;
    m.Kop.Schaaltekst = m_staat.Text1;
    return m;
}

void Printopdracht::printMeubel(int nummer, bool voorbeeld, bool herteken, Printerpoort *printer,
                                bool alleBladen)
{
    Meubelpagina m = pagina(nummer, !voorbeeld);
    // A page that does not exist is skipped without a preview or a job, and Print goes on to the
    // next number.
    if (!paginaBestaat(m)) return;
    if (voorbeeld) {
        m.Lijstblad = Lijstblad;
        // Lijstbladen is set to at least 1 so that the sheet loop in Print has a valid bound.
        tekenVoorbeeld([&](PrintDoel &doel) { Lijstbladen = qMax(1, tekenInhoud(doel, m)); }, herteken);
        return;
    }
    if (m_staat.StandCode == 1 || m_staat.StandCode == 2) printer->ZetStand(m_staat.StandCode);
    // The printer's paper may hold more or fewer rows than the preview's, so it counts its own sheets.
    const int eerste = alleBladen ? 0 : Lijstblad;
    // bladen starts one past eerste, so there is a single pass. With alleBladen, the count from
    // the first sheet replaces it: a total of 3 sends sheets 0, 1 and 2 as separate jobs.
    int bladen = eerste + 1;
    for (m.Lijstblad = eerste; m.Lijstblad < bladen; ++m.Lijstblad) {
        std::unique_ptr<PrintDoel> doel = printer->BeginDocument();
        if (!doel)
            throw Fout{482, QStringLiteral("Printer"),
                       QStringLiteral("De printer kan niet beginnen met printen.")};
        const int totaal = tekenInhoud(*doel, m);
        if (alleBladen) bladen = totaal;
        doel->EndDoc();
    }
}

bool Printopdracht::paginaBestaat(const Meubelpagina &m) const
{
    // In table mode only page 1 can exist.
    if (!Tafelmodus()) return MeubelpaginaBestaat(m_blad.programma(), m);
    return m.Pagina == 1 && Tafels && TafelpaginaBestaat(*Tafels);
}

int Printopdracht::tekenInhoud(PrintDoel &doel, const Meubelpagina &m)
{
    const Programma &p = m_blad.programma();
    if (!Tafelmodus()) return TekenMeubelpagina(doel, p, m, tekenaars);
    Tafelpagina t;
    t.N = m.N;
    t.Printer = m.Printer;
    t.Prijsregels = m.Prijsregels;
    t.Kop = m.Kop;
    TekenTafelpagina(doel, p, *Tafels, t, tekenaars);
    // A table page always takes exactly one sheet.
    return 1;
}

void Printopdracht::Herteken()
{
    try {
        // herteken is true, so the open window is updated and not shown again.
        tekenPagina(Pagina, true, true, nullptr);
    } catch (const Fout &fout) {
        meldFout(fout);
    }
}

bool Printopdracht::Kleiner()
{
    // If the scale cannot change further, nothing is redrawn and false is returned.
    if (!m_staat.Kleiner()) return false;
    Herteken();
    return true;
}

bool Printopdracht::Groter()
{
    if (!m_staat.Groter()) return false;
    Herteken();
    return true;
}

void Printopdracht::A4()
{
    // A refusal of the printer is ignored: the preview is sized as if the paper was taken.
    m_papierGenomen = m_printer.ZetPapier(Papiercode::A4);
    m_staat.Papier = QStringLiteral("A4");
    maatVoorbeeld();
    Herteken();
}

void Printopdracht::A3()
{
    // As with A4, a refusal only affects how the preview is sized.
    m_papierGenomen = m_printer.ZetPapier(Papiercode::A3);
    m_staat.Papier = QStringLiteral("A3");
    maatVoorbeeld();
    Herteken();
}

void Printopdracht::Staand()
{
    m_staat.Stand = QStringLiteral("Staand");
    // The orientation reaches the printer only when printing; here it only resizes the preview.
    m_staat.StandCode = 1;
    maatVoorbeeld();
    Herteken();
}

void Printopdracht::Liggend()
{
    m_staat.Stand = QStringLiteral("Liggend");
    m_staat.StandCode = 2;
    maatVoorbeeld();
    Herteken();
}

void Printopdracht::ZetZijaanzicht(bool aan)
{
    m_staat.Zijaanzicht = aan;
    Herteken();
}

void Printopdracht::ZetMaten(bool aan)
{
    m_staat.Maten = aan;
    Herteken();
}

bool Printopdracht::printVanaf(Printerpoort &printer, bool alles)
{
    if (!printer.KiesPrinter()) return false;
    // Each copy is a separate tekenPagina call, so each copy produces its own jobs.
    const int kopieen = qMax(1, printer.Kopieen());
    Afdrukbaar = printer.Afdrukbaar();
    try {
        if (alles) {
            // Pages that do not exist are skipped by paginaBestaat, so a cabinet's four numbers
            // can print fewer pages.
            const int laatste = FotoModus || Tafelmodus() ? 1 : 4;
            for (Pagina = 1; Pagina <= laatste; ++Pagina)
                for (int c = 0; c < kopieen; ++c)
                    tekenPagina(Pagina, false, true, &printer);
            // Left past the last page, so the command shows no further preview.
            Pagina = 5;
        } else {
            // Only the current page is printed, and on page 3 only the sheet the preview shows.
            for (int c = 0; c < kopieen; ++c)
                tekenPagina(Pagina, false, true, &printer, false);
        }
    } catch (const Fout &fout) {
        meldFout(fout);
    }
    // The result is still true after a reported error, because the dialog was not cancelled.
    return true;
}

bool Printopdracht::PrintPagina()
{
    if (!printVanaf(m_printer, false)) return false;
    // Closing the window lets the modal toonVoorbeeld in Print return and continue the page
    // sequence.
    if (sluitVoorbeeld) sluitVoorbeeld();
    return true;
}

bool Printopdracht::PrintAlles()
{
    if (!printVanaf(m_printer, true)) return false;
    if (sluitVoorbeeld) sluitVoorbeeld();
    return true;
}

QString Printopdracht::SlaOpAlsPdf(const QString &pad)
{
    // If this function leaves early, the printer's destructor throws away an unfinished file.
    PdfPrinter pdf(pad);
    // Opening first catches an unwritable path before anything is drawn.
    if (!pdf.Open()) return pdf.Reden();
    pdf.ZetPapier(m_staat.Papier == QLatin1String("A3") ? Papiercode::A3 : Papiercode::A4);
    // A StandCode of 0 means no orientation button was pressed, so the Stand text decides.
    if (m_staat.StandCode == 2 || (m_staat.StandCode == 0 && m_staat.Stand == QLatin1String("Liggend")))
        pdf.ZetStand(2);
    // The preview stays on its page: saving is not printing, so the command does not move on.
    const int pagina = Pagina;
    const int laatste = FotoModus || Tafelmodus() ? 1 : 4;
    try {
        for (int nummer = 1; nummer <= laatste; ++nummer)
            tekenPagina(nummer, false, true, &pdf);
    } catch (const Fout &fout) {
        // The half-drawn file is thrown away with the printer.
        Pagina = pagina;
        return fout.Description;
    }
    Pagina = pagina;
    if (pdf.Sluit()) return QString();
    // If Sluit fails with no reason given, no page was drawn, for example because every page was
    // skipped.
    return pdf.Reden().isEmpty() ? QStringLiteral("er is geen pagina getekend") : pdf.Reden();
}
