#include "core/FloatCurveTable.h"

#include <algorithm>
#include <array>

namespace quillfen {

namespace {

// Entries 9 to 100 are the constants of the distribution; 1 to 8 are kept
// above them on purpose, so that small chances still show up now and then.
constexpr std::array<float, 101> kFactors = {
    0.0f,    0.4f,   0.5f,    0.6f,   0.7f,   0.8f,   0.9f,   1.0f,    1.1f,   1.202f,  // 0
    1.475f,  1.775f, 2.1f,    2.45f,  2.822f, 3.223f, 3.645f, 4.09f,   4.56f,  5.055f,  // 10
    5.57f,   6.11f,  6.67f,   7.25f,  7.85f,  8.475f, 9.12f,  9.78f,   10.47f, 11.17f,  // 20
    11.898f, 12.64f, 13.4f,   14.18f, 14.98f, 15.8f,  16.63f, 17.49f,  18.36f, 19.25f,  // 30
    20.155f, 21.09f, 22.033f, 22.99f, 23.95f, 24.93f, 25.99f, 27.05f,  28.1f,  29.15f,  // 40
    30.21f,  31.27f, 32.33f,  33.41f, 34.74f, 36.04f, 37.32f, 38.585f, 39.83f, 41.05f,  // 50
    42.26f,  43.46f, 44.64f,  45.81f, 46.97f, 48.11f, 49.25f, 50.75f,  52.95f, 55.07f,  // 60
    57.15f,  59.15f, 61.11f,  63.02f, 64.86f, 66.66f, 68.42f, 70.13f,  71.8f,  73.42f,  // 70
    75.0f,   76.55f, 78.05f,  79.52f, 80.95f, 82.35f, 83.72f, 85.06f,  86.36f, 87.64f,  // 80
    88.89f,  90.11f, 91.3f,   92.47f, 93.62f, 94.74f, 95.83f, 96.91f,  97.96f, 98.99f,  // 90
    100.0f,                                                                             // 100
};

}  // namespace

float FloatCurveTable::Get(int percent) {
    return kFactors[static_cast<std::size_t>(std::clamp(percent, 0, 100))] / 100.0f;
}

}  // namespace quillfen
