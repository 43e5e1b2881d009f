#include "pictures/picture_workshop.h"
#include <QThread>
#include <atomic>
#include <future>

struct PictureWorkshop::Order {
    // Whoever sets it first makes the set: the worker, or take() when the worker has not begun.
    std::atomic<bool> claimed{false};
    std::promise<PackedImages> promise;
    std::shared_future<PackedImages> result{promise.get_future().share()};
};

PictureWorkshop::PictureWorkshop(PictureDiskCache cache, int workers)
    : m_cache(std::move(cache)), m_workers(qMax(0, workers))
{
    m_pool.setMaxThreadCount(qMax(1, m_workers));
}

int PictureWorkshop::spareThreads()
{
    return qMax(1, QThread::idealThreadCount() - 1);
}

PictureWorkshop::~PictureWorkshop()
{
    cancel();
}

PackedImages PictureWorkshop::Make(const PictureDiskCache &cache, const QString &key, const Paint &paint)
{
    if (std::optional<PackedImages> kept = cache.load(key)) return std::move(*kept);
    // Packed where it is made, so a finished order waiting to be taken holds the small form only.
    PackedImages packed = Pack(paint());
    cache.store(key, packed);
    return packed;
}

void PictureWorkshop::order(const QString &key, Paint paint)
{
    if (m_workers == 0 || m_orders.contains(key)) return;
    auto order = std::make_shared<Order>();
    m_orders.insert(key, order);
    // The worker holds its own copies: the cache, the key and the paint function, nothing of the workshop.
    m_pool.start([order, cache = m_cache, key, paint = std::move(paint)] {
        if (order->claimed.exchange(true)) return;
        try {
            order->promise.set_value(Make(cache, key, paint));
        } catch (...) {
            order->promise.set_exception(std::current_exception());
        }
    });
}

PackedImages PictureWorkshop::take(const QString &key, const Paint &paint)
{
    const std::shared_ptr<Order> order = m_orders.take(key);
    if (!order || !order->claimed.exchange(true)) return Make(m_cache, key, paint);
    return order->result.get();
}

bool PictureWorkshop::isReady(const QString &key) const
{
    const std::shared_ptr<Order> order = m_orders.value(key);
    return order && order->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void PictureWorkshop::waitForOrders()
{
    m_pool.waitForDone();
}

void PictureWorkshop::cancel()
{
    m_pool.clear();
    m_pool.waitForDone();
    m_orders.clear();
}
