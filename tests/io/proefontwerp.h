#pragma once
// A design as the main window holds it, without windows, that a file is read into: a filled catalogue,
// no pictures, recorded messages, and a door holding a shelf and a set with a drawer below it. Shared
// by the fuzz target and the corpus replay, so both read into the same design.
#include "elements/control_arrays.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <QSet>
#include <QStringList>
#include <memory>

struct Proefontwerp {
    explicit Proefontwerp(const QString &ini) : p(std::make_unique<Instellingen>(ini)), blad(p)
    {
        p.Catalogus.FillCatalogue();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        // Painting wood would only cost time; the reader never looks at pictures.
        p.Plaatjesbron().bindNoPictures();
        blad.vraag = [this](const Bladmelding &m) {
            meldingen.push_back(m.tekst);
            return Antwoord::Ok;
        };
        plaats(15, 3000, 1000);
        blad.plaatsen().VoegLegplankToe();
        plaats(30, 3200, 1100, 3);
        plaats(0, 3000, 2600);
    }

    // Places kind k at (x, y) with its catalogue size and drops it there, as a drag from the palette does.
    void plaats(int k, qint16 x, qint16 y, qint16 soort = 0)
    {
        ElementControl *c = blad.plaatsen().PlaatsNieuwOnderdeel(k, soort, x, y, 0, 0, 0);
        if (!c) return;
        blad.slepen().ElementMouseDown(*c, Qt::LeftButton, false, 50, 50);
        blad.slepen().ElementMouseUp(*c, Qt::LeftButton, false, 50, 50);
    }

    // Every loaded member of every control array, as "array#index".
    QSet<QString> geladen()
    {
        QSet<QString> uit;
        ControlArrays &arrays = p.Besturingen();
        for (const QString &naam : arrays.names())
            for (int index : arrays.array(naam)->indexes())
                uit.insert(naam + QLatin1Char('#') + QString::number(index));
        return uit;
    }

    Programma p;
    Ontwerpblad blad;
    QStringList meldingen;
};
