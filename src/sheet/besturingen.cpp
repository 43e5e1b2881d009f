/*
 * Connects the element table and design style of the program to the controls on the sheet. It
 * finds, loads, sets up, shows, hides and unloads controls by element name, index and group, and
 * wires each control it hands out to the program's libraries through koppel. SetBesturing applies
 * a Besturingsopzet to a control, writes the resulting size, grip and hinges back into the
 * request, and stores them in the table. Attributes record a parent front by name and index:
 * parents are found by their centre point, and moving or removing a host moves or removes its
 * attributes. Fout values thrown inside are shown to the user as a sheet message.
 */
#include "sheet/besturingen.h"
#include "core/foutmelding.h"
#include "elements/cnt_aparatuur.h"
#include "elements/cnt_boek.h"
#include "elements/cnt_plank.h"
#include "elements/control_names.h"
#include "elements/mouse_handover.h"
#include "model/kind_names.h"
#include "model/kind_ranges.h"
#include "model/text_match.h"
#include "sheet/bladregels.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <cmath>

namespace
{

const QString kLaadFout =
    QStringLiteral("Er heeft zich de volgende fout voorgedaan tijdens het laden van een onderdeel: ");
const QString kZetFout =
    QStringLiteral("Er heeft zich de volgende fout voorgedaan tijdens het veranderen van een onderdeel: ");

// The two kinds the set-up treats apart from their range: the inner drawer draws a number as the
// fronts do, and the top takes its colour from its name.

bool Opent(const QString &naam)
{
    // SetBesturing closes these fronts when they are hidden and brings closed ones to the front.
    return BeginsWith(naam, QStringLiteral("deur")) || BeginsWith(naam, QStringLiteral("rolluik")) ||
           BeginsWith(naam, QStringLiteral("klep")) || BeginsWith(naam, QStringLiteral("werkblad")) ||
           naam == QLatin1String("bovenstuk");
}

// Front components that carry the group label.

// Door profile block: "contra" 0, "pen" 1, "bossing" 2, any other 3.
int Profielblok(const QString &profiel)
{
    // The block is multiplied into the Soort of doors and flaps: "deur2" with "pen" gets 2 - 1 + 6
    // * 1 = 7.
    if (profiel == QLatin1String("contra")) return 0;
    if (profiel == QLatin1String("pen")) return 1;
    if (profiel == QLatin1String("bossing")) return 2;
    return 3;
}

// Colour index of the finish part of a top's name ("kop_creme" -> 1); the empty value is 0.
qint16 KopKleur(const QString &code)
{
    // A finish missing from every list also gives 0.
    for (const char *s : {"beitslak", "beitswas", "oldfinish", "wasnaturel", "waslichtbruin"})
        if (code == QLatin1String(s)) return 0;
    for (const char *s : {"creme", "waswit"})
        if (code == QLatin1String(s)) return 1;
    for (const char *s : {"oudblauw", "oudrood", "donkereiken"})
        if (code == QLatin1String(s)) return 2;
    return 0;
}

// The side overhang (cm) of the current group's top, 0 while there is no such group.
double Overstek(const Ontwerpstijl &stijl, bool links)
{
    // HuidigeGroep is 1-based, so 0 or a number past the list means no group.
    if (stijl.HuidigeGroep < 1 || stijl.HuidigeGroep > stijl.Groepsstijlen.size()) return 0;
    const Groepsstijl &g = stijl.Groep(stijl.HuidigeGroep);
    return links ? g.Overstekzijkantlinks : g.Overstekzijkantrechts;
}

} // namespace

Bladbesturingen::Bladbesturingen(Ontwerpblad &blad) : m_blad(blad), m_p(blad.programma()) {}

