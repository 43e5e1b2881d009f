#pragma once
// The program-wide state: brand strings, the open design's name and path, the design itself,
// the settings store, the clock and the random generator. One object, made in main().
#include "model/element_table.h"
#include "model/onderdelencatalogus.h"
#include "style/design_style.h"
#include "shell/instellingen.h"
#include <QDateTime>
#include <QRandomGenerator>
#include <QString>
#include <functional>
#include <memory>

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
    bool Gewijzigd = false;
    qint16 Schaal = 30;

    // The design: its elements and its style (wood, finish, groups, remarks).
    ElementTable Tabel;
    Ontwerpstijl Stijl = Ontwerpstijl::Startwaarden();
    Onderdelencatalogus Catalogus;

    Instellingen &instellingen() { return *m_instellingen; }

    // The clock and the random generator are seams: tests replace them.
    std::function<QDateTime()> Klok = [] { return QDateTime::currentDateTime(); };
    QRandomGenerator &Random() { return m_random; }
    // Starts the random generator from the clock.
    void StartWillekeur();

    // "Tornavelde Hortelbrink", or with " - " and the design name once a file is open.
    QString Titel() const;

    // Empties the design: element table, names, path and remarks; back to group 1.
    void NieuwOntwerp();

private:
    std::unique_ptr<Instellingen> m_instellingen;
    QRandomGenerator m_random;
};
