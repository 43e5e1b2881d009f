/*
 * Checks behaviour shared by all element controls through RecordingControl, one class used for
 * every type, which logs the hooks each setter triggers. The type string alone selects what the
 * base class does. The tests cover saved and read properties per type, the steps each setter runs
 * in order, change marks, and layout held back while form5 is active. They also cover the first
 * picture load, picture naming by wood, hardware sizes, the group label and the mouse handover
 * table.
 */
#include "elements/element_control.h"
#include "elements/mouse_handover.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace
{

// A control of any type that records what its setters trigger, with the requests it makes.
struct RecordingControl : ElementControl {
    // Parts are made before finishConstruction, which runs the first picture load when a source is
    // present; src may be null so a control can exist before any source.
    RecordingControl(const QString &type, const ControlPictureSource *src = nullptr)
        : ElementControl(type, QStringLiteral("imgTest"), 0)
    {
        if (src) setPictureSource(src);
        ensurePart(QStringLiteral("bsl"), 0, PartKind::Picture).natural = true;
        ensurePart(QStringLiteral("bsl"), 1, PartKind::Picture).natural = true;
        finishConstruction();
    }
    QStringList log;
    QStringList initialNames;
    void layout() override { log << QStringLiteral("layout"); }
    // Records the wood-derived name, Soort and Kleur only on the first call, so a test sees the
    // values the first load ran with.
    void loadPictures() override
    {
        log << QStringLiteral("pictures");
        if (initialNames.isEmpty())
            initialNames << pictureName(QStringLiteral("lade5")) << QString::number(Soort())
                         << QString::number(Kleur());
    }
    void loadHingePictures() override { log << QStringLiteral("hinges"); }
    void ownStep(ControlProperty) override { log << QStringLiteral("own"); }
    // Logs, then still runs the base applyBeslag so the hardware pictures and sizes get set.
    void applyBeslag() override
    {
        log << QStringLiteral("hardware");
        ElementControl::applyBeslag();
    }
    QList<QPair<QString, int>> hardwarePartNames() const override { return {{"bsl", 0}, {"bsl", 1}}; }
    // Only indices 0 and 1 exist; any other index gives nullptr.
    const ControlPart *hardwarePart(int i) const override
    {
        return i == 0 || i == 1 ? &part(QStringLiteral("bsl"), i) : nullptr;
    }
    QString name(const QString &base) { return pictureName(base); }
    // A new part each time, made as a layout makes one: in front.
    void addPartInFront() { ensurePart(QStringLiteral("slat"), ++slats, PartKind::Picture); }
    int slats = 0;
};

struct SavedCase {
    const char *type;
    QVariantMap bag; // exactly what a new control of the type saves
};

TEST(ControlContract, NewControlSavesExactlyItsKeysWithDefaults)
{
    // Keys differ by type: a door saves no Houtsoort, a table leg saves Soort as the text 1 and a
    // worktop saves no Soort; only some types default Enabled to true.
    const std::vector<SavedCase> cases = {
        {"cntDeur",
         {{"Soort", 1},
          {"Kleur", 0},
          {"Beslag", 4},
          {"Scharnieren", 0},
          {"Status", 0},
          {"Glas", 0},
          {"Enabled", false}}},
        {"cntKlep",
         {{"Soort", 1},
          {"Kleur", 0},
          {"Houtsoort", "grenen"},
          {"Beslag", 4},
          {"Scharnieren", 0},
          {"Status", 0},
          {"Glas", 0},
          {"Enabled", false}}},
        {"cntLade",
         {{"Soort", 1},
          {"Kleur", 0},
          {"Houtsoort", "grenen"},
          {"Beslag", 4},
          {"Glas", 0},
          {"Enabled", false}}},
        {"cntRolluik",
         {{"Soort", 0},
          {"Kleur", 0},
          {"Houtsoort", "grenen"},
          {"Beslag", 4},
          {"Status", 0},
          {"Enabled", false}}},
        {"cntOpenvak", {{"Soort", 1}, {"Kleur", 0}, {"Houtsoort", "grenen"}, {"Enabled", true}}},
        {"cntPlank", {{"Soort", 0}, {"Kleur", 0}, {"Houtsoort", "grenen"}, {"Enabled", false}}},
        {"cntPootje", {{"Soort", 0}, {"Kleur", 0}, {"Houtsoort", "grenen"}, {"Enabled", false}}},
        {"cntTafelpoot",
         {{"Soort", "1"}, {"Kleur", 0}, {"Houtsoort", "grenen"}, {"Detail", 0}, {"Enabled", false}}},
        {"cntBlad", {{"Soort", 0}, {"Kleur", 0}, {"Houtsoort", "grenen"}, {"Detail", 0}, {"Enabled", true}}},
        {"cntWerkblad", {{"Kleur", 0}, {"Houtsoort", "grenen"}, {"Enabled", false}}},
        {"cntAchterkant",
         {{"Kleur", 0}, {"Houtsoort", "grenen"}, {"Koptekst", ""}, {"Kopkleur", 0}, {"Enabled", true}}},
        {"cntOrnament", {{"Kleur", 0}, {"Houtsoort", "grenen"}, {"Enabled", true}}},
        {"cntBoek", {{"Soort", 1}, {"Enabled", true}}},
        {"cntAparatuur", {{"Soort", 1}, {"Aparaat", "audiotv"}, {"Enabled", true}}},
    };
    for (const SavedCase &c : cases) {
        RecordingControl control(QString::fromLatin1(c.type));
        const QVariantMap bag = control.WriteProperties();
        // A QVariantMap keeps its keys sorted, so this compares the exact key sets; values are
        // compared as strings, so the number 1 and the text 1 match.
        EXPECT_EQ(bag.keys(), c.bag.keys()) << c.type;
        for (auto it = c.bag.begin(); it != c.bag.end(); ++it)
            EXPECT_EQ(bag.value(it.key()).toString(), it.value().toString())
                << c.type << " " << it.key().toStdString();
    }
}

TEST(ControlContract, ReadPropertiesTakesDefaultsForMissingKeysAndIgnoresUnsavedOnes)
{
    RecordingControl door(QStringLiteral("cntDeur"));
    // Missing keys take the type's defaults, such as Beslag 4.
    door.ReadProperties({{"Soort", 14}, {"Houtsoort", "eiken"}, {"Enabled", true}});
    EXPECT_EQ(door.Soort(), 14);
    EXPECT_EQ(door.Beslag(), 4);
    EXPECT_EQ(door.houtsoort(), QString()); // a door does not keep its wood in the bag
    EXPECT_TRUE(door.Enabled());
    EXPECT_TRUE(door.log.isEmpty()); // reading never redraws

    RecordingControl leg(QStringLiteral("cntTafelpoot"));
    // A table leg keeps Soort as text, so 2a survives a save.
    leg.ReadProperties({{"Soort", "2a"}});
    EXPECT_EQ(leg.SoortTekst(), QStringLiteral("2a"));
    EXPECT_EQ(leg.WriteProperties().value("Soort").toString(), QStringLiteral("2a"));

    RecordingControl back(QStringLiteral("cntAchterkant"));
    back.ReadProperties({{"Kopkleur", 0x00FF00FF}, {"Koptekst", "Kast"}});
    EXPECT_EQ(back.Kopkleur(), 0x00FF00FF);
    EXPECT_EQ(back.WriteProperties().value("Koptekst").toString(), QStringLiteral("Kast"));
}

struct StepCase {
    const char *type;
    const char *setter;
    QStringList steps;
};

// Maps a setter name to one call with a value that differs from the defaults, except houtsoort
// same, which sets the wood already held.
void Apply(RecordingControl &c, const QString &setter)
{
    if (setter == "Soort")
        c.setSoort(2);
    else if (setter == "SoortTekst")
        c.setSoortTekst("3");
    else if (setter == "Kleur")
        c.setKleur(1);
    else if (setter == "houtsoort")
        c.sethoutsoort("eiken");
    else if (setter == "houtsoort same")
        c.sethoutsoort(c.houtsoort());
    else if (setter == "Glas")
        c.setGlas(1);
    else if (setter == "Status")
        c.setStatus(1);
    else if (setter == "Scharnieren")
        c.setScharnieren(1);
    else if (setter == "Beslag")
        c.setBeslag(5);
    else if (setter == "Enabled")
        c.setEnabled(true);
    else if (setter == "Detail")
        c.setDetail(1);
    else if (setter == "Koptekst")
        c.setKoptekst("x");
    else if (setter == "Aparaat")
        c.setAparaat("computer");
    else
        FAIL() << "unknown setter " << setter.toStdString();
}

TEST(ControlContract, SettersTriggerTheirStepsInOrder)
{
    // The log shows which hooks run and in what order, and an empty list means the setter only
    // stores. Sameness depends on type: setting the same wood again reloads pictures on a door but
    // does nothing on a cntKlep.
    const std::vector<StepCase> cases = {
        {"cntDeur", "Soort", {"layout", "pictures"}},
        {"cntDeur", "Glas", {"layout", "pictures"}},
        {"cntDeur", "Kleur", {"pictures"}},
        {"cntDeur", "houtsoort same", {"pictures"}},
        {"cntDeur", "Status", {"layout"}},
        {"cntDeur", "Scharnieren", {"hinges"}},
        {"cntDeur", "Beslag", {"hardware"}},
        {"cntDeur", "Enabled", {}},
        {"cntKlep", "Glas", {"pictures"}},
        {"cntKlep", "houtsoort", {"pictures"}},
        {"cntKlep", "houtsoort same", {}},
        {"cntLade", "Soort", {"layout", "pictures"}},
        {"cntRolluik", "Soort", {"own"}},
        {"cntRolluik", "Status", {"own"}},
        {"cntOpenvak", "Soort", {"pictures"}},
        {"cntPlank", "Soort", {"own", "pictures", "layout"}},
        {"cntPlint", "Soort", {"layout"}},
        {"cntKoplijst", "Soort", {"pictures", "layout"}},
        {"cntPootje", "Soort", {"own"}},
        {"cntTafelpoot", "SoortTekst", {"pictures", "layout"}},
        {"cntTafelpoot", "Detail", {}},
        {"cntBlad", "Kleur", {"own"}},
        {"cntWerkblad", "Soort", {"layout"}},
        {"cntAchterkant", "Soort", {}},
        {"cntAchterkant", "houtsoort", {}},
        {"cntAchterkant", "Kleur", {"pictures"}},
        {"cntAchterkant", "Koptekst", {"own"}},
        {"cntOrnament", "Kleur", {"pictures", "layout"}},
        {"cntOrnament", "Soort", {}},
        {"cntBoek", "Soort", {"own"}},
        {"cntAparatuur", "Aparaat", {}},
    };
    for (const StepCase &c : cases) {
        RecordingControl control(QString::fromLatin1(c.type));
        Apply(control, QString::fromLatin1(c.setter));
        EXPECT_EQ(control.log, c.steps) << c.type << "." << c.setter;
    }
}

TEST(ControlContract, SetterStoresAndMarksTheProperty)
{
    // Only the property actually set gets its change mark.
    RecordingControl door(QStringLiteral("cntDeur"));
    EXPECT_FALSE(door.isChanged(ControlProperty::Glas));
    door.setGlas(3);
    EXPECT_EQ(door.Glas(), 3);
    EXPECT_TRUE(door.isChanged(ControlProperty::Glas));
    EXPECT_FALSE(door.isChanged(ControlProperty::Status));
}

TEST(ControlContract, LayoutWaitsWhileForm5IsActiveExceptForFeetAndLegs)
{
    bool form5 = true;
    ControlPictureSource source;
    source.form5Active = [&] { return form5; };
    // For these types neither Move nor Resize lays out while form5 is active.
    for (const char *type : {"cntDeur", "cntKlep", "cntRolluik", "cntPlank", "cntAchterkant", "cntBlad"}) {
        RecordingControl c(QString::fromLatin1(type), &source);
        c.log.clear();
        c.Move(0, 0, 100, 100);
        c.Resize();
        EXPECT_TRUE(c.log.isEmpty()) << type;
    }
    // Feet and table legs lay out once on Move even then.
    for (const char *type : {"cntPootje", "cntTafelpoot"}) {
        RecordingControl c(QString::fromLatin1(type), &source);
        c.log.clear();
        c.Move(0, 0, 100, 100);
        EXPECT_EQ(c.log, QStringList{"layout"}) << type;
    }
    // With form5 off, a Status change on a door lays out again.
    form5 = false;
    RecordingControl door(QStringLiteral("cntDeur"), &source);
    door.log.clear();
    door.setStatus(1);
    EXPECT_EQ(door.log, QStringList{"layout"});
}

TEST(ControlContract, FirstPictureLoadComesBeforeAnyPropertyAndBetweenTwoPumps)
{
    QStringList events;
    ControlPictureSource source;
    // Each pump is recorded, so the test sees one before and one after the first load.
    source.pumpMessages = [&] { events << "pump"; };
    RecordingControl door(QStringLiteral("cntDeur"), &source);
    // Pine, colour 0, Soort 0: the values before InitProperties gives the door Soort 1.
    EXPECT_EQ(door.initialNames, (QStringList{"lade5", "0", "0"}));
    EXPECT_EQ(events, (QStringList{"pump", "pump"}));
    EXPECT_EQ(door.log, QStringList{"pictures"});
    EXPECT_EQ(door.Soort(), 1);

    // A control made before the libraries exist loads when it gets its source.
    RecordingControl late(QStringLiteral("cntLade"));
    EXPECT_TRUE(late.log.isEmpty());
    // A source given later triggers the load; giving the same source again does not reload.
    late.setPictureSource(&source);
    EXPECT_EQ(late.log, QStringList{"pictures"});
    late.setPictureSource(&source);
    EXPECT_EQ(late.log, QStringList{"pictures"});
}

TEST(ControlContract, PictureNameCorrectsEmptyWoodAndPrefixesOtherWoods)
{
    struct Case {
        const char *houtsoort;
        const char *base;
        const char *name;
        const char *woodAfter;
    };
    // An empty wood becomes grenen and gets no prefix; any other wood is put in front of the base
    // name.
    const std::vector<Case> cases = {
        {"", "deurcontra1", "deurcontra1", "grenen"},
        {"grenen", "lade5", "lade5", "grenen"},
        {"eiken", "lade5", "eikenlade5", "eiken"},
        {"noten", "plank", "notenplank", "noten"},
    };
    for (const Case &c : cases) {
        RecordingControl lade(QStringLiteral("cntLade"));
        // Set through ReadProperties, which triggers no hook, so pictureName alone applies the
        // correction.
        lade.ReadProperties({{"Houtsoort", c.houtsoort}});
        EXPECT_EQ(lade.name(QString::fromLatin1(c.base)), QString::fromLatin1(c.name));
        EXPECT_EQ(lade.houtsoort(), QString::fromLatin1(c.woodAfter));
    }
}

TEST(ControlContract, HardwareCodeZeroEmptiesAndKeepsTheLastSize)
{
    // Two pictures with swapped sizes; the hardware lambda returns an empty Picture for any other
    // code.
    const Picture lying(QImage(44, 22, QImage::Format_ARGB32), QSizeF(330, 165));
    const Picture upright(QImage(22, 44, QImage::Format_ARGB32), QSizeF(165, 330));
    ControlPictureSource source;
    source.hardware = [&](int code) { return code == 5 ? lying : code == 14 ? upright : Picture(); };
    RecordingControl c(QStringLiteral("cntKlep"), &source);
    c.setBeslag(5);
    EXPECT_TRUE(c.part("bsl", 1).picture.sameAs(lying));
    // Beslagwidth follows the picture's given size of 330 by 165, not the image's pixel size.
    EXPECT_EQ(c.Beslagwidth(), 330);
    c.setBeslag(14);
    EXPECT_EQ(c.Beslagwidth(), 165);
    EXPECT_EQ(c.Beslagheight(), 330);
    // Code 0 empties both parts, but width and height stay those of code 14.
    c.setBeslag(0);
    EXPECT_TRUE(c.part("bsl", 0).picture.isEmpty());
    EXPECT_TRUE(c.part("bsl", 1).picture.isEmpty());
    EXPECT_EQ(c.Beslagwidth(), 165);
    // An index beyond the two handles gives 0.
    EXPECT_EQ(c.Beslagleft(5), 0);
}

TEST(ControlContract, GroupLabelOnlyOnFrontControlsAndInFrontOfEverythingWhileShown)
{
    // These types carry a hidden, centred lblGroep reading 1; Showgroep sets its text, stretches
    // it over the control and moves it to the end of parts().
    for (const char *type : {"cntDeur", "cntKlep", "cntLade", "cntRolluik", "cntOpenvak"}) {
        RecordingControl c(QString::fromLatin1(type));
        ASSERT_TRUE(c.hasPart("lblGroep")) << type;
        const ControlPart &label = c.part("lblGroep");
        EXPECT_FALSE(label.visible);
        EXPECT_EQ(label.text, QStringLiteral("1"));
        EXPECT_EQ(label.alignment, Qt::AlignCenter);
        c.Move(0, 0, 900, 600);
        c.addPartInFront();
        c.Showgroep(3);
        EXPECT_TRUE(c.part("lblGroep").visible);
        EXPECT_EQ(c.part("lblGroep").text, QStringLiteral("3"));
        EXPECT_EQ(c.part("lblGroep").rect, QRectF(0, 0, 900, 600));
        EXPECT_EQ(c.parts().back().name, QStringLiteral("lblGroep")) << type;
        // Parts made while it is shown go behind it.
        c.addPartInFront();
        EXPECT_EQ(c.parts().back().name, QStringLiteral("lblGroep")) << type;
        c.Hidegroep();
        EXPECT_FALSE(c.part("lblGroep").visible);
    }
    // These types have no label, and Showgroep does not create one.
    for (const char *type : {"cntPlank", "cntPootje", "cntBoek"}) {
        RecordingControl c(QString::fromLatin1(type));
        EXPECT_FALSE(c.hasPart("lblGroep")) << type;
        c.Showgroep(2); // no label, nothing happens
        EXPECT_FALSE(c.hasPart("lblGroep"));
    }
}

struct HandoverCase {
    const char *type;
    MouseEventKind event;
    const char *focused;
    int button, shift;
    MouseHandover want;
};

TEST(MouseHandoverTest, PassesKindFlagsAndShiftAsTheControlTypeSays)
{
    using E = MouseEventKind;
    // Only some fields are compared per event: editable and clearDragging on Down, shift on Move
    // and Up, button only on Up. A right button makes button 2 and sets clearDragging. cntKoplijst
    // cuts the name to kop on Down and Move but not on Up. cntPlint, and cntPlank's kop1 and
    // sierlijst, force shift 1. cntOrnament always names ornament, while cntBlad and cntTafelpoot
    // are not forwarded.
    const std::vector<HandoverCase> cases = {
        {"cntDeur", E::Down, "deur3", 1, 0, {true, "deur3", true, 1, 0, false}},
        {"cntDeur", E::Down, "deur3", kRightButton, 0, {true, "deur3", true, 2, 0, true}},
        {"cntAparatuur", E::Move, "audiotv", 1, 1, {true, "audiotv", true, 1, 1, false}},
        {"cntWerkblad", E::Down, "uittrekla", 1, 0, {true, "uittrekla", false, 1, 0, false}},
        {"cntPlint", E::Move, "plint", 1, 0, {true, "plint", false, 1, 1, false}},
        {"cntPlint", E::Up, "plint", 1, 0, {true, "plint", false, 1, 1, false}},
        {"cntPlank", E::Move, "kop1", 1, 0, {true, "kop1", true, 1, 1, false}},
        {"cntPlank", E::Up, "sierlijst", 1, 0, {true, "sierlijst", true, 1, 1, false}},
        {"cntPlank", E::Move, "legplank", 1, 0, {true, "legplank", true, 1, 0, false}},
        {"cntKoplijst", E::Down, "kop2", 1, 0, {true, "kop", false, 1, 0, false}},
        {"cntKoplijst", E::Move, "kop2", 1, 0, {true, "kop", false, 1, 1, false}},
        {"cntKoplijst", E::Up, "kop2", 1, 0, {true, "kop2", false, 1, 0, false}},
        {"cntPootje", E::Down, "pootje1", 2, 0, {true, "pootje", true, 2, 0, true}},
        {"cntAchterkant", E::Up, "achterkant", 1, 0, {true, "achterkant", false, 0, 1, false}},
        {"cntOrnament", E::Move, "x", 1, 0, {true, "ornament", false, 1, 1, false}},
        {"cntBlad", E::Down, "tafelblad1", 1, 0, {false, "", false, 0, 0, false}},
        {"cntTafelpoot", E::Up, "tafelpoot1", 1, 0, {false, "", false, 0, 0, false}},
    };
    for (const HandoverCase &c : cases) {
        const MouseHandover h = HandOverMouse(c.type, c.event, c.focused, c.button, c.shift);
        const std::string what = std::string(c.type) + " " + std::to_string(int(c.event));
        EXPECT_EQ(h.forwarded, c.want.forwarded) << what;
        if (!h.forwarded) continue;
        EXPECT_EQ(h.kindName, c.want.kindName) << what;
        if (c.event == E::Down) {
            EXPECT_EQ(h.editable, c.want.editable) << what;
            EXPECT_EQ(h.clearDragging, c.want.clearDragging) << what;
        } else {
            EXPECT_EQ(h.shift, c.want.shift) << what;
            // Outside Down, clearDragging is never set.
            EXPECT_FALSE(h.clearDragging) << what;
        }
        if (c.event == E::Up) {
            EXPECT_EQ(h.button, c.want.button) << what;
        }
    }
}

} // namespace
