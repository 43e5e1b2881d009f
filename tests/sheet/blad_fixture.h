#pragma once
// A fresh program with a filled catalogue and a design sheet whose message boxes a test answers.
#include "element_met_besturing.h"
#include "elements/control_names.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class BladFixture : public ::testing::Test
{
  protected:
    BladFixture()
        : p(std::make_unique<Instellingen>(dir.filePath(QStringLiteral("hortelbrink.ini")))), blad(p)
    {
        p.Catalogus.FillCatalogue();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        // The sheet's logic never looks at pictures; painting the wood sets would only cost time.
        p.Plaatjesbron().bindNoPictures();
        blad.vraag = [this](const Bladmelding &m) {
            meldingen.push_back(m);
            if (antwoorden.empty()) return Antwoord::Ok;
            const Antwoord a = antwoorden.front();
            antwoorden.pop_front();
            return a;
        };
        blad.changed = [this] { ++wijzigingen; };
    }

    ElementControl *member(const char *array, int index)
    {
        ControlArray *a = p.Besturingen().array(QString::fromLatin1(array));
        return a ? a->member(index) : nullptr;
    }

    // The slot holding (naam, index), or nullptr.
    const Element *slot(const QString &naam, int index)
    {
        const int s = p.Tabel.FindSlot(naam, index, false);
        return s < 0 ? nullptr : &p.Tabel.Slots()[s];
    }

    // Places kind k at (x, y) with the catalogue size (or h x b twips), then drops it there.
    ElementControl *plaats(int k, qint16 x, qint16 y, qint16 h = 0, qint16 b = 0, qint16 soort = 0)
    {
        ElementControl *c = blad.plaatsen().PlaatsNieuwOnderdeel(k, soort, x, y, h, b, 0);
        if (c) sleep(*c, 0, 0);
        return c;
    }

    // A left-button drag of a control by (dx, dy) twips, released where it ends.
    void sleep(ElementControl &c, double dx, double dy, bool shift = false)
    {
        blad.slepen().ElementMouseDown(c, Qt::LeftButton, shift, 50, 50);
        if (dx != 0 || dy != 0) blad.slepen().ElementMouseMove(c, Qt::LeftButton, shift, 50 + dx, 50 + dy);
        blad.slepen().ElementMouseUp(c, Qt::LeftButton, shift, 50 + dx, 50 + dy);
    }

    // Adds a fitting named naam (kind k, control index i) inside its host, the way loading does.
    ElementControl *voegInterieurToe(const QString &naam, int k, int i, qint16 left, qint16 top, qint16 b,
                                     qint16 h)
    {
        return VoegInterieurToe(blad, naam, k, i, left, top, b, h);
    }

    QTemporaryDir dir;
    Programma p;
    Ontwerpblad blad;
    std::vector<Bladmelding> meldingen;
    std::deque<Antwoord> antwoorden;
    int wijzigingen = 0;
};
