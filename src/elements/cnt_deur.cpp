/*
 * Builds and arranges a door control of one to three leaves out of numbered picture parts. The
 * constructor creates every part once, back to front and hidden, so later steps only find, size,
 * show and hide them. Soort is read as a profile (Soort div 6) and a kind (Soort mod 6), and
 * Status as which leaf stands open. layout places the edge strips, sets visibility, places the
 * knobs with the group's stile width, and lays out each leaf's nine frame pieces, lower panel,
 * middle rail and raised panels. It then places the hinges, the glazing bars (which read the panel
 * rectangles the leaves just got) and the interior. onInitialize must store the imgGlas and
 * imgRookglas pictures before loadPictures, which copies them into the panels.
 */
#include "elements/cnt_deur.h"
#include "elements/cnt_deur_delen.h"
#include <array>
#include <cmath>
#include <iterator>

using namespace Deurdelen;

namespace
{

constexpr double kSchaal = 30;      // sheet twips per cm
constexpr double kTallAbove = 4200; // 140 cm
constexpr double kVlakFrame = 150;
constexpr double kRaisedBorder = 120; // B
constexpr double kBar = 90;
// A glazed panel gets floor(size / 750) panes, at least one, and two when a single pane would be
// over 600 (see count in placeGlazingBars).
constexpr double kPaneTarget = 750;
constexpr double kTwoPanesAbove = 600;
// Width of each strip of the romantic interior picture.
constexpr double kRomanticStrip = 420;
// Leaf slots per part family; the lower raised panels use slots 3 to 5, one for each leaf slot.
constexpr int kSlots = 3;

const QString kDeur = QStringLiteral("imgDeur");
const QString kDeurpen = QStringLiteral("imgDeurpen");
const QString kBossing = QStringLiteral("imgDeurbossing");
const QString kContradubbel = QStringLiteral("imgContradubbel");
const QString kPendubbel = QStringLiteral("imgPendubbel");
const QString kZijkant = QStringLiteral("imgZijkant");
const QString kZijschot = QStringLiteral("imgZijschot");
const QString kVerticaal = QStringLiteral("imgVerticaal");
const QString kHorizontaal = QStringLiteral("imgHorizontaal");
const QString kOpenvak = QStringLiteral("imgOpenvak");
const QString kGlas = QStringLiteral("imgGlas");
const QString kRookglas = QStringLiteral("imgRookglas");

// A door asks for its part names thousands of times on a big design; the numbered names of the five
// families are made once and shared.
QString piece(const QString &family, int n)
{
    // Only arguments that are these very constants, compared by address below, get a cached name;
    // an equal string held elsewhere, or n outside 0 to 10, is built afresh at the last line.
    static const std::array<const QString *, 5> families = {&kDeur, &kDeurpen, &kBossing, &kContradubbel,
                                                            &kPendubbel};
    // Filled once, on the first call: for each family the names numbered 0 to 10, so piece(kDeur,
    // 5) returns the stored kDeur + "5".
    static const std::array<std::array<QString, 11>, 5> names = [] {
        std::array<std::array<QString, 11>, 5> made;
        for (size_t f = 0; f < families.size(); ++f)
            for (int i = 0; i <= 10; ++i)
                made[f][size_t(i)] = *families[f] + QString::number(i);
        return made;
    }();
    if (n >= 0 && n <= 10)
        for (size_t f = 0; f < families.size(); ++f)
            if (&family == families[f]) return names[f][size_t(n)];
    return family + QString::number(n);
}

// Glass codes 1, 3 and 4 put clear glass in panel 5; code 2 is smoked glass throughout (see
// loadPictures), and only code 4 also gets glazing bars.
bool clearGlass(int glas)
{
    return glas == 1 || glas == 3 || glas == 4;
}

// The panels of all doors share one board picture. Each panel shows a window of it from its top-left
// corner, where the frame's shadow lies, cut off at its own width and length, so leaves side by side,
// neighbouring doors and the upper and lower panels of one leaf show different wood.
QRectF PanelWindow(int n)
{
    // Each entry is {width, height} as a fraction of the board picture; n wraps round the five
    // entries, so n = 7 takes {0.9, 0.78}.
    static constexpr double kWindows[][2] = {{1.0, 1.0}, {0.8, 0.62}, {0.9, 0.78}, {0.74, 0.5}, {0.86, 0.88}};
    const auto &w = kWindows[n % int(std::size(kWindows))];
    return QRectF(0, 0, w[0], w[1]);
}

} // namespace

