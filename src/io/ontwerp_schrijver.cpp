/*
 * Serialises the open design, or the open table, through a Waardeschrijver as a flat sequence of
 * texts, codes and numbers. The file starts with a version mark and a zero byte. A table file then
 * holds only its table values. A furniture file holds the base, finish and wood codes, the group
 * styles, the style, the remarks, five empty fields and one record per occupied element slot. Each
 * field's meaning is its position, so the order of the writes is the file layout. SchrijfOntwerp
 * writes into a Bestandschrijver, optionally through a wrapping device, and commits only after the
 * whole design was written.
 */
#include "io/ontwerp_schrijver.h"
#include "core/bestandschrijver.h"
#include "core/fout.h"
#include "io/ontwerpbestand.h"
#include "io/ontwerpcode.h"
#include "io/ontwerpwaarde.h"
#include "model/text_match.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"

namespace
{
const QString kBron = QStringLiteral("SchrijfOntwerp");

class Schrijver
{
  public:
    Schrijver(Programma &p, QIODevice &uit) : m_p(p), m_w(uit) {}

    void Schrijf(bool tafel)
    {
        m_w.Tekst(Versiemerk(32));
        m_w.Byte(0);
        // A table file ends after its values: no groups, style or elements follow.
        if (tafel) {
            tafelwaarden();
            return;
        }
        const Ontwerpstijl &s = m_p.Stijl;
        // The finish is read back at offset 19, so the base must take exactly one code character.
        const QString onderstel = s.Groepsstijlen.isEmpty() ? QString() : s.Groepsstijlen.front().Onderstel;
        code(Ontwerpcode::HeeftCode(onderstel) ? onderstel : QString());
        code(s.Afwerking);
        code(s.Houtsoort);
        // At least one group is written, and groups beyond kMaxBestandsgroepen are left out of the
        // file.
        const int n = qBound(1, int(s.Groepsstijlen.size()), kMaxBestandsgroepen);
        m_w.Geheel(qint16(n));
        for (int i = 0; i < n; ++i)
            groep(s.Groepsstijlen[i]);
        code(s.Stijl);
        m_w.Tekst(s.Opmerkingen);
        // Five empty fields keep their places in the layout before the element records.
        for (int i = 0; i < 5; ++i)
            leeg();
        // Only occupied slots are written, in slot order, so free slots leave no record.
        for (const Element &e : m_p.Tabel.Slots())
            if (!e.isFree()) element(e);
    }

  private:
    // Names go through Ontwerpcode::Codeer; free texts such as the remarks go out as plain Tekst.
    void code(const QString &naam) { m_w.Tekst(Ontwerpcode::Codeer(naam)); }
    void leeg() { m_w.Tekst(QByteArray()); }

    void tafelwaarden()
    {
        const Tafelgegevens &t = m_p.Tafel;
        code(QStringLiteral("tafel"));
        code(m_p.Stijl.Houtsoort);
        code(m_p.Stijl.Afwerking);
        // The hardware number is written as its decimal text, then coded like a name.
        code(QString::number(t.Tafelbeslag));
        for (qint16 v : {t.Tafellengte, t.Tafelbreedte, t.Poothoogte, t.Pootbreedte})
            m_w.Geheel(v);
        m_w.Tekst(t.Tafelpoot);
        for (qint16 v : {t.Bladdikte, t.Overstek, t.Overstek1, t.Dikteregel, t.Bladprofiel, t.Bladhoeken,
                         t.Ladebreedte, t.Aantallades1, t.Aantallades2})
            m_w.Geheel(v);
    }

    void groep(const Groepsstijl &g)
    {
        code(g.Blad);
        m_w.Geheel(g.Hoogteplint);
        m_w.Geheel(g.Hoogteblad);
        m_w.Geheel(g.Hoogtepoten);
        m_w.Geheel(g.Breedtepoten);
        m_w.Tekst(g.Tijdloos);
        code(g.Onderstel);
        m_w.Getal(g.Overstekzijkantlinks);
        m_w.Getal(g.Overstekvoorkant);
        m_w.Geheel(g.Zonderplintlinks);
        m_w.Getal(g.InvallenPlintzijkant);
        m_w.Getal(g.InvallenPlintvoorkant);
        m_w.Geheel(g.Extrapoten);
        m_w.Geheel(g.Pootzijkantlinks);
        m_w.Getal(g.Breedtestijlfront);
        m_w.Getal(g.Hoogteregelfront);
        m_w.Getal(g.Breedtestijlzijkantlinks);
        m_w.Getal(g.Hoogtebovenregel);
        m_w.Getal(g.Breedtestijldeur);
        m_w.Getal(g.Hoogteregeldeur);
        // Two empty fields hold their positions between the door rail height and the door profile.
        leeg();
        leeg();
        code(g.Deurprofiel);
        m_w.Getal(g.Breedtestijlzijkantrechts);
        m_w.Getal(g.Hoogteonderregel);
        m_w.Getal(g.Overstekzijkantrechts);
        m_w.Getal(g.Overstekachterkant);
        m_w.Geheel(g.Zonderplintrechts);
        m_w.Geheel(g.Pootzijkantrechts);
    }

