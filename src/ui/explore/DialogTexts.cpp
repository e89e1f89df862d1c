/*
 * Fills number and text placeholders and copies view templates for the dialog screens. Copying a
 * view goes in two steps: Place rebuilds the node without its view component, then a fresh view is
 * attached whose widget references are found again in the copy. The link between the two trees is
 * a path of node names, read upwards from the template's widget and followed downwards in the
 * copy. Both ways of copying settle the template's rectangles before anything is cloned.
 */
#include "ui/explore/DialogTexts.h"

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "ui/roles/RoleView.h"
#include "ui/widgets/ItemView.h"

namespace quillfen::dialogscreens {
namespace {

constexpr std::string_view kPlaceholder = "{0}";

// The names from root down to node ("" for the root itself); none when node is not under root.
std::optional<std::vector<std::string>> PathFrom(const engine::Node& root, const engine::Node* node) {
    // Names are gathered from the node upwards and reversed at the root: for root/Stars/Icon the
    // list is Icon, Stars and the result Stars, Icon. A null node never enters the loop and gives
    // none, which differs from the empty path of the root itself.
    std::vector<std::string> names;
    for (const engine::Node* at = node; at; at = at->Parent()) {
        if (at == &root) return std::vector<std::string>(names.rbegin(), names.rend());
        names.push_back(at->Name());
    }
    return std::nullopt;
}

engine::Node* Follow(engine::Node& root, const std::vector<std::string>& names) {
    engine::Node* at = &root;
    for (const std::string& name : names) {
        // Once a name is not found, the position stays null through the remaining names, so a
        // broken path gives null and not the last node reached.
        at = at ? at->FindChild(name) : nullptr;
    }
    return at;
}

// The counterpart in the copy of a widget under the template's root; null when it lies elsewhere.
template <class W>
W* Counterpart(const engine::Node& source, engine::Node& copy, W* widget) {
    if (!widget) return nullptr;
    // The path holds names only, so siblings along the way need distinct names for the copy's
    // widget to be the matching one.
    const auto path = PathFrom(source, widget->NodePtr());
    engine::Node* found = path ? Follow(copy, *path) : nullptr;
    return found ? found->GetComponent<W>() : nullptr;
}

// A copy of the template's node without its view component (which the
// caller replaces), made the last child of parent at local (0, 0, 0), scale 1,
// active. The children copy as the scene graph copies them.
void SettleRects(const engine::Node& source) {
    // The value read is thrown away on purpose: the read itself is what settles the rectangle, so
    // this loop is not dead code.
    for (const engine::RectTransform* rect : source.GetComponentsInChildren<engine::RectTransform>(true)) {
        (void)rect->AnchoredPosition();
    }
}

template <class View>
engine::Node* Place(const engine::Node& source, engine::Node& parent) {
    SettleRects(source);
    engine::Node::Ptr copy = engine::Node::Create(source.Name());
    copy->SetTag(source.Tag());
    copy->SetLayer(source.Layer());
    copy->SetLocalRotation(source.LocalRotation());
    // The map pairs the template's root with its copy, so that cloned components can redirect
    // references to that node in OnCloned.
    engine::CloneMap map{{&source, copy.get()}};
    std::vector<engine::Component*> made;
    for (const auto& component : source.Components()) {
        // The view is left out here because the caller attaches a new one; cloning it too would
        // leave two views on the node.
        if (dynamic_cast<const View*>(component.get()) || component->IsDestroyed()) continue;
        std::shared_ptr<engine::Component> clone = component->Clone();
        if (!clone) continue;
        clone->SetEnabled(component->Enabled());
        made.push_back(clone.get());
        copy->AttachComponent(std::move(clone));
    }
    // Runs only after the loop has attached the clones, so a component that looks at its node in
    // OnCloned finds its siblings there.
    for (engine::Component* component : made) component->OnCloned(map);
    for (const auto& child : source.Children()) {
        if (!child->IsDestroyed()) copy->AddChild(child->Clone(), false);
    }
    engine::Node* placed = parent.AddChild(std::move(copy), false);
    placed->SetAsLastSibling();
    placed->SetLocalPosition({0.0f, 0.0f, 0.0f});
    placed->SetLocalScale({1.0f, 1.0f, 1.0f});
    placed->SetActive(true);
    return placed;
}

}  // namespace

engine::Node::Ptr CloneTemplate(const engine::Node& source) {
    SettleRects(source);
    return source.Clone();
}

std::string FormatText(std::string_view format, std::string_view value) {
    std::string out;
    std::size_t from = 0;
    // The search runs over the format, never over the output, so a value that itself contains the
    // placeholder is not expanded again. With "{0}/{0}" and "7", the first hit at 0 moves from to
    // 3, the second at 4 adds "/7" and moves it to 7, and the empty rest leaves "7/7".
    for (std::size_t at = format.find(kPlaceholder); at != std::string_view::npos;
         at = format.find(kPlaceholder, from)) {
        out.append(format.substr(from, at - from));
        out.append(value);
        from = at + kPlaceholder.size();
    }
    out.append(format.substr(from));
    return out;
}

std::string FormatText(std::string_view format, long long value) {
    return FormatText(format, std::to_string(value));
}

RoleView* CopyRoleView(const RoleView& view, engine::Node& parent) {
    const engine::Node& source = view.GetNode();
    engine::Node* copy = Place<RoleView>(source, parent);
    auto fresh = std::make_shared<RoleView>();
    fresh->iconImg = Counterpart(source, *copy, view.iconImg.Get());
    fresh->nameTxt = Counterpart(source, *copy, view.nameTxt.Get());
    // The stars group is a plain node and not a component, so Counterpart does not fit and the
    // path is followed by hand. If it is not found, the handle stays unset.
    if (engine::Node* stars = view.starsGroup.Get()) {
        const auto path = PathFrom(source, stars);
        if (engine::Node* found = path ? Follow(*copy, *path) : nullptr) fresh->starsGroup = found->Handle();
    }
    RoleView* made = fresh.get();
    copy->AttachComponent(std::move(fresh));
    return made;
}

ItemView* CopyItemView(const ItemView& view, engine::Node& parent) {
    const engine::Node& source = view.GetNode();
    engine::Node* copy = Place<ItemView>(source, parent);
    auto fresh = std::make_shared<ItemView>();
    fresh->frame = Counterpart(source, *copy, view.frame.Get());
    fresh->icon = Counterpart(source, *copy, view.icon.Get());
    fresh->level = Counterpart(source, *copy, view.level.Get());
    fresh->nameTxt = Counterpart(source, *copy, view.nameTxt.Get());
    // Taken before the move, which empties fresh; the copied node then owns the view, and the
    // caller gets a pointer it must not delete.
    ItemView* made = fresh.get();
    copy->AttachComponent(std::move(fresh));
    return made;
}

void SetShown(engine::Component* widget, bool shown) {
    if (widget && widget->NodePtr()) widget->GetNode().SetActive(shown);
}

}  // namespace quillfen::dialogscreens
