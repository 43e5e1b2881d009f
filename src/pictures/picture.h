#pragma once
// A shared, immutable picture handle with its size in twips; copying shares the image.
#include <QImage>
#include <QSizeF>
#include <memory>

// Painters draw 7.5 twips per device pixel, so a picture stays sharp on HiDPI screens and paper.
inline constexpr double kTwipsPerPixel = 7.5;

class Picture
{
  public:
    Picture() = default;
    // Size in twips defaults to the image size at kTwipsPerPixel.
    explicit Picture(QImage image);
    Picture(QImage image, QSizeF sizeTwips);

    bool isEmpty() const { return !m_data; }
    const QImage &image() const;
    double widthTwips() const { return m_data ? m_data->sizeTwips.width() : 0.0; }
    double heightTwips() const { return m_data ? m_data->sizeTwips.height() : 0.0; }
    QSizeF sizeTwips() const { return m_data ? m_data->sizeTwips : QSizeF(); }

    // Same handle, not merely equal pixels: libraries hand out shared pictures.
    bool sameAs(const Picture &other) const { return m_data == other.m_data; }
    bool operator==(const Picture &other) const { return sameAs(other); }

  private:
    struct Data {
        QImage image;
        QSizeF sizeTwips;
    };
    std::shared_ptr<const Data> m_data;
};