cntDeur::cntDeur(QString arrayName, int index, const ControlPictureSource *source)
    : ElementControl(QStringLiteral("cntDeur"), std::move(arrayName), index)
{
    // Created back to front: the interior behind everything, then the strips seen when a leaf is
    // open, the leaves, the glazing bars, hinges and knobs.
    ensurePart(kOpenvak, 0, PartKind::Picture);
    // One edge strip and one partition strip per side; layout puts index 0 on the left and index 1
    // on the right.
    for (int i = 0; i < 2; ++i) {
        ensurePart(kZijkant, i, PartKind::Picture);
        ensurePart(kZijschot, i, PartKind::Picture);
    }
    // Per slot: ten pieces in each of the two frame families, an upper (j) and a lower (j + 3)
    // raised panel of nine pieces, and three middle rail pieces in each rail family.
    for (int j = 0; j < kSlots; ++j) {
        for (int n = 1; n <= 10; ++n)
            ensurePart(piece(kDeur, n), j, PartKind::Picture);
        for (int n = 1; n <= 10; ++n)
            ensurePart(piece(kDeurpen, n), j, PartKind::Picture);
        for (int set : {j, j + kSlots})
            for (int n = 1; n <= 9; ++n)
                ensurePart(piece(kBossing, n), set, PartKind::Picture);
        for (int n = 1; n <= 3; ++n) {
            ensurePart(piece(kContradubbel, n), j, PartKind::Picture);
            ensurePart(piece(kPendubbel, n), j, PartKind::Picture);
        }
    }
    ensurePart(kVerticaal, 0, PartKind::Picture);
    ensurePart(kHorizontaal, 0, PartKind::Picture);
    // Two hinge pairs, each a top and a bottom hinge, are sized once here; placeHinges only moves
    // them.
    for (int pair = 0; pair < 2; ++pair) {
        ensurePart(kScharnier1, pair, PartKind::Picture).rect.setSize(QSizeF(kHingeW, kHingeH));
        ensurePart(kScharnier2, pair, PartKind::Picture).rect.setSize(QSizeF(kHingeW, kHingeH));
    }
    for (int i = 0; i < 3; ++i)
        ensurePart(kKnob, i, PartKind::Picture).natural = true;
    ensurePart(kGlas, 0, PartKind::Picture);
    // Nine smoked glass pictures, one per frame piece; loadPictures gives piece n the picture at
    // index n - 1.
    for (int i = 0; i < 9; ++i)
        ensurePart(kRookglas, i, PartKind::Picture);
    // Nothing shows before the first layout.
    for (const ControlPart &p : parts())
        findPart(p.name, p.index)->visible = false;
    if (source) setPictureSource(source);
    finishConstruction();
}

// Example: Soort 14 gives 14 / 6 = 2, Bossing, and kind 14 % 6 = 2; Soort 20 gives 3 and Soort 30
// gives 5, and both are Vlak.
cntDeur::Profile cntDeur::profile() const
{
    const int p = m_soort / 6;
    return (p == Contra || p == Pen || p == Bossing) ? static_cast<Profile>(p) : Vlak;
}

int cntDeur::kind() const
{
    return m_soort % 6;
}

// Kind 0 is one leaf in slot 0, kind 1 one leaf in slot 1, kinds 2 to 4 two leaves, and kind 5
// three. Any other kind, such as one from a negative Soort, has no leaves, and layout then places
// none.
QList<int> cntDeur::leafSlots() const
{
    switch (kind()) {
    case 0:
        return {0};
    case 1:
        return {1};
    case 2:
    case 3:
    case 4:
        return {0, 1};
    case 5:
        return {0, 1, 2};
    default:
        return {};
    }
}

// k counts leaves from the left, not slots. Status 1 opens the first leaf and, in kinds 2 and 3,
// every leaf; Status 2 opens the second and Status 3 the third; any other Status keeps them all
// closed.
bool cntDeur::leafOpen(int k) const
{
    const int kd = kind();
    switch (m_status) {
    case 1:
        return k == 0 || kd == 2 || kd == 3;
    case 2:
        return k == 1;
    case 3:
        return k == 2;
    default:
        return false;
    }
}

