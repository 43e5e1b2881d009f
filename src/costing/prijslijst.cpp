/*
 * Reads and caches the factory price list, a text of [group] headers and name=value lines.
 * LeesPrijslijsttekst parses bytes into a Prijslijst keyed by folded group and name, stopping at
 * the first bad line with an error text; LeesPrijslijst adds opening the file, the path and a
 * fallback date. ZoekPrijslijst picks the first existing file from a fixed order of places, and
 * HuidigePrijslijst keeps the last result in a static and reads again only when the chosen path,
 * its size or its modification time changes.
 */
#include "costing/prijslijst.h"
#include "core/instellingen.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>

namespace
{
QString sleutelVan(const QString &groep, const QString &sleutel)
{
    // Whitespace runs collapse and case folds, so group "Hout" key "Grenen" and group " hout " key
    // "GRENEN" meet; simplified leaves no newline in either part, so the joining newline keeps
    // pairs apart.
    return groep.simplified().toCaseFolded() + QLatin1Char('\n') + sleutel.simplified().toCaseFolded();
}

// "12", "12.50", "12,50", "-3": one decimal separator at most, point or comma.
std::optional<double> leesGetal(const QString &tekst)
{
    // Thousands separators and a bare ".5" fail the pattern, and "1.234" is read as one point two
    // three four, not as a thousand.
    static const QRegularExpression getal(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)?$"));
    const QString t = tekst.trimmed();
    if (!getal.match(t).hasMatch()) return std::nullopt;
    QString punt = t;
    punt.replace(QLatin1Char(','), QLatin1Char('.'));
    bool goed = false;
    const double waarde = punt.toDouble(&goed);
    return goed ? std::optional<double>(waarde) : std::nullopt;
}

std::optional<QDate> leesDatum(const QString &tekst)
{
    const QString t = tekst.trimmed();
    // Formats are tried in order and the first valid date wins; dotted and slashed dates are read
    // day first, so 1/12/2026 is the first of December.
    for (const char *vorm : {"yyyy-MM-dd", "d-M-yyyy", "d.M.yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(vorm));
        if (d.isValid()) return d;
    }
    return std::nullopt;
}

QString onleesbaar(const QString &naam, int regel, const QString &waarom)
{
    return QStringLiteral("De prijslijst %1 kan niet gelezen worden: regel %2 %3. Er wordt geen "
                          "indicatieprijs berekend tot dit verbeterd is.")
        .arg(naam)
        .arg(regel)
        .arg(waarom);
}
} // namespace

std::optional<double> Prijslijst::Waarde(const QString &groep, const QString &sleutel) const
{
    const auto it = m_waarden.constFind(sleutelVan(groep, sleutel));
    if (it == m_waarden.constEnd()) return std::nullopt;
    return *it;
}

double Prijslijst::Bedrag(const QString &groep, const QString &sleutel) const
{
    // A missing amount counts as 0, so an entry absent from the list adds nothing.
    return Waarde(groep, sleutel).value_or(0.0);
}

double Prijslijst::Factor(const QString &groep, const QString &sleutel) const
{
    // A missing factor is 1, so an absent entry leaves an amount as it is.
    return Waarde(groep, sleutel).value_or(1.0);
}

void Prijslijst::Zet(const QString &groep, const QString &sleutel, double waarde)
{
    m_waarden.insert(sleutelVan(groep, sleutel), waarde);
}

Prijslijstuitkomst LeesPrijslijsttekst(const QByteArray &inhoud, const QString &naam)
{
    Prijslijstuitkomst uitkomst;
    Prijslijst lijst;
    QString groep;
    const QList<QByteArray> regels = inhoud.split('\n');
    // Numbers in errors count from 1 and include blank and comment lines, so they match the lines
    // in an editor.
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const int nummer = int(i) + 1;
        QByteArray ruw = regels[i];
        // Three particular leading bytes are dropped from the first line only, so they don't
        // become part of the first header or name.
        if (i == 0 && ruw.startsWith("\xEF\xBB\xBF")) ruw.remove(0, 3);
        // A fresh decoder per line keeps one line's error from showing on the next; trimmed also
        // drops a carriage return left before each newline.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString regel = QString(utf8.decode(ruw)).trimmed();
        // The first bad line ends the read with no list at all, so a half-read list never prices
        // anything.
        if (utf8.hasError()) {
            uitkomst.Fout = onleesbaar(naam, nummer, QStringLiteral("is geen UTF-8-tekst"));
            return uitkomst;
        }
        if (regel.isEmpty() || regel.startsWith(QLatin1Char(';')) || regel.startsWith(QLatin1Char('#')))
            continue;
        if (regel.startsWith(QLatin1Char('['))) {
            // "[]" is too short and "[Hout" lacks its closing bracket; spaces around the name
            // inside are trimmed.
            if (!regel.endsWith(QLatin1Char(']')) || regel.size() < 3) {
                uitkomst.Fout = onleesbaar(naam, nummer, QStringLiteral("(\"%1\") is geen groep").arg(regel));
                return uitkomst;
            }
            groep = regel.mid(1, regel.size() - 2).trimmed();
            continue;
        }
        // Lines before any header go into the empty group; a line without "=" or starting with it
        // has no name and is rejected, and the value is everything after the first "=".
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        const QString sleutel = is > 0 ? regel.left(is).trimmed() : QString();
        if (sleutel.isEmpty()) {
            uitkomst.Fout =
                onleesbaar(naam, nummer, QStringLiteral("(\"%1\") is geen naam=waarde").arg(regel));
            return uitkomst;
        }
        const QString waarde = regel.mid(is + 1).trimmed();
        // The date key is matched through the same folding, so "[algemeen]" with "DATUM" counts
        // too, and it is stored on the list, never as a number.
        if (sleutelVan(groep, sleutel) == sleutelVan(QStringLiteral("Algemeen"), QStringLiteral("Datum"))) {
            const std::optional<QDate> datum = leesDatum(waarde);
            if (!datum) {
                uitkomst.Fout = onleesbaar(
                    naam, nummer, QStringLiteral("(\"%1\") geeft geen datum als 2026-12-01").arg(regel));
                return uitkomst;
            }
            lijst.Datum = *datum;
            continue;
        }
        const std::optional<double> getal = leesGetal(waarde);
        if (!getal) {
            uitkomst.Fout =
                onleesbaar(naam, nummer, QStringLiteral("(\"%1\"): \"%2\" is geen getal").arg(regel, waarde));
            return uitkomst;
        }
        lijst.Zet(groep, sleutel, *getal);
    }
    uitkomst.Lijst = std::move(lijst);
    return uitkomst;
}

