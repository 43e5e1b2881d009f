#pragma once
// Base of every element control: a plain model with properties, twip geometry, child parts,
// a container and a front-to-back order. Controls never paint; one view draws their parts.
#include "elements/control_part.h"
#include <QList>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <vector>

class ElementControl
{
public:
    // typeName is the control type ("cntDeur"); arrayName and index place it in its control array.
    ElementControl(QString typeName, QString arrayName, int index);
    virtual ~ElementControl();
    ElementControl(const ElementControl &) = delete;
    ElementControl &operator=(const ElementControl &) = delete;

    const QString &typeName() const { return m_typeName; }
    const QString &arrayName() const { return m_arrayName; }
    int index() const { return m_index; }

    // Geometry in twips of the container. Changing the size runs the layout.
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
    void ZOrderFront();
    void ZOrderBack();

    // Common properties. Subclasses override the setters to lay out or reload pictures.
    qint16 Soort() const { return m_soort; }
    virtual void setSoort(qint16 v) { m_soort = v; }
    qint16 Kleur() const { return m_kleur; }
    virtual void setKleur(qint16 v) { m_kleur = v; }
    const QString &houtsoort() const { return m_houtsoort; }
    virtual void sethoutsoort(const QString &v) { m_houtsoort = v; }
    qint16 Beslag() const { return m_beslag; }
    virtual void setBeslag(qint16 v) { m_beslag = v; }
    qint16 Scharnieren() const { return m_scharnieren; }
    virtual void setScharnieren(qint16 v) { m_scharnieren = v; }
    qint16 Status() const { return m_status; }
    virtual void setStatus(qint16 v) { m_status = v; }
    qint16 Glas() const { return m_glas; }
    virtual void setGlas(qint16 v) { m_glas = v; }
    qint16 Detail() const { return m_detail; }
    virtual void setDetail(qint16 v) { m_detail = v; }
    const QString &Koptekst() const { return m_koptekst; }
    virtual void setKoptekst(const QString &v) { m_koptekst = v; }
    qint32 Kopkleur() const { return m_kopkleur; }
    virtual void setKopkleur(qint32 v) { m_kopkleur = v; }
    const QString &Aparaat() const { return m_aparaat; }
    virtual void setAparaat(const QString &v) { m_aparaat = v; }
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool v) { m_enabled = v; }

    // Keyed property store (only the keys this control type saves).
    virtual QVariantMap WriteProperties() const;
    virtual void ReadProperties(const QVariantMap &bag);

    // Child parts, back to front: the last part is drawn in front.
    const QList<ControlPart> &parts() const { return m_parts; }
    const ControlPart &part(const QString &name, int index = 0) const;
    bool hasPart(const QString &name, int index = 0) const;

    // Re-positions every child part from the properties and size.
    virtual void layout() {}
    // Re-fetches every child picture from the picture libraries.
    virtual void loadPictures() {}

protected:
    // Returns the part, creating it (front-most) when missing. The reference is valid until
    // the next part is created or removed.
    ControlPart &ensurePart(const QString &name, int index, PartKind kind);
    ControlPart *findPart(const QString &name, int index);
    void removePart(const QString &name, int index);
    void bringPartToFront(const QString &name, int index);

    qint16 m_soort = 0;
    qint16 m_kleur = 0;
    QString m_houtsoort = QStringLiteral("grenen");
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

    QString m_typeName;
    QString m_arrayName;
    int m_index;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = false;
    ElementControl *m_container = nullptr;
    std::vector<ElementControl *> m_children;
    QList<ControlPart> m_parts;
};
