// UITextBinder: fills a text with its text-table entry when its node starts,
// so the fixed labels of templates appear in the player's language (a
// backslash-n pair in the entry becomes a line break). It binds once.
//
// Template: property "textID"; reference "text" (optional: the text on the same node otherwise).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace quillfen {

class UITextBinder : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "UITextBinder";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Start() override;
    // A copy of a label (an item cloned from a hidden template) binds its own text when it starts.
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::ComponentRef<engine::Text> text;
    std::string textID;
};

}  // namespace quillfen
