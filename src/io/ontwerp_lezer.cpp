#include "io/ontwerp_lezer.h"
#include "core/fout.h"
#include "core/foutmelding.h"
#include "io/ontwerpbestand.h"
#include "model/kind_names.h"
#include "model/kind_ranges.h"
#include "model/onderdelencatalogus.h"
#include "model/text_match.h"
#include "sheet/interieur.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include "table/tafelkeuzes.h"
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <utility>

namespace
{
const QString kLeesFout =
    QStringLiteral("Er heeft zich de volgende fout voorgedaan tijdens het laden van het meubel: ");

// Control indexes beyond this belong to no design a person made; such entries are left out rather
// than growing the tables to them.
constexpr int kMaxIndex = 4000;
// Far more than the largest design the element limit allows.
constexpr qint64 kMaxBestand = 16 * 1024 * 1024;

void Meld(Ontwerpblad &blad, const QString &tekst, Bladmelding::Icoon icoon = Bladmelding::Icoon::Informatie)
{
    if (blad.vraag) blad.vraag(Bladmelding{tekst, QString(), Bladmelding::Knoppen::Ok, icoon});
}

void MeldFout(Ontwerpblad &blad, const Fout &fout)
{
    QString tekst = Foutmelding(kLeesFout, fout, blad.Supportadres());
    tekst.replace(QStringLiteral("vriendleijk"), QStringLiteral("vriendelijk"));
    Meld(blad, tekst, Bladmelding::Icoon::Fout);
}

void ZetKleurOveral(Programma &p, qint16 kleur)
{
    ControlArrays &arrays = p.Besturingen();
    for (const QString &naam : arrays.names()) {
        ControlArray *array = arrays.array(naam);
        for (int index : array->indexes())
            array->member(index)->setKleur(kleur);
    }
}

// Every element control goes: member 0 hidden and back on the sheet, the others destroyed; the
// element table starts again.
void WisOntwerp(Ontwerpblad &blad)
{
    Programma &p = blad.programma();
    blad.besturingen().WisBesturingen();
    blad.Leegmaken();
    p.Tabel.Reset();
    p.Stijl.HuidigeGroep = 1;
    p.Stijl.ZetAantalGroepen(1);
}

void LeesTafel(Ontwerpblad &blad, const Ontwerpbestand &f)
{
    Programma &p = blad.programma();
    WisOntwerp(blad);
    blad.Tafelweergave = true;
    p.Tafel = f.Tafelwaarden;
    p.Stijl.Houtsoort = f.Houtsoort;
    p.Stijl.LeesTafelAfwerking(f.Afwerking, [&p](qint16 kleur) { ZetKleurOveral(p, kleur); });
    if (blad.maakTafel) blad.maakTafel();
    if (blad.changed) blad.changed();
}

// The kind an element takes its limits from: the first catalogue row whose name begins its name; -1 for none.
int Catalogussoort(const Onderdelencatalogus &catalogus, const QString &naam)
{
    for (int k = 0; k < catalogus.Rijen().size(); ++k) {
        const QString &rijnaam = catalogus.Rijen()[k].Naam;
        if (!rijnaam.isEmpty() && BeginsWith(naam, rijnaam)) return k;
    }
    return -1;
}

// A front component by the control that shows it: a door that got glass after its fittings were
// named ("deur3g" holding "legplank_deur3_0") is still the control they hang in. "" for a name no
// control array shows.
QString Voorkantsleutel(const QString &naam, int index)
{
    const QString array = ArrayVoorNaam(naam, QString(), QString());
    return array.isEmpty() ? QString() : array + QLatin1Char('_') + QString::number(index);
}

// A fitting hangs in the front component its name gives (kind, host kind, host index), and that front
// must be in the file: a name that gives another fitting, or no element at all, would hang it in a
// ring of fittings or in a control no element shows.
bool HangtInVoorkant(const Onderdelencatalogus &catalogus, const QString &naam,
                     const QSet<QString> &voorkanten)
{
    const QStringList delen = naam.split(QLatin1Char('_'));
    if (delen.size() != 3) return false;
    bool getal = false;
    const int index = delen[2].toInt(&getal);
    if (!getal || index < 0 || index > kMaxIndex) return false;
    const int host = Catalogussoort(catalogus, delen[1]);
    const QString sleutel = Voorkantsleutel(delen[1], index);
    return host >= 0 && host <= 29 && !sleutel.isEmpty() && voorkanten.contains(sleutel);
}

// Kind and control index in one key.
qint64 Besturingssleutel(int soort, int index)
{
    return (qint64(soort) << 32) | quint32(index);
}

// The name an entry of the file takes in the design.
QString Bestandsnaam(const Bestandselement &b, const Ontwerpstijl &s)
{
    return b.KopZonderAfwerking ? QStringLiteral("kop_") + s.Afwerking : b.Naam;
}

// Control indexes for the entries of an imported file, by (kind, index in the file).
//
// The imported design keeps its own numbering only by luck: shifting an index by the number of
// elements of the same name already in the design still lands on a taken control whenever another
// name shares the array (a glass door "deur3g" beside a "deur3", a shelf in another host), and an
// element on a taken control would be lost. So each (kind, file index) gets the shifted index when it
// is free and otherwise the lowest free one, with what the design holds and what this import has
// handed out both counting as taken. Entries of the file that share a (kind, index) share the new
// index too, so they collide exactly as they would when the file is opened on its own. A key without
// an entry got no index below the limit.
QHash<qint64, int> ImportIndexen(const Onderdelencatalogus &catalogus, const Ontwerpbestand &f,
                                 const Ontwerpstijl &s, const ElementTable &tabel,
                                 const QList<Element> &voorImport, int groepOffset)
{
    QHash<QString, int> eerderPerNaam;
    QSet<qint64> bezet;
    for (const Element &o : voorImport) {
        if (o.Groep >= 1 && o.Groep <= groepOffset) ++eerderPerNaam[o.Naam];
        bezet.insert(Besturingssleutel(o.Onderdeel, o.Index));
    }
    const auto vrij = [&](int soort, int index) {
        return !tabel.Bezet(soort, index) && !bezet.contains(Besturingssleutel(soort, index));
    };
    QHash<qint64, int> nieuw;
    // Lowest index of a kind that may still be free: taken indexes are never given back during an
    // import, so the search for the lowest free one never has to look below it again.
    QHash<int, int> laagsteVrij;
    for (const Bestandselement &b : f.Elementen) {
        const QString naam = Bestandsnaam(b, s);
        if (naam.isEmpty() || b.ZonderHost || b.Index < 0 || b.Index > kMaxIndex) continue;
        const int soort = Catalogussoort(catalogus, naam);
        if (soort < 0) continue;
        const qint64 sleutel = Besturingssleutel(soort, b.Index);
        if (nieuw.contains(sleutel)) continue;
        int index = int(b.Index) + eerderPerNaam.value(naam);
        if (index > kMaxIndex || !vrij(soort, index)) {
            int &laagste = laagsteVrij[soort];
            while (laagste <= kMaxIndex && !vrij(soort, laagste))
                ++laagste;
            index = laagste;
        }
        if (index > kMaxIndex) continue;
        nieuw.insert(sleutel, index);
        bezet.insert(Besturingssleutel(soort, index));
    }
    return nieuw;
}

// The name of an imported fitting with its host's control index as the import renumbered it; ""
// when the host got no control. The name itself decides the container, so a fitting that kept the
// file's host index would hang in whatever front already had that index in the design.
QString NaarNieuweHost(const Onderdelencatalogus &catalogus, const QString &naam,
                       const QHash<qint64, int> &nieuw)
{
    QStringList delen = naam.split(QLatin1Char('_'));
    const int host = Catalogussoort(catalogus, delen[1]);
    const auto it = nieuw.constFind(Besturingssleutel(host, delen[2].toInt()));
    if (it == nieuw.constEnd()) return QString();
    delen[2] = QString::number(*it);
    return delen.join(QLatin1Char('_'));
}

// The host of an imported attribute: a front of the import whose control holds the attribute's
// middle, lowest index first and then lowest kind, as for an opened design. The fronts that were
// there already are left out, because an imported design usually lies over the open one on the sheet
// and its attributes belong to its own fronts.
void ZoekImportOuder(const Ontwerpblad &blad, const Programma &p, int eersteSlot, Element &attribuut)
{
    attribuut.Ouder.clear();
    attribuut.OuderIndex = 0;
    const double mx = attribuut.Left + attribuut.Breedte / 2.0;
    const double my = attribuut.Top + attribuut.Hoogte / 2.0;
    const QList<Element> &rijen = p.Tabel.Slots();
    int besteIndex = -1, besteSoort = -1;
    for (int i = eersteSlot; i < rijen.size(); ++i) {
        const Element &e = rijen[i];
        if (e.isFree() || e.Onderdeel == Soortnummer::Lade || !IsVoorkant(e.Onderdeel)) continue;
        const ElementControl *c = blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep);
        if (!c || mx < c->Left() || mx > c->Left() + c->Width() || my < c->Top() ||
            my > c->Top() + c->Height())
            continue;
        if (besteIndex < 0 || e.Index < besteIndex || (e.Index == besteIndex && e.Onderdeel < besteSoort)) {
            besteIndex = e.Index;
            besteSoort = e.Onderdeel;
        }
    }
    if (besteIndex < 0) return;
    attribuut.Ouder = p.Catalogus.Rij(besteSoort).Naam;
    attribuut.OuderIndex = qint16(besteIndex);
}

