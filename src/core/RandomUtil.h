// Shuffles and random picks on the engine's shared random source. The wave
// generator and the explore map seed that source and then rely on the exact
// draws made here, so each operation makes exactly the draws documented.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace quillfen {

class RandomUtil {
public:
    // One draw in [0, n) per position, in position order, over the whole range
    // every time (not only the positions still to come), swapping i and j.
    // n draws for n elements, none for an empty one.
    template <class T, std::size_t Extent>
    static void Shuffle(std::span<T, Extent> items) {
        const auto n = static_cast<std::int32_t>(items.size());
        for (std::int32_t i = 0; i < n; ++i) {
            const std::int32_t j = engine::SharedRandom::Get().Range(0, n);
            if (j != i) std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
        }
    }
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        Shuffle(std::span<T>(items));
    }

    // One draw in [0, n), and the element there. An empty list still makes its
    // draw and then throws std::out_of_range.
    template <class T, std::size_t Extent>
    static T& PickRandom(std::span<T, Extent> items) {
        const auto n = static_cast<std::int32_t>(items.size());
        const std::int32_t j = engine::SharedRandom::Get().Range(0, n);
        if (items.empty()) throw std::out_of_range("RandomUtil::PickRandom on an empty list");
        return items[static_cast<std::size_t>(j)];
    }
    template <class T>
    static T& PickRandom(std::vector<T>& items) {
        return PickRandom(std::span<T>(items));
    }
    template <class T>
    static const T& PickRandom(const std::vector<T>& items) {
        return PickRandom(std::span<const T>(items));
    }
};

}  // namespace quillfen
