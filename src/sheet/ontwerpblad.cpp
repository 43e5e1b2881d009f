#include "sheet/ontwerpblad.h"
#include "core/foutmelding.h"
#include "elements/cnt_aparatuur.h"
#include "elements/cnt_boek.h"
#include "elements/cnt_plank.h"
#include "elements/control_names.h"
#include "elements/mouse_handover.h"
#include "model/kind_names.h"
#include "model/palette_table.h"
#include "model/text_match.h"
#include "sheet/interieur.h"
#include "sheet/maatpaneel.h"
#include "sheet/onderdeel_opdrachten.h"
#include "state/programma.h"
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace
{

const QString kLaadFout =
    QStringLiteral("Er heeft zich de volgende fout voorgedaan tijdens het laden van een onderdeel: ");
const QString kZetFout =
    QStringLiteral("Er heeft zich de volgende fout voorgedaan tijdens het veranderen van een onderdeel: ");

// Fitting kinds as their names begin, in the order the set-up tests them.
const QStringList &Interieurnamen()
{
    static const QStringList namen{QStringLiteral("legplank"),    QStringLiteral("glasplank"),
                                   QStringLiteral("tussenschot"), QStringLiteral("interieurlade"),
                                   QStringLiteral("uittrekla"),   QStringLiteral("draaiplateau"),
                                   QStringLiteral("schuifplank")};
    return namen;
}

// The fitting kind a name begins with, "" for any other name.
QString Interieursoort(const QString &naam)
{
    for (const QString &s : Interieurnamen())
        if (BeginsWith(naam, s)) return s;
    return {};
}

bool Opent(const QString &naam)
{
    return BeginsWith(naam, QStringLiteral("deur")) || BeginsWith(naam, QStringLiteral("rolluik")) ||
           BeginsWith(naam, QStringLiteral("klep")) || BeginsWith(naam, QStringLiteral("werkblad")) ||
           naam == QLatin1String("bovenstuk");
}

// Front components that carry the group label.
bool DraagtGroepslabel(const QString &naam)
{
    for (const char *s : {"lade", "deur", "klep", "rolluik", "werkblad"})
        if (BeginsWith(naam, QLatin1String(s))) return true;
    return MatchesPattern(naam, QStringLiteral("openvak*"));
}

// Door profile block: "contra" 0, "pen" 1, "bossing" 2, any other 3.
int Profielblok(const QString &profiel)
{
    if (profiel == QLatin1String("contra")) return 0;
    if (profiel == QLatin1String("pen")) return 1;
    if (profiel == QLatin1String("bossing")) return 2;
    return 3;
}

// Colour index of the finish part of a top's name ("kop_creme" -> 1); the empty value is 0.
qint16 KopKleur(const QString &code)
{
    for (const char *s : {"beitslak", "beitswas", "oldfinish", "wasnaturel", "waslichtbruin"})
        if (code == QLatin1String(s)) return 0;
    for (const char *s : {"creme", "waswit"})
        if (code == QLatin1String(s)) return 1;
    for (const char *s : {"oudblauw", "oudrood", "donkereiken"})
        if (code == QLatin1String(s)) return 2;
    return 0;
}

const QLocale &Nederlands()
{
    static const QLocale l(QLocale::Dutch, QLocale::Netherlands);
    return l;
}

// "#,##0.0" as the Dutch system shows it.
QString Cm(double cm)
{
    return Nederlands().toString(cm, 'f', 1);
}

// A Single in the system's default format: up to seven significant digits, no grouping.
QString Enkel(double v)
{
    QLocale l = Nederlands();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(double(float(v)), 'g', 7);
}

// A number typed the Dutch way ("44,5") or with a full stop.
bool LeesGetal(const QString &tekst, double &waarde)
{
    QString t = tekst.trimmed();
    if (t.isEmpty()) return false;
    bool ok = false;
    QLocale l = Nederlands();
    l.setNumberOptions(QLocale::RejectGroupSeparator);
    waarde = l.toDouble(t, &ok);
    if (!ok) waarde = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(waarde);
}

bool IsImg(const ElementControl &c)
{
    return BeginsWith(c.arrayName(), QStringLiteral("img"));
}

bool IsPic(const ElementControl &c)
{
    return BeginsWith(c.arrayName(), QStringLiteral("pic"));
}

// A position for a record: whole twips, held at the ends of the 16-bit range instead of wrapping round.
qint16 Bewaarbaar(double twips)
{
    return qint16(std::clamp(std::lround(twips), -32768L, 32767L));
}

// The side overhang (cm) of the current group's top, 0 while there is no such group.
double Overstek(const Ontwerpstijl &stijl, bool links)
{
    if (stijl.HuidigeGroep < 1 || stijl.HuidigeGroep > stijl.Groepsstijlen.size()) return 0;
    const Groepsstijl &g = stijl.Groep(stijl.HuidigeGroep);
    return links ? g.Overstekzijkantlinks : g.Overstekzijkantrechts;
}

int Knop(Qt::MouseButton b)
{
    if (b == Qt::RightButton) return kRightButton;
    if (b == Qt::LeftButton) return kLeftButton;
    return 0;
}

} // namespace

Ontwerpblad::Ontwerpblad(Programma &programma)
    : m_p(programma), m_maatpaneel(std::make_unique<Maatpaneel>(*this)),
      m_interieur(std::make_unique<Interieur>(*this)),
      m_onderdeelopdrachten(std::make_unique<Onderdeelopdrachten>(*this))
{
}

Ontwerpblad::~Ontwerpblad() = default;

// A control draws from the program's libraries from the moment the sheet first hands it out, so the
// members 0 that a design never uses make no pictures.
void Ontwerpblad::koppel(ElementControl &c) const
{
    if (c.pictureSource() == &m_p.Plaatjesbron()) return;
    if (auto *plank = dynamic_cast<cntPlank *>(&c)) {
        // A glass top's support blocks sit under the sides of the cabinet being worked on.
        const Ontwerpstijl *stijl = &m_p.Stijl;
        plank->setOverstekken([stijl] { return Overstek(*stijl, true); },
                              [stijl] { return Overstek(*stijl, false); });
    }
    if (auto *a = dynamic_cast<cntAparatuur *>(&c)) a->setBibliotheek(&m_p.Aparatuur());
    if (auto *b = dynamic_cast<cntBoek *>(&c)) b->setBibliotheek(&m_p.Aparatuur());
    c.setPictureSource(&m_p.Plaatjesbron());
}

QString Ontwerpblad::Supportadres() const
{
    return m_p.instellingen().Verbinding(QLatin1String(Verbindingen::Supportadres));
}

void Ontwerpblad::meld()
{
    if (changed) changed();
}

Antwoord Ontwerpblad::vraagOm(const Bladmelding &m)
{
    if (vraag) return vraag(m);
    return m.knoppen == Bladmelding::Knoppen::JaNee ? Antwoord::Nee : Antwoord::Ok;
}

void Ontwerpblad::foutmelding(const QString &actie, const Fout &fout)
{
    QString tekst = Foutmelding(actie, fout, Supportadres());
    if (actie == kZetFout) tekst.replace(QStringLiteral("vriendleijk"), QStringLiteral("vriendelijk"));
    vraagOm(Bladmelding{tekst, QString(), Bladmelding::Knoppen::Ok, Bladmelding::Icoon::Fout});
}