// A control draws from the program's libraries from the moment the sheet first hands it out, so the
// members 0 that a design never uses make no pictures.
void Bladbesturingen::koppel(ElementControl &c) const
{
    // The picture source is set last, so a control that already has it has had all the wiring
    // below, and this runs only once per control.
    if (c.pictureSource() == &m_p.Plaatjesbron()) return;
    if (auto *plank = dynamic_cast<cntPlank *>(&c)) {
        // A glass top's support blocks sit under the sides of the cabinet being worked on.
        const Ontwerpstijl *stijl = &m_p.Stijl;
        // The lambdas read the style at draw time, so the blocks follow a later change of
        // HuidigeGroep.
        plank->setOverstekken([stijl] { return Overstek(*stijl, true); },
                              [stijl] { return Overstek(*stijl, false); });
    }
    if (auto *a = dynamic_cast<cntAparatuur *>(&c)) a->setBibliotheek(&m_p.Aparatuur());
    if (auto *b = dynamic_cast<cntBoek *>(&c)) b->setBibliotheek(&m_p.Aparatuur());
    c.setPictureSource(&m_p.Plaatjesbron());
}

void Bladbesturingen::foutmelding(const QString &actie, const Fout &fout)
{
    QString tekst = Foutmelding(actie, fout, m_blad.Supportadres());
    if (actie == kZetFout) tekst.replace(QStringLiteral("vriendleijk"), QStringLiteral("vriendelijk"));
    m_blad.VraagOm(Bladmelding{tekst, QString(), Bladmelding::Knoppen::Ok, Bladmelding::Icoon::Fout});
}

QString Bladbesturingen::blad(int groep) const
{
    const Ontwerpstijl &s = m_p.Stijl;
    // An out-of-range group gives an empty Blad. ArrayVoorNaam and Getbesturing then choose
    // without it.
    return groep >= 1 && groep <= s.Groepsstijlen.size() ? s.Groep(groep).Blad : QString();
}

QString Bladbesturingen::onderstel(int groep) const
{
    const Ontwerpstijl &s = m_p.Stijl;
    return groep >= 1 && groep <= s.Groepsstijlen.size() ? s.Groep(groep).Onderstel : QString();
}

QString Bladbesturingen::KindNaam(const ElementControl &c) const
{
    // The kind name comes from the answer to a simulated left-button press on the control.
    return HandOverMouse(c.typeName(), MouseEventKind::Down, Getnaam(c), kLeftButton, 0).kindName;
}

Element Bladbesturingen::ElementVan(const ElementControl &c) const
{
    const QString naam = KindNaam(c);
    // A control without a kind name gives a default Element.
    if (naam.isEmpty()) return {};
    return m_p.Tabel.FindElement(naam, c.index(), false);
}

QRectF Bladbesturingen::OpBlad(const ElementControl &control) const
{
    QRectF r = control.rect();
    const ElementControl *sheet = &m_p.Besturingen().Picture1();
    // Each container's offset is added until the sheet picture is reached. A control at (100, 50)
    // inside a container at (1000, 2000) comes out at (1100, 2050).
    for (const ElementControl *c = control.container(); c && c != sheet; c = c->container())
        r.translate(c->Left(), c->Top());
    return r;
}

// Control operations

ElementControl *Bladbesturingen::Getbesturing(const QString &naam, int index, int groep) const
{
    // Every control this returns has gone through koppel.
    ElementControl *c = ::Getbesturing(m_p.Besturingen(), naam, index, blad(groep), onderstel(groep));
    if (c) koppel(*c);
    return c;
}

ElementControl *Bladbesturingen::LoadBesturing(const QString &naam, int index, int onderdeel, qint16 soort,
                                               int groep)
{
    ControlArray *array = m_p.Besturingen().array(ArrayVoorNaam(naam, blad(groep), onderstel(groep)));
    try {
        // A missing array goes through the same catch as a failed load, so the user sees the
        // message.
        if (!array)
            throw Fout{91, QStringLiteral("Form1"),
                       QStringLiteral("Objectvariabele of blokvariabele With is niet ingesteld")};
        ElementControl &m = array->Load(index);
        koppel(m);
        // Soort is left alone only when both the control's value and the requested one are 0.
        if (m.Soort() != 0 || soort != 0) m.setSoort(soort);
        // Fronts go on top, except open compartments.
        if (IsVoorkant(onderdeel) && !MatchesPattern(naam, QStringLiteral("openvak*"))) m.ZOrderFront();
        // Attributes keep their own wood type.
        if (!IsAttribuut(onderdeel)) m.sethoutsoort(m_p.Stijl.Houtsoort);
        // A reloaded element draws its number again when it is set up.
        Element kopie = m_p.Tabel.FindElement(naam, index, false);
        // Nummer 0 is what makes trekNummer in SetBesturing hand out a new number.
        if (!StijlInstellen) kopie.Nummer = 0;
        m_p.Tabel.StoreElement(kopie, naam, index, false);
        return &m;
    } catch (const Fout &f) {
        // Error 360 can only come from Load, so array is non-null here, and the member already
        // loaded is returned.
        if (f.Number == 360) return array->member(index);
        foutmelding(kLaadFout, f);
        return nullptr;
    }
}

