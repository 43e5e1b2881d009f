// Style rules over the elements of a design.
#include "style/style_rules.h"
#include "model/element_table.h"
#include "model/text_match.h"
#include "style/style_catalogue.h"
#include <array>

// Turns cm into the twips the group sizes are stored in, 30 per cm and rounded: 2.5 cm gives 75.
static qint16 NaarTwips(double cm)
{
    return qint16(qRound(cm * 30.0));
}

// True only when the first five characters are deur1 up to deur6, so "deur3links" passes while
// "deur7" or a bare "deur" do not.
bool IsDeurSoort(const QString &naam)
{
    const QString kop = naam.left(5);
    for (char c = '1'; c <= '6'; ++c)
        if (kop == QStringLiteral("deur") + QLatin1Char(c)) return true;
    return false;
}

bool IsBlokklepSoort(const QString &naam)
{
    return BeginsWith(naam, QStringLiteral("klep3")) || BeginsWith(naam, QStringLiteral("klep4"));
}

bool IsScharnierSoort(const QString &naam)
{
    return BeginsWith(naam, QStringLiteral("deur")) || BeginsWith(naam, QStringLiteral("klep"));
}

// Keeps the variant as the remainder within a block and swaps the block for the profile's list
// position. With block size 6, soort 14 and the profile at position 1: 1 * 6 + 14 % 6 = 8.
qint16 SoortVoorProfiel(qint16 soort, int blokgrootte, const QString &profiel)
{
    int blok = DeurprofielPositie(profiel);
    if (blok < 0) blok = int(Deurprofielen().size()) - 1;
    return qint16(blok * blokgrootte + soort % blokgrootte);
}

void ZetProfiel(Ontwerpstijl &stijl, QList<Element> &elementen, int groep, const QString &profiel,
                const ElementGewijzigd &gewijzigd)
{
    // The profile is stored in the group even when no element of the group gets renumbered.
    stijl.Groep(groep).Deurprofiel = profiel;
    for (int i = 0; i < elementen.size(); ++i) {
        Element &e = elementen[i];
        // Free slots and elements of other groups are left alone; the slot index i is what the
        // callback receives.
        if (e.isFree() || e.Groep != groep) continue;
        int blokgrootte;
        // Doors are tested first and get block size 6, block flaps 5; any other kind keeps its
        // Soort and raises no callback.
        if (IsDeurSoort(e.Naam))
            blokgrootte = 6;
        else if (IsBlokklepSoort(e.Naam))
            blokgrootte = 5;
        else
            continue;
        e.Soort = SoortVoorProfiel(e.Soort, blokgrootte, profiel);
        if (gewijzigd) gewijzigd(i, e);
    }
}

void ZetProfiel(Ontwerpstijl &stijl, ElementTable &tabel, int groep, const QString &profiel,
                const ElementGewijzigd &gewijzigd)
{
    ZetProfiel(stijl, tabel.Slots(), groep, profiel, gewijzigd);
}

std::optional<qint16> Beslagcode(const QString &naam, int positie)
{
    if (positie < 0 || positie >= Beslagen().size()) return std::nullopt;
    const Beslagkeuze &b = Beslagen()[positie];
    // Door kinds and the horizontal shutter take the door code; drawers, flaps, worktops and the
    // vertical shutter take the other one. Either can be std::nullopt, and then the element keeps
    // its hardware just like an unlisted kind.
    if (BeginsWith(naam, QStringLiteral("deur")) || naam == QStringLiteral("rolluikhor")) return b.Deuren;
    if (BeginsWith(naam, QStringLiteral("lade")) || BeginsWith(naam, QStringLiteral("klep")) ||
        BeginsWith(naam, QStringLiteral("werkblad")) || naam == QStringLiteral("rolluikver"))
        return b.LadesKleppen;
    return std::nullopt;
}

void PasBeslagToe(QList<Element> &elementen, int positie, const ElementGewijzigd &gewijzigd)
{
    for (int i = 0; i < elementen.size(); ++i) {
        Element &e = elementen[i];
        if (e.isFree()) continue;
        // Only elements that get a code are written and reported; the rest keep their Beslag
        // without a callback.
        if (std::optional<qint16> code = Beslagcode(e.Naam, positie)) {
            e.Beslag = *code;
            if (gewijzigd) gewijzigd(i, e);
        }
    }
}

void PasBeslagToe(ElementTable &tabel, int positie, const ElementGewijzigd &gewijzigd)
{
    PasBeslagToe(tabel.Slots(), positie, gewijzigd);
}

