#pragma once
// Photographs a factory drops in: pictures/<set>/<array>_<variant>.png beside the program
// or in the user's data folder replace the painted picture of that name and variant.
#include "pictures/picture.h"
#include <QHash>
#include <QString>
#include <QStringList>

class PictureOverrides
{
  public:
    // Searches the program folder and the user's data folder.
    PictureOverrides();
    // Searches only the given root folders (each holding <set>/<array>_<variant>.png).
    explicit PictureOverrides(QStringList roots);

    // The override for that picture, or an empty picture when there is none.
    // Looked up once per name; the same handle is returned afterwards.
    Picture lookup(const QString &set, const QString &array, int variant) const;
    // Same, but with an explicit size in twips (the stored size of the painted picture).
    Picture lookup(const QString &set, const QString &array, int variant, QSizeF sizeTwips) const;

    const QStringList &roots() const { return m_roots; }

  private:
    QStringList m_roots;
    mutable QHash<QString, Picture> m_cache;
};
