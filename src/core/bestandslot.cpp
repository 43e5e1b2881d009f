#include "core/bestandslot.h"
#include <QLockFile>
#include <QStandardPaths>

QString Gebruikersdatamap()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString Slotpad(const QString &pad)
{
    return pad + QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> NeemSlot(const QString &pad)
{
    auto slot = std::make_unique<QLockFile>(Slotpad(pad));
    // By default QLockFile takes a lock older than 30 seconds as stale even while its program runs;
    // a program holds its lock for as long as it likes, and only a dead owner makes it stale.
    slot->setStaleLockTime(0);
    if (!slot->tryLock(0)) return nullptr;
    return slot;
}
