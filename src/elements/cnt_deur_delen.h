#pragma once
// The door's hardware parts and their measures, shared by its layout and its hardware.
#include <QString>

namespace Deurdelen
{
inline constexpr double kHingeW = 30, kHingeH = 210, kHingeFraction = 0.123;
inline const QString kScharnier1 = QStringLiteral("imgScharnier1");
inline const QString kScharnier2 = QStringLiteral("imgScharnier2");
inline const QString kKnob = QStringLiteral("bslDeur9");
} // namespace Deurdelen
