/*
 * Turns texture keys into images for the 3D view and keeps each one. Beeld reduces a key to its
 * content with Inhoud, returns the stored image for that content, and otherwise has maak build one
 * by the key's kind (the text before the first colon) and counts it. Front keys are painted by the
 * sheet's control that the besturing callback finds; without a usable control they fall back to
 * the style's wood. MateriaalVan reads the same key prefixes to give metalness, roughness and
 * opacity.
 */
#include "view3d/textuurbron.h"
#include "elements/control_painter.h"
#include "elements/element_control.h"
#include "pictures/wood_painter.h"
#include "state/programma.h"
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace
{
// Twips per texture pixel of a front: 6 pixels a centimetre, sharper than the sheet at 100 %.
constexpr double kTwipsPerTexel = 5.0;
// Limit for the long side of a front texture: the scale grows with the control's size divided by
// this.
constexpr int kGrootste = 512;

QImage effen(const QColor &kleur)
{
    QImage beeld(4, 4, QImage::Format_ARGB32);
    beeld.fill(kleur);
    return beeld;
}
// The soft shadow under the furniture where the light of the room hardly reaches: dark under the
// footprint, fading out over its rim.
QImage schaduw()
{
    // Pixels within kRand of an edge fade out, and the inner square stays fully dark.
    constexpr int kMaat = 128, kRand = 24;
    QImage beeld(kMaat, kMaat, QImage::Format_ARGB32);
    for (int y = 0; y < kMaat; ++y)
        for (int x = 0; x < kMaat; ++x) {
            // Distance outside the inner square along x: x=0 gives 24, x=24 up to x=103 give 0,
            // x=127 gives 24.
            const double dx = std::max({0, kRand - x, x - (kMaat - 1 - kRand)});
            const double dy = std::max({0, kRand - y, y - (kMaat - 1 - kRand)});
            const double d = std::min(1.0, std::sqrt(dx * dx + dy * dy) / kRand);
            // The square softens the fade: d=0.5 gives 0.25, so alpha 63.
            const double dekking = (1 - d) * (1 - d);
            beeld.setPixelColor(x, y, QColor(0, 0, 0, int(255 * dekking)));
        }
    return beeld;
}
} // namespace

Textuurbron::Textuurbron(const Programma &p, Besturingzoeker besturing)
    : m_p(p), m_besturing(std::move(besturing))
{
}

QString Textuurbron::Inhoud(const QString &sleutel)
{
    // Other keys already say all their picture depends on.
    if (!sleutel.startsWith(QLatin1String("voorkant:"))) return sleutel;
    // voorkant:<naam>#<index>#<groep>|<what it shows>: the index and group only find the control.
    const qsizetype streep = sleutel.indexOf(QLatin1Char('|'));
    // Keeps the name before the first '#' and everything from '|' on, so "voorkant:deur#2#0|x"
    // becomes "voorkant:deur|x".
    return sleutel.section(QLatin1Char('#'), 0, 0) + sleutel.mid(streep);
}

QImage Textuurbron::Beeld(const QString &sleutel)
{
    const QString inhoud = Inhoud(sleutel);
    // Images are stored by content, but maak gets the full key, so the first key of a look chooses
    // the control that paints it for all.
    auto it = m_beelden.find(inhoud);
    if (it != m_beelden.end()) return *it;
    // Counts only images that are actually built.
    ++m_gemaakt;
    return *m_beelden.insert(inhoud, maak(sleutel));
}

QImage Textuurbron::maak(const QString &sleutel) const
{
    const QString soort = sleutel.section(QLatin1Char(':'), 0, 0);
    const QString rest = sleutel.section(QLatin1Char(':'), 1);
    if (soort == QLatin1String("hout")) {
        // hout:<houtsoort>:<kleur>:<V|H>
        const QStringList delen = rest.split(QLatin1Char(':'));
        // An empty wood name falls back to grenen, a colour that is not a number reads as 0, and
        // any grain other than H is vertical.
        const QString houtsoort = delen.value(0).isEmpty() ? QStringLiteral("grenen") : delen.value(0);
        const Grain nerf = delen.value(2) == QLatin1String("H") ? Grain::Horizontal : Grain::Vertical;
        return PaintWood(QSize(512, 512), houtsoort, delen.value(1).toInt(), nerf,
                         WoodSeed(QStringLiteral("3d"), sleutel));
    }
    if (soort == QLatin1String("kleur")) return effen(QColor(rest));
    if (soort == QLatin1String("schaduw")) return schaduw();
    if (soort == QLatin1String("glas")) {
        // "helder" gives a pale tint at alpha 70; any other rest is read as a colour at alpha 200.
        QColor kleur = rest == QLatin1String("helder") ? QColor(220, 235, 240) : QColor(rest);
        kleur.setAlpha(rest == QLatin1String("helder") ? 70 : 200);
        return effen(kleur);
    }
    if (soort == QLatin1String("metaal"))
        return effen(rest == QLatin1String("rvs")     ? QColor(200, 202, 205)
                     : rest == QLatin1String("brons") ? QColor(120, 88, 50)
                                                      : QColor(196, 160, 80));
    if (soort == QLatin1String("voorkant")) {
        // voorkant:<naam>#<index>#<groep>|...: the front as its control paints it on the sheet.
        const QStringList id = rest.section(QLatin1Char('|'), 0, 0).split(QLatin1Char('#'));
        const ElementControl *c =
            m_besturing ? m_besturing(id.value(0), id.value(1).toInt(), id.value(2).toInt()) : nullptr;
        if (c && c->Width() > 0 && c->Height() > 0) {
            // At least 5 twips a pixel: a front 1000 twips wide becomes 200 pixels.
            const double schaal = std::max({kTwipsPerTexel, c->Width() / kGrootste, c->Height() / kGrootste});
            // Keeps at least one pixel on each side.
            QImage beeld(QSize(std::max(1, int(c->Width() / schaal)), std::max(1, int(c->Height() / schaal))),
                         QImage::Format_ARGB32_Premultiplied);
            // A transparent start leaves whatever the control does not paint see-through.
            beeld.fill(Qt::transparent);
            QPainter painter(&beeld);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            ControlPainter(schaal).paint(painter, *c);
            painter.end();
            return beeld;
        }
        // With no control or a zero size the front shows the style's wood, vertical grain, grenen
        // if none is set.
        return PaintWood(QSize(256, 256),
                         m_p.Stijl.Houtsoort.isEmpty() ? QStringLiteral("grenen") : m_p.Stijl.Houtsoort,
                         m_p.Stijl.Kleurindex, Grain::Vertical, WoodSeed(sleutel));
    }
    return effen(QColor(128, 128, 128));
}

Materiaalsoort MateriaalVan(const QString &sleutel)
{
    // Metal is metallic and fairly shiny, clear glass mostly lets light through, other glass less,
    // and fronts are smoother than wood or plain colour.
    if (sleutel.startsWith(QLatin1String("metaal:"))) return {0.9f, 0.35f, 1};
    if (sleutel.startsWith(QLatin1String("glas:")))
        return {0, 0.05f, sleutel == QLatin1String("glas:helder") ? 0.3f : 0.85f};
    if (sleutel.startsWith(QLatin1String("voorkant:"))) return {0, 0.55f, 1};
    return {0, 0.65f, 1};
}