void Bladbesturingen::UnloadBesturing(const QString &naam, int index, int groep)
{
    ControlArray *array = m_p.Besturingen().array(ArrayVoorNaam(naam, blad(groep), onderstel(groep)));
    // Member 0 is never unloaded.
    if (!array || index <= 0 || !array->isLoaded(index)) return;
    // The sheet drops its reference before the control is destroyed.
    m_blad.Vergeet(array->member(index));
    array->Unload(index);
}

void Bladbesturingen::HideBesturing(ElementControl *control, const QString &naam, int groep)
{
    Q_UNUSED(groep);
    if (naam.isEmpty() || !control) return;
    control->setVisible(false);
    // Even member 0, which stays loaded, is moved back onto the sheet picture hidden.
    control->setContainer(&m_p.Besturingen().Picture1());
    if (control->index() > 0) {
        // The control's own array, which is the one the name leads to for every shown element.
        ControlArray *array = m_p.Besturingen().array(control->arrayName());
        m_blad.Vergeet(control);
        if (array && array->isLoaded(control->index())) array->Unload(control->index());
    }
}

void Bladbesturingen::ShowBesturing(const QString &naam, int index, int groep)
{
    if (ElementControl *c = Getbesturing(naam, index, groep)) {
        c->setVisible(true);
        c->ZOrderFront();
    }
}

void Bladbesturingen::ZoekOuder(Element &attribuut) const
{
    attribuut.Ouder.clear();
    attribuut.OuderIndex = 0;
    // The parent is the first front, scanning index by index and kind by kind, whose control
    // rectangle holds the attribute's centre, edges included. No match leaves Ouder empty and
    // OuderIndex 0.
    const double mx = attribuut.Left + attribuut.Breedte / 2.0;
    const double my = attribuut.Top + attribuut.Hoogte / 2.0;
    const ElementTable &t = m_p.Tabel;
    for (int index = 0; index <= t.BezetUpperBound(); ++index) {
        // Only front kinds (1 to LaatsteVoorkant) can be parents.
        for (int kind = 1; kind <= Soortnummer::LaatsteVoorkant; ++kind) {
            if (!t.Bezet(kind, index)) continue;
            const QString naam = m_p.Catalogus.Rij(kind).Naam;
            const ElementControl *c = Getbesturing(naam, index, 0);
            if (!c) continue;
            if (mx >= c->Left() && mx <= c->Left() + c->Width() && my >= c->Top() &&
                my <= c->Top() + c->Height()) {
                attribuut.Ouder = naam;
                attribuut.OuderIndex = qint16(index);
                return;
            }
        }
    }
}

bool Bladbesturingen::HerzieOuders()
{
    bool anders = false;
    for (Element &e : m_p.Tabel.Slots()) {
        if (e.isFree() || !IsAttribuut(e.Onderdeel)) continue;
        // The search works on a copy so the stored parent can be compared and changed only when it
        // differs.
        Element gevonden = e;
        ZoekOuder(gevonden);
        if (gevonden.Ouder == e.Ouder && gevonden.OuderIndex == e.OuderIndex) continue;
        e.Ouder = gevonden.Ouder;
        e.OuderIndex = gevonden.OuderIndex;
        anders = true;
    }
    // True when at least one attribute got a different parent.
    return anders;
}

// ---------------------------------------------------------------------------------------------
// Setting up a control

