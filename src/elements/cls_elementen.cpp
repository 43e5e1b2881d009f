/*
 * Serves element pictures, which are loaded a whole set at a time. ensure fills a slot of m_sets
 * from photographs in the overrides and, for whatever is still missing, from SetPainter run
 * through the workshop. NameTable maps each style name to a set and array index; Getelement,
 * getPreview and picture all resolve through pictureOf, which loads the set on first use. A
 * preview set is loaded per picture when a preview source is set: makePreview fills each variant
 * when it is first asked for. orderAllSets, MaakStartsetsGereed and the NeemVolgende... calls let
 * callers have sets made ahead and take finished ones over one at a time, start sets first.
 */
#include "elements/cls_elementen.h"
#include "model/text_match.h"
#include "pictures/element_painters.h"
#include <algorithm>

namespace
{

// Linear search over ElementSets(); returns -1 for an unknown set name.
int SetIndex(const QString &set)
{
    const QList<ElementSetInfo> &sets = ElementSets();
    for (int i = 0; i < sets.size(); ++i)
        if (sets[i].set == set) return i;
    return -1;
}

// set must be a valid index into ElementSets(); returns -1 for an unknown array.
int ArrayIndex(int set, const QString &array)
{
    const QList<ElementArrayInfo> &arrays = ElementSets()[set].arrays;
    for (int i = 0; i < arrays.size(); ++i)
        if (arrays[i].array == array) return i;
    return -1;
}

// A prefix test, so both the pine and the oak preview sets count.
bool IsPreviewSet(const QString &set)
{
    return set.startsWith(QLatin1String("frmPreviewelementen"));
}

// Paints a whole set; holds nothing but its copy of the name, so a worker thread may run it.
PictureWorkshop::Paint SetPainter(const QString &set)
{
    // The painter collects every (array, variant, image) that PaintElementSet reports into one
    // list for the whole set.
    return [set] {
        PaintedImages painted;
        PaintElementSet(set, [&painted](const QString &array, int variant, const QImage &image) {
            painted.append({array, variant, image});
        });
        return painted;
    };
}

QString Digit(int n)
{
    return QString::number(n);
}

} // namespace

