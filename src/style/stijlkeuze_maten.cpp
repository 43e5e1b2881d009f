// The size rows of the style choice: their texts, typing and stepping within limits, and how each
// row stands for the chosen top and base.
#include "style/stijlkeuze.h"
#include "style/stijlkeuze_regels.h"

using namespace Stijlregels;

// Hands back a reference into the working copy, so Typ and Stap write straight into m_nu. The
// height row goes to Plinthoogte for the plinth bases and to Poothoogte for every other base. When
// the base changes, the same row therefore edits the other field, and the text typed before stays
// where it was.
QString &Stijlkeuze::tekst(Maatveld veld)
{
    switch (veld) {
    case Maatveld::OverstekLinks:
        return m_nu.OverstekLinks;
    case Maatveld::OverstekRechts:
        return m_nu.OverstekRechts;
    case Maatveld::OverstekVoor:
        return m_nu.OverstekVoor;
    case Maatveld::OverstekAchter:
        return m_nu.OverstekAchter;
    case Maatveld::Bladdikte:
        return m_nu.Bladdikte;
    case Maatveld::Onderstelhoogte:
        return IsPlintOnderstel(onderstelCode()) ? m_nu.Plinthoogte : m_nu.Poothoogte;
    case Maatveld::Pootbreedte:
        return m_nu.Pootbreedte;
    case Maatveld::InvallenZijkant:
        return m_nu.InvallenZijkant;
    case Maatveld::InvallenVoorkant:
        return m_nu.InvallenVoorkant;
    case Maatveld::Breedtestijlfront:
        return m_nu.Breedtestijlfront;
    case Maatveld::Hoogteregelfront:
        return m_nu.Hoogteregelfront;
    case Maatveld::Breedtestijlzijkantlinks:
        return m_nu.Breedtestijlzijkantlinks;
    case Maatveld::Breedtestijlzijkantrechts:
        return m_nu.Breedtestijlzijkantrechts;
    case Maatveld::Hoogtebovenregel:
        return m_nu.Hoogtebovenregel;
    case Maatveld::Hoogteonderregel:
        return m_nu.Hoogteonderregel;
    case Maatveld::Breedtestijldeur:
        return m_nu.Breedtestijldeur;
    case Maatveld::Hoogteregeldeur:
        return m_nu.Hoogteregeldeur;
    }
    // Reached only for a value outside the enumerators; it still yields a real field, so a
    // reference is always returned.
    return m_nu.Breedtestijlfront;
}

// For bases marked Voetmaat::Vast, the height and width rows show the catalogue sizes rather than
// the stored texts, which stay untouched underneath.
QString Stijlkeuze::Tekst(Maatveld veld) const
{
    // A base with fixed feet shows the sizes it brings.
    if (veld == Maatveld::Onderstelhoogte || veld == Maatveld::Pootbreedte) {
        const Onderstelkeuze *o = ZoekOnderstel(onderstelCode());
        if (o && o->Maat == Voetmaat::Vast)
            return CmTekst(veld == Maatveld::Onderstelhoogte ? o->Hoogtepoten : o->Breedtepoten);
    }
    // Reuses the non-const lookup only to read; the text is copied into the result and nothing is
    // written.
    return const_cast<Stijlkeuze *>(this)->tekst(veld);
}

// The text is stored even when it is no number. Cm then gives std::nullopt and Stap leaves such a
// row alone. For example, "2.5" is stored as "2,5".
void Stijlkeuze::Typ(Maatveld veld, const QString &invoer)
{
    QString t = invoer;
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    tekst(veld) = t;
}

// Only the Uit and NietVanToepassing rows are refused here; AlleenStappen and Verborgen rows still
// step. An empty text first becomes the start value (door sizes "3,0", their lower limit, others
// "0"), and that value stays even when the step itself then changes nothing. Overhangs and the
// thickness follow their own rules; every other row follows VasteStap. For example,
// Breedtestijlfront "29,8" with "+" gives min(30,3, 30) = 30, and a further "+" gives an empty
// text, so the value stays.
void Stijlkeuze::Stap(Maatveld veld, int richting)
{
    const Rijstand stand = Stand(veld);
    if (stand == Rijstand::Uit || stand == Rijstand::NietVanToepassing) return;
    QString &t = tekst(veld);
    if (t.trimmed().isEmpty()) t = IsDeurmaat(veld) ? S("3,0") : Nul();
    if (IsOverstek(veld)) return stapOverstek(veld, richting);
    if (veld == Maatveld::Bladdikte) return stapBladdikte(richting);
    const std::optional<double> v = Cm(t);
    const std::optional<Stapregel> regel = VasteStap(veld);
    if (!v || !regel) return;
    const QString nieuw = Begrensd(*v, regel->stap, richting, regel->onder, regel->boven);
    if (!nieuw.isEmpty()) t = nieuw;
}

