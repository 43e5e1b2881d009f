#include "sheet/ui/sheet_view.h"
#include "elements/control_array.h"
#include "elements/control_arrays.h"
#include "elements/element_control.h"
#include "sheet/bladregels.h"
#include "sheet/bladtekening.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace
{

using Bladtekening::Afgerond;
using Bladtekening::Omhoog;

} // namespace

SheetView::SheetView(Ontwerpblad &blad, ElementControl &picture1, QWidget *parent)
    : QWidget(parent), m_blad(blad), m_picture1(picture1)
{
    setObjectName(QStringLiteral("Picture1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Controls get their mouse moves without a button too (the handles set the pointer on hover).
    setMouseTracking(true);
    // A click on the sheet takes the focus from an inner-size box, which applies what was typed there
    // to the component that was selected while it was typed.
    setFocusPolicy(Qt::ClickFocus);
}

void SheetView::setAchtergrond(const Picture &achtergrond)
{
    m_achtergrond = achtergrond;
    MaakAchtergrond();
}

void SheetView::MaakAchtergrond()
{
    const double dpr = devicePixelRatioF();
    QImage kept(QSize(qMax(1, int(width() * dpr)), qMax(1, int(height() * dpr))), QImage::Format_RGB32);
    kept.setDevicePixelRatio(dpr);
    kept.fill(Qt::white);
    const double bladBreedte = BladBreedte(), bladHoogte = BladHoogte();
    // The picture grows with the sheet, in proportion to the sheet the design was made for.
    const double rx = bladBreedte / 11295.0, ry = bladHoogte / 6635.0;
    const double breedte = 5505.0 * rx, hoogte = 5760.0 * ry;
    m_achtergrondRect = QRectF(m_paletBreedte + (bladBreedte - 2 * m_paletBreedte - breedte) / 2,
                               (bladHoogte - hoogte) / 2, breedte, hoogte);
    if (!m_achtergrond.isEmpty() && breedte > 0 && hoogte > 0) {
        QPainter g(&kept);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF doel(NaarPixels(m_achtergrondRect.topLeft()),
                          NaarPixels(m_achtergrondRect.bottomRight()));
        g.drawImage(doel, m_achtergrond.image(), QRectF(m_achtergrond.image().rect()));
    }
    m_kept = kept;
    update();
}

void SheetView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_picture1.Move(0, 0, BladBreedte(), BladHoogte());
}

// ---- Drawing ----

const QImage &SheetView::Beeld(const ElementControl &control)
{
    Cache &c = m_cache[&control];
    c.generatie = m_generatie;
    if (!c.beeld.isNull() && c.parts.isSharedWith(control.parts()) && c.breedte == control.Width() &&
        c.hoogte == control.Height())
        return c.beeld;
    QImage beeld = Bladtekening::Onderdeelbeeld(control, devicePixelRatioF());
    c.parts = control.parts();
    c.breedte = control.Width();
    c.hoogte = control.Height();
    c.beeld = beeld;
    return c.beeld;
}

void SheetView::TekenGehost(QPainter &p, const ElementControl &container, QPointF origineTwips,
                            const QRect &buitenClip)
{
    Bladtekening::TekenGehost(p, container, origineTwips, buitenClip,
                              [this](const ElementControl &c) -> const QImage & { return Beeld(c); });
}

void SheetView::TekenOverlays(QPainter &p)
{
    p.save();
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    if (m_blad.meetlint().Zichtbaar()) {
        const QRectF lint = m_blad.meetlint().Rect();
        p.fillRect(lint, QColor(0xE0, 0x30, 0x20));
    }
    if (m_blad.HandlesZichtbaar()) {
        QPen rand(QColor(0x60, 0x60, 0x60));
        rand.setCosmetic(true);
        p.setPen(rand);
        p.setBrush(QColor(0xE0, 0xE0, 0xE0)); // &H00E0E0E0&
        for (int i = 0; i < 8; ++i)
            p.drawRect(m_blad.handles().Rect(i));
    }
    p.restore();
}

void SheetView::TekenBlad(QPainter &p, const QRect &gebied)
{
    ++m_generatie;
    if (!m_kept.isNull())
        p.drawImage(gebied, m_kept,
                    QRectF(QPointF(gebied.topLeft()) * m_kept.devicePixelRatio(),
                           QSizeF(gebied.size()) * m_kept.devicePixelRatio()));
    else
        p.fillRect(gebied, Qt::white);
    // Beyond the usable extent the sheet cannot hold a design: grey, under whatever is dragged there.
    const int grens = Afgerond(kBruikbareMaat);
    const QColor onbruikbaar(0xC8, 0xC8, 0xC8);
    p.fillRect(QRect(grens, 0, qMax(0, width() - grens), height()) & gebied, onbruikbaar);
    p.fillRect(QRect(0, grens, qMin(width(), grens), qMax(0, height() - grens)) & gebied, onbruikbaar);
    // The start grid is a shape: the components lie over it.
    if (m_blad.raster().Zichtbaar()) {
        p.save();
        p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
        QPen stip(Qt::black, 1, Qt::DotLine);
        stip.setCosmetic(true);
        p.setPen(stip);
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_blad.raster().Rect());
        p.restore();
    }
    TekenGehost(p, m_picture1, QPointF(), gebied & rect());
    TekenOverlays(p);
    // Pictures of controls that were not drawn this time belong to hidden or removed controls.
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (it->second.generatie != m_generatie && gebied.contains(rect()))
            it = m_cache.erase(it);
        else
            ++it;
    }
}