bool Bladbesturingen::SetBesturing(Besturingsopzet &opzet)
{
    const QString &naam = opzet.naam;
    const qint16 index = opzet.index, left = opzet.left, top = opzet.top, onderdeel = opzet.onderdeel,
                 soort = opzet.soort, groep = opzet.groep;
    // These four are references into opzet, so the caller sees the values the control ends up
    // with.
    qint16 &breedte = opzet.breedte, &hoogte = opzet.hoogte, &beslag = opzet.beslag,
           &scharnieren = opzet.scharnieren;
    ElementTable &tabel = m_p.Tabel;
    const Ontwerpstijl &stijl = m_p.Stijl;
    const int k = onderdeel;
    try {
        // kopie has an empty Naam when the table has no such element, and then nothing is written
        // back at the end.
        Element kopie = tabel.FindElement(naam, index, false);
        ElementControl *c = Getbesturing(naam, index, groep);
        if (!c)
            throw Fout{91, QStringLiteral("Form1"),
                       QStringLiteral("Objectvariabele of blokvariabele With is niet ingesteld")};

        const bool opent = Opent(naam);
        // A hidden opening front is shown closed.
        if (opent && !c->Visible()) c->setStatus(OpenStatus::Dicht);

        const auto zetMaat = [&] {
            if (c->Width() != breedte) c->setWidth(breedte);
            if (c->Height() != hoogte) c->setHeight(hoogte);
        };
        const auto trekNummer = [&] {
            // A number is handed out only once per element, and only to one found in the table.
            if (kopie.Nummer == 0 && !kopie.Naam.isEmpty()) kopie.Nummer = qint16(tabel.NextNummer());
        };

        if (!IsAttribuut(k) && naam != QLatin1String("pootje")) {
            zetMaat();
            if (c->houtsoort() != stijl.Houtsoort) c->sethoutsoort(stijl.Houtsoort);
            // The colour comes from the part after "kop_": "kop_creme" gives 1. A plain "kop" uses
            // the style's colour.
            if (k == Soortnummer::Kop && naam.size() > 3)
                c->setKleur(KopKleur(naam.mid(4)));
            else
                c->setKleur(stijl.Kleurindex);
            if ((soort != 0 || naam == QLatin1String("plint") || BeginsWith(naam, QStringLiteral("kop"))) &&
                c->Soort() != soort)
                c->setSoort(soort);
            if (IsVoorkant(k) || k == Soortnummer::Interieurlade) trekNummer();
        } else if (naam == QLatin1String("pootje")) {
            c->sethoutsoort(stijl.Houtsoort);
            c->setKleur(stijl.Kleurindex);
            c->setWidth(breedte);
            c->setHeight(hoogte);
            c->setSoort(soort);
        } else if (IsAttribuut(k)) {
            // An attribute already in the table gets its Soort and then its size. A new one is
            // sized first so that setSoort can resize it, and that resulting size is read back.
            if (tabel.Bezet(k, index)) {
                if (soort != 0) c->setSoort(soort);
                zetMaat();
            } else {
                // First set-up: the appliance may size itself from its Soort.
                zetMaat();
                if (soort != 0) c->setSoort(soort);
                // lround rounds to the nearest twip, so 1440.6 becomes 1441.
                breedte = qint16(std::lround(c->Width()));
                hoogte = qint16(std::lround(c->Height()));
            }
        }

        // The slot is marked taken before positioning, so a failure after this point leaves it
        // taken.
        tabel.SetBezet(k, index, true);
        c->setLeft(left);
        c->setTop(top);
        c->setVisible(true);
        if (opent && c->Status() == OpenStatus::Dicht) c->ZOrderFront();

        // The group comes from the request first, then from the stored element, then the current
        // group.
        const int elementGroep = groep != 0 ? groep : (kopie.Groep != 0 ? kopie.Groep : stijl.HuidigeGroep);
        // With no valid group the profile is empty, which gives block 3.
        const int blok = Profielblok(elementGroep >= 1 && elementGroep <= stijl.Groepsstijlen.size()
                                         ? stijl.Groep(elementGroep).Deurprofiel
                                         : QString());
        const auto dwing = [&](qint16 s) {
            if (c->Soort() != s) c->setSoort(s);
        };
        // A grip of 0 keeps the control's current grip, and either way the caller gets back the
        // grip in force.
        const auto beslagTerug = [&] {
            if (beslag != 0) c->setBeslag(beslag);
            beslag = c->Beslag();
        };
        const auto klep = [&](qint16 s) {
            beslagTerug();
            c->setScharnieren(scharnieren);
            scharnieren = c->Scharnieren();
            dwing(s);
        };
        const QChar laatste = naam.isEmpty() ? QChar() : naam.back();

        if (BeginsWith(naam, QStringLiteral("deur"))) {
            // "deur2g" gives digit 2. A non-digit in that position gives -1 from digitValue.
            const int cijfer = naam.size() > 4 ? naam.at(4).digitValue() : 0;
            dwing(qint16(cijfer - 1 + 6 * blok));
            qint16 glas = GlasSoort::Hout;
            if (laatste == QLatin1Char('g'))
                glas = GlasSoort::Helder;
            else if (laatste == QLatin1Char('r'))
                glas = GlasSoort::Rook;
            else if (laatste == QLatin1Char('h'))
                glas = GlasSoort::GlasEnHout;
            else if (laatste == QLatin1Char('d'))
                glas = GlasSoort::Roedes;
            if (c->Glas() != glas) c->setGlas(glas);
            if (beslag != 0) {
                qint16 v = beslag;
                // Doors have no recessed grip: code 5 becomes the knob 9, then the door variant.
                if (v < 14) {
                    if (v == 5) v = 9;
                    v = qint16(v + 10);
                }
                c->setBeslag(v);
            }
            c->setScharnieren(scharnieren);
            beslag = c->Beslag();
        } else if (BeginsWith(naam, QStringLiteral("klep1"))) {
            klep(0);
        } else if (BeginsWith(naam, QStringLiteral("klep2"))) {
            klep(1);
        } else if (BeginsWith(naam, QStringLiteral("klep3")) || BeginsWith(naam, QStringLiteral("klep4"))) {
            const bool dubbel = BeginsWith(naam, QStringLiteral("klep4"));
            // klep3 gets 2 + 5 * blok and klep4 gets 3 + 5 * blok. Only the endings g and h change
            // the glass.
            klep(qint16((dubbel ? 3 : 2) + 5 * blok));
            const qint16 glas = laatste == QLatin1Char('g')   ? qint16(GlasSoort::Helder)
                                : laatste == QLatin1Char('h') ? qint16(GlasSoort::GlasEnHout)
                                                              : qint16(GlasSoort::Hout);
            if (c->Glas() != glas) c->setGlas(glas);
        } else if (naam == QLatin1String("werkblad1")) {
            beslagTerug();
            dwing(4);
        } else if (naam == QLatin1String("werkblad2")) {
            beslagTerug();
            dwing(5);
        } else if (naam == QLatin1String("lade1")) {
            beslagTerug();
            dwing(0);
        } else if (naam == QLatin1String("ladedossier")) {
            beslagTerug();
            dwing(1);
        } else if (const QString soortNaam = Interieursoort(naam); !soortNaam.isEmpty()) {
            if (soortNaam == QLatin1String("interieurlade")) beslagTerug();
            hangInHost(*c, naam, soortNaam, left, top, breedte, hoogte, kopie);
        } else if (naam == QLatin1String("rolluikhor")) {
            // This adds 10 below 14, so 4 becomes 14, and unlike doors there is no 5 to 9
            // remapping.
            if (beslag != 0) c->setBeslag(beslag > 13 ? beslag : qint16(beslag + 10));
            beslag = c->Beslag();
            dwing(1);
        } else if (naam == QLatin1String("rolluikver")) {
            beslagTerug();
            dwing(0);
        } else if (naam == QLatin1String("openvak")) {
            dwing(1);
        } else if (naam == QLatin1String("openvak1")) {
            dwing(2);
        } else if (naam == QLatin1String("bovenstuk")) {
            beslagTerug();
            dwing(2);
        } else if (naam == QLatin1String("plint") || BeginsWith(naam, QStringLiteral("kop"))) {
            const int g = groep != 0 ? groep : kopie.Groep;
            // A plinth or top needs a valid group, since its height is written into that group's
            // style, and otherwise it raises error 9.
            if (g < 1 || g > m_p.Stijl.Groepsstijlen.size())
                throw Fout{9, QStringLiteral("Form1"),
                           QStringLiteral("Het subscript valt buiten het bereik")};
            if (naam == QLatin1String("plint"))
                m_p.Stijl.Groep(g).Hoogteplint = hoogte;
            else
                m_p.Stijl.Groep(g).Hoogteblad = hoogte;
        }

        // The stored element takes the requested Soort, which the dwing calls above may have
        // overridden on the control.
        if (!kopie.Naam.isEmpty()) {
            kopie.Breedte = breedte;
            kopie.Hoogte = hoogte;
            kopie.Left = left;
            kopie.Top = top;
            kopie.Soort = soort;
            kopie.Beslag = beslag;
            kopie.Scharnieren = scharnieren;
            if (groep != 0) kopie.Groep = groep;
            kopie.Onderdeel = onderdeel;
            tabel.StoreElement(kopie, naam, index, false);
        }
        return true;
    } catch (const Fout &f) {
        foutmelding(kZetFout, f);
        return false;
    }
}

