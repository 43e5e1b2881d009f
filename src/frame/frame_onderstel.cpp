/*
 * Builds the base of one group, first a plinth record and then the foot records, each handed to
 * the Deelmaker callback maak in that order. Onderstel reads the frame sizes from the group style.
 * It lets MaakPlint place a plinth for the plinth codes and the ball-foot codes, then looks the
 * code up in kVoeten to place the side and middle feet. Heights and widths left at 0 are written
 * back into the Groepsstijl with their defaults, so the style changes as a side effect. A false
 * from maak stops the parts that would follow.
 */
#include "frame/frame_onderstel.h"
#include "frame/framematen.h"
#include "style/group_style.h"
#include <cmath>

namespace
{
// Onderdeel numbers given to the plinth records and the foot records.
enum Soorten { kPlint = 62, kPootje = 63 };

// The plinth of a plinth base stands this far out from the carcass and this far up behind it.
constexpr int kPlintOversteek = 54;
constexpr int kPlintOverlap = 21;
// Ball feet hang under their plinth.
constexpr int kBolVoetOnderPlint = 84;

// One row per foot code. code is compared with the style's Onderstel, and soort goes into each
// foot record unless the feet are tapered. bol marks ball feet, which hang under a plinth and
// always get both side feet.
struct Voetsoort {
    const char *code;
    int soort;
    int hoogte, breedte; // defaults, sheet twips
    bool bol;
};
const Voetsoort kVoeten[] = {{"bolpoten", 1, 255, 270, true},   {"bolpotenklein", 0, 150, 180, true},
                             {"blokpoten", 2, 255, 195, false}, {"blokken", 3, 240, 240, false},
                             {"rvspoten", 4, 240, 240, false},  {"rvspotenklein", 5, 240, 150, false},
                             {"tapsepoten", 6, 240, 240, false}};

// Linear search over kVoeten. It returns null for codes without feet, such as the plinth bases,
// and Onderstel then stops after the plinth.
const Voetsoort *ZoekVoet(const QString &code)
{
    for (const Voetsoort &v : kVoeten)
        if (code == QLatin1String(v.code)) return &v;
    return nullptr;
}

bool MaakPlint(const Deelmaker &maak, int groep, const Voorkantmaten &v, const Framematen &m, Groepsstijl &s)
{
    const QString &code = s.Onderstel;
    // The carcass width including both side stiles.
    const int binnen = (v.M - v.O) + m.ZL + m.ZR;
    if (code == QLatin1String("invallendeplint")) {
        if (s.Hoogteplint == 0) s.Hoogteplint = 105;
        const int inval = Twips(s.InvallenPlintzijkant);
        return maak(Deel{.naam = QStringLiteral("plint"),
                         .index = groep - 1,
                         .onderdeel = kPlint,
                         .soort = 2,
                         .groep = groep,
                         .left = v.O - m.ZL + inval,
                         .top = v.N + m.OR,
                         .breedte = binnen - 2 * inval,
                         .hoogte = s.Hoogteplint,
                         .diepte = v.D - Twips(s.InvallenPlintvoorkant)});
    }
    const bool hoog = code == QLatin1String("hogeplint");
    // Any other code builds no plinth. It returns true so that the construction goes on.
    if (!hoog && code != QLatin1String("bolpoten") && code != QLatin1String("bolpotenklein")) return true;
    if (s.Hoogteplint == 0) s.Hoogteplint = qint16(hoog ? 330 : 105);
    // A side without plinth: the plinth starts at the carcass there instead of standing out.
    const bool zonderLinks = s.Zonderplintlinks == 1, zonderRechts = s.Zonderplintrechts == 1;
    // a moves the left edge in and b shortens the width. With binnen 3000 and both sides out: left
    // v.O−ZL−54, width 3108. No plinth right: same left, width 3054, ending flush with the carcass
    // right. No plinth left: left v.O−ZL, width 3054. Neither side: flush both sides, width 3000.
    int soort = 0, a = 0, b = 0;
    if (zonderLinks && zonderRechts) {
        soort = 3, a = kPlintOversteek, b = 2 * kPlintOversteek;
    } else if (zonderRechts) {
        soort = 4, b = kPlintOversteek;
    } else if (zonderLinks) {
        soort = 5, a = kPlintOversteek, b = kPlintOversteek;
    }
    return maak(Deel{.naam = QStringLiteral("plint"),
                     .index = groep - 1,
                     .onderdeel = kPlint,
                     .soort = soort,
                     .groep = groep,
                     .left = v.O - kPlintOversteek - m.ZL + a,
                     .top = v.N + m.OR - kPlintOverlap,
                     .breedte = binnen + 2 * kPlintOversteek - b,
                     .hoogte = s.Hoogteplint,
                     .diepte = v.D + kPlintOversteek});
}
} // namespace

QList<int> Middenpoten(int x, int w, int voet)
{
    // Thresholds are 13500, 9000 and 4500 twips, and the loop places n−1 feet. Example: x 0, w
    // 6000, voet 240 gives n 2 and one foot at 3000−120 = 2880.
    const int n = w > Twips(450) ? 4 : w > Twips(300) ? 3 : w > Twips(150) ? 2 : 0;
    QList<int> lefts;
    for (int i = 1; i < n; ++i)
        lefts.append(int(std::lround(x + double(w) * i / n - voet / 2.0)));
    return lefts;
}

bool Onderstel(Groepsstijl &s, int groep, const Voorkantmaten &v, int &pootnummer, const Deelmaker &maak)
{
    const Framematen m = Framematen::Van(s);
    if (!MaakPlint(maak, groep, v, m, s)) return false;

    const Voetsoort *voet = ZoekVoet(s.Onderstel);
    if (!voet) return true;
    if (s.Hoogtepoten == 0) s.Hoogtepoten = qint16(voet->hoogte);
    if (s.Breedtepoten == 0) s.Breedtepoten = qint16(voet->breedte);
    // The feet stand under the group's carcass.
    const int X = v.O - m.ZL, W = (v.M - v.O) + m.ZL + m.ZR, w = s.Breedtepoten;
    // Ball feet start 84 twips lower, under their plinth.
    const int top = v.N + m.OR + (voet->bol ? kBolVoetOnderPlint : 0);
    const bool taps = s.Onderstel == QLatin1String("tapsepoten");

    // pootnummer is advanced when the record is built, before maak answers, so each call uses up
    // one index.
    const auto poot = [&](int left, int soort) {
        return maak(Deel{.naam = QStringLiteral("pootje"),
                         .index = pootnummer++,
                         .onderdeel = kPootje,
                         .soort = soort,
                         .groep = groep,
                         .left = left,
                         .top = top,
                         .breedte = w,
                         .hoogte = s.Hoogtepoten,
                         .diepte = 0});
    };
    // Ball feet always get both side feet; other feet get one only on a flagged side. Tapered feet
    // use soort 6 on the left, 7 on the right and 3 in the middle.
    if ((voet->bol || s.Pootzijkantlinks == 1) && !poot(X, taps ? 6 : voet->soort)) return false;
    // The right foot is placed so that its right edge meets the carcass right.
    if ((voet->bol || s.Pootzijkantrechts == 1) && !poot(X + W - w, taps ? 7 : voet->soort)) return false;
    if (s.Extrapoten == 1)
        for (const int left : Middenpoten(X, W, w))
            if (!poot(left, taps ? 3 : voet->soort)) return false;
    return true;
}
