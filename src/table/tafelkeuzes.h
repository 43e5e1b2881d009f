#pragma once
// What the table wizard's controls hold, apart from the windows: the leg sets, the hardware and colour
// lists, the number fields with their steppers and limits, the two type choices, loading from the table
// values and applying them back.
#include "model/tafelgegevens.h"
#include <QList>
#include <QString>
#include <array>
#include <optional>

struct Ontwerpstijl;

// One leg of a leg set: its picture box in sheet twips and whether it carries a stainless-steel rail.
struct Tafelpootmaat {
    int Nummer = 1;
    int Breedte = 0;
    int Hoogte = 0;
    bool Staal = false;
};

// The twelve legs of "Geloogd Grenen" (eiken false) or "Eiken", numbers 1 .. 12 in order.
const QList<Tafelpootmaat> &Pootset(bool eiken);
// Leg nummer of the set; leg 1 for a number outside 1 .. 12.
const Tafelpootmaat &Pootmaat(bool eiken, int nummer);
// A leg whose rail is stainless steel: pine 9 to 12, oak 2, 5, 8 and 12. Mirrored numbers ("2a")
// count as their plain one.
bool IsStalenPoot(const QString &houtsoort, const QString &tafelpoot);
// Pine legs 2 and 5 have a mirrored picture for the right-hand side: "2a", "5a"; others are their own.
QString GespiegeldePoot(const QString &houtsoort, const QString &tafelpoot);
QString GewonePoot(const QString &tafelpoot);

// A list entry: caption and the picture code of the finish library.
struct Lijstkeuze {
    QString Caption;
    QString Code;
};
// "Beslag:" (position + 5 is `Tafelbeslag`).
const QList<Lijstkeuze> &Tafelbeslagen();
// "Kleur:" for the wood.
const QList<Lijstkeuze> &Tafelkleuren(bool eiken);

// The number fields of the wizard by the index of their "-"/"+" pair.
namespace Tafelveld
{
constexpr int Lengte = 0;
constexpr int Breedte = 1;
constexpr int Regel = 3;
constexpr int LadesLang = 4;
constexpr int LadesKort = 5;
constexpr int OverstekLang = 6; // overhang at the long sides (`Overstek1`)
constexpr int OverstekKop = 7;  // overhang at the short ends (`Overstek`)
constexpr int Aantal = 8;
} // namespace Tafelveld

// The limits of one stepper: "+" works while the value is below Max, "-" while above Min; an empty
// field first becomes LeegPlus or LeegMin.
struct Stapgrenzen {
    double Max, Min;
    QString LeegPlus, LeegMin;
};
// nullptr for an index without a stepper (2).
const Stapgrenzen *Grenzen(int veld);

enum class Tafeltype { Eettafel, Salontafel };

struct Tafelkeuzes {
    bool Eiken = true; // "Eiken", else "Geloogd Grenen"
    std::array<QString, Tafelveld::Aantal> Velden{
        QStringLiteral("200"), QStringLiteral("80"), QString(),           QStringLiteral("9"),
        QStringLiteral("0"),   QStringLiteral("0"),  QStringLiteral("0"), QStringLiteral("0")};
    bool RondeHoeken = false;
    int Dikte = 28;  // mm: 18, 28 or 38
    int Profiel = 0; // "Recht", "Profiel 1", "Profiel 2"
    int PootGrenen = 1;
    int PootEiken = 1;
    int Beslag = 4; // "Bronzen Knop"
    int Kleur = 0;  // -1: none selected

    // Only digits reach a number field.
    static bool ToetsToegestaan(QChar toets);
    // A field gets a new text (typed or stepped): a number above what the field's "+" reaches becomes
    // that top (a length above 245 becomes 245, a width above 160 becomes 160), a rail of 0 becomes 9.
    void ZetVeld(int veld, const QString &tekst);
    // "+" (plus) or "-" of a field's stepper, within its limits.
    void Stap(int veld, bool plus);
    // The number a field holds (0 for an empty or unreadable one; a decimal comma is read).
    double Waarde(int veld) const;

    // The leg selected in the set of the chosen wood.
    int Poot() const { return Eiken ? PootEiken : PootGrenen; }
    const Tafelpootmaat &GekozenPoot() const { return Pootmaat(Eiken, Poot()); }
    QString Houtsoort() const { return Eiken ? QStringLiteral("eiken") : QStringLiteral("grenen"); }
    // Switching the wood keeps the colour position (0 when it has none in the new list).
    void ZetEiken(bool eiken);

    // The controls filled from the table values and the design's wood and colour; a number beyond
    // what its field can hold is held at the field's limit.
    static Tafelkeuzes Van(const Tafelgegevens &tafel, const Ontwerpstijl &stijl);
    // The message for a table that cannot be made (no length or no width); nothing when it can.
    std::optional<QString> Controleer() const;
    // A click on a type picture: the settings of a dining or coffee table on top of these controls.
    void KiesType(Tafeltype type);
    // The table values these controls give; the wood and colour go into the style, whose finish
    // code is derived again.
    Tafelgegevens Toepassen(Ontwerpstijl &stijl) const;
};

// The table values of a file as the wizard would make them from what its fields can hold, for a table
// of wood houtsoort; nothing for a table without a length or a width.
std::optional<Tafelgegevens> BinnenTafelgrenzen(const Tafelgegevens &tafel, const QString &houtsoort);

// A number with a decimal comma and no trailing zeros, as the fields show centimetres ("200", "200,5").
QString VeldTekst(double waarde);
