#pragma once
// The system printer behind the print commands: QPrinter with the system print dialog (KiesPrinter).
#include "print/printerpoort.h"
#include <QObject>
#include <QPrinter>
#include <memory>

class QWidget;

// Owned by the window it works for.
class Systeemprinter : public QObject, public Printerpoort
{
  public:
    explicit Systeemprinter(QWidget *dialoogOuder = nullptr, QObject *eigenaar = nullptr);

    QSizeF Pagina() const override;
    QSizeF Tekenvlak() const override;
    QSizeF Afdrukbaar() const override;
    bool ZetPapier(int code) override;
    bool ZetStand(int standCode) override;
    bool KiesPrinter() override;
    int Kopieen() const override { return m_kopieen; }
    std::unique_ptr<PrintDoel> BeginDocument() override;

    void setDialoogOuder(QWidget *ouder) { m_ouder = ouder; }
    QPrinter &printer() const;

  private:
    mutable std::unique_ptr<QPrinter> m_printer;
    QWidget *m_ouder;
    int m_kopieen = 1;
};