QRectF cntDeur::Interieurvenster() const
{
    const QRectF geheel(0, 0, Width(), Height());
    const int kd = kind();
    // Kinds 0 to 3 show the interior over the whole control. Kinds 4 and 5 show it only over their
    // open leaves, and give an empty rectangle when none is open.
    if (kd != 4 && kd != 5) return geheel;
    // The leaves lie side by side as the layout puts them; fittings show through the open ones only.
    const int n = static_cast<int>(leafSlots().size());
    // Same leaf width as layout uses for two or more leaves, with the last leaf ending at Width().
    // Example: Width 2999, kind 5, Status 2: lw is 1000, and the window runs from 1000 to 2000.
    const double lw = (Width() + 1) / n;
    QRectF venster;
    for (int k = 0; k < n; ++k) {
        if (!leafOpen(k)) continue;
        const double x1 = k == n - 1 ? Width() : (k + 1) * lw;
        venster |= QRectF(k * lw, 0, x1 - k * lw, Height());
    }
    return venster;
}

bool cntDeur::hasMiddleRail() const
{
    return Height() > kTallAbove && profile() != Vlak && m_glas != 4;
}

double cntDeur::FrameMeasure(double cm)
{
    // The division truncates: 5.0 cm is 150 twips, 150 / 15 * 15 + 15 = 165, so an exact multiple
    // still gains 15.
    const auto twips = static_cast<long long>(std::nearbyint(cm * kSchaal));
    return static_cast<double>(twips / 15 * 15 + 15);
}

double cntDeur::stileFromSetting() const
{
    // Without a picture source the measure is FrameMeasure(0) = 15.
    return FrameMeasure(source() ? source()->stileWidthCm() : 0.0);
}

double cntDeur::railFromSetting() const
{
    return FrameMeasure(source() ? source()->railHeightCm() : 0.0);
}

void cntDeur::show(const QString &name, int index, bool visible)
{
    // A name and index with no part is ignored.
    if (ControlPart *p = findPart(name, index)) p->visible = visible;
}

// --- Layout ---

void cntDeur::layout()
{
    const double w = Width(), h = Height();
    // Edge strips are 75 wide and 15 in from each side; the partitions are 60 wide and 135 in.
    findPart(kZijkant, 0)->rect = QRectF(15, 0, 75, h);
    findPart(kZijkant, 1)->rect = QRectF(w - 90, 0, 75, h);
    findPart(kZijschot, 0)->rect = QRectF(135, 0, 60, h);
    findPart(kZijschot, 1)->rect = QRectF(w - 195, 0, 60, h);

    // Frame, panel, rail and side visibility come from Status and Soort here; knobs, hinges, bars
    // and interior are shown or hidden by their own steps below.
    setVisibilityByState();

    double s = stileFromSetting();
    double r = railFromSetting();
    // Knobs are centred in the group's stile even on a vlak door, whose frame members are then
    // forced to 150.
    placeHardware(s);
    if (profile() == Vlak) s = r = kVlakFrame;

    const QList<int> leaves = leafSlots();
    const int n = static_cast<int>(leaves.size());
    if (n > 0) {
        // One leaf spans the full width; more leaves share Width + 1. Example: Width 1799 with two
        // leaves gives lw 900, leaf 0 from 0 to 900 and leaf 1 from 900 to 1799.
        const double lw = n == 1 ? w : (w + 1) / n;
        for (int k = 0; k < n; ++k)
            layoutLeaf(k, leaves[k], lw, s, r);
    }
    // Glazing bars read the panel rectangles layoutLeaf just set, so they must come after the
    // leaves.
    placeHinges();
    placeGlazingBars();
    placeInterior();
}

