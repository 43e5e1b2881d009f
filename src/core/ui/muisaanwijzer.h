#pragma once
// The pointer shape over the whole program while a job runs or a question waits; however the scope is
// left (a return, an error), the pointer from before comes back.
#include <QApplication>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Muisaanwijzer
{
  public:
    explicit Muisaanwijzer(Qt::CursorShape vorm = Qt::WaitCursor) { QApplication::setOverrideCursor(vorm); }
    ~Muisaanwijzer() { QApplication::restoreOverrideCursor(); }
    Muisaanwijzer(const Muisaanwijzer &) = delete;
    Muisaanwijzer &operator=(const Muisaanwijzer &) = delete;
};

// Runs werk under the given pointer and returns what it returns.
template <typename Werk> auto MetAanwijzer(Qt::CursorShape vorm, Werk &&werk)
{
    const Muisaanwijzer aanwijzer(vorm);
    return std::forward<Werk>(werk)();
}

// The busy report for jobs below the windows, which call it with true when they start and false when
// they end: each start holds an hourglass until its end. An end without a start takes away no pointer
// of someone else's, and hourglasses still held go when the last copy of the report goes.
inline std::function<void(bool)> Wachtmelding()
{
    auto gehouden = std::make_shared<std::vector<std::unique_ptr<Muisaanwijzer>>>();
    return [gehouden](bool bezig) {
        if (bezig)
            gehouden->push_back(std::make_unique<Muisaanwijzer>());
        else if (!gehouden->empty())
            gehouden->pop_back();
    };
}
