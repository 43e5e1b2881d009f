/*
 * Reads and writes the recovery file and the lock beside it that marks which running program owns
 * it. The file holds a text header with one line per field, followed by the raw design bytes.
 * Nieuw picks an unused name, Claim takes the lock, and Schrijf and Lees write and parse the file.
 * Verwijder or ZetApart remove the file or move it aside. Achtergelaten lists files whose lock
 * nobody holds and clears locks left without a file.
 */
#include "shell/herstelbestand.h"
#include "core/bestandschrijver.h"
#include "core/bestandslot.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QRandomGenerator>

namespace
{
// Both headers are the same length, so Lees can skip kKop.size() bytes after either one. A
// version-1 file lacks the fourth line, the one that says maken or wijzigen.
const QByteArray kKop1 = QByteArrayLiteral("HORTELBRINK-HERSTEL 1\n");
const QByteArray kKop = QByteArrayLiteral("HORTELBRINK-HERSTEL 2\n");
const QString kExtensie = QStringLiteral(".meu.herstel");
const QString kMaken = QStringLiteral("maken"), kWijzigen = QStringLiteral("wijzigen");

// Fields end at a newline and Lees splits on newlines, so a newline inside a field would shift
// every later field into the design bytes.
QByteArray regel(const QString &tekst)
{
    // Names and paths cannot hold a line break from a dialog, but a damaged setting could.
    QString schoon = tekst;
    schoon.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return schoon.toUtf8() + '\n';
}

} // namespace

Herstelbestand::Herstelbestand(QString pad) : m_pad(std::move(pad)) {}
Herstelbestand::Herstelbestand(Herstelbestand &&) noexcept = default;
Herstelbestand &Herstelbestand::operator=(Herstelbestand &&) noexcept = default;
Herstelbestand::~Herstelbestand() = default;

Herstelbestand Herstelbestand::Nieuw(const QString &map)
{
    // The process id plus a 32-bit random number as eight hex digits: pid 4242 and random 0x1a2b
    // give herstel-4242-00001a2b.meu.herstel.
    const QString naam = QStringLiteral("herstel-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    return Herstelbestand(QDir(map).filePath(naam + kExtensie));
}

QString Herstelbestand::StandaardMap()
{
    return Gebruikersdatamap();
}

QStringList Herstelbestand::Achtergelaten(const QString &map)
{
    QStringList paden;
    const QFileInfoList bestanden =
        QDir(map).entryInfoList({QLatin1Char('*') + kExtensie}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &info : bestanden) {
        // Only looked at: the program that offers a file takes its lock when it asks.
        if (!NeemSlot(info.absoluteFilePath())) continue;
        paden << info.absoluteFilePath();
    }
    // A program killed before it wrote anything left only its lock; taking a stale lock removes it.
    const QStringList sloten =
        QDir(map).entryList({QLatin1Char('*') + kExtensie + QStringLiteral(".lock")}, QDir::Files);
    for (const QString &naam : sloten) {
        const QString pad = QDir(map).filePath(naam);
        // chopped(5) strips ".lock". A lock whose recovery file exists was already checked in the
        // loop above.
        if (QFile::exists(pad.chopped(5))) continue;
        NeemSlot(pad.chopped(5));
    }
    return paden;
}

bool Herstelbestand::Claim()
{
    if (m_slot) return true;
    // The lock file sits beside the recovery file, so its folder must exist before the lock can be
    // made.
    if (!QDir().mkpath(QFileInfo(m_pad).absolutePath())) return false;
    // The lock of a program that was killed is stale and taken over.
    m_slot = NeemSlot(m_pad);
    return m_slot != nullptr;
}

bool Herstelbestand::Bestaat() const
{
    return QFile::exists(m_pad);
}

bool Herstelbestand::Schrijf(const Herstelgegevens &gegevens)
{
    if (!QDir().mkpath(QFileInfo(m_pad).absolutePath())) {
        m_reden = QStringLiteral("de map %1 kan niet worden gemaakt").arg(QFileInfo(m_pad).absolutePath());
        return false;
    }
    // The layout is the header, design name, path, ISO time and maken or wijzigen, one per line.
    // The design bytes follow to the end of the file, with no length or terminator.
    QByteArray inhoud = kKop;
    inhoud += regel(gegevens.Ontwerpnaam);
    inhoud += regel(gegevens.Ontwerppad);
    inhoud += regel(gegevens.Tijd.toString(Qt::ISODate));
    inhoud += regel(gegevens.Onderhanden ? kMaken : kWijzigen);
    inhoud += gegevens.Ontwerp;
    m_reden = SchrijfBestand(m_pad, inhoud);
    return m_reden.isEmpty();
}

std::optional<Herstelgegevens> Herstelbestand::Lees() const
{
    QFile in(m_pad);
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray inhoud = in.readAll();
    // Files of the first kind do not say whether the cabinet was still being made.
    const bool eerste = inhoud.startsWith(kKop1);
    if (!eerste && !inhoud.startsWith(kKop)) return std::nullopt;
    qsizetype van = kKop.size();
    QString velden[4];
    // A version-1 file has three field lines, any other four. A missing newline means a cut-off
    // file.
    for (int i = 0; i < (eerste ? 3 : 4); ++i) {
        const qsizetype eind = inhoud.indexOf('\n', van);
        if (eind < 0) return std::nullopt;
        velden[i] = QString::fromUtf8(inhoud.mid(van, eind - van));
        van = eind + 1;
    }
    // In a version-1 file velden[3] stays empty, so Onderhanden comes out false.
    if (!eerste && velden[3] != kMaken && velden[3] != kWijzigen) return std::nullopt;
    Herstelgegevens g{velden[0], velden[1], QDateTime::fromString(velden[2], Qt::ISODate), inhoud.mid(van),
                      velden[3] == kMaken};
    // A file with an unreadable time, or with no design bytes after the fields, counts as no
    // recovery file.
    if (!g.Tijd.isValid() || g.Ontwerp.isEmpty()) return std::nullopt;
    return g;
}

void Herstelbestand::Verwijder()
{
    QFile::remove(m_pad);
}

QString Herstelbestand::ZetApart()
{
    QString apart = m_pad + QStringLiteral(".beschadigd");
    // This tries .beschadigd, then .beschadigd2, .beschadigd3 and so on until a name is free. None
    // of these end in the recovery extension, so Achtergelaten never lists them.
    for (int n = 2; QFile::exists(apart); ++n)
        apart = m_pad + QStringLiteral(".beschadigd%1").arg(n);
    return QFile::rename(m_pad, apart) ? apart : QString();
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
    // The setting is trimmed first: " 30 " gives 30, while "0", "-5" or "abc" give 60.
    return getal && seconden >= 1 ? seconden : 60;
}