// Setting an element's control up writes its record back by name and index into the first slot whose
// name begins with that name, so an "openvak" would land on an "openvak1" with the same index that was
// read before it: one of the two records would be lost and the other written twice. While an entry is
// set up, the earlier slots such a write could take are held aside, which leaves the entry's own slot
// as the one written; they go back unchanged afterwards.
class EerdereNaamgenotenOpzij
{
  public:
    EerdereNaamgenotenOpzij(ElementTable &tabel, int slot) : m_tabel(tabel)
    {
        const Element &e = tabel.Slots()[slot];
        for (int i = 0; i < slot; ++i) {
            Element &eerder = tabel.Slots()[i];
            if (eerder.Index == e.Index && eerder.Naam != e.Naam && BeginsWith(eerder.Naam, e.Naam)) {
                m_bewaard.append({i, eerder});
                eerder = Element();
            }
        }
    }
    ~EerdereNaamgenotenOpzij()
    {
        for (const auto &[i, e] : m_bewaard)
            m_tabel.Slots()[i] = e;
    }
    EerdereNaamgenotenOpzij(const EerdereNaamgenotenOpzij &) = delete;
    EerdereNaamgenotenOpzij &operator=(const EerdereNaamgenotenOpzij &) = delete;

  private:
    ElementTable &m_tabel;
    QList<std::pair<int, Element>> m_bewaard;
};

