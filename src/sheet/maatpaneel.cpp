#include "sheet/maatpaneel.h"
#include "core/centimeters.h"
#include "elements/control_names.h"
#include "elements/element_control.h"
#include "elements/mouse_handover.h"
#include "model/element.h"
#include "model/text_match.h"
#include "sheet/interieur.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <QLocale>
#include <cmath>

namespace
{

// The program's own rewrites need one further pass at most; the cap only keeps a damaged record
// (a minimum above its maximum) from recursing without end.
constexpr int kMaxDiepte = 8;

const QLocale &Nederlands()
{
    static const QLocale l(QLocale::Dutch, QLocale::Netherlands);
    return l;
}

bool IsImg(const ElementControl &c)
{
    return BeginsWith(c.arrayName(), QStringLiteral("img"));
}

qint16 Twips(double twips)
{
    return qint16(std::lround(twips));
}

// A number written back the way a Double turns into text: up to 15 significant digits, no
// trailing zeros, no grouping ("44,9", "45").
QString AlsTekst(double v)
{
    QLocale l = Nederlands();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString t = l.toString(v, 'g', 15);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

QString Sleutel(const ElementControl &c)
{
    return c.arrayName() + QLatin1Char('/') + QString::number(c.index());
}

// Proportion rule of a door array: the width may be at most factor x the height.
struct Verhouding {
    double factor = 0;
    bool metCorrectie = false; // double doors count the width correction in
};

Verhouding VerhoudingVan(const QString &array)
{
    if (array == QLatin1String("imgDeur1") || array == QLatin1String("imgDeur2")) return {1.5, false};
    if (array == QLatin1String("imgDeur3") || array == QLatin1String("imgDeur4") ||
        array == QLatin1String("imgDeur5"))
        return {3, true};
    if (array == QLatin1String("imgDeur6")) return {4.5, false};
    return {};
}

// Host of a turntable "draaiplateau_<host>_<index>": does it stand in element (naam, index)?
bool StaatIn(const QString &plateau, const QString &naam, int index)
{
    static const QString kPlateau = QStringLiteral("draaiplateau");
    if (!BeginsWith(plateau, kPlateau)) return false;
    const QString rest = plateau.mid(kPlateau.size() + 1);
    const int p = rest.indexOf(QLatin1Char('_'));
    if (p < 0) return false;
    bool ok = false;
    const int i = rest.mid(p + 1).toInt(&ok);
    return ok && rest.left(p) == naam && i == index;
}

} // namespace

Maatpaneel::Maatpaneel(Ontwerpblad &blad) : m_blad(blad) {}

// ---- Numbers ----

QString Maatpaneel::Formaat(double cm)
{
    return CmTekst(cm);
}

bool Maatpaneel::Waarde(const QString &tekst, double &waarde)
{
    return CmWaarde(tekst, waarde);
}

bool Maatpaneel::IsGetal(const QString &tekst)
{
    double v = 0;
    return Waarde(tekst, v);
}

QChar Maatpaneel::Toetsfilter(const QString &tekst, QChar toets)
{
    return CmToets(tekst, toets);
}

// ---- Boxes ----

void Maatpaneel::ZetTekst(int k, const QString &tekst)
{
    if (k < 0 || k > 2) return;
    QString &t = m_blad.Paneel().Maten[k];
    if (t == tekst) return;
    t = tekst;
    m_getypt[k] = false;
    MaatGewijzigd(k);
}

void Maatpaneel::Typ(int k, const QString &tekst)
{
    if (k < 0 || k > 2) return;
    m_blad.Paneel().Maten[k] = tekst;
    m_getypt[k] = true;
}

void Maatpaneel::Bevestig(int k)
{
    if (k < 0 || k > 2 || !m_getypt[k]) return;
    m_getypt[k] = false;
    MaatGewijzigd(k);
}

void Maatpaneel::Stap(int k, int richting)
{
    if (k < 0 || k > 2) return;
    const QString tekst = m_blad.Paneel().Maten[k];
    double v = 0;
    if (tekst.isEmpty() || !Waarde(tekst, v)) return;
    ZetTekst(k, AlsTekst(v + 0.1 * richting));
}

void Maatpaneel::vul(int k, const QString &tekst)
{
    const bool was = m_blad.PaneelVullen;
    m_blad.PaneelVullen = true;
    ZetTekst(k, tekst);
    m_blad.PaneelVullen = was;
}

void Maatpaneel::Vul(const Element &e, const ElementControl &control)
{
    Paneelwaarden &w = m_blad.Paneel();
    // Whatever was typed for the component shown before is not meant for this one.
    for (bool &getypt : m_getypt)
        getypt = false;
    m_blad.PaneelVullen = true;
    w.OnderdeelHoogte = Formaat(e.Hoogte / 30.0);
    w.OnderdeelBreedte = Formaat(e.Breedte / 30.0);
    w.OnderdeelDiepte = Formaat(e.Diepte / 30.0);
    ZetTekst(0, Formaat(control.Height() / 30.0 - e.HoogteCorrectie));
    ZetTekst(1, Formaat(control.Width() / 30.0 - e.BreedteCorrectie));
    ZetTekst(2, e.Diepte > 0 ? Formaat(e.Diepte / 30.0 - e.DiepteCorrectie) : QStringLiteral("0,0"));
    m_blad.PaneelVullen = false;
}

QString Maatpaneel::Tooltip(const ElementControl &control) const
{
    const auto tip = m_tooltips.constFind(Sleutel(control));
    if (tip == m_tooltips.cend() || !control.Visible()) return QString();
    // A control is handed on to the next element that needs one, and a new design empties the table:
    // the tip only holds while the element on the control still has the sizes it was made for.
    const Element e = m_blad.programma().Tabel.FindElement(soortnaam(control), control.index(), false);
    if (e.isFree() || e.Hoogte != tip->hoogte || e.Breedte != tip->breedte || e.Diepte != tip->diepte)
        return QString();
    return QStringLiteral("Buitenmaten onderdeel: ") + Formaat(e.Hoogte / 30.0) + QStringLiteral(" h. x ") +
           Formaat(e.Breedte / 30.0) + QStringLiteral(" b. x ") + Formaat(e.Diepte / 30.0) +
           QStringLiteral(" d.");
}

QString Maatpaneel::soortnaam(const ElementControl &c)
{
    return HandOverMouse(c.typeName(), MouseEventKind::Down, Getnaam(c), kLeftButton, 0).kindName;
}

// ---- The change handler ----

void Maatpaneel::MaatGewijzigd(int k)
{
    if (k < 0 || k > 2 || m_diepte >= kMaxDiepte) return;
    ++m_diepte;
    struct Terug {
        int &d;
        ~Terug() { --d; }
    } terug{m_diepte};

    try {
        Programma &p = m_blad.programma();
        ElementControl *c = m_blad.Geselecteerd();
        if (!c || c == &p.Besturingen().Picture1()) return;
        Paneelwaarden &w = m_blad.Paneel();
        if (IsImg(*c) && !w.MatenBewerkbaar) return;

        // A text that is no number ends the handler here, the empty box included.
        double v = 0;
        if (!Waarde(w.Maten[k], v) || v > 1000) return;
        if (v < 0) {
            ZetTekst(k, QStringLiteral("1"));
            return;
        }
        const int komma = w.Maten[k].indexOf(QLatin1Char(','));
        if (komma >= 0 && w.Maten[k].size() - komma - 1 > 1) ZetTekst(k, Formaat(v));
        if (w.Maten[k].isEmpty() || m_blad.PaneelVullen) return;
        if (!Waarde(w.Maten[k], v)) return;

        const QString naam = soortnaam(*c);
        if (naam.isEmpty()) return;
        const Element e = p.Tabel.FindElement(naam, c->index(), false);
        if (e.isFree()) return;

        Ongedaanstap stap(p.Wijzigingen(), QStringLiteral("maten wijzigen"));
        if (k == 2)
            diepte(*c, e, v);
        else
            breedteOfHoogte(k, *c, e, v);

        const Element na = p.Tabel.FindElement(naam, c->index(), false);
        m_tooltips.insert(Sleutel(*c), Buitenmaten{na.Hoogte, na.Breedte, na.Diepte});
        w.OnderdeelHoogte = Formaat(na.Hoogte / 30.0);
        w.OnderdeelBreedte = Formaat(na.Breedte / 30.0);
        w.OnderdeelDiepte = Formaat(na.Diepte / 30.0);
        m_blad.ToonBuitenmaten();
        p.Wijzigingen().MarkeerGewijzigd();
        if (m_blad.changed) m_blad.changed();
    } catch (...) {
        // The handler ends silently, as every handler of the sheet does.
    }
}

void Maatpaneel::breedteOfHoogte(int k, ElementControl &c, Element e, double v)
{
    Programma &p = m_blad.programma();
    const bool breed = k == 1;
    if (breed ? c.BreedteVast() : c.HoogteVast()) {
        // The box shows the size the control keeps; reading the design back would restore it anyway.
        const double maat = breed ? c.Width() : c.Height();
        vul(k, Formaat(maat / 30.0 - (breed ? e.BreedteCorrectie : e.HoogteCorrectie)));
        return;
    }
    if (v < 1) {
        vul(k, QStringLiteral("1"));
        v = 1;
    }
    const double correctie = breed ? e.BreedteCorrectie : e.HoogteCorrectie;
    const double maximum = breed ? e.MaxBreedte : e.MaxHoogte;
    const double minimum = breed ? e.MinBreedte : e.MinHoogte;
    const auto maat = [&] { return breed ? c.Width() : c.Height(); };
    const auto zetMaat = [&](double twips) {
        twips = std::round(twips);
        if (breed && c.Width() != twips) c.setWidth(twips);
        if (!breed && c.Height() != twips) c.setHeight(twips);
    };

    // The width this call started from: a correction written into the box has already been applied
    // by the pass it started, so the space check only hears of what this pass changes itself.
    double oud = maat();
    if (maximum > 0 && v + correctie > maximum) {
        ZetTekst(k, Formaat(maximum - correctie));
        oud = maat();
        zetMaat(maximum * 30);
    } else if (minimum > 0 && v + correctie < minimum) {
        ZetTekst(k, Formaat(minimum - correctie));
        oud = maat();
        zetMaat(minimum * 30);
    } else {
        zetMaat((v + correctie) * 30);
    }

    // Proportions of the door arrays and the vertical roller shutter (h, w: outer size in cm).
    const double h = c.Height() / 30.0, b = c.Width() / 30.0;
    const QString &array = c.arrayName();
    if (array == QLatin1String("imgRolluikVerticaal")) {
        if (breed && h > 75 && v > 200 - h) {
            c.setWidth(std::round((200 - h) * 30));
            vul(1, Formaat(c.Width() / 30.0));
        } else if (!breed && b > 75 && v > 200 - b) {
            c.setHeight(std::round((200 - b) * 30));
            vul(0, Formaat(c.Height() / 30.0));
        }
    } else if (const Verhouding r = VerhoudingVan(array); r.factor > 0) {
        const double bc = r.metCorrectie ? e.BreedteCorrectie : 0;
        if (breed && v + bc > r.factor * h) {
            c.setWidth(std::round(r.factor * c.Height()));
            vul(1, Formaat(c.Width() / 30.0 - bc));
        } else if (!breed && v < (b + bc) / r.factor) {
            c.setHeight(std::round(c.Width() / r.factor));
            vul(0, Formaat(c.Height() / 30.0));
        }
    }

    int verschil = breed ? int(std::lround(c.Width() - oud)) : 0;
    if (breed) {
        // A television turntable needs 65 cm between the sides of its compartment.
        QStringList plateaus;
        for (const Element &f : p.Tabel.Slots())
            if (StaatIn(f.Naam, e.Naam, c.index())) plateaus << f.Naam;
        for (int i = 0; i < plateaus.size(); ++i) {
            if (c.Width() - e.MargeLinks - e.MargeRechts >= 1950) break;
            if (c.Width() != e.Breedte) c.setWidth(e.Breedte);
            ZetTekst(1, Formaat(e.Breedte / 30.0 - e.BreedteCorrectie));
            verschil = int(std::lround(c.Width() - oud));
        }
    }
    p.Wijzigingen().MarkeerGewijzigd();

    Besturingsopzet opzet{.naam = e.Naam,
                          .index = e.Index,
                          .onderdeel = e.Onderdeel,
                          .soort = e.Soort,
                          .groep = e.Groep,
                          .left = Twips(c.Left()),
                          .top = Twips(c.Top()),
                          .breedte = Twips(c.Width()),
                          .hoogte = Twips(c.Height()),
                          .beslag = e.Beslag,
                          .scharnieren = e.Scharnieren};
    m_blad.besturingen().SetBesturing(opzet);
    m_blad.interieur().Ruimtecontrole(verschil);
    const QString naam = soortnaam(c);
    Element na = p.Tabel.FindElement(naam, c.index(), false);
    if (na.isFree()) return;
    na.Hoogte = Twips(c.Height());
    na.Breedte = Twips(c.Width());
    p.Tabel.StoreElement(na, naam, c.index(), false);
}

void Maatpaneel::diepte(ElementControl &c, Element e, double v)
{
    Programma &p = m_blad.programma();
    double d = v + e.DiepteCorrectie;
    if (e.MinDiepte > 0 && d < e.MinDiepte) {
        ZetTekst(2, Formaat(e.MinDiepte - e.DiepteCorrectie));
        d = e.MinDiepte;
    }
    e.Diepte = Twips(d * 30);
    p.Tabel.StoreElement(e, soortnaam(c), c.index(), false);
    // Fittings carry the name their host's control gives, which for a flap with glass and wood is
    // not the record's name ("klep3" against "klep3h").
    const QString achter = QLatin1Char('_') + soortnaam(c) + QLatin1Char('_') + QString::number(c.index());
    for (Element &f : p.Tabel.Slots())
        for (const char *soort : {"legplank", "glasplank", "tussenschot"})
            if (f.Naam == QLatin1String(soort) + achter) f.Diepte = e.Diepte;
}
