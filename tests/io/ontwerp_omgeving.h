/*
 * Gives each test its own program and sheet with no dialogs. Omgeving keeps a temporary folder for
 * the settings file, a Programma with a filled catalogue and a new style, and an Ontwerpblad on it
 * whose questions are recorded and answered Ok. voegToe places elements directly, copying limits
 * from the catalogue. BouwVoorbeeld uses voegToe to build a three-group design, then runs the
 * space checks. bytes serializes the sheet to memory. Momentopname copies style, element table,
 * occupancy, controls and view state out of an Omgeving, so two copies compare with == to show
 * that a refused read changed nothing.
 */
#pragma once
// A fresh program with a design sheet whose messages a test reads, and the means to build, compare and
// snapshot designs for the design-file tests.
#include "../sheet/element_met_besturing.h"
#include "elements/control_arrays.h"
#include "io/ontwerp_lezer.h"
#include "io/ontwerp_schrijver.h"
#include "sheet/interieur.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <QBuffer>
#include <QTemporaryDir>
#include <memory>
#include <tuple>
#include <vector>

// Zeroes the four margins and three corrections of a catalogue row taken by value, so the
// catalogue keeps its own values. voegToe applies it to kinds 50 to 59.
inline Element ZonderMargesEnCorrecties(Element rij)
{
    rij.MargeLinks = rij.MargeRechts = rij.MargeBoven = rij.MargeOnder = 0;
    rij.BreedteCorrectie = rij.HoogteCorrectie = rij.DiepteCorrectie = 0;
    return rij;
}

// Members are built in declaration order: dir, then p, then blad. p's settings path comes from
// dir, and blad is built on p, so moving dir below p would take a path from an unconstructed
// folder.
struct Omgeving {
    Omgeving() : p(std::make_unique<Instellingen>(dir.filePath(QStringLiteral("hortelbrink.ini")))), blad(p)
    {
        // The catalogue is filled before anything is placed, because voegToe reads limits, margins
        // and corrections from its rows.
        p.Catalogus.FillCatalogue();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        // Reading and writing never look at pictures; painting the wood sets would only cost time.
        p.Plaatjesbron().bindNoPictures();
        // Every sheet question is recorded in meldingen and answered Ok, so a test never waits on
        // a dialog and can count the messages a read produced.
        blad.vraag = [this](const Bladmelding &m) {
            meldingen.push_back(m.tekst);
            return Antwoord::Ok;
        };
        // Making a table only bumps tafelsGemaakt here.
        blad.maakTafel = [this] { ++tafelsGemaakt; };
    }

    // Adds element naam (kind k, control index i) the way the sheet sets one up.
    ElementControl *voegToe(const QString &naam, int k, int i, qint16 left, qint16 top, qint16 b, qint16 h,
                            qint16 diepte = 1200, qint16 beslag = 0, qint16 soort = 0)
    {
        // The element takes the group current at call time, so elements added after NieuweGroep
        // carry the group current then.
        const qint16 groep = p.Stijl.HuidigeGroep;
        // A fitting is placed without the catalogue's margins and corrections.
        const Element &cat =
            k >= 50 && k <= 59 ? ZonderMargesEnCorrecties(p.Catalogus.Rij(k)) : p.Catalogus.Rij(k);
        // Size and place come from the arguments. Limits, margins and corrections come from the
        // catalogue row, with margins and corrections zeroed for kinds 50 to 59.
        const Element rij{.Index = qint16(i),
                          .Naam = naam,
                          .Onderdeel = qint16(k),
                          .Soort = qint16(soort),
                          .Hoogte = qint16(h),
                          .Breedte = qint16(b),
                          .Diepte = qint16(diepte),
                          .Left = qint16(left),
                          .Top = qint16(top),
                          .Beslag = qint16(beslag),
                          .Groep = qint16(groep),
                          .MaxBreedte = double(cat.MaxBreedte),
                          .MaxHoogte = double(cat.MaxHoogte),
                          .MinBreedte = double(cat.MinBreedte),
                          .MinHoogte = double(cat.MinHoogte),
                          .MargeLinks = qint16(cat.MargeLinks),
                          .MargeRechts = qint16(cat.MargeRechts),
                          .MargeBoven = qint16(cat.MargeBoven),
                          .MargeOnder = qint16(cat.MargeOnder),
                          .BreedteCorrectie = double(cat.BreedteCorrectie),
                          .HoogteCorrectie = double(cat.HoogteCorrectie),
                          .DiepteCorrectie = double(cat.DiepteCorrectie)};
        return VoegToeMetBesturing(blad, rij, groep);
    }

