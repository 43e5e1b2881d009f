#pragma once
// The program-wide state: brand strings, the open design's name and path, the design itself,
// the settings store, the clock and the random generator. One object, made in main().
#include "core/instellingen.h"
#include "elements/cls_afwerking.h"
#include "elements/cls_aparatuur.h"
#include "elements/cls_elementen.h"
#include "elements/control_arrays.h"
#include "elements/control_picture_source.h"
#include "model/element_table.h"
#include "model/onderdelencatalogus.h"
#include "model/tafelgegevens.h"
#include "pictures/hardware_pictures.h"
#include "pictures/picture_workshop.h"
#include "state/ontwerpwijzigingen.h"
#include "style/design_style.h"
#include <QDateTime>
#include <QRandomGenerator>
#include <QString>
#include <functional>
#include <memory>

// Whether the design is being made or, once the frame construction styled it, altered: the
// components of a styled design keep their place and may not be resized.
enum class Ontwerpmodus { Maken, Wijzigen };

class Programma
{
  public:
    explicit Programma(std::unique_ptr<Instellingen> instellingen = std::make_unique<Instellingen>());

    // Brand strings, set at start-up.
    QString Merknaam = QStringLiteral("Tornavelde");
    QString Merkadres;
    QString Merkpostbus = QStringLiteral("tornavelde");

    QString Opdrachtregel;
    QString Ontwerpnaam;
    QString Ontwerppad;
    QString Ontwerpmap;
    qint16 Schaal = 30;

    // Whether the design differs from its file, and the undo step of the command changing it.
    Ontwerpwijzigingen &Wijzigingen() { return m_wijzigingen; }
    bool Gewijzigd() const { return m_wijzigingen.Gewijzigd(); }
    // Made or, once styled, altered. Only Ontwerpblad::ZetGestyled sets it, together with what the
    // sheet shows of that state; a mode set alone would leave a styled design resizable.
    Ontwerpmodus Modus() const { return m_modus; }
    void ZetModus(Ontwerpmodus modus) { m_modus = modus; }

    // The design: its elements and its style (wood, finish, groups, remarks).
    ElementTable Tabel;
    Ontwerpstijl Stijl = Ontwerpstijl::Startwaarden();
    Onderdelencatalogus Catalogus;
    // The values of a table design (when the design is a table).
    Tafelgegevens Tafel;

    Instellingen &instellingen() { return *m_instellingen; }

    // Picture libraries: each makes its picture sets on first use, unless they were made ahead of need.
    clsElementen &Elementen() { return m_elementen; }
    clsAfwerking &Afwerking() { return m_afwerking; }
    clsAparatuur &Aparatuur() { return m_aparatuur; }
    Beslagplaatjes &Beslag() { return m_beslag; }
    // What every element control draws from; bound to the libraries and the current style.
    ControlPictureSource &Plaatjesbron() { return m_bron; }
    // Has worker threads make every picture of the libraries ahead of need, from the picture cache or by
    // painting; a picture asked for before its turn is made at once.
    void MaakPlaatjesVooraf();
    // Frees every picture set made so far (the main window closing).
    void ReleasePictures();

    // The design window's control arrays and the sheet `Picture1` that holds their members. Made when
    // first asked for: their members measure text, and the start screen needs none of them.
    ControlArrays &Besturingen();

    // The clock and the random generator are seams: tests replace them.
    std::function<QDateTime()> Klok = [] { return QDateTime::currentDateTime(); };
    QRandomGenerator &Random() { return m_random; }
    // Starts the random generator from the clock.
    void StartWillekeur();

    // "Tornavelde Hortelbrink", or with " - " and the design name once a file is open.
    QString Titel() const;

    // Empties the design: element table, names, path and remarks; back to group 1.
    void NieuwOntwerp();
    // The style of a new cabinet, as choosing to start designing one sets it: the new-design
    // defaults, no crown text, the finish code derived and given to every control.
    void BeginMeubelstijl();

  private:
    Ontwerpwijzigingen m_wijzigingen;
    Ontwerpmodus m_modus = Ontwerpmodus::Maken;
    std::unique_ptr<Instellingen> m_instellingen;
    // Shared by the libraries, so their pictures queue for the same few workers.
    std::shared_ptr<PictureWorkshop> m_werkplaats;
    clsElementen m_elementen;
    clsAfwerking m_afwerking;
    clsAparatuur m_aparatuur;
    Beslagplaatjes m_beslag;
    ControlPictureSource m_bron;
    std::unique_ptr<ControlArrays> m_besturingen;
    QRandomGenerator m_random;
};
