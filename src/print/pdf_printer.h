#pragma once
// A printer that writes every job as the next page of one PDF file.
#include "print/printerpoort.h"
#include <QPageLayout>
#include <QString>
#include <memory>

class QPainter;
class QPdfWriter;

class PdfPrinter : public Printerpoort
{
  public:
    explicit PdfPrinter(const QString &pad);
    ~PdfPrinter() override;

    QSizeF Pagina() const override;
    QSizeF Tekenvlak() const override { return Pagina(); }
    bool ZetPapier(int code) override;
    bool ZetStand(int standCode) override;
    bool KiesPrinter() override { return true; }
    int Kopieen() const override { return 1; }
    std::unique_ptr<PrintDoel> BeginDocument() override;

    // Closes the file. False when it could not be written or no page was drawn.
    bool Sluit();
    int Paginas() const { return m_paginas; }

  private:
    QString m_pad;
    QPageLayout m_layout;
    std::unique_ptr<QPdfWriter> m_schrijver;
    std::unique_ptr<QPainter> m_schilder;
    int m_paginas = 0;
    bool m_mislukt = false;
};