// The table is built once, on the first call, by the lambda below. Q_ASSERT_X stops on an unknown
// set or array only in debug builds; in other builds the name keeps -1, and pictureOf returns an
// empty picture for it.
const QHash<QString, clsElementen::Target> &clsElementen::NameTable()
{
    static const QHash<QString, Target> table = [] {
        QHash<QString, Target> t;
        auto add = [&t](const QString &name, const QString &set, const QString &array,
                        bool variantZero = false) {
            const int s = SetIndex(set);
            const int a = s >= 0 ? ArrayIndex(s, array) : -1;
            Q_ASSERT_X(a >= 0, "clsElementen", qPrintable(set + " " + array));
            t.insert(name, Target{s, a, variantZero});
        };
        const QString eiken = QStringLiteral("eiken");
        for (int n = 1; n <= 9; ++n) {
            add("lade" + Digit(n), "frmElementenGrenen", "imgLade" + Digit(n));
            add("eikenlade" + Digit(n), "frmElementenEiken", "imgLade" + Digit(n));
            add("deurvlak" + Digit(n), "frmElementenDeurvlak", "imgDeur" + Digit(n));
            add("eikendeurvlak" + Digit(n), "frmElementenEikenDeurvlak", "imgDeur" + Digit(n));
            add("deurcontra" + Digit(n), "frmElementenDeurcontra", "imgDeur" + Digit(n));
            add("eikendeurcontra" + Digit(n), "frmElementenEikenDeurcontra", "imgDeur" + Digit(n));
            add("tafelblad" + Digit(n), "frmElementenTafelblad", "imgBlad" + Digit(n));
            add("eikentafelblad" + Digit(n), "frmElementenEikenTafelblad", "imgBlad" + Digit(n));
            // Number 5 of the pen and raised-panel doors comes from imgDeur5 of the Deurcontra
            // sets, added below, so the loop skips it here.
            if (n == 5) continue;
            add("deurpen" + Digit(n), "frmElementenDeur", "imgDeurpen" + Digit(n));
            add("eikendeurpen" + Digit(n), "frmElementenEikenDeur", "imgDeurpen" + Digit(n));
            add("deurbossing" + Digit(n), "frmElementenDeur", "imgDeur" + Digit(n));
            add("eikendeurbossing" + Digit(n), "frmElementenEikenDeur", "imgDeurbossing" + Digit(n));
        }
        // The panel picture serves the pen and raised-panel middles and the block foot.
        for (const char *name : {"deurpen5", "deurbossing5", "blok"}) {
            add(QLatin1String(name), "frmElementenDeurcontra", "imgDeur5");
            add(eiken + QLatin1String(name), "frmElementenEikenDeurcontra", "imgDeur5");
        }
        for (int n = 1; n <= 3; ++n) {
            add("deurcontradubbel" + Digit(n), "frmElementenDeurcontra", "imgContradubbel" + Digit(n));
            add("eikendeurcontradubbel" + Digit(n), "frmElementenEikenDeurcontra",
                "imgContradubbel" + Digit(n));
            add("deurpendubbel" + Digit(n), "frmElementenDeur", "imgPendubbel" + Digit(n));
            add("eikendeurpendubbel" + Digit(n), "frmElementenEikenDeur", "imgPendubbel" + Digit(n));
            add("tussenschot" + Digit(n), "frmElementenPlint", "imgTussenschot" + Digit(n), true);
            add("eikentussenschot" + Digit(n), "frmElementenEikenPlint", "imgTussenschot" + Digit(n), true);
            for (const char *family : {"hogeplint", "kopplint", "koplijst", "kopschuin"}) {
                QString array = QLatin1String(family);
                // Capitalising the first letter turns "hogeplint" with n 1 into the array
                // "imgHogeplint1".
                array[0] = array[0].toUpper();
                add(QLatin1String(family) + Digit(n), "frmElementenPlint", "img" + array + Digit(n));
                add(eiken + QLatin1String(family) + Digit(n), "frmElementenEikenPlint",
                    "img" + array + Digit(n));
            }
        }
        add("openvak", "frmElementenGrenen", "imgOpenvak1");
        add("openvakromantisch", "frmElementenGrenen", "imgOpenvak");
        add("eikenopenvak", "frmElementenEiken", "imgOpenvak1");
        add("eikenopenvakromantisch", "frmElementenEiken", "imgOpenvak");
        for (const char *name : {"ornament", "plank", "plank1", "blokpoot", "bolpoot", "bolpootgroot",
                                 "tapsepoot1", "tapsepoot2"}) {
            QString array = QLatin1String(name);
            array[0] = array[0].toUpper();
            add(QLatin1String(name), "frmElementenGrenen", "img" + array);
            add(eiken + QLatin1String(name), "frmElementenEiken", "img" + array);
        }
        // Both glass names lead to the oak set's imgGlas. Getelement also leaves "glas" out of its
        // oak-prefix rule.
        add("glas", "frmElementenEiken", "imgGlas");
        add("eikenglas", "frmElementenEiken", "imgGlas");
        // All the stainless names show one picture, always at variant 0.
        for (const char *name : {"rvspoot", "rvspootklein", "eikenrvspoot", "rvsver"})
            add(QLatin1String(name), "frmElementen", "imgRvsver", true);
        add("rvshor", "frmElementen", "imgRvshor", true);
        for (const char *n : {"1", "2", "3", "11", "13", "21", "23"}) {
            add(QStringLiteral("tafelbladkop") + QLatin1String(n), "frmElementenTafel",
                QStringLiteral("imgTafelbladkop") + QLatin1String(n));
            add(QStringLiteral("eikentafelbladkop") + QLatin1String(n), "frmElementenEikenTafel",
                QStringLiteral("imgTafelbladkop") + QLatin1String(n));
        }
        // Leg types to pictures; "" is the stainless leg. The plain square pine legs share "9", which
        // is painted square, as they are printed.
        const QList<std::pair<const char *, const char *>> pine = {
            {"1", "1"}, {"1a", "1a"}, {"2", "2"},   {"2a", "2a"}, {"3", "3"},
            {"4", "9"}, {"5", "7"},   {"5a", "7a"}, {"6", "9"},   {"7", "9"},
            {"8", "9"}, {"9", ""},    {"10", ""},   {"11", ""},   {"12", ""}};
        const QList<std::pair<const char *, const char *>> oak = {
            {"1", "1"}, {"2", ""}, {"3", "3"},  {"4", "4"},  {"5", ""},   {"6", "1"},
            {"7", "9"}, {"8", ""}, {"9", "11"}, {"10", "1"}, {"11", "1"}, {"12", ""}};
        // A leg type whose picture text is empty gets the stainless imgRvsver at variant 0. Other
        // types get that numbered picture: pine "4" shows imgTafelpoot9.
        for (const auto &[type, leg] : pine) {
            if (*leg)
                add(QStringLiteral("tafelpoot") + QLatin1String(type), "frmElementenTafelpoten",
                    QStringLiteral("imgTafelpoot") + QLatin1String(leg));
            else
                add(QStringLiteral("tafelpoot") + QLatin1String(type), "frmElementen", "imgRvsver", true);
        }
        for (const auto &[type, leg] : oak) {
            if (*leg)
                add(QStringLiteral("eikentafelpoot") + QLatin1String(type), "frmElementenEikentafelpoten",
                    QStringLiteral("imgTafelpoot") + QLatin1String(leg));
            else
                add(QStringLiteral("eikentafelpoot") + QLatin1String(type), "frmElementen", "imgRvsver",
                    true);
        }
        return t;
    }();
    return table;
}

