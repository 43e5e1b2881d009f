#include "pictures/picture.h"

Picture::Picture(QImage image)
    : Picture(image, QSizeF(image.width() * kTwipsPerPixel, image.height() * kTwipsPerPixel))
{
}

Picture::Picture(QImage image, QSizeF sizeTwips)
{
    if (image.isNull()) return;
    m_data = std::make_shared<const Data>(Data{std::move(image), sizeTwips});
}

const QImage &Picture::image() const
{
    static const QImage empty;
    return m_data ? m_data->image : empty;
}
