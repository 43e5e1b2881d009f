/*
 * Adds interior fittings to a front component, refits them after the host changes size, keeps
 * their names in step with the host's, and shows or hides them with the host. Each fitting is a
 * control whose container is the host, and a record in the element table. The two are created
 * together, and refitting writes the control's position back to the record. A record name joins
 * the catalogue name, the host's name and the host's control index with underscores. stapelpositie
 * finds sibling shelves by that name, and volgHostnamen rebuilds it. VoegToe and VoegLegplankToe
 * each run inside one undo step.
 */
#include "sheet/interieur.h"
#include "elements/control_names.h"
#include "model/kind_ranges.h"
#include "model/onderdelencatalogus.h"
#include "model/text_match.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <cmath>

namespace
{

// Part kinds of the fittings; the inner drawer's number is taken from Soortnummer.
constexpr int kLegplank = 50;
constexpr int kDraaiplateau = 51;
constexpr int kUittrekla = 52;
constexpr int kSchuifplank = 53;
constexpr int kTussenschot = 54;
constexpr int kGlasplank = 56;
constexpr int kInterieurlade = Soortnummer::Interieurlade;

// A fitting's depth stays 4 cm behind its host's front.
constexpr int kDiepteTerug = 120;

struct Fittingarray {
    const char *array;
    int kind;
};
// Maps each fitting array to its kind; fittingSoort reads a control's kind here, so a control of
// any other array is no fitting.
const Fittingarray kFittingarrays[] = {{"imgLegplank", kLegplank},       {"imgDraaiplateau", kDraaiplateau},
                                       {"imgUittrekla", kUittrekla},     {"imgSchuifplank", kSchuifplank},
                                       {"imgTussenschot", kTussenschot}, {"imgInterieurlade", kInterieurlade},
                                       {"imgGlasplank", kGlasplank}};

// The record of a new fitting: in its host's group, a little behind the host's front, with the
// catalogue's hardware and no limits of its own.
Element Interieurrecord(const QString &naam, int index, int kind, qint16 hoogte, qint16 breedte, qint16 left,
                        qint16 top, const Element &cat, const Element &host)
{
    // Soort, limits and corrections are not set here; VoegToe fills in limits afterwards for the
    // kinds that have them.
    Element e;
    e.Index = qint16(index);
    e.Naam = naam;
    e.Onderdeel = qint16(kind);
    e.Hoogte = hoogte;
    e.Breedte = breedte;
    e.Diepte = qint16(host.Diepte - kDiepteTerug);
    e.Left = left;
    e.Top = top;
    e.Beslag = cat.Beslag;
    e.Scharnieren = cat.Scharnieren;
    e.Groep = host.Groep;
    return e;
}

bool Begint(const QString &tekst, const char *begin)
{
    return BeginsWith(tekst, QLatin1String(begin));
}

// What the user must do first when a closed host is asked for a fitting; "" for hosts that need not
// be open.
QString Openmelding(const QString &array)
{
    // An empty result means the host needs no opening; VoegToe checks Geopend only when a message
    // comes back.
    if (array == QLatin1String("imgDeur1") || array == QLatin1String("imgDeur2"))
        return QStringLiteral("U moet de deur eerst openen");
    for (const char *a : {"imgDeur3", "imgDeur4", "imgDeur5", "imgDeur6"})
        if (array == QLatin1String(a)) return QStringLiteral("U moet de deuren eerst openen");
    if (array == QLatin1String("imgRolluikVerticaal") || array == QLatin1String("imgRolluikHorizontaal"))
        return QStringLiteral("U moet het rolluik eerst openen");
    for (const char *a : {"imgKlep", "imgKlep1", "imgKlep2", "imgKlep3"})
        if (array == QLatin1String(a)) return QStringLiteral("U moet de klep eerst openen");
    return {};
}

// Whether a host shown by this array takes the fitting kind. A single door is too narrow for a
// pull-out worktop.
bool NeemtAan(const QString &array, int kind)
{
    // Flaps, roller shutters and open compartments take every kind. Doors take every kind except
    // the pull-out worktop, which only doors 3 to 6 take. Any other array takes nothing.
    const bool klepOfRolluik = Begint(array, "imgKlep") || Begint(array, "imgRolluik");
    const bool openvak = MatchesPattern(array, QStringLiteral("imgOpenvak*"));
    if (kind == kUittrekla) {
        if (klepOfRolluik || openvak) return true;
        for (const char *a : {"imgDeur3", "imgDeur4", "imgDeur5", "imgDeur6"})
            if (array == QLatin1String(a)) return true;
        return false;
    }
    return klepOfRolluik || openvak || Begint(array, "imgDeur");
}

// Rounds to the nearest whole twip and narrows to qint16, the width of the record fields.
qint16 Twips(double v)
{
    return qint16(std::lround(v));
}

} // namespace