// m_sets gets one empty slot per entry of ElementSets(), in the same order. A workshop is made
// when none is given, so ensure and orderAllSets have one to call.
clsElementen::clsElementen(PictureOverrides overrides, std::shared_ptr<PictureWorkshop> workshop)
    : m_overrides(std::move(overrides)),
      m_workshop(workshop ? std::move(workshop) : std::make_shared<PictureWorkshop>()),
      m_sets(ElementSets().size())
{
}

// The start sets are ordered first, then the other sets in ElementSets() order. Preview sets are
// included only when previews is set, and sets that are already loaded are not ordered again.
void clsElementen::orderAllSets(bool previews)
{
    QStringList order = StartSets();
    for (const ElementSetInfo &info : ElementSets())
        if (!order.contains(info.set) && (previews || !IsPreviewSet(info.set))) order << info.set;
    for (const QString &set : order)
        if (!isLoaded(set)) m_workshop->order(set, SetPainter(set));
}

const QStringList &clsElementen::StartSets()
{
    static const QStringList sets = {"frmElementenGrenen",          "frmElementenEiken",
                                     "frmElementenEikenDeur",       "frmElementenEikenDeurvlak",
                                     "frmElementenEikenDeurcontra", "frmElementenDeur",
                                     "frmElementenDeurvlak",        "frmElementenDeurcontra"};
    return sets;
}

// Loads each start set on the calling thread, in StartSets() order, and calls pump after each one
// so the caller can do its own work between sets.
void clsElementen::MaakStartsetsGereed(const std::function<void()> &pump)
{
    for (const QString &set : StartSets()) {
        ensure(SetIndex(set));
        if (pump) pump();
    }
}

bool clsElementen::NeemVolgendeStartsetOver()
{
    return neemVolgendeOver(StartSets(), true);
}

bool clsElementen::NeemVolgendeSetOver()
{
    QStringList sets;
    for (const ElementSetInfo &info : ElementSets())
        sets << info.set;
    return neemVolgendeOver(sets, false);
}

// Loads at most one set per call: the first set in the list that is not loaded and is either
// finished in the workshop or, with ookNietBesteld, never ordered. Returns true when it loaded
// one, or when a set it passed over is still being made, so the caller knows to call again.
// Returns false once nothing is left to take.
bool clsElementen::neemVolgendeOver(const QStringList &sets, bool ookNietBesteld)
{
    bool onderweg = false;
    for (const QString &set : sets) {
        if (isLoaded(set)) continue;
        const bool besteld = m_workshop && m_workshop->isOrdered(set);
        // An ordered set that is not finished is passed over rather than waited for.
        if (besteld && !m_workshop->isReady(set)) {
            onderweg = true;
            continue;
        }
        if (!besteld && !ookNietBesteld) continue;
        ensure(SetIndex(set));
        return true;
    }
    return onderweg;
}

// Drops every loaded picture and the load order; the next request loads its set again.
void clsElementen::Release()
{
    for (LoadedSet &s : m_sets)
        s = LoadedSet();
    m_loadOrder.clear();
}

bool clsElementen::isLoaded(const QString &set) const
{
    const int i = SetIndex(set);
    return i >= 0 && m_sets[i].loaded;
}

void clsElementen::setPreviewSource(PreviewSource source)
{
    m_previewSource = std::move(source);
    // Previews already made came from the old source; make them again on next use.
    for (int i = 0; i < int(m_sets.size()); ++i) {
        if (IsPreviewSet(ElementSets()[i].set) && m_sets[i].loaded) {
            m_sets[i] = LoadedSet();
            // The set also leaves m_loadOrder, so it is listed again only when it is loaded again.
            m_loadOrder.removeAll(ElementSets()[i].set);
        }
    }
}

