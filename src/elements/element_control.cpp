/*
 * Implements the behaviour shared by every element control: geometry, hosting of other controls,
 * the property setters, the saved property bag, the group label, and the picture and hardware
 * helpers that subclasses build on. The type description, looked up once at construction, decides
 * which properties are saved and which steps a setter runs afterwards: relayout, picture or hinge
 * reloads, hardware, or a subclass step. Construction ends in finishConstruction, which adds the
 * group label and then initializes, but initialization waits until a picture source is set. Layout
 * is skipped while the source reports form 5 active, unless the type allows it.
 */
#include "elements/element_control.h"
#include <QColor>
#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

using P = ControlProperty;

// Whole twips as the read-only hardware geometry reports them: round half to even, 16-bit.
qint16 wholeTwips(double v)
{
    // For example 12.5 gives 12 and 13.5 gives 14, while 40000 is clamped to 32767 before the
    // cast, so the narrowing never overflows.
    const double r = std::nearbyint(v);
    return static_cast<qint16>(std::clamp(r, double(std::numeric_limits<qint16>::min()),
                                          double(std::numeric_limits<qint16>::max())));
}

const QString kGroupLabel = QStringLiteral("lblGroep");
const QString kGrenen = QStringLiteral("grenen");

} // namespace

// The description is kept by address, so the object DescribeControlType returns has to outlive the
// control.
ElementControl::ElementControl(QString typeName, QString arrayName, int index)
    : m_typeName(std::move(typeName)), m_arrayName(std::move(arrayName)), m_index(index),
      m_description(&DescribeControlType(m_typeName))
{
}

ElementControl::~ElementControl()
{
    // Leaves the host's child list first, so the host keeps no pointer to this control once it is
    // destroyed.
    detachFromContainer();
    // Hosted controls outlive their host in the arrays; they fall back to no container.
    for (ElementControl *child : m_children)
        child->m_container = nullptr;
}

void ElementControl::finishConstruction()
{
    // A second call does nothing, so the group label, initialization and defaults are each applied
    // once.
    if (m_constructed) return;
    m_constructed = true;
    if (m_description->groupLabel) {
        ControlPart &label = ensurePart(kGroupLabel, 0, PartKind::Label);
        // The label starts hidden with the text 1; Showgroep later sets its number and size.
        label.text = QStringLiteral("1");
        label.fillColor = QColor(Qt::white); // window background
        label.filled = true;
        label.textColor = QColor(Qt::black); // window text
        label.bordered = true;
        label.alignment = Qt::AlignCenter;
        label.visible = false;
    }
    // Initialization comes first. InitProperties then only writes defaults into the fields and
    // runs no setter steps, so it causes no layout or picture load.
    initialize();
    InitProperties();
}

void ElementControl::initialize()
{
    // Without a source there is nothing to load yet; setPictureSource runs this later.
    if (m_initialized || !m_source) return;
    // Set before onInitialize so that a nested call during the pumped messages does not start it
    // again.
    m_initialized = true;
    // Pending window messages are let through both before and after the subclass's initialization.
    m_source->pump();
    onInitialize();
    m_source->pump();
}

void ElementControl::setPictureSource(const ControlPictureSource *source)
{
    // Before finishConstruction this only stores the source. After it, the first source starts
    // initialization, and later ones are only stored because m_initialized is already set.
    m_source = source;
    if (m_constructed) initialize();
}

void ElementControl::setWidth(double v)
{
    // Setting the current value does nothing, so there is no needless relayout.
    if (v == m_width) return;
    m_width = v;
    Resize();
}

void ElementControl::setHeight(double v)
{
    if (v == m_height) return;
    m_height = v;
    Resize();
}

void ElementControl::Move(double left, double top, double width, double height)
{
    // A new position alone never relayouts; only a change of width or height calls Resize.
    m_left = left;
    m_top = top;
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    Resize();
}

void ElementControl::Resize()
{
    // Without a source this always lays out; with one, it is skipped when the type's description
    // forbids layout during form 5 and form 5 is active.
    if (!m_description->layoutWhileForm5 && m_source && m_source->isForm5Active()) return;
    layout();
}