void Bladbesturingen::hangInHost(ElementControl &fitting, const QString &naam, const QString &soortNaam,
                                 qint16 left, qint16 top, qint16 breedte, qint16 hoogte, Element &kopie)
{
    // Names have the form kind, "_", host name, "_", host index. In "schuifplank_deur1_2", n is
    // 11, the second "_" is at 17, so the host is "deur1" with index 2.
    const int n = int(soortNaam.size());
    QString hostNaam;
    int hostIndex = 0;
    ElementControl *host = nullptr;
    // A bare kind name has no host part.
    if (naam.size() == n) {
        // No host in the name: the control that holds the fitting now.
        if (ElementControl *houder = fitting.container()) {
            hostNaam = Getnaam(*houder);
            hostIndex = houder->index();
            host = Getbesturing(hostNaam, hostIndex, 0);
        }
    } else {
        const int p = int(naam.indexOf(QLatin1Char('_'), n + 1));
        hostNaam = p < 0 ? naam.mid(n + 1) : naam.mid(n + 1, p - (n + 1));
        // Without a second "_", the host index is 0.
        hostIndex = p < 0 ? 0 : naam.mid(p + 1).toInt();
        host = Getbesturing(hostNaam, hostIndex, 0);
        if (!host && !hostNaam.isEmpty()) {
            // The host is read after its fittings: make its control now.
            int hostSoort = -1;
            const QList<Element> &rijen = m_p.Catalogus.Rijen();
            // The host kind is the first catalogue row, in catalogue order, whose name starts
            // hostNaam. Its row number is used as the onderdeel for loading.
            for (int i = 0; i < rijen.size() && hostSoort < 0; ++i)
                if (!rijen[i].Naam.isEmpty() && BeginsWith(hostNaam, rijen[i].Naam)) hostSoort = i;
            if (hostSoort >= 0) host = LoadBesturing(hostNaam, hostIndex, hostSoort, 0, 0);
        }
    }
    // With no host found, the fitting stays in its current container. left and top are then taken
    // relative to that container.
    if (host) fitting.setContainer(host);
    fitting.setLeft(left);
    fitting.setTop(top);
    if (fitting.Width() != breedte) fitting.setWidth(breedte);
    if (fitting.Height() != hoogte) fitting.setHeight(hoogte);
    // A pull-out shelf gets a number and Soort 11 whatever Soort was asked for.
    if (soortNaam == QLatin1String("schuifplank")) {
        if (kopie.Nummer == 0 && !kopie.Naam.isEmpty()) kopie.Nummer = qint16(m_p.Tabel.NextNummer());
        if (fitting.Soort() != 11) fitting.setSoort(11);
    }
    fitting.ZOrderFront();
}

