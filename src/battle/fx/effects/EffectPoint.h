// A place inside a screen (or any scene object) where a decorative effect
// belongs. When it starts it instantiates its effect resource as its child
// (unpooled, outside the effect system), and it keeps the sorting order of
// every renderer below it above the order of the screen holding it: the
// screen calls Refresh whenever its own sorting order is set.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/fx/IAssetLoader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace quillfen::engine {
class PrefabProperties;
}

namespace quillfen {

class EffectPoint : public engine::Component {
public:
    static constexpr std::string_view ClassName = "EffectPoint";

    EffectPoint();

    std::string_view TypeName() const override { return ClassName; }
    std::shared_ptr<engine::Component> Clone() const override;
    void Start() override;

    // A new base order from the containing screen; the same order changes nothing.
    void Refresh(int order);
    // Every renderer on the point and its active descendants moves by
    // orderInLayer plus the change of the base order.
    void ResetOrder();

    // Reads "orderInLayer" (int) and "effectPath" (string).
    static std::shared_ptr<engine::Component> FromProperties(const engine::PrefabProperties& properties);

    int orderInLayer = 0;
    // Empty or white space means none.
    std::string effectPath;
    // What the effect is instantiated with: the game's asset bundles unless a test gives its own.
    std::shared_ptr<IAssetLoader> assetLoader;
    int lastBaseOrder = 0;
    int baseOrder = 0;
    engine::NodeHandle effectObject;
};

}  // namespace quillfen
