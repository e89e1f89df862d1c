/*
 * Holds what every screen shares: reading its template properties, a creation step that runs once,
 * and moving its canvases to a sorting order. ReadProperties fills the public fields, RunCreated
 * guards OnCreated, and SetSortingOrder collects the canvases and effect points on its first call
 * and reuses those lists afterwards. Close and Platform go through the manager that made the
 * screen.
 */
#include "ui/framework/UIBase.h"

#include <string>

#include "engine/ui/GraphicRaycaster.h"
#include "ui/framework/IEffectPoint.h"
#include "ui/framework/UIManager.h"

namespace quillfen {
namespace {

// Accepts a value's name or its number. The names must stand in enum order from 0, since the index
// is cast to E: for UIType both "TypeModel" and 2 give the third value, while 4 or an unknown name
// warns and gives the fallback. A missing key gives the fallback silently.
template <class E>
E EnumProperty(const engine::PrefabProperties& p, std::string_view key, E fallback,
               std::initializer_list<std::string_view> names) {
    if (!p.Has(key)) return fallback;
    const auto& value = p.Json()[std::string(key)];
    if (value.is_number_integer()) {
        const auto v = value.get<long long>();
        if (v >= 0 && v < static_cast<long long>(names.size())) return static_cast<E>(v);
    } else if (value.is_string()) {
        int i = 0;
        for (const auto name : names) {
            if (value.get<std::string>() == name) return static_cast<E>(i);
            ++i;
        }
    }
    p.Warn(key, "is not one of the enum's values");
    return fallback;
}

}  // namespace

void UIBase::ReadProperties(const engine::PrefabProperties& p) {
    ID = static_cast<std::uint32_t>(p.GetInt("ID", 0));
    UIStack = EnumProperty(p, "UIStack", UIStackLevel::StackNormal,
                           {"StackBottom", "StackNormal", "StackTop", "StackSystem"});
    UIType = EnumProperty(p, "UIType", UIWindowType::TypeNormal,
                          {"TypeNormal", "TypeFullScreen", "TypeModel", "TypeModelStay"});
    zDeep = p.GetFloat("zDeep", 0.0f);
    noSoundOnOpen = p.GetBool("noSoundOnOpen", false);
    backdropTop = p.GetFloat("backdropTop", 0.0f);
    // Written as a negation so that NaN, which fails every comparison, is caught along with
    // negative lengths.
    if (!(backdropTop >= 0.0f)) {
        p.Warn("backdropTop", "is not a length of zero or more; the backdrop covers the whole window");
        backdropTop = 0.0f;
    }
}

void UIBase::RunCreated() {
    if (created_) return;
    // Set before the hook runs, so a call made from inside OnCreated returns at once.
    created_ = true;
    OnCreated();
}

void UIBase::OnCreated() {
    engine::Node* frame = GetNode().FindChild("Frame");
    frame_ = frame ? frame->Handle() : engine::NodeHandle();
    UIManager::ApplyLanguageFont(GetNode());
}

int UIBase::SortingOrder() const {
    const engine::Canvas* canvas = canvas_.Get();
    return canvas ? canvas->SortingOrder() : 0;
}

// The lists are built once. A canvas or effect point added under the screen later is not in them
// and will not follow a new order; the manager adds a modal screen's backdrop before the first
// call, so that one is included.
void UIBase::InitCanvases() {
    if (canvasesReady_) return;
    engine::Node& node = GetNode();
    engine::Canvas* own = node.GetComponent<engine::Canvas>();
    if (!own) own = node.AddComponent<engine::Canvas>();
    // A screen draws at its own order, not with the root canvas it sits under.
    own->SetOverrideSorting(true);
    canvas_ = own;
    childCanvases_.clear();
    for (engine::Canvas* c : engine::Canvas::CanvasesInSubtree(node)) childCanvases_.emplace_back(c);
    effectPoints_.clear();
    for (engine::Component* c : node.GetComponentsInChildren<engine::Component>()) {
        if (dynamic_cast<IEffectPoint*>(c)) effectPoints_.emplace_back(c);
    }
    if (!node.GetComponent<engine::GraphicRaycaster>()) node.AddComponent<engine::GraphicRaycaster>();
    canvasesReady_ = true;
}

void UIBase::SetSortingOrder(int value) {
    InitCanvases();
    engine::Canvas* own = canvas_.Get();
    if (!own) return;
    // The nested canvases are rebased while the own canvas still has its old order; it takes the
    // new value last.
    engine::Canvas::RebaseSortingOrders(*own, childCanvases_, value);
    for (const auto& ref : effectPoints_) {
        if (auto* point = dynamic_cast<IEffectPoint*>(ref.Get())) point->Refresh(value);
    }
    own->SetSortingOrder(value);
}

void UIBase::Close() {
    if (manager_) manager_->Close(screenName_);
}

const DevicePlatform& UIBase::Platform() const {
    return (manager_ ? *manager_ : UIManager::Current()).Platform();
}

}  // namespace quillfen