void Bladbesturingen::PlaatsBesturingen()
{
    ElementTable &tabel = m_p.Tabel;
    for (int slot = 0; slot <= tabel.UpperBound(); ++slot) {
        // A copy, because VerplaatsAttributen writes into the same Slots list.
        const Element e = tabel.Slots()[slot];
        if (e.isFree()) continue;
        ElementControl *c = Getbesturing(e.Naam, e.Index, e.Groep);
        if (!c) continue;
        const double dx = e.Left - c->Left();
        const double dy = e.Top - c->Top();
        // Attributes are moved by the host's displacement from its control's current place, so
        // they keep their offset to the host.
        if (dx != 0 || dy != 0) VerplaatsAttributen(e, dx, dy);
        c->setLeft(e.Left);
        c->setTop(e.Top);
    }
    // The sheet is told to repaint once, after all controls are placed.
    m_blad.Meld();
}

bool Bladbesturingen::LigtOp(const Element &attribuut, const Element &host) const
{
    // An attribute records its host by the catalogue kind name ("deur1" for a glass "deur1g"), so
    // the host's own name alone would leave the attributes of a glass door behind.
    if (attribuut.isFree() || attribuut.Ouder.isEmpty() || attribuut.OuderIndex != host.Index) return false;
    if (attribuut.Ouder == host.Naam) return true;
    return host.Onderdeel >= 0 && host.Onderdeel < m_p.Catalogus.Rijen().size() &&
           attribuut.Ouder == m_p.Catalogus.Rij(host.Onderdeel).Naam;
}

