#pragma once
// The errors of the socket object and the mail client: numbered errors with their standard texts,
// and failed system calls in the HRESULT form (errno + 0x80070000) with the system's own text.
#include "core/fout.h"
#include <QString>

namespace Netfout
{
inline constexpr int Geannuleerd = 1004;        // "The operation was canceled."
inline constexpr int VerkeerdeToestand = 40006; // wrong protocol or connection state
inline constexpr int OngeldigArgument = 5;      // invalid procedure call or argument
inline constexpr int TypeKloptNiet = 13;        // type mismatch
inline constexpr int BestandNietGevonden = 53;  // file not found
inline constexpr int OngeldigeWaarde = 380;     // invalid property value
inline constexpr int NietVerbonden = 10057;     // socket not connected

// The text that goes with a number when none is given.
QString Standaardtekst(int number);

// An error with its standard text (or the given description).
Fout Maak(int number, const QString &source, const QString &description = QString());

// The system's text for an errno value, ending in ".", "?" or "!".
QString Systeemtekst(int code);

// A failed system call: number errno + 0x80070000, description the trimmed context sentence (with
// a "." added when it has no closing mark), a line break and the system's text; the system's text
// alone without a context.
Fout Systeemfout(int code, const QString &source, const QString &context = QString());
} // namespace Netfout