Interieur::Interieur(Ontwerpblad &blad) : m_blad(blad) {}

// Button 1 maps to no kind, so it adds nothing through VoegToe.
int Interieur::SoortVanKnop(int knop)
{
    switch (knop) {
    case 0:
        return kLegplank;
    case 2:
        return kUittrekla;
    case 3:
        return kSchuifplank;
    case 4:
        return kTussenschot;
    case 5:
        return kInterieurlade;
    case 6:
        return kGlasplank;
    default:
        return -1;
    }
}

int Interieur::fittingSoort(const ElementControl &c)
{
    for (const Fittingarray &f : kFittingarrays)
        if (c.arrayName() == QLatin1String(f.array)) return f.kind;
    return -1;
}

// Returns the first unused index of this kind among slots 0 to UpperBound; index 0 counts too.
int Interieur::vrijeIndex(int kind) const
{
    const ElementTable &tabel = m_blad.programma().Tabel;
    for (int j = 0; j <= tabel.UpperBound(); ++j)
        if (!tabel.Bezet(kind, j)) return j;
    return -1;
}

// Index 0 is the array's existing first control, so it is fetched rather than loaded; any higher
// index gets a new control.
ElementControl *Interieur::maakControl(const QString &naam, int i, int kind, qint16 soort)
{
    return i > 0 ? m_blad.besturingen().LoadBesturing(naam, i, kind, soort, 0)
                 : m_blad.besturingen().Getbesturing(naam, 0, 0);
}

int Interieur::stapelpositie(const ElementControl &host, int kind, const QString &naam, int stap)
{
    ElementTable &tabel = m_blad.programma().Tabel;
    // Lowest shelves first.
    tabel.SortElements(ElementTable::Sleutel::Top, ElementTable::Richting::Aflopend);
    // Starts one spacing above the host's bottom and walks same-named shelves from the lowest up.
    // With H 2400 and spacing 400 the candidate is 2000. A shelf at 2000 moves it to 1600, and a
    // shelf at 1200 then leaves a full spacing, so 1600 is returned.
    int kandidaat = Twips(host.Height()) - stap;
    for (const Element &e : tabel.Slots()) {
        // Only occupied records of this kind with this exact name count, so shelves in other hosts
        // are passed over.
        if (e.isFree() || e.Onderdeel != kind || e.Naam != naam || !tabel.Bezet(kind, e.Index)) continue;
        // A shelf a full spacing or more above the candidate leaves the gap free; because of the
        // sort, every further shelf is higher still.
        if (e.Top <= kandidaat - stap) break;
        kandidaat = e.Top - stap;
    }
    return kandidaat;
}

