#pragma once
// The start-up rules that do not need a window: command line, design name, user name, design folder.
#include <QString>
#include <QStringList>
#include <optional>

class Instellingen;

// The raw command line: the arguments after the program name, joined by blanks. A leading "--" ends
// the options and is dropped, so a design whose path starts with "-" can still be named.
QString Opdrachtregel(const QStringList &arguments);
// The first argument that looks like an option but is neither one of the toolkit's own nor follows
// "--"; std::nullopt when there is none. The commands that run without a window read their own.
std::optional<QString> OnbekendeOptie(const QStringList &arguments);
// Drops a leading double quote, then a trailing one.
QString ZonderAanhalingstekens(QString regel);
// The design name for a path: the first folder-separated part containing ".meu" without its
// last four characters; an empty part met first gives the part before it.
QString OntwerpnaamUitPad(const QString &pad);
// The user's full name from the password database ("" when unknown).
QString Systeemeigenaar();
// Writes "Naam" from the owner name when it is empty and a name is known.
void VulNaamIn(Instellingen &instellingen, const QString &eigenaar);
// The folder a user keeps documents in (the desktop's documents folder when it exists, else home).
QString Documentenmap();
// Reads "Map"; when empty, chooses the program's "Meubelen" folder if it holds a file, else the
// documents folder, and writes the choice. Returns the folder.
QString BepaalOntwerpmap(Instellingen &instellingen, const QString &programmamap,
                         const QString &documentenmap = Documentenmap());
// The help page: beside the program in a build folder, under share/hortelbrink once installed.
// When neither exists, the path beside the program, for the message that names it.
QString Helpbestand(const QString &programmamap);