QString Ontwerpblad::blad(int groep) const
{
    const Ontwerpstijl &s = m_p.Stijl;
    return groep >= 1 && groep <= s.Groepsstijlen.size() ? s.Groep(groep).Blad : QString();
}

QString Ontwerpblad::onderstel(int groep) const
{
    const Ontwerpstijl &s = m_p.Stijl;
    return groep >= 1 && groep <= s.Groepsstijlen.size() ? s.Groep(groep).Onderstel : QString();
}

QString Ontwerpblad::kindNaam(const ElementControl &c) const
{
    return HandOverMouse(c.typeName(), MouseEventKind::Down, Getnaam(c), kLeftButton, 0).kindName;
}

Element Ontwerpblad::elementVan(const ElementControl &c) const
{
    const QString naam = kindNaam(c);
    if (naam.isEmpty()) return {};
    return m_p.Tabel.FindElement(naam, c.index(), false);
}

QRectF Ontwerpblad::opBlad(const ElementControl &control) const
{
    QRectF r = control.rect();
    const ElementControl *sheet = &m_p.Besturingen().Picture1();
    for (const ElementControl *c = control.container(); c && c != sheet; c = c->container())
        r.translate(c->Left(), c->Top());
    return r;
}

// ---------------------------------------------------------------------------------------------
// Control operations

ElementControl *Ontwerpblad::Getbesturing(const QString &naam, int index, int groep) const
{
    ElementControl *c = ::Getbesturing(m_p.Besturingen(), naam, index, blad(groep), onderstel(groep));
    if (c) koppel(*c);
    return c;
}

ElementControl *Ontwerpblad::LoadBesturing(const QString &naam, int index, int onderdeel, qint16 soort,
                                           int groep)
{
    ControlArray *array = m_p.Besturingen().array(ArrayVoorNaam(naam, blad(groep), onderstel(groep)));
    try {
        if (!array)
            throw Fout{91, QStringLiteral("Form1"),
                       QStringLiteral("Objectvariabele of blokvariabele With is niet ingesteld")};
        ElementControl &m = array->Load(index);
        koppel(m);
        if (m.Soort() != 0 || soort != 0) m.setSoort(soort);
        if (onderdeel < 30 && !MatchesPattern(naam, QStringLiteral("openvak*"))) m.ZOrderFront();
        if (onderdeel >= 50 || onderdeel < 30) m.sethoutsoort(m_p.Stijl.Houtsoort);
        // A reloaded element draws its number again when it is set up.
        Element kopie = m_p.Tabel.FindElement(naam, index, false);
        if (!StijlInstellen) kopie.Nummer = 0;
        m_p.Tabel.StoreElement(kopie, naam, index, false);
        return &m;
    } catch (const Fout &f) {
        if (f.Number == 360) return array->member(index);
        foutmelding(kLaadFout, f);
        return nullptr;
    }
}

bool Ontwerpblad::heeftSelectie() const
{
    return m_geselecteerd && m_geselecteerd != &m_p.Besturingen().Picture1();
}

void Ontwerpblad::vergeet(const ElementControl *c)
{
    if (m_geselecteerd == c) {
        m_geselecteerd = nullptr;
        m_handlesZichtbaar = false;
    }
}

void Ontwerpblad::UnloadBesturing(const QString &naam, int index, int groep)
{
    ControlArray *array = m_p.Besturingen().array(ArrayVoorNaam(naam, blad(groep), onderstel(groep)));
    if (!array || index <= 0 || !array->isLoaded(index)) return;
    vergeet(array->member(index));
    array->Unload(index);
}

void Ontwerpblad::HideBesturing(ElementControl *control, const QString &naam, int groep)
{
    Q_UNUSED(groep);
    if (naam.isEmpty() || !control) return;
    control->setVisible(false);
    control->setContainer(&m_p.Besturingen().Picture1());
    if (control->index() > 0) {
        // The control's own array, which is the one the name leads to for every shown element.
        ControlArray *array = m_p.Besturingen().array(control->arrayName());
        vergeet(control);
        if (array && array->isLoaded(control->index())) array->Unload(control->index());
    }
}

void Ontwerpblad::ShowBesturing(const QString &naam, int index, int groep)
{
    if (ElementControl *c = Getbesturing(naam, index, groep)) {
        c->setVisible(true);
        c->ZOrderFront();
    }
}

