/*
 * Finds a dropped-in PNG for a picture name by trying each root folder in order, and remembers
 * every answer, found or not, by its relative path.
 */
#include "pictures/picture_overrides.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

PictureOverrides::PictureOverrides()
{
    // The program folder is added first, so its file wins over one in the user's data folder.
    if (QCoreApplication::instance())
        m_roots << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pictures"));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!data.isEmpty()) m_roots << QDir(data).filePath(QStringLiteral("pictures"));
}

PictureOverrides::PictureOverrides(QStringList roots) : m_roots(std::move(roots)) {}

Picture PictureOverrides::lookup(const QString &set, const QString &array, int variant) const
{
    return lookup(set, array, variant, QSizeF());
}

Picture PictureOverrides::lookup(const QString &set, const QString &array, int variant,
                                 QSizeF sizeTwips) const
{
    // Names come from the program's own tables; refuse anything that could leave the folder.
    if (set.contains(QLatin1String("..")) || array.contains(QLatin1Char('/')) ||
        array.contains(QLatin1String("..")))
        return Picture();
    // For example, set "tafel", array "poot" and variant 3 give "tafel/poot_3.png".
    const QString relative =
        set + QLatin1Char('/') + array + QLatin1Char('_') + QString::number(variant) + QStringLiteral(".png");
    auto cached = m_cache.constFind(relative);
    // The key leaves out sizeTwips, so later calls get the size of the first lookup of that name.
    if (cached != m_cache.constEnd()) return *cached;
    Picture found;
    for (const QString &root : m_roots) {
        const QString path = QDir(root).filePath(relative);
        if (!QFileInfo::exists(path)) continue;
        QImage image(path);
        // A file Qt cannot read falls through to the next root.
        if (image.isNull()) continue;
        found = sizeTwips.isEmpty() ? Picture(image) : Picture(image, sizeTwips);
        break;
    }
    // A miss is kept as an empty picture, so the folders are not searched again.
    m_cache.insert(relative, found);
    return found;
}
