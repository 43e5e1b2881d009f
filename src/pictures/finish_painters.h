#pragma once
// Paints the illustrations of the finish library: woods, door profiles, tops, bases, hardware, hinges,
// finishes, interior fittings.
#include <QImage>
#include <QSizeF>
#include <QString>

// Stored sizes in twips of the four picture windows of the finish library.
QSizeF AfwerkingSize();        // style and hardware illustrations, 3015 x 2415
QSizeF KleurenafwerkingSize(); // finish samples, 3015 x 2655
QSizeF InterieurSize();        // interior fittings, 2310 x 1125
QSizeF HingeStripSize(int n);  // imgScharnier1 ... 4: 150 x 2790 upright (1, 3), 2790 x 150 lying (2, 4)

// Style illustration of frmAfwerking: array "Houtsoort", "Contralangs", "Pen" ... "Geenonderstel", for the
// wood. A null image for an array that is not a style illustration.
QImage PaintStyleIllustration(const QString &array, const QString &houtsoort);
// Hardware or hinge illustration of frmBeslag: "Bronzenknop" ... "Slot", "Geen", "Bronzenscharnier",
// "Rvsscharnier", "Keukenscharnier", shown on the wood.
QImage PaintHardwareIllustration(const QString &array, const QString &houtsoort);
// The hinge strips the doors and flaps stretch over their hinges: 1 bronze upright, 2 bronze lying,
// 3 stainless upright, 4 stainless lying.
QImage PaintHingeStrip(int n);
// A finish sample: the wood ("grenen", "eiken") in finish kleur 0 ... 2, with its caption.
QImage PaintFinishSample(const QString &houtsoort, int kleur);
// Interior fitting: "Legplank", "Bokje", "Werkblad", "Draaiplateau", "Lade", "Tussenschot".
QImage PaintInteriorIllustration(const QString &array);