void Bladbesturingen::VerplaatsAttributen(const Element &host, double dx, double dy, bool binnenBlad)
{
    QList<Element> &rijen = m_p.Tabel.Slots();
    for (Element &a : rijen) {
        if (!LigtOp(a, host)) continue;
        ElementControl *ac = Getbesturing(a.Naam, a.Index, a.Groep);
        if (!ac) continue;
        QPointF plek = ac->rect().topLeft() + QPointF(dx, dy);
        // With binnenBlad, each attribute is pushed back inside the usable sheet on its own.
        if (binnenBlad) plek += NaarBruikbaar(QRectF(plek, ac->rect().size()));
        ac->setLeft(plek.x());
        ac->setTop(plek.y());
        // The table takes the position the control actually got, through Bewaarbaar.
        a.Left = Bewaarbaar(ac->Left());
        a.Top = Bewaarbaar(ac->Top());
    }
}

void Bladbesturingen::VerwijderFitting(const Element &f)
{
    // Group 0: the fitting is looked up without its group's top or undercarriage.
    ElementControl *fc = Getbesturing(f.Naam, f.Index, 0);
    if (fc) {
        fc->setVisible(false);
        HideBesturing(fc, f.Naam, 0);
    }
    // The slot is freed and the element removed even when no control was found.
    m_p.Tabel.SetBezet(f.Onderdeel, f.Index, false);
    m_p.Tabel.RemoveElement(f);
}

void Bladbesturingen::VerwijderInterieur(const Element &host)
{
    // Only exact names kind + "_" + host name + "_" + host index match, such as
    // "schuifplank_deur1_2". A fitting with no host part in its name is not removed here.
    const QString achter = QLatin1Char('_') + host.Naam + QLatin1Char('_') + QString::number(host.Index);
    bool opnieuw = true;
    while (opnieuw) {
        opnieuw = false;
        // The scan starts over after every removal, so it never carries on over a list
        // RemoveElement has just changed. It ends after a full pass without a match.
        for (const Element &f : m_p.Tabel.Slots()) {
            if (f.isFree()) continue;
            const QString soort = Interieursoort(f.Naam);
            if (soort.isEmpty() || f.Naam != soort + achter) continue;
            const Element kopie = f;
            VerwijderFitting(kopie);
            opnieuw = true;
            break;
        }
    }
}

void Bladbesturingen::VerwijderAttributen(const Element &host)
{
    bool opnieuw = true;
    while (opnieuw) {
        opnieuw = false;
        for (const Element &a : m_p.Tabel.Slots()) {
            // The same restarting scan, for every attribute that LigtOp ties to this host.
            if (!LigtOp(a, host)) continue;
            const Element kopie = a;
            VerwijderFitting(kopie);
            opnieuw = true;
            break;
        }
    }
}

void Bladbesturingen::WisBesturingen()
{
    ControlArrays &arrays = m_p.Besturingen();
    for (const QString &naam : arrays.names()) {
        ControlArray *array = arrays.array(naam);
        for (int index : array->indexes()) {
            ElementControl *c = array->member(index);
            // Every member goes back onto the sheet picture hidden at (0, 0), keeping its size.
            // Only members above 0 are unloaded, so each array keeps its member 0.
            c->setVisible(false);
            c->setContainer(&arrays.Picture1());
            c->Move(0, 0, c->Width(), c->Height());
            if (index > 0) array->Unload(index);
        }
    }
}