    // Runs the space check of every host that holds fittings, as reading does after the last element.
    void ruimtecontroles()
    {
        for (const Element &e : p.Tabel.Slots()) {
            // Free slots and kinds that are not interior are skipped, and so is a fitting whose
            // control or host is missing.
            if (e.isFree() || !IsInterieur(e.Onderdeel)) continue;
            ElementControl *c = blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep);
            if (!c || !c->container()) continue;
            // The host is selected before Ruimtecontrole is called, so the check runs with that
            // host as the sheet's selection. A host holding two fittings is checked once per
            // fitting.
            blad.Selecteer(c->container());
            blad.interieur().Ruimtecontrole(0);
        }
    }

    // Writes the sheet with SchrijfOntwerpNaar into an in-memory buffer; tests compare these bytes
    // with saved files and read them back.
    QByteArray bytes()
    {
        QByteArray uit;
        QBuffer buffer(&uit);
        buffer.open(QIODevice::WriteOnly);
        SchrijfOntwerpNaar(blad, buffer);
        return uit;
    }

    // Holds this program's settings file; QTemporaryDir removes the folder when the Omgeving is
    // destroyed.
    QTemporaryDir dir;
    Programma p;
    Ontwerpblad blad;
    std::vector<QString> meldingen;
    int tafelsGemaakt = 0;
};

// Everything of the open design a failed read must leave alone.
struct Momentopname {
    // Every field holds copied values, so later changes to o do not reach the snapshot.
    explicit Momentopname(Omgeving &o)
    {
        const Ontwerpstijl &s = o.p.Stijl;
        // The style fields go into one tuple, so the defaulted == compares them together.
        stijl = std::make_tuple(s.Houtsoort, s.Kleurindex, s.Afwerking, s.Kleurnaam, s.Stijl, s.Koptekst,
                                s.Kopkleur, s.Opmerkingen, s.AantalGroepen, s.HuidigeGroep);
        groepen = s.Groepsstijlen;
        for (const Element &e : o.p.Tabel.Slots())
            elementen.push_back(e);
        // Occupancy is flattened kind by kind over indexes 0 through BezetUpperBound inclusive. If
        // a read changed the upper bound, the vectors differ in length and compare unequal.
        for (int k = 0; k < ElementTable::kBezetSoorten; ++k)
            for (int i = 0; i <= o.p.Tabel.BezetUpperBound(); ++i)
                bezet.push_back(o.p.Tabel.Bezet(k, i));
        ControlArrays &arrays = o.p.Besturingen();
        for (const QString &naam : arrays.names())
            for (int i : arrays.array(naam)->indexes()) {
                const ElementControl *c = arrays.array(naam)->member(i);
                besturingen.emplace_back(naam, i, c->rect(), c->Visible(),
                                         c->container() ? c->container()->arrayName() : QString());
            }
        tafel = o.blad.Tafelweergave;
        modus = o.blad.programma().Modus();
        verder = o.blad.VerderOntwerpenZichtbaar();
        waarden = o.p.Tafel;
    }
    // Compares field by field. Vectors, QList and tuples compare element by element, so Element,
    // Groepsstijl and Tafelgegevens each need their own ==.
    bool operator==(const Momentopname &) const = default;

    std::tuple<QString, qint16, QString, QString, QString, QString, qint32, QString, qint16, qint16> stijl;
    QList<Groepsstijl> groepen;
    std::vector<Element> elementen;
    std::vector<bool> bezet;
    std::vector<std::tuple<QString, int, QRectF, bool, QString>> besturingen;
    bool tafel = false;
    Ontwerpmodus modus = Ontwerpmodus::Maken;
    bool verder = false;
    Tafelgegevens waarden;
};

