#pragma once
// The busy state of a long sheet job (the window shows the hourglass pointer for it). The guard
// reports busy when made and idle when it goes, so every way out of the job restores the pointer.
#include <functional>
#include <utility>

class Bezig
{
  public:
    // melding(true) now, melding(false) when the guard goes; an empty melding does nothing.
    explicit Bezig(std::function<void(bool bezig)> melding) : m_melding(std::move(melding))
    {
        if (m_melding) m_melding(true);
    }
    ~Bezig()
    {
        if (m_melding) m_melding(false);
    }
    Bezig(const Bezig &) = delete;
    Bezig &operator=(const Bezig &) = delete;

  private:
    std::function<void(bool bezig)> m_melding;
};
