// The sine and cosine tables of the fixed-point maths: 4096 steps per turn,
// values scaled by 10000. Built once on first use; read-only after.
#pragma once

#include <array>
#include <cstdint>

namespace quillfen {

class IntMathTable {
public:
    static constexpr int bits = 12;
    static constexpr int mask = (1 << bits) - 1;
    static constexpr int count = mask + 1;
    static constexpr int denominator = 10000;
    static constexpr std::int64_t indexScale = static_cast<std::int64_t>(count) * denominator;

    using Table = std::array<std::int32_t, count>;
    // Entry i is sin(2 pi i / 4096) x 10000 to the nearest integer.
    static const Table& SinTable();
    // Entry i is cos(2 pi i / 4096) x 10000 to the nearest integer.
    static const Table& CosTable();

    // The angle nom / den radians in 4096ths of a turn, truncated and wrapped
    // into the table (2 pi taken as 6.2832); 0 for a zero denominator.
    static int GetIndex(std::int64_t nom, std::int64_t den);
};

}  // namespace quillfen