void Ontwerpblad::ZoekOuder(Element &attribuut) const
{
    attribuut.Ouder.clear();
    attribuut.OuderIndex = 0;
    const double mx = attribuut.Left + attribuut.Breedte / 2.0;
    const double my = attribuut.Top + attribuut.Hoogte / 2.0;
    const ElementTable &t = m_p.Tabel;
    for (int index = 0; index <= t.BezetUpperBound(); ++index) {
        for (int kind = 1; kind <= 29; ++kind) {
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

// ---------------------------------------------------------------------------------------------
// Setting up a control

bool Ontwerpblad::SetBesturing(const QString &naam, qint16 index, qint16 &breedte, qint16 &hoogte,
                               qint16 left, qint16 top, qint16 &beslag, qint16 &scharnieren, qint16 onderdeel,
                               qint16 soort, qint16 groep)
{
    ElementTable &tabel = m_p.Tabel;
    const Ontwerpstijl &stijl = m_p.Stijl;
    const int k = onderdeel;
    try {
        Element kopie = tabel.FindElement(naam, index, false);
        ElementControl *c = Getbesturing(naam, index, groep);
        if (!c)
            throw Fout{91, QStringLiteral("Form1"),
                       QStringLiteral("Objectvariabele of blokvariabele With is niet ingesteld")};

        const bool opent = Opent(naam);
        if (opent && !c->Visible()) c->setStatus(0);

        const auto zetMaat = [&] {
            if (c->Width() != breedte) c->setWidth(breedte);
            if (c->Height() != hoogte) c->setHeight(hoogte);
        };
        const auto trekNummer = [&] {
            if (kopie.Nummer == 0 && !kopie.Naam.isEmpty()) kopie.Nummer = qint16(tabel.NextNummer());
        };

        if ((k < 30 || k >= 50) && naam != QLatin1String("pootje")) {
            zetMaat();
            if (c->houtsoort() != stijl.Houtsoort) c->sethoutsoort(stijl.Houtsoort);
            if (k == 61 && naam.size() > 3)
                c->setKleur(KopKleur(naam.mid(4)));
            else
                c->setKleur(stijl.Kleurindex);
            if ((soort != 0 || naam == QLatin1String("plint") || BeginsWith(naam, QStringLiteral("kop"))) &&
                c->Soort() != soort)
                c->setSoort(soort);
            if (k < 30 || k == 55) trekNummer();
        } else if (naam == QLatin1String("pootje")) {
            c->sethoutsoort(stijl.Houtsoort);
            c->setKleur(stijl.Kleurindex);
            c->setWidth(breedte);
            c->setHeight(hoogte);
            c->setSoort(soort);
        } else if (k >= 30 && k <= 49) {
            if (tabel.Bezet(k, index)) {
                if (soort != 0) c->setSoort(soort);
                zetMaat();
            } else {
                // First set-up: the appliance may size itself from its Soort.
                zetMaat();
                if (soort != 0) c->setSoort(soort);
                breedte = qint16(std::lround(c->Width()));
                hoogte = qint16(std::lround(c->Height()));
            }
        }

        tabel.SetBezet(k, index, true);
        c->setLeft(left);
        c->setTop(top);
        c->setVisible(true);
        if (opent && c->Status() == 0) c->ZOrderFront();

        const int elementGroep = groep != 0 ? groep : (kopie.Groep != 0 ? kopie.Groep : stijl.HuidigeGroep);
        const int blok = Profielblok(elementGroep >= 1 && elementGroep <= stijl.Groepsstijlen.size()
                                         ? stijl.Groep(elementGroep).Deurprofiel
                                         : QString());
        const auto dwing = [&](qint16 s) {
            if (c->Soort() != s) c->setSoort(s);
        };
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
            const int cijfer = naam.size() > 4 ? naam.at(4).digitValue() : 0;
            dwing(qint16(cijfer - 1 + 6 * blok));
            qint16 glas = 0;
            if (laatste == QLatin1Char('g'))
                glas = 1;
            else if (laatste == QLatin1Char('r'))
                glas = 2;
            else if (laatste == QLatin1Char('h'))
                glas = 3;
            else if (laatste == QLatin1Char('d'))
                glas = 4;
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
            klep(qint16((dubbel ? 3 : 2) + 5 * blok));
            const qint16 glas = laatste == QLatin1Char('g') ? 1 : (laatste == QLatin1Char('h') ? 3 : 0);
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
            if (g < 1 || g > m_p.Stijl.Groepsstijlen.size())
                throw Fout{9, QStringLiteral("Form1"),
                           QStringLiteral("Het subscript valt buiten het bereik")};
            if (naam == QLatin1String("plint"))
                m_p.Stijl.Groep(g).Hoogteplint = hoogte;
            else
                m_p.Stijl.Groep(g).Hoogteblad = hoogte;
        }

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

void Ontwerpblad::hangInHost(ElementControl &fitting, const QString &naam, const QString &soortNaam,
                             qint16 left, qint16 top, qint16 breedte, qint16 hoogte, Element &kopie)
{
    const int n = int(soortNaam.size());
    QString hostNaam;
    int hostIndex = 0;
    ElementControl *host = nullptr;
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
        hostIndex = p < 0 ? 0 : naam.mid(p + 1).toInt();
        host = Getbesturing(hostNaam, hostIndex, 0);
        if (!host && !hostNaam.isEmpty()) {
            // The host is read after its fittings: make its control now.
            int hostSoort = -1;
            const QList<Element> &rijen = m_p.Catalogus.Rijen();
            for (int i = 0; i < rijen.size() && hostSoort < 0; ++i)
                if (!rijen[i].Naam.isEmpty() && BeginsWith(hostNaam, rijen[i].Naam)) hostSoort = i;
            if (hostSoort >= 0) host = LoadBesturing(hostNaam, hostIndex, hostSoort, 0, 0);
        }
    }
    if (host) fitting.setContainer(host);
    fitting.setLeft(left);
    fitting.setTop(top);
    if (fitting.Width() != breedte) fitting.setWidth(breedte);
    if (fitting.Height() != hoogte) fitting.setHeight(hoogte);
    if (soortNaam == QLatin1String("schuifplank")) {
        if (kopie.Nummer == 0 && !kopie.Naam.isEmpty()) kopie.Nummer = qint16(m_p.Tabel.NextNummer());
        if (fitting.Soort() != 11) fitting.setSoort(11);
    }
    fitting.ZOrderFront();
}

void Ontwerpblad::PlaatsBesturingen()
{
    ElementTable &tabel = m_p.Tabel;
    for (int slot = 0; slot <= tabel.UpperBound(); ++slot) {
        const Element e = tabel.Slots()[slot];
        if (e.isFree()) continue;
        ElementControl *c = Getbesturing(e.Naam, e.Index, e.Groep);
        if (!c) continue;
        const double dx = e.Left - c->Left();
        const double dy = e.Top - c->Top();
        if (dx != 0 || dy != 0) verplaatsAttributen(e, dx, dy);
        c->setLeft(e.Left);
        c->setTop(e.Top);
    }
    meld();
}

bool Ontwerpblad::ligtOp(const Element &attribuut, const Element &host) const
{
    // An attribute records its host by the catalogue kind name ("deur1" for a glass "deur1g"), so
    // the host's own name alone would leave the attributes of a glass door behind.
    if (attribuut.isFree() || attribuut.Ouder.isEmpty() || attribuut.OuderIndex != host.Index) return false;
    if (attribuut.Ouder == host.Naam) return true;
    return host.Onderdeel >= 0 && host.Onderdeel < m_p.Catalogus.Rijen().size() &&
           attribuut.Ouder == m_p.Catalogus.Rij(host.Onderdeel).Naam;
}

void Ontwerpblad::verplaatsAttributen(const Element &host, double dx, double dy, bool binnenBlad)
{
    QList<Element> &rijen = m_p.Tabel.Slots();
    for (Element &a : rijen) {
        if (!ligtOp(a, host)) continue;
        ElementControl *ac = Getbesturing(a.Naam, a.Index, a.Groep);
        if (!ac) continue;
        QPointF plek = ac->rect().topLeft() + QPointF(dx, dy);
        if (binnenBlad) plek += NaarBruikbaar(QRectF(plek, ac->rect().size()));
        ac->setLeft(plek.x());
        ac->setTop(plek.y());
        a.Left = Bewaarbaar(ac->Left());
        a.Top = Bewaarbaar(ac->Top());
    }
}

QPointF Ontwerpblad::NaarBruikbaar(const QRectF &r)
{
    const auto schuif = [](double begin, double maat) {
        // A rectangle larger than the sheet keeps its start at 0.
        return std::max(0.0, std::min(begin, kBruikbareMaat - maat)) - begin;
    };
    return QPointF(schuif(r.left(), r.width()), schuif(r.top(), r.height()));
}

void Ontwerpblad::HoudBruikbaar(qint16 &left, qint16 &top, qint16 breedte, qint16 hoogte)
{
    const QPointF terug = NaarBruikbaar(QRectF(left, top, breedte, hoogte));
    left = Bewaarbaar(left + terug.x());
    top = Bewaarbaar(top + terug.y());
}

void Ontwerpblad::legOpBruikbaarBlad(ElementControl &control, const Element &e)
{
    const QPointF terug = NaarBruikbaar(control.rect());
    control.setLeft(control.Left() + terug.x());
    control.setTop(control.Top() + terug.y());
    if (IsImg(control)) verplaatsAttributen(e, terug.x(), terug.y(), true);
}

QList<ElementControl *> Ontwerpblad::groepVoorSleep() const
{
    // The whole current group; parts parked in the top-left corner stay where they are.
    QList<ElementControl *> leden;
    const int groep = m_p.Stijl.HuidigeGroep;
    for (const Element &e : m_p.Tabel.Slots()) {
        if (e.isFree() || IsFitting(e.Onderdeel) || e.Groep != groep) continue;
        if (e.Left >= 0 && e.Left <= 498 && e.Top >= 0 && e.Top <= 498) continue;
        if (ElementControl *c = Getbesturing(e.Naam, e.Index, e.Groep)) leden << c;
    }
    return leden;
}

// ---------------------------------------------------------------------------------------------
// Placing

ElementControl *Ontwerpblad::PlaatsNieuwOnderdeel(int k, qint16 s, qint16 x, qint16 y, qint16 h, qint16 b,
                                                  qint16 d)
{
    ElementTable &tabel = m_p.Tabel;
    const Element &cat = m_p.Catalogus.Rij(k);
    if (cat.Naam.isEmpty()) return nullptr;
    m_p.Gewijzigd = true;
    if (h == 0) h = cat.Hoogte;
    if (b == 0) b = cat.Breedte;
    HoudBruikbaar(x, y, b, h);

    int i = -1;
    for (int j = 0; j <= tabel.UpperBound() + 1; ++j) {
        if (!tabel.Bezet(k, j)) {
            i = j;
            break;
        }
    }
    if (i < 0) return nullptr;
    const qint16 groep = m_p.Stijl.HuidigeGroep;
    if (i > 0) LoadBesturing(cat.Naam, i, k, s, groep);

    // The catalogue's own hardware goes in; the control's converted code comes back for the record.
    qint16 beslag = cat.Beslag;
    qint16 scharnieren = cat.Scharnieren;
    SetBesturing(cat.Naam, qint16(i), b, h, x, y, beslag, scharnieren, qint16(k), s, groep);
    ElementControl *c = Getbesturing(cat.Naam, i, groep);
    if (c) {
        c->ZOrderFront();
        m_geselecteerd = c;
    }
    tabel.SetBezet(k, i, true);

    if (d == 0) {
        d = cat.Diepte;
        if (k >= 5 && k <= 29) {
            // A new front takes the depth of the cabinet already on the sheet.
            for (const Element &e : tabel.Slots()) {
                if (e.isFree() || e.Diepte <= 0) continue;
                d = tabel.FindElement(e.Naam, e.Index, false).Diepte;
                if (e.Onderdeel == k) break;
            }
        }
    }
    // The record starts as the catalogue row: its limits, margins and corrections come along.
    Element nieuw = cat;
    nieuw.Index = qint16(i);
    nieuw.Onderdeel = qint16(k);
    nieuw.Hoogte = h;
    nieuw.Breedte = b;
    nieuw.Diepte = d;
    nieuw.Left = 0;
    nieuw.Top = 0;
    nieuw.Beslag = beslag;
    nieuw.Scharnieren = scharnieren;
    nieuw.Soort = s;
    nieuw.Groep = groep;
    tabel.AddElement(nieuw);
    meld();
    return c;
}

Overdracht Ontwerpblad::PaletSleepStart(const PaletSleep &sleep)
{
    const QList<QString> knoppen = PaletteKnoppen();
    const int knop = sleep.attribuut ? 7 + sleep.palet : sleep.palet;
    const bool geldig =
        sleep.palet >= 0 && (sleep.attribuut ? sleep.palet < 4 : sleep.palet < 7) && knop < knoppen.size();
    const PaletteItem *item = geldig ? PaletteItemVan(knoppen[knop], sleep.plaatje) : nullptr;
    if (!item) return {};

    const int mx = int(std::lround(sleep.muis.x()));
    const int my = int(std::lround(sleep.muis.y()));
    const int pt = int(std::lround(sleep.previewTop));
    int left, top;
    if (!sleep.attribuut) {
        left = mx + 120 - 200;
        top = my + pt - 120 - 200;
    } else {
        // The two computer palettes sit their previews further right; the equipment one lower.
        const int rand = sleep.palet == 1 || sleep.palet == 2 ? 280 : 120;
        left = mx + rand - 200 + int(std::lround(sleep.attribuutFrameLeft));
        top = sleep.palet == 2 ? my + pt - 200 + 30 : my + pt - 120 - 200;
    }
    const int soort = PaletteSoort(*item, m_p.Stijl.Huidig().Deurprofiel);
    // Over the part of the sheet that cannot be used the component starts at its edge.
    const auto opBruikbaar = [](int v) { return qint16(std::clamp(v, 0, int(kBruikbareMaat))); };
    ElementControl *c = PlaatsNieuwOnderdeel(item->Onderdeel, qint16(soort), opBruikbaar(left),
                                             opBruikbaar(top), CmNaarTwips(item->Hoogte),
                                             CmNaarTwips(item->Breedte), CmNaarTwips(item->Diepte));
    if (!c) return {};
    if (item->MetLegplanken)
        for (int n = 0; n < 3; ++n)
            VoegLegplankToe();
    m_geselecteerd = c;

    // The same button press goes on as a move of the new control, gripped where it was meant to lie:
    // one that had to start at the edge of the usable sheet comes under the pointer at the first move.
    const QPointF punt = sleep.muisOpBlad - QPointF(left, top);
    ElementMouseDown(*c, Qt::LeftButton, false, punt.x(), punt.y());
    return Overdracht{c, punt};
}

ElementControl *Ontwerpblad::VoegLegplankToe()
{
    return m_interieur->VoegLegplankToe();
}

// ---------------------------------------------------------------------------------------------
// Selection and panel

QRectF Ontwerpblad::HandleRect(int handle) const
{
    if (!heeftSelectie()) return {};
    const QRectF r = opBlad(*m_geselecteerd);
    const double L = r.left(), T = r.top(), W = r.width(), H = r.height();
    const double d = 99;
    double x = 0, y = 0;
    switch (handle) {
    case 0:
        x = L - d;
        y = T - d;
        break;
    case 1:
        x = L - d;
        y = T + (H - d) / 2;
        break;
    case 2:
        x = L - d;
        y = T + H;
        break;
    case 3:
        x = L + (W - d) / 2;
        y = T + H;
        break;
    case 4:
        x = L + W;
        y = T + H;
        break;
    case 5:
        x = L + W;
        y = T + (H - d) / 2;
        break;
    case 6:
        x = L + W;
        y = T - d;
        break;
    case 7:
        x = L + (W - d) / 2;
        y = T - d;
        break;
    default:
        return {};
    }
    return QRectF(x, y, 100, 100);
}

Qt::CursorShape Ontwerpblad::HandleCursor(int handle) const
{
    if (!m_geselecteerd || (IsImg(*m_geselecteerd) && !m_bewerkbaar)) return Qt::ArrowCursor;
    const bool schot = m_geselecteerd->arrayName() == QLatin1String("imgTussenschot");
    switch (handle) {
    case 0:
    case 4:
        return Qt::SizeFDiagCursor;
    case 2:
    case 6:
        return Qt::SizeBDiagCursor;
    case 1:
    case 5:
        return schot ? Qt::ArrowCursor : Qt::SizeHorCursor;
    case 3:
    case 7:
        return Qt::SizeVerCursor;
    default:
        return Qt::ArrowCursor;
    }
}

void Ontwerpblad::ToonHandles()
{
    m_handlesZichtbaar = m_geselecteerd != nullptr;
}

void Ontwerpblad::VerbergHandles()
{
    m_handlesZichtbaar = false;
}

void Ontwerpblad::ToonBuitenmaten()
{
    const ElementTable &t = m_p.Tabel;
    using O = ElementTable::Omvang;
    const auto maat = [&](O m) { return t.ExtentElements(m, 0, false, false, false); };
    m_paneel.MeubelHoogte = Cm((maat(O::MaxY) - maat(O::MinY)) / 30.0);
    m_paneel.MeubelBreedte = Cm((maat(O::MaxX) - maat(O::MinX)) / 30.0);
    m_paneel.MeubelDiepte = Cm(maat(O::MaxZ) / 30.0);
}

void Ontwerpblad::vulPaneel(const Element &e, const ElementControl &control)
{
    m_maatpaneel->Vul(e, control);
}

void Ontwerpblad::PaneelmaatToepassen(int k)
{
    m_maatpaneel->MaatGewijzigd(k);
}

void Ontwerpblad::ZetPaletten(const QRectF &onderdelenpalet, const QRectF &attribuutpalet,
                              bool attribuutpaletZichtbaar)
{
    m_onderdelenpalet = onderdelenpalet;
    m_attribuutpalet = attribuutpalet;
    m_attribuutpaletZichtbaar = attribuutpaletZichtbaar;
}

// ---------------------------------------------------------------------------------------------
// Mouse on elements

void Ontwerpblad::ElementMouseDown(ElementControl &control, Qt::MouseButton button, bool shift, double x,
                                   double y)
{
    if (Tafelweergave) return;
    const MouseHandover ho = HandOverMouse(control.typeName(), MouseEventKind::Down, Getnaam(control),
                                           Knop(button), shift ? 1 : 0);
    if (!ho.forwarded) return;
    if (m_meetlint) {
        const Element e = m_p.Tabel.FindElement(ho.kindName, control.index(), false);
        // Attributes and interior fittings are no start points (a fitting's position is its host's).
        if (!ho.kindName.isEmpty() && !(e.Onderdeel >= 30 && e.Onderdeel <= 59))
            startMeetlint(QPointF(x + e.Left, y + e.Top));
        return;
    }

    Verplaatsen = true;
    Vergroten = false;
    Startpunt = QPointF(x, y);
    m_geselecteerd = &control;
    m_bewerkbaar = ho.editable;
    if (IsImg(control) && Modus == QLatin1String("wijzigen")) m_bewerkbaar = false;
    if (!IsImg(control)) m_bewerkbaar = true;
    m_paneel.MatenBewerkbaar = m_bewerkbaar;

    if (!ho.kindName.isEmpty() && &control != &m_p.Besturingen().Picture1()) {
        const Element e = m_p.Tabel.FindElement(ho.kindName, control.index(), false);
        m_p.Stijl.HuidigeGroep = e.Groep != 0 ? e.Groep : 1;
        const QString &n = e.Naam;
        m_paneel.PaneelInDeur =
            BeginsWith(n, QStringLiteral("deur")) || BeginsWith(n, QStringLiteral("klep3")) ||
            BeginsWith(n, QStringLiteral("klep4")) || BeginsWith(n, QStringLiteral("lade2"));
        m_paneel.OpenenSluiten =
            BeginsWith(n, QStringLiteral("deur")) || BeginsWith(n, QStringLiteral("rolluik")) ||
            BeginsWith(n, QStringLiteral("klep")) || BeginsWith(n, QStringLiteral("werkblad"));
        vulPaneel(e, control);
        m_onderdeellabel = QStringLiteral("Onderdeel: ") + Getomschrijving(ho.kindName);
    }
    if (ho.clearDragging) Verplaatsen = false;
    meld();
}

void Ontwerpblad::ElementMouseMove(ElementControl &control, Qt::MouseButton button, bool shift, double x,
                                   double y)
{
    if (Tafelweergave) return;
    const MouseHandover ho = HandOverMouse(control.typeName(), MouseEventKind::Move, Getnaam(control),
                                           Knop(button), shift ? 1 : 0);
    if (!ho.forwarded) return;
    if (m_meetlint) {
        if (m_meetlintZichtbaar) rekMeetlint(opBlad(control).topLeft() + QPointF(x, y));
        return;
    }
    if (!Verplaatsen) return;

    const double dx = x - Startpunt.x();
    const double dy = y - Startpunt.y();
    if (dx == 0 && dy == 0) return;
    const QString &naam = ho.kindName;

    if (ho.shift) {
        for (ElementControl *c : groepVoorSleep()) {
            c->setLeft(c->Left() + dx);
            c->setTop(c->Top() + dy);
        }
    } else if (naam == QLatin1String("pootje")) {
        control.setLeft(control.Left() + dx);
    } else if (const QString soort = Interieursoort(naam); soort.isEmpty()) {
        if (IsImg(control) && Modus != QLatin1String("maken")) return;
        control.setLeft(control.Left() + dx);
        control.setTop(control.Top() + dy);
        if (IsImg(control)) verplaatsAttributen(elementVan(control), dx, dy);
    } else {
        verschuifInterieur(control, soort, dx, dy);
    }
    meld();
}

void Ontwerpblad::verschuifInterieur(ElementControl &control, const QString &soort, double dx, double dy)
{
    const ElementControl *host = control.container();
    if (!host || host == &m_p.Besturingen().Picture1()) return;
    const Element h = m_p.Tabel.FindElement(Getnaam(*host), host->index(), false);
    const double W = host->Width(), H = host->Height();
    const double L = control.Left() + dx, T = control.Top() + dy;
    const double w = control.Width(), hh = control.Height();

    if (soort == QLatin1String("legplank") || soort == QLatin1String("glasplank") ||
        soort == QLatin1String("tussenschot") || soort == QLatin1String("schuifplank")) {
        if (L >= 0 && ((dx > 0 && L + w <= W - h.MargeRechts) || (dx < 0 && L >= h.MargeLinks)))
            control.setLeft(L);
        if (T >= 0 && ((dy > 0 && T + hh <= H - h.MargeOnder) || (dy < 0 && T >= h.MargeBoven)))
            control.setTop(T);
    } else if (soort == QLatin1String("draaiplateau") || soort == QLatin1String("interieurlade")) {
        if (dx != 0 && L > h.MargeLinks && L + w + h.MargeRechts < W) control.setLeft(L);
        if (dy != 0 && T > 0 && T + 210 < H) control.setTop(T);
    } else if (soort == QLatin1String("uittrekla")) {
        if (dy != 0 && T > 0 && T + 498 < H) control.setTop(T);
    }
}

void Ontwerpblad::ElementMouseUp(ElementControl &control, Qt::MouseButton button, bool shift, double x,
                                 double y)
{
    if (Tafelweergave) return;
    const MouseHandover ho =
        HandOverMouse(control.typeName(), MouseEventKind::Up, Getnaam(control), Knop(button), shift ? 1 : 0);
    if (!ho.forwarded) return;
    if (m_meetlint) {
        eindigMeetlint();
        return;
    }
    const QString &naam = ho.kindName;

    if (ho.button == kRightButton) {
        m_geselecteerd = &control;
        ToonHandles();
        Verplaatsen = false;
        meld();
        if (contextmenu) contextmenu(control, opBlad(control).topLeft() + QPointF(x, y));
        return;
    }

    // The back panel and the ornament hand over button 0; their drop is a left drop.
    try {
        m_geselecteerd = &control;
        if (naam != QLatin1String("ornament") && naam != QLatin1String("achterkant")) ToonHandles();
        if (naam.isEmpty() || &control == &m_p.Besturingen().Picture1()) {
            Verplaatsen = false;
            meld();
            return;
        }
        ElementTable &tabel = m_p.Tabel;
        Element e = tabel.FindElement(naam, control.index(), false);
        m_onderdeellabel = QStringLiteral("Onderdeel: ") + Getomschrijving(naam);
        // Where it was let go decides about the palettes, before it is pulled onto the usable sheet.
        const QRectF losgelaten = control.rect();
        const bool opPalet =
            !e.isFree() && e.Onderdeel < 40 &&
            ((!m_onderdelenpalet.isNull() && losgelaten.left() < m_onderdelenpalet.right()) ||
             (m_attribuutpaletZichtbaar && losgelaten.right() > m_attribuutpalet.left()));

        if (ho.shift) {
            // The group moved as one and comes back onto the usable sheet as one.
            const QList<ElementControl *> groep = groepVoorSleep();
            QRectF omvang;
            for (const ElementControl *c : groep)
                omvang = omvang.isNull() ? c->rect() : omvang.united(c->rect());
            const QPointF terug = NaarBruikbaar(omvang);
            for (ElementControl *c : groep) {
                c->setLeft(c->Left() + terug.x());
                c->setTop(c->Top() + terug.y());
            }
            for (Element &s : tabel.Slots()) {
                if (s.isFree()) continue;
                if (const ElementControl *c = Getbesturing(s.Naam, s.Index, s.Groep)) {
                    s.Left = Bewaarbaar(c->Left());
                    s.Top = Bewaarbaar(c->Top());
                }
            }
            e = tabel.FindElement(naam, control.index(), false);
        } else if (!e.isFree() && ((IsImg(control) && e.Onderdeel < 60) || naam == QLatin1String("pootje"))) {
            if (!IsFitting(e.Onderdeel) && !opPalet) legOpBruikbaarBlad(control, e);
            e.Left = Bewaarbaar(control.Left());
            e.Top = Bewaarbaar(control.Top());
            if (IsFitting(e.Onderdeel)) klikInHost(control, e);
            tabel.StoreElement(e, naam, control.index(), false);
        } else if (!e.isFree() && IsPic(control)) {
            if (!opPalet) legOpBruikbaarBlad(control, e);
            e.Left = Bewaarbaar(control.Left());
            e.Top = Bewaarbaar(control.Top());
            ZoekOuder(e);
            tabel.StoreElement(e, naam, control.index(), false);
            control.ZOrderFront();
        }
        ToonBuitenmaten();
        Verplaatsen = false;

        const bool klein =
            IsAttribute(e.Onderdeel) || IsFitting(e.Onderdeel) || naam == QLatin1String("pootje");
        if (klein) {
            m_opdrachten = Opdrachten{true, true, true, true, false, false};
        } else if (VerderOntwerpenZichtbaar) {
            m_opdrachten = Opdrachten{false, false, false, false, true, true};
        } else {
            m_opdrachten = Opdrachten{};
        }

        if (opPalet && !e.isFree()) verwijderOpPalet(control, e);
    } catch (const Fout &) {
        Verplaatsen = false;
    }
    meld();
}

// Fittings that come to rest near the host's inner sides close the gap.
void Ontwerpblad::klikInHost(ElementControl &control, Element &e)
{
    const ElementControl *host = control.container();
    if (!host || host == &m_p.Besturingen().Picture1()) return;
    const Element h = m_p.Tabel.FindElement(Getnaam(*host), host->index(), false);
    const int W = int(std::lround(host->Width())), H = int(std::lround(host->Height()));
    const auto gedraaid = [&](int v) { return qint16(v); };

    if (MatchesPattern(e.Naam, QStringLiteral("uittrekla*")) ||
        MatchesPattern(e.Naam, QStringLiteral("draaiplateau*"))) {
        if (e.Left < 120 + h.MargeLinks) e.Left = h.MargeLinks;
        if (e.Top < 99 + h.MargeBoven) e.Top = h.MargeBoven;
        if (e.Top + e.Hoogte > H - h.MargeOnder - 99) e.Top = gedraaid(H - h.MargeOnder - e.Hoogte);
        if (e.Left + e.Breedte > W - h.MargeRechts - 120) e.Left = gedraaid(W - h.MargeRechts - e.Breedte);
        control.setLeft(e.Left);
        control.setTop(e.Top);
    } else if (MatchesPattern(e.Naam, QStringLiteral("tussenschot*"))) {
        if (e.Top < 90 + h.MargeBoven) e.Top = h.MargeBoven;
        if (e.Top + e.Hoogte > H - h.MargeOnder - 90) e.Hoogte = gedraaid(H - h.MargeOnder - e.Top);
        control.setTop(e.Top);
        control.setHeight(e.Hoogte);
    } else if (MatchesPattern(e.Naam, QStringLiteral("legplank*")) ||
               MatchesPattern(e.Naam, QStringLiteral("glasplank*")) ||
               MatchesPattern(e.Naam, QStringLiteral("schuifplank*"))) {
        if (e.Left < 90 + h.MargeLinks) e.Left = h.MargeLinks;
        if (e.Left + e.Breedte > W - h.MargeRechts - 90) e.Breedte = gedraaid(W - h.MargeRechts - e.Left);
        control.setLeft(e.Left);
        control.setWidth(e.Breedte);
    }
}

void Ontwerpblad::verwijderFitting(const Element &f)
{
    ElementControl *fc = Getbesturing(f.Naam, f.Index, 0);
    if (fc) {
        fc->setVisible(false);
        HideBesturing(fc, f.Naam, 0);
    }
    m_p.Tabel.SetBezet(f.Onderdeel, f.Index, false);
    m_p.Tabel.RemoveElement(f);
}

void Ontwerpblad::verwijderInterieur(const Element &host)
{
    const QString achter = QLatin1Char('_') + host.Naam + QLatin1Char('_') + QString::number(host.Index);
    bool opnieuw = true;
    while (opnieuw) {
        opnieuw = false;
        for (const Element &f : m_p.Tabel.Slots()) {
            if (f.isFree()) continue;
            const QString soort = Interieursoort(f.Naam);
            if (soort.isEmpty() || f.Naam != soort + achter) continue;
            const Element kopie = f;
            verwijderFitting(kopie);
            opnieuw = true;
            break;
        }
    }
}

void Ontwerpblad::verwijderAttributen(const Element &host)
{
    bool opnieuw = true;
    while (opnieuw) {
        opnieuw = false;
        for (const Element &a : m_p.Tabel.Slots()) {
            if (!ligtOp(a, host)) continue;
            const Element kopie = a;
            verwijderFitting(kopie);
            opnieuw = true;
            break;
        }
    }
}

void Ontwerpblad::verwijderOpPalet(ElementControl &control, const Element &e)
{
    ElementTable &tabel = m_p.Tabel;
    control.setVisible(false);
    control.setLeft(0);
    control.setTop(0);
    for (QString &m : m_paneel.Maten)
        m.clear();
    if (e.Nummer > 0 && e.Nummer <= tabel.NummersUpperBound()) tabel.SetNummers(e.Nummer, false);
    verwijderInterieur(e);
    tabel.SetBezet(e.Onderdeel, e.Index, false);
    m_geselecteerd = control.container();
    if (control.index() > 0) HideBesturing(&control, e.Naam, e.Groep);
    tabel.RemoveElement(e);
    m_interieur->Ruimtecontrole(0);
    m_onderdeellabel.clear();
    VerbergHandles();
    ToonBuitenmaten();
}

// ---------------------------------------------------------------------------------------------
// Handles

void Ontwerpblad::HandleMouseDown(int handle, double x, double y)
{
    Q_UNUSED(handle);
    if (Tafelweergave || !heeftSelectie()) return;
    if (IsPic(*m_geselecteerd) || m_bewerkbaar) {
        Startpunt = QPointF(x, y);
        Vergroten = true;
    }
}

void Ontwerpblad::HandleMouseMove(int handle, double x, double y)
{
    if (Tafelweergave || !Vergroten || !heeftSelectie()) return;
    ElementControl &c = *m_geselecteerd;
    const Element e = elementVan(c);
    // Whole tenths of a centimetre, rounded toward zero.
    double dx = std::trunc((x - Startpunt.x()) / 3) * 3;
    double dy = std::trunc((y - Startpunt.y()) / 3) * 3;

    const bool links = handle == 0 || handle == 1 || handle == 2;
    const bool rechts = handle == 4 || handle == 5 || handle == 6;
    const bool boven = handle == 0 || handle == 6 || handle == 7;
    const bool onder = handle == 2 || handle == 3 || handle == 4;

    // An edge that grows outward stops at the edge of the usable sheet, in whole steps.
    const QRectF r = opBlad(c);
    const auto stap = [](double twips) { return std::max(0.0, std::floor(twips / 3) * 3); };
    if (rechts && dx > 0) dx = std::min(dx, stap(kBruikbareMaat - r.right()));
    if (links && dx < 0) dx = std::max(dx, -stap(r.left()));
    if (onder && dy > 0) dy = std::min(dy, stap(kBruikbareMaat - r.bottom()));
    if (boven && dy < 0) dy = std::max(dy, -stap(r.top()));

    const auto schrijf = [&](int k, double delta) {
        // The size the step starts from is the component's own: the box may hold anything the user
        // typed or erased.
        const Element nu = elementVan(c);
        const double oud =
            k == 1 ? nu.Breedte / 30.0 - nu.BreedteCorrectie : nu.Hoogte / 30.0 - nu.HoogteCorrectie;
        m_paneel.Maten[k] = Nederlands().toString(oud + delta / 30.0, 'f', 1);
        PaneelmaatToepassen(k);
    };

    if (dx != 0) {
        if (rechts && c.Width() + dx > 30) {
            schrijf(1, dx);
            Startpunt.rx() += dx;
        } else if (links && c.Width() - dx > 30 && (c.Width() - dx) / 30 >= e.MinBreedte) {
            c.setLeft(c.Left() + dx);
            schrijf(1, -dx);
            Startpunt.rx() += dx;
        }
    }
    if (dy != 0) {
        if (onder && c.Height() + dy > 30) {
            schrijf(0, dy);
            Startpunt.ry() += dy;
        } else if (boven && c.Height() - dy > 30 && (c.Height() - dy) / 30 >= e.MinHoogte) {
            c.setTop(c.Top() + dy);
            schrijf(0, -dy);
            Startpunt.ry() += dy;
        }
    }
    meld();
}

void Ontwerpblad::HandleMouseUp(int handle, double x, double y)
{
    Q_UNUSED(handle);
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (Tafelweergave) return;
    if (Vergroten && m_bewerkbaar && heeftSelectie()) {
        ElementControl &c = *m_geselecteerd;
        const QString naam = kindNaam(c);
        Element e = m_p.Tabel.FindElement(naam, c.index(), false);
        if (!e.isFree()) {
            e.Hoogte = qint16(std::lround(c.Height()));
            e.Breedte = qint16(std::lround(c.Width()));
            e.Top = qint16(std::lround(c.Top()));
            e.Left = qint16(std::lround(c.Left()));
            m_p.Tabel.StoreElement(e, naam, c.index(), false);
        }
    }
    Vergroten = false;
    PaneelVullen = false;
    meld();
}

// ---------------------------------------------------------------------------------------------
// Sheet, tape, timer

void Ontwerpblad::SheetMouseDown(Qt::MouseButton button, double x, double y)
{
    Q_UNUSED(button);
    if (Tafelweergave) return;
    if (m_meetlint) {
        startMeetlint(QPointF(x, y));
        return;
    }
    // Paste places there: a click beyond the usable sheet pastes at its edge.
    Klikpunt = QPointF(std::clamp(x, 0.0, kBruikbareMaat), std::clamp(y, 0.0, kBruikbareMaat));
    VerbergHandles();
    m_geselecteerd = nullptr;
    m_onderdeellabel.clear();
    meld();
}

void Ontwerpblad::SheetMouseMove(Qt::MouseButton button, double x, double y)
{
    Q_UNUSED(button);
    if (Tafelweergave) return;
    if (m_meetlint && m_meetlintZichtbaar) rekMeetlint(QPointF(x, y));
}

void Ontwerpblad::SheetMouseUp(Qt::MouseButton button, double x, double y)
{
    if (Tafelweergave) return;
    if (m_meetlint) {
        eindigMeetlint();
        return;
    }
    if (button == Qt::RightButton && bladContextmenu) bladContextmenu(QPointF(x, y));
}

void Ontwerpblad::startMeetlint(QPointF punt)
{
    m_meetlintStart = punt;
    m_meetlintRect = QRectF(punt.x(), punt.y(), 30, 30);
    m_meetlintZichtbaar = true;
    meld();
}

void Ontwerpblad::rekMeetlint(QPointF muis)
{
    const double dx = muis.x() - m_meetlintStart.x();
    const double dy = muis.y() - m_meetlintStart.y();
    if (std::abs(dx) > std::abs(dy))
        m_meetlintRect =
            QRectF(std::min(m_meetlintStart.x(), muis.x()), m_meetlintStart.y(), std::abs(dx), 30);
    else
        m_meetlintRect =
            QRectF(m_meetlintStart.x(), std::min(m_meetlintStart.y(), muis.y()), 30, std::abs(dy));
    meld();
}

void Ontwerpblad::eindigMeetlint()
{
    m_meetlint = false;
    if (!m_meetlintZichtbaar) {
        meld();
        return;
    }
    const QString tekst = m_meetlintRect.height() != 30
                              ? QStringLiteral("Verticale afstand is ") +
                                    Enkel(m_meetlintRect.height() / 30) + QStringLiteral("cm")
                              : QStringLiteral("Horizontale afstand is ") +
                                    Enkel(m_meetlintRect.width() / 30) + QStringLiteral("cm");
    m_meetlintZichtbaar = false;
    meld();
    vraagOm(Bladmelding{tekst, QString(), Bladmelding::Knoppen::Ok, Bladmelding::Icoon::Informatie});
}

void Ontwerpblad::BuitenBladGeklikt()
{
    Verplaatsen = false;
    Vergroten = false;
    PaneelVullen = false;
    m_meetlint = false;
    meld();
}

void Ontwerpblad::Tik()
{
    if (Verplaatsen && m_handlesZichtbaar) {
        VerbergHandles();
        meld();
    }
}

// ---------------------------------------------------------------------------------------------
// Groups

void Ontwerpblad::NieuweGroep()
{
    Ontwerpstijl &s = m_p.Stijl;
    const int vorige = s.AantalGroepen;
    const int nieuw = vorige + 1;
    s.ZetAantalGroepen(qint16(nieuw));
    s.Groep(nieuw) = s.Groep(vorige);
    s.Groep(nieuw).Tijdloos =
        s.Stijl == QLatin1String("romantisch") ? QStringLiteral("1") : QStringLiteral("0");
    s.HuidigeGroep = qint16(nieuw);
    meld();
}

void Ontwerpblad::KiesGroep(int groep)
{
    if (groep < 1 || groep > m_p.Stijl.AantalGroepen) return;
    m_p.Stijl.HuidigeGroep = qint16(groep);
    meld();
}

void Ontwerpblad::ToonGroep()
{
    for (const Element &e : m_p.Tabel.Slots()) {
        if (e.isFree() || e.Groep != m_p.Stijl.HuidigeGroep || !DraagtGroepslabel(e.Naam)) continue;
        if (ElementControl *c = Getbesturing(e.Naam, e.Index, e.Groep)) c->Showgroep(e.Groep);
    }
    meld();
}

void Ontwerpblad::VerbergGroepen()
{
    for (const Element &e : m_p.Tabel.Slots()) {
        if (e.isFree() || !DraagtGroepslabel(e.Naam)) continue;
        if (ElementControl *c = Getbesturing(e.Naam, e.Index, e.Groep)) c->Hidegroep();
    }
    meld();
}

bool Ontwerpblad::VerwijderGroep()
{
    const Antwoord a = vraagOm(Bladmelding{
        QStringLiteral("Weet u zeker dat u deze groep met de bijbehorende elementen wilt verwijderen?"),
        QStringLiteral("Groep verwijderen"), Bladmelding::Knoppen::JaNee, Bladmelding::Icoon::Vraag});
    if (a != Antwoord::Ja) return false;
    m_p.Gewijzigd = true;
    ElementTable &tabel = m_p.Tabel;
    Ontwerpstijl &stijl = m_p.Stijl;
    const int groep = stijl.HuidigeGroep;

    for (;;) {
        const Element *gevonden = nullptr;
        for (const Element &e : tabel.Slots())
            if (!e.isFree() && e.Groep == groep) {
                gevonden = &e;
                break;
            }
        if (!gevonden) break;
        const Element e = *gevonden;
        ElementControl *c = Getbesturing(e.Naam, e.Index, e.Groep);
        if (c) {
            c->setVisible(false);
            c->setLeft(0);
            c->setTop(0);
        }
        if (e.Nummer > 0 && e.Nummer <= tabel.NummersUpperBound()) tabel.SetNummers(e.Nummer, false);
        verwijderAttributen(e);
        verwijderInterieur(e);
        tabel.SetBezet(e.Onderdeel, e.Index, false);
        if (ElementTable::GeopendLijst(e.Onderdeel) >= 0 && e.Index <= tabel.GeopendUpperBound())
            tabel.SetGeopend(e.Onderdeel, e.Index, false);
        if (c) HideBesturing(c, e.Naam, e.Groep);
        if (!tabel.RemoveElement(e)) break;
    }

    ToonBuitenmaten();
    VerbergHandles();
    tabel.SortElements(ElementTable::Sleutel::TopPlusHoogte, ElementTable::Sleutel::Left,
                       ElementTable::Richting::Aflopend);
    const int gebruikt = tabel.CountElements();
    // The sort put the free slots last, so cutting drops only free slots.
    if (gebruikt >= 1) tabel.GrowTables(gebruikt - 1);

    const int laatste = stijl.AantalGroepen;
    if (groep != laatste)
        for (Element &e : tabel.Slots())
            if (!e.isFree() && e.Groep == laatste) e.Groep = qint16(groep);
    stijl.ZetAantalGroepen(qint16(laatste - 1));
    stijl.HuidigeGroep = stijl.AantalGroepen;
    meld();
    return true;
}

QRectF Ontwerpblad::GroepOptie(int groep) const
{
    return QRectF(2520 + (groep - 1) * (1215 + 200), 480, 1215, 255);
}

QRectF Ontwerpblad::ToonGroepKnop() const
{
    const QRectF laatste = GroepOptie(m_p.Stijl.AantalGroepen);
    return QRectF(laatste.right() + 240, laatste.top(), 1575, 255);
}

QRectF Ontwerpblad::VerwijderGroepKnop() const
{
    const QRectF toon = ToonGroepKnop();
    return QRectF(toon.right() + 120, toon.top(), 1575, 255);
}

bool Ontwerpblad::GroepKnoppenZichtbaar() const
{
    return m_p.Stijl.AantalGroepen > 1;
}

// ---------------------------------------------------------------------------------------------
// Start grid

bool Ontwerpblad::MaakRaster(const QString &hoogte, const QString &breedte, double bladBreedte,
                             double bladHoogte)
{
    double h = 0, b = 0;
    const bool hGoed = LeesGetal(hoogte, h) && h > 0;
    const bool bGoed = LeesGetal(breedte, b) && b > 0;
    if (!hGoed || !bGoed) {
        const QString vak = !hGoed ? QStringLiteral("Hoogte") : QStringLiteral("Breedte");
        vraagOm(Bladmelding{QStringLiteral("Vul bij ") + vak +
                                QStringLiteral(" een getal groter dan 0 in: de maat in centimeters, "
                                               "bijvoorbeeld 100 of 72,5."),
                            QStringLiteral("Beginraster"), Bladmelding::Knoppen::Ok,
                            Bladmelding::Icoon::Informatie});
        return false;
    }
    const double w = b * 30, hh = h * 30;
    // Centred on the part of the sheet a design can use.
    const double breed = std::min(bladBreedte, kBruikbareMaat), hoog = std::min(bladHoogte, kBruikbareMaat);
    m_rasterRect = QRectF((breed - w) / 2, (hoog - hh) / 2, w, hh);
    m_rasterRect.translate(NaarBruikbaar(m_rasterRect));
    m_rasterHoogte = hoogte;
    m_rasterBreedte = breedte;
    m_rasterZichtbaar = true;
    meld();
    return true;
}

void Ontwerpblad::VerwijderRaster()
{
    m_rasterZichtbaar = false;
    meld();
}

QRectF Ontwerpblad::RasterBreedteLabel(double labelHoogte) const
{
    return QRectF(m_rasterRect.left(), m_rasterRect.top() - labelHoogte, m_rasterRect.width(), labelHoogte);
}

QRectF Ontwerpblad::RasterHoogteLabel(double labelBreedte, double labelHoogte) const
{
    return QRectF(m_rasterRect.right() + 120, m_rasterRect.top() + (m_rasterRect.height() - labelHoogte) / 2,
                  labelBreedte, labelHoogte);
}

void Ontwerpblad::WisBesturingen()
{
    ControlArrays &arrays = m_p.Besturingen();
    for (const QString &naam : arrays.names()) {
        ControlArray *array = arrays.array(naam);
        for (int index : array->indexes()) {
            ElementControl *c = array->member(index);
            c->setVisible(false);
            c->setContainer(&arrays.Picture1());
            c->Move(0, 0, c->Width(), c->Height());
            if (index > 0) array->Unload(index);
        }
    }
}

void Ontwerpblad::Leegmaken()
{
    m_rasterZichtbaar = false;
    m_handlesZichtbaar = false;
    m_meetlint = false;
    m_meetlintZichtbaar = false;
    m_geselecteerd = nullptr;
    m_onderdeellabel.clear();
    Verplaatsen = Vergroten = PaneelVullen = false;
    m_paneel = Paneelwaarden{};
    meld();
}
