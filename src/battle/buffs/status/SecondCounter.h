// SecondCounter: the one-second clock of the buffs that act every second
// (burning, poison and the over-time buffs). Each logic step adds its
// milliseconds; once 1000 are reached it takes 1000 off and says "act", so the
// remainder carries into the next second and one step acts at most once.
//
// A value member of its buff, starting at 0; a buff that replaces another
// starts its own count.
#pragma once

namespace quillfen {

class SecondCounter {
public:
    static constexpr int SecondMs = 1000;

    // Adds the step; true when a full second has been reached.
    bool Advance(int ms) {
        tickElapsedMs += ms;
        if (tickElapsedMs < SecondMs) return false;
        tickElapsedMs -= SecondMs;
        return true;
    }
    void Restart() { tickElapsedMs = 0; }

private:
    int tickElapsedMs = 0;
};

}  // namespace quillfen