void LeesMeubel(Ontwerpblad &blad, const Ontwerpbestand &f, Leesmodus modus)
{
    Programma &p = blad.programma();
    Ontwerpstijl &s = p.Stijl;
    ElementTable &tabel = p.Tabel;
    const bool openen = modus == Leesmodus::Openen;

    // What the import shifts by: the groups and elements already there.
    int groepOffset = 0;
    QList<Element> voorImport;
    if (openen) {
        WisOntwerp(blad);
    } else {
        groepOffset = s.AantalGroepen;
        for (const Element &e : tabel.Slots())
            if (!e.isFree()) voorImport.append(e);
    }
    blad.Tafelweergave = false;
    if (!openen) blad.groepen().NieuweGroep();

    const int eerste = s.HuidigeGroep;
    const int laatste = eerste + int(f.Groepen.size()) - 1;
    s.ZetAantalGroepen(qint16(laatste));
    for (int i = 0; i < f.Groepen.size(); ++i)
        s.Groep(eerste + i) = f.Groepen[i];
    s.Houtsoort = f.Houtsoort;
    s.Stijl = f.Stijl;
    if (f.MetOpmerkingen) s.Opmerkingen = f.Opmerkingen;
    if (f.MetKoptekst) {
        s.Koptekst = f.Koptekst;
        s.Kopkleur = f.Kopkleur;
    }
    s.LeesAfwerking(f.Afwerking, [&p](qint16 kleur) { ZetKleurOveral(p, kleur); });
    p.Catalogus.FillCatalogue();
    s.NormaliseerStijl(eerste, laatste, f.Versie < 32);

    int slot = openen || tabel.CountElements() == 0 ? 0 : tabel.LastElement() + 1;
    const int eersteNieuweSlot = slot;
    const QHash<qint64, int> importIndex =
        openen ? QHash<qint64, int>() : ImportIndexen(p.Catalogus, f, s, tabel, voorImport, groepOffset);
    // The tables grow once to what the file can need (growing them slot by slot costs a copy of every
    // parallel table each time) and are cut back to what was used afterwards.
    const int bovengrensVoor = tabel.UpperBound();
    int hoogsteIndex = 0;
    if (openen) {
        for (const Bestandselement &b : f.Elementen)
            hoogsteIndex = qMax(hoogsteIndex, qMin(int(b.Index), kMaxIndex));
    } else {
        for (int index : importIndex)
            hoogsteIndex = qMax(hoogsteIndex, index);
    }
    tabel.GrowTables(qMax(bovengrensVoor, qMax(slot + int(f.Elementen.size()) - 1, hoogsteIndex)));
    int hoogsteGebruikt = 0;
    QSet<QString> voorkanten;
    for (const Bestandselement &b : f.Elementen)
        if (const QString sleutel = Voorkantsleutel(b.Naam, b.Index); !sleutel.isEmpty())
            voorkanten.insert(sleutel);
    for (const Bestandselement &b : f.Elementen) {
        Element e;
        e.Naam = Bestandsnaam(b, s);
        if (e.Naam.isEmpty() || b.ZonderHost) continue;
        const int soort = Catalogussoort(p.Catalogus, e.Naam);
        if (soort < 0) continue;
        const Element *rij = &p.Catalogus.Rij(soort);
        const bool fitting = IsInterieur(soort);
        if (fitting && !HangtInVoorkant(p.Catalogus, e.Naam, voorkanten)) continue;

        e.Index = b.Index;
        if (!openen) {
            const auto it = importIndex.constFind(Besturingssleutel(soort, b.Index));
            if (it == importIndex.constEnd()) continue;
            e.Index = qint16(*it);
            if (fitting) {
                e.Naam = NaarNieuweHost(p.Catalogus, e.Naam, importIndex);
                if (e.Naam.isEmpty()) continue;
            }
        }
        const int groep = b.Groep == 0 ? eerste : b.Groep + groepOffset;
        e.Groep = qint16(groep >= eerste && groep <= laatste ? groep : eerste);
        e.Soort = b.Soort;
        e.Left = b.Left;
        e.Top = b.Top;
        e.Hoogte =
            BeginsWith(e.Naam, QStringLiteral("schuifplank")) && b.Hoogte > 600 ? qint16(54) : b.Hoogte;
        e.Breedte = b.Breedte;
        e.Diepte = b.Diepte;
        e.Beslag = b.Beslag;
        e.Scharnieren = b.Scharnieren;
        e.Onderdeel = qint16(soort);
        NeemCataloguswaardenOver(*rij, e);
        if (fitting) {
            // A fitting is placed without margins or corrections (the inner drawer's catalogue row has
            // them for its own panel); reopened it must measure as it did.
            e.MargeLinks = e.MargeRechts = e.MargeBoven = e.MargeOnder = 0;
            e.BreedteCorrectie = e.HoogteCorrectie = e.DiepteCorrectie = 0;
        }

        // Entries no control can show, or whose control another entry holds, are left out.
        if (e.Index < 0 || e.Index > kMaxIndex) continue;
        if (ArrayVoorNaam(e.Naam, s.Groep(e.Groep).Blad, s.Groep(e.Groep).Onderstel).isEmpty()) continue;
        if (tabel.Bezet(e.Onderdeel, e.Index)) continue;

        tabel.Slots()[slot] = e;
        bool opgezet = false;
        {
            const EerdereNaamgenotenOpzij opzij(tabel, slot);
            blad.besturingen().LoadBesturing(e.Naam, e.Index, e.Onderdeel, e.Soort, e.Groep);
            Besturingsopzet opzet{.naam = e.Naam,
                                  .index = e.Index,
                                  .onderdeel = e.Onderdeel,
                                  .soort = e.Soort,
                                  .groep = e.Groep,
                                  .left = e.Left,
                                  .top = e.Top,
                                  .breedte = e.Breedte,
                                  .hoogte = e.Hoogte,
                                  .beslag = e.Beslag,
                                  .scharnieren = e.Scharnieren};
            opgezet = blad.besturingen().SetBesturing(opzet);
        }
        if (!opgezet) {
            // The error box was shown; the element goes without leaving its control or slot taken.
            tabel.Slots()[slot] = Element();
            tabel.SetBezet(e.Onderdeel, e.Index, false);
            blad.besturingen().HideBesturing(blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep),
                                             e.Naam, e.Groep);
            continue;
        }
        if (e.Beslag == 0 && tabel.Slots()[slot].Beslag != 0) {
            // Setting up takes 0 as "keep the control's hardware"; in a file it is "Geen beslag".
            if (ElementControl *c = blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep))
                c->setBeslag(0);
            tabel.Slots()[slot].Beslag = 0;
        }
        tabel.SetBezet(e.Onderdeel, e.Index, true);
        hoogsteGebruikt = qMax(hoogsteGebruikt, int(e.Index));
        ++slot;
        blad.Selecteer(blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep));
        blad.interieur().RuimtecontroleNaLezen();
    }

    const int bovengrens = qMax(qMax(bovengrensVoor, slot - 1), qMax(hoogsteGebruikt - 1, 1));
    if (bovengrens < tabel.UpperBound()) tabel.GrowTables(bovengrens);

    blad.ToonBuitenmaten();
    for (int i = 0; i <= tabel.UpperBound(); ++i) {
        Element e = tabel.Slots()[i];
        if (e.isFree()) continue;
        ElementControl *c = blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep);
        if (IsAttribuut(e.Onderdeel)) {
            // An import leaves the attributes that were there on the fronts they lay on.
            if (openen)
                blad.besturingen().ZoekOuder(e);
            else if (i >= eersteNieuweSlot)
                ZoekImportOuder(blad, p, eersteNieuweSlot, e);
            tabel.Slots()[i].Ouder = e.Ouder;
            tabel.Slots()[i].OuderIndex = e.OuderIndex;
            if (c) c->ZOrderFront();
        } else if (e.Onderdeel == Soortnummer::Achterkant) {
            if (c) c->ZOrderBack();
        }
    }
    for (int i = 0; i <= tabel.UpperBound(); ++i) {
        const Element e = tabel.Slots()[i];
        if (e.isFree()) continue;
        ElementControl *c = blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep);
        if (!c) continue;
        if (e.Naam == QLatin1String("openvak") || e.Naam == QLatin1String("openvak1")) {
            blad.Selecteer(c);
            blad.interieur().RuimtecontroleNaLezen();
        } else if (IsInterieur(e.Onderdeel) && c->container() &&
                   !MatchesPattern(c->container()->arrayName(), QStringLiteral("imgOpenvak*"))) {
            blad.Selecteer(c->container());
            blad.interieur().RuimtecontroleNaLezen();
        }
    }

    // Fittings saved under a former name of their host take its present one.
    blad.interieur().VolgHostnamen();

    // The design comes back in its styled state.
    blad.ZetGestyled(true);
    if (blad.changed) blad.changed();
}
} // namespace

