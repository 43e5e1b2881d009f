// The per-type table of the control contract: the properties each control type has, their defaults,
// the keys they are saved under and the steps their setters run.
#include "elements/element_control.h"
#include <utility>

namespace
{

using P = ControlProperty;
using S = SetterStep;

// The bag key of each property equals its enum name, except houtsoort, which is saved as
// "Houtsoort". A value outside the enum gives an empty key.
QString key(P p)
{
    switch (p) {
    case P::Soort:
        return QStringLiteral("Soort");
    case P::Kleur:
        return QStringLiteral("Kleur");
    case P::houtsoort:
        return QStringLiteral("Houtsoort");
    case P::Beslag:
        return QStringLiteral("Beslag");
    case P::Scharnieren:
        return QStringLiteral("Scharnieren");
    case P::Status:
        return QStringLiteral("Status");
    case P::Glas:
        return QStringLiteral("Glas");
    case P::Detail:
        return QStringLiteral("Detail");
    case P::Koptekst:
        return QStringLiteral("Koptekst");
    case P::Kopkleur:
        return QStringLiteral("Kopkleur");
    case P::Aparaat:
        return QStringLiteral("Aparaat");
    case P::Enabled:
        return QStringLiteral("Enabled");
    }
    return {};
}

// A saved property takes its bag key from key(); unsaved gives an empty key, which the description
// marks as not written to the bag.
PropertyDescription saved(P p, QVariant def, QList<S> steps = {})
{
    return PropertyDescription{p, std::move(def), key(p), std::move(steps)};
}

PropertyDescription unsaved(P p, QVariant def, QList<S> steps = {})
{
    return PropertyDescription{p, std::move(def), QString(), std::move(steps)};
}

// The default wood for every type that defaults houtsoort; cntDeur defaults it to an empty text,
// which the picture-name step turns into "grenen".
const QString kGrenen = QStringLiteral("grenen");

// The four front controls share hardware, state and glass; they differ in their setter steps.
QList<ControlTypeDescription> buildDescriptions()
{
    QList<ControlTypeDescription> d;
    // The returned reference is d.last(), valid only until the next add, which is why the flags of
    // cntPootje and cntTafelpoot are set straight after their add.
    auto add = [&](QString type, QList<PropertyDescription> props,
                   bool label = false) -> ControlTypeDescription & {
        ControlTypeDescription t;
        t.typeName = std::move(type);
        t.properties = std::move(props);
        t.groupLabel = label;
        d.append(t);
        return d.last();
    };

    // Door: Soort and Glas lay out before reloading pictures, in that order. houtsoort is unsaved
    // here, so a door's wood never reaches the bag. Beslag defaults to 4, as on the other
    // hardware-carrying fronts.
    add(QStringLiteral("cntDeur"),
        {saved(P::Soort, 1, {S::Layout, S::Pictures}), saved(P::Kleur, 0, {S::Pictures}),
         unsaved(P::houtsoort, QString(), {S::Pictures}), saved(P::Beslag, 4, {S::Hardware}),
         saved(P::Scharnieren, 0, {S::HingePictures}), saved(P::Status, 0, {S::Layout}),
         saved(P::Glas, 0, {S::Layout, S::Pictures}), saved(P::Enabled, false)},
        true);
    // Flap: the only type whose wood reloads pictures only when the new value differs from the
    // stored one.
    add(QStringLiteral("cntKlep"),
        {saved(P::Soort, 1, {S::Layout, S::Pictures}), saved(P::Kleur, 0, {S::Pictures}),
         saved(P::houtsoort, kGrenen, {S::PicturesWhenChanged}), saved(P::Beslag, 4, {S::Hardware}),
         saved(P::Scharnieren, 0, {S::HingePictures}), saved(P::Status, 0, {S::Layout}),
         saved(P::Glas, 0, {S::Pictures}), saved(P::Enabled, false)},
        true);
    // Drawer: like the flap without Scharnieren and Status; Glas only reloads pictures.
    add(QStringLiteral("cntLade"),
        {saved(P::Soort, 1, {S::Layout, S::Pictures}), saved(P::Kleur, 0, {S::Pictures}),
         saved(P::houtsoort, kGrenen, {S::Pictures}), saved(P::Beslag, 4, {S::Hardware}),
         saved(P::Glas, 0, {S::Pictures}), saved(P::Enabled, false)},
        true);
    // Shutter: Soort and Status both go through the control's own step, with no layout or picture
    // step from the table.
    add(QStringLiteral("cntRolluik"),
        {saved(P::Soort, 0, {S::Own}), saved(P::Kleur, 0, {S::Pictures}),
         saved(P::houtsoort, kGrenen, {S::Pictures}), saved(P::Beslag, 4, {S::Hardware}),
         saved(P::Status, 0, {S::Own}), saved(P::Enabled, false)},
        true);
    // Open compartment: no hardware, and a new one starts Enabled (true), unlike the fronts above.
    add(QStringLiteral("cntOpenvak"),
        {saved(P::Soort, 1, {S::Pictures}), saved(P::Kleur, 0, {S::Pictures}),
         saved(P::houtsoort, kGrenen, {S::Pictures}), saved(P::Enabled, true)},
        true);
    // Shelf: Soort runs the own step first, then pictures, then layout. No group label.
    add(QStringLiteral("cntPlank"),
        {saved(P::Soort, 0, {S::Own, S::Pictures, S::Layout}), saved(P::Kleur, 0, {S::Pictures}),
         saved(P::houtsoort, kGrenen, {S::Pictures}), saved(P::Enabled, false)});
    add(QStringLiteral("cntPlint"), {saved(P::Soort, 0, {S::Layout}), saved(P::Kleur, 0, {S::Pictures}),
                                     saved(P::houtsoort, kGrenen, {S::Pictures}), saved(P::Enabled, false)});
    add(QStringLiteral("cntKoplijst"),
        {saved(P::Soort, 0, {S::Pictures, S::Layout}), saved(P::Kleur, 0, {S::Pictures}),
         saved(P::houtsoort, kGrenen, {S::Pictures}), saved(P::Enabled, false)});
    // Feet lay out even while Form5 is the active window.
    add(QStringLiteral("cntPootje"), {saved(P::Soort, 0, {S::Own}), saved(P::Kleur, 0, {S::Pictures}),
                                      saved(P::houtsoort, kGrenen, {S::Pictures}), saved(P::Enabled, false)})
        .layoutWhileForm5 = true;
    {
        // Table leg: Soort defaults to the text "1" and soortIsText makes it a text property.
        // Detail is saved but runs no step, so setting it only stores and marks it.
        ControlTypeDescription &t =
            add(QStringLiteral("cntTafelpoot"),
                {saved(P::Soort, QStringLiteral("1"), {S::Pictures, S::Layout}),
                 saved(P::Kleur, 0, {S::Pictures}), saved(P::houtsoort, kGrenen, {S::Pictures}),
                 saved(P::Detail, 0), saved(P::Enabled, false)});
        t.layoutWhileForm5 = true;
        t.soortIsText = true;
    }
    // Top: Soort, Kleur and houtsoort all go only through the own step.
    add(QStringLiteral("cntBlad"),
        {saved(P::Soort, 0, {S::Own}), saved(P::Kleur, 0, {S::Own}), saved(P::houtsoort, kGrenen, {S::Own}),
         saved(P::Detail, 0), saved(P::Enabled, true)});
    // Worktop: Soort is unsaved, so it is not written to the bag, while a change still lays out.
    add(QStringLiteral("cntWerkblad"),
        {unsaved(P::Soort, 0, {S::Layout}), saved(P::Kleur, 0, {S::Pictures}),
         saved(P::houtsoort, kGrenen, {S::Pictures}), saved(P::Enabled, false)});
    // Back: houtsoort is saved but has no step, so a change neither reloads pictures nor lays out;
    // Koptekst and Kopkleur go through the own step.
    add(QStringLiteral("cntAchterkant"),
        {unsaved(P::Soort, 0), saved(P::Kleur, 0, {S::Pictures}), saved(P::houtsoort, kGrenen),
         saved(P::Koptekst, QString(), {S::Own}), saved(P::Kopkleur, 0, {S::Own}), saved(P::Enabled, true)});
    // Ornament: Kleur reloads pictures and then lays out; Soort is unsaved and runs nothing.
    add(QStringLiteral("cntOrnament"),
        {unsaved(P::Soort, 0), saved(P::Kleur, 0, {S::Pictures, S::Layout}),
         saved(P::houtsoort, kGrenen, {S::Pictures}), saved(P::Enabled, true)});
    // Book and appliance types have no colour or wood; the appliance's Aparaat defaults to
    // "audiotv" and runs no step.
    add(QStringLiteral("cntBoek"), {saved(P::Soort, 1, {S::Own}), saved(P::Enabled, true)});
    add(QStringLiteral("cntAparatuur"),
        {saved(P::Soort, 1, {S::Own}), saved(P::Aparaat, QStringLiteral("audiotv")),
         saved(P::Enabled, true)});
    return d;
}

const QList<ControlTypeDescription> &descriptions()
{
    // Built on first use and kept for the program's life, so pointers into it (such as a control's
    // description) stay valid.
    static const QList<ControlTypeDescription> all = buildDescriptions();
    return all;
}

} // namespace

const PropertyDescription *ControlTypeDescription::find(ControlProperty p) const
{
    // First matching property, or nullptr when the type lacks it; has() depends on that nullptr.
    for (const PropertyDescription &d : properties)
        if (d.property == p) return &d;
    return nullptr;
}

const ControlTypeDescription &DescribeControlType(const QString &typeName)
{
    // Linear search by exact type name. An unknown name gets one static empty description: no
    // properties and every flag false.
    for (const ControlTypeDescription &t : descriptions())
        if (t.typeName == typeName) return t;
    static const ControlTypeDescription none;
    return none;
}

QString PropertyKey(ControlProperty p)
{
    // One key per property for every type, whether or not that type saves it: Soort gives "Soort"
    // even for cntWerkblad.
    return key(p);
}
