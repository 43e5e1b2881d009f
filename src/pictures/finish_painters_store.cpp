#include "pictures/finish_painters_store.h"

PictureStore::PictureStore(PictureOverrides overrides) : m_overrides(std::move(overrides)) {}

Picture PictureStore::get(const QString &set, const QString &array, int variant, QSizeF sizeTwips,
                          const std::function<QImage()> &paint)
{
    const QString key = set + QLatin1Char('/') + array + QLatin1Char('#') + QString::number(variant);
    auto found = m_made.constFind(key);
    if (found != m_made.constEnd()) return *found;
    Picture picture = m_overrides.lookup(set, array, variant, sizeTwips);
    if (picture.isEmpty()) picture = Picture(paint(), sizeTwips);
    m_made.insert(key, picture);
    return picture;
}
