#pragma once
// Builds design files byte by byte for tests, the way older writers laid them out.
#include "io/ontwerpbestand.h"
#include "io/ontwerpcode.h"
#include "io/ontwerpwaarde.h"
#include <QByteArray>
#include <QtEndian>
#include <cstring>

class Bestandbouwer
{
  public:
    // The version mark and the byte 0 at offset 13.
    Bestandbouwer &Merk(int versie)
    {
        Tekst(Versiemerk(versie));
        bytes.append('\0');
        return *this;
    }
    Bestandbouwer &Geheel(qint16 v)
    {
        tag(2);
        char b[2];
        qToLittleEndian<qint16>(v, b);
        bytes.append(b, 2);
        return *this;
    }
    Bestandbouwer &Getal(double v)
    {
        tag(5);
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        char b[8];
        qToLittleEndian<quint64>(bits, b);
        bytes.append(b, 8);
        return *this;
    }
    Bestandbouwer &Tekst(const QByteArray &t)
    {
        tag(8);
        char b[2];
        qToLittleEndian<quint16>(quint16(t.size()), b);
        bytes.append(b, 2);
        bytes.append(t);
        return *this;
    }
    Bestandbouwer &Tekst(const char *t) { return Tekst(QByteArray(t)); }
    Bestandbouwer &Leeg() { return Tekst(QByteArray()); }
    // A name through the code table.
    Bestandbouwer &Code(const char *naam) { return Tekst(Ontwerpcode::Codeer(QString::fromLatin1(naam))); }
    Bestandbouwer &Tag(quint16 t) { return tag(t); }

    QByteArray bytes;

  private:
    Bestandbouwer &tag(quint16 t)
    {
        char b[2];
        qToLittleEndian<quint16>(t, b);
        bytes.append(b, 2);
        return *this;
    }
};