void cntDeur::setVisibilityByState()
{
    // Every frame, raised panel, rail and side part is hidden first, so only what the current
    // Soort and Status need is shown below.
    for (int j = 0; j < kSlots; ++j) {
        for (int n = 1; n <= 10; ++n) {
            show(piece(kDeur, n), j, false);
            show(piece(kDeurpen, n), j, false);
        }
        for (int n = 1; n <= 9; ++n) {
            show(piece(kBossing, n), j, false);
            show(piece(kBossing, n), j + kSlots, false);
        }
        for (int n = 1; n <= 3; ++n) {
            show(piece(kContradubbel, n), j, false);
            show(piece(kPendubbel, n), j, false);
        }
    }
    for (int i = 0; i < 2; ++i) {
        show(kZijkant, i, false);
        show(kZijschot, i, false);
    }

    const Profile prof = profile();
    const QString &family = prof == Pen ? kDeurpen : kDeur;
    const QString &rail = prof == Pen ? kPendubbel : kContradubbel;
    const bool tall = hasMiddleRail();
    // Glass in a raised-panel door replaces the raised panel; smoked glass is treated like clear
    // glass there, as no raised panel of smoked glass exists.
    const bool glassPanel = clearGlass(m_glas) || m_glas == 2;
    // Codes 1 and 2 also glaze the lower panel under a middle rail; code 3 keeps it as a raised
    // panel.
    const bool glassBelow = m_glas == 1 || m_glas == 2;
    const int kd = kind();
    const QList<int> leaves = leafSlots();
    for (int k = 0; k < leaves.size(); ++k) {
        const int slot = leaves[k];
        if (leafOpen(k)) {
            // An open leaf shows only its edge strip, and only in kinds 0 to 3, whose slots are 0
            // or 1; kind 3 with Status 1 also shows both partitions.
            if (kd >= 0 && kd <= 3) show(kZijkant, slot, true);
            if (kd == 3 && m_status == 1) {
                show(kZijschot, 0, true);
                show(kZijschot, 1, true);
            }
            continue;
        }
        // A closed leaf shows its eight frame members around panel 5.
        for (int n = 1; n <= 9; ++n)
            if (n != 5) show(piece(family, n), slot, true);
        if (prof != Bossing) {
            show(piece(family, 5), slot, true);
            if (tall) show(piece(family, 10), slot, true);
        } else {
            // A raised-panel leaf shows panel 5 only as glass; without glass the nine raised
            // pieces fill it. Under a middle rail, panel 10 or the lower raised set in slot + 3 is
            // chosen the same way.
            show(piece(family, 5), slot, glassPanel);
            for (int n = 1; n <= 9; ++n)
                show(piece(kBossing, n), slot, !glassPanel);
            if (tall) {
                show(piece(family, 10), slot, glassBelow);
                for (int n = 1; n <= 9; ++n)
                    show(piece(kBossing, n), slot + kSlots, !glassBelow);
            }
        }
        // Vlak doors never reach this, since hasMiddleRail is false for them.
        if (tall)
            for (int n = 1; n <= 3; ++n)
                show(piece(rail, n), slot, true);
    }
}

// Lays out one leaf between x0 and x1 as a keypad of frame pieces: 1 to 3 the top rail, 4 and 6
// the stiles, 7 to 9 the bottom rail, 5 the panel, and 10 the lower panel under a middle rail.
void cntDeur::layoutLeaf(int k, int slot, double lw, double s, double r)
{
    const double w = Width(), h = Height();
    const double x0 = k * lw;
    const double x1 = k == static_cast<int>(leafSlots().size()) - 1 ? w : (k + 1) * lw;
    const QString &family = profile() == Pen ? kDeurpen : kDeur;
    auto p = [&](int n) -> QRectF & { return findPart(piece(family, n), slot)->rect; };

    // Widths change only when the leaf is wider than two stiles, and heights only when it is
    // taller than two rails; otherwise the previous sizes stay.
    if (lw > 2 * s) {
        for (int n : {1, 3, 4, 6, 7, 9})
            p(n).setWidth(s);
        for (int n : {2, 5, 8, 10})
            p(n).setWidth(lw - 2 * s);
    }
    if (h > 2 * r) {
        for (int n : {1, 2, 3, 7, 8, 9})
            p(n).setHeight(r);
        for (int n : {4, 5, 6})
            p(n).setHeight(h - 2 * r);
    }
    for (int n : {1, 4, 7})
        p(n).moveLeft(x0);
    for (int n : {2, 5, 8, 10})
        p(n).moveLeft(x0 + s);
    for (int n : {3, 6, 9})
        p(n).moveLeft(x1 - s);
    for (int n : {1, 2, 3})
        p(n).moveTop(0);
    for (int n : {4, 5, 6})
        p(n).moveTop(r);
    for (int n : {7, 8, 9})
        p(n).moveTop(h - r);

    // The opening is split two thirds above and one third below, and a rail 1.25 r tall is centred
    // on the split. Example: H 4500, R 165: inner 4170, upper panel 2780 from 165, lower panel
    // 1390 from 2945, rail 206.25 from 2841.875.
    if (hasMiddleRail()) {
        const double inner = h - 2 * r;
        const double upper = inner * 2 / 3;
        p(5).setHeight(upper);
        p(10).setTop(r + upper);
        p(10).setHeight(inner / 3);
        const double railH = 1.25 * r;
        const double railTop = r + upper - railH / 2;
        const QString &rail = profile() == Pen ? kPendubbel : kContradubbel;
        findPart(piece(rail, 1), slot)->rect = QRectF(x0, railTop, s, railH);
        findPart(piece(rail, 2), slot)->rect = QRectF(x0 + s, railTop, p(5).width(), railH);
        findPart(piece(rail, 3), slot)->rect = QRectF(x1 - s, railTop, s, railH);
    }
    if (profile() == Bossing) layoutRaisedPanel(slot, x0, x1, lw, s, r);
}

