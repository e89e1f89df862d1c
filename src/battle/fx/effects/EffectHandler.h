// The behaviour of a spawned effect: its lifetime, counted down on each logic
// step, the removed flag the effect system recycles it by, and the reset when
// it is taken from its pool again. Rides on the pooled effect object (from the
// prefab, or added by the effect system with a life of 1.5 s) and is reused,
// fields and all, on every later use of that object. Its optional text label is
// the prefab's reference "Text" (a node with a Text component). It is also the
// handle the role layer's callers get (IEffectHandler).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/role/IEffectHandler.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace quillfen::engine {
class PrefabProperties;
}

namespace quillfen {

class EffectHandler : public engine::Component, public engine::PrefabBindable, public IEffectHandler {
public:
    static constexpr std::string_view ClassName = "EffectHandler";

    std::string_view TypeName() const override { return ClassName; }
    std::shared_ptr<engine::Component> Clone() const override;
    // A copied handler shows its text on the copy's own label.
    void OnCloned(const engine::CloneMap& map) override;
    // Binds "Text" when the prefab names it; an effect without a label has none.
    void BindReferences(engine::PrefabReferences& references) override;

    // Counts the life down; 0 or less means the effect lasts until removed.
    virtual void OnUpdate(float seconds);
    virtual void SetText(const std::string& text);
    // Only the following kind uses a node.
    virtual void SetNode(engine::Node* node);
    // Clears the removed flag, restores the life and clears the particles of the last use.
    virtual void Setup();

    // The role layer's handle: buffs end their attached effect, animation events give it a node.
    void SetRemoved() override { removed_ = true; }
    void SetFollowNode(engine::NodeHandle node) override { SetNode(node.Get()); }

    bool IsRemoved() const { return removed_; }
    void SetIsRemoved(bool removed) { removed_ = removed; }

    // Reads "Life" (seconds).
    static std::shared_ptr<engine::Component> FromProperties(const engine::PrefabProperties& properties);

    float Life = 0.0f;
    float remainingLife = 0.0f;
    bool hasParticles = true;
    // The first particle system found on the object, kept.
    engine::ComponentRef<engine::Component> particles;
    // The optional label; SetText without one does nothing.
    engine::ComponentRef<engine::Text> Text;

protected:
    void CopyInto(EffectHandler& copy) const;

private:
    bool removed_ = false;
};

}  // namespace quillfen