void ElementControl::detachFromContainer()
{
    if (!m_container) return;
    // Removes every occurrence of this control from the host's list before forgetting the host.
    auto &list = m_container->m_children;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    m_container = nullptr;
}

void ElementControl::setContainer(ElementControl *host)
{
    // Reattaching to the same host keeps the current z-order, a control cannot host itself, and
    // nullptr only detaches.
    if (host == m_container || host == this) return;
    detachFromContainer();
    m_container = host;
    // Appended last, so the painter draws the new child in front of its siblings.
    if (host) host->m_children.push_back(this);
}

void ElementControl::ZOrderFront()
{
    if (!m_container) return;
    auto &list = m_container->m_children;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Last in the list is painted last and so lies in front; ZOrderBack puts the control first,
    // behind every sibling.
    list.push_back(this);
}

void ElementControl::ZOrderBack()
{
    if (!m_container) return;
    auto &list = m_container->m_children;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.insert(list.begin(), this);
}

// --- Properties ---

void ElementControl::runSteps(ControlProperty p, bool valueChanged)
{
    // A property missing from the type's description runs no step but is still recorded as
    // changed.
    if (const PropertyDescription *d = m_description->find(p)) {
        // Steps run in the order the description lists them.
        for (SetterStep step : d->steps) {
            switch (step) {
            case SetterStep::Layout:
                Resize();
                break;
            case SetterStep::Pictures:
                loadPictures();
                break;
            case SetterStep::PicturesWhenChanged:
                // Only sethoutsoort passes a real change flag; every other setter passes true, so
                // for those this always reloads.
                if (valueChanged) loadPictures();
                break;
            case SetterStep::HingePictures:
                loadHingePictures();
                break;
            case SetterStep::Hardware:
                applyBeslag();
                break;
            case SetterStep::Own:
                ownStep(p);
                break;
            }
        }
    }
    // Records that the property has been set through a setter, whatever steps ran.
    m_changed.insert(static_cast<int>(p));
}

void ElementControl::setSoort(qint16 v)
{
    m_soort = v;
    // Both forms stay in step: setSoort(3) stores the text "3".
    m_soortTekst = QString::number(v);
    runSteps(P::Soort, true);
}

void ElementControl::setSoortTekst(const QString &v)
{
    m_soortTekst = v;
    // QString::toInt gives 0 when the text is not a whole number, so "3a" stores the number 0.
    m_soort = static_cast<qint16>(v.toInt());
    runSteps(P::Soort, true);
}

void ElementControl::setKleur(qint16 v)
{
    m_kleur = v;
    runSteps(P::Kleur, true);
}

void ElementControl::sethoutsoort(const QString &v)
{
    // Compared before assigning, so setting the same wood again does not trigger a
    // PicturesWhenChanged reload.
    const bool changed = v != m_houtsoort;
    m_houtsoort = v;
    runSteps(P::houtsoort, changed);
}

void ElementControl::setBeslag(qint16 v)
{
    m_beslag = v;
    runSteps(P::Beslag, true);
}

void ElementControl::setScharnieren(qint16 v)
{
    m_scharnieren = v;
    runSteps(P::Scharnieren, true);
}

void ElementControl::setStatus(qint16 v)
{
    m_status = v;
    runSteps(P::Status, true);
}

void ElementControl::setGlas(qint16 v)
{
    m_glas = v;
    runSteps(P::Glas, true);
}

void ElementControl::setDetail(qint16 v)
{
    m_detail = v;
    runSteps(P::Detail, true);
}

void ElementControl::setKoptekst(const QString &v)
{
    m_koptekst = v;
    runSteps(P::Koptekst, true);
}

void ElementControl::setKopkleur(qint32 v)
{
    m_kopkleur = v;
    runSteps(P::Kopkleur, true);
}

void ElementControl::setAparaat(const QString &v)
{
    m_aparaat = v;
    runSteps(P::Aparaat, true);
}

void ElementControl::setEnabled(bool v)
{
    m_enabled = v;
    runSteps(P::Enabled, true);
}

void ElementControl::InitProperties()
{
    // An empty bag makes every property take its description's default.
    ReadProperties(QVariantMap());
}

