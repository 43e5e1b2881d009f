/*
 * Keeps the design's elements in a list of slots, with flag tables sized from the slot count:
 * Bezet (a kind-by-control-index matrix), the Nummers pool and one Geopend list per openable kind.
 * GrowTables sets those sizes, and it is the only place they grow. AddElement fills a free slot
 * and draws a number from the pool, and RemoveElement clears a slot and then re-sorts. A sort
 * first builds a stable order of slot numbers and then moves each record once. Stamps follow a
 * record through stores and sorts, so a caller can find it again.
 */
#include "model/element_table.h"
#include "core/fout.h"
#include "model/kind_ranges.h"
#include "model/text_match.h"
#include <QStringList>
#include <algorithm>
#include <numeric>
#include <vector>

namespace
{

// The two tables run in parallel: position i gives both the list's name and its kind number, so
// "klep1" and kind 6 both select list 6.
const char *const kGeopendNamen[ElementTable::kGeopendLijsten] = {
    "deur1", "deur2", "deur3", "deur4",     "deur5",     "deur6",      "klep1",
    "klep2", "klep3", "klep4", "werkblad1", "werkblad2", "rolluikver", "rolluikhor"};
const int kGeopendSoorten[ElementTable::kGeopendLijsten] = {13, 14, 15, 16, 20, 21, 6,
                                                            7,  8,  17, 18, 19, 9,  10};

// Every setter raises this for a position outside its table, while the matching getters give false
// there.
[[noreturn]] void BuitenBereik()
{
    throw Fout{9, QStringLiteral("ElementTable"), QStringLiteral("Index buiten het bereik")};
}

// Open compartments are matched exactly: "openvak" must not find "openvak1".
bool NaamPast(const QString &stored, const QString &naam, bool exactOpenvak)
{
    // Exact matching applies only when asked for and only to stored open-compartment names. Every
    // other name matches by its start, so "deur" finds "deur1".
    if (exactOpenvak && MatchesPattern(stored, QStringLiteral("openvak*"))) return stored == naam;
    return BeginsWith(stored, naam);
}

// The value a sort compares. Geen gives 0 for every element, so under a stable sort it keeps the
// existing order. TopPlusHoogte is the bottom edge: Top 300 and Hoogte 120 give 420, added as int.
int Sleutelwaarde(const Element &e, ElementTable::Sleutel sleutel)
{
    switch (sleutel) {
    case ElementTable::Sleutel::Top:
        return e.Top;
    case ElementTable::Sleutel::Left:
        return e.Left;
    case ElementTable::Sleutel::TopPlusHoogte:
        return e.Top + e.Hoogte;
    case ElementTable::Sleutel::Geen:
        break;
    }
    return 0;
}

} // namespace

ElementTable::ElementTable()
{
    Reset();
}

void ElementTable::Reset()
{
    // A single slot at first, and GrowTables(1) below widens it: 2 slots, Geopend lists of 2,
    // Nummers of 3 and Bezet rows 3 wide.
    m_slots = QList<Element>(1);
    for (auto &lijst : m_geopend)
        lijst = QVector<bool>(1, false);
    m_nummers = QVector<bool>(2, false);
    m_bezet.clear();
    // With the width at 0 the resize below copies nothing, since min(2, 0) = 0 entries are kept in
    // each row.
    m_bezetBreedte = 0;
    resizeBezet(2);
    GrowTables(1);
}

void ElementTable::resizeBezet(int breedte)
{
    if (breedte == m_bezetBreedte) return;
    // The matrix is row-major, so a new width moves every row; (kind 2, index 1) sits at 7 when
    // rows are 3 wide and at 11 when they are 5 wide. The first min(old, new) entries of each row
    // are copied across.
    QVector<bool> nieuw(kBezetSoorten * breedte, false);
    const int houden = std::min(breedte, m_bezetBreedte);
    for (int kind = 0; kind < kBezetSoorten; ++kind)
        for (int i = 0; i < houden; ++i)
            nieuw[kind * breedte + i] = m_bezet[kind * m_bezetBreedte + i];
    m_bezet = std::move(nieuw);
    m_bezetBreedte = breedte;
}

