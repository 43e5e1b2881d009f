#pragma once
// The part names and measures of the flap control, shared by its layout and its hardware.
#include <QString>

namespace Klepdelen
{
inline const QString kLade = QStringLiteral("imgLade");
inline const QString kKlep = QStringLiteral("imgKlep");
inline const QString kPen = QStringLiteral("imgDeurpen");
inline const QString kBossing = QStringLiteral("imgDeurbossing");
inline const QString kKleplade = QStringLiteral("imgKleplade");
inline const QString kZijkant = QStringLiteral("imgZijkant");
inline const QString kSchot1 = QStringLiteral("imgSchot1");
inline const QString kSchot2 = QStringLiteral("imgSchot2");
inline const QString kBovenplank = QStringLiteral("imgBovenplank");
inline const QString kGreep1 = QStringLiteral("shpGreep1");
inline const QString kGreep2 = QStringLiteral("shpGreep2");
inline const QString kScharnier1 = QStringLiteral("imgScharnier1");
inline const QString kScharnier2 = QStringLiteral("imgScharnier2");
inline const QString kBsl1 = QStringLiteral("bslKlep1");
inline const QString kBsl2 = QStringLiteral("bslKlep2");
inline const QString kOpenvak = QStringLiteral("imgOpenvak");
inline const QString kGlas = QStringLiteral("imgGlas");

inline constexpr double kSchaal = 30;
inline constexpr double kBorder = 120;      // raised-panel border
inline constexpr double kKnobShare = 0.123; // knobs and hinges sit this share of the width in from each end
inline constexpr double kHingeW = 210, kHingeH = 30;
inline constexpr double kGripSize = 495;
inline constexpr double kSmallDrawerW = 525;

inline QString piece(const QString &base, int n)
{
    return base + QString::number(n);
}
} // namespace Klepdelen
