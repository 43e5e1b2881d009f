#pragma once
// A shared, immutable picture handle with its size in twips; copying shares the image.
#include "pictures/compact_image.h"
#include <QImage>
#include <QSizeF>
#include <memory>

class RecentPictures;

// Painters draw 7.5 twips per device pixel, so a picture stays sharp on HiDPI screens and paper.
inline constexpr double kTwipsPerPixel = 7.5;

class Picture
{
  public:
    Picture() = default;
    // Size in twips defaults to the image size at kTwipsPerPixel.
    explicit Picture(QImage image);
    Picture(QImage image, QSizeF sizeTwips);
    // A picture kept packed until it is used; `recent` keeps it unpacked while it is in use. Without a
    // keep the picture is unpacked here and held as an image.
    Picture(CompactImage packed, QSizeF sizeTwips, std::shared_ptr<RecentPictures> recent);

    bool isEmpty() const { return !m_data; }
    // The pixels as painted. Cheap to copy; a packed picture is unpacked on its first use after a while
    // of not being used.
    QImage image() const;
    double widthTwips() const { return m_data ? m_data->sizeTwips.width() : 0.0; }
    double heightTwips() const { return m_data ? m_data->sizeTwips.height() : 0.0; }
    QSizeF sizeTwips() const { return m_data ? m_data->sizeTwips : QSizeF(); }
    // The bytes this handle holds on to itself (packed pixels or the image), whatever is unpacked.
    qsizetype keptBytes() const;

    // Same handle, not merely equal pixels: libraries hand out shared pictures.
    bool sameAs(const Picture &other) const { return m_data == other.m_data; }
    bool operator==(const Picture &other) const { return sameAs(other); }

  private:
    struct Data {
        Data(QImage image, CompactImage packed, QSizeF sizeTwips, std::shared_ptr<RecentPictures> recent);
        Data(const Data &) = delete;
        Data &operator=(const Data &) = delete;
        ~Data();

        const QImage image;
        const CompactImage packed;
        const QSizeF sizeTwips;
        // Set for a packed picture only.
        const std::shared_ptr<RecentPictures> recent;
    };
    std::shared_ptr<const Data> m_data;
};
