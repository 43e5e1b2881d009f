/*
 * Caches pictures under a set/array#variant key. get looks in the cache, then in the overrides,
 * and only then has the workshop take a one-picture painting job; whatever comes out, an empty
 * picture included, is cached, so it is not painted again until clear(). order queues the same job
 * in advance, and isReady only checks.
 */
#include "pictures/finish_painters_store.h"

namespace
{
QString Key(const QString &set, const QString &array, int variant)
{
    // Form1, Beslag, 7 gives "Form1/Beslag#7".
    return set + QLatin1Char('/') + array + QLatin1Char('#') + QString::number(variant);
}

PictureWorkshop::Paint OnePicture(const QString &array, int variant, std::function<QImage()> paint)
{
    // The closure owns paint, so it can run after the caller returns; its single result is tagged
    // with array and variant.
    return [array, variant, paint = std::move(paint)] { return PaintedImages{{array, variant, paint()}}; };
}
} // namespace

PictureStore::PictureStore(PictureOverrides overrides, std::shared_ptr<PictureWorkshop> workshop)
    : m_overrides(std::move(overrides)),
      m_workshop(workshop ? std::move(workshop) : std::make_shared<PictureWorkshop>())
{
}

Picture PictureStore::get(const QString &set, const QString &array, int variant, QSizeF sizeTwips,
                          const std::function<QImage()> &paint)
{
    const QString key = Key(set, array, variant);
    auto found = m_made.constFind(key);
    if (found != m_made.constEnd()) return *found;
    Picture picture = m_overrides.lookup(set, array, variant, sizeTwips);
    if (picture.isEmpty()) {
        const PackedImages made = m_workshop->take(key, OnePicture(array, variant, paint));
        if (!made.isEmpty()) picture = Picture(made.first().image, sizeTwips, m_workshop->recent());
    }
    m_made.insert(key, picture);
    return picture;
}

void PictureStore::order(const QString &set, const QString &array, int variant, QSizeF sizeTwips,
                         std::function<QImage()> paint)
{
    const QString key = Key(set, array, variant);
    // A photograph needs no painting, and a picture already made needs nothing at all.
    if (m_made.contains(key) || !m_overrides.lookup(set, array, variant, sizeTwips).isEmpty()) return;
    m_workshop->order(key, OnePicture(array, variant, std::move(paint)));
}

bool PictureStore::isReady(const QString &set, const QString &array, int variant, QSizeF sizeTwips) const
{
    const QString key = Key(set, array, variant);
    return m_made.contains(key) || m_workshop->isReady(key) ||
           !m_overrides.lookup(set, array, variant, sizeTwips).isEmpty();
}
