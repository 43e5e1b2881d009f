#pragma once
// The style of a whole design: wood, finish, style line, remarks and one Groepsstijl per group.
#include "style/group_style.h"
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

// What a finish code read from a design file stands for.
struct GeladenAfwerking {
    qint16 Index = 0;
    std::optional<QString> Caption; // std::nullopt keeps the caption the design had
};

// Maps a loaded finish code (also the legacy ones) to index and caption; std::nullopt for a code that
// no table knows. The caption of "nootwit" depends on the wood.
std::optional<GeladenAfwerking> NormaliseerAfwerking(const QString &code, const QString &houtsoort);

// Table designs only know the ten older finish codes and carry no caption.
std::optional<qint16> NormaliseerTafelAfwerking(const QString &code);

// Frame sizes that files older than the current version imply for their style line; other lines leave
// the group alone.
void ZetOudeFramematen(Groepsstijl &groep, const QString &stijl);

struct Ontwerpstijl {
    QString Houtsoort;
    qint16 Kleurindex = 0;
    QString Afwerking;
    QString Kleurnaam;
    QString Stijl;
    QString Koptekst;
    qint32 Kopkleur = 0;
    QString Opmerkingen;
    qint16 AantalGroepen = 1;
    qint16 HuidigeGroep = 1;
    QList<Groepsstijl> Groepsstijlen{Groepsstijl()}; // group n is Groepsstijlen[n - 1]

    // A new design as the start screen makes it.
    static Ontwerpstijl NieuwOntwerp();
    // What the main window holds before any design exists.
    static Ontwerpstijl Startwaarden();
    // Group 1 of a new design.
    static Groepsstijl NieuweGroepsstijl();

    // Style of group `nummer` (1-based).
    Groepsstijl &Groep(int nummer);
    const Groepsstijl &Groep(int nummer) const;
    Groepsstijl &Huidig() { return Groep(HuidigeGroep); }

    // Keeps AantalGroepen and Groepsstijlen in step; new groups get an empty record.
    void ZetAantalGroepen(qint16 aantal);

    // Derives Afwerking from Houtsoort and Kleurindex (left alone for an unknown wood or index), then
    // hands Kleurindex to zetKleur so the caller can give it to every element control.
    void BepaalAfwerking(const std::function<void(qint16 kleur)> &zetKleur = {});

    // A cabinet design's finish code as read from file: index and caption from the full legacy table,
    // then the code derived again. An unknown code keeps index and caption.
    void LeesAfwerking(const QString &code, const std::function<void(qint16 kleur)> &zetKleur = {});
    // The same for a table design: only the ten older codes, no caption.
    void LeesTafelAfwerking(const QString &code, const std::function<void(qint16 kleur)> &zetKleur = {});

    // "Huidige Stijl: Eiken met een Eiken Naturel afwerking".
    QString Stijlregel() const;

    // After loading groups eersteGroep..laatsteGroep: the style line decides empty Tijdloos values
    // ("romantisch" "1", "rustiek" "0"; "modern" sets every one to "0"), older files get the frame sizes
    // of their style line, and the style line becomes "rustiek".
    void NormaliseerStijl(int eersteGroep, int laatsteGroep, bool ouderBestand);
};
