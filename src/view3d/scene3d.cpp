/*
 * Turns the program's design sheet, elements placed in twips, or its table data into a Scene of
 * parts in metres: boxes, cylinders, spheres and flat front pictures, each able to carry movement
 * data so a front can open. BouwScene first finds the floor line, the centre line and the deepest
 * front of each group, then hands each element by kind to one of Bouwer's methods. A front
 * registers a Front entry, and its leaves, drawer box and handles all share that index and its
 * motion. Plaatsing turns a part and an opening fraction into its matrix, and the scene's bounding
 * box is taken with every front closed.
 */
#include "view3d/scene3d.h"
#include "model/kind_ranges.h"
#include "model/text_match.h"
#include "pictures/tafelpootvormen.h"
#include "print/tekening.h"
#include "state/programma.h"
#include "table/tafelkeuzes.h"
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace Scene3D
{
namespace
{

constexpr float kCm = 0.01f;
constexpr float kPlaat = 1.8f * kCm;      // carcass boards
constexpr float kAchterwand = 0.8f * kCm; // back panel
constexpr float kBlad = 2.0f * kCm;       // door and drawer leaves
// Keeping the picture just off the leaf's face means the two surfaces never coincide.
constexpr float kVlakVoor = 0.05f * kCm;  // a leaf's picture floats this far before the wood

bool begint(const QString &naam, const char *voorvoegsel)
{
    return BeginsWith(naam, QLatin1String(voorvoegsel));
}

float meter(double twips)
{
    // kTwipsPerMeter converts sheet twips to metres.
    return float(twips / kTwipsPerMeter);
}

// Sheet rectangles to room coordinates: x from the sheet's left, y up from the floor line (the lowest
// bottom edge of the design), both in metres.
struct Omzetting {
    double vloerTop = 0; // sheet y of the floor
    double midden = 0;   // sheet x of the room's centre line
    // Sheet y grows downward and room y upward, so y is flipped about the floor line: a sheet y
    // equal to vloerTop gives 0.
    float x(double sheetX) const { return meter(sheetX - midden); }
    float y(double sheetY) const { return meter(vloerTop - sheetY); }
};

struct Bouwer {
    const Programma &p;
    const Besturingsbron *bron;
    Omzetting o;
    Scene scene;
    QString hout;                   // wood along the grain, standing
    QString houtDwars;              // wood lying
    // The deepest front of each group, filled by BouwScene before any element is built; unknown
    // groups fall back to 0.5 m in diepteVan.
    QHash<int, float> groepsdiepte; // metres, by group

    // The returned reference stays valid only until the next append, which may move the list.
    Deel &voeg(Deel d)
    {
        scene.delen.append(std::move(d));
        return scene.delen.last();
    }

    // A box from sheet left/top/width/height and z from z0 to z1 (metres).
    Deel blok(const QString &naam, double left, double top, double breedte, double hoogte, float z0, float z1,
              const QString &textuur) const
    {
        Deel d;
        d.naam = naam;
        d.positie = QVector3D(o.x(left + breedte / 2), o.y(top + hoogte / 2), (z0 + z1) / 2);
        d.maat = QVector3D(meter(breedte), meter(hoogte), std::abs(z1 - z0));
        d.textuur = textuur;
        return d;
    }

    float diepteVan(const Element &e) const
    {
        // The element's own depth wins; otherwise that of its group's deepest front, otherwise 0.5
        // m.
        if (e.Diepte > 0) return meter(e.Diepte);
        return groepsdiepte.value(e.Groep, 0.5f);
    }

    const Groepsstijl &stijl(int groep) const
    {
        static const Groepsstijl leeg;
        // Groups are numbered from 1; any other number gets a shared default style.
        if (groep < 1 || groep > p.Stijl.Groepsstijlen.size()) return leeg;
        return p.Stijl.Groep(groep);
    }

    void carcass(const Element &e);
    void voorkant(const Element &e);
    void beslag(const Element &e, const QList<int> &bladen, float zVoor);
    void interieur(const Element &e);
    void attribuut(const Element &e);
    void constructie(const Element &e);
    void tafel();
};

QString naamVan(const Element &e)
{
    return QStringLiteral("%1#%2").arg(e.Naam).arg(e.Index);
}

int nieuweFront(Scene &s, const Element &e)
{
    // Every front starts closed; the returned index is stored in each part that moves with it.
    s.fronten.append(Front{e.Naam, e.Index, false});
    return int(s.fronten.size()) - 1;
}

void Bouwer::carcass(const Element &e)
{
    const QString n = naamVan(e);
    const float D = diepteVan(e);
    const double L = e.Left, T = e.Top, B = e.Breedte, H = e.Hoogte;
    // z runs from 0 at the carcass back to D at its front: an 8 mm back panel, two full-height
    // sides and a top and bottom fitted between them.
    const double plaat = kPlaat * kTwipsPerMeter;
    voeg(blok(n + QStringLiteral(" achterwand"), L, T, B, H, 0, kAchterwand, houtDwars));
    voeg(blok(n + QStringLiteral(" zijkant links"), L, T, plaat, H, 0, D, hout));
    voeg(blok(n + QStringLiteral(" zijkant rechts"), L + B - plaat, T, plaat, H, 0, D, hout));
    voeg(blok(n + QStringLiteral(" bovenplaat"), L + plaat, T, B - 2 * plaat, plaat, 0, D, houtDwars));
    voeg(blok(n + QStringLiteral(" bodem"), L + plaat, T + H - plaat, B - 2 * plaat, plaat, 0, D, houtDwars));

    // The face frame: what of the carcass front no front component covers, as stiles and rails.
    QList<QRect> voorkanten;
    // Only fronts of the same group count as covering this carcass.
    for (const Element &f : p.Tabel.Slots())
        if (!f.isFree() && IsVoorkant(f.Onderdeel) && f.Groep == e.Groep)
            voorkanten << QRect(f.Left, f.Top, f.Breedte, f.Hoogte);
    // A grid is made from the carcass edges and the clamped edges of every front, with duplicates
    // removed.
    QList<int> xs{int(L), int(L + B)}, ys{int(T), int(T + H)};
    for (const QRect &r : voorkanten) {
        xs << std::clamp(r.left(), int(L), int(L + B))
           << std::clamp(r.left() + r.width(), int(L), int(L + B));
        ys << std::clamp(r.top(), int(T), int(T + H)) << std::clamp(r.top() + r.height(), int(T), int(T + H));
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // A cell counts as covered when its midpoint lies inside any front.
    const auto bedekt = [&](int x, int y) {
        for (const QRect &r : voorkanten)
            if (x >= r.left() && x < r.left() + r.width() && y >= r.top() && y < r.top() + r.height())
                return true;
        return false;
    };
    int stuk = 0;
    for (int j = 0; j + 1 < ys.size(); ++j) {
        int begin = -1;
        // i runs one past the last cell, where open is false, so a run of open cells reaching the
        // right edge is still closed off and emitted.
        for (int i = 0; i + 1 <= xs.size(); ++i) {
            const bool open = i + 1 < xs.size() && !bedekt((xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2);
            if (open && begin < 0) begin = i;
            if (!open && begin >= 0) {
                // Adjacent open cells of a row merge into one piece in the front 18 mm of depth,
                // with grain standing when it is taller than wide. E.g. x 0–3000 and y 0–2000 with
                // one front at 100–2900 × 100–1900 give a full-width 100-high rail at top and
                // bottom and two 100-wide stiles between them.
                voeg(blok(n + QStringLiteral(" voorfront %1").arg(++stuk), xs[begin], ys[j],
                          xs[i] - xs[begin], ys[j + 1] - ys[j], D - kPlaat, D,
                          (ys[j + 1] - ys[j]) > (xs[i] - xs[begin]) ? hout : houtDwars));
                begin = -1;
            }
        }
    }
}

// The hinge side, the way a leaf opens and how far, by kind.
struct Opening {
    Beweging beweging = Beweging::Vast;
    Scharnier scharnier = Scharnier::Geen;
};

void Bouwer::voorkant(const Element &e)
{
    const QString &k = e.Naam;
    const QString n = naamVan(e);
    // Every front of a group closes flush with its carcass; its own depth is what lies behind it.
    const float Dv = groepsdiepte.value(e.Groep, diepteVan(e));
    const float eigenDiepte = std::min(diepteVan(e), Dv);
    // These return before a Front is registered, so they have no moving parts.
    if (begint(k, "openvak") || begint(k, "bovenstuk")) return; // no leaf: the interior shows

    const Groepsstijl &s = stijl(e.Groep);
    const QString sleutel = Voorkantsleutel(e, p.Stijl.Houtsoort, p.Stijl.Kleurindex, s.Deurprofiel);
    // "verbinding" parts get front -1 and no Front entry.
    const int front = begint(k, "verbinding") ? -1 : nieuweFront(scene, e);

    // The leaves side by side: (left, width) in sheet twips, with how each opens.
    struct Bladdeel {
        double left, breedte;
        Opening opening;
        QVector3D schuif;
    };
    QList<Bladdeel> bladen;
    const double L = e.Left, B = e.Breedte;
    const float zVoor = Dv;
    // The prefix chooses the leaves: single doors hinged left or right, a pair, two or three
    // sliding panels of which only the first moves by its own width, flaps hinged below or above,
    // pull-outs sliding forward 0.30 m, 0.40 m or two thirds of their depth, and shutters rolling
    // to the top or the left; any other kind is one fixed leaf.
    if (begint(k, "deur1")) {
        bladen << Bladdeel{L, B, {Beweging::Draaien, Scharnier::Links}, {}};
    } else if (begint(k, "deur2")) {
        bladen << Bladdeel{L, B, {Beweging::Draaien, Scharnier::Rechts}, {}};
    } else if (begint(k, "deur3") || begint(k, "deur4")) {
        bladen << Bladdeel{L, B / 2, {Beweging::Draaien, Scharnier::Links}, {}}
               << Bladdeel{L + B / 2, B / 2, {Beweging::Draaien, Scharnier::Rechts}, {}};
    } else if (begint(k, "deur5") || begint(k, "deur6")) {
        const int aantal = begint(k, "deur5") ? 2 : 3;
        for (int i = 0; i < aantal; ++i) {
            const bool schuift = i == 0;
            bladen << Bladdeel{L + i * B / aantal,
                               B / aantal,
                               {schuift ? Beweging::Schuiven : Beweging::Vast, Scharnier::Geen},
                               schuift ? QVector3D(meter(B / aantal), 0, 0) : QVector3D()};
        }
    } else if (begint(k, "klep1")) {
        bladen << Bladdeel{L, B, {Beweging::Draaien, Scharnier::Onder}, {}};
    } else if (begint(k, "klep3")) {
        bladen << Bladdeel{L, B, {Beweging::Draaien, Scharnier::Boven}, {}};
    } else if (begint(k, "klep4")) {
        bladen << Bladdeel{L, B / 2, {Beweging::Draaien, Scharnier::Boven}, {}}
               << Bladdeel{L + B / 2, B / 2, {Beweging::Draaien, Scharnier::Boven}, {}};
    } else if (begint(k, "klep2")) {
        bladen << Bladdeel{L, B, {Beweging::Schuiven, Scharnier::Geen}, QVector3D(0, 0, 0.30f)};
    } else if (begint(k, "werkblad")) {
        bladen << Bladdeel{L, B, {Beweging::Schuiven, Scharnier::Geen}, QVector3D(0, 0, 0.40f)};
    } else if (begint(k, "lade") || begint(k, "ladedossier")) {
        bladen << Bladdeel{L, B, {Beweging::Schuiven, Scharnier::Geen}, QVector3D(0, 0, eigenDiepte * 0.66f)};
    } else if (begint(k, "rolluikver")) {
        bladen << Bladdeel{L, B, {Beweging::Oprollen, Scharnier::Boven}, {}};
    } else if (begint(k, "rolluikhor")) {
        bladen << Bladdeel{L, B, {Beweging::Oprollen, Scharnier::Links}, {}};
    } else {
        bladen << Bladdeel{L, B, {}, {}};
    }

    const double T = e.Top, H = e.Hoogte;
    const bool schuif = begint(k, "deur5") || begint(k, "deur6");
    QList<int> bladIndex;
    for (int i = 0; i < bladen.size(); ++i) {
        const Bladdeel &b = bladen[i];
        // Sliding doors run in two tracks, the first in front.
        const float z1 = schuif && i % 2 == 1 ? zVoor - kBlad : zVoor;
        Deel leaf = blok(QStringLiteral("%1 blad %2").arg(n).arg(i + 1), b.left, T, b.breedte, H, z1 - kBlad,
                         z1, hout);
        Deel vlak = leaf;
        vlak.naam = QStringLiteral("%1 voorkant %2").arg(n).arg(i + 1);
        vlak.vorm = Vorm::Voorvlak;
        vlak.positie.setZ(z1 + kVlakVoor);
        vlak.maat.setZ(0);
        vlak.textuur = sleutel;
        // The picture key belongs to the whole front, so each leaf shows its own slice, e.g. two
        // halves get u 0–0.5 and 0.5–1.
        vlak.uv = QRectF((b.left - L) / B, 0, b.breedte / B, 1);
        for (Deel *d : {&leaf, &vlak}) {
            d->front = front;
            d->beweging = b.opening.beweging;
            d->scharnier = b.opening.scharnier;
            d->schuif = b.schuif;
            const float xl = o.x(b.left), xr = o.x(b.left + b.breedte);
            const float yb = o.y(T), yo = o.y(T + H);
            // The pivot lies on the hinge edge in the leaf's front plane; angles are in degrees
            // with the sign choosing the opening side. Only the coordinate off the rotation axis
            // matters, so the other one is left 0.
            switch (b.opening.scharnier) {
            case Scharnier::Links:
                d->draaipunt = QVector3D(xl, 0, z1);
                d->openHoek = -100;
                break;
            case Scharnier::Rechts:
                d->draaipunt = QVector3D(xr, 0, z1);
                d->openHoek = 100;
                break;
            case Scharnier::Onder:
                // yo is the sheet's lower edge T + H and yb its upper edge T.
                d->draaipunt = QVector3D(0, yo, z1);
                d->openHoek = 90;
                break;
            case Scharnier::Boven:
                d->draaipunt = QVector3D(0, yb, z1);
                d->openHoek = -95;
                break;
            case Scharnier::Geen:
                break;
            }
        }
        voeg(leaf);
        voeg(vlak);
        // This records the picture part's index, whose x position and width match its leaf's.
        bladIndex << int(scene.delen.size()) - 1;
    }

    // A drawer's box behind its front slides out with it.
    if (begint(k, "lade") || begint(k, "ladedossier")) {
        // The box is inset 45 twips on every side, with sides 36 twips and a bottom 24 twips
        // thick, running from behind the front back to at least the back panel.
        const double rand = 1.5 * 30;
        const float z1 = zVoor - kBlad, z0 = std::max(kAchterwand, zVoor - eigenDiepte);
        const Deel &voor = scene.delen[bladIndex.first()];
        QList<Deel> bak{
            blok(n + QStringLiteral(" bak links"), L + rand, T + rand, 36, H - 2 * rand, z0, z1, houtDwars),
            blok(n + QStringLiteral(" bak rechts"), L + B - rand - 36, T + rand, 36, H - 2 * rand, z0, z1,
                 houtDwars),
            blok(n + QStringLiteral(" bak achter"), L + rand, T + rand, B - 2 * rand, H - 2 * rand, z0,
                 z0 + 0.012f, houtDwars),
            blok(n + QStringLiteral(" bak bodem"), L + rand, T + H - rand - 24, B - 2 * rand, 24, z0, z1,
                 houtDwars)};
        for (Deel &d : bak) {
            d.front = front;
            d.beweging = Beweging::Schuiven;
            d.schuif = voor.schuif;
            // Marked as inside, the box slides out with its front by the same distance.
            d.binnen = true;
            voeg(d);
        }
    }
    beslag(e, bladIndex, zVoor);
}

void Bouwer::beslag(const Element &e, const QList<int> &bladen, float zVoor)
{
    if (bladen.isEmpty()) return;
    const int code = e.Beslag;
    enum class Greep { Geen, Knop, Ring, Staaf, StaafStaand } greep = Greep::Geen;
    // Only these codes get modelled handles; the kind sets the shape.
    switch (code) {
    case 6:
    case 16:
        greep = Greep::Knop;
        break;
    case 7:
    case 17:
    case 9:
    case 19:
        greep = Greep::Ring;
        break;
    case 8:
    case 10:
    case 11:
    case 12:
        greep = Greep::Staaf;
        break;
    case 20:
    case 21:
    case 22:
        greep = Greep::StaafStaand;
        break;
    default:
        return; // grips cut into the wood, grilles and lock plates: the picture shows them
    }
    const QString metaal = p.Stijl.Houtsoort == QLatin1String("eiken") ? QStringLiteral("metaal:brons")
                                                                       : QStringLiteral("metaal:messing");
    // Boxes relative to the element's top left, sheet twips.
    QList<QRectF> vakken;
    if (bron) {
        const Beslagmaten m = bron->Beslag(e);
        // A handle source with a positive size gives up to four boxes sharing one top and size:
        // the first always, the others only where their left is not 0.
        if (m.width > 0 && m.height > 0)
            for (int i = 0; i < 4; ++i)
                if (i == 0 || m.left[i] != 0) vakken << QRectF(m.left[i], m.top, m.width, m.height);
    }
    if (vakken.isEmpty()) {
        // By the kind: beside the opening edge of each leaf, or in the middle of a drawer or flap.
        const double w = 7.5 * 30, h = 7.5 * 30;
        for (int b : bladen) {
            const Deel &d = scene.delen[b];
            // Converts the leaf's left edge back to sheet twips relative to the element, undoing
            // o.x.
            const double l = (d.positie.x() - d.maat.x() / 2) * kTwipsPerMeter + o.midden - e.Left;
            const double bw = d.maat.x() * kTwipsPerMeter;
            // 225-twip boxes are centred by default and otherwise set 60 twips from the edge away
            // from the hinge, e.g. a bottom-hinged flap gets its handle near its top.
            double x = l + bw / 2 - w / 2, y = e.Hoogte / 2.0 - h / 2;
            if (d.scharnier == Scharnier::Links) x = l + bw - w - 2 * 30;
            if (d.scharnier == Scharnier::Rechts) x = l + 2 * 30;
            if (d.scharnier == Scharnier::Onder) y = 2 * 30;
            if (d.scharnier == Scharnier::Boven) y = e.Hoogte - h - 2 * 30;
            vakken << QRectF(x, y, w, h);
        }
    }
    int nummer = 0;
    for (const QRectF &v : vakken) {
        const QPointF midden(e.Left + v.center().x(), e.Top + v.center().y());
        // The leaf under the handle carries it.
        int blad = bladen.first();
        for (int b : bladen) {
            const Deel &d = scene.delen[b];
            // The last leaf whose x span holds the handle's centre wins; if none, the first leaf
            // carries it.
            if (std::abs(o.x(midden.x()) - d.positie.x()) <= d.maat.x() / 2) blad = b;
        }
        // A copy, because voeg below appends to scene.delen and could move the carrier.
        const Deel drager = scene.delen[blad];
        QList<Deel> stukken;
        const QString n = QStringLiteral("%1 beslag %2").arg(naamVan(e)).arg(++nummer);
        const float x = o.x(midden.x()), y = o.y(midden.y());
        // The carrier is the picture part, so z starts at the front face.
        const float z = drager.positie.z();
        switch (greep) {
        case Greep::Knop: {
            // The cylinders are built along y, so a 90° turn about x points stem and rosette out
            // of the front.
            Deel steel{n + QStringLiteral(" steel"),     Vorm::Cilinder,      QVector3D(x, y, z + 0.01f),
                       QVector3D(0.012f, 0.02f, 0.012f), QVector3D(90, 0, 0), metaal};
            Deel knop{n + QStringLiteral(" knop"),    Vorm::Bol, QVector3D(x, y, z + 0.022f),
                      QVector3D(0.03f, 0.03f, 0.02f), {},        metaal};
            stukken << steel << knop;
            break;
        }
        case Greep::Ring: {
            Deel rozet{n + QStringLiteral(" rozet"),      Vorm::Cilinder,      QVector3D(x, y, z + 0.003f),
                       QVector3D(0.022f, 0.006f, 0.022f), QVector3D(90, 0, 0), metaal};
            Deel ring{
                n + QStringLiteral(" ring"),       Vorm::Cilinder,      QVector3D(x, y - 0.018f, z + 0.008f),
                QVector3D(0.035f, 0.005f, 0.035f), QVector3D(90, 0, 0), metaal};
            stukken << rozet << ring;
            break;
        }
        case Greep::Staaf:
        case Greep::StaafStaand: {
            const bool staand = greep == Greep::StaafStaand;
            // The bar is 3 cm shorter than its box and at least 4 cm; lying bars are turned 90°
            // about z to run along x, and their feet sit 8 mm in from each end.
            const float lengte = std::max(0.04f, meter(staand ? v.height() : v.width()) - 0.03f);
            Deel staaf{n + QStringLiteral(" staaf"),     Vorm::Cilinder,
                       QVector3D(x, y, z + 0.03f),       QVector3D(0.012f, lengte, 0.012f),
                       QVector3D(0, 0, staand ? 0 : 90), metaal};
            stukken << staaf;
            for (int kant : {-1, 1}) {
                const QVector3D poot = staand ? QVector3D(x, y + kant * (lengte / 2 - 0.008f), z + 0.015f)
                                              : QVector3D(x + kant * (lengte / 2 - 0.008f), y, z + 0.015f);
                stukken << Deel{n + QStringLiteral(" voet %1").arg(kant < 0 ? 1 : 2),
                                Vorm::Cilinder,
                                poot,
                                QVector3D(0.01f, 0.03f, 0.01f),
                                QVector3D(90, 0, 0),
                                metaal};
            }
            break;
        }
        case Greep::Geen:
            break;
        }
        // Each handle piece takes over its carrier's front and motion, so it swings or slides with
        // the leaf.
        for (Deel &d : stukken) {
            d.positie.setZ(d.positie.z() + kBlad / 2);
            d.front = drager.front;
            d.beweging = drager.beweging;
            d.scharnier = drager.scharnier;
            d.draaipunt = drager.draaipunt;
            d.openHoek = drager.openHoek;
            d.schuif = drager.schuif;
            voeg(d);
        }
    }
    Q_UNUSED(zVoor);
}

// A fitting names its host after its own kind: "legplank_openvak1_0" stands in ("openvak1", 0).
std::optional<std::pair<QString, int>> hostNaam(const QString &naam)
{
    // The host name lies between the first and last underscore and the index follows the last,
    // e.g. "a_b_c_3" gives ("b_c", 3); a single underscore, an empty middle or a non-number after
    // the last gives nothing.
    const qsizetype eerste = naam.indexOf(QLatin1Char('_')), laatste = naam.lastIndexOf(QLatin1Char('_'));
    if (eerste < 0 || laatste <= eerste + 1) return std::nullopt;
    bool goed = false;
    const int index = naam.mid(laatste + 1).toInt(&goed);
    if (!goed) return std::nullopt;
    return std::pair{naam.mid(eerste + 1, laatste - eerste - 1), index};
}

// Where a fitting's or attribute's host stands.
std::optional<Element> hostVan(const Programma &p, const QString &naam, int index)
{
    const Element host = p.Tabel.FindElement(naam, index, false);
    // A free slot means the host was not found.
    if (host.isFree()) return std::nullopt;
    return host;
}

void Bouwer::interieur(const Element &e)
{
    const auto verwijzing = hostNaam(e.Naam);
    if (!verwijzing) return;
    const std::optional<Element> host = hostVan(p, verwijzing->first, verwijzing->second);
    if (!host) return;
    // A negative top means the fitting is parked outside its host and is not built.
    if (e.Top < 0) return; // parked outside its host
    const float Dh = diepteVan(*host);
    // It stays 3 cm shallower than its host, e.g. a host of 0.5 m and no own depth give 0.47 m,
    // starting just before the back panel.
    const float diep = std::min(e.Diepte > 0 ? meter(e.Diepte) : Dh, Dh - 0.03f);
    const QString textuur = begint(e.Naam, "glasplank") ? QStringLiteral("glas:helder") : houtDwars;
    // Fitting positions are relative to the host's top left corner.
    Deel d = blok(naamVan(e), host->Left + e.Left, host->Top + e.Top, e.Breedte, e.Hoogte, kAchterwand,
                  kAchterwand + diep, textuur);
    // Interior drawers also get a front picture at their front face.
    if (begint(e.Naam, "interieurlade") || begint(e.Naam, "uittrekla")) {
        Deel voor = d;
        voor.naam += QStringLiteral(" voorkant");
        voor.vorm = Vorm::Voorvlak;
        voor.maat.setZ(0);
        voor.positie.setZ(kAchterwand + diep + kVlakVoor);
        voor.textuur = Voorkantsleutel(e, p.Stijl.Houtsoort, p.Stijl.Kleurindex, QString());
        voeg(d);
        voeg(voor);
        return;
    }
    voeg(d);
}

void Bouwer::attribuut(const Element &e)
{
    // An attribute keeps its place on the sheet; its host only limits how deep it may go.
    const double left = e.Left, top = e.Top;
    // Without its own depth an attribute is 0.4 m deep, cut to 3 cm less than its host group's
    // depth.
    float diepte = e.Diepte > 0 ? meter(e.Diepte) : 0.4f;
    if (!e.Ouder.isEmpty())
        if (const std::optional<Element> host = hostVan(p, e.Ouder, e.OuderIndex))
            diepte = std::min(diepte, groepsdiepte.value(host->Groep, diepteVan(*host)) - 0.03f);
    const bool boek = begint(e.Naam, "boek");
    Deel kast =
        blok(naamVan(e), left, top, e.Breedte, e.Hoogte, kAchterwand + 0.01f, kAchterwand + 0.01f + diepte,
             boek ? QStringLiteral("kleur:#6b3a2a") : QStringLiteral("kleur:#2b2b2e"));
    Deel voor = kast;
    voor.naam += QStringLiteral(" voorkant");
    voor.vorm = Vorm::Voorvlak;
    voor.maat.setZ(0);
    // positie.z is the box's centre, so adding half the depth reaches its front face.
    voor.positie.setZ(kast.positie.z() + diepte / 2 + kVlakVoor);
    voor.textuur = Voorkantsleutel(e, p.Stijl.Houtsoort, p.Stijl.Kleurindex, QString());
    voeg(kast);
    voeg(voor);
}

QString glasKleur(const QString &blad)
{
    static const QHash<QString, QString> kleuren{
        {QStringLiteral("zwartglas"), QStringLiteral("glas:#202020")},
        {QStringLiteral("blauwglas"), QStringLiteral("glas:#3d6fb0")},
        {QStringLiteral("witglas"), QStringLiteral("glas:#e8ecef")},
        {QStringLiteral("paarsglas"), QStringLiteral("glas:#6b3f8a")},
        {QStringLiteral("roodglas"), QStringLiteral("glas:#a83232")},
        {QStringLiteral("oranjeglas"), QStringLiteral("glas:#d9822b")},
        {QStringLiteral("geelglas"), QStringLiteral("glas:#e3c74a")}};
    // Any other top name gets clear glass.
    return kleuren.value(blad, QStringLiteral("glas:helder"));
}

void Bouwer::constructie(const Element &e)
{
    const Groepsstijl &s = stijl(e.Groep);
    const float D = groepsdiepte.value(e.Groep, diepteVan(e));
    const QString n = naamVan(e);
    // Only the element named "achterkant" builds the carcass with its face frame.
    if (e.Naam == QLatin1String("achterkant")) {
        carcass(e);
    } else if (begint(e.Naam, "kop")) {
        // The top reaches Overstekachterkant behind the carcass and the rest of its depth in front.
        const float z0 = -float(s.Overstekachterkant) * kCm;
        const QString textuur = s.Blad.endsWith(QLatin1String("glas")) ? glasKleur(s.Blad) : houtDwars;
        voeg(blok(n, e.Left, e.Top, e.Breedte, e.Hoogte, z0, z0 + diepteVan(e), textuur));
    } else if (e.Naam == QLatin1String("plint")) {
        float diep = e.Diepte > 0 ? meter(e.Diepte) : D;
        // A recessed plinth is set back from the group's front by its recess in cm.
        if (s.Onderstel == QLatin1String("invallendeplint")) diep = D - float(s.InvallenPlintvoorkant) * kCm;
        voeg(blok(n, e.Left, e.Top, e.Breedte, e.Hoogte, 0, diep, houtDwars));
    } else if (e.Naam == QLatin1String("pootje")) {
        // Each foot of the front view stands at the front and, its twin, at the back.
        const float w = meter(e.Breedte);
        // A foot is as deep as it is wide; ball feet become spheres and stainless feet cylinders.
        const bool rond = s.Onderstel.startsWith(QLatin1String("bolpoten"));
        const bool rvs = s.Onderstel.startsWith(QLatin1String("rvspoten"));
        for (const auto &[kant, z0] :
             {std::pair{QStringLiteral("voor"), D - w}, std::pair{QStringLiteral("achter"), 0.0f}}) {
            Deel poot = blok(QStringLiteral("%1 %2").arg(n, kant), e.Left, e.Top, e.Breedte, e.Hoogte, z0,
                             z0 + w, rvs ? QStringLiteral("metaal:rvs") : hout);
            if (rond) poot.vorm = Vorm::Bol;
            if (rvs) poot.vorm = Vorm::Cilinder;
            voeg(poot);
        }
    } else if (e.Naam == QLatin1String("sierlijst")) {
        voeg(blok(n, e.Left, e.Top, e.Breedte, e.Hoogte, 0, diepteVan(e), houtDwars));
    } else if (e.Naam == QLatin1String("ornament")) {
        float Da = D;
        // An ornament sits in front of the first carcass of its group, or the group's front depth
        // when there is none, and is 1.5 cm thick with its picture just before it.
        for (const Element &a : p.Tabel.Slots())
            if (a.Naam == QLatin1String("achterkant") && a.Groep == e.Groep) {
                Da = meter(a.Diepte);
                break;
            }
        Deel d = blok(n, e.Left, e.Top, e.Breedte, e.Hoogte, Da, Da + 1.5f * kCm, hout);
        Deel voor = d;
        voor.naam += QStringLiteral(" voorkant");
        voor.vorm = Vorm::Voorvlak;
        voor.maat.setZ(0);
        voor.positie.setZ(Da + 1.5f * kCm + kVlakVoor);
        voor.textuur = Voorkantsleutel(e, p.Stijl.Houtsoort, p.Stijl.Kleurindex, QString());
        voeg(d);
        voeg(voor);
    }
}

void Bouwer::tafel()
{
    const Tafelgegevens &t = p.Tafel;
    // The table stands centred on the origin with the floor at y 0.
    scene.tafel = true;
    const float lengte = meter(t.Tafellengte), breedte = meter(t.Tafelbreedte);
    const float poot = meter(t.Pootbreedte), pootHoogte = meter(t.Poothoogte), dikte = meter(t.Bladdikte);
    const float ovKort = meter(t.Overstek), ovLang = meter(t.Overstek1);
    const QString tafelhout = QStringLiteral("hout:%1:%2:H").arg(p.Stijl.Houtsoort).arg(p.Stijl.Kleurindex);
    const QString poothout = QStringLiteral("hout:%1:%2:V").arg(p.Stijl.Houtsoort).arg(p.Stijl.Kleurindex);
    Deel blad{QStringLiteral("tafelblad"),       Vorm::Blok, QVector3D(0, pootHoogte + dikte / 2, 0),
              QVector3D(lengte, dikte, breedte), {},         tafelhout};
    voeg(blad);
    const Pootkeuze keuze = KiesPoot(p.Stijl.Houtsoort, GewonePoot(t.Tafelpoot).toInt());
    // Leg centres are inset from the top's edges by the overhang and half a leg, e.g. length 2.0
    // m, overhang 0.1 m and leg 0.08 m give px 0.86 m.
    const float px = lengte / 2 - ovKort - poot / 2, pz = breedte / 2 - ovLang - poot / 2;
    int nummer = 0;
    for (const auto &[sx, sz] : {std::pair{-1, 1}, std::pair{1, 1}, std::pair{-1, -1}, std::pair{1, -1}}) {
        Deel d{QStringLiteral("tafelpoot %1").arg(++nummer),
               Vorm::Blok,
               QVector3D(sx * px, pootHoogte / 2, sz * pz),
               QVector3D(poot, pootHoogte, poot),
               {},
               poothout};
        // Only turned legs become cylinders; every other leg is a square block.
        if (keuze.vorm == Pootvorm::Draaiprofiel) d.vorm = Vorm::Cilinder;
        voeg(d);
    }
    const float regel = meter(t.Dikteregel);
    if (regel > 0) {
        const float y = pootHoogte - regel / 2, dik = 2 * kCm;
        // Rails span between the legs' inner faces, e.g. px 0.86 m and leg 0.08 m give 1.64 m, and
        // lie on the legs' centre lines.
        const float lx = 2 * px - poot, lz = 2 * pz - poot;
        voeg(Deel{QStringLiteral("regel voor"),
                  Vorm::Blok,
                  QVector3D(0, y, pz),
                  QVector3D(lx, regel, dik),
                  {},
                  tafelhout});
        voeg(Deel{QStringLiteral("regel achter"),
                  Vorm::Blok,
                  QVector3D(0, y, -pz),
                  QVector3D(lx, regel, dik),
                  {},
                  tafelhout});
        voeg(Deel{QStringLiteral("regel links"),
                  Vorm::Blok,
                  QVector3D(-px, y, 0),
                  QVector3D(dik, regel, lz),
                  {},
                  tafelhout});
        voeg(Deel{QStringLiteral("regel rechts"),
                  Vorm::Blok,
                  QVector3D(px, y, 0),
                  QVector3D(dik, regel, lz),
                  {},
                  tafelhout});
        // Drawers in the long rails, spread evenly, sliding out at their own side.
        const float ladeB = meter(t.Ladebreedte), ladeH = regel - 2 * kCm;
        const QString metaal = QStringLiteral("metaal:messing");
        for (const auto &[aantal, kant] :
             {std::pair{int(t.Aantallades1), 1}, std::pair{int(t.Aantallades2), -1}}) {
            for (int i = 0; i < aantal; ++i) {
                // Drawer centres split the rail evenly, e.g. two drawers on 1.64 m sit at ±0.41 m.
                const float x = -lx / 2 + lx * (i + 0.5f) / aantal;
                Element e;
                e.Naam = QStringLiteral("tafellade");
                // Back drawers are numbered from 10 so their Front entries differ from the front
                // drawers' 0, 1, ….
                e.Index = qint16(kant > 0 ? i : 10 + i);
                const int front = nieuweFront(scene, e);
                const QVector3D schuif(0, 0, kant * 0.25f);
                const QString n =
                    QStringLiteral("tafellade %1%2").arg(kant > 0 ? "voor " : "achter ").arg(i + 1);
                // The front stands 1 mm outside the rail, at most 2 cm narrower than its share of
                // the rail, and front and knob slide 0.25 m outward on their own side.
                QList<Deel> stukken{Deel{n + QStringLiteral(" front"),
                                         Vorm::Blok,
                                         QVector3D(x, y, kant * (pz + dik / 2 + 0.001f)),
                                         QVector3D(std::min(ladeB, lx / aantal - 0.02f), ladeH, dik),
                                         {},
                                         poothout},
                                    Deel{n + QStringLiteral(" knop"),
                                         Vorm::Bol,
                                         QVector3D(x, y, kant * (pz + dik + 0.012f)),
                                         QVector3D(0.025f, 0.025f, 0.02f),
                                         {},
                                         metaal}};
                for (Deel &d : stukken) {
                    d.front = front;
                    d.beweging = Beweging::Schuiven;
                    d.schuif = schuif;
                    voeg(d);
                }
            }
        }
    }
}

} // namespace

QString Voorkantsleutel(const Element &e, const QString &houtsoort, int kleur, const QString &profiel)
{
    // Everything that changes a front's picture goes into the key, so equal fronts share one
    // material in SchrijfGlb, whose "voorkant:" prefix test makes them alpha-masked.
    return QStringLiteral("voorkant:%1#%2#%3|%4x%5|s%6|b%7|h%8|%9:%10|%11")
        .arg(e.Naam)
        .arg(e.Index)
        .arg(e.Groep)
        .arg(e.Breedte)
        .arg(e.Hoogte)
        .arg(e.Soort)
        .arg(e.Beslag)
        .arg(e.Scharnieren)
        .arg(houtsoort)
        .arg(kleur)
        .arg(profiel);
}

QVector3D Scharnieras(Scharnier s)
{
    // Side hinges turn about the vertical axis, top and bottom hinges about x; no hinge gives a
    // zero axis.
    switch (s) {
    case Scharnier::Links:
    case Scharnier::Rechts:
        return QVector3D(0, 1, 0);
    case Scharnier::Onder:
    case Scharnier::Boven:
        return QVector3D(1, 0, 0);
    case Scharnier::Geen:
        break;
    }
    return QVector3D();
}

QMatrix4x4 Plaatsing(const Deel &d, float t)
{
    // t is the opening fraction: 0 closed, 1 fully open.
    t = std::clamp(t, 0.0f, 1.0f);
    QMatrix4x4 m;
    // Read from the bottom up: the unit shape is scaled to maat, turned by draaiing, moved to
    // positie, and only then opened in room coordinates.
    if (d.beweging == Beweging::Schuiven) m.translate(d.schuif * t);
    if (d.beweging == Beweging::Draaien) {
        m.translate(d.draaipunt);
        m.rotate(d.openHoek * t, Scharnieras(d.scharnier));
        m.translate(-d.draaipunt);
    }
    if (d.beweging == Beweging::Oprollen) {
        // Shrinks towards its hinge edge: the slats wind onto the roll there.
        QVector3D schaal(1, 1, 1);
        // The shutter shrinks about its hinge edge to 10% at t 1, e.g. 55% at t 0.5.
        if (d.scharnier == Scharnier::Boven || d.scharnier == Scharnier::Onder)
            schaal.setY(1 - 0.9f * t);
        else
            schaal.setX(1 - 0.9f * t);
        m.translate(d.draaipunt);
        m.scale(schaal);
        m.translate(-d.draaipunt);
    }
    m.translate(d.positie);
    m.rotate(d.draaiing.z(), 0, 0, 1);
    m.rotate(d.draaiing.y(), 0, 1, 0);
    m.rotate(d.draaiing.x(), 1, 0, 0);
    m.scale(d.maat);
    return m;
}

std::optional<Deel> ZoekDeel(const Scene &s, const QString &naam)
{
    // The first part with that name, as a copy.
    for (const Deel &d : s.delen)
        if (d.naam == naam) return d;
    return std::nullopt;
}

Scene BouwScene(const Programma &p, bool tafel, const Besturingsbron *bron)
{
    Bouwer b{p, bron, {}, {}, {}, {}, {}};
    b.hout = QStringLiteral("hout:%1:%2:V").arg(p.Stijl.Houtsoort).arg(p.Stijl.Kleurindex);
    b.houtDwars = QStringLiteral("hout:%1:%2:H").arg(p.Stijl.Houtsoort).arg(p.Stijl.Kleurindex);
    if (tafel) {
        b.tafel();
    } else {
        // The floor is under the lowest part, the centre line halfway between the outer edges.
        double minx = 1e9, maxx = -1e9, maxy = -1e9;
        for (const Element &e : p.Tabel.Slots()) {
            // Interior fittings and attributes do not count for the floor or the centre line.
            if (e.isFree() || IsInterieur(e.Onderdeel) || IsAttribuut(e.Onderdeel)) continue;
            minx = std::min<double>(minx, e.Left);
            maxx = std::max<double>(maxx, e.Left + e.Breedte);
            maxy = std::max<double>(maxy, e.Top + e.Hoogte);
            if (IsVoorkant(e.Onderdeel))
                b.groepsdiepte[e.Groep] = std::max(b.groepsdiepte.value(e.Groep, 0.0f), meter(e.Diepte));
        }
        // With no element left, an empty scene comes back without a bounding box.
        if (minx > maxx) return b.scene;
        b.o.vloerTop = maxy;
        b.o.midden = (minx + maxx) / 2;
        // Every element is placed after groepsdiepte is complete, so each front aligns with its
        // group's deepest front regardless of order.
        for (const Element &e : p.Tabel.Slots()) {
            if (e.isFree()) continue;
            if (IsVoorkant(e.Onderdeel))
                b.voorkant(e);
            else if (IsInterieur(e.Onderdeel))
                b.interieur(e);
            else if (IsAttribuut(e.Onderdeel))
                b.attribuut(e);
            else if (IsConstructie(e.Onderdeel))
                b.constructie(e);
        }
    }
    // The bounding box, closed.
    bool eerste = true;
    for (const Deel &d : b.scene.delen) {
        const QMatrix4x4 m = Plaatsing(d, 0);
        for (int i = 0; i < 8; ++i) {
            // The eight corners of the unit cube, mapped through each part's closed matrix, widen
            // the box.
            const QVector3D hoek =
                m.map(QVector3D(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
            if (eerste) {
                b.scene.min = b.scene.max = hoek;
                eerste = false;
            }
            for (int a = 0; a < 3; ++a) {
                b.scene.min[a] = std::min(b.scene.min[a], hoek[a]);
                b.scene.max[a] = std::max(b.scene.max[a], hoek[a]);
            }
        }
    }
    return b.scene;
}

} // namespace Scene3D
