#include "elements/cnt_boek.h"
#include <chrono>
#include <cmath>
#include <random>

namespace
{
const QString kBoek = QStringLiteral("imgBoek");
} // namespace

cntBoek::cntBoek(const QString &arrayName, int index)
    : ElementControl(QStringLiteral("cntBoek"), arrayName, index), m_zaadBron(&cntBoek::klokZaad)
{
    // The row has no picture until its first layout.
    ensurePart(kBoek, 0, PartKind::Picture).visible = false;
    finishConstruction();
}

cntBoek::~cntBoek() = default;

quint64 cntBoek::klokZaad()
{
    return static_cast<quint64>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void cntBoek::setZaadBron(std::function<quint64()> bron)
{
    m_zaadBron = bron ? std::move(bron) : std::function<quint64()>(&cntBoek::klokZaad);
}

const clsAparatuur &cntBoek::bibliotheek()
{
    if (m_gedeeld) return *m_gedeeld;
    if (!m_eigen) m_eigen = std::make_unique<clsAparatuur>();
    return *m_eigen;
}

QString cntBoek::rugSoort() const
{
    if (m_soort == 1) return QStringLiteral("boeken");
    if (m_soort == 3 || m_soort == 4) return QStringLiteral("cds");
    return QStringLiteral("ordner");
}

void cntBoek::ownStep(ControlProperty p)
{
    if (p != ControlProperty::Soort) return;
    if (m_soort == 2)
        setHeight(bibliotheek().getHoogte(0, QStringLiteral("ordner")));
    else if (m_soort == 3)
        setHeight(kCdHoogte);
    else if (m_soort == 4)
        setHeight(kDvdHoogte);
    Resize();
}

void cntBoek::layout()
{
    const double W = Width(), H = Height();
    // A new seed every time, so each layout arranges the row anew.
    std::mt19937_64 toeval(m_zaadBron());
    std::uniform_real_distribution<double> rnd(0.0, 1.0);

    const QString kind = rugSoort();
    const clsAparatuur &bieb = bibliotheek();
    const double h0 = bieb.getHoogte(0, kind);
    if (H <= 0 || h0 <= 0) return;
    // Scale at which spine 0 is exactly as high as the row.
    const double s = h0 / H;
    const bool willekeurig = kind != QLatin1String("ordner");
    const int aantal = bieb.getAantal(kind);

    m_gekozen.clear();
    double x = 0;
    int i = 0;
    while (x < W) {
        // Folders are all the same spine; with a `Soort` outside 1 … 4 the one folder is used too.
        qint16 r = 0;
        if (willekeurig)
            r = static_cast<qint16>(std::min(aantal - 1, static_cast<int>(std::floor(aantal * rnd(toeval)))));
        const double w = bieb.getBreedte(r, kind) / s;
        const double h = bieb.getHoogte(r, kind) / s;
        if (w <= 0) break;
        ControlPart &rug = ensurePart(kBoek, i, PartKind::Picture);
        rug.picture = bieb.getModule(r, kind);
        rug.rect = QRectF(x, H - h, w, h);
        rug.visible = true;
        m_gekozen.append(r);
        x += w;
        ++i;
    }
    // Spines left over from a longer row stay loaded but out of sight.
    for (int j : partIndexes(kBoek))
        if (j >= i) findPart(kBoek, j)->visible = false;
}
