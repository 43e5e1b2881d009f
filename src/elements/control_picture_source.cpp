/*
 * Implements ControlPictureSource's picture entries and the door glass painted in code. The three
 * library lookups give an empty Picture while unbound. bindLibraries captures the libraries by
 * reference, so they must outlive every call through these entries. Glass is painted on first
 * request into mutable cache slots, which lets const methods fill them lazily.
 */
#include "elements/control_picture_source.h"
#include "elements/cls_afwerking.h"
#include "elements/cls_elementen.h"
#include "pictures/hardware_pictures.h"
#include <QLinearGradient>
#include <QPainter>

namespace
{

// A pane with two soft diagonal reflections; translucent so the cabinet's interior shows through.
QImage paintPane(QSize px, QColor tint, int reflectionAlpha)
{
    // Premultiplied ARGB filled transparent, so the tint and streaks keep their alpha when drawn
    // over the cabinet.
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The body runs corner to corner, from a slightly lighter tint at the top left to a slightly
    // darker one at the bottom right.
    QLinearGradient body(0, 0, px.width(), px.height());
    QColor light = tint.lighter(115), dark = tint.darker(110);
    body.setColorAt(0, light);
    body.setColorAt(1, dark);
    p.fillRect(img.rect(), body);
    const double w = px.width(), h = px.height();
    for (int k = 0; k < 2; ++k) {
        // The first streak starts at 18 % of the width and is 16 % wide, the second at 52 % and 7
        // %: on a 200 px pane that is x 36 to 68 and 104 to 118.
        const double x0 = w * (k == 0 ? 0.18 : 0.52), band = w * (k == 0 ? 0.16 : 0.07);
        QPolygonF streak;
        // Each streak slants left by 45 % of the height, so on a 204 px pane its bottom edge lies
        // about 92 px left of its top.
        streak << QPointF(x0, 0) << QPointF(x0 + band, 0) << QPointF(x0 + band - h * 0.45, h)
               << QPointF(x0 - h * 0.45, h);
        QLinearGradient g(x0, 0, x0 + band, 0);
        g.setColorAt(0, QColor(255, 255, 255, 0));
        // Bright along the middle of each band and transparent at both sides, so a reflection has
        // no hard edge.
        g.setColorAt(0.5, QColor(255, 255, 255, reflectionAlpha));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(streak);
    }
    return img;
}

// One piece of a frameless smoked-glass front: the outer pieces carry a polished bevel.
QImage paintSmokedPiece(int piece)
{
    // The nine pieces form a 3 by 3 grid read row by row, so piece 5 is column 2 of row 1. Corners
    // are 20 by 20 px, the top and bottom runs 200 by 20, the sides 20 by 204, and the centre 200
    // by 204.
    const int col = piece % 3, row = piece / 3;
    const int edge = 20, runW = 200, runH = 204;
    const QSize px(col == 1 ? runW : edge, row == 1 ? runH : edge);
    const QColor smoke(58, 50, 44, 215);
    // Only the centre piece gets the pane with reflections; the edge pieces are flat smoke with
    // bevels.
    QImage img = piece == 4 ? paintPane(px, smoke, 55) : QImage(px, QImage::Format_ARGB32_Premultiplied);
    if (piece == 4) return img;
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillRect(img.rect(), smoke);
    // Bevel: lighter towards the outer edge, on the sides of the piece that face outwards.
    auto bevel = [&](QPointF from, QPointF to) {
        QLinearGradient g(from, to);
        g.setColorAt(0, QColor(150, 140, 128, 230));
        g.setColorAt(0.45, QColor(96, 86, 76, 220));
        g.setColorAt(1, QColor(58, 50, 44, 0));
        p.fillRect(img.rect(), g);
    };
    // Each bevel fills the whole piece with a gradient from its outward side inward, so a corner
    // piece gets two overlapping bevels.
    if (row == 0) bevel(QPointF(0, 0), QPointF(0, px.height()));
    if (row == 2) bevel(QPointF(0, px.height()), QPointF(0, 0));
    if (col == 0) bevel(QPointF(0, 0), QPointF(px.width(), 0));
    if (col == 2) bevel(QPointF(px.width(), 0), QPointF(0, 0));
    return img;
}

} // namespace

void ControlPictureSource::bindLibraries(clsElementen &elementen, const clsAfwerking &afwerking,
                                         const Beslagplaatjes &beslag)
{
    element = [&elementen](qint16 kleur, const QString &name) { return elementen.Getelement(kleur, name); };
    finish = [&afwerking](const QString &houtsoort, const QString &name) {
        return afwerking.getPicture(houtsoort, name);
    };
    hardware = [&beslag](int code) { return beslag.BeslagPicture(code); };
}

Picture ControlPictureSource::elementPicture(qint16 kleur, const QString &name) const
{
    return element ? element(kleur, name) : Picture();
}

Picture ControlPictureSource::finishPicture(const QString &houtsoort, const QString &name) const
{
    return finish ? finish(houtsoort, name) : Picture();
}

Picture ControlPictureSource::hardwarePicture(int code) const
{
    return hardware ? hardware(code) : Picture();
}

Picture ControlPictureSource::doorClearGlass() const
{
    if (m_clearGlass.isEmpty())
        m_clearGlass = Picture(paintPane(QSize(200, 204), QColor(200, 228, 226, 70), 120));
    return m_clearGlass;
}

Picture ControlPictureSource::doorSmokedGlass(int piece) const
{
    // Anything outside 0 to 8 gives an empty picture and never indexes past the nine slots.
    if (piece < 0 || piece > 8) return Picture();
    Picture &slot = m_smokedGlass[static_cast<size_t>(piece)];
    if (slot.isEmpty()) slot = Picture(paintSmokedPiece(piece));
    return slot;
}

void ControlPictureSource::bindNoPictures()
{
    element = [](qint16, const QString &) { return Picture(); };
    finish = [](const QString &, const QString &) { return Picture(); };
    hardware = [](int) { return Picture(); };
}
