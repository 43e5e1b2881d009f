#pragma once
// The style dialog without its widgets: the working copy of the current group's style as the dialog
// shows it (captions, and sizes as centimetre texts with a decimal comma), which rows of a page apply,
// the "-" / "+" steps with their limits, and what "Toepassen" stores before the style is applied.
#include "model/element.h"
#include "style/design_style.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// The dialog's pages; the numbers are the page numbers (5 is not used).
namespace Stijlpagina
{
inline constexpr int Houtsoort = 1;
inline constexpr int Deurprofiel = 2;
inline constexpr int Blad = 3;
inline constexpr int Onderstel = 4;
inline constexpr int Casco = 6;
inline constexpr int Beslag = 7;
inline constexpr int Kleur = 8;
inline constexpr int Scharnieren = 9;
} // namespace Stijlpagina

// The buttons of the global changes, top to bottom: their cmdWijzigen index (4 has no button), caption
// and the page of the style dialog they open.
struct GlobaleWijziging {
    int index;
    const char *tekst;
    int pagina;
};
inline constexpr GlobaleWijziging kGlobaleWijzigingen[8] = {
    {0, "Houtsoort", Stijlpagina::Houtsoort},
    {1, "Uitvoering deur/klep", Stijlpagina::Deurprofiel},
    {2, "Blad", Stijlpagina::Blad},
    {3, "Plint/Poten", Stijlpagina::Onderstel},
    {5, "Casco uitvoering", Stijlpagina::Casco},
    {6, "Beslag", Stijlpagina::Beslag},
    {7, "Kleur", Stijlpagina::Kleur},
    {8, "Scharnieren", Stijlpagina::Scharnieren}};

// Every size row of the dialog.
enum class Maatveld {
    OverstekLinks,
    OverstekRechts,
    OverstekVoor,
    OverstekAchter,
    Bladdikte,
    Onderstelhoogte, // the plinth height for the plinth bases, the foot height otherwise
    Pootbreedte,
    InvallenZijkant,
    InvallenVoorkant,
    Breedtestijlfront,
    Hoogteregelfront,
    Breedtestijlzijkantlinks,
    Breedtestijlzijkantrechts,
    Hoogtebovenregel,
    Hoogteonderregel,
    Breedtestijldeur,
    Hoogteregeldeur
};

// How a row (or a check box) of the page shows.
enum class Rijstand {
    Bewerkbaar,        // text box and steppers
    AlleenStappen,     // the text changes only with "-" and "+"
    Uit,               // shown, but disabled
    Verborgen,         // not shown at all
    NietVanToepassing, // "niet van toepassing" instead of the box and steppers
};

// The working copy of the style of one group, as the dialog's controls show it.
struct Stijlwaarden {
    QString Houtsoort; // captions
    QString Deurprofiel;
    QString Blad;
    QString Onderstel;
    QString Beslag;
    QString Scharnier;
    QString Afwerking;
    int Afwerkingpositie = 0; // position in the finish list of the wood
    bool Tijdloos = false;    // "Kap met ornament"

    QString OverstekLinks, OverstekRechts, OverstekVoor, OverstekAchter; // cm texts
    QString Bladdikte, Plinthoogte, Poothoogte, Pootbreedte;
    QString InvallenZijkant, InvallenVoorkant;
    QString Breedtestijlfront, Hoogteregelfront, Breedtestijlzijkantlinks, Breedtestijlzijkantrechts;
    QString Hoogtebovenregel, Hoogteonderregel, Breedtestijldeur, Hoogteregeldeur;

    qint16 Zonderplintlinks = 0, Zonderplintrechts = 0;
    qint16 Pootzijkantlinks = 0, Pootzijkantrechts = 0;
    qint16 Extrapoten = 0;
    qint16 Ruimtelades = 0;

    bool operator==(const Stijlwaarden &) const = default;
};

// A text of a size box as a number: empty counts as 0, a text that is no number gives std::nullopt.
std::optional<double> Cm(const QString &tekst);

class Stijlkeuze
{
  public:
    // The first entries of every list, as the dialog fills them.
    Stijlkeuze();

    // Opens on page `stap` for the design: the lists start on their first entries; when the frame is
    // built they show the design's choices. The sizes and side flags of the current group are always
    // taken, so that applying never puts empty sizes into a group. Then the page's list handler runs
    // once, as when the user chose its entry.
    static Stijlkeuze VanOntwerp(const Ontwerpstijl &stijl, const QList<Element> &elementen,
                                 bool frameGebouwd, int stap);

    const Stijlwaarden &Waarden() const { return m_nu; }
    // As the dialog opened (after the preselection).
    const Stijlwaarden &Begin() const { return m_begin; }

    // ---- Lists ----
    // The finish captions of the chosen wood, in list order.
    QStringList Afwerkingen() const;
    // A wood refills the finish list, keeping the finish position where the new list has it.
    void KiesHoutsoort(const QString &caption);
    void KiesAfwerking(int positie);
    void KiesDeurprofiel(const QString &caption);
    // A top sets its thickness: a fixed one, or the typed one when it lies in the top's range.
    void KiesBlad(const QString &caption);
    // Choosing the set-back plinth anew starts its set-backs at 2,5.
    void KiesOnderstel(const QString &caption);
    void KiesBeslag(const QString &caption);
    void KiesScharnier(const QString &caption);

    // ---- Check boxes ----
    void ZetTijdloos(bool aan) { m_nu.Tijdloos = aan; }
    // The side boxes of page 4: for "Plintlijst" ticked means a plinth along that side, for every other
    // base feet at that side.
    bool Zijkant(bool links) const;
    void ZetZijkant(bool links, bool aan);
    QString ZijkantCaption(bool links) const;
    Rijstand ZijkantStand() const;
    bool Extrapoten() const { return m_nu.Extrapoten != 0; }
    void ZetExtrapoten(bool aan) { m_nu.Extrapoten = aan ? 1 : 0; }
    Rijstand ExtrapotenStand() const;

    // ---- Size rows ----
    QString Tekst(Maatveld veld) const;
    // What the user typed; a full stop becomes a comma.
    void Typ(Maatveld veld, const QString &tekst);
    // "-" (richting -1) or "+" (richting +1) beside the row; rows that do not apply do nothing.
    void Stap(Maatveld veld, int richting);
    Rijstand Stand(Maatveld veld) const;
    static QString Caption(Maatveld veld);
    // The size rows of a page, top to bottom.
    static QList<Maatveld> Rijen(int stap);

    // The message for the first typed size of page `stap` that cannot be applied; nothing when all can.
    std::optional<QString> Controleer(int stap) const;

    // "Toepassen", step 1: the working copy with the values of page `stap` stored, and the overhangs
    // adjusted on page 3 when the top or its thickness changed.
    Stijlwaarden Toepassen(int stap) const;

  private:
    QString &tekst(Maatveld veld);
    QString onderstelCode() const;
    void stapOverstek(Maatveld veld, int richting);
    void stapBladdikte(int richting);

    Stijlwaarden m_begin;
    Stijlwaarden m_nu;
};