QVariantMap ElementControl::WriteProperties() const
{
    QVariantMap bag;
    for (const PropertyDescription &d : m_description->properties) {
        // A property without a save key is left out of the bag; ReadProperties gives it its
        // default again.
        if (d.key.isEmpty()) continue;
        switch (d.property) {
        case P::Soort:
            // Soort is saved in the form the type uses: text when soortIsText is set, the number
            // otherwise.
            if (m_description->soortIsText)
                bag.insert(d.key, m_soortTekst);
            else
                bag.insert(d.key, m_soort);
            break;
        case P::Kleur:
            bag.insert(d.key, m_kleur);
            break;
        case P::houtsoort:
            bag.insert(d.key, m_houtsoort);
            break;
        case P::Beslag:
            bag.insert(d.key, m_beslag);
            break;
        case P::Scharnieren:
            bag.insert(d.key, m_scharnieren);
            break;
        case P::Status:
            bag.insert(d.key, m_status);
            break;
        case P::Glas:
            bag.insert(d.key, m_glas);
            break;
        case P::Detail:
            bag.insert(d.key, m_detail);
            break;
        case P::Koptekst:
            bag.insert(d.key, m_koptekst);
            break;
        case P::Kopkleur:
            bag.insert(d.key, m_kopkleur);
            break;
        case P::Aparaat:
            bag.insert(d.key, m_aparaat);
            break;
        case P::Enabled:
            bag.insert(d.key, m_enabled);
            break;
        }
    }
    return bag;
}

void ElementControl::ReadProperties(const QVariantMap &bag)
{
    // Fields are assigned directly, without the setters, so reading a bag runs no layout, picture
    // or hardware step and marks nothing as changed.
    for (const PropertyDescription &d : m_description->properties) {
        // An unsaved property is never in the bag and keeps taking its default.
        const QVariant v = d.key.isEmpty() ? d.defaultValue : bag.value(d.key, d.defaultValue);
        switch (d.property) {
        case P::Soort:
            if (m_description->soortIsText) {
                m_soortTekst = v.toString();
                m_soort = static_cast<qint16>(m_soortTekst.toInt());
            } else {
                // A value that does not convert to a number, such as a non-numeric string, gives
                // 0.
                m_soort = static_cast<qint16>(v.toInt());
                m_soortTekst = QString::number(m_soort);
            }
            break;
        case P::Kleur:
            m_kleur = static_cast<qint16>(v.toInt());
            break;
        case P::houtsoort:
            m_houtsoort = v.toString();
            break;
        case P::Beslag:
            m_beslag = static_cast<qint16>(v.toInt());
            break;
        case P::Scharnieren:
            m_scharnieren = static_cast<qint16>(v.toInt());
            break;
        case P::Status:
            m_status = static_cast<qint16>(v.toInt());
            break;
        case P::Glas:
            m_glas = static_cast<qint16>(v.toInt());
            break;
        case P::Detail:
            m_detail = static_cast<qint16>(v.toInt());
            break;
        case P::Koptekst:
            m_koptekst = v.toString();
            break;
        case P::Kopkleur:
            m_kopkleur = static_cast<qint32>(v.toLongLong());
            break;
        case P::Aparaat:
            m_aparaat = v.toString();
            break;
        case P::Enabled:
            m_enabled = v.toBool();
            break;
        }
    }
}

// --- Hardware ---

const ControlPart *ElementControl::hardwarePart(int) const
{
    // The base type has no hardware part, so every Beslag geometry getter reports 0 unless a
    // subclass returns one.
    return nullptr;
}

qint16 ElementControl::Beslagleft(int i) const
{
    // Only the left edge depends on i; top, width and height always come from part 0.
    const ControlPart *p = hardwarePart(i);
    return p ? wholeTwips(p->rect.left()) : 0;
}

qint16 ElementControl::Beslagtop() const
{
    const ControlPart *p = hardwarePart(0);
    return p ? wholeTwips(p->rect.top()) : 0;
}

qint16 ElementControl::Beslagwidth() const
{
    const ControlPart *p = hardwarePart(0);
    return p ? wholeTwips(p->rect.width()) : 0;
}

