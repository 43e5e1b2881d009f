/*
 * Picture handles share one immutable Data. Plain images are held as they are; packed ones stay
 * packed and are unpacked on use by a RecentPictures keep, keyed by the Data's address.
 */
#include "pictures/picture.h"
#include "pictures/recent_pictures.h"

Picture::Data::Data(QImage image, CompactImage packed, QSizeF sizeTwips,
                    std::shared_ptr<RecentPictures> recent)
    : image(std::move(image)), packed(std::move(packed)), sizeTwips(sizeTwips), recent(std::move(recent))
{
}

Picture::Data::~Data()
{
    // Drops the keep's unpacked copy, so a later Data at the same address never gets this image.
    if (recent) recent->forget(this);
}

// For example, a 200 x 100 image becomes 1500 x 750 twips.
Picture::Picture(QImage image)
    : Picture(image, QSizeF(image.width() * kTwipsPerPixel, image.height() * kTwipsPerPixel))
{
}

Picture::Picture(QImage image, QSizeF sizeTwips)
{
    if (image.isNull()) return;
    m_data = std::make_shared<const Data>(std::move(image), CompactImage(), sizeTwips, nullptr);
}

Picture::Picture(CompactImage packed, QSizeF sizeTwips, std::shared_ptr<RecentPictures> recent)
{
    if (packed.isNull()) return;
    // With no keep, or pixels not in packed form, the picture is unpacked now. A null unpack
    // result then leaves this picture empty.
    if (!packed.isPacked() || !recent) {
        *this = Picture(packed.unpack(), sizeTwips);
        return;
    }
    m_data = std::make_shared<const Data>(QImage(), std::move(packed), sizeTwips, std::move(recent));
}

QImage Picture::image() const
{
    if (!m_data) return QImage();
    if (!m_data->recent) return m_data->image;
    return m_data->recent->image(m_data.get(), m_data->packed);
}

qsizetype Picture::keptBytes() const
{
    if (!m_data) return 0;
    return m_data->recent ? m_data->packed.keptBytes() : m_data->image.sizeInBytes();
}
