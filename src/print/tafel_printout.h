#pragma once
// The table printout: one page with the table's front view above its side view at scale, drawn from
// the controls of the table views, then the table's sizes and choices and a foot note.
#include "print/meubel_printout.h"
#include <QRectF>
#include <QString>

class ElementControl;
class Tafelweergaven;

// Everything the table page reads besides the design and the views.
struct Tafelpagina {
    int N = 20;
    bool Printer = false; // on a printer lines are 6 pixels wide, in preview 1
    // The indicative price's lines, last under "Overige gegevens:" (none without a price).
    QStringList Prijsregels;
    Kopgegevens Kop;
};

// Whether the views hold a table to print.
bool TafelpaginaBestaat(const Tafelweergaven &weergaven);
// PrintTafel: composes the page on doel (nothing when the views hold no table); drawer handles go
// through tekenaars.TekenBeslag.
void TekenTafelpagina(PrintDoel &doel, const Programma &p, const Tafelweergaven &weergaven,
                      const Tafelpagina &pagina, const Tekenaars &tekenaars);
// The foot note below the text block, from y.
void PrintVoetTafel(PrintDoel &doel, double y);

// One leg in its page box by wood and leg number ("1" .. ); index 0 is the left leg of a view, 1 the
// right one (legs tapered on their inner side are mirrored). u: page twips per centimetre.
void TekenTafelpoot(PrintDoel &doel, const QString &houtsoort, int nummer, int index, const QRectF &vak,
                    double u);
// The top in its page box by `Bladprofiel`.
void TekenTafelblad(PrintDoel &doel, int bladprofiel, const QRectF &vak);

// A number as the text block writes it: the shortest general form, decimal comma, no grouping.
QString TafelGetal(double waarde);
