#pragma once
// The two text tests the design model uses everywhere: "begins with" and "matches pattern*".
#include <QString>

// True when text begins with prefix (case-sensitive).
inline bool BeginsWith(const QString &text, const QString &prefix)
{
    return text.startsWith(prefix, Qt::CaseSensitive);
}

// Wildcard match of the form "abc*": only a trailing star is meaningful here.
inline bool MatchesPattern(const QString &text, const QString &pattern)
{
    if (pattern.endsWith(QLatin1Char('*'))) return BeginsWith(text, pattern.left(pattern.size() - 1));
    return text == pattern;
}
