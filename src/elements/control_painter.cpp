#include "elements/control_painter.h"
#include <algorithm>
#include <cmath>

namespace
{

constexpr double kTwipsPerPoint = 20;

QPen PartPen(const ControlPart &part)
{
    QPen pen(part.lineColor, part.lineWidthTwips, part.lineStyle);
    pen.setCosmetic(false);
    return pen;
}

// Text is drawn untransformed at the device size of the font, so glyphs stay crisp at any scale.
void PaintLabelText(QPainter &p, const ControlPart &part)
{
    if (part.text.isEmpty()) return;
    const QTransform t = p.transform();
    const double scale = std::sqrt(std::abs(t.determinant()));
    const double points = part.font.pointSizeF() > 0 ? part.font.pointSizeF() : 8.25;
    const int pixels = qMax(1, qRound(points * kTwipsPerPoint * scale));
    QFont font = part.font;
    font.setPixelSize(pixels);
    const QRectF device = t.mapRect(part.rect);
    p.save();
    p.resetTransform();
    p.setFont(font);
    p.setPen(part.textColor);
    p.drawText(device, static_cast<int>(part.alignment) | Qt::TextWordWrap, part.text);
    p.restore();
}

// The pieces of a stretched part (frame, panel, run and ends) meet at fractional device pixels. Drawn
// antialiased, the pixel on a join is half covered by each piece and the background shows through as a
// light seam. Each edge is rounded to the device pixel grid instead, so neighbouring pieces share the
// edge exactly, and drawn without antialiasing. Only for plain scaling: a rotated view keeps its rect.
QRectF OnDevicePixels(const QPainter &p, const QRectF &rect)
{
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxScale) return rect;
    const QRectF device = t.mapRect(rect);
    const double left = std::round(device.left()), top = std::round(device.top());
    // A piece thinner than a pixel keeps one pixel rather than vanishing.
    const double right = std::max(left + 1.0, std::round(device.right()));
    const double bottom = std::max(top + 1.0, std::round(device.bottom()));
    return t.inverted().mapRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

} // namespace

void ControlPainter::paintPart(QPainter &p, const ControlPart &part)
{
    switch (part.kind) {
    case PartKind::Picture: {
        if (part.picture.isEmpty()) return;
        // The library's image is drawn in place: stretching happens here, nothing is copied.
        const QImage &image = part.picture.image();
        const QRectF target =
            part.natural ? QRectF(part.rect.topLeft(), part.picture.sizeTwips()) : part.rect;
        if (target.isEmpty()) return;
        const QRectF snapped = OnDevicePixels(p, target);
        const bool antialiased = p.testRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::Antialiasing, false);
        const QRectF &w = part.pictureWindow;
        const QRectF source(w.x() * image.width(), w.y() * image.height(), w.width() * image.width(),
                            w.height() * image.height());
        if (part.turned) {
            // Turned about the top-left corner, then the picture's height lies along the part's width.
            p.save();
            p.translate(snapped.topLeft());
            p.rotate(90);
            p.drawImage(QRectF(0, -snapped.width(), snapped.height(), snapped.width()), image, source);
            p.restore();
        } else {
            p.drawImage(snapped, image, source);
        }
        p.setRenderHint(QPainter::Antialiasing, antialiased);
        return;
    }
    case PartKind::Rectangle:
    case PartKind::Ellipse: {
        p.setPen(part.bordered ? PartPen(part) : QPen(Qt::NoPen));
        p.setBrush(part.filled ? QBrush(part.fillColor) : QBrush(Qt::NoBrush));
        if (part.kind == PartKind::Rectangle)
            p.drawRect(part.rect);
        else
            p.drawEllipse(part.rect);
        return;
    }
    case PartKind::Line:
        p.setPen(PartPen(part));
        p.drawLine(part.line);
        return;
    case PartKind::Label:
        if (part.filled) p.fillRect(part.rect, part.fillColor);
        if (part.bordered) {
            p.setPen(PartPen(part));
            p.setBrush(Qt::NoBrush);
            p.drawRect(part.rect);
        }
        PaintLabelText(p, part);
        return;
    }
}

void ControlPainter::paint(QPainter &p, const ElementControl &control, QPointF origin) const
{
    p.save();
    p.translate(origin);
    p.scale(1.0 / m_twipsPerUnit, 1.0 / m_twipsPerUnit);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF own(0, 0, control.Width(), control.Height());
    p.setClipRect(own, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    for (const ControlPart &part : control.parts())
        if (part.visible) paintPart(p, part);
    paintHosted(p, control);
    p.restore();
}

void ControlPainter::paintHosted(QPainter &p, const ElementControl &container) const
{
    // The painter maps the container's twips here; each hosted control is nested inside.
    const QRectF venster = container.Interieurvenster();
    for (const ElementControl *child : container.children()) {
        if (!child->Visible()) continue;
        p.save();
        p.setClipRect(venster, Qt::IntersectClip);
        p.translate(child->Left(), child->Top());
        p.setClipRect(QRectF(0, 0, child->Width(), child->Height()), Qt::IntersectClip);
        for (const ControlPart &part : child->parts())
            if (part.visible) paintPart(p, part);
        paintHosted(p, *child);
        p.restore();
    }
}

void ControlPainter::paintChildren(QPainter &p, const ElementControl &container, QPointF origin) const
{
    p.save();
    p.translate(origin);
    p.scale(1.0 / m_twipsPerUnit, 1.0 / m_twipsPerUnit);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setClipRect(QRectF(0, 0, container.Width(), container.Height()),
                  p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    paintHosted(p, container);
    p.restore();
}
