/*
 * Converts twips to pixels at a zoom and draws element controls. Onderdeelbeeld renders one
 * control's visible parts into a transparent picture whose size is in whole pixels. TekenGehost
 * walks a container's children, drawing each child's picture from the caller's Beeldbron, cut to
 * where the child's pixel box meets the clip. It then recurses with that visible part as the new
 * clip. A container whose container() is true narrows the clip to its interior window first.
 */
#include "sheet/bladtekening.h"
#include "elements/control_painter.h"
#include "elements/element_control.h"
#include <cmath>

namespace Bladtekening
{

int Afgerond(double twips, double twipsPerPixel)
{
    return int(std::lround(twips / twipsPerPixel));
}

int Omhoog(double twips, double twipsPerPixel)
{
    // The 1e-9 keeps an exact multiple from gaining a pixel through rounding error: 30 twips at 15
    // gives 2, not 3. qMax makes even a zero size cover one pixel.
    return qMax(1, int(std::ceil(twips / twipsPerPixel - 1e-9)));
}

QImage Onderdeelbeeld(const ElementControl &control, double devicePixelRatio, double twipsPerPixel)
{
    // The size in device pixels is the whole-pixel size times the ratio, truncated: 100 twips at
    // 15 is 7 pixels, 14 at a ratio of 2.
    QImage beeld(QSize(int(Omhoog(control.Width(), twipsPerPixel) * devicePixelRatio),
                       int(Omhoog(control.Height(), twipsPerPixel) * devicePixelRatio)),
                 QImage::Format_ARGB32_Premultiplied);
    beeld.setDevicePixelRatio(devicePixelRatio);
    beeld.fill(Qt::transparent);
    QPainter g(&beeld);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.setRenderHint(QPainter::Antialiasing);
    // After the scale the parts are painted in twips, and the clip drops anything past the
    // control's width and height.
    g.scale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
    g.setClipRect(QRectF(0, 0, control.Width(), control.Height()));
    for (const ControlPart &part : control.parts())
        if (part.visible) ControlPainter::paintPart(g, part);
    return beeld;
}

void TekenGehost(QPainter &p, const ElementControl &container, QPointF origineTwips, const QRect &buitenClip,
                 const Beeldbron &beeldVan, double tpp)
{
    QRect clip = buitenClip;
    if (container.container()) {
        const QRectF venster = container.Interieurvenster().translated(origineTwips);
        clip &= QRect(Afgerond(venster.x(), tpp), Afgerond(venster.y(), tpp), Omhoog(venster.width(), tpp),
                      Omhoog(venster.height(), tpp));
    }
    for (const ElementControl *kind : container.children()) {
        // A hidden or empty child is skipped together with everything it hosts.
        if (!kind->Visible() || kind->Width() <= 0 || kind->Height() <= 0) continue;
        const QPointF plek = origineTwips + QPointF(kind->Left(), kind->Top());
        const QRect vak(Afgerond(plek.x(), tpp), Afgerond(plek.y(), tpp), Omhoog(kind->Width(), tpp),
                        Omhoog(kind->Height(), tpp));
        const QRect zichtbaar = vak & clip;
        if (zichtbaar.isEmpty()) continue;
        const QImage &beeld = beeldVan(*kind);
        // Clipping to the container is a cut-out of the control's picture, never a painter clip.
        const double dpr = beeld.devicePixelRatio();
        // The source rectangle, in the picture's device pixels, is the visible part's offset
        // inside the child's box, so a child partly cut by its host shows only that part.
        const QRectF bron((zichtbaar.x() - vak.x()) * dpr, (zichtbaar.y() - vak.y()) * dpr,
                          zichtbaar.width() * dpr, zichtbaar.height() * dpr);
        p.drawImage(QRectF(zichtbaar), beeld, bron);
        // The child's visible part becomes the clip, so what it hosts never draws outside it.
        if (!kind->children().empty()) TekenGehost(p, *kind, plek, zichtbaar, beeldVan, tpp);
    }
}

} // namespace Bladtekening
