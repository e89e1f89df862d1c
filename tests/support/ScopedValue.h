// Keeps a process-wide plain value (a static such as the board cell counts)
// as it is when made, optionally sets a new one, and puts the kept value back
// when it goes. For globals that are plain data members with no setter.
#pragma once

#include <utility>

namespace quillfen::test {

template <class T>
class ScopedValue {
public:
    explicit ScopedValue(T& target) : target_(&target), saved_(target) {}
    ScopedValue(T& target, T value) : ScopedValue(target) { *target_ = std::move(value); }
    ~ScopedValue() { *target_ = std::move(saved_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T* target_;
    T saved_;
};

}  // namespace quillfen::test
