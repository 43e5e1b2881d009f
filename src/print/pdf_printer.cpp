#include "print/pdf_printer.h"
#include "core/bestandschrijver.h"
#include "print/painter_doel.h"
#include <QPainter>
#include <QPdfWriter>

PdfPrinter::PdfPrinter(const QString &pad)
    : m_pad(pad), m_layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))
{
}

PdfPrinter::~PdfPrinter()
{
    // A file not closed on purpose was left half-way (an error while drawing): it is not kept.
    if (!m_gesloten) {
        m_mislukt = true;
        Sluit();
    }
}

QSizeF PdfPrinter::Pagina() const
{
    // Page twips: points times twenty.
    const QRectF punten = m_layout.fullRect(QPageLayout::Point);
    return QSizeF(qRound(punten.width() * 20), qRound(punten.height() * 20));
}

bool PdfPrinter::ZetPapier(int code)
{
    if (code == Papiercode::A4) return m_layout.setPageSize(QPageSize(QPageSize::A4)), true;
    if (code == Papiercode::A3) return m_layout.setPageSize(QPageSize(QPageSize::A3)), true;
    return false;
}

bool PdfPrinter::ZetStand(int standCode)
{
    if (standCode != 1 && standCode != 2) return false;
    m_layout.setOrientation(standCode == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    return true;
}

bool PdfPrinter::Open()
{
    if (m_bestand) return m_bestand->isOpen();
    m_bestand = std::make_unique<Bestandschrijver>(m_pad);
    if (m_bestand->Open()) return true;
    m_mislukt = true;
    return false;
}

QString PdfPrinter::Reden() const
{
    return m_bestand ? m_bestand->Reden() : QString();
}

std::unique_ptr<PrintDoel> PdfPrinter::BeginDocument()
{
    if (m_mislukt || m_gesloten || !Open()) return nullptr;
    if (!m_schrijver) {
        // Into the temporary file, never into the target: a cut-off PDF must not replace a good one.
        m_schrijver = std::make_unique<QPdfWriter>(m_bestand.get());
        m_schrijver->setResolution(600);
        m_schrijver->setCreator(QStringLiteral("Hortelbrink"));
        m_schrijver->setPageLayout(m_layout);
        m_schilder = std::make_unique<QPainter>();
        if (!m_schilder->begin(m_schrijver.get())) {
            m_mislukt = true;
            m_schilder.reset();
            m_schrijver.reset();
            return nullptr;
        }
    } else {
        // The next job is the next page, in the paper and orientation set for it.
        m_schrijver->setPageLayout(m_layout);
        m_schrijver->newPage();
    }
    ++m_paginas;
    const QSizeF pagina = Pagina();
    return std::make_unique<PainterDoel>(*m_schilder, m_schrijver->resolution(), pagina, pagina);
}

bool PdfPrinter::Sluit()
{
    if (m_gesloten) return !m_mislukt && m_paginas > 0;
    m_gesloten = true;
    if (m_schilder) {
        if (!m_schilder->end()) m_mislukt = true;
        m_schilder.reset();
        m_schrijver.reset();
    }
    if (!m_bestand) return false;
    if (m_mislukt || m_paginas == 0) {
        m_bestand->Verwerp();
        return false;
    }
    if (!m_bestand->Bewaar()) m_mislukt = true;
    return !m_mislukt;
}
