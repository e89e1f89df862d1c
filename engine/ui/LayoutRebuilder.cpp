#include "engine/ui/LayoutRebuilder.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace quillfen::engine {
namespace {

bool Live(const Node& n) {
    return !n.IsDestroyed() && n.ActiveSelf();
}

template <class T>
std::vector<T*> EnabledOf(const Node& n) {
    std::vector<T*> out;
    for (const auto& c : n.Components()) {
        if (c->IsDestroyed() || !c->Enabled()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

void Calculate(Node& n, int axis) {
    if (!Live(n)) return;
    for (const auto& child : n.Children()) Calculate(*child, axis);
    for (ILayoutElement* e : EnabledOf<ILayoutElement>(n)) {
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void SetLayout(Node& n, int axis) {
    if (!Live(n)) return;
    if (n.GetComponent<RectTransform>()) {
        auto controllers = EnabledOf<ILayoutController>(n);
        // Self controllers first: a fitter sizes the node before a group arranges its children in it.
        for (int pass = 0; pass < 2; ++pass) {
            for (ILayoutController* c : controllers) {
                if (c->ControlsSelf() != (pass == 0)) continue;
                if (axis == 0)
                    c->SetLayoutHorizontal();
                else
                    c->SetLayoutVertical();
            }
        }
    }
    for (const auto& child : n.Children()) SetLayout(*child, axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(Node& root) {
    try {
        Calculate(root, 0);
        SetLayout(root, 0);
        Calculate(root, 1);
        SetLayout(root, 1);
    } catch (const std::exception& e) {
        Log::Error("ui", std::string("layout pass threw under ") + root.Path() + ": " + e.what());
    }
}

}  // namespace quillfen::engine
