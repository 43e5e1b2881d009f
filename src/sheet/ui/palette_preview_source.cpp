#include "sheet/ui/palette_preview_source.h"
#include "elements/control_arrays.h"
#include "elements/control_factory.h"
#include "elements/control_painter.h"
#include "elements/gallery.h"
#include "model/onderdelencatalogus.h"
#include "model/palette_table.h"
#include "state/programma.h"
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <vector>

namespace
{

constexpr double kPreviewBreedte = 2055;
constexpr double kPreviewHoogte = 1095;

// The library's preview arrays and the picture names of the palette table they hold.
QString PlaatjeNaamVanArray(const QString &array)
{
    static const QHash<QString, QString> namen = {
        {QStringLiteral("imgDeuren"), QStringLiteral("deur")},
        {QStringLiteral("imgSchuifdeuren"), QStringLiteral("schuifdeur")},
        {QStringLiteral("imgLade"), QStringLiteral("lade")},
        {QStringLiteral("imgKlep"), QStringLiteral("klep")},
        {QStringLiteral("imgOpenruimte"), QStringLiteral("openruimte")},
        {QStringLiteral("imgRolluik"), QStringLiteral("rolluik")},
        {QStringLiteral("imgWerkblad"), QStringLiteral("werkblad")}};
    return namen.value(array);
}

// The palette item whose library picture is (name, number): the drawer palette shows the library's
// pictures in the order 0, 3, 1, 2, so the number, not the place on the palette, decides.
const PaletteItem *ItemVanPlaatje(const QString &naam, int nummer)
{
    for (const PaletteItem &item : PaletteTabel())
        if (!item.UitApparatuur && item.PlaatjeNaam == naam && item.PlaatjeNummer == nummer) return &item;
    return nullptr;
}

std::unique_ptr<ElementControl> MaakBesturing(Programma &p, const ControlPictureSource &bron,
                                              const Element &rij, const QString &array, qint16 soort,
                                              const QString &houtsoort, double breedte, double hoogte)
{
    const ControlArray *arr = p.Besturingen().array(array);
    if (!arr) return nullptr;
    auto c = CreateElementControl(arr->typeName(), array, 0);
    c->setPictureSource(&bron);
    c->Move(0, 0, breedte, hoogte);
    const ControlTypeDescription &d = c->description();
    if (d.has(ControlProperty::Soort)) c->setSoort(soort);
    if (d.has(ControlProperty::houtsoort)) c->sethoutsoort(houtsoort);
    if (d.has(ControlProperty::Kleur)) c->setKleur(0);
    if (d.has(ControlProperty::Beslag)) c->setBeslag(rij.Beslag);
    if (d.has(ControlProperty::Scharnieren)) c->setScharnieren(rij.Scharnieren);
    c->setVisible(true);
    return c;
}

Picture Teken(const ElementControl &c)
{
    // Every control of a palette fits the preview with a small margin; small ones keep their sheet size.
    const double schaal =
        std::min({0.9 * kPreviewBreedte / c.Width(), 0.86 * kPreviewHoogte / c.Height(), 1.0});
    const QSize pixels(qRound(kPreviewBreedte / kTwipsPerPixel), qRound(kPreviewHoogte / kTwipsPerPixel));
    QImage beeld(pixels, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter g(&beeld);
    g.setRenderHint(QPainter::Antialiasing);
    const double perPixel = kTwipsPerPixel / schaal;
    const QPointF plaats((pixels.width() - c.Width() / perPixel) / 2.0,
                         (pixels.height() - c.Height() / perPixel) / 2.0);
    // A soft shadow lifts the component off the palette's background.
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0, 0, 0, 45));
    g.drawRect(QRectF(plaats + QPointF(2.5, 2.5), QSizeF(c.Width() / perPixel, c.Height() / perPixel)));
    ControlPainter(perPixel).paint(g, c, plaats);
    g.end();
    return Picture(beeld, QSizeF(kPreviewBreedte, kPreviewHoogte));
}

} // namespace

clsElementen::PreviewSource MaakPaletPreviewBron(Programma &programma)
{
    // The palette shows components as a new design makes them, whatever the design in hand looks like.
    auto bron = std::make_shared<ControlPictureSource>(
        GallerySource(programma.Elementen(), programma.Afwerking(), programma.Beslag()));
    return [&programma, bron](const QString &set, const QString &array, int variant) -> Picture {
        const PaletteItem *item = ItemVanPlaatje(PlaatjeNaamVanArray(array), variant);
        if (!item) return Picture();
        Onderdelencatalogus catalogus;
        catalogus.FillCatalogue();
        const Element &rij = catalogus.Rij(item->Onderdeel);
        if (rij.Naam.isEmpty()) return Picture();
        const QString houtsoort =
            set.endsWith(QLatin1String("Eiken")) ? QStringLiteral("eiken") : QStringLiteral("grenen");
        const double hoogte = item->Hoogte > 0 ? CmNaarTwips(item->Hoogte) : rij.Hoogte;
        const double breedte = item->Breedte > 0 ? CmNaarTwips(item->Breedte) : rij.Breedte;
        const QString profiel = programma.Stijl.Huidig().Deurprofiel;
        auto c = MaakBesturing(programma, *bron, rij, rij.Besturing, qint16(PaletteSoort(*item, profiel)),
                               houtsoort, breedte, hoogte);
        if (!c || c->Width() <= 0 || c->Height() <= 0) return Picture();
        // "Boeken ruimte" shows the three shelves the sheet puts into it.
        std::vector<std::unique_ptr<ElementControl>> planken;
        if (item->MetLegplanken) {
            const Element &plank = catalogus.Rij(catalogus.SoortVanNaam(QStringLiteral("legplank")));
            for (int k = 1; k <= 3; ++k) {
                auto legplank = MaakBesturing(programma, *bron, plank, plank.Besturing, 0, houtsoort, breedte,
                                              plank.Hoogte);
                if (!legplank) break;
                legplank->setContainer(c.get());
                legplank->setTop(k * 800.0);
                planken.push_back(std::move(legplank));
            }
        }
        Picture beeld = Teken(*c);
        // Shelves first: they leave their host before it goes.
        planken.clear();
        return beeld;
    };
}