std::optional<Ontwerpbestand> DecodeerVoorLezen(Ontwerpblad &blad, const QByteArray &inhoud, Leesmodus modus)
{
    try {
        Decodeeruitkomst uit = DecodeerOntwerp(inhoud, modus == Leesmodus::Openen);
        if (!uit.Geldig) {
            Meld(blad, QStringLiteral("Dit is geen geldig Hortelbrink bestand."));
            return std::nullopt;
        }
        if (uit.Bestand.Tafel && modus == Leesmodus::Importeren) {
            Meld(blad, QStringLiteral("Tafels kunnen niet geimporteerd worden."));
            return std::nullopt;
        }
        if (uit.Bestand.Tafel) {
            // A table comes in as the wizard can show and make it; one without a top is no table.
            const std::optional<Tafelgegevens> tafel =
                BinnenTafelgrenzen(uit.Bestand.Tafelwaarden, uit.Bestand.Houtsoort);
            if (!tafel) {
                Meld(blad, QStringLiteral("Dit is geen geldig Hortelbrink bestand."));
                return std::nullopt;
            }
            uit.Bestand.Tafelwaarden = *tafel;
        }
        return std::move(uit.Bestand);
    } catch (const Fout &fout) {
        MeldFout(blad, fout);
        return std::nullopt;
    }
}

