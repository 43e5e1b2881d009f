#pragma once
// The tagged values a design file is made of, and a reader and a writer for them.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

class QIODevice;

// One value of a design file: an int (tag 2), a double (tag 5) or a text of raw Windows-1252 bytes
// (tag 8). "Niets" is what reading gives at the end of the file.
struct Ontwerpwaarde {
    enum class Soort { Niets, Geheel, Getal, Tekst };
    static constexpr quint16 kTagGeheel = 2;
    static constexpr quint16 kTagGetal = 5;
    static constexpr quint16 kTagTekst = 8;
    // A text carries its byte count in 16 bits.
    static constexpr int kMaxTekst = 65535;

    Soort soort = Soort::Niets;
    qint16 geheel = 0;
    double getal = 0;
    QByteArray tekst;

    bool isNiets() const { return soort == Soort::Niets; }
    bool isGetal() const { return soort == Soort::Geheel || soort == Soort::Getal; }
    bool isTekst() const { return soort == Soort::Tekst; }
    bool isLeeg() const { return soort == Soort::Tekst && tekst.isEmpty(); }

    // A number whatever the tag: texts go through a numeric conversion, the empty text is 0;
    // std::nullopt for text that is no number, and for nothing.
    std::optional<double> alsGetal() const;
    // The text (numbers in their decimal form).
    QString alsTekst() const;
};

// Windows-1252 to text and back; characters outside the code page become '?'.
QString VanWindows1252(const QByteArray &bytes);
QByteArray NaarWindows1252(const QString &tekst);

// The numeric value of the leading number of a text, 0 when it starts with none ("12abc" gives 12).
double Waardevan(const QString &tekst);

// Reads values from the bytes of a file. It never reads past the end: at the end it gives Niets, and a
// value cut off by the end, or a tag it does not know, raises Fout.
class Waardelezer
{
  public:
    explicit Waardelezer(const QByteArray &bytes) : m_bytes(bytes) {}

    Ontwerpwaarde Lees();
    // The next value without moving on.
    Ontwerpwaarde Kijk();

    qsizetype Positie() const { return m_pos; }
    // Positions past the end are taken as the end.
    void ZetPositie(qsizetype pos);
    bool AanHetEinde() const { return m_pos >= m_bytes.size(); }

  private:
    Ontwerpwaarde leesOp(qsizetype &pos) const;
    QByteArray m_bytes;
    qsizetype m_pos = 0;
};

// Writes values to a device; a write the device does not take whole raises Fout.
class Waardeschrijver
{
  public:
    explicit Waardeschrijver(QIODevice &uit) : m_uit(uit) {}

    void Geheel(qint16 v);
    void Getal(double v);
    // Raw bytes; more than kMaxTekst are cut off there.
    void Tekst(const QByteArray &bytes);
    void Tekst(const QString &tekst) { Tekst(NaarWindows1252(tekst)); }
    void Byte(char b);

  private:
    void schrijf(const char *data, qint64 n);
    QIODevice &m_uit;
};