void Interieur::VoegToe(int knop)
{
    // Nothing happens for a button without a kind, while the handles are hidden, or without a
    // selection.
    const int kind = SoortVanKnop(knop);
    if (kind < 0 || !m_blad.HandlesZichtbaar() || !m_blad.HeeftSelectie()) return;
    Ongedaanstap stap(m_blad.programma().Wijzigingen(), QStringLiteral("plaatsen"));
    // Placing ends any move, resize or panel fill in progress on the sheet.
    m_blad.Verplaatsen = false;
    m_blad.Vergroten = false;
    m_blad.PaneelVullen = false;

    Programma &p = m_blad.programma();
    ElementTable &tabel = p.Tabel;
    ElementControl *host = m_blad.Geselecteerd();
    // With a fitting selected, the new fitting goes into that fitting's host, which then becomes
    // the selection.
    if (fittingSoort(*host) >= 0) {
        host = host->container();
        m_blad.Selecteer(host);
        if (!m_blad.HeeftSelectie()) return;
    }
    const QString array = host->arrayName();
    const QString hostNaam = Getnaam(*host);
    const Element hostEl = m_blad.besturingen().ElementVan(*host);
    if (hostNaam.isEmpty() || hostEl.isFree()) return;

    const QString melding = Openmelding(array);
    // A door, shutter or flap that is still closed only gets the message; nothing is placed.
    if (!melding.isEmpty() && !tabel.Geopend(hostEl.Onderdeel, host->index())) {
        m_blad.VraagOm(
            Bladmelding{melding, QString(), Bladmelding::Knoppen::Ok, Bladmelding::Icoon::Informatie});
        return;
    }
    // The design counts as changed from here on, even if the host then refuses the kind or no
    // index is free.
    p.Wijzigingen().MarkeerGewijzigd();
    if (!NeemtAan(array, kind)) return;

    const int i = vrijeIndex(kind);
    if (i < 0) return;

    const Element &cat = p.Catalogus.Rij(kind);
    // Example: a catalogue name "legplank" in host "deur3" with index 0 gives "legplank_deur3_0".
    const QString naam =
        cat.Naam + QLatin1Char('_') + hostNaam + QLatin1Char('_') + QString::number(host->index());
    const int W = Twips(host->Width()), H = Twips(host->Height());
    // Inner sizes in twips: the control's size less the host record's margins.
    const qint16 binnenBreedte = qint16(W - hostEl.MargeLinks - hostEl.MargeRechts);
    const qint16 binnenHoogte = qint16(H - hostEl.MargeBoven - hostEl.MargeOnder);

    int stapel = 0;
    if (kind == kLegplank || kind == kGlasplank) {
        stapel = stapelpositie(*host, kind, naam, 400);
        // A shelf whose top would fall within 100 twips of the host's top, or above it, does not
        // fit; the user is told and nothing is created.
        if (stapel < 100) {
            const QString tekst = kind == kGlasplank
                                      ? QStringLiteral("Er is geen ruimte om deze glasplank te plaatsen")
                                      : QStringLiteral("Er is geen ruimte om deze legplank te plaatsen");
            m_blad.VraagOm(
                Bladmelding{tekst, QString(), Bladmelding::Knoppen::Ok, Bladmelding::Icoon::Informatie});
            return;
        }
    }

    ElementControl *c = maakControl(naam, i, kind, kind == kGlasplank ? 12 : 0);
    if (!c) return;
    // The index is marked occupied only once a control exists, so a failed creation leaves it
    // free.
    tabel.SetBezet(kind, i, true);
    c->setContainer(host);

    const Ontwerpstijl &stijl = p.Stijl;
    c->sethoutsoort(stijl.Houtsoort);
    c->setKleur(stijl.Kleurindex);
    // The glass shelf's control shows glass, also the first member that the design already holds.
    if (kind == kGlasplank && c->Soort() != 12) c->setSoort(12);
    qint16 left = hostEl.MargeLinks, breedte = binnenBreedte, hoogte = 0, top = 0;
    qint16 soort = 0;
    // Heights are in twips: 54 for a shelf or sliding shelf, 24 for glass. A sliding shelf sits
    // 400 twips above the host's bottom. A partition is a 54-twip board centred in the host over
    // its inner height: W 1800 gives left (1800 - 54) / 2 = 873.
    switch (kind) {
    case kLegplank:
        hoogte = 54;
        top = qint16(stapel);
        break;
    case kGlasplank:
        hoogte = 24;
        top = qint16(stapel);
        break;
    case kSchuifplank:
        hoogte = 54;
        top = qint16(H - 400);
        soort = 11;
        break;
    case kTussenschot:
        left = qint16((W - 54) / 2);
        breedte = 54;
        hoogte = binnenHoogte;
        top = hostEl.MargeBoven;
        soort = 3;
        break;
    case kInterieurlade:
    case kUittrekla:
        // Both come in the height the catalogue gives them (15 cm), on the inner bottom.
        hoogte = cat.Hoogte;
        // Example: H 2400, a catalogue height of 450 and a bottom margin of 54 give top 1896.
        top = qint16(H - hoogte - hostEl.MargeOnder);
        break;
    default:
        break;
    }
    c->Move(left, top, breedte, hoogte);
    if (soort != 0 && c->Soort() != soort) c->setSoort(soort);
    c->setVisible(true);
    c->ZOrderFront();

    // Only these three kinds pass through SetBesturing, with the catalogue's hardware, before the
    // record is written.
    if (kind == kSchuifplank || kind == kTussenschot || kind == kInterieurlade) {
        Besturingsopzet opzet{.naam = naam,
                              .index = qint16(i),
                              .onderdeel = qint16(kind),
                              .soort = soort,
                              .left = left,
                              .top = top,
                              .breedte = breedte,
                              .hoogte = hoogte,
                              .beslag = cat.Beslag,
                              .scharnieren = cat.Scharnieren};
        m_blad.besturingen().SetBesturing(opzet);
        // The set-up may have changed what the control holds; the record takes it as placed.
        breedte = Twips(c->Width());
        hoogte = Twips(c->Height());
        left = Twips(c->Left());
        top = Twips(c->Top());
    }

    // The other kinds get limits of 0, which the size panel treats as no limit.
    double maxBreedte = 0, maxHoogte = 0, minBreedte = 0;
    qint16 recordSoort = 0;
    // The limits are those the space check gives, so the record is the same once a reopened design has
    // been measured again.
    if (kind == kTussenschot) {
        maxBreedte = cat.MaxBreedte;
        // Limits are in centimetres: the inner size divided by 30 twips a centimetre.
        maxHoogte = binnenHoogte / 30.0;
        minBreedte = cat.MinBreedte;
        recordSoort = 3;
    } else if (kind == kSchuifplank || kind == kInterieurlade) {
        maxBreedte = binnenBreedte / 30.0;
        maxHoogte = binnenHoogte / 30.0;
    }
    const qint16 recordHoogte = kind == kUittrekla ? cat.Hoogte : hoogte;
    Element fitting = Interieurrecord(naam, i, kind, recordHoogte, breedte, left, top, cat, hostEl);
    fitting.MaxBreedte = maxBreedte;
    fitting.MaxHoogte = maxHoogte;
    fitting.MinBreedte = minBreedte;
    fitting.Soort = recordSoort;
    tabel.AddElement(fitting);
    m_blad.Meld();
}

