#include "core/instellingen.h"
#include "core/bestandschrijver.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const QString kGroep = QStringLiteral("Hortelbrink");
const QString kVerbindingen = QStringLiteral("Verbindingen");

QString tijdelijkeNaam(const QString &doel)
{
    const QFileInfo info(doel);
    return QDir(info.absolutePath())
        .filePath(QStringLiteral(".%1.%2.tmp")
                      .arg(info.fileName())
                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
}

// Syncs the checked copy and renames it over the settings. QSettings keeps files it read and trusts
// them while their size and time stay the same; a copy of the same size written in the same
// millisecond as the file it replaces gets a later time, so no reader keeps the old values.
bool zetOpSchijf(const QString &controle, const QString &doel)
{
    const QByteArray van = QFile::encodeName(controle), naar = QFile::encodeName(doel);
    const int fd = ::open(van.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool gesynchroniseerd = ::fsync(fd) == 0;
    struct stat oud {
    }, nieuw{};
    const bool bestond = ::stat(naar.constData(), &oud) == 0;
    // The settings keep who may read them.
    if (bestond) ::fchmod(fd, oud.st_mode & 07777);
    if (gesynchroniseerd && bestond && ::fstat(fd, &nieuw) == 0 &&
        oud.st_mtim.tv_sec == nieuw.st_mtim.tv_sec &&
        oud.st_mtim.tv_nsec / 1000000 == nieuw.st_mtim.tv_nsec / 1000000) {
        timespec tijden[2] = {nieuw.st_atim, oud.st_mtim};
        tijden[1].tv_nsec = (tijden[1].tv_nsec / 1000000 + 1) * 1000000;
        if (tijden[1].tv_nsec >= 1000000000) tijden[1].tv_sec += 1, tijden[1].tv_nsec -= 1000000000;
        ::futimens(fd, tijden);
    }
    ::close(fd);
    return gesynchroniseerd && ::rename(van.constData(), naar.constData()) == 0;
}
} // namespace

QString Verbindingen::Standaard(const QString &naam)
{
    if (naam == QLatin1String(Merkadres)) return QStringLiteral("www.tornavelde.nl");
    if (naam == QLatin1String(Ontwikkelaar)) return QStringLiteral("www.drossaver.nl");
    if (naam == QLatin1String(Relay)) return QStringLiteral("mail.drossaver.nl");
    if (naam == QLatin1String(Maildomein)) return QStringLiteral("tornavelde.nl");
    if (naam == QLatin1String(Supportadres)) return QStringLiteral("ondersteuning@drossaver.nl");
    return QString();
}

QString Instellingen::StandaardPad()
{
    const QByteArray env = qgetenv("HORTELBRINK_CONFIG");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/Vorlundt/Hortelbrink.ini");
}

Instellingen::Instellingen() : m_path(StandaardPad()) {}

Instellingen::Instellingen(QString path) : m_path(std::move(path)) {}

QString Instellingen::Lees(const QString &naam) const
{
    QSettings s(m_path, QSettings::IniFormat);
    if (s.status() != QSettings::NoError) return QString();
    const QVariant v = s.value(kGroep + QLatin1Char('/') + naam);
    // Only plain text values count; anything else reads as empty.
    if (!v.isValid() || v.typeId() != QMetaType::QString) return QString();
    QString text = v.toString();
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0) text.truncate(nul);
    return text;
}

bool Instellingen::mislukt(const QString &reden)
{
    if (!m_gemeld && bijSchrijffout) {
        m_gemeld = true;
        bijSchrijffout(reden);
    }
    return false;
}

bool Instellingen::Schrijf(const QString &naam, const QString &waarde)
{
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()))
        return mislukt(QStringLiteral("de map %1 kan niet worden gemaakt").arg(info.absolutePath()));
    QMap<QString, QVariant> verwacht;
    {
        QSettings huidig(m_path, QSettings::IniFormat);
        if (huidig.status() != QSettings::NoError) return false;
        for (const QString &sleutel : huidig.allKeys())
            verwacht.insert(sleutel, huidig.value(sleutel));
    }
    verwacht.insert(kGroep + QLatin1Char('/') + naam, waarde);

    // QSettings writes through QSaveFile, whose commit() in Qt 6.4 misses a failed flush of the last
    // bytes: on a full disk it would put an empty file in place of the settings. So it writes a copy
    // beside them, which is read back under a name QSettings has never cached, and only a copy that
    // holds every value replaces the settings.
    const QString doel = info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QString kopie = tijdelijkeNaam(doel), controle = tijdelijkeNaam(doel);
    {
        QSettings s(kopie, QSettings::IniFormat);
        for (auto it = verwacht.cbegin(); it != verwacht.cend(); ++it)
            s.setValue(it.key(), it.value());
        s.sync();
        if (s.status() != QSettings::NoError) {
            QFile::remove(kopie);
            return mislukt(QStringLiteral("het bestand %1 kan niet worden geschreven").arg(doel));
        }
    }
    if (::rename(QFile::encodeName(kopie).constData(), QFile::encodeName(controle).constData()) != 0) {
        const int fout = errno;
        QFile::remove(kopie);
        return mislukt(Systeemreden(fout));
    }
    bool compleet = false;
    {
        QSettings terug(controle, QSettings::IniFormat);
        compleet = terug.status() == QSettings::NoError && terug.allKeys().size() == verwacht.size();
        for (auto it = verwacht.cbegin(); compleet && it != verwacht.cend(); ++it)
            compleet = terug.value(it.key()) == it.value();
    }
    if (!compleet || !zetOpSchijf(controle, doel)) {
        QFile::remove(controle);
        return mislukt(
            QStringLiteral("het bestand %1 kon niet volledig worden geschreven (is de schijf vol?)")
                .arg(doel));
    }
    return true;
}
QString Instellingen::Verbinding(const QString &naam) const
{
    QSettings s(m_path, QSettings::IniFormat);
    const QVariant v = s.value(kVerbindingen + QLatin1Char('/') + naam);
    if (v.isValid() && v.typeId() == QMetaType::QString && !v.toString().isEmpty()) return v.toString();
    return Verbindingen::Standaard(naam);
}
