#include "core/IntMathTable.h"

#include <cmath>
#include <numbers>

namespace quillfen {

namespace {

// The exact values never fall on a half, so the nearest integer is unambiguous;
// computing in long double keeps every entry clear of the rounding edge.
IntMathTable::Table Build(bool sine) {
    IntMathTable::Table table{};
    for (int i = 0; i < IntMathTable::count; ++i) {
        const long double angle = 2.0L * std::numbers::pi_v<long double> * i / IntMathTable::count;
        const long double value = (sine ? std::sin(angle) : std::cos(angle)) * IntMathTable::denominator;
        table[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(std::floor(value + 0.5L));
    }
    return table;
}

}  // namespace

const IntMathTable::Table& IntMathTable::SinTable() {
    static const Table table = Build(true);
    return table;
}

const IntMathTable::Table& IntMathTable::CosTable() {
    static const Table table = Build(false);
    return table;
}

int IntMathTable::GetIndex(std::int64_t nom, std::int64_t den) {
    // Both products wrap through unsigned arithmetic; 62832 / 10000 stands for 2 pi.
    const auto numerator =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(nom) * static_cast<std::uint64_t>(indexScale));
    const auto divisor = static_cast<std::int64_t>(static_cast<std::uint64_t>(den) * 62832u);
    if (divisor == 0) return 0;
    // The divisor is a multiple of 62832, so never -1: the division cannot trap.
    const std::int64_t quotient = numerator / divisor;
    return static_cast<int>(static_cast<std::uint64_t>(quotient) & static_cast<std::uint64_t>(mask));
}

}  // namespace quillfen