    // A fitting's name carries its host: kind, host kind and the rest go as three texts; a crown part
    // "kop_" + rest as two.
    void naam(const QString &naam)
    {
        static const QStringList fittingen{QStringLiteral("interieurlade"), QStringLiteral("tussenschot"),
                                           QStringLiteral("legplank"),      QStringLiteral("uittrekla"),
                                           QStringLiteral("draaiplateau"),  QStringLiteral("glasplank"),
                                           QStringLiteral("schuifplank")};
        // The first kind whose prefix matches decides. For "legplank_deur3_0", na is "_deur3_0", p
        // is 6, host becomes "deur3" and rest becomes "0".
        for (const QString &soort : fittingen) {
            if (!BeginsWith(naam, soort)) continue;
            QString host, rest;
            const QString na = naam.mid(soort.size());
            // Without an underscore after the kind, host and rest stay empty, but all three fields
            // are still written so the record keeps its length.
            if (na.startsWith(QLatin1Char('_'))) {
                const qsizetype p = na.indexOf(QLatin1Char('_'), 1);
                host = p < 0 ? na.mid(1) : na.mid(1, p - 1);
                rest = p < 0 ? QString() : na.mid(p + 1);
            }
            code(soort);
            code(host);
            m_w.Tekst(rest);
            return;
        }
        // A crown part such as "kop_abc" is written as the codes "kop" and "abc".
        if (BeginsWith(naam, QStringLiteral("kop_"))) {
            code(QStringLiteral("kop"));
            code(naam.mid(4));
            return;
        }
        code(naam);
    }

    void element(const Element &e)
    {
        m_w.Geheel(e.Index);
        m_w.Geheel(e.Soort);
        naam(e.Naam);
        m_w.Geheel(e.Left);
        m_w.Geheel(e.Top);
        m_w.Geheel(e.Hoogte);
        m_w.Geheel(e.Breedte);
        // A zero depth is written as an empty field rather than as the number 0.
        if (e.Diepte == 0)
            leeg();
        else
            m_w.Geheel(e.Diepte);
        m_w.Geheel(e.Groep);
        code(QString::number(e.Beslag));
        m_w.Geheel(e.Scharnieren);
        // Five empty fields close each element record.
        for (int i = 0; i < 5; ++i)
            leeg();
    }

    Programma &m_p;
    Waardeschrijver m_w;
};
} // namespace

void SchrijfOntwerpNaar(Ontwerpblad &blad, QIODevice &uit)
{
    // Tafelweergave chooses between the table layout and the furniture layout.
    Schrijver(blad.programma(), uit).Schrijf(blad.Tafelweergave);
}

void SchrijfOntwerp(Ontwerpblad &blad, const QString &pad, const Schrijfomhulling &omhul)
{
    // Every failure names the path and states that the existing file was left as it was.
    auto fout = [&pad](int nummer, const QString &reden) {
        return Fout{nummer, kBron,
                    QStringLiteral("Het bestand \"%1\" kon niet worden geschreven: %2. Het bestand dat er al "
                                   "stond, is niet veranderd.")
                        .arg(pad, reden)};
    };
    Bestandschrijver bestand(pad);
    if (!bestand.Open()) throw fout(75, bestand.Reden());
    // Whatever goes wrong below, the temporary file goes with the writer and the target stays.
    if (omhul) {
        // The wrapper owns its own device; it goes out of scope at the end of this block, before
        // Bewaar commits the file.
        std::unique_ptr<QIODevice> uit = omhul(bestand);
        SchrijfOntwerpNaar(blad, *uit);
    } else {
        SchrijfOntwerpNaar(blad, bestand);
    }
    // Only a successful Bewaar replaces the target; on failure the Fout is thrown to the caller.
    if (!bestand.Bewaar()) throw fout(57, bestand.Reden());
}

void SchrijfOntwerp(Ontwerpblad &blad, const QString &pad)
{
    // An empty wrapper fails the omhul test, so the design is written straight into the file.
    SchrijfOntwerp(blad, pad, {});
}