void ElementTable::GrowTables(int n)
{
    // A negative size is taken as 0, leaving one slot.
    if (n < 0) n = 0;
    m_slots.resize(n + 1);
    // Cutting the table (after a group is removed) must not cut the flags of what is left: control
    // indexes and numbers are not slot numbers, and a lost flag would hand a control or a number out
    // twice.
    int hoogsteIndex = -1, hoogsteNummer = -1;
    for (const Element &e : m_slots) {
        if (e.isFree()) continue;
        hoogsteIndex = std::max<int>(hoogsteIndex, e.Index);
        hoogsteNummer = std::max<int>(hoogsteNummer, e.Nummer);
    }
    // Nummers and Bezet are one entry wider than the slots because numbers and control indexes run
    // up to UpperBound()+1.
    for (auto &lijst : m_geopend)
        lijst.resize(std::max(n + 1, hoogsteIndex + 1));
    m_nummers.resize(std::max(n + 2, hoogsteNummer + 1));
    resizeBezet(std::max(n + 2, hoogsteIndex + 1));
}

int ElementTable::AddElement(const Element &nieuw)
{
    int slot = -1;
    for (int i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].Naam.isEmpty()) {
            slot = i;
            break;
        }
    }
    // With no free slot the table grows by one: 2 full slots (UpperBound 1) become 3, and slot 2
    // is used.
    if (slot < 0) {
        GrowTables(UpperBound() + 1);
        slot = UpperBound();
    }

    // Besturing, the two work flags and the number are the slot's own; only a front draws a number.
    Element &e = m_slots[slot];
    // The old contents are copied first so that the slot's own fields survive the overwrite. The
    // stamp is zeroed, so the new record gets a fresh one when first asked.
    const Element vorig = e;
    e = nieuw;
    e.Stempel = {};
    e.Besturing = vorig.Besturing;
    e.ZijVrij = vorig.ZijVrij;
    e.BovenVrij = vorig.BovenVrij;
    e.Nummer = vorig.Nummer;
    e.Ouder.clear();
    e.OuderIndex = 0;
    // NextNummer gives 0 once the pool is used up, and the front then keeps 0. A component that is
    // not a front keeps whatever Nummer the slot held.
    if (IsVoorkant(e.Onderdeel)) e.Nummer = qint16(NextNummer());
    return slot;
}

bool ElementTable::RemoveElement(const Element &e)
{
    for (Element &slot : m_slots) {
        // Unlike FindSlot, this needs the exact name, not a prefix.
        if (slot.Index != e.Index || slot.Naam != e.Naam) continue;
        Element leeg;
        leeg.Besturing = slot.Besturing;
        leeg.ZijVrij = slot.ZijVrij;
        leeg.BovenVrij = slot.BovenVrij;
        // The default record also zeroes the stamp, so SlotMetStempel no longer finds the removed
        // record.
        slot = leeg;
        // A freed slot has Top 0, so the descending sort puts it after every element with a
        // positive Top.
        SortElements(Sleutel::Top, Richting::Aflopend);
        return true;
    }
    return false;
}

int ElementTable::FindSlot(const QString &naam, int index, bool anyIndex) const
{
    for (int i = 0; i < m_slots.size(); ++i) {
        const Element &e = m_slots[i];
        // The index first: it is one comparison, and on a big design it rules out nearly every slot.
        if ((anyIndex || e.Index == index) && NaamPast(e.Naam, naam, true)) return i;
    }
    return -1;
}

Element ElementTable::FindElement(const QString &naam, int index, bool anyIndex) const
{
    const int slot = FindSlot(naam, index, anyIndex);
    return slot < 0 ? Element() : m_slots[slot];
}

int ElementTable::StoreElement(const Element &e, const QString &naam, int index, bool anyIndex)
{
    for (int i = 0; i < m_slots.size(); ++i) {
        const Element &stored = m_slots[i];
        if ((anyIndex || stored.Index == index) && NaamPast(stored.Naam, naam, false)) {
            // The record stays the one it was, whatever copy its new values came from.
            const Recordstempel stempel = stored.Stempel;
            m_slots[i] = e;
            m_slots[i].Stempel = stempel;
            return i;
        }
    }
    return -1;
}

quint64 ElementTable::Stempel(int slot)
{
    // 0 is the "no stamp" value, and SlotMetStempel answers -1 for it. The counter is never reset,
    // not even by Reset, so a number is never handed out twice.
    if (slot < 0 || slot >= m_slots.size()) return 0;
    Recordstempel &s = m_slots[slot].Stempel;
    if (s.waarde == 0) s.waarde = ++m_laatsteStempel;
    return s.waarde;
}

