#pragma once
// Styled cabinets made the way a customer makes them: fronts dropped on the sheet, then the frame
// construction round them in a style, and saved through the real writer. For the 3D render test and
// the 3D benchmark.
#include "../sheet/element_met_besturing.h"
#include "frame/frame_construction.h"
#include "io/ontwerp_schrijver.h"
#include "sheet/onderdeel_opdrachten.h"
#include "sheet/plaatsing.h"
#include "sheet/slepen.h"
#include <QString>
#include <memory>

namespace Voorbeeldkasten
{

// A program with an empty design and a sheet that answers every question with OK.
struct Werkbank {
    explicit Werkbank(const QString &ini) : p(std::make_unique<Instellingen>(ini)), blad(p)
    {
        p.Catalogus.FillCatalogue();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        p.Plaatjesbron().bindNoPictures();
        blad.vraag = [](const Bladmelding &) { return Antwoord::Ok; };
    }
    // Kind k dropped with its top left at (x, y), h x b twips (0: the catalogue's size).
    ElementControl *plaats(int k, int x, int y, int h = 0, int b = 0)
    {
        ElementControl *c =
            blad.plaatsen().PlaatsNieuwOnderdeel(k, 0, qint16(x), qint16(y), qint16(h), qint16(b), 0);
        if (!c) return nullptr;
        blad.slepen().ElementMouseDown(*c, Qt::LeftButton, false, 50, 50);
        blad.slepen().ElementMouseUp(*c, Qt::LeftButton, false, 50, 50);
        return c;
    }
    void hout(const char *houtsoort, int kleur)
    {
        p.Stijl.Houtsoort = QString::fromLatin1(houtsoort);
        p.Stijl.Kleurindex = qint16(kleur);
        p.Stijl.BepaalAfwerking();
    }
    void bouw() { maakframe(blad); }
    void bewaar(const QString &pad) { SchrijfOntwerp(blad, pad); }

    Programma p;
    Ontwerpblad blad;
};

// An oak cabinet: a double door over two drawers, a straight top standing out 2 cm at the sides and
// 3 cm at the front, on a plinth.
inline void EikenKast(Werkbank &w)
{
    w.hout("eiken", 0);
    Groepsstijl &g = w.p.Stijl.Groep(1);
    g.Blad = QStringLiteral("rechtblad");
    g.Onderstel = QStringLiteral("hogeplint");
    g.Deurprofiel = QStringLiteral("contra");
    g.Overstekzijkantlinks = g.Overstekzijkantrechts = 2;
    g.Overstekvoorkant = 3;
    g.Overstekachterkant = 1;
    w.plaats(15, 3000, 1500, 3000, 2700);
    w.plaats(0, 3000, 1500 + 3000, 600, 1350);
    w.plaats(0, 3000 + 1350, 1500 + 3000, 600, 1350);
    w.bouw();
}

// A pine cabinet: a roller shutter beside two open compartments, shelves and books in them, a crown
// moulding on top and bun feet under it.
inline void GrenenKast(Werkbank &w)
{
    w.hout("grenen", 0);
    Groepsstijl &g = w.p.Stijl.Groep(1);
    g.Blad = QStringLiteral("koplijst");
    g.Onderstel = QStringLiteral("bolpoten");
    g.Deurprofiel = QStringLiteral("vlak");
    w.plaats(9, 3000, 1500, 2400, 1500);
    w.plaats(5, 4500, 1500, 1200, 2100);
    w.plaats(5, 4500, 2700, 1200, 2100);
    w.plaats(38, 4600, 1600);
    w.plaats(38, 5500, 1600);
    w.bouw();
}

// A wall of n fronts: doors and drawers in rows of five (ten from 50 fronts on) under one top.
inline void GroteKast(Werkbank &w, int fronten)
{
    w.hout("eiken", 1);
    Groepsstijl &g = w.p.Stijl.Groep(1);
    g.Blad = QStringLiteral("rechtblad");
    g.Onderstel = QStringLiteral("hogeplint");
    const int perRij = fronten > 50 ? 10 : 5;
    for (int i = 0; i < fronten; ++i) {
        const int rij = i / perRij, kolom = i % perRij;
        const bool lade = rij % 2 == 1;
        w.plaats(lade ? 0 : 13, 600 + kolom * 1350, 600 + rij * 1050, 1050, 1350);
    }
    w.bouw();
}

} // namespace Voorbeeldkasten
