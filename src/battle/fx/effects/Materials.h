// A named set of materials on a prefab ("Prefab/System/Material" holds the
// grey one that greyed-out images use). Setup fills the lookup once; later
// requests go by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/fx/effects/MaterialPair.h"
#include "engine/scene/Component.h"

namespace quillfen::engine {
class PrefabProperties;
}

namespace quillfen {

class Materials : public engine::Component {
public:
    static constexpr std::string_view ClassName = "Materials";

    std::string_view TypeName() const override { return ClassName; }
    std::shared_ptr<engine::Component> Clone() const override;

    // Adds every entry of `materials`, in list order, without emptying the
    // lookup first. A name already present is an error: Setup runs once.
    void Setup();
    // The material under the name, or none.
    std::shared_ptr<engine::Material> GetMaterial(std::string_view name) const;

    // Reads "materials": [{"name", "material"}], where "material" is the name
    // the window backend draws with (e.g. "Gray").
    static std::shared_ptr<engine::Component> FromProperties(const engine::PrefabProperties& properties);

    std::vector<MaterialPair> materials;

private:
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> lookup_;
};

}  // namespace quillfen
