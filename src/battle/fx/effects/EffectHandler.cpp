/*
 * Runs the life of a pooled effect object. Setup must run at each new use, because it undoes the
 * removed flag and spent life left by the last one; OnUpdate then counts down and only raises the
 * flag, leaving the recycling to the effect system. Copies take the settings but find their own
 * label and particles.
 */
#include "battle/fx/effects/EffectHandler.h"

#include "battle/fx/effects/IParticleSystem.h"
#include "engine/prefab/PrefabProperties.h"
#include "engine/prefab/PrefabReferences.h"

namespace quillfen {

namespace {

// This node's components, then the active descendants depth first.
engine::Component* FindParticles(const engine::Node& node, bool isRoot) {
    // An inactive child hides its whole subtree; the root is searched whatever its own state.
    if (!isRoot && !node.ActiveSelf()) return nullptr;
    for (const auto& component : node.Components()) {
        if (!component->IsDestroyed() && dynamic_cast<IParticleSystem*>(component.get())) return component.get();
    }
    for (const auto& child : node.Children()) {
        if (engine::Component* found = FindParticles(*child, false)) return found;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<engine::Component> EffectHandler::Clone() const {
    auto copy = std::make_shared<EffectHandler>();
    CopyInto(*copy);
    return copy;
}

// The particle reference and the search result are left at their defaults, so the copy's first
// Setup searches its own object.
void EffectHandler::CopyInto(EffectHandler& copy) const {
    copy.Life = Life;
    copy.remainingLife = remainingLife;
    copy.Text = Text;
}

void EffectHandler::OnCloned(const engine::CloneMap& map) {
    engine::Text* label = Text.Get();
    if (!label) return;
    // Text still points at the source's label here. The map leads from that node to its copy; a
    // label outside the copied tree is not in it, and the reference becomes empty.
    const auto it = map.find(label->NodePtr());
    Text = it != map.end() ? it->second->GetComponent<engine::Text>() : nullptr;
}

void EffectHandler::BindReferences(engine::PrefabReferences& references) {
    if (references.Has("Text")) references.Bind("Text", Text);
}

void EffectHandler::OnUpdate(float seconds) {
    if (Life <= 0.0f) return;
    remainingLife -= seconds;
    // With a life of 1.5 and steps of 0.5 the flag rises on the third step, when exactly 0 is
    // left.
    if (remainingLife <= 0.0f) removed_ = true;
}

void EffectHandler::SetText(const std::string& text) {
    if (engine::Text* label = Text.Get()) label->SetText(text);
}

void EffectHandler::SetNode(engine::Node* /*node*/) {}

void EffectHandler::Setup() {
    removed_ = false;
    remainingLife = Life;
    if (!hasParticles) return;
    // Also true when the particle system found earlier is gone, which starts a new search.
    if (!particles) {
        // Searched once: an object without particles is not searched again.
        engine::Component* found = NodePtr() ? FindParticles(GetNode(), true) : nullptr;
        particles = found;
        hasParticles = found != nullptr;
        if (!found) return;
    }
    if (auto* system = dynamic_cast<IParticleSystem*>(particles.Get())) system->Clear(true);
}

std::shared_ptr<engine::Component> EffectHandler::FromProperties(const engine::PrefabProperties& properties) {
    auto handler = std::make_shared<EffectHandler>();
    handler->Life = properties.GetFloat("Life", 0.0f);
    return handler;
}

}  // namespace quillfen
