/*
 * Holds one fixed table of element picture sets, each listing its arrays with a stored size in
 * twips and the variant numbers to paint. The table is built once on first use, and lookups walk
 * it in order. PaintElementSet finds a set's entry and hands it, together with the caller's sink,
 * to the family painter chosen by the set's name; that painter delivers every array and variant of
 * the set.
 */
#include "pictures/element_painters.h"
#include "pictures/element_painters_families.h"

namespace
{

// Arrays get variants 0, 1 and 2 unless a caller passes another list; kFirst limits an array to
// variant 0.
const QList<int> kWood = {0, 1, 2};
const QList<int> kFirst = {0};

void Add(QList<ElementArrayInfo> &arrays, const QString &array, double w, double h,
         const QList<int> &variants = kWood)
{
    arrays.append({array, QSizeF(w, h), variants});
}

// Keypad pieces: corners c x c (or cw x ch), top/bottom run x ch, sides cw x side, middle run x side.
void AddNine(QList<ElementArrayInfo> &arrays, const QString &base, double cw, double ch, double run,
             double side, bool withMiddle = true, QSizeF middle = QSizeF())
{
    const double ws[3] = {cw, run, cw};
    const double hs[3] = {ch, side, ch};
    for (int n = 1; n <= 9; ++n) {
        if (n == 5 && !withMiddle) continue;
        const int r = (n - 1) / 3, c = (n - 1) % 3;
        QSizeF s(ws[c], hs[r]);
        if (n == 5 && !middle.isEmpty()) s = middle;
        Add(arrays, base + QString::number(n), s.width(), s.height());
    }
}

// Adds base1, base2 and base3: two ends of width endW around a run of width runW, all of height h.
void AddThree(QList<ElementArrayInfo> &arrays, const QString &base, double endW, double runW, double h,
              const QList<int> &variants = kWood)
{
    Add(arrays, base + QLatin1Char('1'), endW, h, variants);
    Add(arrays, base + QLatin1Char('2'), runW, h, variants);
    Add(arrays, base + QLatin1Char('3'), endW, h, variants);
}

QList<ElementSetInfo> BuildSets()
{
    QList<ElementSetInfo> sets;
    // Pine (grenen) is added before oak (eiken) in every pair, which fixes the order ElementSets
    // reports; only the oak set gets imgGlas, with variants 4 to 10.
    for (bool oak : {false, true}) {
        ElementSetInfo s{oak ? "frmElementenEiken" : "frmElementenGrenen", oak ? "eiken" : "grenen", {}};
        AddNine(s.arrays, "imgLade", 150, 150, 1530, 1500);
        Add(s.arrays, "imgOpenvak", 1020, 9000);
        Add(s.arrays, "imgOpenvak1", 900, 9000);
        Add(s.arrays, "imgOrnament", 285, 630);
        Add(s.arrays, "imgPlank", 8700, 90);
        Add(s.arrays, "imgPlank1", 90, 8700);
        Add(s.arrays, "imgBlokpoot", 630, 855);
        Add(s.arrays, "imgBolpoot", 570, oak ? 405 : 450);
        Add(s.arrays, "imgBolpootgroot", 570, oak ? 405 : 435);
        Add(s.arrays, "imgTapsepoot1", oak ? 570 : 540, oak ? 570 : 540);
        Add(s.arrays, "imgTapsepoot2", oak ? 570 : 540, oak ? 570 : 540);
        if (oak) Add(s.arrays, "imgGlas", 150, 150, {4, 5, 6, 7, 8, 9, 10});
        sets << s;
    }
    for (bool oak : {false, true}) {
        ElementSetInfo s{
            oak ? "frmElementenEikenDeurvlak" : "frmElementenDeurvlak", oak ? "eiken" : "grenen", {}};
        AddNine(s.arrays, "imgDeur", 150, 150, 1500, 1530);
        sets << s;
    }
    for (bool oak : {false, true}) {
        ElementSetInfo s{
            oak ? "frmElementenEikenDeurcontra" : "frmElementenDeurcontra", oak ? "eiken" : "grenen", {}};
        // Oak's middle panel is 3435 x 3510 instead of the 4095 x 4260 that its rails and stiles
        // would give.
        if (oak)
            AddNine(s.arrays, "imgDeur", 660, 660, 4095, 4260, true, QSizeF(3435, 3510));
        else
            AddNine(s.arrays, "imgDeur", 660, 660, 1155, 4665);
        AddThree(s.arrays, "imgContradubbel", 660, oak ? 4095 : 1155, 825);
        sets << s;
    }
    {
        ElementSetInfo s{"frmElementenDeur", "grenen", {}};
        // The pen and raised-panel frames have no middle piece, so these sets hold pieces 1 to 4
        // and 6 to 9 of each frame.
        AddNine(s.arrays, "imgDeurpen", 510, 510, 1455, 4965, false);
        AddNine(s.arrays, "imgDeur", 285, 285, 585, 4095, false);
        AddThree(s.arrays, "imgPendubbel", 510, 1455, 645);
        sets << s;
    }
    {
        ElementSetInfo s{"frmElementenEikenDeur", "eiken", {}};
        AddNine(s.arrays, "imgDeurpen", 510, 510, 4395, 4560, false);
        AddNine(s.arrays, "imgDeurbossing", 330, 375, 3435, 3510, false);
        AddThree(s.arrays, "imgPendubbel", 510, 4395, 645);
        sets << s;
    }
    for (bool oak : {false, true}) {
        ElementSetInfo s{oak ? "frmElementenEikenPlint" : "frmElementenPlint", oak ? "eiken" : "grenen", {}};
        AddThree(s.arrays, "imgHogeplint", 150, oak ? 3825 : 8700, 570);
        AddThree(s.arrays, "imgKopplint", 150, oak ? 3825 : 8700, 570);
        AddThree(s.arrays, "imgKoplijst", 330, oak ? 3450 : 8340, 330);
        AddThree(s.arrays, "imgKopschuin", 510, oak ? 3135 : 7980, 510);
        AddThree(s.arrays, "imgTussenschot", 900, 2355, 480, kFirst);
        sets << s;
    }
    for (bool oak : {false, true}) {
        ElementSetInfo s{
            oak ? "frmElementenEikenTafelblad" : "frmElementenTafelblad", oak ? "eiken" : "grenen", {}};
        AddNine(s.arrays, "imgBlad", 285, 285, oak ? 8505 : 8430, oak ? 4110 : 3720);
        sets << s;
    }
    for (bool oak : {false, true}) {
        ElementSetInfo s{oak ? "frmElementenEikenTafel" : "frmElementenTafel", oak ? "eiken" : "grenen", {}};
        // The six corner and end pieces share one size, while imgTafelbladkop2 below is the long
        // run.
        for (const char *n : {"1", "3", "11", "13", "21", "23"})
            Add(s.arrays, QStringLiteral("imgTafelbladkop") + QLatin1String(n), 1920, 1245);
        Add(s.arrays, "imgTafelbladkop2", 11310, 1245);
        sets << s;
    }
    {
        ElementSetInfo s{"frmElementenTafelpoten", "grenen", {}};
        Add(s.arrays, "imgTafelpoot1", 1080, 6750);
        Add(s.arrays, "imgTafelpoot1a", 1080, 6750);
        Add(s.arrays, "imgTafelpoot2", 810, 6750);
        Add(s.arrays, "imgTafelpoot2a", 810, 6750);
        Add(s.arrays, "imgTafelpoot3", 900, 6750);
        Add(s.arrays, "imgTafelpoot7", 810, 3870);
        Add(s.arrays, "imgTafelpoot7a", 810, 3870);
        Add(s.arrays, "imgTafelpoot9", 900, 3870);
        sets << s;
    }
    {
        ElementSetInfo s{"frmElementenEikentafelpoten", "eiken", {}};
        Add(s.arrays, "imgTafelpoot1", 1080, 6750);
        Add(s.arrays, "imgTafelpoot3", 810, 6750);
        Add(s.arrays, "imgTafelpoot4", 630, 6750);
        Add(s.arrays, "imgTafelpoot9", 630, 4410);
        Add(s.arrays, "imgTafelpoot11", 810, 3870);
        sets << s;
    }
    {
        // The steel set has an empty houtsoort, so SetPainter::oak() is false for it.
        ElementSetInfo s{"frmElementen", QString(), {}};
        Add(s.arrays, "imgRvsver", 3000, 4875, kFirst);
        Add(s.arrays, "imgRvshor", 4875, 3000, kFirst);
        sets << s;
    }
    for (bool oak : {false, true}) {
        ElementSetInfo s{
            oak ? "frmPreviewelementenEiken" : "frmPreviewelementen", oak ? "eiken" : "grenen", {}};
        // Preview arrays all share one stored size and differ only in how many variants they have.
        const QList<int> four = {0, 1, 2, 3}, two = {0, 1};
        Add(s.arrays, "imgDeuren", 2055, 1095, four);
        Add(s.arrays, "imgSchuifdeuren", 2055, 1095, two);
        Add(s.arrays, "imgLade", 2055, 1095, four);
        Add(s.arrays, "imgKlep", 2055, 1095, four);
        Add(s.arrays, "imgOpenruimte", 2055, 1095, two);
        Add(s.arrays, "imgRolluik", 2055, 1095, four);
        Add(s.arrays, "imgWerkblad", 2055, 1095, two);
        sets << s;
    }
    return sets;
}

} // namespace

