#include "model/element_table.h"
#include "model/fout.h"
#include "model/text_match.h"
#include <QStringList>
#include <algorithm>

namespace
{

const char *const kGeopendNamen[ElementTable::kGeopendLijsten] = {
    "deur1", "deur2", "deur3", "deur4",     "deur5",     "deur6",      "klep1",
    "klep2", "klep3", "klep4", "werkblad1", "werkblad2", "rolluikver", "rolluikhor"};
const int kGeopendSoorten[ElementTable::kGeopendLijsten] = {13, 14, 15, 16, 20, 21, 6,
                                                            7,  8,  17, 18, 19, 9,  10};

[[noreturn]] void BuitenBereik()
{
    throw Fout{9, QStringLiteral("ElementTable"), QStringLiteral("Index buiten het bereik")};
}

// Open compartments are matched exactly: "openvak" must not find "openvak1".
bool NaamPast(const QString &stored, const QString &naam, bool exactOpenvak)
{
    if (exactOpenvak && MatchesPattern(stored, QStringLiteral("openvak*"))) return stored == naam;
    return BeginsWith(stored, naam);
}

int PrimaryKey(const Element &e, const QString &key)
{
    if (key == QLatin1String("top")) return e.Top;
    if (key == QLatin1String("left")) return e.Left;
    if (key == QLatin1String("top+hoogte")) return e.Top + e.Hoogte;
    return 0;
}

int SecondaryKeyValue(const Element &e, const QString &key)
{
    return key == QLatin1String("left") ? e.Left : 0;
}

} // namespace

ElementTable::ElementTable()
{
    Reset();
}

void ElementTable::Reset()
{
    m_slots = QList<Element>(1);
    for (auto &lijst : m_geopend)
        lijst = QVector<bool>(1, false);
    m_nummers = QVector<bool>(2, false);
    m_bezet.clear();
    m_bezetBreedte = 0;
    resizeBezet(2);
    GrowTables(1);
}

void ElementTable::resizeBezet(int breedte)
{
    if (breedte == m_bezetBreedte) return;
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
    for (auto &lijst : m_geopend)
        lijst.resize(std::max(n + 1, hoogsteIndex + 1));
    m_nummers.resize(std::max(n + 2, hoogsteNummer + 1));
    resizeBezet(std::max(n + 2, hoogsteIndex + 1));
}

int ElementTable::AddElement(qint16 Index, const QString &Naam, qint16 Onderdeel, qint16 Hoogte,
                             qint16 Breedte, qint16 Diepte, qint16 Left, qint16 Top, qint16 Beslag,
                             qint16 Scharnieren, double MaxBreedte, double MaxHoogte, double MinBreedte,
                             double MinHoogte, double MinDiepte, qint16 MargeLinks, qint16 MargeRechts,
                             qint16 MargeBoven, qint16 MargeOnder, qint16 Apparaatnummer,
                             double BreedteCorrectie, double HoogteCorrectie, double DiepteCorrectie,
                             qint16 Soort, qint16 Groep)
{
    int slot = -1;
    for (int i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].Naam.isEmpty()) {
            slot = i;
            break;
        }
    }
    if (slot < 0) {
        GrowTables(UpperBound() + 1);
        slot = UpperBound();
    }

    // Besturing and the two work flags are left as the slot holds them.
    Element &e = m_slots[slot];
    e.Stempel = {};
    e.Index = Index;
    e.Naam = Naam;
    e.Onderdeel = Onderdeel;
    e.Ouder.clear();
    e.OuderIndex = 0;
    e.Soort = Soort;
    e.Hoogte = Hoogte;
    e.Breedte = Breedte;
    e.Diepte = Diepte;
    e.Left = Left;
    e.Top = Top;
    e.Beslag = Beslag;
    e.Scharnieren = Scharnieren;
    e.Groep = Groep;
    e.MaxBreedte = MaxBreedte;
    e.MaxHoogte = MaxHoogte;
    e.MinBreedte = MinBreedte;
    e.MinHoogte = MinHoogte;
    e.MinDiepte = MinDiepte;
    e.MargeLinks = MargeLinks;
    e.MargeRechts = MargeRechts;
    e.MargeBoven = MargeBoven;
    e.MargeOnder = MargeOnder;
    e.Apparaatnummer = Apparaatnummer;
    e.BreedteCorrectie = BreedteCorrectie;
    e.HoogteCorrectie = HoogteCorrectie;
    e.DiepteCorrectie = DiepteCorrectie;
    if (Onderdeel < 30) e.Nummer = qint16(NextNummer());
    return slot;
}

