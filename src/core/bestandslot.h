#pragma once
// The user's data folder and the lock a running program holds beside a file while the file is its
// own to write or remove. A lock left by a program that was killed is stale and is taken over; a
// lock of a program that still runs is never taken, however long it has been held.
#include <QString>
#include <memory>

class QLockFile;

// The user's data folder (QStandardPaths::AppDataLocation: <data folder>/Vorlundt/Hortelbrink).
QString Gebruikersdatamap();

// The lock file that belongs to pad.
QString Slotpad(const QString &pad);

// Takes the lock beside pad without waiting; nullptr when a running program holds it or the lock
// cannot be made. The lock is given up when the returned object goes.
std::unique_ptr<QLockFile> NeemSlot(const QString &pad);
