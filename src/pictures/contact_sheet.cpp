/*
 * Renders every picture onto one review image, with the sets in the order they first appear and
 * the pictures of each set in list order. The height is measured in a first pass and the image is
 * painted in a second. Both passes use the same constants and the same wrap rule, so a change to
 * one pass's layout must be made in the other, or the last rows fall off the sheet.
 */
#include "pictures/contact_sheet.h"
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace
{

// Each cell is 170 wide with a 156-wide thumbnail centred in it, leaving 7 pixels on each side;
// the sheet is 2 * 12 + 8 * 170 = 1384 pixels wide.
constexpr int kColumns = 8;
constexpr int kCellWidth = 170;
constexpr int kThumbWidth = 156;
constexpr int kThumbHeight = 130;
constexpr int kLabelHeight = 30;
constexpr int kHeadingHeight = 34;
constexpr int kMargin = 12;

// Transparency shows as a checkerboard, so feet and legs read as cut-out shapes.
void Checkerboard(QPainter &g, const QRect &r)
{
    g.save();
    g.setClipRect(r);
    // Squares are 8 pixels and alternate by their index counted from the rectangle's corner; the
    // clip set above trims the last square in each row and column to the rectangle.
    for (int y = r.top(); y < r.bottom(); y += 8)
        for (int x = r.left(); x < r.right(); x += 8)
            g.fillRect(x, y, 8, 8,
                       ((x - r.left()) / 8 + (y - r.top()) / 8) % 2 ? QColor(205, 205, 205)
                                                                    : QColor(240, 240, 240));
    g.restore();
}

} // namespace

QImage RenderContactSheet(const NamedPictures &pictures)
{
    QStringList sets;
    for (const NamedPicture &p : pictures)
        if (!sets.contains(p.set)) sets << p.set;
    // Each set adds its heading and ceil(count / 8) rows of 130 + 30 + 8 = 168 pixels; for
    // example, 9 pictures give 2 rows, so 34 + 336 = 370.
    int height = kMargin;
    for (const QString &set : sets) {
        const auto count = std::count_if(pictures.begin(), pictures.end(),
                                         [&](const NamedPicture &p) { return p.set == set; });
        height += kHeadingHeight + int((count + kColumns - 1) / kColumns) * (kThumbHeight + kLabelHeight + 8);
    }
    height += kMargin;
    const int width = 2 * kMargin + kColumns * kCellWidth;
    QImage sheet(width, std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(252, 252, 250));
    QPainter g(&sheet);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.setRenderHint(QPainter::Antialiasing);
    QFont heading;
    heading.setPixelSize(18);
    heading.setBold(true);
    QFont label;
    label.setPixelSize(11);
    int y = kMargin;
    for (const QString &set : sets) {
        g.setFont(heading);
        g.setPen(QColor(30, 30, 30));
        g.drawText(QRect(kMargin, y, width - 2 * kMargin, kHeadingHeight - 6),
                   Qt::AlignLeft | Qt::AlignBottom, set);
        g.setPen(QColor(180, 180, 180));
        g.drawLine(kMargin, y + kHeadingHeight - 3, width - kMargin, y + kHeadingHeight - 3);
        y += kHeadingHeight;
        int column = 0;
        for (const NamedPicture &p : pictures) {
            if (p.set != set) continue;
            const int x = kMargin + column * kCellWidth + (kCellWidth - kThumbWidth) / 2;
            const QRect box(x, y + 4, kThumbWidth, kThumbHeight);
            const QImage &img = p.picture.image();
            if (!img.isNull()) {
                // Fit the proportions of the stored size; very thin pictures keep a few pixels.
                const double scale =
                    std::min(double(box.width()) / img.width(), double(box.height()) / img.height());
                const int w = std::max(6, int(img.width() * scale)),
                          h = std::max(6, int(img.height() * scale));
                const QRect target(box.left() + (box.width() - w) / 2, box.top() + (box.height() - h) / 2, w,
                                   h);
                Checkerboard(g, target);
                g.drawImage(target, img);
                g.setPen(QColor(150, 150, 150));
                g.setBrush(Qt::NoBrush);
                g.drawRect(target.adjusted(0, 0, -1, -1));
            } else {
                g.setPen(QColor(200, 60, 60));
                g.drawText(box, Qt::AlignCenter, QStringLiteral("(leeg)"));
            }
            g.setFont(label);
            g.setPen(QColor(40, 40, 40));
            const QString text =
                p.label +
                (img.isNull() ? QString() : QStringLiteral("\n%1 × %2").arg(img.width()).arg(img.height()));
            g.drawText(QRect(x - 6, box.bottom() + 2, kThumbWidth + 12, kLabelHeight),
                       Qt::AlignHCenter | Qt::AlignTop, text);
            // After eight thumbnails the row advances; the check below advances past a partial
            // last row, matching the rounding-up in the height pass.
            if (++column == kColumns) {
                column = 0;
                y += kThumbHeight + kLabelHeight + 8;
            }
        }
        if (column) y += kThumbHeight + kLabelHeight + 8;
    }
    return sheet;
}
