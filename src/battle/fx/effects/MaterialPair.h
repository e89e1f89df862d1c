// One named material of a Materials set (a plain value).
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Material.h"

namespace quillfen {

struct MaterialPair {
    MaterialPair() = default;
    MaterialPair(std::string n, std::shared_ptr<engine::Material> m) : name(std::move(n)), material(std::move(m)) {}

    std::string name;
    std::shared_ptr<engine::Material> material;
};

}  // namespace quillfen