int ElementTable::SlotMetStempel(quint64 stempel) const
{
    if (stempel == 0) return -1;
    for (int i = 0; i < m_slots.size(); ++i)
        if (!m_slots[i].Naam.isEmpty() && m_slots[i].Stempel.waarde == stempel) return i;
    return -1;
}

int ElementTable::LastElement() const
{
    for (int i = UpperBound(); i >= 0; --i)
        if (!m_slots[i].Naam.isEmpty()) return i;
    return 0;
}

int ElementTable::CountElements(const QString &c1, const QString &t1, const QString &c2, const QString &t2,
                                const QString &c3, const QString &t3, int group) const
{
    const QString *criteria[3] = {&c1, &c2, &c3};
    const QString *texts[3] = {&t1, &t2, &t3};
    int count = 0;
    for (const Element &e : m_slots) {
        // A group of 0 or below counts slots in every group.
        if (group > 0 && e.Groep != group) continue;
        // Each pair adds on its own. With c1 "" and c2 "type" with text "deur", a used "deur1"
        // slot counts 2.
        if (c1.isEmpty() && !e.Naam.isEmpty()) ++count;
        for (int k = 0; k < 3; ++k)
            if (*criteria[k] == QLatin1String("type") && BeginsWith(e.Naam, *texts[k])) ++count;
    }
    return count;
}

bool ElementTable::ExtentIncludes(const Element &e, bool all, bool pick, bool backs)
{
    const int k = e.Onderdeel;
    const bool vrijstaand = e.Ouder.isEmpty();
    // The extent's own ranges reach past the catalogue's: everything before the interior fittings,
    // and every kind from the construction parts on.
    const bool voorInterieur = k >= 0 && k < Soortnummer::EersteInterieur;
    const bool vanafConstructie = k >= Soortnummer::EersteConstructie;
    // The flags are tested in a fixed order, and the first one that applies decides. Negative kind
    // numbers fall outside voorInterieur.
    if (all && pick) return voorInterieur && vrijstaand;
    if (all) return IsVoorkant(k);
    if (pick) return !IsInterieur(k) && vrijstaand;
    if (backs) return k == Soortnummer::Achterkant;
    return IsVoorkant(k) || vanafConstructie;
}

int ElementTable::ExtentElements(Omvang maat, int group, bool all, bool pick, bool backs) const
{
    const bool minimum = maat == Omvang::MinX || maat == Omvang::MinY;
    // 100000 is above any qint16, so the first match sets the minimum. A maximum starts at 0, so
    // maxima below 0 read as 0.
    int value = minimum ? 100000 : 0;
    for (const Element &e : m_slots) {
        if (e.Naam.isEmpty() || (group != 0 && e.Groep != group) || !ExtentIncludes(e, all, pick, backs))
            continue;
        switch (maat) {
        case Omvang::MinX:
            value = std::min(value, int(e.Left));
            break;
        case Omvang::MinY:
            value = std::min(value, int(e.Top));
            break;
        case Omvang::MaxX:
            value = std::max(value, e.Left + e.Breedte);
            break;
        case Omvang::MaxY:
            value = std::max(value, e.Top + e.Hoogte);
            break;
        case Omvang::MaxZ:
            value = std::max(value, int(e.Diepte));
            break;
        }
    }
    // The sentinel still standing means no slot took part.
    if (minimum && value == 100000) return 0;
    return value;
}

void ElementTable::SortElements(Sleutel primair, Sleutel secundair, Richting richting)
{
    ZetVolgorde(Volgorde(primair, secundair, richting));
}

void ElementTable::SortElements(Sleutel primair, Richting richting)
{
    ZetVolgorde(Volgorde(primair, richting));
}

std::vector<int> ElementTable::Volgorde(Sleutel primair, Sleutel secundair, Richting richting,
                                        std::vector<int> volgorde)
{
    // This overload stores the secondary key, which then stays in force for every later sort.
    m_secondaryKey = secundair;
    return Volgorde(primair, richting, std::move(volgorde));
}

