#pragma once
// Makes sets of pictures ahead of need on worker threads, from the disk cache or by painting them, so
// the user-interface thread only picks up finished images. Sets are handed over packed; the pictures
// made from them unpack through the workshop's keep of recently used ones.
#include "pictures/picture_disk_cache.h"
#include "pictures/recent_pictures.h"
#include <QHash>
#include <QString>
#include <QThreadPool>
#include <functional>
#include <memory>

// Used from one thread (the user-interface thread); only the painting runs elsewhere. A paint function
// must be safe on a worker thread: QImage and QPainter on that image only, no shared state.
class PictureWorkshop
{
  public:
    using Paint = std::function<PaintedImages()>;

    // workers 0: everything is made on the calling thread when it is taken.
    explicit PictureWorkshop(PictureDiskCache cache = PictureDiskCache(), int workers = 0);
    ~PictureWorkshop();
    PictureWorkshop(const PictureWorkshop &) = delete;
    PictureWorkshop &operator=(const PictureWorkshop &) = delete;

    // As many workers as leave one core free for the windows, at least one.
    static int spareThreads();

    // Starts making the set on a worker unless it is already ordered (or there are no workers).
    void order(const QString &key, Paint paint);
    // The set's pictures, taken out of the workshop. A finished order is handed over at once; one still
    // waiting in the queue is made here (no point in waiting behind other orders); one being made is
    // waited for. Without an order the set is made here.
    PackedImages take(const QString &key, const Paint &paint);
    // True when an order for key is finished and can be taken without waiting.
    bool isReady(const QString &key) const;
    // True when key is ordered and not taken yet, finished or not.
    bool isOrdered(const QString &key) const { return m_orders.contains(key); }
    // Drops the orders not started yet and waits for those being made.
    void cancel();
    // Waits until every order is made; they stay to be taken.
    void waitForOrders();

    const PictureDiskCache &cache() const { return m_cache; }
    // Shared by every picture made from the workshop's sets, so what is unpacked at one time stays
    // within one budget.
    const std::shared_ptr<RecentPictures> &recent() const { return m_recent; }

  private:
    struct Order;
    static PackedImages Make(const PictureDiskCache &cache, const QString &key, const Paint &paint);

    PictureDiskCache m_cache;
    std::shared_ptr<RecentPictures> m_recent = std::make_shared<RecentPictures>();
    int m_workers = 0;
    QThreadPool m_pool;
    QHash<QString, std::shared_ptr<Order>> m_orders;
};