// The raised pieces form a second keypad inside the frame opening, with corners and edges
// kRaisedBorder (120) deep.
void cntDeur::layoutRaisedPanel(int slot, double x0, double x1, double lw, double s, double r)
{
    const double h = Height();
    const double b = kRaisedBorder;
    // Centre widths are set only when the opening is wider than two borders; otherwise the last
    // widths stay.
    const bool wide = lw - 2 * s > 2 * b;
    auto place = [&](int set, double top, double bottom) {
        // top: where pieces 1-3 start; bottom: where pieces 7-9 end.
        auto p = [&](int n) -> QRectF & { return findPart(piece(kBossing, n), set)->rect; };
        for (int n : {1, 3, 7, 9})
            p(n).setSize(QSizeF(b, b));
        if (wide)
            for (int n : {2, 5, 8})
                p(n).setWidth(lw - 2 * s - 2 * b);
        for (int n : {2, 8})
            p(n).setHeight(b);
        for (int n : {4, 6})
            p(n).setWidth(b);
        for (int n : {1, 4, 7})
            p(n).moveLeft(x0 + s);
        for (int n : {2, 5, 8})
            p(n).moveLeft(x0 + s + b);
        for (int n : {3, 6, 9})
            p(n).moveLeft(x1 - s - b);
        for (int n : {1, 2, 3})
            p(n).moveTop(top);
        const double middle = bottom - top - 2 * b;
        for (int n : {4, 5, 6}) {
            p(n).moveTop(top + b);
            // The middle row's height changes only when it would be positive.
            if (middle > 0) p(n).setHeight(middle);
        }
        for (int n : {7, 8, 9})
            p(n).moveTop(bottom - b);
    };
    if (!hasMiddleRail()) {
        place(slot, r, h - r);
        return;
    }
    // Uses the same split as layoutLeaf, so the upper set ends at the rail's top and the lower set
    // starts at its bottom; with the numbers there, 165 to 2841.875 and 3048.125 to 4335.
    const double upper = (h - 2 * r) * 2 / 3;
    const double railTop = r + upper - 1.25 * r / 2;
    const double railBottom = railTop + 1.25 * r;
    place(slot, r, railTop);
    place(slot + kSlots, railBottom, h - r);
}

QRectF cntDeur::panelRect(int slot) const
{
    // For a raised panel, the opening is the centre of its upper set: the left and width of piece
    // 2 and the top and height of piece 4.
    if (profile() == Bossing) {
        const QRectF &across = findPart(piece(kBossing, 2), slot)->rect;
        const QRectF &down = findPart(piece(kBossing, 4), slot)->rect;
        return QRectF(across.left(), down.top(), across.width(), down.height());
    }
    return findPart(piece(profile() == Pen ? kDeurpen : kDeur, 5), slot)->rect;
}