// Linear search that returns the first array with that name, or null when none matches.
const ElementArrayInfo *ElementSetInfo::find(const QString &name) const
{
    for (const ElementArrayInfo &a : arrays)
        if (a.array == name) return &a;
    return nullptr;
}

const QList<ElementSetInfo> &ElementSets()
{
    // A function-local static is built on the first call, and C++ makes that first build happen
    // only once even across threads. The references and pointers handed out by ElementSets,
    // FindElementSet and find stay valid for the rest of the program.
    static const QList<ElementSetInfo> sets = BuildSets();
    return sets;
}

const ElementSetInfo *FindElementSet(const QString &set)
{
    // Returns the first set with that name, or null for an unknown name.
    for (const ElementSetInfo &s : ElementSets())
        if (s.set == set) return &s;
    return nullptr;
}

void PaintElementSet(const QString &set, const PieceSink &deliver)
{
    const ElementSetInfo *info = FindElementSet(set);
    // An unknown set delivers nothing and calls the sink zero times.
    if (!info) return;
    const SetPainter painter{*info, deliver};
    // Every set name built above matches exactly one branch: "Deurvlak" and "Deurcontra" do not
    // end in "Deur", and "Tafelblad" does not end in "Tafel". The suffix "afelpoten" catches both
    // "Tafelpoten" and "Eikentafelpoten", whose t differs in case. The plain "frmElementen" set
    // needs an exact test, because every other set name starts with it.
    if (set == QLatin1String("frmElementenGrenen") || set == QLatin1String("frmElementenEiken"))
        PaintWoodSet(painter);
    else if (set.endsWith(QLatin1String("Deurvlak")))
        PaintFlatDoorSet(painter);
    else if (set.endsWith(QLatin1String("Deurcontra")))
        PaintContraSet(painter);
    else if (set.endsWith(QLatin1String("Deur")))
        PaintPenSet(painter);
    else if (set.endsWith(QLatin1String("Plint")))
        PaintMouldingSet(painter);
    else if (set.endsWith(QLatin1String("Tafelblad")))
        PaintTableTopSet(painter);
    else if (set.endsWith(QLatin1String("Tafel")))
        PaintTableEdgeSet(painter);
    else if (set.endsWith(QLatin1String("afelpoten")))
        PaintTableLegSet(painter);
    else if (set == QLatin1String("frmElementen"))
        PaintSteelSet(painter);
    else if (set.startsWith(QLatin1String("frmPreviewelementen")))
        PaintPreviewSet(painter);
}