void SheetView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    TekenBlad(p, event->rect());
}

// ---- Mouse ----

QPointF SheetView::OpBlad(const ElementControl &control) const
{
    QPointF plek(control.Left(), control.Top());
    for (const ElementControl *c = control.container(); c && c != &m_picture1; c = c->container())
        plek += QPointF(c->Left(), c->Top());
    return plek;
}

QRegion SheetView::Onderdelenvlak() const
{
    QRegion vlak;
    for (const ElementControl *c : m_picture1.children())
        if (c->Visible() && c->Width() > 0 && c->Height() > 0)
            vlak += QRect(Afgerond(c->Left()), Afgerond(c->Top()), Omhoog(c->Width()), Omhoog(c->Height()));
    return vlak;
}

bool SheetView::ZoekIn(const ElementControl &container, QPointF punt, Treffer &treffer) const
{
    const auto &kinderen = container.children();
    for (auto it = kinderen.rbegin(); it != kinderen.rend(); ++it) {
        ElementControl *kind = *it;
        if (!kind->Visible()) continue;
        const QPointF lokaal = punt - QPointF(kind->Left(), kind->Top());
        if (lokaal.x() < 0 || lokaal.y() < 0 || lokaal.x() >= kind->Width() || lokaal.y() >= kind->Height())
            continue;
        if (!ZoekIn(*kind, lokaal, treffer)) {
            treffer.soort = Treffer::Soort::Element;
            treffer.control = kind;
            treffer.lokaal = lokaal;
        }
        return true;
    }
    return false;
}

SheetView::Treffer SheetView::ZoekOp(QPointF twips) const
{
    Treffer t;
    if (m_blad.HandlesZichtbaar()) {
        for (int i = 7; i >= 0; --i) {
            const QRectF r = m_blad.handles().Rect(i);
            if (r.contains(twips)) {
                t.soort = Treffer::Soort::Handle;
                t.handle = i;
                t.lokaal = twips - r.topLeft();
                return t;
            }
        }
    }
    if (!ZoekIn(m_picture1, twips, t)) t.lokaal = twips;
    return t;
}

bool SheetView::Bestaat(const ElementControl *c) const
{
    ControlArrays &arrays = m_blad.programma().Besturingen();
    for (const QString &naam : arrays.names())
        if (const ControlArray *lijst = arrays.array(naam))
            for (int i : lijst->indexes())
                if (lijst->member(i) == c) return true;
    return false;
}

void SheetView::NeemSleepOver(ElementControl *control, QPointF punt)
{
    if (!control) return;
    m_vast = true;
    m_overgenomen = true;
    m_doel = Treffer{Treffer::Soort::Element, -1, control, punt};
    // Without a real screen nothing can take the mouse: the preview then passes its events on.
    m_gegrepen = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (m_gegrepen) grabMouse();
}

void SheetView::StuurDoor(QMouseEvent *event)
{
    Verwerk(event->type(), mapFromGlobal(event->globalPosition()), event->button(), event->buttons(),
            event->modifiers());
}

void SheetView::mousePressEvent(QMouseEvent *event)
{
    Verwerk(event->type(), event->position(), event->button(), event->buttons(), event->modifiers());
}

