#pragma once
// The program's shared look: colours of windows, buttons and dialogs, and the Verdana font.
#include <QColor>
#include <QFont>
#include <cmath>

namespace UiStijl
{
// Colours are kept as the old &H00BBGGRR& values so they can be compared with the designs.
constexpr QColor VanBgr(unsigned bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
inline QColor Venster()
{
    return VanBgr(0xD6FEEB);
} // window background
inline QColor Knop()
{
    return VanBgr(0xC0FFC0);
} // buttons
inline QColor Gekozen()
{
    return VanBgr(0x00FF00);
} // chosen or hovered button
inline QColor Dialoog()
{
    return VanBgr(0xEAFFF5);
} // dialogs
// Twips to logical pixels on screen, rounded to the nearest (also for negative positions).
inline int Px(double twips)
{
    return int(std::lround(twips / 15.0));
}
QFont Verdana(double punten = 8.25, bool vet = false);
} // namespace UiStijl