void cntDeur::placeGlazingBars()
{
    // Only glass code 4 has bars; otherwise every bar except index 0 is removed, and index 0 is
    // hidden.
    if (m_glas != 4) {
        for (const QString &name : {kVerticaal, kHorizontaal}) {
            for (int i : partIndexes(name))
                if (i > 0) removePart(name, i);
            show(name, 0, false);
        }
        return;
    }
    // Bars are numbered per orientation across all leaves. An index gets its part and picture the
    // first time it is used, and later layouts reuse it.
    int used[2] = {0, 0};
    auto bar = [&](int orientation, const QRectF &rect) {
        const QString &name = orientation == 0 ? kVerticaal : kHorizontaal;
        const int i = used[orientation]++;
        if (!hasPart(name, i)) {
            const Picture pic =
                elementPicture(orientation == 0 ? QStringLiteral("plank1") : QStringLiteral("plank"));
            ensurePart(name, i, PartKind::Picture).picture = pic;
        }
        ControlPart *p = findPart(name, i);
        p->rect = rect;
        // Status 1 hides every bar placed here and other statuses show them; each bar is brought
        // in front of the panels.
        p->visible = m_status != 1;
        bringPartToFront(name, i);
    };
    // Example: 1700 gives 2 panes; 700 gives 0, raised to 1 and then to 2 as it is over 600; 500
    // gives 1.
    auto count = [](double size) {
        int c = static_cast<int>(std::floor(size / kPaneTarget));
        if (c < 1) c = 1;
        if (c == 1 && size > kTwoPanesAbove) c = 2;
        return c;
    };
    const QList<int> leaves = leafSlots();
    for (int k = 0; k < leaves.size(); ++k) {
        // Bars belong to the glass of a closed leaf; an opened leaf shows the interior.
        if (leafOpen(k)) continue;
        const QRectF panel = panelRect(leaves[k]);
        const int c = count(panel.width());
        const int r = count(panel.height());
        for (int i = 0; i < c - 1; ++i) {
            // c panes share the width left after c - 1 bars. Example: a panel 1700 wide with c =
            // 2: the bar starts 805 in, leaving two panes of 805.
            const double x = panel.left() + (i + 1) * (panel.width() - (c - 1) * kBar) / c + i * kBar;
            bar(0, QRectF(x, panel.top(), kBar, panel.height()));
        }
        for (int i = 0; i < r - 1; ++i) {
            const double y = panel.top() + (i + 1) * (panel.height() - (r - 1) * kBar) / r + i * kBar;
            bar(1, QRectF(panel.left(), y, panel.width(), kBar));
        }
    }
    // Bars past those used are hidden, not removed, so a later layout can reuse them.
    for (int o = 0; o < 2; ++o) {
        const QString &name = o == 0 ? kVerticaal : kHorizontaal;
        for (int i : partIndexes(name))
            if (i >= used[o]) show(name, i, false);
    }
}

void cntDeur::placeInterior()
{
    const double w = Width(), h = Height();
    const bool romantic = source() && source()->designStijl() == QLatin1String("romantisch");
    int shown = 1;
    if (!romantic) {
        ControlPart &p = *findPart(kOpenvak, 0);
        p.rect = QRectF(0, 0, w, h);
        p.visible = true;
    } else {
        // Enough 420-wide strips to cover the width, with the last one running past it: Width 1000
        // gives 3 strips at 0, 420 and 840.
        shown = static_cast<int>(std::floor(w / kRomanticStrip)) + 1;
        const Picture pic = elementPicture(QStringLiteral("openvakromantisch"));
        for (int i = 0; i < shown; ++i) {
            // A new strip goes behind all parts and gets the romantic picture once; existing
            // strips keep theirs.
            const bool fresh = !hasPart(kOpenvak, i);
            ControlPart &p = ensurePartAtBack(kOpenvak, i, PartKind::Picture);
            if (fresh) p.picture = pic;
            p.rect = QRectF(i * kRomanticStrip, 0, kRomanticStrip, h);
            p.visible = true;
        }
    }
    // Strips beyond those needed are hidden, which in the plain style is every strip after the
    // first.
    for (int i : partIndexes(kOpenvak))
        if (i >= shown) show(kOpenvak, i, false);
}

// --- Pictures ---