// Returns the set's slot, loading it on the first call; after that the slot is returned as it is.
const clsElementen::LoadedSet &clsElementen::ensure(int set)
{
    LoadedSet &loaded = m_sets[set];
    if (loaded.loaded) return loaded;
    const ElementSetInfo &info = ElementSets()[set];
    // Each array gets slots up to its largest variant, so a variant indexes its slot directly:
    // variants {0, 2} give 3 slots, and slot 1 stays an empty Picture.
    loaded.arrays.assign(info.arrays.size(), {});
    for (int a = 0; a < info.arrays.size(); ++a) {
        const ElementArrayInfo &array = info.arrays[a];
        loaded.arrays[a].resize(*std::max_element(array.variants.begin(), array.variants.end()) + 1);
    }
    // Previews drawn from real controls take a few milliseconds each on this thread: each is made when
    // it is first asked for, so a palette waits for its own four and no more.
    if (IsPreviewSet(info.set) && m_previewSource) {
        // The set is marked loaded without any pictures; asked records which variants have been
        // tried, so each one is tried once.
        loaded.perPicture = true;
        loaded.asked.assign(info.arrays.size(), {});
        for (int a = 0; a < info.arrays.size(); ++a)
            loaded.asked[a].assign(loaded.arrays[a].size(), false);
        loaded.loaded = true;
        m_loadOrder << info.set;
        return loaded;
    }
    // The painter is used only when some variant has no photograph.
    bool missing = false;
    for (int a = 0; a < info.arrays.size(); ++a) {
        const ElementArrayInfo &array = info.arrays[a];
        for (int variant : array.variants) {
            // A photograph on disk wins; the painters fill what is left.
            Picture p = m_overrides.lookup(info.set, array.array, variant, array.sizeTwips);
            loaded.arrays[a][variant] = p;
            missing = missing || p.isEmpty();
        }
    }
    if (missing) {
        // Painted images fill only empty slots, so photographs stay. Entries naming an unknown
        // array, or a variant outside the slots, are dropped.
        for (const PackedImage &made : m_workshop->take(info.set, SetPainter(info.set))) {
            const int a = ArrayIndex(set, made.array);
            if (a < 0 || made.variant < 0 || made.variant >= int(loaded.arrays[a].size())) continue;
            Picture &slot = loaded.arrays[a][made.variant];
            if (slot.isEmpty()) slot = Picture(made.image, info.arrays[a].sizeTwips, m_workshop->recent());
        }
    }
    loaded.loaded = true;
    m_loadOrder << info.set;
    return loaded;
}

// Does nothing for an index out of range or a variant already asked. Otherwise it marks the
// variant asked, even a variant the set info does not list, which then stays empty.
void clsElementen::makePreview(int set, int a, int variant)
{
    LoadedSet &loaded = m_sets[set];
    if (a < 0 || a >= int(loaded.asked.size()) || variant < 0 || variant >= int(loaded.asked[a].size()) ||
        loaded.asked[a][variant])
        return;
    loaded.asked[a][variant] = true;
    const ElementSetInfo &info = ElementSets()[set];
    const ElementArrayInfo &array = info.arrays[a];
    if (std::find(array.variants.begin(), array.variants.end(), variant) == array.variants.end()) return;
    // A photograph on disk wins; then the preview source; the painters fill what is left.
    Picture p = m_overrides.lookup(info.set, array.array, variant, array.sizeTwips);
    if (p.isEmpty()) p = m_previewSource(info.set, array.array, variant);
    Picture &slot = loaded.arrays[a][variant];
    if (!p.isEmpty()) {
        slot = p;
        return;
    }
    // When nothing else gave a picture, the whole set is painted at most once (painted). Later
    // variants then find a painted slot and keep it, unless a photograph or the source gives them
    // one.
    if (!slot.isEmpty() || loaded.painted) return;
    loaded.painted = true;
    for (const PackedImage &made : m_workshop->take(info.set, SetPainter(info.set))) {
        const int pa = ArrayIndex(set, made.array);
        if (pa < 0 || made.variant < 0 || made.variant >= int(loaded.arrays[pa].size())) continue;
        // What a photograph or the source gave stays; a variant not asked yet still asks them first.
        Picture &gevuld = loaded.arrays[pa][made.variant];
        if (gevuld.isEmpty()) gevuld = Picture(made.image, info.arrays[pa].sizeTwips, m_workshop->recent());
    }
}