std::optional<qint16> Scharniercode(const QString &naam, int positie)
{
    if (positie < 0 || positie >= Scharnieren().size()) return std::nullopt;
    const qint16 waarde = Scharnieren()[positie].Waarde;
    if (BeginsWith(naam, QStringLiteral("deur"))) return waarde;
    if (BeginsWith(naam, QStringLiteral("klep")))
        return Scharnieren()[positie].Caption == QStringLiteral("Keuken scharnieren") ? qint16(0) : waarde;
    return std::nullopt;
}

void PasScharnierenToe(QList<Element> &elementen, int positie, const ElementGewijzigd &gewijzigd)
{
    for (int i = 0; i < elementen.size(); ++i) {
        Element &e = elementen[i];
        if (e.isFree()) continue;
        if (std::optional<qint16> code = Scharniercode(e.Naam, positie)) {
            e.Scharnieren = *code;
            if (gewijzigd) gewijzigd(i, e);
        }
    }
}

void PasScharnierenToe(ElementTable &tabel, int positie, const ElementGewijzigd &gewijzigd)
{
    PasScharnierenToe(tabel.Slots(), positie, gewijzigd);
}

// Index of the entry with the highest count; a later entry wins a tie.
template <std::size_t N> static int Meestgekozen(const std::array<int, N> &tellingen, int eerste)
{
    int beste = eerste;
    // Scanning from eerste with >= lets a later equal count take over: counts of 4 at index 2 and
    // at index 5 give 5. With all counts zero the last index wins.
    for (int i = eerste; i < int(N); ++i)
        if (tellingen[i] >= tellingen[beste]) beste = i;
    return beste;
}

int HuidigBeslag(const QList<Element> &elementen)
{
    // Index = hardware list position; both numbers of an entry count for it.
    std::array<int, 9> tellingen{};
    for (const Element &e : elementen) {
        if (e.isFree()) continue;
        // Position 0 is never counted. An element counts once, for the first position whose drawer
        // or door code equals its Beslag; an empty code never matches.
        for (int positie = 1; positie < Beslagen().size(); ++positie) {
            const Beslagkeuze &b = Beslagen()[positie];
            if (e.Beslag == b.LadesKleppen || e.Beslag == b.Deuren) {
                ++tellingen[positie];
                break;
            }
        }
    }
    // With no matching element every count is 0, so position 8 comes back.
    return Meestgekozen(tellingen, 1);
}

int HuidigBeslag(const ElementTable &tabel)
{
    return HuidigBeslag(tabel.Slots());
}

int HuidigScharnier(const QList<Element> &elementen)
{
    std::array<int, 3> tellingen{};
    for (const Element &e : elementen) {
        if (e.isFree() || !IsScharnierSoort(e.Naam)) continue;
        // There is no break, so an element counts for every position whose value equals its
        // Scharnieren; with nothing counted, position 2 comes back.
        for (int positie = 0; positie < Scharnieren().size(); ++positie)
            if (e.Scharnieren == Scharnieren()[positie].Waarde) ++tellingen[positie];
    }
    return Meestgekozen(tellingen, 0);
}

int HuidigScharnier(const ElementTable &tabel)
{
    return HuidigScharnier(tabel.Slots());
}

void ZetOnderstel(Groepsstijl &groep, const QString &code, double hoogteCm, double breedteCm)
{
    // The code is stored even when unknown; an unknown code leaves all sizes as they were.
    groep.Onderstel = code;
    const Onderstelkeuze *o = ZoekOnderstel(code);
    if (!o) return;
    switch (o->Maat) {
    case Voetmaat::Ongewijzigd:
        break;
    case Voetmaat::Vast:
        groep.Hoogtepoten = NaarTwips(o->Hoogtepoten);
        groep.Breedtepoten = NaarTwips(o->Breedtepoten);
        // A fixed plinth height of 0 keeps the group's plinth height.
        if (o->Hoogteplint > 0) groep.Hoogteplint = NaarTwips(o->Hoogteplint);
        break;
    case Voetmaat::Getypt:
        groep.Hoogtepoten = NaarTwips(hoogteCm);
        groep.Breedtepoten = NaarTwips(breedteCm);
        break;
    case Voetmaat::PlinthoogteGetypt:
        // hoogteCm becomes the plinth height here and breedteCm is unused.
        groep.Hoogteplint = NaarTwips(hoogteCm);
        break;
    }
}
