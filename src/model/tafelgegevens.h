#pragma once
// The values of a table design (sizes in sheet twips); wood and finish are the design's style values.
#include <QString>
#include <QtGlobal>

struct Tafelgegevens {
    qint16 Tafellengte = 0;
    qint16 Tafelbreedte = 0;
    qint16 Bladhoeken = 3; // 3 straight corners, 4 round corners
    QString Tafelpoot;     // "1" .. "12": the leg in the leg set of the wood
    qint16 Poothoogte = 0;
    qint16 Pootbreedte = 0;
    qint16 Bladdikte = 0;
    qint16 Overstek = 0;  // at the short ends
    qint16 Overstek1 = 0; // at the long sides
    qint16 Dikteregel = 0;
    qint16 Bladprofiel = 0;
    qint16 Tafelbeslag = 0;
    qint16 Ladebreedte = 1050;
    qint16 Aantallades1 = 0;
    qint16 Aantallades2 = 0;

    bool operator==(const Tafelgegevens &) const = default;
};