void cntDeur::loadPictures()
{
    const bool vlak = profile() == Vlak;
    const QString frame = vlak ? QStringLiteral("deurvlak") : QStringLiteral("deurcontra");
    // Reads the glass pictures that onInitialize stored in the hidden imgGlas and imgRookglas
    // parts.
    const Picture clear = findPart(kGlas, 0)->picture;
    auto smoked = [&](int i) { return findPart(kRookglas, i)->picture; };
    auto set = [&](const QString &name, int index, const Picture &pic) {
        findPart(name, index)->picture = pic;
    };

    for (int j = 0; j < kSlots; ++j) {
        for (int n = 1; n <= 9; ++n) {
            Picture deur, pen;
            // Smoked glass (code 2) covers all nine pieces of both families, piece n taking smoked
            // picture n - 1; clear glass replaces only panel 5.
            if (m_glas == 2) {
                deur = pen = smoked(n - 1);
            } else if (n == 5 && clearGlass(m_glas)) {
                deur = pen = clear;
            } else {
                deur = elementPicture(piece(frame, n));
                pen = elementPicture(piece(QStringLiteral("deurpen"), n));
            }
            set(piece(kDeur, n), j, deur);
            set(piece(kDeurpen, n), j, pen);
        }
        Picture lower, penLower;
        // Lower panel: code 2 takes smoked picture 4 and codes 1 and 4 clear glass. Code 3 takes
        // wood, except that a vlak door's deur family gets clear glass for it.
        if (m_glas == 2) {
            lower = penLower = smoked(4);
        } else if (clearGlass(m_glas)) {
            lower = m_glas == 3 && !vlak ? elementPicture(QStringLiteral("deurcontra5")) : clear;
            penLower = m_glas == 3 ? elementPicture(QStringLiteral("deurpen5")) : clear;
        } else {
            lower = elementPicture(piece(frame, 5));
            penLower = elementPicture(QStringLiteral("deurpen5"));
        }
        set(piece(kDeur, 10), j, lower);
        set(piece(kDeurpen, 10), j, penLower);
        // Every leaf, and the lower panel under its middle rail, shows its own length of the panel board;
        // glass is shown whole.
        for (const QString &frameName : {kDeur, kDeurpen}) {
            for (int n : {5, 10}) {
                ControlPart &panel = *findPart(piece(frameName, n), j);
                // A panel counts as glass when the door is smoked or the panel holds the clear
                // picture, and glass shows its whole picture. Example: index 1, slot 2, lower
                // panel: 3 + 2 + 2 = 7, window {0.9, 0.78}.
                const bool glass = m_glas == 2 || panel.picture.sameAs(clear);
                panel.pictureWindow =
                    glass ? QRectF(0, 0, 1, 1) : PanelWindow(3 * index() + j + (n == 10 ? 2 : 0));
            }
        }
        for (int n = 1; n <= 9; ++n) {
            // The upper (j) and lower (j + 3) raised sets share the same pictures.
            const Picture raised = elementPicture(piece(QStringLiteral("deurbossing"), n));
            set(piece(kBossing, n), j, raised);
            set(piece(kBossing, n), j + kSlots, raised);
        }
        for (int n = 1; n <= 3; ++n) {
            set(piece(kContradubbel, n), j, elementPicture(piece(QStringLiteral("deurcontradubbel"), n)));
            set(piece(kPendubbel, n), j, elementPicture(piece(QStringLiteral("deurpendubbel"), n)));
        }
    }
    // Edge strips and partitions all show the contra panel wood.
    const Picture edge = elementPicture(QStringLiteral("deurcontra5"));
    for (int i = 0; i < 2; ++i) {
        set(kZijkant, i, edge);
        set(kZijschot, i, edge);
    }
    const Picture vertical = elementPicture(QStringLiteral("plank1"));
    const Picture horizontal = elementPicture(QStringLiteral("plank"));
    // Bars created by earlier layouts get their pictures again too.
    for (int i : partIndexes(kVerticaal))
        set(kVerticaal, i, vertical);
    for (int i : partIndexes(kHorizontaal))
        set(kHorizontaal, i, horizontal);
    const bool romantic = source() && source()->designStijl() == QLatin1String("romantisch");
    const Picture interior =
        elementPicture(romantic ? QStringLiteral("openvakromantisch") : QStringLiteral("openvak"));
    for (int i : partIndexes(kOpenvak))
        set(kOpenvak, i, interior);
}

void cntDeur::onInitialize()
{
    // Bars from an earlier layout beyond index 0 are dropped; placeGlazingBars recreates the ones
    // it needs.
    for (const QString &name : {kVerticaal, kHorizontaal})
        for (int i : partIndexes(name))
            if (i > 0) removePart(name, i);
    // The door's own glass pictures, held by children that are never shown.
    findPart(kGlas, 0)->picture = source()->doorClearGlass();
    for (int i = 0; i < 9; ++i)
        findPart(kRookglas, i)->picture = source()->doorSmokedGlass(i);
    // loadPictures reads the glass pictures set just above, so it runs after them.
    loadPictures();
    loadHingePictures();
}
