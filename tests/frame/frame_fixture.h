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
