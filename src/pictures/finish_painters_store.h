#pragma once
// Lazily painted pictures of one library, each made once and then shared; photographs on disk win.
#include "pictures/picture.h"
#include "pictures/picture_overrides.h"
#include "pictures/picture_workshop.h"
#include <QHash>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

class PictureStore
{
  public:
    // Without a workshop every picture is painted on the calling thread when first asked for.
    explicit PictureStore(PictureOverrides overrides, std::shared_ptr<PictureWorkshop> workshop = nullptr);

    // The picture set/array/variant: the override when present, otherwise painted once at the stored size.
    Picture get(const QString &set, const QString &array, int variant, QSizeF sizeTwips,
                const std::function<QImage()> &paint);
    // Has the workshop make the picture ahead of need; `paint` runs on a worker thread.
    void order(const QString &set, const QString &array, int variant, QSizeF sizeTwips,
               std::function<QImage()> paint);
    // True when get() would hand the picture over without painting or waiting: made already, an
    // override, or an order the workshop has finished.
    bool isReady(const QString &set, const QString &array, int variant, QSizeF sizeTwips) const;
    // How many pictures have been made so far (start-up should not make any).
    int madeCount() const { return int(m_made.size()); }
    void clear() { m_made.clear(); }

  private:
    PictureOverrides m_overrides;
    std::shared_ptr<PictureWorkshop> m_workshop;
    QHash<QString, Picture> m_made;
};
