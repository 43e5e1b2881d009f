#pragma once
// The print canvas: every printout draws through this one contract, in twips of the page with the
// origin at the top left of the drawable area, whether it lands on the preview page, a printer, a
// PDF file or a recording kept by a test.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

enum class Vulstijl { Vol, Transparant };

class PrintDoel
{
  public:
    virtual ~PrintDoel() = default;

    // The whole page and the part of it that can be drawn on, in twips.
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    // The text cursor.
    double CurrentX = 0;
    double CurrentY = 0;
    // Prints tekst with its top left at the cursor; the cursor then goes to the start of the next
    // line (x back to 0).
    void Print(const QString &tekst = QString());
    double TextWidth(const QString &tekst) const;
    double TextHeight(const QString &tekst = QStringLiteral("A")) const;

    void setFontName(const QString &naam) { m_fontNaam = naam; }
    void setFontSize(double punten) { m_fontGrootte = punten; }
    void setFontBold(bool vet) { m_vet = vet; }
    const QString &FontName() const { return m_fontNaam; }
    double FontSize() const { return m_fontGrootte; }
    bool FontBold() const { return m_vet; }

    void setForeColor(const QColor &kleur) { m_voorkleur = kleur; }
    void setFillColor(const QColor &kleur) { m_vulkleur = kleur; }
    void setFillStyle(Vulstijl stijl) { m_vulstijl = stijl; }
    // Line width in pixels of the device drawn on.
    void setDrawWidth(int pixels) { m_lijndikte = pixels < 1 ? 1 : pixels; }
    const QColor &ForeColor() const { return m_voorkleur; }
    const QColor &FillColor() const { return m_vulkleur; }
    Vulstijl FillStyle() const { return m_vulstijl; }
    int DrawWidth() const { return m_lijndikte; }

    // A line between two points in the fore colour.
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    // A rectangle between two corners: its outline in the fore colour, inside filled with the fill
    // colour when the fill style is solid.
    virtual void Rectangle(double x1, double y1, double x2, double y2) = 0;
    // A circle of radius straal around (x, y), outlined and filled like a rectangle.
    virtual void Circle(double x, double y, double straal) = 0;
    // A picture with its top left at (x, y), stretched to breedte x hoogte twips.
    virtual void PaintPicture(const QImage &plaatje, double x, double y, double breedte, double hoogte) = 0;
    // Empties the page (the preview page; elsewhere nothing).
    virtual void Cls() {}
    // Ends the document: a printer sends the page (elsewhere nothing).
    virtual void EndDoc() {}

    // The font as the current settings give it, sized in twips so that one logical unit is one twip.
    QFont Lettertype() const;

  protected:
    virtual void tekenTekst(double x, double y, const QString &tekst) = 0;

  private:
    QString m_fontNaam = QStringLiteral("Verdana");
    double m_fontGrootte = 8.25;
    bool m_vet = false;
    QColor m_voorkleur = Qt::black;
    QColor m_vulkleur = Qt::black;
    Vulstijl m_vulstijl = Vulstijl::Transparant;
    int m_lijndikte = 1;
};
