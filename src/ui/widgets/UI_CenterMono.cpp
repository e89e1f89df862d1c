#include "ui/widgets/UI_CenterMono.h"

#include "engine/prefab/PrefabReferences.h"
#include "engine/runtime/Engine.h"

namespace quillfen {
namespace {

engine::ComponentRef<UI_CenterMono>& Current() {
    // Never destroyed: at exit statics reach one another in no fixed order.
    static auto* current = new engine::ComponentRef<UI_CenterMono>();
    return *current;
}

}  // namespace

void UI_CenterMono::BindReferences(engine::PrefabReferences& r) {
    if (r.Has("List")) r.BindList("List", List);
    if (r.Has("Nodes")) r.BindList("Nodes", Nodes);
}

void UI_CenterMono::Awake() {
    rect_ = engine::RectTransform::Of(NodePtr());
    Current() = engine::ComponentRef<UI_CenterMono>(this);
    // Only a root of a loaded scene can be kept; one inside a template instance goes with its owner.
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine && GetNode().GetScene() && !GetNode().Parent()) engine->Scenes().MarkPersistent(GetNode());
}

void UI_CenterMono::OnDestroy() {
    if (Current().Get() == this) Current() = {};
}

UI_CenterMono* UI_CenterMono::Instance() {
    return Current().Get();
}

engine::Node* UI_CenterMono::GetNode(int index) const {
    return Nodes.at(index < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(index)).Get();
}

}  // namespace quillfen
