/*
 * Turns the bytes of a design file into an Ontwerpbestand without changing the open design.
 * Decoder wraps one Waardelezer over the bytes and works in three stages. It matches the first
 * value against the version marks. It then jumps to fixed byte offsets for the base and the
 * finish. Finally it reads either the table values, or the version's group layout followed by
 * element entries until the data ends. A missing or mistyped value raises Fout, except a failure
 * on the very first value, which only yields an invalid result.
 */
#include "io/ontwerpbestand.h"
#include "core/fout.h"
#include "io/ontwerpcode.h"
#include "io/ontwerpwaarde.h"
#include "style/design_style.h"
#include <cmath>

// Gives the raw bytes a file's first text value holds for versions 30 to 32, compared byte for
// byte by Decodeer; any other version gives an empty array.
QByteArray Versiemerk(int versie)
{
    switch (versie) {
    case 30:
        return QByteArray::fromHex("FEF6AE74CB67EECBA7");
    case 31:
        return QByteArray::fromHex("FEF6AE74CB67EECB24");
    case 32:
        return QByteArray::fromHex("FEF5AE74CB67EECB24");
    default:
        return {};
    }
}

namespace
{
const QString kBron = QStringLiteral("LeesOntwerp");

// Raised wherever a read needs a value or an offset past the end of the data, so a truncated file
// is reported the same way wherever it stops.
Fout Afgebroken()
{
    return Fout{62, kBron, QStringLiteral("Invoer voorbij het einde van het bestand")};
}

// The seven fitting kinds, whose name carries the host in two further texts.
bool IsInterieurnaam(const QString &naam)
{
    // Built once on first call; the names are compared after decoding, so they match whether the
    // file stored the code character or the spelled-out name.
    static const QStringList namen{QStringLiteral("interieurlade"), QStringLiteral("tussenschot"),
                                   QStringLiteral("legplank"),      QStringLiteral("uittrekla"),
                                   QStringLiteral("draaiplateau"),  QStringLiteral("glasplank"),
                                   QStringLiteral("schuifplank")};
    return namen.contains(naam);
}

// m_r carries one read position through every helper, so the order of calls in Decodeer and the
// version readers is the file layout itself; swapping two reads shifts every later field.
class Decoder
{
  public:
    explicit Decoder(const QByteArray &inhoud) : m_r(inhoud), m_grootte(inhoud.size()) {}

    // Returns Geldig false with Versie 0 when the first value is no mark or cannot be read at all;
    // after a mark, any Fout from a later read reaches the caller.
    Decodeeruitkomst Decodeer(bool tafelwaarden)
    {
        Decodeeruitkomst uit;
        Ontwerpbestand &f = uit.Bestand;
        try {
            const Ontwerpwaarde merk = m_r.Lees();
            // The three marks differ, so at most one matches; Versie stays 0 when none does.
            for (int v : {30, 31, 32})
                if (merk.isTekst() && merk.tekst == Versiemerk(v)) f.Versie = v;
        } catch (const Fout &) {
            // Bytes that do not even start with a value are no design either.
        }
        if (f.Versie == 0) return uit;
        uit.Geldig = true;

        // The mark value takes 13 bytes (2 tag, 2 length, 9 mark), so jumping to 14 steps over the
        // byte at offset 13.
        positie(14);
        const QString onderstel = code();
        // A table design stops here, and with tafelwaarden false nothing after the base is read,
        // so a damaged table body raises no error.
        if (onderstel == QLatin1String("tafel")) {
            f.Tafel = true;
            if (tafelwaarden) tafel(f);
            return uit;
        }
        // Offset 19 is where the base value ends when it is a one-character code text: 14 + 2 tag
        // + 2 length + 1 byte.
        positie(19);
        f.Afwerking = code();

        // Every group starts as a copy of this default with the file's base, so fields a version
        // does not store keep their defaults.
        Groepsstijl basis = Ontwerpstijl::NieuweGroepsstijl();
        basis.Onderstel = onderstel;
        if (f.Versie == 32)
            versie32(f, basis);
        else if (f.Versie == 31)
            versie31(f, basis);
        else
            versie30(f, basis);
        elementen(f);
        return uit;
    }

  private:
    void positie(qsizetype pos)
    {
        // ZetPositie clamps to the data size, so without this check a short file would simply read
        // as ending there.
        if (m_grootte < pos) throw Afgebroken();
        m_r.ZetPositie(pos);
    }

    Ontwerpwaarde moet()
    {
        Ontwerpwaarde w = m_r.Lees();
        // Lees gives Niets only at a clean end of the data; inside a record that means the file
        // was cut off.
        if (w.isNiets()) throw Afgebroken();
        return w;
    }

