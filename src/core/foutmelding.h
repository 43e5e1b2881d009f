#pragma once
// Composes the Dutch error boxes: action sentence, error, code and the request to report it.
#include "core/fout.h"
#include <QString>

// actie is the sentence naming what failed, e.g.
// "Er heeft zich de volgende fout voorgedaan tijdens het laden van een onderdeel: ".
QString Foutmelding(const QString &actie, const Fout &fout, const QString &supportadres);