ElementControl *Interieur::VoegLegplankToe()
{
    // Unlike VoegToe, this needs no visible handles and keeps a selected fitting as host. It does
    // not check whether the host is open or takes shelves.
    if (!m_blad.HeeftSelectie()) return nullptr;
    Programma &p = m_blad.programma();
    Ongedaanstap stap(p.Wijzigingen(), QStringLiteral("plaatsen"));
    ElementTable &tabel = p.Tabel;
    ElementControl *host = m_blad.Geselecteerd();
    const QString hostNaam = Getnaam(*host);
    const Element hostEl = m_blad.besturingen().ElementVan(*host);
    if (hostNaam.isEmpty() || hostEl.isFree()) return nullptr;

    const int i = vrijeIndex(kLegplank);
    if (i < 0) return nullptr;
    const QString naam =
        QStringLiteral("legplank_") + hostNaam + QLatin1Char('_') + QString::number(host->index());
    // Uses 800-twip spacing, and the result is placed without VoegToe's 100-twip room check.
    const int top = stapelpositie(*host, kLegplank, naam, 800);

    ElementControl *c = maakControl(naam, i, kLegplank, 0);
    if (!c) return nullptr;
    tabel.SetBezet(kLegplank, i, true);
    c->setContainer(host);
    const qint16 links = hostEl.MargeLinks;
    const qint16 breedte = qint16(Twips(host->Width()) - hostEl.MargeLinks - hostEl.MargeRechts);
    const qint16 hoogte = 54;
    c->Move(links, top, breedte, hoogte);
    // The shelf takes the host's wood, not the style's, but the style's colour.
    c->sethoutsoort(host->houtsoort());
    c->setKleur(p.Stijl.Kleurindex);
    c->setVisible(true);
    c->ZOrderFront();

    const Element &cat = p.Catalogus.Rij(kLegplank);
    tabel.AddElement(Interieurrecord(naam, i, kLegplank, hoogte, breedte, links, qint16(top), cat, hostEl));
    p.Wijzigingen().MarkeerGewijzigd();
    m_blad.Meld();
    return c;
}

