// The step constants of the pseudo-random rolls: for a nominal chance of p
// percent, the probability grows by Get(p) with every failure since the last
// success. Read-only, built once.
#pragma once

namespace quillfen {

class FloatCurveTable {
public:
    // The step for `percent` (held to 0..100), as a probability (the table is in percent).
    static float Get(int percent);
};

}  // namespace quillfen
