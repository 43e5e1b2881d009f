#pragma once
// The style of one group (one cabinet of the design): top, base, door profile and frame sizes.
#include <QString>
#include <QtGlobal>

struct Groepsstijl {
    QString Blad;           // top code
    QString Tijdloos;       // "1" = raised crown with ornament, "0" = none; "" until a style line decides
    QString Onderstel;      // base code
    QString Deurprofiel;    // door profile code
    qint16 Hoogteplint = 0; // sheet twips; 0 lets the frame construction pick its default
    qint16 Hoogteblad = 0;
    qint16 Hoogtepoten = 0;
    qint16 Breedtepoten = 0;
    qint16 Zonderplintlinks = 0; // plinth bases: 1 = no plinth along that side
    qint16 Zonderplintrechts = 0;
    qint16 Pootzijkantlinks = 0; // foot bases: 1 = feet also at that side
    qint16 Pootzijkantrechts = 0;
    qint16 Extrapoten = 0;
    qint16 Ruimtelades = 0;
    double Breedtestijlfront = 0; // centimetres from here on
    double Hoogteregelfront = 0;
    double Breedtestijlzijkantlinks = 0;
    double Breedtestijlzijkantrechts = 0;
    double Hoogtebovenregel = 0;
    double Hoogteonderregel = 0;
    double Breedtestijldeur = 0;
    double Hoogteregeldeur = 0;
    double Overstekzijkantlinks = 0; // -1 marks a set-back strip
    double Overstekzijkantrechts = 0;
    double Overstekvoorkant = 0;
    double Overstekachterkant = 0;
    double InvallenPlintzijkant = 0;
    double InvallenPlintvoorkant = 0;

    bool operator==(const Groepsstijl &) const = default;
};
