// Two's-complement wrap-around arithmetic done through unsigned integers, so
// an overflow in the fixed-point maths wraps as the battle expects instead of
// being undefined behaviour.
#pragma once

#include <cstdint>

namespace quillfen {

class Wrapping {
public:
    static constexpr std::int32_t Add(std::int32_t a, std::int32_t b) { return static_cast<std::int32_t>(U(a) + U(b)); }
    static constexpr std::int32_t Sub(std::int32_t a, std::int32_t b) { return static_cast<std::int32_t>(U(a) - U(b)); }
    static constexpr std::int32_t Mul(std::int32_t a, std::int32_t b) { return static_cast<std::int32_t>(U(a) * U(b)); }
    static constexpr std::int32_t Neg(std::int32_t a) { return static_cast<std::int32_t>(0u - U(a)); }

    static constexpr std::int64_t Add(std::int64_t a, std::int64_t b) { return static_cast<std::int64_t>(U(a) + U(b)); }
    static constexpr std::int64_t Sub(std::int64_t a, std::int64_t b) { return static_cast<std::int64_t>(U(a) - U(b)); }
    static constexpr std::int64_t Mul(std::int64_t a, std::int64_t b) { return static_cast<std::int64_t>(U(a) * U(b)); }
    static constexpr std::int64_t Neg(std::int64_t a) { return static_cast<std::int64_t>(0u - U(a)); }

private:
    static constexpr std::uint32_t U(std::int32_t v) { return static_cast<std::uint32_t>(v); }
    static constexpr std::uint64_t U(std::int64_t v) { return static_cast<std::uint64_t>(v); }
};

}  // namespace quillfen
