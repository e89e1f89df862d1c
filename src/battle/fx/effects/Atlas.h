// A named set of sprites on an atlas resource. The atlas cache takes it from
// the loaded "Atlases/<name>" object, calls Init once and then asks it for
// every sprite by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/fx/effects/SpritePair.h"
#include "engine/scene/Component.h"

namespace quillfen::engine {
class PrefabProperties;
}

namespace quillfen {

class Atlas : public engine::Component {
public:
    static constexpr std::string_view ClassName = "Atlas";

    std::string_view TypeName() const override { return ClassName; }
    std::shared_ptr<engine::Component> Clone() const override;

    // Rebuilds the lookup from `sprites`, in list order. A name used twice is
    // logged and its later entries are left out.
    void Init();
    // The sprite under the name; an unknown name is logged and gives none.
    const engine::SpriteRect* GetSpriteByName(std::string_view name) const;

    // Reads "sprites": [{"name", "x", "y", "width", "height"}].
    static std::shared_ptr<engine::Component> FromProperties(const engine::PrefabProperties& properties);

    std::vector<SpritePair> sprites;

private:
    std::map<std::string, engine::SpriteRect, std::less<>> lookup_;
};

}  // namespace quillfen