Prijslijstuitkomst LeesPrijslijst(const QString &pad)
{
    QFile bestand(pad);
    // A failed open gives the path and the reason from QFile, and no list.
    if (!bestand.open(QIODevice::ReadOnly)) {
        Prijslijstuitkomst uitkomst;
        uitkomst.Fout = QStringLiteral("De prijslijst %1 kan niet geopend worden: %2. Er wordt geen "
                                       "indicatieprijs berekend.")
                            .arg(pad, bestand.errorString());
        return uitkomst;
    }
    Prijslijstuitkomst uitkomst = LeesPrijslijsttekst(bestand.readAll(), pad);
    if (uitkomst.Lijst) {
        uitkomst.Lijst->Pad = pad;
        // A list without a date of its own is dated by the file's last change.
        if (!uitkomst.Lijst->Datum.isValid()) uitkomst.Lijst->Datum = QFileInfo(pad).lastModified().date();
    }
    return uitkomst;
}

QString ZoekPrijslijst(const QString &ingesteld, const QString &datamap, const QString &programmamap)
{
    const QDir programma(programmamap);
    // The setting comes first, then prijzen.ini in the data folder, beside the program, and in
    // ../share/hortelbrink next to the program's folder; an unset setting or data folder gives an
    // empty entry.
    const QString kandidaten[] = {
        ingesteld,
        datamap.isEmpty() ? QString() : QDir(datamap).filePath(QStringLiteral("prijzen.ini")),
        programma.filePath(QStringLiteral("prijzen.ini")),
        QDir::cleanPath(programma.filePath(QStringLiteral("../share/hortelbrink/prijzen.ini"))),
    };
    for (const QString &pad : kandidaten)
        if (!pad.isEmpty() && QFileInfo(pad).isFile()) return pad;
    return QString();
}

QString ZoekPrijslijst(const Instellingen &instellingen)
{
    return ZoekPrijslijst(instellingen.Lees(QStringLiteral("Prijzen")),
                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                          QCoreApplication::applicationDirPath());
}

// The result is a reference into a static, so it stays valid, but its contents change when a later
// call finds another or a changed file.
const Prijslijstuitkomst &HuidigePrijslijst(const Instellingen &instellingen)
{
    struct Gelezen {
        QString pad;
        qint64 grootte = -1;
        QDateTime tijd;
        Prijslijstuitkomst uitkomst;
        bool ooit = false;
    };
    static Gelezen gelezen;
    const QString pad = ZoekPrijslijst(instellingen);
    const QFileInfo info(pad);
    // With no file found, size -1 and a null time make the key, so the error text is kept until a
    // file appears.
    const qint64 grootte = pad.isEmpty() ? -1 : info.size();
    const QDateTime tijd = pad.isEmpty() ? QDateTime() : info.lastModified();
    // ooit forces the first call to read, as the empty defaults would otherwise match the no-file
    // key.
    if (gelezen.ooit && gelezen.pad == pad && gelezen.grootte == grootte && gelezen.tijd == tijd)
        return gelezen.uitkomst;
    // The old result is dropped before reading, so a failed read replaces an earlier good list
    // instead of keeping it.
    gelezen = Gelezen{pad, grootte, tijd, {}, true};
    if (pad.isEmpty())
        gelezen.uitkomst.Fout = QStringLiteral("Er is geen prijslijst (prijzen.ini) gevonden, dus geen "
                                               "indicatieprijs.");
    else
        gelezen.uitkomst = LeesPrijslijst(pad);
    return gelezen.uitkomst;
}
