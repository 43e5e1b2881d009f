#pragma once
// The elements of the open design, with the per-slot tables that grow with it (Bezet, Nummers, Geopend).
#include "model/element.h"
#include <QList>
#include <QString>
#include <QVector>
#include <vector>

class ElementTable
{
  public:
    // Kind numbers 0..65 have a row in Bezet.
    static constexpr int kBezetSoorten = 66;
    // One Geopend list per openable kind.
    static constexpr int kGeopendLijsten = 14;

    // A fresh table is the table of a new design: two free slots.
    ElementTable();

    // The slots, index = slot number 0..UpperBound(). A slot with an empty Naam is free.
    QList<Element> &Slots() { return m_slots; }
    const QList<Element> &Slots() const { return m_slots; }
    int UpperBound() const { return int(m_slots.size()) - 1; }

    // Empties the design: one slot, one Geopend entry, two numbers, then grows to two free slots.
    // Bezet is cleared with it, because no element is left to hold a control.
    void Reset();

    // Resizes the table to 0..n and the parallel tables to their matching shapes, keeping contents;
    // the flag tables never drop an entry that an element still in the table uses.
    void GrowTables(int n);

    // Stores a copy of e in the first free slot, growing the table by one slot when none is free.
    // The copy has no host (Ouder, OuderIndex cleared) and keeps the slot's Besturing and work flags;
    // a front component draws a Nummer from the pool. Returns the slot used.
    int AddElement(const Element &e);

    // Clears the first slot with the same Index and exactly the same Naam, then sorts "top" "desc".
    // Returns false (and sorts nothing) when no slot matches.
    bool RemoveElement(const Element &e);

    // First slot whose Naam begins with naam (open compartments: equals naam) and, unless anyIndex,
    // whose Index equals index. An empty record when none matches.
    Element FindElement(const QString &naam, int index, bool anyIndex) const;
    // Slot number of the same match, -1 when none.
    int FindSlot(const QString &naam, int index, bool anyIndex) const;

    // Overwrites the first slot whose Naam begins with naam (no exact case for open compartments)
    // and, unless anyIndex, whose Index equals index. Returns the slot written, -1 when none.
    int StoreElement(const Element &e, const QString &naam, int index, bool anyIndex);

    // The stamp of the record in slot: given on first request and kept while the record stays (stores
    // and sorts move it along), gone with it when it is removed. A later record in the same place, with
    // the same name and control index, never gets the same stamp.
    quint64 Stempel(int slot);
    // The slot of the record with this stamp, -1 once that record is gone.
    int SlotMetStempel(quint64 stempel) const;

    // Highest used slot, 0 when the table is empty.
    int LastElement() const;

    // Counts slots: criterion "" counts a used slot, criterion "type" a slot whose Naam begins with
    // its text; each pair adds on its own, so one slot may count more than once. group > 0 also
    // requires Groep = group.
    int CountElements(const QString &c1 = QString(), const QString &t1 = QString(),
                      const QString &c2 = QString(), const QString &t2 = QString(),
                      const QString &c3 = QString(), const QString &t3 = QString(), int group = 0) const;

    // Extent in sheet twips of a set of used slots; the flags choose the kinds (see ExtentIncludes).
    // A minimum over an empty set is 0.
    enum class Omvang { MinX, MinY, MaxX, MaxY, MaxZ };
    int ExtentElements(Omvang maat, int group, bool all, bool pick, bool backs) const;
    // Whether an element takes part in ExtentElements with these flags (group not considered).
    static bool ExtentIncludes(const Element &e, bool all, bool pick, bool backs);

    // Stable exchange sort of slots 0..LastElement(). Ties on the primary key are broken by the
    // secondary key in force, which stays in force for later sorts until another is given; only
    // Left has values as a secondary key, any other ends the tie-breaking.
    enum class Sleutel { Geen, Top, Left, TopPlusHoogte };
    enum class Richting { Oplopend, Aflopend };
    void SortElements(Sleutel primair, Richting richting);
    void SortElements(Sleutel primair, Sleutel secundair, Richting richting);
    // The secondary key in force.
    Sleutel SecondaryKey() const { return m_secondaryKey; }
    // The same sort in two steps, for a caller that looks at an intermediate order without moving
    // the records: Volgorde sorts an order of slots 0..LastElement() (empty: the table's own), and
    // ZetVolgorde puts the records in that order at once.
    std::vector<int> Volgorde(Sleutel primair, Richting richting, std::vector<int> volgorde = {}) const;
    std::vector<int> Volgorde(Sleutel primair, Sleutel secundair, Richting richting,
                              std::vector<int> volgorde = {});
    void ZetVolgorde(const std::vector<int> &volgorde);

    // Lowest free number 1..UpperBound()+1, marked taken; 0 when the pool is exhausted.
    int NextNummer();

    // Bezet: kind 0..65 by control index 0..UpperBound()+1. Reading outside the table gives false;
    // writing outside it raises Fout 9.
    bool Bezet(int kind, int index) const;
    void SetBezet(int kind, int index, bool inUse);
    int BezetUpperBound() const { return m_bezetBreedte - 1; }

    // Nummers: number 0..UpperBound()+1, true while taken. Same range rules as Bezet.
    bool Nummers(int nummer) const;
    void SetNummers(int nummer, bool taken);
    int NummersUpperBound() const { return int(m_nummers.size()) - 1; }

    // Geopend: one list per openable kind, control index 0..UpperBound().
    // The list of a kind name ("deur1".."deur6", "klep1".."klep4", "werkblad1", "werkblad2",
    // "rolluikver", "rolluikhor"; exact names) or of a kind number; -1 for kinds that do not open.
    static int GeopendLijst(const QString &naam);
    static int GeopendLijst(int onderdeel);
    // Reading a kind that does not open, or outside the list, gives false; writing there raises Fout 9.
    bool Geopend(const QString &naam, int index) const;
    bool Geopend(int onderdeel, int index) const;
    void SetGeopend(const QString &naam, int index, bool open);
    void SetGeopend(int onderdeel, int index, bool open);
    int GeopendUpperBound() const { return int(m_geopend[0].size()) - 1; }

  private:
    bool geopendAt(int lijst, int index) const;
    void setGeopendAt(int lijst, int index, bool open);
    void resizeBezet(int breedte);

    QList<Element> m_slots;
    // Row-major: kind * m_bezetBreedte + index.
    QVector<bool> m_bezet;
    int m_bezetBreedte = 0;
    QVector<bool> m_nummers;
    QVector<bool> m_geopend[kGeopendLijsten];
    Sleutel m_secondaryKey = Sleutel::Geen;
    quint64 m_laatsteStempel = 0;
};