int ElementTable::AddElement(const Element &e)
{
    return AddElement(e.Index, e.Naam, e.Onderdeel, e.Hoogte, e.Breedte, e.Diepte, e.Left, e.Top, e.Beslag,
                      e.Scharnieren, e.MaxBreedte, e.MaxHoogte, e.MinBreedte, e.MinHoogte, e.MinDiepte,
                      e.MargeLinks, e.MargeRechts, e.MargeBoven, e.MargeOnder, e.Apparaatnummer,
                      e.BreedteCorrectie, e.HoogteCorrectie, e.DiepteCorrectie, e.Soort, e.Groep);
}

bool ElementTable::RemoveElement(const Element &e)
{
    for (Element &slot : m_slots) {
        if (slot.Index != e.Index || slot.Naam != e.Naam) continue;
        Element leeg;
        leeg.Besturing = slot.Besturing;
        leeg.ZijVrij = slot.ZijVrij;
        leeg.BovenVrij = slot.BovenVrij;
        slot = leeg;
        SortElements(QStringLiteral("top"), QStringLiteral("desc"));
        return true;
    }
    return false;
}

int ElementTable::FindSlot(const QString &naam, int index, bool anyIndex) const
{
    for (int i = 0; i < m_slots.size(); ++i) {
        const Element &e = m_slots[i];
        if (NaamPast(e.Naam, naam, true) && (anyIndex || e.Index == index)) return i;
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
        if (NaamPast(stored.Naam, naam, false) && (anyIndex || stored.Index == index)) {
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
        if (group > 0 && e.Groep != group) continue;
        if (c1.isEmpty() && !e.Naam.isEmpty()) ++count;
        for (int k = 0; k < 3; ++k)
            if (*criteria[k] == QLatin1String("type") && BeginsWith(e.Naam, *texts[k])) ++count;
    }
    return count;
}

bool ElementTable::ExtentIncludes(const Element &e, bool all, bool pick, bool backs)
{
    const int k = e.Onderdeel;
    if (all && pick) return k >= 0 && k <= 49 && e.Ouder.isEmpty();
    if (all) return k >= 0 && k <= 29;
    if (pick) return !(k >= 50 && k <= 59) && e.Ouder.isEmpty();
    if (backs) return k == 60;
    return (k >= 0 && k <= 29) || k >= 60;
}

int ElementTable::ExtentElements(const QString &measure, int group, bool all, bool pick, bool backs) const
{
    const bool minimum = measure == QLatin1String("minx") || measure == QLatin1String("miny");
    int value = minimum ? 100000 : 0;
    for (const Element &e : m_slots) {
        if (e.Naam.isEmpty() || (group != 0 && e.Groep != group) || !ExtentIncludes(e, all, pick, backs))
            continue;
        if (measure == QLatin1String("minx"))
            value = std::min(value, int(e.Left));
        else if (measure == QLatin1String("miny"))
            value = std::min(value, int(e.Top));
        else if (measure == QLatin1String("maxx"))
            value = std::max(value, e.Left + e.Breedte);
        else if (measure == QLatin1String("maxy"))
            value = std::max(value, e.Top + e.Hoogte);
        else if (measure == QLatin1String("maxz"))
            value = std::max(value, int(e.Diepte));
    }
    if (minimum && value == 100000) return 0;
    return value;
}

void ElementTable::SortElements(const QString &key, const QString &direction)
{
    QString primary = key;
    const int comma = key.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        primary = key.left(comma);
        m_secondaryKey = key.mid(comma + 1);
    }
    const bool desc = direction == QLatin1String("desc");
    const bool secondary = !m_secondaryKey.isEmpty();

    // True when slot b (later) must come before slot a (earlier).
    auto voor = [&](const Element &a, const Element &b) {
        const int pa = PrimaryKey(a, primary), pb = PrimaryKey(b, primary);
        if (pa != pb) return desc ? pb > pa : pb < pa;
        if (!secondary) return false;
        const int sa = SecondaryKeyValue(a, m_secondaryKey), sb = SecondaryKeyValue(b, m_secondaryKey);
        return desc ? sb > sa : sb < sa;
    };

    // Adjacent exchanges only, so equal keys never pass each other. Each pass restarts just before
    // its predecessor's first exchange and stops at its last one.
    int begin = 0;
    int end = LastElement();
    while (begin < end) {
        int first = -1, last = -1;
        for (int i = begin; i < end; ++i) {
            if (voor(m_slots[i], m_slots[i + 1])) {
                m_slots.swapItemsAt(i, i + 1);
                if (first < 0) first = i;
                last = i;
            }
        }
        if (first < 0) break;
        begin = std::max(0, first - 1);
        end = last;
    }
}

int ElementTable::NextNummer()
{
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
