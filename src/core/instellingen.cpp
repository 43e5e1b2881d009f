#include "core/instellingen.h"
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace
{
const QString kGroep = QStringLiteral("Hortelbrink");
const QString kVerbindingen = QStringLiteral("Verbindingen");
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

bool Instellingen::Schrijf(const QString &naam, const QString &waarde)
{
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath())) return false;
    QSettings s(m_path, QSettings::IniFormat);
    if (s.status() != QSettings::NoError) return false;
    s.setValue(kGroep + QLatin1Char('/') + naam, waarde);
    // QSettings writes through a save file: a failed sync leaves the old file whole.
    s.sync();
    return s.status() == QSettings::NoError;
}

QString Instellingen::Verbinding(const QString &naam) const
{
    QSettings s(m_path, QSettings::IniFormat);
    const QVariant v = s.value(kVerbindingen + QLatin1Char('/') + naam);
    if (v.isValid() && v.typeId() == QMetaType::QString && !v.toString().isEmpty()) return v.toString();
    return Verbindingen::Standaard(naam);
}
