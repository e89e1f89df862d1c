// ConfigTableKind: what the table store needs to know of one row type: its
// name (the class name and table file name), whether it is keyed by id, and
// how to make an empty row. Built from a row type with Of<T>(); the closed
// row registry (ConfigRowRegistry) keeps one per row type.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ConfigRow.h"

namespace quillfen {

struct ConfigTableKind {
    std::string name;
    bool hasKey = false;
    std::function<std::unique_ptr<ConfigRow>()> make;

    template <class T>
    static ConfigTableKind Of() {
        return ConfigTableKind{std::string(T::Name), T::HasKey, [] { return std::make_unique<T>(); }};
    }
};

}  // namespace quillfen
