/*
 * Records each drawing call as an Opname in m_opnames, so a printout can be checked afterwards.
 * Each entry also keeps the font size, boldness, colours, fill and line width in force at that
 * moment. Cls empties the record, while Teksten and Tekst read the texts back in drawing order.
 */
#include "print/opname_doel.h"

Opname OpnameDoel::nieuw(Opname::Soort soort) const
{
    Opname o;
    o.soort = soort;
    // nieuw copies the current drawing state, so later state changes do not alter earlier entries.
    o.punten = FontSize();
    o.vet = FontBold();
    o.voorkleur = ForeColor();
    o.vulkleur = FillColor();
    o.gevuld = FillStyle() == Vulstijl::Vol;
    o.lijndikte = DrawWidth();
    return o;
}

void OpnameDoel::Line(double x1, double y1, double x2, double y2)
{
    Opname o = nieuw(Opname::Soort::Lijn);
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    m_opnames.append(o);
}

void OpnameDoel::Rectangle(double x1, double y1, double x2, double y2)
{
    Opname o = nieuw(Opname::Soort::Rechthoek);
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    m_opnames.append(o);
}

void OpnameDoel::Circle(double x, double y, double straal)
{
    Opname o = nieuw(Opname::Soort::Cirkel);
    // A circle keeps its radius in x2 and leaves y2 at 0.
    o.x1 = x, o.y1 = y, o.x2 = straal;
    m_opnames.append(o);
}

// Only the picture's box is kept; the image itself is not recorded.
void OpnameDoel::PaintPicture(const QImage &, double x, double y, double breedte, double hoogte)
{
    Opname o = nieuw(Opname::Soort::Plaatje);
    o.x1 = x, o.y1 = y, o.x2 = x + breedte, o.y2 = y + hoogte;
    m_opnames.append(o);
}

void OpnameDoel::tekenTekst(double x, double y, const QString &tekst)
{
    Opname o = nieuw(Opname::Soort::Tekst);
    o.x1 = x, o.y1 = y;
    // The text box comes from the width and height measured in the font current when the text is
    // drawn.
    o.x2 = x + TextWidth(tekst), o.y2 = y + TextHeight(tekst);
    o.tekst = tekst;
    m_opnames.append(o);
}

QList<Opname> OpnameDoel::Teksten() const
{
    QList<Opname> teksten;
    for (const Opname &o : m_opnames)
        if (o.soort == Opname::Soort::Tekst) teksten.append(o);
    return teksten;
}

const Opname *OpnameDoel::Tekst(const QString &tekst) const
{
    for (const Opname &o : m_opnames)
        if (o.soort == Opname::Soort::Tekst && o.tekst == tekst) return &o;
    return nullptr;
}
