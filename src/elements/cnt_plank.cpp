/*
 * Builds a board control from one board picture plus hidden extras: a glass picture painted in
 * code, two grey runners and two black support blocks. Soort picks the case: 4 to 10 is a glass
 * top standing on the blocks, 11 a pull-out shelf between runners, 12 shows the painted glass, and
 * 3 and every other value take library board pictures. ownStep switches the extras when Soort
 * changes, loadPictures picks the board picture, and layout fits the parts into Width() by
 * Height(), reading the overhangs through the callbacks given to setOverstekken.
 */
#include "elements/cnt_plank.h"
#include <QLinearGradient>
#include <QPainter>

namespace
{
const QString kPlank = QStringLiteral("imgPlank");
const QString kGlas = QStringLiteral("imgGlas");
const QString kGeleider = QStringLiteral("shpGeleider");
const QString kSteun = QStringLiteral("shpSteun");

constexpr double kSchaal = 30;          // sheet twips per cm
constexpr double kGeleiderBreedte = 60; // runner
constexpr double kSteunBreedte = 135, kSteunHoogte = 15;

// A clear shelf seen edge-on: pale green glass with a lighter top face and a dark polished front edge.
QImage paintGlasplank()
{
    // The image is only 580 by 12 pixels; glasplankFoto pairs it with the size 8700 by 90.
    const QSize px(580, 12);
    // A premultiplied ARGB image filled transparent keeps the gradient's partial alpha values, so
    // the glass stays see-through.
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, px.height());
    g.setColorAt(0, QColor(214, 238, 232, 230));
    g.setColorAt(0.45, QColor(170, 212, 204, 210));
    g.setColorAt(1, QColor(96, 150, 142, 235));
    p.fillRect(img.rect(), g);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawLine(0, 1, px.width() - 1, 1);
    p.setPen(QColor(60, 104, 98, 255));
    p.drawLine(0, px.height() - 1, px.width() - 1, px.height() - 1);
    return img;
}
} // namespace

cntPlank::cntPlank(const QString &arrayName, int index)
    : ElementControl(QStringLiteral("cntPlank"), arrayName, index)
{
    ensurePart(kPlank, 0, PartKind::Picture);
    // The glass part stays hidden and only holds the painted picture, which loadPictures copies
    // onto the board for Soort 12.
    ControlPart &glas = ensurePart(kGlas, 0, PartKind::Picture);
    glas.visible = false;
    glas.picture = glasplankFoto();
    // The runners are named shpGeleider1 and shpGeleider2 and start as unbordered grey 60 by 60
    // blocks; layout stretches them to the control's height.
    for (int i = 1; i <= 2; ++i) {
        ControlPart &geleider = ensurePart(kGeleider + QString::number(i), 0, PartKind::Rectangle);
        geleider.filled = true;
        geleider.fillColor = QColor(0xC0, 0xC0, 0xC0);
        geleider.bordered = false;
        geleider.rect = QRectF(0, 0, kGeleiderBreedte, kGeleiderBreedte);
        geleider.visible = false;
    }
    // The support blocks keep their 135 by 15 size; layout only moves them.
    for (int i = 1; i <= 2; ++i) {
        ControlPart &steun = ensurePart(kSteun + QString::number(i), 0, PartKind::Rectangle);
        steun.filled = true;
        steun.fillColor = Qt::black;
        steun.bordered = true;
        steun.lineColor = Qt::black;
        steun.rect = QRectF(0, 0, kSteunBreedte, kSteunHoogte);
        steun.visible = false;
    }
    // It runs after every part exists, because ownStep, loadPictures and layout look the parts up
    // by name and dereference the result directly.
    finishConstruction();
}

Picture cntPlank::glasplankFoto()
{
    // Every shelf carries it, so it is painted once and shared (a picture never changes).
    static const Picture foto(paintGlasplank(), QSizeF(8700, 90));
    return foto;
}

void cntPlank::setOverstekken(std::function<double()> links, std::function<double()> rechts)
{
    m_overstekLinks = std::move(links);
    m_overstekRechts = std::move(rechts);
}

void cntPlank::ownStep(ControlProperty p)
{
    if (p != ControlProperty::Soort) return;
    // Only a pull-out shelf has runners and only a glass top rests on blocks.
    for (int i = 1; i <= 2; ++i) {
        // For Soort 11 only the runners show, for 4 to 10 only the blocks, and for any other value
        // both pairs are hidden.
        findPart(kGeleider + QString::number(i), 0)->visible = m_soort == 11;
        findPart(kSteun + QString::number(i), 0)->visible = glasblad();
    }
}

void cntPlank::loadPictures()
{
    ControlPart &plank = *findPart(kPlank, 0);
    if (glasblad()) {
        // The glass colour is the colour index the library serves the glass under.
        m_kleur = m_soort;
        plank.picture = elementPicture(QStringLiteral("glas"));
    } else if (m_soort == 3) {
        plank.picture = elementPicture(QStringLiteral("plank1"));
    } else if (m_soort == 12) {
        // Soort 12 takes the painted picture from the hidden glass part instead of asking the
        // library.
        plank.picture = findPart(kGlas, 0)->picture;
    } else {
        plank.picture = elementPicture(QStringLiteral("plank"));
    }
}

void cntPlank::layout()
{
    const double W = Width(), H = Height();
    ControlPart &plank = *findPart(kPlank, 0);
    // A negative width or height leaves the part's previous rect in place instead of applying an
    // invalid size.
    auto plaats = [](ControlPart &p, double x, double y, double w, double h) {
        if (w >= 0 && h >= 0) p.rect = QRectF(x, y, w, h);
    };
    if (glasblad()) {
        // The board stops 15 above the bottom, leaving the strip the blocks stand in.
        plaats(plank, 0, 0, W, H - kSteunHoogte);
        const double links = m_overstekLinks ? m_overstekLinks() : 0.0;
        const double rechts = m_overstekRechts ? m_overstekRechts() : 0.0;
        // With 2 cm overhang on each side and W = 3000, block 1 sits at x = 2 * 30 + 30 = 90 and
        // block 2 at 3000 - 90 - 135 = 2775.
        plaats(*findPart(kSteun + QLatin1Char('1'), 0), links * kSchaal + 30, H - kSteunHoogte, kSteunBreedte,
               kSteunHoogte);
        plaats(*findPart(kSteun + QLatin1Char('2'), 0), W - (rechts * kSchaal + 30) - kSteunBreedte,
               H - kSteunHoogte, kSteunBreedte, kSteunHoogte);
    } else if (m_soort == 11) {
        // The runners are switched on here as well as in ownStep.
        findPart(kGeleider + QLatin1Char('1'), 0)->visible = true;
        findPart(kGeleider + QLatin1Char('2'), 0)->visible = true;
        // With W = 3000 the board runs from 60 over 2880, and the runners sit at 0 and 2940.
        plaats(plank, kGeleiderBreedte, 0, W - 2 * kGeleiderBreedte, H);
        plaats(*findPart(kGeleider + QLatin1Char('1'), 0), 0, 0, kGeleiderBreedte, H);
        plaats(*findPart(kGeleider + QLatin1Char('2'), 0), W - kGeleiderBreedte, 0, kGeleiderBreedte, H);
    } else {
        plaats(plank, 0, 0, W, H);
    }
}
