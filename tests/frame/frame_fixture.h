#pragma once
// A sheet with the frame construction's busy reports recorded and lookups of its parts.
#include "../sheet/blad_fixture.h"
#include "frame/frame_construction.h"
#include "frame/framematen.h"
#include "model/kind_ranges.h"
#include "model/text_match.h"
#include <algorithm>
#include <optional>

class FrameFixture : public BladFixture
{
  protected:
    void bouw()
    {
        maakframe(blad, [this](bool b) { bezig.push_back(b); });
        // A part whose control could not be set up shows an error box.
        for (const Bladmelding &m : meldingen)
            ADD_FAILURE() << m.tekst.toStdString();
        meldingen.clear();
    }
    // A double door over a drawer in group 1, styled with a crown moulding, a high plinth and contra
    // panels; not yet built.
    void plaatsGestyldeKast()
    {
        Groepsstijl &g = p.Stijl.Groep(1);
        g.Blad = QStringLiteral("koplijst");
        g.Onderstel = QStringLiteral("hogeplint");
        g.Deurprofiel = QStringLiteral("contra");
        plaats(15, 3000, 1000, 2400, 2700);
        plaats(0, 3000, 1000 + 2400 + 162, 504, 2700);
    }
    // The record (naam, index) by exact name, or nothing.
    std::optional<Element> deel(const QString &naam, int index)
    {
        for (const Element &e : p.Tabel.Slots())
            if (e.Naam == naam && e.Index == index) return e;
        return std::nullopt;
    }
    std::optional<Element> van(ElementControl *c)
    {
        if (!c) return std::nullopt;
        return blad.besturingen().ElementVan(*c);
    }
    QList<Element> constructie(const QString &naam = QString())
    {
        QList<Element> lijst;
        for (const Element &e : p.Tabel.Slots())
            if (!e.isFree() && IsConstructie(e.Onderdeel) && (naam.isEmpty() || e.Naam == naam))
                lijst.append(e);
        return lijst;
    }
    Framematen maten(int groep = 1) { return Framematen::Van(p.Stijl.Groep(groep)); }

    std::vector<bool> bezig;
};