// Makes one preview per call, the first variant not yet asked in table order, and returns true
// while there was one to make. Returns false for an unknown set, a set that is not a preview set,
// and a preview set loaded without a preview source.
bool clsElementen::MaakVolgendePreviewGereed(const QString &set)
{
    const int s = SetIndex(set);
    if (s < 0 || !IsPreviewSet(set)) return false;
    const LoadedSet &loaded = ensure(s);
    if (!loaded.perPicture) return false;
    const QList<ElementArrayInfo> &arrays = ElementSets()[s].arrays;
    for (int a = 0; a < arrays.size(); ++a)
        for (int variant : arrays[a].variants)
            if (!loaded.asked[a][variant]) {
                makePreview(s, a, variant);
                return true;
            }
    return false;
}

// Returns an empty picture for an unresolved target or a negative variant. For a per-picture set,
// makePreview runs first, so the slot read below is filled when it can be.
Picture clsElementen::pictureOf(const Target &t, int variant)
{
    if (t.set < 0 || t.array < 0 || variant < 0) return Picture();
    const LoadedSet &s = ensure(t.set);
    if (s.perPicture) makePreview(t.set, t.array, variant);
    const std::vector<Picture> &array = s.arrays[t.array];
    if (variant < int(array.size()) && !array[variant].isEmpty()) return array[variant];
    // No painted variant: a photograph dropped in for it still counts (the overrides keep one handle each).
    const ElementSetInfo &info = ElementSets()[t.set];
    // This also covers a variant past the array's slots, such as Kleur 7 for an array whose
    // variants stop at 3: a photograph for it on disk is still found.
    return m_overrides.lookup(info.set, info.arrays[t.array].array, variant, info.arrays[t.array].sizeTwips);
}

Picture clsElementen::picture(const QString &set, const QString &array, int variant)
{
    const int s = SetIndex(set);
    return s < 0 ? Picture() : pictureOf(Target{s, ArrayIndex(s, array), false}, variant);
}

// A colour above 3 sends a plain name to its oak form: Kleur 5 with "lade2" looks up "eikenlade2"
// at variant 5. Stainless, glass and table-leg names, and names starting with "eik", are looked up
// as given. A name not in the table gives an empty picture.
Picture clsElementen::Getelement(qint16 Kleur, const QString &name)
{
    // A glass colour asked of a plain wood name is served from the oak family.
    static const QString eiken = QStringLiteral("eiken");
    const QHash<QString, Target> &table = NameTable();
    QHash<QString, Target>::const_iterator found;
    if (Kleur > 3 && name != QLatin1String("rvshor") && name != QLatin1String("rvsver") &&
        name != QLatin1String("glas") && !BeginsWith(name, QStringLiteral("tafelpoot")) &&
        !BeginsWith(name, QStringLiteral("eik")))
        found = table.constFind(eiken + name);
    else
        found = table.constFind(name);
    if (found == table.constEnd()) return Picture();
    return pictureOf(*found, found->variantZero ? 0 : Kleur);
}

Picture clsElementen::getPreview(qint16 index, const QString &name)
{
    static const QHash<QString, QString> arrays = {
        {"deur", "imgDeuren"},      {"schuifdeur", "imgSchuifdeuren"}, {"lade", "imgLade"},
        {"klep", "imgKlep"},        {"openruimte", "imgOpenruimte"},   {"rolluik", "imgRolluik"},
        {"werkblad", "imgWerkblad"}};
    const bool oak = BeginsWith(name, QStringLiteral("eiken"));
    // An "eiken" prefix picks the oak preview set and is cut off before the lookup, so "eikendeur"
    // finds imgDeuren there; index is the variant.
    const auto found = arrays.constFind(oak ? name.mid(5) : name);
    if (found == arrays.constEnd()) return Picture();
    const int set =
        SetIndex(oak ? QStringLiteral("frmPreviewelementenEiken") : QStringLiteral("frmPreviewelementen"));
    return pictureOf(Target{set, ArrayIndex(set, *found), false}, index);
}

// Loads every set, preview sets included, and for per-picture sets makes every listed preview, so
// each listed variant shows what it currently resolves to.
NamedPictures clsElementen::AllPictures()
{
    NamedPictures all;
    const QList<ElementSetInfo> &sets = ElementSets();
    for (int s = 0; s < sets.size(); ++s) {
        const LoadedSet &loaded = ensure(s);
        for (int a = 0; a < sets[s].arrays.size(); ++a)
            for (int variant : sets[s].arrays[a].variants) {
                if (loaded.perPicture) makePreview(s, a, variant);
                all.append({sets[s].set,
                            sets[s].arrays[a].array + QStringLiteral(" #") + QString::number(variant),
                            loaded.arrays[a][variant]});
            }
    }
    return all;
}
