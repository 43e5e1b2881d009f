#include "shell/herstelbestand.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>

namespace
{
const QByteArray kKop = QByteArrayLiteral("HORTELBRINK-HERSTEL 1\n");

QByteArray regel(const QString &tekst)
{
    // Names and paths cannot hold a line break from a dialog, but a damaged setting could.
    QString schoon = tekst;
    schoon.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return schoon.toUtf8() + '\n';
}
} // namespace

Herstelbestand::Herstelbestand(QString map) : m_pad(QDir(map).filePath(QStringLiteral("herstel.meu.herstel")))
{
}

QString Herstelbestand::StandaardMap()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool Herstelbestand::Bestaat() const
{
    return QFile::exists(m_pad);
}

bool Herstelbestand::Schrijf(const Herstelgegevens &gegevens)
{
    if (!QDir().mkpath(QFileInfo(m_pad).absolutePath())) return false;
    QSaveFile uit(m_pad);
    if (!uit.open(QIODevice::WriteOnly)) return false;
    QByteArray inhoud = kKop;
    inhoud += regel(gegevens.Ontwerpnaam);
    inhoud += regel(gegevens.Ontwerppad);
    inhoud += regel(gegevens.Tijd.toString(Qt::ISODate));
    inhoud += gegevens.Ontwerp;
    if (uit.write(inhoud) != inhoud.size()) {
        uit.cancelWriting();
        return false;
    }
    return uit.commit();
}

std::optional<Herstelgegevens> Herstelbestand::Lees() const
{
    QFile in(m_pad);
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray inhoud = in.readAll();
    if (!inhoud.startsWith(kKop)) return std::nullopt;
    qsizetype van = kKop.size();
    QString velden[3];
    for (QString &veld : velden) {
        const qsizetype eind = inhoud.indexOf('\n', van);
        if (eind < 0) return std::nullopt;
        veld = QString::fromUtf8(inhoud.mid(van, eind - van));
        van = eind + 1;
    }
    Herstelgegevens g{velden[0], velden[1], QDateTime::fromString(velden[2], Qt::ISODate), inhoud.mid(van)};
    if (!g.Tijd.isValid() || g.Ontwerp.isEmpty()) return std::nullopt;
    return g;
}

void Herstelbestand::Verwijder()
{
    QFile::remove(m_pad);
}

QString Herstelvraag(const Herstelgegevens &g)
{
    const QString naam = g.Ontwerpnaam.isEmpty() ? QStringLiteral("een nog niet opgeslagen meubel")
                                                 : QStringLiteral("het meubel \"%1\"").arg(g.Ontwerpnaam);
    const QString tijd = QLocale(QLocale::Dutch).toString(g.Tijd, QStringLiteral("d MMMM yyyy 'om' HH:mm"));
    return QStringLiteral("Hortelbrink is de vorige keer niet goed afgesloten. Er zijn niet opgeslagen "
                          "wijzigingen aan %1 bewaard op %2.\n\nWilt u dit ontwerp herstellen? Kiest u "
                          "Verwijderen, dan gaan deze wijzigingen verloren.")
        .arg(naam, tijd);
}

int Herstelinterval(const QString &instelling)
{
    bool getal = false;
    const int seconden = instelling.trimmed().toInt(&getal);
    return getal && seconden >= 1 ? seconden : 60;
}
