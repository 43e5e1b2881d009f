#include "sheet/ui/sheet_view.h"
#include "elements/control_array.h"
#include "elements/control_arrays.h"
#include "elements/element_control.h"
#include "sheet/bladregels.h"
#include "sheet/bladtekening.h"
#include "sheet/handles.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <limits>

namespace
{

using Bladtekening::Afgerond;
using Bladtekening::Omhoog;

// Pictures painted anew for a new zoom within one paint, before the rest waits for the next.
constexpr qint64 kSchildertijdMs = 10;

} // namespace

SheetView::SheetView(Ontwerpblad &blad, ElementControl &picture1, QWidget *parent)
    : QWidget(parent), m_blad(blad), m_picture1(picture1), m_toetsen(blad)
{
    setObjectName(QStringLiteral("Picture1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Controls get their mouse moves without a button too (the handles set the pointer on hover).
    setMouseTracking(true);
    // A click on the sheet takes the focus from an inner-size box, which applies what was typed there
    // to the component that was selected while it was typed.
    setFocusPolicy(Qt::ClickFocus);
}

void SheetView::ZetTransform(const Bladtransform &transform)
{
    m_transform = transform;
    m_blad.handles().ZetTwipsPerPixel(m_transform.TwipsPerPixel());
    update();
    emit transformGewijzigd();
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
        // The picture stands behind the sheet at the window's own scale: it does not zoom.
        const QRectF doel(m_achtergrondRect.topLeft() / kTwipsPerPixel,
                          m_achtergrondRect.bottomRight() / kTwipsPerPixel);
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
    const double tpp = m_transform.TwipsPerPixel();
    const bool zelfde = !c.beeld.isNull() && c.parts.isSharedWith(control.parts()) &&
                        c.breedte == control.Width() && c.hoogte == control.Height();
    if (zelfde && c.twipsPerPixel == tpp) return c.beeld;
    if (zelfde && m_tekentijd.isValid() && m_tekentijd.elapsed() > kSchildertijdMs) {
        // Shown stretched for now: a pixel ratio that makes the old picture as large as the new one.
        const double breed = Omhoog(control.Width(), tpp);
        if (c.beeld.width() > 0 && breed > 0) c.beeld.setDevicePixelRatio(c.beeld.width() / breed);
        m_nogTeSchilderen = true;
        return c.beeld;
    }
    QImage beeld = Bladtekening::Onderdeelbeeld(control, devicePixelRatioF(), tpp);
    c.parts = control.parts();
    c.breedte = control.Width();
    c.hoogte = control.Height();
    c.twipsPerPixel = tpp;
    c.beeld = beeld;
    return c.beeld;
}

void SheetView::TekenGehost(QPainter &p, const ElementControl &container, QPointF origineTwips,
                            const QRect &buitenClip)
{
    Bladtekening::TekenGehost(
        p, container, origineTwips, buitenClip,
        [this](const ElementControl &c) -> const QImage & { return Beeld(c); }, m_transform.TwipsPerPixel());
}

void SheetView::TekenOverlays(QPainter &p)
{
    p.save();
    p.scale(1.0 / m_transform.TwipsPerPixel(), 1.0 / m_transform.TwipsPerPixel());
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
    m_tekentijd.start();
    m_nogTeSchilderen = false;
    if (!m_kept.isNull())
        p.drawImage(gebied, m_kept,
                    QRectF(QPointF(gebied.topLeft()) * m_kept.devicePixelRatio(),
                           QSizeF(gebied.size()) * m_kept.devicePixelRatio()));
    else
        p.fillRect(gebied, Qt::white);
    // From here the painter works in the sheet's pixels: its corner where the transform puts it.
    const double tpp = m_transform.TwipsPerPixel();
    const QPoint hoek = m_transform.NaarPixels(QPointF(0, 0)).toPoint();
    p.save();
    p.translate(hoek);
    const QRect bladGebied = gebied.translated(-hoek);
    // Beyond the usable extent the sheet cannot hold a design: grey, under whatever is dragged there.
    const int grens = Afgerond(kBruikbareMaat, tpp);
    const QColor onbruikbaar(0xC8, 0xC8, 0xC8);
    constexpr int ver = std::numeric_limits<int>::max() / 4;
    const QRect buiten[] = {
        QRect(QPoint(grens, -ver), QPoint(ver, ver)), QRect(QPoint(-ver, grens), QPoint(ver, ver)),
        QRect(QPoint(-ver, -ver), QPoint(-1, ver)), QRect(QPoint(-ver, -ver), QPoint(ver, -1))};
    for (const QRect &r : buiten)
        if (const QRect deel = r & bladGebied; !deel.isEmpty()) p.fillRect(deel, onbruikbaar);
    // The start grid is a shape: the components lie over it.
    if (m_blad.raster().Zichtbaar()) {
        p.save();
        p.scale(1.0 / tpp, 1.0 / tpp);
        QPen stip(Qt::black, 1, Qt::DotLine);
        stip.setCosmetic(true);
        p.setPen(stip);
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_blad.raster().Rect());
        p.restore();
    }
    TekenGehost(p, m_picture1, QPointF(), bladGebied);
    TekenOverlays(p);
    p.restore();
    // Pictures of controls that were not drawn this time belong to hidden or removed controls.
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (it->second.generatie != m_generatie && gebied.contains(rect()))
            it = m_cache.erase(it);
        else
            ++it;
    }
    if (m_nogTeSchilderen) QTimer::singleShot(0, this, [this] { update(); });
    m_tekentijd.invalidate();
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
            vlak += NaarPixels(QRectF(c->Left(), c->Top(), c->Width(), c->Height())).toAlignedRect();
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

void SheetView::wheelEvent(QWheelEvent *event)
{
    const QPoint stappen = event->angleDelta() / 120;
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        if (stappen.y() == 0) return;
        Bladtransform t = m_transform;
        t.ZoomOm(t.Stap(stappen.y() > 0 ? 1 : -1), event->position());
        ZetTransform(t);
    } else {
        // A notch scrolls a tenth of the view.
        const bool opzij = event->modifiers().testFlag(Qt::ShiftModifier);
        const QPointF pixels = opzij ? QPointF(-event->angleDelta().y() * width() / 1200.0, 0)
                                     : QPointF(-event->angleDelta().x() * width() / 1200.0,
                                               -event->angleDelta().y() * height() / 1200.0);
        if (pixels.isNull()) return;
        Bladtransform t = m_transform;
        t.Verschuif(pixels, size());
        ZetTransform(t);
    }
    event->accept();
}

bool SheetView::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *toets = static_cast<QKeyEvent *>(event);
        if (toets->key() == Qt::Key_Tab || toets->key() == Qt::Key_Backtab) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            return true;
        }
    }
    return QWidget::event(event);
}

void SheetView::keyPressEvent(QKeyEvent *event)
{
    const bool groot = event->modifiers().testFlag(Qt::ShiftModifier);
    bool gedaan = true;
    switch (event->key()) {
    case Qt::Key_Left:
        m_toetsen.Verschuif(-1, 0, groot);
        break;
    case Qt::Key_Right:
        m_toetsen.Verschuif(1, 0, groot);
        break;
    case Qt::Key_Up:
        m_toetsen.Verschuif(0, -1, groot);
        break;
    case Qt::Key_Down:
        m_toetsen.Verschuif(0, 1, groot);
        break;
    case Qt::Key_Tab:
        m_toetsen.Volgende(false);
        break;
    case Qt::Key_Backtab:
        m_toetsen.Volgende(true);
        break;
    case Qt::Key_Escape:
        m_toetsen.WisSelectie();
        break;
    default:
        gedaan = false;
    }
    if (!gedaan) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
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