bool NeemOntwerpOver(Ontwerpblad &blad, const Ontwerpbestand &bestand, Leesmodus modus)
{
    try {
        if (bestand.Tafel)
            LeesTafel(blad, bestand);
        else
            LeesMeubel(blad, bestand, modus);
        return true;
    } catch (const Fout &fout) {
        MeldFout(blad, fout);
        return false;
    }
}

bool LeesOntwerpGegevens(Ontwerpblad &blad, const QByteArray &inhoud, Leesmodus modus)
{
    const std::optional<Ontwerpbestand> bestand = DecodeerVoorLezen(blad, inhoud, modus);
    return bestand && NeemOntwerpOver(blad, *bestand, modus);
}

std::optional<Ontwerpbestand> LeesOntwerpbestand(Ontwerpblad &blad, const QString &pad, Leesmodus modus)
{
    if (pad.isEmpty()) {
        Meld(blad, QStringLiteral("Dit bestand bestaat niet"));
        return std::nullopt;
    }
    QFile bestand(pad);
    if (!QFileInfo(pad).isFile()) {
        Meld(blad, QStringLiteral("Het bestand is niet gevonden"));
        return std::nullopt;
    }
    if (!bestand.open(QIODevice::ReadOnly)) {
        MeldFout(blad, Fout{75, QStringLiteral("LeesOntwerp"),
                            QStringLiteral("Fout bij toegang tot pad/bestand: ") + bestand.errorString()});
        return std::nullopt;
    }
    if (bestand.size() > kMaxBestand) {
        MeldFout(blad, Fout{7, QStringLiteral("LeesOntwerp"),
                            QStringLiteral("Het bestand is te groot voor een ontwerp")});
        return std::nullopt;
    }
    const QByteArray inhoud = bestand.readAll();
    bestand.close();
    return DecodeerVoorLezen(blad, inhoud, modus);
}

bool LeesOntwerp(Ontwerpblad &blad, const QString &pad, Leesmodus modus)
{
    const std::optional<Ontwerpbestand> bestand = LeesOntwerpbestand(blad, pad, modus);
    return bestand && NeemOntwerpOver(blad, *bestand, modus);
}
