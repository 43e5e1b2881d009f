#pragma once
// An image kept small while nobody looks at it: opaque pixels without their alpha byte, and the whole
// deflated. Unpacking gives back the very image that was packed: size, format, pixels and pixel ratio.
#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <optional>

class CompactImage
{
  public:
    // The null image.
    CompactImage() = default;
    // Safe on any thread. An image in a format that is not packed (one with a colour table, say) is kept
    // as it is.
    static CompactImage Pack(const QImage &image);

    QImage unpack() const;

    bool isNull() const { return m_width == 0 && m_plain.isNull(); }
    // False for an image kept as it is (and for the null image).
    bool isPacked() const { return m_width > 0; }
    QSize size() const;
    // The format unpack() delivers.
    QImage::Format format() const;
    // Bytes held now, and bytes of the unpacked image.
    qsizetype keptBytes() const;
    qsizetype unpackedBytes() const;

    // For the picture cache: only packed (or null) images are written; reading checks what it can without
    // unpacking (sizes, formats, the packed length) and gives nothing for anything that does not add up.
    void write(QDataStream &out) const;
    static std::optional<CompactImage> read(QDataStream &in);

  private:
    int m_width = 0;
    int m_height = 0;
    QImage::Format m_format = QImage::Format_Invalid; // as painted and unpacked
    QImage::Format m_kept = QImage::Format_Invalid;   // the rows in m_bytes
    qreal m_ratio = 1.0;
    QByteArray m_bytes; // deflated rows, no padding
    QImage m_plain;     // an image that is not packed
};