void SheetView::mouseMoveEvent(QMouseEvent *event)
{
    Verwerk(event->type(), event->position(), event->button(), event->buttons(), event->modifiers());
}

void SheetView::mouseReleaseEvent(QMouseEvent *event)
{
    Verwerk(event->type(), event->position(), event->button(), event->buttons(), event->modifiers());
}

void SheetView::Verwerk(QEvent::Type type, QPointF pixels, Qt::MouseButton button, Qt::MouseButtons buttons,
                        Qt::KeyboardModifiers modifiers)
{
    // A double-click's second press comes as its own event; the sheet knows only presses.
    if (type == QEvent::MouseButtonDblClick) type = QEvent::MouseButtonPress;
    const QPointF twips = NaarTwips(pixels);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (m_vast && m_doel.soort == Treffer::Soort::Element && !Bestaat(m_doel.control)) {
        // The design was rebuilt while a button was held (undo, redo, opening): the control is gone.
        m_vast = false;
        m_doel = Treffer();
    }
    // Whoever got the button press keeps the mouse until the last button is released.
    Treffer doel = m_vast ? m_doel : ZoekOp(twips);
    if (type == QEvent::MouseButtonPress && !m_vast) {
        m_vast = true;
        m_doel = doel;
    }
    switch (doel.soort) {
    case Treffer::Soort::Handle: {
        // Handles are followed in sheet twips: they move while they resize the component.
        if (type == QEvent::MouseButtonPress)
            m_blad.handles().MouseDown(doel.handle, twips.x(), twips.y());
        else if (type == QEvent::MouseMove)
            m_blad.handles().MouseMove(doel.handle, twips.x(), twips.y());
        else
            m_blad.handles().MouseUp(doel.handle, twips.x(), twips.y());
        break;
    }
    case Treffer::Soort::Element: {
        ElementControl &control = *doel.control;
        const QPointF lokaal = twips - OpBlad(control);
        // Which button a move carries: the one held (the sheet applies the control's own hand-over rules).
        const Qt::MouseButton knop = type == QEvent::MouseMove
                                         ? (buttons.testFlag(Qt::LeftButton)    ? Qt::LeftButton
                                            : buttons.testFlag(Qt::RightButton) ? Qt::RightButton
                                                                                : Qt::NoButton)
                                         : button;
        if (type == QEvent::MouseButtonPress)
            m_blad.slepen().ElementMouseDown(control, knop, shift, lokaal.x(), lokaal.y());
        else if (type == QEvent::MouseMove)
            m_blad.slepen().ElementMouseMove(control, knop, shift, lokaal.x(), lokaal.y());
        else {
            m_blad.slepen().ElementMouseUp(control, knop, shift, lokaal.x(), lokaal.y());
            // Dropped on a palette the component is gone, while another button may still be held: the
            // rest of that press must not reach it.
            if (!Bestaat(doel.control)) {
                m_vast = false;
                m_doel = Treffer();
            }
        }
        break;
    }
    case Treffer::Soort::Blad:
        if (type == QEvent::MouseButtonPress)
            m_blad.slepen().SheetMouseDown(button, twips.x(), twips.y());
        else if (type == QEvent::MouseMove)
            m_blad.slepen().SheetMouseMove(buttons.testFlag(Qt::LeftButton) ? Qt::LeftButton : Qt::NoButton,
                                           twips.x(), twips.y());
        else
            m_blad.slepen().SheetMouseUp(button, twips.x(), twips.y());
        break;
    }
    if (type == QEvent::MouseButtonRelease && buttons == Qt::NoButton) {
        // The control may be gone now (dropped on a palette): forget it before anything else.
        m_vast = false;
        m_doel = Treffer();
        if (m_overgenomen) {
            m_overgenomen = false;
            if (m_gegrepen) releaseMouse();
            m_gegrepen = false;
        }
    }
    ZetCursor(m_vast ? m_doel : ZoekOp(twips));
    update();
    emit muisVerwerkt();
}

void SheetView::ZetCursor(const Treffer &onder)
{
    if (m_blad.meetlint().Actief())
        setCursor(Qt::CrossCursor);
    else if (onder.soort == Treffer::Soort::Handle)
        setCursor(m_blad.handles().Cursor(onder.handle));
    else
        setCursor(Qt::ArrowCursor);
}
