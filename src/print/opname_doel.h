#pragma once
// A print canvas that keeps every line, rectangle, text and picture with its coordinates, so a
// printout can be checked without any device.
#include "print/print_doel.h"
#include <QList>
#include <QRectF>

struct Opname {
    enum class Soort { Lijn, Rechthoek, Cirkel, Tekst, Plaatje };
    Soort soort = Soort::Lijn;
    // Lijn: from (x1, y1) to (x2, y2); Rechthoek and Plaatje: the corners; Cirkel: the centre (x1, y1)
    // and the radius in x2; Tekst: its top left.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString tekst;
    double punten = 0;
    bool vet = false;
    QColor voorkleur;
    QColor vulkleur;
    bool gevuld = false;
    int lijndikte = 1;
};

class OpnameDoel : public PrintDoel
{
  public:
    OpnameDoel(double breedte, double hoogte, double tekenbreedte, double tekenhoogte)
        : m_breedte(breedte), m_hoogte(hoogte), m_tekenbreedte(tekenbreedte), m_tekenhoogte(tekenhoogte)
    {
    }

    double Width() const override { return m_breedte; }
    double Height() const override { return m_hoogte; }
    double ScaleWidth() const override { return m_tekenbreedte; }
    double ScaleHeight() const override { return m_tekenhoogte; }

    void Line(double x1, double y1, double x2, double y2) override;
    void Rectangle(double x1, double y1, double x2, double y2) override;
    void Circle(double x, double y, double straal) override;
    void PaintPicture(const QImage &plaatje, double x, double y, double breedte, double hoogte) override;
    void Cls() override { m_opnames.clear(); }
    void EndDoc() override { ++m_beeindigd; }

    const QList<Opname> &Opnames() const { return m_opnames; }
    // The texts in drawing order.
    QList<Opname> Teksten() const;
    // The first text equal to tekst, nullptr when none.
    const Opname *Tekst(const QString &tekst) const;
    // How often the document was ended.
    int Beeindigd() const { return m_beeindigd; }

  protected:
    void tekenTekst(double x, double y, const QString &tekst) override;

  private:
    Opname nieuw(Opname::Soort soort) const;

    double m_breedte, m_hoogte, m_tekenbreedte, m_tekenhoogte;
    QList<Opname> m_opnames;
    int m_beeindigd = 0;
};
