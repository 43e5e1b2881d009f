#pragma once
// The design sheet `Picture1` on screen: draws every visible element control through the sheet's
// transform (15 twips a pixel at 100%, zoomed from 25% to 400%) and hands the mouse and the keys to the
// sheet's handlers in twips.
#include "elements/control_part.h"
#include "pictures/picture.h"
#include "sheet/bladtransform.h"
#include "sheet/toetsbediening.h"
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRegion>
#include <QWidget>
#include <unordered_map>

class ElementControl;
class Ontwerpblad;

class SheetView : public QWidget
{
    Q_OBJECT
  public:
    static constexpr double kTwipsPerPixel = 15.0;

    SheetView(Ontwerpblad &blad, ElementControl &picture1, QWidget *parent = nullptr);

    // The background picture `Temppicture(1)`, drawn centred between the palettes.
    void setAchtergrond(const Picture &achtergrond);
    // Width of the palettes at either side, which the background is centred between.
    void setPaletBreedte(double twips) { m_paletBreedte = twips; }
    // Draws the kept image again: white, with the background picture stretched into it.
    void MaakAchtergrond();
    // Where the background picture lies on the sheet, in twips.
    QRectF AchtergrondRect() const { return m_achtergrondRect; }

    // The view's size in twips at 100%: the window lays its palettes out by it, and the start grid is
    // centred in it, whatever the zoom.
    double BladBreedte() const { return width() * kTwipsPerPixel; }
    double BladHoogte() const { return height() * kTwipsPerPixel; }

    // Sheet twips and the view's pixels, through the zoom.
    const Bladtransform &Transform() const { return m_transform; }
    void ZetTransform(const Bladtransform &transform);
    QPointF NaarTwips(QPointF pixels) const { return m_transform.NaarTwips(pixels); }
    QPointF NaarPixels(QPointF twips) const { return m_transform.NaarPixels(twips); }
    QRectF NaarPixels(const QRectF &twips) const { return m_transform.NaarPixels(twips); }

    // Draws the sheet's area gebied (pixels) with painter p: kept image, controls, grid, tape, handles.
    void TekenBlad(QPainter &p, const QRect &gebied);

    // What lies under a sheet point: a selection handle, an element control (the innermost hosted one)
    // or the empty sheet; lokaal is the point in the handle's or control's own twips.
    struct Treffer {
        enum class Soort { Blad, Handle, Element } soort = Soort::Blad;
        int handle = -1;
        ElementControl *control = nullptr;
        QPointF lokaal;
    };
    Treffer ZoekOp(QPointF twips) const;
    // Whether c is still one of the sheet's controls; compares addresses only, so c may be gone.
    bool Bestaat(const ElementControl *c) const;
    // Sheet position of a control's top-left corner (a hosted control adds its host's position).
    QPointF OpBlad(const ElementControl &control) const;
    // The pixels the visible components cover, as they are drawn.
    QRegion Onderdelenvlak() const;

    // A drag from a palette preview continues on the new control: this view takes the mouse and
    // routes the moves and the release of the held button to it. punt is in the control's twips.
    void NeemSleepOver(ElementControl *control, QPointF punt);
    bool SleepOvergenomen() const { return m_overgenomen; }
    // A palette preview that still holds the mouse passes its events on (global positions).
    void StuurDoor(QMouseEvent *event);

    // Cached control pictures: how many there are (bench and tests).
    int AantalInCache() const { return int(m_cache.size()); }

  signals:
    // A mouse handler of the sheet ran.
    void muisVerwerkt();
    // The zoom or the part of the sheet in view changed.
    void transformGewijzigd();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Ctrl+wheel zooms around the pointer; the wheel alone scrolls (with Shift sideways).
    void wheelEvent(QWheelEvent *event) override;
    // Tab belongs to the sheet's components, not to the window's focus chain.
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    // One control's own parts drawn at screen scale; valid while the control keeps the same parts
    // list (any change to a part detaches the list from the copy kept here) and the same size.
    struct Cache {
        QList<ControlPart> parts;
        double breedte = 0, hoogte = 0;
        double twipsPerPixel = 0; // the zoom it was painted for
        QImage beeld;
        unsigned generatie = 0;
    };
    const QImage &Beeld(const ElementControl &control);
    void TekenGehost(QPainter &p, const ElementControl &container, QPointF origineTwips, const QRect &clip);
    void TekenOverlays(QPainter &p);
    bool ZoekIn(const ElementControl &container, QPointF punt, Treffer &treffer) const;
    void Verwerk(QEvent::Type type, QPointF pixels, Qt::MouseButton button, Qt::MouseButtons buttons,
                 Qt::KeyboardModifiers modifiers);
    void ZetCursor(const Treffer &onder);

    Ontwerpblad &m_blad;
    ElementControl &m_picture1;
    Bladtransform m_transform;
    Toetsbediening m_toetsen;
    // A new zoom paints the pictures anew; a paint that has spent its time on that shows the rest from
    // the pictures of the old zoom, stretched, and paints again at once.
    QElapsedTimer m_tekentijd;
    bool m_nogTeSchilderen = false;
    Picture m_achtergrond;
    double m_paletBreedte = 2535;
    QImage m_kept;
    QRectF m_achtergrondRect;
    std::unordered_map<const ElementControl *, Cache> m_cache;
    unsigned m_generatie = 0;
    // The target of the held mouse button (VB's mouse capture), while one is held.
    bool m_vast = false;
    Treffer m_doel;
    bool m_overgenomen = false;
    bool m_gegrepen = false;
};