qint16 ElementControl::Beslagheight() const
{
    const ControlPart *p = hardwarePart(0);
    return p ? wholeTwips(p->rect.height()) : 0;
}

void ElementControl::applyBeslag()
{
    fillHardware(hardwarePartNames());
}

void ElementControl::fillHardware(const QList<QPair<QString, int>> &names)
{
    // Beslag 0 means no hardware, so the parts get an empty picture, as they also do without a
    // source.
    const Picture pic =
        m_beslag == 0 ? Picture() : (m_source ? m_source->hardwarePicture(m_beslag) : Picture());
    for (const auto &n : names) {
        ControlPart &part = ensurePart(n.first, n.second, PartKind::Picture);
        // Natural parts take the picture's size here, other parts keep their rect.
        setPartPicture(part, pic);
    }
}

bool ElementControl::fillHardwareStretched(const QPair<QString, int> &first,
                                           const QPair<QString, int> &second, double w, double h)
{
    const Picture pic =
        m_beslag == 0 ? Picture() : (m_source ? m_source->hardwarePicture(m_beslag) : Picture());
    ControlPart &a = ensurePart(first.first, first.second, PartKind::Picture);
    a.natural = false;
    // Compared before resizing: true means part a already had width w. Only a is resized; b gets
    // the picture but keeps its rect.
    const bool wasWide = a.rect.width() == w;
    a.picture = pic;
    a.rect.setSize(QSizeF(w, h));
    ControlPart &b = ensurePart(second.first, second.second, PartKind::Picture);
    b.natural = false;
    b.picture = pic;
    return wasWide;
}

void ElementControl::fillHardwarePair(const QPair<QString, int> &first, const QPair<QString, int> &second,
                                      bool bringToFront)
{
    // Both parts get the same hardware picture for the current Beslag.
    fillHardware({first, second});
    if (bringToFront) {
        bringPartToFront(first.first, first.second);
        bringPartToFront(second.first, second.second);
    }
}

// --- Group label ---

void ElementControl::Showgroep(qint16 nummer)
{
    ControlPart *label = findPart(kGroupLabel, 0);
    // Types whose description has no group label never got this part, so Showgroep does nothing
    // for them.
    if (!label) return;
    label->text = QString::number(nummer);
    // The label covers the whole control at its current size; a later resize leaves it unchanged
    // until Showgroep runs again.
    label->rect = QRectF(0, 0, m_width, m_height);
    label->visible = true;
    // The number has to be readable over whatever the control shows: glazing bars, knobs, slats.
    bringPartToFront(kGroupLabel, 0);
}

void ElementControl::Hidegroep()
{
    if (ControlPart *label = findPart(kGroupLabel, 0)) label->visible = false;
}

qsizetype ElementControl::shownGroupLabel() const
{
    for (qsizetype i = 0; i < m_parts.size(); ++i)
        if (m_parts[i].index == 0 && m_parts[i].name == kGroupLabel) return m_parts[i].visible ? i : -1;
    return -1;
}

// --- Pictures ---

QString ElementControl::pictureName(const QString &base)
{
    // An empty wood type is stored as grenen, so later reads of m_houtsoort see grenen as well.
    if (m_houtsoort.isEmpty()) m_houtsoort = kGrenen;
    // Grenen pictures carry no prefix: base Deur gives "Deur" for grenen and "eikenDeur" for
    // houtsoort eiken.
    const QString prefix = m_houtsoort == kGrenen ? QString() : m_houtsoort;
    return prefix + base;
}

Picture ElementControl::elementPicture(const QString &base)
{
    const QString name = pictureName(base);
    // The library lookup is also keyed by m_kleur; without a source the result is an empty
    // picture.
    return m_source ? m_source->elementPicture(m_kleur, name) : Picture();
}

void ElementControl::setPartPicture(ControlPart &part, const Picture &picture)
{
    part.picture = picture;
    // Only a natural part is resized, and only to a non-empty picture, so an empty picture keeps
    // the old rect.
    if (part.natural && !picture.isEmpty()) part.rect.setSize(picture.sizeTwips());
}
