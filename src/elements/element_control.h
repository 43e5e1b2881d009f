#pragma once
// Base of every element control: a plain model with properties, twip geometry, child parts,
// a container and a front-to-back order. Controls never paint; one view draws their parts.
#include "elements/control_part.h"
#include "elements/control_picture_source.h"
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <vector>

// The common properties of the element controls.
enum class ControlProperty {
    Soort,
    Kleur,
    houtsoort,
    Beslag,
    Scharnieren,
    Status,
    Glas,
    Detail,
    Koptekst,
    Kopkleur,
    Aparaat,
    Enabled
};

// What a property setter does after storing the value, in the order listed for the control type.
enum class SetterStep {
    Layout,              // Resize: reposition every child (skipped while Form5 is active)
    Pictures,            // loadPictures(): re-fetch every child picture
    PicturesWhenChanged, // loadPictures() only when the new value differs from the stored one
    HingePictures,       // loadHingePictures()
    Hardware,            // applyBeslag(): fill the hardware pictures for the new code
    Own                  // ownStep(property): the control's own behaviour (subclass)
};

// One property of one control type: default of a new control, key in the property bag
// (empty = not saved) and the setter's steps.
struct PropertyDescription {
    ControlProperty property;
    QVariant defaultValue;
    QString key;
    QList<SetterStep> steps;
};

// Everything the contract says about one control type.
struct ControlTypeDescription {
    QString typeName;
    QList<PropertyDescription> properties;
    bool groupLabel = false;       // carries `lblGroep`
    bool layoutWhileForm5 = false; // lays out even while Form5 is the active window
    bool soortIsText = false;      // `Soort` is a text (table leg)

    const PropertyDescription *find(ControlProperty p) const;
    bool has(ControlProperty p) const { return find(p) != nullptr; }
};

// The description of a control type ("cntDeur" ...); an unknown type has no properties.
const ControlTypeDescription &DescribeControlType(const QString &typeName);

// The bag key of a property ("Houtsoort" for houtsoort), as every type that saves it uses it.
QString PropertyKey(ControlProperty p);

class ElementControl
{
  public:
    // typeName is the control type ("cntDeur"); arrayName and index place it in its control array.
    // A subclass finishes with finishConstruction(), which runs Initialize and InitProperties.
    ElementControl(QString typeName, QString arrayName, int index);
    virtual ~ElementControl();
    ElementControl(const ElementControl &) = delete;
    ElementControl &operator=(const ElementControl &) = delete;

    const QString &typeName() const { return m_typeName; }
    const QString &arrayName() const { return m_arrayName; }
    int index() const { return m_index; }
    const ControlTypeDescription &description() const { return *m_description; }

    // Where pictures and design-window state come from. Attaching a source to a control that has
    // not loaded its pictures yet runs its Initialize picture load now (still before any property
    // is set, as the sheet attaches right after creating the control).
    void setPictureSource(const ControlPictureSource *source);
    const ControlPictureSource *pictureSource() const { return m_source; }

    // Geometry in twips of the container. Changing the size runs the layout (Resize).
    double Left() const { return m_left; }
    double Top() const { return m_top; }
    double Width() const { return m_width; }
    double Height() const { return m_height; }
    void setLeft(double v) { m_left = v; }
    void setTop(double v) { m_top = v; }
    void setWidth(double v);
    void setHeight(double v);
    void Move(double left, double top, double width, double height);
    QRectF rect() const { return QRectF(m_left, m_top, m_width, m_height); }

