/*
 * Widgets and styling helpers shared by the explanation windows. StretchedPicture keeps a Picture,
 * gives its layout a height that follows the picture's proportions, and paints the picture centred
 * and scaled to fit. The Uitlegstijl functions make labels and buttons and set their colours
 * through palettes and style sheets. ZetGekozen restyles a button whenever its chosen state
 * changes.
 */
#include "elements/ui/explanation_kit.h"
#include "core/ui/ui_style.h"
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>

StretchedPicture::StretchedPicture(QWidget *parent) : QWidget(parent)
{
    QSizePolicy beleid(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Height-for-width lets the layout give the box the picture's proportions at whatever width it
    // receives.
    beleid.setHeightForWidth(true);
    setSizePolicy(beleid);
    setMinimumSize(40, 40);
}

void StretchedPicture::setPicture(const Picture &picture)
{
    m_picture = picture;
    // updateGeometry makes the layout ask again for sizeHint and heightForWidth, both of which
    // depend on the new picture. update then repaints.
    updateGeometry();
    update();
}

QSize StretchedPicture::sizeHint() const
{
    // Small on purpose: the page decides the size, the picture fills what its row leaves over.
    if (m_picture.isEmpty() || m_picture.heightTwips() <= 0) return {64, 64};
    // Example: a 3000 by 1500 picture has a ratio of 2, so the height is 64 / 2 = 32, raised to
    // the floor of 40. The hint is 64 by 40.
    const double verhouding = m_picture.widthTwips() / m_picture.heightTwips();
    return verhouding >= 1 ? QSize(64, std::max(40, int(64 / verhouding)))
                           : QSize(std::max(40, int(64 * verhouding)), 64);
}

int StretchedPicture::heightForWidth(int width) const
{
    if (m_picture.isEmpty() || m_picture.widthTwips() <= 0) return width;
    // Example: at width 300, a 3000 by 1500 picture asks for a height of 150. That value is then
    // clamped between the widget's minimum and maximum height, so a maximum set by the page always
    // wins.
    const int hoogte = int(std::lround(width * m_picture.heightTwips() / m_picture.widthTwips()));
    return std::clamp(hoogte, minimumHeight(), maximumHeight());
}

void StretchedPicture::paintEvent(QPaintEvent *)
{
    if (m_picture.isEmpty()) return;
    const QImage &image = m_picture.image();
    if (image.isNull()) return;
    // The whole picture, as large as the box allows, without distorting wood grain or handles.
    QSizeF doel = QSizeF(image.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    // Centres the scaled image, leaving equal margins on the side that has room to spare.
    const QRectF vak((width() - doel.width()) / 2.0, (height() - doel.height()) / 2.0, doel.width(),
                     doel.height());
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(vak, image);
}

QColor Uitlegstijl::Rood()
{
    return UiStijl::VanBgr(0x0000FF);
}

QColor Uitlegstijl::Groen()
{
    return UiStijl::VanBgr(0x008000);
}

QPushButton *Uitlegstijl::Knop(const QString &tekst, const QString &naam, QWidget *parent)
{
    auto *knop = new QPushButton(tekst, parent);
    knop->setObjectName(naam);
    knop->setFont(UiStijl::Verdana());
    knop->setCursor(Qt::PointingHandCursor);
    ZetGekozen(knop, false);
    return knop;
}

void Uitlegstijl::ZetGekozen(QPushButton *knop, bool gekozen)
{
    // The property records the state, while the style sheet is what shows it. Hover always uses
    // the chosen colour, so an unchosen button previews it.
    knop->setProperty("gekozen", gekozen);
    knop->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid #7a9a7a; "
                       "padding: 3px 6px; }"
                       "QPushButton:hover { background-color: %2; }"
                       "QPushButton:pressed { border-style: inset; }")
            .arg((gekozen ? UiStijl::Gekozen() : UiStijl::Knop()).name(), UiStijl::Gekozen().name()));
}

QLabel *Uitlegstijl::Tekst(const QString &tekst, const QFont &font, const QColor &kleur,
                           Qt::Alignment uitlijning, QWidget *parent)
{
    auto *label = new QLabel(tekst, parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(uitlijning);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, kleur);
    label->setPalette(pal);
    return label;
}

void Uitlegstijl::ZetAchtergrond(QWidget *w, const QColor &kleur)
{
    // Without auto-fill, a plain QWidget would not paint the palette's Window colour behind its
    // children.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kleur);
    w->setPalette(pal);
}
