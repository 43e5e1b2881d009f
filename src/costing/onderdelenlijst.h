#pragma once
// The parts list of a cabinet ("Binnenmaten Onderdelen"): one row per numbered front component with
// its inner sizes and hardware. It follows from the design alone, so page 3 of the printout and the CSV
// export both take it from BepaalOnderdelenlijst, and neither needs a page drawn first.
#include "model/element.h"
#include <QList>
#include <QString>

struct Onderdeelrij {
    qint16 Nummer = 0;
    QString Naam;
    double Hoogte = 0; // inner sizes, cm
    double Breedte = 0;
    double Diepte = 0;
    qint16 Beslag = 0;
};

class ElementTable;

class Onderdelenlijst
{
  public:
    void VoegOnderdeelToe(qint16 nummer, double hoogte, double breedte, double diepte, const QString &naam,
                          qint16 beslag);
    const QList<Onderdeelrij> &Rijen() const { return m_rijen; }
    // The rows by Nummer, ascending; rows with equal numbers keep the order they were added in.
    QList<Onderdeelrij> Gesorteerd() const;

  private:
    QList<Onderdeelrij> m_rijen;
};

// The parts list of the design in tabel: a row for every element that gets one, in table order (the
// printout sorts the table from top to bottom before it prints, so rows with equal numbers follow
// that order). Reads nothing but the records; schaal is sheet twips per cm.
Onderdelenlijst BepaalOnderdelenlijst(const ElementTable &tabel, int schaal);

// Whether the numbered view of page 2 numbers this element and gives it a row: doors (not the
// three-leaf sliding doors), open compartments, flaps, drawers, shown inner drawers, roller shutters
// and worktops.
bool KrijgtOnderdeelrij(const Element &e);
// The row of an element: its inner sizes in cm (sheet twips / schaal minus the corrections).
Onderdeelrij RijVan(const Element &e, int schaal);

// The name printed in the "Beslag" column for a hardware code; "" for codes without one.
QString Beslagnaam(int code);
// "#,##0.0" and "#,##0.00" in Dutch: decimal comma, full stop between thousands.
QString Maat1(double cm);
QString Maat2(double cm);

// A CSV field: quoted, quotes doubled, when it holds ";", a quote or a line break.
QString CsvVeld(const QString &veld);
// The rows as CSV: UTF-8 text, ";" between fields, a header row, sizes in cm with two decimals and
// a decimal comma, the hardware name as printed.
QByteArray OnderdelenCsv(const QList<Onderdeelrij> &rijen);
