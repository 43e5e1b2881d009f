#include "print/ui/systeemprinter.h"
#include "print/painter_doel.h"
#include <QPainter>
#include <QPrintDialog>

namespace
{
// Page twips are points times twenty.
QSizeF inTwips(const QSizeF &punten)
{
    return QSizeF(std::trunc(punten.width() * 20), std::trunc(punten.height() * 20));
}

// The painter lives before the canvas that draws with it, and ends the job when the canvas ends it.
struct Schilder {
    explicit Schilder(QPrinter &printer) : schilder(&printer) {}
    QPainter schilder;
};

class Printerdocument : private Schilder, public PainterDoel
{
  public:
    Printerdocument(QPrinter &printer, QSizeF pagina, QSizeF tekenvlak)
        : Schilder(printer), PainterDoel(schilder, printer.resolution(), pagina, tekenvlak)
    {
    }
    bool actief() const { return schilder.isActive(); }
    void EndDoc() override
    {
        if (schilder.isActive()) schilder.end();
    }
};
} // namespace

Systeemprinter::Systeemprinter(QWidget *dialoogOuder, QObject *eigenaar)
    : QObject(eigenaar), m_ouder(dialoogOuder)
{
}

QPrinter &Systeemprinter::printer() const
{
    // Made on first use: making one asks the print system for its printers, which the windows built
    // behind the start screen should not wait for.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

QSizeF Systeemprinter::Pagina() const
{
    return inTwips(printer().pageLayout().fullRect(QPageLayout::Point).size());
}

QSizeF Systeemprinter::Tekenvlak() const
{
    return inTwips(printer().pageLayout().paintRect(QPageLayout::Point).size());
}

QSizeF Systeemprinter::Afdrukbaar() const
{
    // The physical offset plus the printable area.
    const QRectF r = printer().pageLayout().paintRect(QPageLayout::Point);
    return inTwips(QSizeF(r.right(), r.bottom()));
}

bool Systeemprinter::ZetPapier(int code)
{
    if (code == Papiercode::A4) return printer().setPageSize(QPageSize(QPageSize::A4));
    if (code == Papiercode::A3) return printer().setPageSize(QPageSize(QPageSize::A3));
    return false;
}

bool Systeemprinter::ZetStand(int standCode)
{
    if (standCode != 1 && standCode != 2) return false;
    return printer().setPageOrientation(standCode == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool Systeemprinter::KiesPrinter()
{
    QPrintDialog dialoog(&printer(), m_ouder);
    dialoog.setWindowTitle(QStringLiteral("Printen"));
    if (dialoog.exec() != QDialog::Accepted) return false;
    // Each copy goes as a job of its own, so the printer is asked for one copy per job.
    m_kopieen = qMax(1, printer().copyCount());
    printer().setCopyCount(1);
    return true;
}

std::unique_ptr<PrintDoel> Systeemprinter::BeginDocument()
{
    auto doel = std::make_unique<Printerdocument>(printer(), Pagina(), Tekenvlak());
    if (!doel->actief()) return nullptr;
    return doel;
}