    static double getalVan(const Ontwerpwaarde &w)
    {
        const std::optional<double> v = w.alsGetal();
        if (!v) throw Fout{13, kBron, QStringLiteral("Typen komen niet overeen")};
        return *v;
    }

    static qint16 geheelVan(double v)
    {
        // nearbyint rounds half to even in the default mode: 2.5 gives 2, 3.5 gives 4. The negated
        // test also rejects NaN; 32767.4 becomes 32767, while 32767.5 rounds to 32768 and throws.
        const double r = std::nearbyint(v);
        if (!(r >= -32768 && r <= 32767)) throw Fout{6, kBron, QStringLiteral("Overloop")};
        return qint16(r);
    }

    double getal() { return getalVan(moet()); }
    qint16 geheel() { return geheelVan(getal()); }
    QString tekst() { return moet().alsTekst(); }

    static QString codeVan(const Ontwerpwaarde &w)
    {
        // A text is first looked up as a one-character code; a number becomes its decimal text, so
        // a code field stored as 12 reads as "12".
        return w.isTekst() ? Ontwerpcode::Decodeer(w.tekst) : w.alsTekst();
    }
    QString code() { return codeVan(moet()); }

    // The next value when it is a text whose decoded name is one of the given ones; "" otherwise
    // (and nothing is read).
    QString codeAls(std::initializer_list<const char *> namen)
    {
        // Kijk leaves the position alone and Lees runs only on a match, so an absent optional
        // field leaves the value for the next caller; at the end of data Kijk gives Niets, which
        // is no text.
        const Ontwerpwaarde w = m_r.Kijk();
        if (!w.isTekst()) return {};
        const QString naam = Ontwerpcode::Decodeer(w.tekst);
        for (const char *n : namen)
            if (naam == QLatin1String(n)) {
                m_r.Lees();
                return naam;
            }
        return {};
    }

    // A number that may be stored as an empty text: std::nullopt for the empty text.
    std::optional<double> misschienLeeg()
    {
        const Ontwerpwaarde w = moet();
        // The value is consumed whether or not it is empty.
        if (w.isLeeg()) return std::nullopt;
        return getalVan(w);
    }

    int aantalGroepen()
    {
        // Rejecting counts below 1 guarantees that f.Groepen[0] exists after the group loops.
        const qint16 n = geheel();
        if (n < 1 || n > kMaxBestandsgroepen)
            throw Fout{9, kBron, QStringLiteral("Het subscript valt buiten het bereik")};
        return n;
    }

    void tafel(Ontwerpbestand &f)
    {
        Tafelgegevens &t = f.Tafelwaarden;
        f.Houtsoort = code();
        f.Afwerking = code();
        // The hardware code's decoded name is parsed with Waardevan: a name such as "12" gives 12,
        // a non-numeric one 0.
        t.Tafelbeslag = geheelVan(Waardevan(code()));
        t.Tafellengte = geheel();
        t.Tafelbreedte = geheel();
        t.Poothoogte = geheel();
        t.Pootbreedte = geheel();
        t.Tafelpoot = tekst();
        t.Bladdikte = geheel();
        t.Overstek = geheel();
        t.Overstek1 = geheel();
        t.Dikteregel = geheel();
        t.Bladprofiel = geheel();
        t.Bladhoeken = geheel();
        t.Ladebreedte = geheel();
        t.Aantallades1 = geheel();
        t.Aantallades2 = geheel();
    }

