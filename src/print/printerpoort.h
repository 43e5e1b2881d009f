#pragma once
// What printing needs of a printer: its page extents, paper and orientation, the print dialog, the
// copy count and print jobs. The system printer, a PDF file and a test's recorder stand behind it.
#include "print/print_doel.h"
#include <QSizeF>
#include <memory>

namespace Papiercode
{
constexpr int A3 = 8;
constexpr int A4 = 9;
} // namespace Papiercode

class Printerpoort
{
  public:
    virtual ~Printerpoort() = default;

    // The page and its drawable extents in twips, as the printer reports them now.
    virtual QSizeF Pagina() const = 0;
    virtual QSizeF Tekenvlak() const = 0;
    // The printable extents of the device: its physical offset plus its printable area, in twips.
    virtual QSizeF Afdrukbaar() const { return Tekenvlak(); }
    // Paper size code (Papiercode); false when the printer refused it.
    virtual bool ZetPapier(int code) = 0;
    // 1 portrait, 2 landscape; false when the printer refused it.
    virtual bool ZetStand(int standCode) = 0;
    // The print dialog: printer, copies, orientation and paper. False when the user cancelled.
    virtual bool KiesPrinter() = 0;
    // The copies asked for in the dialog; each copy is printed as a job of its own.
    virtual int Kopieen() const = 0;
    // Starts a job of one page and gives its canvas; its EndDoc sends the page. nullptr when the
    // printer cannot start a job.
    virtual std::unique_ptr<PrintDoel> BeginDocument() = 0;
};
