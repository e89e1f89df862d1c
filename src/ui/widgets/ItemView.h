// ItemView: the small view of one thing the player gets or owns: a run
// resource with a count ("x25") or an equipment row with its level ("LV.2"),
// with a name. It carries the equipment item it stands for (ExtraInfo, set by
// the equipment screens) and its user's click callback (onClickEvent), which
// is handed that item; a user showing anything else keeps what it needs in
// its callback. A click that no callback takes on an equipment view opens
// the equipment tip at the view. Rewards, traders, dialog results, the
// equipment bag and slots use it ("Prefab/UI/ItemView"). The Button on its
// node calls OnClickItem.
//
// Template references: "frame", "icon", "level", "nameTxt".
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "config/BattleItemType.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/widgets/SelectionCallback.h"

namespace quillfen {

class BattleItemCfg;
class EquipmentCfg;
class EquipmentItem;

class ItemView : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "ItemView";
    static constexpr std::string_view TemplatePath = "Prefab/UI/ItemView";
    // The base resources' icons by type - 1 (coins share the base income's).
    static constexpr std::array<std::string_view, 5> kResourceIconPaths{
        "Explore/level_icon_baseincome", "Explore/level_icon_hp", "Explore/level_icon_baseincome",
        "Explore/level_icon_interest", "Explore/level_icon_exp"};

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    void Start() override;

    // Any item: resources 1 to 5, equipment (12) by id, None (0) empty; any other type keeps what was shown.
    void Setup(BattleItemType type, std::int32_t count, std::string_view id);
    // A row's item; a role (11) shows the row's own icon and name.
    void Setup(const BattleItemCfg& row);
    void Setup(const EquipmentCfg& cfg, bool hideName);
    // The item's row with the name hidden.
    void Setup(const EquipmentItem& item);
    // A type outside 1 to 5 is refused (logged) and changes nothing.
    void SetupBaseResource(BattleItemType type, std::int32_t count);
    void SetupEmpty();
    // Shows the icon and the level text again.
    void Reset();
    void OnClickItem();

    // Test seam: the item tests read the equipment row a click opens the tip for, or null.
    const EquipmentCfg* ShownCfg() const { return shownCfg_; }

    std::shared_ptr<EquipmentItem> ExtraInfo;
    SelectionCallback<std::shared_ptr<EquipmentItem>> onClickEvent;

    engine::ComponentRef<engine::Image> frame;
    engine::ComponentRef<engine::Image> icon;
    engine::ComponentRef<engine::Text> level;
    engine::ComponentRef<engine::Text> nameTxt;

private:
    ButtonBindings buttons_;
    const EquipmentCfg* shownCfg_ = nullptr;
};

}  // namespace quillfen