    void versie32(Ontwerpbestand &f, const Groepsstijl &basis)
    {
        // Each group holds 29 values: 23 fixed ones, two of them read and dropped, and six
        // trailing ones that may be empty texts.
        f.Houtsoort = code();
        const int n = aantalGroepen();
        for (int i = 0; i < n; ++i) {
            Groepsstijl g = basis;
            g.Blad = code();
            g.Hoogteplint = geheel();
            g.Hoogteblad = geheel();
            g.Hoogtepoten = geheel();
            g.Breedtepoten = geheel();
            g.Tijdloos = tekst();
            g.Onderstel = code();
            // Both sides get the one stored overhang here; value 26 may later replace the right
            // side only.
            g.Overstekzijkantlinks = g.Overstekzijkantrechts = getal();
            g.Overstekvoorkant = getal();
            g.Overstekachterkant = 0;
            g.Zonderplintlinks = g.Zonderplintrechts = geheel();
            g.InvallenPlintzijkant = getal();
            g.InvallenPlintvoorkant = getal();
            g.Extrapoten = geheel();
            g.Pootzijkantlinks = geheel();
            g.Breedtestijlfront = getal();
            g.Hoogteregelfront = getal();
            g.Breedtestijlzijkantlinks = getal();
            g.Hoogtebovenregel = getal();
            g.Breedtestijldeur = getal();
            g.Hoogteregeldeur = getal();
            // These two values are unused but must be consumed to keep the following fields
            // aligned.
            moet();
            moet();
            g.Deurprofiel = code();
            // Values 24 to 29 came later: files that leave them empty mean what the older fields say.
            g.Breedtestijlzijkantrechts = misschienLeeg().value_or(g.Breedtestijlzijkantlinks);
            g.Hoogteonderregel = misschienLeeg().value_or(g.Hoogtebovenregel);
            if (auto v = misschienLeeg()) g.Overstekzijkantrechts = *v;
            if (auto v = misschienLeeg()) g.Overstekachterkant = *v;
            if (auto v = misschienLeeg()) g.Zonderplintrechts = geheelVan(*v);
            // An empty value 29 sets both leg flags to 1, replacing the left one read as value 14:
            // a stored left 0 then ends as 1 on both sides.
            if (auto v = misschienLeeg())
                g.Pootzijkantrechts = geheelVan(*v);
            else
                g.Pootzijkantlinks = g.Pootzijkantrechts = 1;
            g.Ruimtelades = 1;
            f.Groepen.append(g);
        }
        // After the groups come the style line and the remarks, then five values that are read and
        // dropped.
        f.Stijl = code();
        f.Opmerkingen = tekst();
        f.MetOpmerkingen = true;
        for (int i = 0; i < 5; ++i)
            moet();
    }

    // One overhang for both sides, the front overhang, then the set-backs of a set-back plinth or one
    // no-plinth flag for both sides.
    void overstekEnPlint(Groepsstijl &g)
    {
        g.Overstekzijkantlinks = g.Overstekzijkantrechts = getal();
        g.Overstekvoorkant = getal();
        g.Overstekachterkant = 0;
        // Uses the group's current Onderstel, so the base must be set before the call.
        if (g.Onderstel == QLatin1String("invallendeplint")) {
            g.InvallenPlintzijkant = getal();
            g.InvallenPlintvoorkant = getal();
        } else {
            g.Zonderplintlinks = g.Zonderplintrechts = geheel();
        }
    }

    void versie31(Ontwerpbestand &f, const Groepsstijl &basis)
    {
        f.Houtsoort = code();
        const int n = aantalGroepen();
        for (int i = 0; i < n; ++i) {
            Groepsstijl g = basis;
            g.Tijdloos.clear();
            g.Blad = code();
            g.Hoogteplint = geheel();
            // Hoogteblad is present only when the next value is a number; the timeless flag only
            // when the next raw text is empty, "0" or "1", otherwise that text is left for
            // Onderstel or the style.
            if (m_r.Kijk().isGetal()) g.Hoogteblad = geheel();
            const Ontwerpwaarde t = m_r.Kijk();
            if (t.isTekst() && (t.tekst.isEmpty() || t.tekst == "0" || t.tekst == "1")) g.Tijdloos = tekst();
            // Only multi-group files store base, overhang and plinth per group; a single group
            // keeps the base read at offset 14.
            if (n > 1) {
                g.Onderstel = code();
                overstekEnPlint(g);
                g.Extrapoten = 1;
                g.Ruimtelades = 1;
                g.Pootzijkantlinks = g.Pootzijkantrechts = 1;
            }
            f.Groepen.append(g);
        }
        f.Stijl = code();
        const QString profiel = code();
        // The first group's overhang and plinth follow the style and door profile; with several
        // groups they replace the values the loop read for it.
        overstekEnPlint(f.Groepen[0]);
        for (Groepsstijl &g : f.Groepen) {
            g.Extrapoten = 1;
            // Ends at 0 for every group of this version, overriding the 1 set in the loop.
            g.Ruimtelades = 0;
            g.Deurprofiel = profiel;
            if (f.Stijl == QLatin1String("romantisch")) g.Tijdloos = QStringLiteral("1");
        }
    }

