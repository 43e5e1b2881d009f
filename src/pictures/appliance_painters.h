#pragma once
// Paints the appliances of the attribute palettes (audio and television, computers, computer extras) and
// their previews.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Stored real size in twips of appliance `index` of kind "audiotv", "computer" or "extracomputer"; empty
// otherwise.
QSizeF ApplianceSize(const QString &kind, int index);
// What the picture shows, in Dutch, for reviews ("televisie", "printer" ...).
QString ApplianceCaption(const QString &kind, int index);
// Draws the appliance filling r (r has the appliance's proportions), front view, lit from the top left.
void DrawAppliance(QPainter &p, const QString &kind, int index, const QRectF &r);
// The real-size picture at its stored size, transparent around the appliance.
QImage PaintAppliance(const QString &kind, int index);

// Palette previews are 2055 x 1095 twips.
QSizeF PreviewSize();
// A preview: the thing on a soft studio backdrop with its contact shadow.
QImage PaintAppliancePreview(const QString &kind, int index);
