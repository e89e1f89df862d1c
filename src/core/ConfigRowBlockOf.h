// ConfigRowBlockOf<T>: the ConfigRowBlock of one row type, its rows side by
// side in one allocation made once, so a table of 10,000 rows is one allocation
// instead of 10,000 (its allocator: ConfigRowMemory). Made by
// ConfigTableKind::Of<T>; ConfigTables::GetAll<T> hands out its typed list.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "core/ConfigRowBlock.h"
#include "core/ConfigRowMemory.h"

namespace quillfen {

template <class T>
class ConfigRowBlockOf final : public ConfigRowBlock {
public:
    explicit ConfigRowBlockOf(std::size_t capacity)
        : rows_(capacity == 0 ? nullptr : ConfigRowAllocator<T>().allocate(capacity)), capacity_(capacity) {}
    ~ConfigRowBlockOf() override {
        std::destroy_n(rows_, size_);
        if (rows_ != nullptr) {
            ConfigRowAllocator<T>().deallocate(rows_, capacity_);
        }
    }

    ConfigRow* Append() override {
        if (size_ == capacity_) {
            return nullptr;  // growing would move every row under its readers
        }
        // Default-initialised ("new T", not "new T()"): every row field has its own
        // initialiser, so value-initialising would first zero the whole row (over
        // 400 bytes for a role) only for its constructor and then its parse to
        // write it again.
        T* const row = ::new (static_cast<void*>(rows_ + size_)) T;
        ++size_;
        return row;
    }
    std::size_t Size() const override { return size_; }

    // Every row in line order; built on the first call, then the same vector,
    // which callers may reorder in place.
    std::vector<T*>& All() {
        if (!allBuilt_) {
            all_.reserve(size_);
            for (std::size_t i = 0; i < size_; ++i) {
                all_.push_back(rows_ + i);
            }
            allBuilt_ = true;
        }
        return all_;
    }

private:
    T* rows_;
    std::size_t capacity_;
    std::size_t size_ = 0;
    std::vector<T*> all_;
    bool allBuilt_ = false;
};

}  // namespace quillfen
