// Turned profiles drawn from point lists: bun feet, knob slots and lock plates.
#include "print/tekencontext.h"
#include <QLocale>
#include <vector>

namespace
{
std::vector<QPointF> punten(const QStringList &lijst)
{
    std::vector<QPointF> uit;
    for (const QString &p : lijst)
        if (const std::optional<QPointF> punt = LeesProfielpunt(p)) uit.push_back(*punt);
    return uit;
}

// The outline from l inwards and its mirror from r; the full profile adds the rings and closes the
// bottom.
void tekenProfiel(PrintDoel &doel, double u, double l, double r, double t, const QStringList &lijst,
                  const QStringList &ringen, bool volledig)
{
    const std::vector<QPointF> p = punten(lijst);
    for (size_t i = 1; i < p.size(); ++i) {
        doel.Line(l + p[i - 1].x() * u, t + p[i - 1].y() * u, l + p[i].x() * u, t + p[i].y() * u);
        doel.Line(r - p[i - 1].x() * u, t + p[i - 1].y() * u, r - p[i].x() * u, t + p[i].y() * u);
    }
    if (!volledig) return;
    for (const QPointF &ring : punten(ringen))
        doel.Line(l + ring.x() * u, t + ring.y() * u, r - ring.x() * u, t + ring.y() * u);
    if (!p.empty())
        doel.Line(l + p.back().x() * u, t + p.back().y() * u, r - p.back().x() * u, t + p.back().y() * u);
}
} // namespace

std::optional<QPointF> LeesProfielpunt(const QString &punt)
{
    const QStringList delen = punt.split(QLatin1Char(','));
    if (delen.size() != 2) return std::nullopt;
    // The lists are written with a full stop, so they are read the same under a decimal comma.
    const QLocale c = QLocale::c();
    bool goedX = false, goedY = false;
    const double x = c.toDouble(delen[0].trimmed(), &goedX);
    const double y = c.toDouble(delen[1].trimmed(), &goedY);
    if (!goedX || !goedY) return std::nullopt;
    return QPointF(x, y);
}

void TekenProfielPagina(Tekencontext &c, double l, double r, double t, const QStringList &lijst,
                        const QStringList &ringen, bool volledig)
{
    tekenProfiel(c.doel, c.u(), l, r, t, lijst, ringen, volledig);
}

void TekenProfiel(PrintDoel &doel, double left, double width, double top, const QStringList &lijst,
                  const QStringList &ringen, const Tekenschaal &ts, int schaal)
{
    tekenProfiel(doel, ts.u(schaal), left / ts.k - ts.ox, (left + width) / ts.k - ts.ox, top / ts.k - ts.oy,
                 lijst, ringen, true);
}

std::optional<Draaiprofiel> Voetprofiel(const QString &onderstel, const QString &houtsoort)
{
    if (onderstel == QLatin1String("bolpoten"))
        return Draaiprofiel{{"0.5,0", "0.5,1", "1,1.5", "1,1.8", "1.5,2.2", "1.5,2.8", "1,3.2", "1,3.5",
                             "0.5,3.8", "0,4.8", "0.5,6.2", "1,6.5", "1,6.8", "1.5,7.5", "1.8,8", "1.8,9"},
                            {"1,1.5", "1,1.8", "1,3.2", "1,3.5", "1,6.5", "1,6.8"}};
    if (onderstel != QLatin1String("bolpotenklein")) return std::nullopt;
    // The small pine bun is turned after a country pattern, the others plainer.
    if (houtsoort == QLatin1String("grenen"))
        return Draaiprofiel{{"0.5,0", "0.5,0.5", "1,1", "1,1.2", "1.2,1.5", "1.2,2", "0.8,2.5", "0.8,3",
                             "0.2,3.2", "0,3.8", "0,4.2", "0.2,4.8", "0.5,5"},
                            {"1,1", "1,1.2", "0.8,2.5", "0.8,3"}};
    return Draaiprofiel{
        {"1,0", "1,0.5", "0.5,0.8", "0.2,1", "0.2,1.8", "0,2", "0,3", "0.2,3.2", "0.2,4", "0.5,4.2", "1,4.5"},
        {"1,0.5", "0.2,1.8", "0,2", "0,3", "0.2,3.2"}};
}
