// RoleDeckFateItem: one toggle of the units screen's fate filter, labelled
// with the fate's name; its toggle's object carries the fate id as its name.
// The units screen copies it from its template, reads its toggle and the fate.
//
// Template references: "nameTxt", "toggle".
#pragma once

#include <memory>
#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace quillfen {

class FateCfg;

class RoleDeckFateItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "RoleDeckFateItem";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    void Setup(const FateCfg& fate);
    // The fate given to Setup (null before).
    const FateCfg* GetFateCfg() const { return fateCfg_; }

    engine::ComponentRef<engine::Text> nameTxt;
    engine::ComponentRef<engine::Toggle> toggle;

private:
    const FateCfg* fateCfg_ = nullptr;
};

}  // namespace quillfen
