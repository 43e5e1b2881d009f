/*
 * Keeps an undo/redo history of whole design states, each stored compressed, and builds the state
 * bytes it records. Geschiedenis holds steps, the current index, the index of the saved state and
 * the total compressed size: Begin sets the base, Vastleggen adds a step after an edit and trims
 * the oldest, and OngedaanMaken and Opnieuw move the index and return the decompressed state. A
 * state is one mode mark byte, a four-byte big-endian length, the table's element side fields and
 * the design file bytes; Ontwerpdeel and HerstelBijzaken read it back.
 */
#include "shell/geschiedenis.h"
#include "core/fout.h"
#include "io/ontwerp_schrijver.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <QBuffer>
#include <QDataStream>
#include <QHash>

// At least one undoable step is kept beyond the base, however large.
Geschiedenis::Geschiedenis(int minStappen, qsizetype maxBytes)
    : m_minStappen(qMax(1, minStappen)), m_maxBytes(maxBytes)
{
}

void Geschiedenis::Begin(const QByteArray &toestand, bool opgeslagen)
{
    m_stappen.clear();
    m_stappen.append(Stap{qCompress(toestand), QString()});
    m_gewicht = m_stappen.back().gepakt.size();
    m_huidig = 0;
    // -1 means no stored state matches the saved file.
    m_opgeslagen = opgeslagen ? 0 : -1;
}

bool Geschiedenis::Vastleggen(const QByteArray &toestand, const QString &naam)
{
    // A first record without Begin becomes the base, not an undoable step, so it returns false.
    if (!Begonnen()) {
        Begin(toestand, false);
        return false;
    }
    // Comparing decompresses the current state; an unchanged state adds no step.
    if (toestand == Huidig()) return false;
    // Recording after undo drops the redo steps beyond the current one.
    while (m_stappen.size() > m_huidig + 1) {
        m_gewicht -= m_stappen.back().gepakt.size();
        m_stappen.removeLast();
    }
    // The saved state was among the dropped steps: no step can reach it again.
    if (m_opgeslagen > m_huidig) m_opgeslagen = -1;
    m_stappen.append(Stap{qCompress(toestand), naam});
    m_gewicht += m_stappen.back().gepakt.size();
    m_huidig = m_stappen.size() - 1;
    snoei();
    return true;
}

void Geschiedenis::snoei()
{
    // The first stored state is the base the oldest step starts from, so it is never a step itself.
    while (m_gewicht > m_maxBytes && m_stappen.size() > m_minStappen + 1) {
        m_gewicht -= m_stappen.front().gepakt.size();
        m_stappen.removeFirst();
        --m_huidig;
        // With the base removed, a saved state at index 0 can no longer be reached.
        m_opgeslagen = m_opgeslagen > 0 ? m_opgeslagen - 1 : -1;
    }
}

QString Geschiedenis::NaamOngedaanMaken() const
{
    // Undo is named after the current step, redo after the next one.
    return KanOngedaanMaken() ? m_stappen[m_huidig].naam : QString();
}

QString Geschiedenis::NaamOpnieuw() const
{
    return KanOpnieuw() ? m_stappen[m_huidig + 1].naam : QString();
}

QByteArray Geschiedenis::OngedaanMaken()
{
    if (!KanOngedaanMaken()) return {};
    --m_huidig;
    return Huidig();
}

QByteArray Geschiedenis::Opnieuw()
{
    if (!KanOpnieuw()) return {};
    ++m_huidig;
    return Huidig();
}

QByteArray Geschiedenis::Huidig() const
{
    return Begonnen() ? qUncompress(m_stappen[m_huidig].gepakt) : QByteArray();
}

void Geschiedenis::Herschrijf(const QByteArray &toestand)
{
    // Replaces the current state in place, without a new step, and keeps the total size in step.
    if (!Begonnen()) return;
    Stap &stap = m_stappen[m_huidig];
    m_gewicht -= stap.gepakt.size();
    stap.gepakt = qCompress(toestand);
    m_gewicht += stap.gepakt.size();
}