// Steps by the current top, with the same limits Typgrenzen uses for typing. Tops with no range of
// their own (no top, Sierlijst, strip, glass) only toggle between 1,0 and 1,9. For example, a
// straight top at 1,8 with "-" stays at 1,8, because Boven(1,8, 1,8) is false.
void Stijlkeuze::stapBladdikte(int richting)
{
    QString &t = m_nu.Bladdikte;
    const std::optional<double> v = Cm(t);
    if (!v) return;
    const QString &blad = m_nu.Blad;
    QString nieuw;
    if (IsVlakBlad(blad))
        nieuw = Begrensd(*v, 0.1, richting, 1.8, 10);
    else if (blad == kKaplijst)
        nieuw = Begrensd(*v, 0.5, richting, 3, 9);
    else if (blad == kPlintlijst)
        nieuw = Begrensd(*v, 0.1, richting, 1.8, 15);
    else if (richting > 0 && Gelijk(*v, 1))
        nieuw = S("1,9");
    else if (richting < 0 && Gelijk(*v, 1.9))
        nieuw = S("1,0");
    if (!nieuw.isEmpty()) t = nieuw;
}

// An empty or unreadable thickness counts as T = 0. For a Kaplijst, "+" from 0 jumps to the
// thickness. After that the sides grow by 0,5, the front only while below 10, and the back never
// grows. With "-", the back drops straight to 0. The sides and front go down by 0,5 but not below
// T, and from exactly T to 0. For example, with T = 5,5 a side at 5,8 goes to 5,5 and then to 0. A
// value between 0 and T does not move down.
void Stijlkeuze::stapOverstek(Maatveld veld, int richting)
{
    QString &t = tekst(veld);
    const std::optional<double> gelezen = Cm(t);
    if (!gelezen) return;
    const double v = *gelezen;
    const std::optional<double> dikte = Cm(m_nu.Bladdikte);
    const double T = dikte.value_or(0);
    const QString dikteTekst = CmTekst(T);
    const bool achter = veld == Maatveld::OverstekAchter;
    const bool voorOfAchter = achter || veld == Maatveld::OverstekVoor;
    const QString &blad = m_nu.Blad;
    QString nieuw;

    if (blad == kKaplijst) {
        if (richting > 0) {
            if (Gelijk(v, 0))
                nieuw = dikteTekst;
            else if (!achter && !(veld == Maatveld::OverstekVoor && !Onder(v, 10)))
                nieuw = CmTekst(v + 0.5);
        } else if (achter) {
            if (Boven(v, 0)) nieuw = Nul();
        } else if (Boven(v, T)) {
            nieuw = CmTekst(std::max(v - 0.5, T));
        } else if (Gelijk(v, T)) {
            nieuw = Nul();
        }
    } else if (blad == kPlintlijst) {
        // A Plintlijst overhang has only two states: 0 and 1,8.
        if (richting > 0 && Gelijk(v, 0)) nieuw = S("1,8");
        if (richting < 0 && Boven(v, 0)) nieuw = Nul();
    } else if (blad == kSchuin) {
        if (richting > 0) {
            if (Gelijk(v, 0))
                nieuw = dikteTekst;
            else if (!voorOfAchter || Onder(v, 10))
                nieuw = CmTekst(voorOfAchter ? std::min(v + 0.1, 10.0) : v + 0.1);
        } else if (Boven(v, T)) {
            nieuw = CmTekst(std::max(v - 0.1, T));
        } else if (Gelijk(v, T)) {
            nieuw = Nul();
        }
    } else if (blad == kStrak) {
        // A straight top steps from flush straight to its own thickness and back.
        if (richting > 0 && Gelijk(v, 0))
            nieuw = dikteTekst;
        else if (richting < 0 && Gelijk(v, T) && !Gelijk(T, 0))
            nieuw = Nul();
        else
            nieuw = Begrensd(v, 0.5, richting, -20, 20);
    } else {
        // Profiled and glass tops, among others, step by 0,5 within -20..20.
        nieuw = Begrensd(v, 0.5, richting, -20, 20);
    }
    // An empty result means a limit was reached or no rule fits, so the text stays.
    if (!nieuw.isEmpty()) t = nieuw;
}

