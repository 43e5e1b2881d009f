#pragma once
// A design of records drawn on a recording canvas at one sheet twip per page twip (30 page twips per
// centimetre), with the controls' hardware boxes and host positions given by the test.
#include "../sheet/blad_fixture.h"
#include "print/opname_doel.h"
#include "print/tekening.h"
#include <QHash>
#include <algorithm>
#include <cmath>

class Nepbron : public Besturingsbron
{
  public:
    Beslagmaten beslag{{60, 900, 1500, 2100}, 300, 300, 150};
    QHash<QString, QPointF> hosts;
    Beslagmaten Beslag(const Element &) const override { return beslag; }
    std::optional<QPointF> Hostpositie(const QString &naam, int index) const override
    {
        const QString sleutel = naam + QLatin1Char('_') + QString::number(index);
        if (!hosts.contains(sleutel)) return std::nullopt;
        return hosts.value(sleutel);
    }
};

class TekeningFixture : public BladFixture
{
  protected:
    static constexpr double u = 30; // page twips per cm at this scale

    Element voeg(const QString &naam, qint16 left, qint16 top, qint16 breedte, qint16 hoogte,
                 qint16 diepte = 1500, qint16 index = 0)
    {
        Element e{.Index = index,
                  .Naam = naam,
                  .Hoogte = hoogte,
                  .Breedte = breedte,
                  .Diepte = diepte,
                  .Left = left,
                  .Top = top,
                  .Groep = 1};
        const int slot = p.Tabel.AddElement(e);
        return p.Tabel.Slots()[slot];
    }
    void voor(const Element &e, Weergave w = Weergave::Gesloten)
    {
        TekenVooraanzicht(doel, p, bron, e, w, ts);
    }
    void zij(const Element &e, double diepte, double xg)
    {
        TekenZijaanzicht(doel, p, bron, e, diepte, xg, ts);
    }

    QList<Opname> van(Opname::Soort soort) const
    {
        QList<Opname> lijst;
        for (const Opname &o : doel.Opnames())
            if (o.soort == soort) lijst.append(o);
        return lijst;
    }
    // Rectangles as (x1, y1, x2, y2) rounded to a tenth of a twip, filled black, or not filled.
    QList<QRectF> rechthoeken(bool zwart) const
    {
        QList<QRectF> lijst;
        for (const Opname &o : van(Opname::Soort::Rechthoek))
            if ((o.gevuld && o.vulkleur == Qt::black) == zwart)
                lijst.append(QRectF(QPointF(rond(o.x1), rond(o.y1)), QPointF(rond(o.x2), rond(o.y2))));
        return lijst;
    }
    static double rond(double v) { return std::round(v * 10) / 10; }
    static QRectF vak(double x1, double y1, double x2, double y2)
    {
        return QRectF(QPointF(rond(x1), rond(y1)), QPointF(rond(x2), rond(y2)));
    }
    // A line between the two points, drawn either way, in kleur.
    bool lijn(double x1, double y1, double x2, double y2, QColor kleur = Qt::black) const
    {
        const auto gelijk = [](double a, double b) { return std::abs(a - b) < 0.05; };
        for (const Opname &o : van(Opname::Soort::Lijn)) {
            if (o.voorkleur != kleur) continue;
            if (gelijk(o.x1, x1) && gelijk(o.y1, y1) && gelijk(o.x2, x2) && gelijk(o.y2, y2)) return true;
            if (gelijk(o.x1, x2) && gelijk(o.y1, y2) && gelijk(o.x2, x1) && gelijk(o.y2, y1)) return true;
        }
        return false;
    }
    bool witteLijn(double x1, double y1, double x2, double y2) const
    {
        return lijn(x1, y1, x2, y2, Qt::white);
    }
    QList<Opname> lijnenMet(std::function<bool(const Opname &)> past) const
    {
        QList<Opname> lijst;
        for (const Opname &o : van(Opname::Soort::Lijn))
            if (past(o)) lijst.append(o);
        return lijst;
    }

    Tekenschaal ts{1, 0, 0};
    Nepbron bron;
    OpnameDoel doel{11906, 16838, 11706, 16638};
};