void Interieur::Ruimtecontrole(int d)
{
    ruimtecontrole(d, false);
}

void Interieur::RuimtecontroleNaLezen()
{
    ruimtecontrole(0, true);
}

void Interieur::ruimtecontrole(int d, bool gelezen)
{
    if (!m_blad.HeeftSelectie()) return;
    Programma &p = m_blad.programma();
    ElementTable &tabel = p.Tabel;
    ElementControl *host = m_blad.Geselecteerd();
    const Element hostEl = m_blad.besturingen().ElementVan(*host);
    const double W = host->Width(), H = host->Height();
    // Inner sizes in centimetres, the unit the record limits use.
    const double binnenBreedte = (W - hostEl.MargeLinks - hostEl.MargeRechts) / 30.0;
    const double binnenHoogte = (H - hostEl.MargeBoven - hostEl.MargeOnder) / 30.0;

    // A copy: nothing here changes containers, but the list must not shift under the loop.
    const std::vector<ElementControl *> kinderen = host->children();
    for (ElementControl *c : kinderen) {
        const int kind = fittingSoort(*c);
        if (kind < 0) continue;
        const QString soortNaam = p.Catalogus.Rij(kind).Naam;
        // The record is found by catalogue name and control index, not by the fitting's full name.
        Element e = tabel.FindElement(soortNaam, c->index(), false);

        switch (kind) {
        case kLegplank:
        case kGlasplank:
        case kSchuifplank:
        case kUittrekla: {
            // Width follows the host's change d. The top is kept at least 90 twips above the
            // host's bottom, or 99 for a pull-out worktop.
            c->setWidth(c->Width() + d);
            e.Breedte = Twips(c->Width());
            const double onderste = H - (kind == kUittrekla ? 99 : 90);
            if (c->Top() > onderste) c->setTop(onderste);
            if (kind == kSchuifplank) {
                // Its limits follow the host as placing set them, so a reopened design keeps them too.
                e.MaxBreedte = binnenBreedte;
                e.MaxHoogte = binnenHoogte;
            }
            break;
        }
        case kDraaiplateau:
            // A turntable is centred horizontally and kept at least 210 twips above the bottom;
            // its size stays.
            c->setLeft((W - c->Width()) / 2);
            if (c->Top() > H - 210) c->setTop(H - 210);
            break;
        case kTussenschot: {
            // After a resize a partition always goes to the inner bottom. After reading, it keeps
            // its saved top unless that top is negative or below the inner bottom.
            const double opBodem = H - c->Height() - hostEl.MargeOnder;
            if (!gelezen || c->Top() < 0 || c->Top() > opBodem) c->setTop(opBodem);
            if (c->Left() + c->Width() > W) c->setLeft(W - c->Width());
            // It stays a board of its own thickness: only its height follows the host.
            e.MaxHoogte = binnenHoogte;
            // A negative top here means the partition is taller than the host's height less its
            // bottom margin; it then takes the host's full height.
            if (c->Top() < 0) c->setHeight(H);
            e.Hoogte = Twips(c->Height());
            break;
        }
        case kInterieurlade:
            // An inner drawer is aligned to the host's inner right edge and raised so its bottom
            // does not pass the host's.
            c->setLeft(W - c->Width() - hostEl.MargeRechts);
            if (c->Top() + c->Height() > H) c->setTop(H - c->Height());
            e.MaxBreedte = binnenBreedte;
            e.MaxHoogte = binnenHoogte;
            if (c->Top() < 0) c->setHeight(H);
            e.Hoogte = Twips(c->Height());
            break;
        default:
            continue;
        }
        // A control without a record is refitted on the sheet only.
        if (e.isFree()) continue;
        e.Left = Twips(c->Left());
        e.Top = Twips(c->Top());
        tabel.StoreElement(e, soortNaam, c->index(), false);
    }
    m_blad.Meld();
}

