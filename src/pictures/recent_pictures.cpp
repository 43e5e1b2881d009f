/*
 * Holds unpacked images in a list ordered by last use, keyed by owner address under one mutex.
 * image() moves a hit to the front, or unpacks and inserts, then trims from the back down to the
 * byte budget.
 */
#include "pictures/recent_pictures.h"
#include <QMutexLocker>

QImage RecentPictures::image(const void *owner, const CompactImage &packed)
{
    {
        QMutexLocker lock(&m_mutex);
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->owner != owner) continue;
            // Moving the hit to the front leaves the least recently used entries at the back,
            // where trim() removes them.
            m_entries.splice(m_entries.begin(), m_entries, it);
            return it->image;
        }
    }
    // Unpacked outside the lock: another thread asking for another picture need not wait for this one.
    QImage image = packed.unpack();
    QMutexLocker lock(&m_mutex);
    ++m_unpacks;
    for (const Entry &e : m_entries)
        if (e.owner == owner) return e.image; // unpacked meanwhile by another thread; keep one copy
    m_entries.push_front(Entry{owner, image});
    m_bytes += image.sizeInBytes();
    trim();
    return image;
}

void RecentPictures::forget(const void *owner)
{
    QMutexLocker lock(&m_mutex);
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->owner != owner) continue;
        m_bytes -= it->image.sizeInBytes();
        m_entries.erase(it);
        return;
    }
}

void RecentPictures::trim()
{
    // Stops at one entry, so the image just inserted survives even when it alone exceeds the
    // budget.
    while (m_bytes > m_budget && m_entries.size() > 1) {
        m_bytes -= m_entries.back().image.sizeInBytes();
        m_entries.pop_back();
    }
}

qsizetype RecentPictures::keptBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_bytes;
}

qint64 RecentPictures::unpackCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_unpacks;
}
