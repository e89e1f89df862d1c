// Installs a random source as the shared one for the lifetime of the object.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Random.h"

namespace quillfen::test {

class ScopedRandom {
public:
    explicit ScopedRandom(std::unique_ptr<engine::RandomSource> source)
        : previous_(engine::SharedRandom::Replace(std::move(source))) {}
    ~ScopedRandom() { engine::SharedRandom::Replace(std::move(previous_)); }
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;

private:
    std::unique_ptr<engine::RandomSource> previous_;
};

}  // namespace quillfen::test