QByteArray Momentopname(Ontwerpblad &blad)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    try {
        SchrijfOntwerpNaar(blad, buffer);
    } catch (const Fout &) {
        // A failed write gives an empty state, which Stapstaat passes on.
        return {};
    }
    return buffer.data();
}

namespace
{
// Layout of a state: one mark byte, the length of the side fields, the side fields, the file bytes.
constexpr char kMaken = 'M', kWijzigen = 'W';
constexpr qsizetype kKop = 1 + 4;

qsizetype bijzakenLengte(const QByteArray &staat)
{
    // Returns -1 when the header is incomplete or the length runs past the data; bytes 00 00 01 00
    // give 256.
    if (staat.size() < kKop) return -1;
    const auto *p = reinterpret_cast<const uchar *>(staat.constData() + 1);
    const qsizetype n =
        qsizetype(p[0]) << 24 | qsizetype(p[1]) << 16 | qsizetype(p[2]) << 8 | qsizetype(p[3]);
    return n <= staat.size() - kKop ? n : -1;
}
} // namespace

QByteArray Stapstaat(Ontwerpblad &blad)
{
    const QByteArray bestand = Momentopname(blad);
    if (bestand.isEmpty()) return {};
    QByteArray bijzaken;
    QDataStream uit(&bijzaken, QIODevice::WriteOnly);
    for (const Element &e : blad.programma().Tabel.Slots())
        if (!e.isFree()) uit << e.Naam << e.Index << e.Nummer << e.ZijVrij << e.BovenVrij;
    // Written big-endian, the order bijzakenLengte reads it in.
    const quint32 n = quint32(bijzaken.size());
    QByteArray staat;
    staat.reserve(kKop + bijzaken.size() + bestand.size());
    // 'W' in change mode, else 'M', which Onderhanden tests for.
    staat += blad.programma().Modus() == Ontwerpmodus::Wijzigen ? kWijzigen : kMaken;
    staat += char(n >> 24);
    staat += char(n >> 16);
    staat += char(n >> 8);
    staat += char(n);
    return staat + bijzaken + bestand;
}

QByteArray Ontwerpdeel(const QByteArray &staat)
{
    const qsizetype n = bijzakenLengte(staat);
    return n < 0 ? QByteArray() : staat.mid(kKop + n);
}

bool Onderhanden(const QByteArray &staat)
{
    return staat.startsWith(kMaken);
}

void HerstelBijzaken(Ontwerpblad &blad, const QByteArray &staat)
{
    const qsizetype n = bijzakenLengte(staat);
    // A length of 0 means no side fields were recorded.
    if (n <= 0) return;
    struct Bijzaak {
        qint16 Nummer, ZijVrij, BovenVrij;
    };
    QHash<QPair<QString, qint16>, Bijzaak> bijzaken;
    QDataStream in(staat.mid(kKop, n));
    // A record cut short by a stream error is not inserted.
    while (!in.atEnd() && in.status() == QDataStream::Ok) {
        QString naam;
        qint16 index = 0;
        Bijzaak b{};
        in >> naam >> index >> b.Nummer >> b.ZijVrij >> b.BovenVrij;
        if (in.status() == QDataStream::Ok) bijzaken.insert({naam, index}, b);
    }
    ElementTable &tabel = blad.programma().Tabel;
    const auto zetNummer = [&tabel](int nummer, bool bezet) {
        try {
            if (nummer > 0) tabel.SetNummers(nummer, bezet);
        } catch (const Fout &) {
            // A number beyond the pool is simply not kept in it.
        }
    };
    // The reader drew numbers in file order; the recorded ones take their place.
    for (const Element &e : tabel.Slots())
        if (!e.isFree() && bijzaken.contains({e.Naam, e.Index})) zetNummer(e.Nummer, false);
    // All old numbers are freed before any recorded one is taken, so that freeing a later
    // element's old number cannot free a number just given to another.
    for (Element &e : tabel.Slots()) {
        const auto it = bijzaken.constFind({e.Naam, e.Index});
        if (e.isFree() || it == bijzaken.constEnd()) continue;
        e.Nummer = it->Nummer;
        e.ZijVrij = it->ZijVrij;
        e.BovenVrij = it->BovenVrij;
        zetNummer(e.Nummer, true);
    }
}
