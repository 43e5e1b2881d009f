/*
 * Maps a wood name and leg number to a leg shape. Turned legs get spans over the outline and ring
 * tables kept here, inner-tapered legs carry their break and foot fractions, and the others get
 * only their kind. Numbers not listed give Geen.
 */
#include "pictures/tafelpootvormen.h"

namespace
{
// Each outline starts at {0, 0} and its y values only grow. This one ends at y 400, the full 75
// cm.
constexpr Punt kGrenen2[] = {{0, 0},    {0, 116},  {3, 128}, {1, 131},  {1, 137},  {7, 140}, {10, 148},
                             {5, 154},  {1, 158},  {1, 173}, {11, 185}, {11, 191}, {5, 198}, {1, 207},
                             {3, 239},  {10, 305}, {7, 311}, {5, 317},  {2, 318},  {1, 322}, {2, 325},
                             {9, 329},  {8, 335},  {5, 336}, {4, 338},  {1, 340},  {1, 345}, {6, 350},
                             {13, 360}, {14, 372}, {15, 400}};
// Every ring is also a point of its outline; here there are six.
constexpr Punt kGrenen2Ringen[] = {{3, 128}, {10, 148}, {11, 185}, {1, 322}, {9, 329}, {1, 345}};

// Ends at y 230, which at kProfieleenheid is 230 x 0.1875 = 43.125 cm.
constexpr Punt kGrenen3[] = {{0, 0},   {0, 91},  {3, 93},  {1, 97},   {2, 100}, {6, 107}, {6, 112},
                             {2, 115}, {2, 117}, {5, 119}, {1, 124},  {1, 137}, {2, 150}, {5, 162},
                             {9, 177}, {7, 178}, {5, 184}, {3, 189},  {4, 195}, {1, 198}, {2, 203},
                             {5, 205}, {5, 210}, {9, 215}, {12, 223}, {12, 230}};
constexpr Punt kGrenen3Ringen[] = {{3, 93},  {6, 107}, {2, 115}, {5, 119},
                                   {1, 137}, {9, 177}, {4, 195}, {5, 205}};

constexpr Punt kEiken3[] = {{0, 0},   {0, 114}, {5, 120}, {1, 124}, {1, 128}, {4, 132}, {4, 136}, {8, 140},
                            {7, 144}, {5, 146}, {5, 150}, {2, 153}, {1, 157}, {1, 165}, {4, 172}, {7, 175},
                            {7, 179}, {9, 182}, {6, 187}, {2, 189}, {2, 193}, {6, 197}, {3, 204}, {1, 214},
                            {1, 243}, {4, 265}, {6, 305}, {5, 317}, {3, 318}, {4, 323}, {1, 324}, {1, 330},
                            {4, 334}, {5, 337}, {7, 341}, {7, 347}, {4, 349}, {4, 354}, {1, 357}, {1, 367},
                            {3, 370}, {5, 373}, {5, 377}, {9, 379}, {9, 400}};
constexpr Punt kEiken3Ringen[] = {{5, 120}, {4, 132}, {5, 150}, {7, 175}, {6, 187},
                                  {6, 197}, {5, 317}, {7, 347}, {4, 354}, {5, 373}};

// One ring near the top, then a single straight line down to the foot.
constexpr Punt kEiken4[] = {{0, 0}, {0, 96}, {2, 100}, {0, 101}, {8, 400}};
constexpr Punt kEiken4Ringen[] = {{2, 100}};

constexpr Punt kEiken7[] = {{0, 0}, {0, 88}, {2, 91}, {0, 93}, {7, 262}};
constexpr Punt kEiken7Ringen[] = {{2, 91}};

constexpr Punt kEiken9[] = {{0, 0},   {0, 90},  {2, 95},  {5, 99},  {3, 103}, {2, 107},  {3, 111},
                            {8, 114}, {8, 120}, {7, 121}, {6, 126}, {3, 129}, {1, 135},  {2, 148},
                            {5, 156}, {9, 165}, {9, 180}, {8, 184}, {5, 186}, {5, 190},  {5, 192},
                            {1, 194}, {1, 199}, {7, 204}, {7, 208}, {9, 212}, {12, 216}, {12, 230}};
constexpr Punt kEiken9Ringen[] = {{5, 99}, {8, 114}, {8, 120}, {6, 126}, {8, 184}, {5, 190}, {7, 204}};

// A choice with only the kind set: empty profile spans, and breuk and voet at zero.
Pootkeuze Vorm(Pootvorm vorm)
{
    Pootkeuze poot;
    poot.vorm = vorm;
    return poot;
}

} // namespace

Pootkeuze KiesPoot(const QString &houtsoort, int nummer)
{
    // Only an exact "grenen" picks the pine numbers; every other name, "eiken" or not, falls
    // through to the oak numbers below.
    if (houtsoort == QLatin1String("grenen")) {
        switch (nummer) {
        case 2:
            // The tables have static storage, so the returned spans stay valid for the whole run.
            return {Pootvorm::Draaiprofiel, {kGrenen2, kGrenen2Ringen}};
        case 3:
            return {Pootvorm::Draaiprofiel, {kGrenen3, kGrenen3Ringen}};
        case 1:
            // The slant starts at 0.35 of the height, and half the width is left at the foot.
            return {Pootvorm::BinnenTaps, {{}, {}}, 0.35, 0.5};
        case 5:
            return {Pootvorm::BinnenTaps, {{}, {}}, 0.5, 0.7};
        case 16:
        case 17:
            return Vorm(Pootvorm::Taps);
        default:
            break;
        }
        // Rechthoek covers 4 and 6 to 15. Zero, negative numbers and 18 upward end as Geen.
        if (nummer == 4 || (nummer >= 6 && nummer <= 15)) return Vorm(Pootvorm::Rechthoek);
        return {};
    }
    switch (nummer) {
    case 3:
        return {Pootvorm::Draaiprofiel, {kEiken3, kEiken3Ringen}};
    case 4:
        return {Pootvorm::Draaiprofiel, {kEiken4, kEiken4Ringen}};
    case 7:
        return {Pootvorm::Draaiprofiel, {kEiken7, kEiken7Ringen}};
    case 9:
        return {Pootvorm::Draaiprofiel, {kEiken9, kEiken9Ringen}};
    case 15:
    case 16:
        return Vorm(Pootvorm::Taps);
    default:
        break;
    }
    // Oak numbers 3, 4, 7, 9, 15 and 16 were handled above. Any number not listed here is Geen.
    if (nummer == 1 || nummer == 2 || nummer == 5 || nummer == 6 || nummer == 8 ||
        (nummer >= 10 && nummer <= 14))
        return Vorm(Pootvorm::Rechthoek);
    return {};
}
