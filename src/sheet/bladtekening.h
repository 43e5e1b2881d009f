#pragma once
// How the sheet draws its element controls at screen resolution: each control's own parts rendered
// into a picture of whole pixels, hosted controls nested inside and cut to their host's interior.
// The sheet on screen and every off-screen picture of the design draw through these functions, so
// a picture shows exactly what the sheet shows.
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <functional>

class ElementControl;

namespace Bladtekening
{

inline constexpr double kTwipsPerPixel = 15.0;

// A twips position as the sheet places it: the nearest whole pixel (at twipsPerPixel, the zoom).
int Afgerond(double twips, double twipsPerPixel = kTwipsPerPixel);
// A twips size as the sheet covers it: whole pixels rounded up, at least one.
int Omhoog(double twips, double twipsPerPixel = kTwipsPerPixel);

// The control's own visible parts (not its hosted controls) at screen scale, transparent around them;
// painted for the zoom and the screen's pixel ratio it is shown at, so it stays sharp at both.
QImage Onderdeelbeeld(const ElementControl &control, double devicePixelRatio = 1.0,
                      double twipsPerPixel = kTwipsPerPixel);

// Where the picture of a control comes from: the screen keeps them, a one-off picture makes them anew.
using Beeldbron = std::function<const QImage &(const ElementControl &)>;

// Draws the visible controls container hosts, back to front, with their hosted controls, in pixels:
// origineTwips is the container's top-left corner, clip the pixels that may be drawn on.
void TekenGehost(QPainter &p, const ElementControl &container, QPointF origineTwips, const QRect &clip,
                 const Beeldbron &beeld, double twipsPerPixel = kTwipsPerPixel);

} // namespace Bladtekening