    bool Visible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }

    // Container: the sheet (itself a plain ElementControl named "Picture1") or a host control.
    // nullptr only for the sheet and for controls not yet placed. Children are clipped to it.
    ElementControl *container() const { return m_container; }
    void setContainer(ElementControl *host);
    // Controls hosted by this one, back to front.
    const std::vector<ElementControl *> &children() const { return m_children; }
    // The part of this control, in its own twips, through which the controls it hosts are seen;
    // the whole control unless a closed leaf covers part of the interior (sliding doors).
    virtual QRectF Interieurvenster() const { return QRectF(0, 0, Width(), Height()); }
    // A size the control's own kind decides (an appliance at its real size): the user cannot change it,
    // and reading a design gives it back whatever the file holds.
    virtual bool BreedteVast() const { return false; }
    virtual bool HoogteVast() const { return false; }
    void ZOrderFront();
    void ZOrderBack();

    // Common properties. Each setter stores the value, runs the steps its type's description
    // lists for it, then marks the property as changed. Override ownStep/applyBeslag rather than
    // the setters.
    qint16 Soort() const { return m_soort; }
    virtual void setSoort(qint16 v);
    // Table legs carry `Soort` as a text ("1", "2a" ...).
    const QString &SoortTekst() const { return m_soortTekst; }
    virtual void setSoortTekst(const QString &v);
    qint16 Kleur() const { return m_kleur; }
    virtual void setKleur(qint16 v);
    const QString &houtsoort() const { return m_houtsoort; }
    virtual void sethoutsoort(const QString &v);
    qint16 Beslag() const { return m_beslag; }
    virtual void setBeslag(qint16 v);
    qint16 Scharnieren() const { return m_scharnieren; }
    virtual void setScharnieren(qint16 v);
    qint16 Status() const { return m_status; }
    virtual void setStatus(qint16 v);
    qint16 Glas() const { return m_glas; }
    virtual void setGlas(qint16 v);
    qint16 Detail() const { return m_detail; }
    virtual void setDetail(qint16 v);
    const QString &Koptekst() const { return m_koptekst; }
    virtual void setKoptekst(const QString &v);
    qint32 Kopkleur() const { return m_kopkleur; }
    virtual void setKopkleur(qint32 v);
    const QString &Aparaat() const { return m_aparaat; }
    virtual void setAparaat(const QString &v);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool v);

    // Properties set since creation or the last clearChanged() (the "property changed" mark).
    bool isChanged(ControlProperty p) const { return m_changed.contains(static_cast<int>(p)); }
    void clearChanged() { m_changed.clear(); }

    // Keyed property store: only the keys this control type saves.
    virtual QVariantMap WriteProperties() const;
    // Sets the fields from the bag without redrawing; a missing key gives the type's default.
    virtual void ReadProperties(const QVariantMap &bag);
    // Sets the fields to the type's defaults without redrawing (a new control).
    void InitProperties();

    // Read-only hardware geometry, whole twips in the control's coordinates (round half to even).
    // Hardware picture i (see hardwarePart); an index without a hardware picture gives 0.
    qint16 Beslagleft(int i) const;
    qint16 Beslagtop() const;
    qint16 Beslagwidth() const;
    qint16 Beslagheight() const;

    // Group label `lblGroep` (controls whose description has groupLabel). While shown it is the
    // front-most part: parts made or brought to the front later stay behind it.
    void Showgroep(qint16 nummer);
    void Hidegroep();

    // Child parts, back to front: the last part is drawn in front.
    const QList<ControlPart> &parts() const { return m_parts; }
    const ControlPart &part(const QString &name, int index = 0) const;
    bool hasPart(const QString &name, int index = 0) const;

    // Resize: runs layout() unless Form5 is the active window (and the type does not lay out then).
    void Resize();
    // Re-positions every child part from the properties and size.
    virtual void layout() {}
    // Re-fetches every child picture from the picture libraries.
    virtual void loadPictures() {}
    // Re-fetches the hinge pictures (doors and flaps).
    virtual void loadHingePictures() {}

  protected:
    // Call last in every subclass constructor: puts `lblGroep` in front of the parts made so far,
    // runs Initialize (when a source is attached) and InitProperties.
    void finishConstruction();
    // Initialize's picture work, between two message pumps; default loadPictures().
    virtual void onInitialize() { loadPictures(); }
    // A setter step marked Own in the description.
    virtual void ownStep(ControlProperty) {}

    // --- Hardware (`Beslag`) ---
    // Hardware picture i for Beslagleft(i), and 0 for the first one (Beslagtop/width/height).
    // Default: none (returns nullptr).
    virtual const ControlPart *hardwarePart(int i) const;
    // The `Beslag` setter's picture step. Default: fillHardware(hardwarePartNames()).
    virtual void applyBeslag();
    // Every hardware child of the control as (name, index).
    virtual QList<QPair<QString, int>> hardwarePartNames() const { return {}; }
    // Code 0 gives every listed part the empty picture; another code gives each the design
    // window's hardware picture. Natural-size parts take the picture's size; an emptied part keeps
    // its last size.
    void fillHardware(const QList<QPair<QString, int>> &names);
    // The drawer's pair: both stretched; the first is sized to w × h. Returns whether the first
    // was already w wide before (the drawer lays out again when it was not).
    bool fillHardwareStretched(const QPair<QString, int> &first, const QPair<QString, int> &second, double w,
                               double h);
    // The shutter's pair by orientation: fills the pair and, when asked, brings both to the front.
    void fillHardwarePair(const QPair<QString, int> &first, const QPair<QString, int> &second,
                          bool bringToFront);

    // --- Pictures ---
    // The picture-name step: corrects an empty houtsoort to "grenen" (kept), then prefixes the
    // wood ("" for grenen) to base.
    QString pictureName(const QString &base);
    // Getelement(Kleur, pictureName(base)) from the source; empty without a source.
    Picture elementPicture(const QString &base);
    // Assigns a picture to a part; a natural part takes the picture's size (an empty picture
    // leaves the size as it was).
    void setPartPicture(ControlPart &part, const Picture &picture);

    // --- Parts ---
    // Returns the part, creating it (front-most) when missing. The reference is valid until
    // the next part is created or removed.
    ControlPart &ensurePart(const QString &name, int index, PartKind kind);
    // Same, but a missing part is created at the back (interiors behind everything).
    ControlPart &ensurePartAtBack(const QString &name, int index, PartKind kind);
    ControlPart *findPart(const QString &name, int index);
    const ControlPart *findPart(const QString &name, int index) const;
    void removePart(const QString &name, int index);
    void bringPartToFront(const QString &name, int index);
    void sendPartToBack(const QString &name, int index);
    // Parts of one name (a child array), by index.
    QList<int> partIndexes(const QString &name) const;
    // The interior behind a front: picture parts `name` 0, 1, ... In the romantic style they are
    // 420-twip strips over the width (created from part 0's picture as needed, the rest hidden);
    // otherwise part 0 alone covers the control.
    void layoutInteriorStrips(const QString &name, bool romantisch);

    const ControlPictureSource *source() const { return m_source; }

    qint16 m_soort = 0;
    QString m_soortTekst;
    qint16 m_kleur = 0;
    QString m_houtsoort;
    qint16 m_beslag = 0;
    qint16 m_scharnieren = 0;
    qint16 m_status = 0;
    qint16 m_glas = 0;
    qint16 m_detail = 0;
    QString m_koptekst;
    qint32 m_kopkleur = 0;
    QString m_aparaat;
    bool m_enabled = false;

  private:
    void detachFromContainer();
    // Position of `lblGroep` in the parts list while it is shown, else -1.
    qsizetype shownGroupLabel() const;
    void runSteps(ControlProperty p, bool valueChanged);
    void initialize();

    QString m_typeName;
    QString m_arrayName;
    int m_index;
    const ControlTypeDescription *m_description;
    const ControlPictureSource *m_source = nullptr;
    bool m_initialized = false;
    bool m_constructed = false;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = false;
    ElementControl *m_container = nullptr;
    std::vector<ElementControl *> m_children;
    QList<ControlPart> m_parts;
    QSet<int> m_changed;
};
