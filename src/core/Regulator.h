// Says "it is time again" at most once per period of game time, and computes
// its answer at most once per rendered frame: asking again in the same frame
// repeats the first answer. Kept by its owner (the battle world for its
// once-a-second fight event, the damage statistics panel for its refresh).
#pragma once

namespace quillfen {

class Regulator {
public:
    // With readyAtOnce the first period is left out: the first question of a
    // frame after the reset already answers true.
    Regulator(float period, bool readyAtOnce);

    // Starts a new timing run from the current frame's time.
    void Reset();
    bool IsReady();

private:
    float period_;
    float nextTime_ = 0.0f;
    float lastTestTime_ = 0.0f;
    bool lastResult_ = false;
    bool readyAtOnce_;
};

}  // namespace quillfen
