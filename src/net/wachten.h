#pragma once
// Waits that keep the program's windows alive: the event loop runs while the wait lasts.
#include <functional>

// Runs the event loop until klaar() turns true (checked every few milliseconds) or ms milliseconds
// have passed; ms below 1 is no limit. True when klaar() ended the wait.
bool WachtTerwijlBezig(int ms, const std::function<bool()> &klaar);
