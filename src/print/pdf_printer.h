#pragma once
// A printer that writes every job as the next page of one PDF file. The file is written whole or not
// at all: a full disk or an unwritable folder leaves what was there.
#include "print/printerpoort.h"
#include <QPageLayout>
#include <QString>
#include <memory>

class Bestandschrijver;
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

    // Makes the file's temporary beside the target, so a path that cannot be written is known before
    // anything is drawn. False with Reden(). BeginDocument() opens it when this was not called.
    bool Open();
    // Finishes the file and puts it in place. False when it could not be written (Reden() says why)
    // or no page was drawn.
    bool Sluit();
    int Paginas() const { return m_paginas; }
    // Why the file could not be written, in Dutch; "" when nothing failed.
    QString Reden() const;

  private:
    QString m_pad;
    QPageLayout m_layout;
    std::unique_ptr<Bestandschrijver> m_bestand;
    std::unique_ptr<QPdfWriter> m_schrijver;
    std::unique_ptr<QPainter> m_schilder;
    int m_paginas = 0;
    bool m_mislukt = false;
    bool m_gesloten = false;
};
