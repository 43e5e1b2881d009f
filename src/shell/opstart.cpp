#include "shell/opstart.h"
#include "core/instellingen.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <pwd.h>
#include <unistd.h>

QString Opdrachtregel(const QStringList &arguments)
{
    QStringList rest = arguments.mid(1);
    if (!rest.isEmpty() && rest.first() == QLatin1String("--")) rest.removeFirst();
    return rest.join(QLatin1Char(' '));
}

std::optional<QString> OnbekendeOptie(const QStringList &arguments)
{
    // Qt takes these from the command line itself, with one dash or two; the first group is followed
    // by a value.
    static const QStringList metWaarde{"platform",
                                       "platformpluginpath",
                                       "platformtheme",
                                       "plugin",
                                       "qwindowgeometry",
                                       "geometry",
                                       "qwindowicon",
                                       "icon",
                                       "qwindowtitle",
                                       "title",
                                       "session",
                                       "style",
                                       "stylesheet",
                                       "display",
                                       "name"};
    static const QStringList zonderWaarde{"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--")) return std::nullopt;
        if (a.size() < 2 || !a.startsWith(QLatin1Char('-'))) continue;
        QString naam = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype is = naam.indexOf(QLatin1Char('='));
        if (is >= 0) naam.truncate(is);
        if (metWaarde.contains(naam)) {
            if (is < 0) ++i;
            continue;
        }
        if (zonderWaarde.contains(naam) || naam == QLatin1String("qmljsdebugger")) continue;
        return a;
    }
    return std::nullopt;
}

QString ZonderAanhalingstekens(QString regel)
{
    if (regel.startsWith(QLatin1Char('"'))) regel.remove(0, 1);
    if (regel.endsWith(QLatin1Char('"'))) regel.chop(1);
    return regel;
}

QString OntwerpnaamUitPad(const QString &pad)
{
    // Paths come from Windows machines as well as from this one: both separators count.
    QStringList delen = pad.split(QRegularExpression(QStringLiteral("[\\\\/]")));
    // A leading separator is the root of an absolute path, not an empty name.
    if (!delen.isEmpty() && delen.first().isEmpty() && pad.size() > 0) delen.removeFirst();
    QString vorige;
    for (const QString &deel : delen) {
        if (deel.isEmpty()) return vorige.left(qMax<qsizetype>(0, vorige.size() - 4));
        if (deel.contains(QLatin1String(".meu"))) return deel.left(deel.size() - 4);
        vorige = deel;
    }
    // No part names a design file: the file name, without an extension if it has one.
    const qsizetype punt = vorige.lastIndexOf(QLatin1Char('.'));
    return punt > 0 ? vorige.left(punt) : vorige;
}

QString Systeemeigenaar()
{
    const passwd *pw = getpwuid(getuid());
    if (!pw || !pw->pw_gecos) return QString();
    // The full name is the first comma-separated field of the comment.
    return QString::fromLocal8Bit(pw->pw_gecos).section(QLatin1Char(','), 0, 0).trimmed();
}

void VulNaamIn(Instellingen &instellingen, const QString &eigenaar)
{
    if (!instellingen.Lees(QStringLiteral("Naam")).isEmpty()) return;
    if (!eigenaar.isEmpty()) instellingen.Schrijf(QStringLiteral("Naam"), eigenaar);
}

QString Documentenmap()
{
    const QString documenten = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documenten.isEmpty() && QFileInfo(documenten).isDir()) return documenten;
    return QDir::homePath();
}

QString BepaalOntwerpmap(Instellingen &instellingen, const QString &programmamap,
                         const QString &documentenmap)
{
    QString map = instellingen.Lees(QStringLiteral("Map"));
    if (!map.isEmpty()) return map;
    const QDir meubelen(QDir(programmamap).filePath(QStringLiteral("Meubelen")));
    const bool heeftBestand =
        meubelen.exists() && !meubelen.entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
    // The program's folder is not the user's to write in once the program is installed, so designs
    // go where the user keeps documents.
    map = heeftBestand ? meubelen.path() : documentenmap;
    instellingen.Schrijf(QStringLiteral("Map"), map);
    return map;
}

QString Helpbestand(const QString &programmamap)
{
    const QDir map(programmamap);
    const QString naast = map.filePath(QStringLiteral("Hortelbrink.html"));
    const QString geinstalleerd =
        QDir::cleanPath(map.filePath(QStringLiteral("../share/hortelbrink/Hortelbrink.html")));
    for (const QString &pad : {naast, geinstalleerd})
        if (QFileInfo(pad).isFile()) return pad;
    return naast;
}