void Interieur::VolgHostnaam(const ElementControl &host)
{
    volgHostnamen(&host);
}

void Interieur::VolgHostnamen()
{
    volgHostnamen(nullptr);
}

void Interieur::volgHostnamen(const ElementControl *alleen)
{
    Programma &p = m_blad.programma();
    // Renames records in place through the table's slots.
    for (Element &e : p.Tabel.Slots()) {
        if (e.isFree() || !IsInterieur(e.Onderdeel)) continue;
        const QString &soortNaam = p.Catalogus.Rij(e.Onderdeel).Naam;
        // A fitting named by its kind alone belongs to whatever holds it.
        if (soortNaam.isEmpty() || e.Naam.size() <= soortNaam.size()) continue;
        const ElementControl *c = m_blad.besturingen().Getbesturing(e.Naam, e.Index, 0);
        const ElementControl *host = c ? c->container() : nullptr;
        if (!host || (alleen && host != alleen)) continue;
        const QString hostNaam = m_blad.besturingen().KindNaam(*host);
        if (hostNaam.isEmpty()) continue; // the sheet
        // The host's control index keeps fittings of two hosts of one array apart.
        e.Naam = soortNaam + QLatin1Char('_') + hostNaam + QLatin1Char('_') + QString::number(host->index());
    }
}

void Interieur::ToonFittings(int modus)
{
    if (!m_blad.HeeftSelectie()) return;
    Programma &p = m_blad.programma();
    const ElementTable &tabel = p.Tabel;
    ElementControl *gekozen = m_blad.Geselecteerd();
    // An appliance must contain this whole rectangle before its stacking order is changed.
    const QRectF bedekt = m_blad.besturingen().OpBlad(*gekozen);

    for (const Element &e : tabel.Slots()) {
        // Only occupied records of attribute or interior kinds are considered; the control is
        // looked up with the record's group.
        if (e.isFree() || !tabel.Bezet(e.Onderdeel, e.Index)) continue;
        const bool attribuut = IsAttribuut(e.Onderdeel);
        if (!attribuut && !IsInterieur(e.Onderdeel)) continue;
        ElementControl *c = m_blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep);
        if (!c) continue;
        if (attribuut) {
            // An appliance hiding the whole component goes in front with the fittings and behind the
            // component when they are put away.
            if (!m_blad.besturingen().OpBlad(*c).contains(bedekt)) continue;
            if (modus == 0)
                c->ZOrderFront();
            else
                c->ZOrderBack();
        } else if (c->container() == gekozen) {
            // Fittings of other hosts are left as they are; any mode other than 0 hides.
            if (modus == 0) {
                c->setVisible(true);
                c->ZOrderFront();
            } else {
                c->setVisible(false);
            }
        }
    }
    m_blad.Meld();
}