    // Version 30 leaves out what it did not know; each value is recognised by what it holds.
    void versie30(Ontwerpbestand &f, const Groepsstijl &basis)
    {
        Groepsstijl g = basis;
        g.Tijdloos.clear();
        // A missing field falls back to its default and the next field is tried on the same value:
        // a file opening with a "modern" code gives "grenen" wood and a "rechtblad" top.
        f.Houtsoort = codeAls({"grenen", "eiken"});
        if (f.Houtsoort.isEmpty()) f.Houtsoort = QStringLiteral("grenen");
        g.Blad = codeAls({"rechtblad", "profiel", "koplijst"});
        if (g.Blad.isEmpty()) g.Blad = QStringLiteral("rechtblad");
        f.Stijl = codeAls({"romantisch", "modern", "rustiek"});
        if (f.Stijl.isEmpty()) {
            f.Stijl = QStringLiteral("modern");
        } else if (f.Stijl == QLatin1String("romantisch")) {
            f.Koptekst = tekst();
            const double kleur = getal();
            // The colour is clamped into qint32 and NaN or infinity gives 0; for example 3e9
            // becomes 2147483647.
            f.Kopkleur = std::isfinite(kleur) ? qint32(qBound(-2147483648.0, kleur, 2147483647.0)) : 0;
            f.MetKoptekst = true;
        }
        g.Deurprofiel = codeAls({"contra", "pen", "bossing", "vlak"});
        if (g.Deurprofiel.isEmpty()) g.Deurprofiel = QStringLiteral("contra");
        g.Extrapoten = 1;
        g.Ruimtelades = 1;
        g.Zonderplintlinks = g.Zonderplintrechts = 0;
        g.Pootzijkantlinks = g.Pootzijkantrechts = 1;
        const double overstek = g.Blad == QLatin1String("koplijst") ? 5.5 : 2.5;
        g.Overstekzijkantlinks = g.Overstekzijkantrechts = g.Overstekvoorkant = overstek;
        g.Overstekachterkant = 0;
        g.InvallenPlintzijkant = g.InvallenPlintvoorkant = 0;
        f.Groepen.append(g);
    }

    void elementen(Ontwerpbestand &f)
    {
        const bool v30 = f.Versie == 30;
        int gelezen = 0;
        for (;;) {
            // Lees rather than moet, so a clean end of data between entries ends the list, while
            // an end inside an entry raises Fout.
            const Ontwerpwaarde eerste = m_r.Lees();
            if (eerste.isNiets()) break;
            // Counted before the entry is read, so entry 20001 raises Fout even when every earlier
            // one was fine.
            if (++gelezen > kMaxBestandselementen)
                throw Fout{7, kBron, QStringLiteral("Te veel onderdelen in het bestand")};
            Bestandselement e;
            e.Index = geheelVan(getalVan(eerste));
            // In version 30 the kind and group numbers are taken only when the next value is a
            // number, so a name text there is not misread.
            if (!v30 || m_r.Kijk().isGetal()) e.Soort = geheel();
            e.Naam = code();
            // With host "deur1" and rest "3", "legplank" becomes "legplank_deur1_3"; a missing
            // rest leaves "legplank_deur1_", and a missing or empty host sets ZonderHost.
            if (IsInterieurnaam(e.Naam)) {
                QString host, rest;
                if (m_r.Kijk().isTekst()) {
                    host = code();
                    if (m_r.Kijk().isTekst()) rest = tekst();
                    e.Naam += QLatin1Char('_') + host + QLatin1Char('_') + rest;
                }
                e.ZonderHost = host.isEmpty();
            } else if (e.Naam == QLatin1String("kop")) {
                if (m_r.Kijk().isTekst())
                    e.Naam += QLatin1Char('_') + code();
                else
                    e.KopZonderAfwerking = true;
            }
            e.Left = geheel();
            e.Top = geheel();
            e.Hoogte = geheel();
            e.Breedte = geheel();
            e.Diepte = geheel();
            if (!v30 || m_r.Kijk().isGetal()) e.Groep = geheel();
            const Ontwerpwaarde beslag = moet();
            // A text is decoded and parsed with Waardevan, so a non-numeric hardware name gives 0.
            e.Beslag = geheelVan(beslag.isTekst() ? Waardevan(codeVan(beslag)) : getalVan(beslag));
            if (f.Versie == 32) {
                e.Scharnieren = geheel();
                for (int i = 0; i < 5; ++i)
                    moet();
            }
            // These filters run after the whole entry is read, so a dropped entry still leaves the
            // reader at the next one, and only kept "pootje" entries set the legs; the last such
            // entry wins.
            if (v30) {
                // A code character no name has, or a place off the sheet, is left out of old files.
                if (!e.Naam.isEmpty() && e.Naam.front() > QLatin1Char('z')) continue;
                if (e.Left < 0 || e.Top < 0) continue;
                if (e.Naam == QLatin1String("pootje")) {
                    f.Groepen[0].Hoogtepoten = e.Hoogte;
                    f.Groepen[0].Breedtepoten = e.Breedte;
                }
            }
            f.Elementen.append(e);
        }
    }

    Waardelezer m_r;
    qsizetype m_grootte;
};
} // namespace

Decodeeruitkomst DecodeerOntwerp(const QByteArray &inhoud, bool tafelwaarden)
{
    return Decoder(inhoud).Decodeer(tafelwaarden);
}