// A design with three groups of different style, every kind of front (with glass variants), fittings
// in hosts, attributes lying on fronts, and frame parts.
inline void BouwVoorbeeld(Omgeving &o)
{
    // The remark holds é, à and €, so text beyond ASCII goes through writing and reading.
    Ontwerpstijl &s = o.p.Stijl;
    s.Houtsoort = QStringLiteral("eiken");
    s.Kleurindex = 2;
    s.Afwerking = QStringLiteral("donkereiken");
    s.Kleurnaam = QStringLiteral("Eiken Donker");
    s.Opmerkingen = QStringLiteral("Graag in één keer leveren, à €5 korting");

    Groepsstijl g1 = Ontwerpstijl::NieuweGroepsstijl();
    g1.Blad = QStringLiteral("profiel");
    g1.Onderstel = QStringLiteral("hogeplint");
    g1.Deurprofiel = QStringLiteral("pen");
    g1.Tijdloos = QStringLiteral("1");
    g1.Hoogteplint = 330;
    g1.Hoogteblad = 84;
    g1.Hoogtepoten = 150;
    g1.Breedtepoten = 180;
    g1.Zonderplintlinks = 0;
    g1.Zonderplintrechts = 1;
    g1.Pootzijkantlinks = 0;
    g1.Pootzijkantrechts = 1;
    g1.Extrapoten = 0;
    g1.Breedtestijlfront = 5.1;
    g1.Hoogteregelfront = 5.2;
    g1.Breedtestijlzijkantlinks = 5.3;
    g1.Breedtestijlzijkantrechts = 5.5;
    g1.Hoogtebovenregel = 5.6;
    g1.Hoogteonderregel = 5.7;
    g1.Breedtestijldeur = 6.1;
    g1.Hoogteregeldeur = 6.2;
    g1.Overstekzijkantlinks = 2.1;
    g1.Overstekzijkantrechts = -1;
    g1.Overstekvoorkant = 2.3;
    g1.Overstekachterkant = 1.5;
    g1.InvallenPlintzijkant = 1.25;
    g1.InvallenPlintvoorkant = 3.75;
    // Group 1 is the only group until NieuweGroep below, and HuidigeGroep 1 puts the following
    // voegToe calls into it.
    s.Groepsstijlen = {g1};
    s.AantalGroepen = 1;
    s.HuidigeGroep = 1;

    // Fronts of group 1: every catalogue front, then glass variants. "openvak" comes before "openvak1":
    // storing an "openvak" record takes the first slot whose name begins with it.
    const int fronten[] = {0, 5, 4, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    // Fronts are laid out six to a row, 3300 apart across and 2700 down. The eighth front (n 7)
    // lands at left 3600, top 3000. The twenty fronts fill rows down to top 8400, clear of the
    // glass variants at 11400.
    int n = 0;
    for (int k : fronten) {
        const Element &cat = o.p.Catalogus.Rij(k);
        o.voegToe(cat.Naam, k, 0, qint16(300 + (n % 6) * 3300), qint16(300 + (n / 6) * 2700), cat.Breedte,
                  cat.Hoogte, cat.Diepte, cat.Beslag);
        ++n;
    }
    o.voegToe(QStringLiteral("deur3g"), 15, 1, 300, 11400, 2700, 1500, 1500, 9);
    o.voegToe(QStringLiteral("deur1r"), 13, 1, 3600, 11400, 1350, 1500, 1500, 19);
    o.voegToe(QStringLiteral("klep4g"), 17, 1, 6900, 11400, 2460, 660, 1500, 5);

    // Fittings in hosts: the host's kind name and index follow the fitting's kind.
    o.voegToe(QStringLiteral("legplank_openvak1_0"), 50, 0, 0, 200, 2178, 54, 1080);
    o.voegToe(QStringLiteral("glasplank_openvak1_0"), 56, 0, 0, 300, 2178, 24, 1080);
    o.voegToe(QStringLiteral("tussenschot_deur3_0"), 54, 0, 1323, 0, 54, 300, 1380, 0, 3);
    o.voegToe(QStringLiteral("interieurlade_deur3g_1"), 55, 0, 2000, 900, 450, 450, 1380, 9);
    o.voegToe(QStringLiteral("schuifplank_klep1_0"), 53, 0, 0, 80, 2055, 54, 1380);
    o.voegToe(QStringLiteral("uittrekla_rolluikhor_0"), 52, 0, 270, 1000, 2130, 450, 1380);
    o.voegToe(QStringLiteral("draaiplateau_openvak_0"), 51, 0, 100, 200, 1950, 180, 1080);
    o.voegToe(QStringLiteral("legplank_openvak_0"), 50, 1, 0, 250, 2178, 54, 1080);

    // Attributes lying on open compartments.
    ElementControl *tv = o.blad.plaatsen().PlaatsNieuwOnderdeel(30, 1, 400, 3100, 0, 0, 0);
    ElementControl *boek = o.blad.plaatsen().PlaatsNieuwOnderdeel(38, 2, 3700, 400, 0, 0, 0);
    // Only when both exist does every element of kind 30 to 39 run ZoekOuder.
    if (tv && boek) {
        for (Element &e : o.p.Tabel.Slots())
            if (!e.isFree() && e.Onderdeel >= 30 && e.Onderdeel <= 39) o.blad.besturingen().ZoekOuder(e);
    }

    // Frame parts of group 1.
    o.voegToe(QStringLiteral("achterkant"), 60, 0, 200, 200, 20000, 14000, 1500);
    o.voegToe(QStringLiteral("kop_donkereiken"), 61, 0, 150, 116, 20100, 84, 1650);
    o.voegToe(QStringLiteral("kop_creme"), 61, 1, 150, 32, 20100, 84, 1650);
    o.voegToe(QStringLiteral("plint"), 62, 0, 150, 14200, 20100, 330, 1550, 0, 3);
    o.voegToe(QStringLiteral("sierlijst"), 64, 0, 150, 14000, 20100, 54, 1550);
    o.voegToe(QStringLiteral("ornament"), 65, 0, 9000, 0, 126, 315, 45);

    // Group 2: foot base, moulding top, bossing doors.
    o.blad.groepen().NieuweGroep();
    // Groep(2) is fetched only after NieuweGroep, so the group it asks for was just made.
    Groepsstijl &g2 = s.Groep(2);
    g2.Onderstel = QStringLiteral("blokpoten");
    g2.Blad = QStringLiteral("koplijst");
    g2.Deurprofiel = QStringLiteral("bossing");
    g2.Tijdloos = QStringLiteral("0");
    g2.Hoogtepoten = 255;
    g2.Breedtepoten = 195;
    g2.Pootzijkantlinks = 1;
    g2.Pootzijkantrechts = 0;
    g2.Extrapoten = 1;
    g2.Overstekzijkantrechts = 3.5;
    g2.Hoogteblad = 165;
    o.voegToe(QStringLiteral("deur2"), 14, 1, 22000, 300, 1350, 1500, 1500, 19);
    o.voegToe(QStringLiteral("lade1"), 0, 1, 22000, 1900, 1350, 504, 1500, 9);
    // The two feet share a name and differ only in control index.
    o.voegToe(QStringLiteral("pootje"), 63, 0, 22000, 2500, 195, 255, 0);
    o.voegToe(QStringLiteral("pootje"), 63, 1, 23155, 2500, 195, 255, 0);
    o.voegToe(QStringLiteral("kop_wasnaturel"), 61, 2, 21900, 135, 1550, 165, 1650);

    // Group 3: set-back plinth, straight top, flat doors.
    o.blad.groepen().NieuweGroep();
    Groepsstijl &g3 = s.Groep(3);
    g3.Onderstel = QStringLiteral("invallendeplint");
    g3.Blad = QStringLiteral("rechtblad");
    g3.Deurprofiel = QStringLiteral("vlak");
    g3.Tijdloos = QStringLiteral("1");
    g3.Hoogteplint = 150;
    g3.InvallenPlintzijkant = 2;
    g3.InvallenPlintvoorkant = 4;
    o.voegToe(QStringLiteral("deur4"), 16, 1, 25000, 300, 2700, 1500, 1500, 19);
    o.voegToe(QStringLiteral("plint"), 62, 1, 25000, 1800, 2700, 150, 1500);
    o.voegToe(QStringLiteral("legplank_deur4_1"), 50, 2, 270, 600, 2160, 54, 1380);

    // Space checks run once all hosts and fittings exist, as reading does after the last element.
    // Group 1 is chosen again afterwards, so the design ends with the first group current.
    o.ruimtecontroles();
    o.blad.groepen().KiesGroep(1);
}