std::vector<int> ElementTable::Volgorde(Sleutel primair, Richting richting, std::vector<int> volgorde) const
{
    // An empty order means slots 0..LastElement(). With LastElement() 4 it becomes {0,1,2,3,4},
    // and free slots above the last used one stay where they are.
    if (volgorde.empty()) {
        volgorde.resize(size_t(LastElement()) + 1);
        std::iota(volgorde.begin(), volgorde.end(), 0);
    }
    const bool desc = richting == Richting::Aflopend;
    const bool secondary = m_secondaryKey == Sleutel::Left;
    // A stable sort keeps equal keys in the order they had, as the adjacent exchanges of a bubble sort
    // would, at n log n: the frame construction sorts the whole table hundreds of times.
    auto eerder = [&](int i, int j) {
        const Element &a = m_slots[i], &b = m_slots[j];
        const int pa = Sleutelwaarde(a, primair), pb = Sleutelwaarde(b, primair);
        if (pa != pb) return desc ? pa > pb : pa < pb;
        // With any secondary key other than Left, a tie keeps its existing order.
        if (!secondary) return false;
        return desc ? a.Left > b.Left : a.Left < b.Left;
    };
    std::stable_sort(volgorde.begin(), volgorde.end(), eerder);
    return volgorde;
}

void ElementTable::ZetVolgorde(const std::vector<int> &volgorde)
{
    // Records are large: each moves once, and not at all when the order stays.
    if (volgorde.size() < 2 || std::is_sorted(volgorde.begin(), volgorde.end())) return;
    QList<Element> gesorteerd;
    gesorteerd.reserve(m_slots.size());
    for (const int i : volgorde)
        gesorteerd.append(std::move(m_slots[i]));
    // Slots beyond the ordered range follow in their old places.
    for (qsizetype i = qsizetype(volgorde.size()); i < m_slots.size(); ++i)
        gesorteerd.append(std::move(m_slots[i]));
    m_slots = std::move(gesorteerd);
}

int ElementTable::NextNummer()
{
    // Number 0 is never handed out, because 0 means none. With 2 slots the bound is min(2, 2) = 2,
    // so numbers 1 and 2 are available.
    const int hoogste = std::min(UpperBound() + 1, int(m_nummers.size()) - 1);
    for (int i = 1; i <= hoogste; ++i) {
        if (!m_nummers[i]) {
            m_nummers[i] = true;
            return i;
        }
    }
    return 0;
}

bool ElementTable::Bezet(int kind, int index) const
{
    if (kind < 0 || kind >= kBezetSoorten || index < 0 || index >= m_bezetBreedte) return false;
    return m_bezet[kind * m_bezetBreedte + index];
}

void ElementTable::SetBezet(int kind, int index, bool inUse)
{
    if (kind < 0 || kind >= kBezetSoorten || index < 0 || index >= m_bezetBreedte) BuitenBereik();
    m_bezet[kind * m_bezetBreedte + index] = inUse;
}

bool ElementTable::Nummers(int nummer) const
{
    if (nummer < 0 || nummer >= m_nummers.size()) return false;
    return m_nummers[nummer];
}

void ElementTable::SetNummers(int nummer, bool taken)
{
    if (nummer < 0 || nummer >= m_nummers.size()) BuitenBereik();
    m_nummers[nummer] = taken;
}

int ElementTable::GeopendLijst(const QString &naam)
{
    // The comparison is exact and case-sensitive.
    for (int i = 0; i < kGeopendLijsten; ++i)
        if (naam == QLatin1String(kGeopendNamen[i])) return i;
    return -1;
}

int ElementTable::GeopendLijst(int onderdeel)
{
    for (int i = 0; i < kGeopendLijsten; ++i)
        if (onderdeel == kGeopendSoorten[i]) return i;
    return -1;
}

bool ElementTable::geopendAt(int lijst, int index) const
{
    // Only the lower bound of lijst is checked. The lookups that supply lijst give either -1 or
    // 0..13.
    if (lijst < 0 || index < 0 || index >= m_geopend[lijst].size()) return false;
    return m_geopend[lijst][index];
}

void ElementTable::setGeopendAt(int lijst, int index, bool open)
{
    if (lijst < 0 || index < 0 || index >= m_geopend[lijst].size()) BuitenBereik();
    m_geopend[lijst][index] = open;
}

bool ElementTable::Geopend(const QString &naam, int index) const
{
    return geopendAt(GeopendLijst(naam), index);
}

bool ElementTable::Geopend(int onderdeel, int index) const
{
    return geopendAt(GeopendLijst(onderdeel), index);
}

void ElementTable::SetGeopend(const QString &naam, int index, bool open)
{
    setGeopendAt(GeopendLijst(naam), index, open);
}

void ElementTable::SetGeopend(int onderdeel, int index, bool open)
{
    setGeopendAt(GeopendLijst(onderdeel), index, open);
}
