// ConfigRowBlockOf<T>: the ConfigRowBlock of one row type, its rows side by
// side in a vector reserved once, so a table of 10,000 rows is one allocation
// instead of 10,000 (a large block from huge pages: ConfigRowMemory). Made by
// ConfigTableKind::Of<T>; ConfigTables::GetAll<T> hands out its typed list.
#pragma once

#include <cstddef>
#include <vector>

#include "core/ConfigRowBlock.h"
#include "core/ConfigRowMemory.h"

namespace quillfen {

template <class T>
class ConfigRowBlockOf final : public ConfigRowBlock {
public:
    explicit ConfigRowBlockOf(std::size_t capacity) { rows_.reserve(capacity); }

    ConfigRow* Append() override {
        if (rows_.size() == rows_.capacity()) {
            return nullptr;  // growing would move every row under its readers
        }
        return &rows_.emplace_back();
    }
    std::size_t Size() const override { return rows_.size(); }

    // Every row in line order; built on the first call, then the same vector,
    // which callers may reorder in place.
    std::vector<T*>& All() {
        if (!allBuilt_) {
            all_.reserve(rows_.size());
            for (T& row : rows_) {
                all_.push_back(&row);
            }
            allBuilt_ = true;
        }
        return all_;
    }

private:
    std::vector<T, ConfigRowAllocator<T>> rows_;
    std::vector<T*> all_;
    bool allBuilt_ = false;
};

}  // namespace quillfen
