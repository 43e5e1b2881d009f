#pragma once
// Review commands of the program: render every carried picture or every element control to a PNG.
#include <QStringList>
#include <optional>

class Programma;

// Handles "--contact-sheet out.png" and "--gallery out.png". Returns the exit code when the
// arguments named a review command, std::nullopt otherwise (the program then starts normally).
std::optional<int> RunReviewCommand(Programma &programma, const QStringList &arguments);