Rijstand Stijlkeuze::Stand(Maatveld veld) const
{
    const QString code = onderstelCode();
    switch (veld) {
    case Maatveld::OverstekLinks:
    case Maatveld::OverstekRechts:
    case Maatveld::OverstekVoor:
    // The rows stand by m_begin.Blad, while stapOverstek steps by m_nu.Blad, the top chosen now.
    case Maatveld::OverstekAchter: {
        // Which overhangs a top has follows the top the group had when the dialog opened.
        const QString &blad = m_begin.Blad;
        if (blad == kGeenBlad) return Rijstand::NietVanToepassing;
        if (blad == kSierlijst || blad == kStrook) return Rijstand::Verborgen;
        if (blad == kKaplijst && (veld == Maatveld::OverstekVoor || veld == Maatveld::OverstekAchter))
            return Rijstand::NietVanToepassing;
        return Rijstand::AlleenStappen;
    }
    // An unknown caption (nullptr) stays editable.
    case Maatveld::Bladdikte: {
        const Bladkeuze *b = ZoekBladCaption(m_nu.Blad);
        return b && b->DikteVast() ? Rijstand::Uit : Rijstand::Bewerkbaar;
    }
    // "Geen onderstel" (Voetmaat::Ongewijzigd), the fixed-foot bases and unknown codes all end
    // disabled.
    case Maatveld::Onderstelhoogte: {
        if (IsPlintOnderstel(code)) return Rijstand::Bewerkbaar;
        const Onderstelkeuze *o = ZoekOnderstel(code);
        return o && o->Maat == Voetmaat::Getypt ? Rijstand::Bewerkbaar : Rijstand::Uit;
    }
    case Maatveld::Pootbreedte:
    case Maatveld::Breedtestijldeur:
    case Maatveld::Hoogteregeldeur:
        // Their values pass through unchanged.
        return Rijstand::Verborgen;
    // Only the set-back plinth has set-backs.
    case Maatveld::InvallenZijkant:
    case Maatveld::InvallenVoorkant:
        return code == kTerugvallend ? Rijstand::AlleenStappen : Rijstand::NietVanToepassing;
    // The frame rows of page 6 are always editable.
    default:
        return Rijstand::Bewerkbaar;
    }
}

// The thickness and the base height share "Hoogte:" because they sit on different pages (3 and 4
// in Rijen).
QString Stijlkeuze::Caption(Maatveld veld)
{
    switch (veld) {
    case Maatveld::OverstekLinks:
        return S("Overstek blad zijkant links:");
    case Maatveld::OverstekRechts:
        return S("Overstek blad zijkant rechts:");
    case Maatveld::OverstekVoor:
        return S("Overstek blad voorkant:");
    case Maatveld::OverstekAchter:
        return S("Overstek blad achterkant:");
    case Maatveld::Bladdikte:
    case Maatveld::Onderstelhoogte:
        return S("Hoogte:");
    case Maatveld::Pootbreedte:
        return S("Breedte:");
    case Maatveld::InvallenZijkant:
        return S("Invallen plint zijkant:");
    case Maatveld::InvallenVoorkant:
        return S("Invallen plint voorkant:");
    case Maatveld::Breedtestijlfront:
        return S("Breedte middenstijlen:");
    case Maatveld::Hoogteregelfront:
        return S("Hoogte middenregels:");
    case Maatveld::Breedtestijlzijkantlinks:
        return S("Breedte zijstijl links:");
    case Maatveld::Breedtestijlzijkantrechts:
        return S("Breedte zijstijl rechts:");
    case Maatveld::Hoogtebovenregel:
        return S("Hoogte bovenregel:");
    case Maatveld::Hoogteonderregel:
        return S("Hoogte onderregel:");
    case Maatveld::Breedtestijldeur:
        return S("Breedte stijlen deuren en kleppen:");
    case Maatveld::Hoogteregeldeur:
        return S("Hoogte regels deuren en kleppen:");
    }
    return {};
}

// Pages 1, 7, 8 and 9, and any unknown page, have no size rows. The page 2 rows and Pootbreedte
// are listed even though Stand hides them.
QList<Maatveld> Stijlkeuze::Rijen(int stap)
{
    switch (stap) {
    case Stijlpagina::Deurprofiel:
        return {Maatveld::Breedtestijldeur, Maatveld::Hoogteregeldeur};
    case Stijlpagina::Blad:
        return {Maatveld::Bladdikte, Maatveld::OverstekLinks, Maatveld::OverstekRechts,
                Maatveld::OverstekVoor, Maatveld::OverstekAchter};
    case Stijlpagina::Onderstel:
        return {Maatveld::InvallenZijkant, Maatveld::InvallenVoorkant, Maatveld::Onderstelhoogte,
                Maatveld::Pootbreedte};
    case Stijlpagina::Casco:
        return {Maatveld::Breedtestijlfront,        Maatveld::Hoogteregelfront,
                Maatveld::Breedtestijlzijkantlinks, Maatveld::Breedtestijlzijkantrechts,
                Maatveld::Hoogtebovenregel,         Maatveld::Hoogteonderregel};
    default:
        return {};
    }
}
