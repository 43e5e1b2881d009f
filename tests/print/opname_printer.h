#pragma once
// A printer for tests: its dialog answers as told, every job is kept as a recorded page.
#include "print/opname_doel.h"
#include "print/printerpoort.h"
#include <QList>
#include <memory>

struct Printjob {
    std::shared_ptr<OpnameDoel> pagina;
    int stand = 0; // the orientation set when the job began (0: never set)
    int papier = Papiercode::A4;
};

class OpnamePrinter : public Printerpoort
{
  public:
    // An A4 page with a 100-twip margin on every side.
    QSizeF pagina{11906, 16838};
    QSizeF tekenvlak{11706, 16638};
    bool dialoogOk = true;
    int kopieen = 1;
    bool papierWeigeren = false;
    int dialogen = 0;
    int papier = Papiercode::A4;
    int stand = 0;
    QList<Printjob> jobs;

    QSizeF Pagina() const override { return pagina; }
    QSizeF Tekenvlak() const override { return tekenvlak; }
    bool ZetPapier(int code) override
    {
        if (papierWeigeren) return false;
        papier = code;
        return true;
    }
    bool ZetStand(int code) override
    {
        stand = code;
        return true;
    }
    bool KiesPrinter() override
    {
        ++dialogen;
        return dialoogOk;
    }
    int Kopieen() const override { return kopieen; }
    std::unique_ptr<PrintDoel> BeginDocument() override
    {
        auto doel = std::make_shared<OpnameDoel>(pagina.width(), pagina.height(), tekenvlak.width(),
                                                 tekenvlak.height());
        jobs.append(Printjob{doel, stand, papier});
        // The job stays with the printer; the caller draws through a forwarding canvas.
        return std::make_unique<Doorgeefdoel>(doel);
    }

  private:
    // Hands every call to the kept recording, so the job outlives the canvas the printout ends.
    class Doorgeefdoel : public PrintDoel
    {
      public:
        explicit Doorgeefdoel(std::shared_ptr<OpnameDoel> doel) : m_doel(std::move(doel)) {}
        double Width() const override { return m_doel->Width(); }
        double Height() const override { return m_doel->Height(); }
        double ScaleWidth() const override { return m_doel->ScaleWidth(); }
        double ScaleHeight() const override { return m_doel->ScaleHeight(); }
        void Line(double x1, double y1, double x2, double y2) override
        {
            sync();
            m_doel->Line(x1, y1, x2, y2);
        }
        void Rectangle(double x1, double y1, double x2, double y2) override
        {
            sync();
            m_doel->Rectangle(x1, y1, x2, y2);
        }
        void Circle(double x, double y, double straal) override
        {
            sync();
            m_doel->Circle(x, y, straal);
        }
        void PaintPicture(const QImage &p, double x, double y, double b, double h) override
        {
            sync();
            m_doel->PaintPicture(p, x, y, b, h);
        }
        void EndDoc() override { m_doel->EndDoc(); }

      protected:
        void tekenTekst(double x, double y, const QString &tekst) override
        {
            sync();
            m_doel->CurrentX = x;
            m_doel->CurrentY = y;
            m_doel->Print(tekst);
        }

      private:
        void sync()
        {
            m_doel->setFontName(FontName());
            m_doel->setFontSize(FontSize());
            m_doel->setFontBold(FontBold());
            m_doel->setForeColor(ForeColor());
            m_doel->setFillColor(FillColor());
            m_doel->setFillStyle(FillStyle());
            m_doel->setDrawWidth(DrawWidth());
        }
        std::shared_ptr<OpnameDoel> m_doel;
    };
};
