#pragma once
// Centimetres as the program's boxes show and read them: one decimal, a decimal comma and a full
// stop grouping the thousands ("#,##0.0").
#include <QChar>
#include <QString>

// "#,##0.0": one decimal, halves rounded away from zero, thousands grouped with a full stop.
QString CmTekst(double cm);
// The value of a box text ("44,5", "44,", ",5", "1.044,5", " 7 "); false when it is no number.
bool CmWaarde(const QString &tekst, double &waarde);
// Key filter of a size box holding tekst: the character the box receives for the typed character
// toets, or a null QChar when the key is dropped. A full stop becomes a comma; Backspace ('\b')
// always passes; a comma or digit passes only while tekst followed by it is still a number.
QChar CmToets(const QString &tekst, QChar toets);
