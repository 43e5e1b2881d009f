#pragma once
// The unpacked images of the pictures used last, so a picture drawn on every frame is unpacked once,
// not on every frame, while pictures nobody looks at stay packed. Safe to use from several threads.
#include "pictures/compact_image.h"
#include <QImage>
#include <QMutex>
#include <list>

class RecentPictures
{
  public:
    // Enough for every picture one window shows at a time: the sheet with a large design, a page of the
    // style dialog, a palette.
    static constexpr qsizetype kDefaultBudget = 24 * 1024 * 1024;

    // Keeps unpacked images up to `budgetBytes`, and always the one used last.
    explicit RecentPictures(qsizetype budgetBytes = kDefaultBudget) : m_budget(budgetBytes) {}
    RecentPictures(const RecentPictures &) = delete;
    RecentPictures &operator=(const RecentPictures &) = delete;

    // The unpacked image of `owner`'s packed pixels, unpacked only when it is not kept already.
    QImage image(const void *owner, const CompactImage &packed);
    // The owner is gone: its image is let go and its address may be used by a new owner.
    void forget(const void *owner);

    qsizetype keptBytes() const;
    // How many times an image was unpacked so far.
    qint64 unpackCount() const;

  private:
    struct Entry {
        const void *owner = nullptr;
        QImage image;
    };
    void trim();

    const qsizetype m_budget;
    mutable QMutex m_mutex;
    std::list<Entry> m_entries; // used last first
    qsizetype m_bytes = 0;
    qint64 m_unpacks = 0;
};
