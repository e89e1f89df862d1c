// BattleGroundInfo: the information beside the board on the battle ground:
// the role counter (roles on the player's board against the population cap,
// the count in red once it is over the cap), shown while the player prepares
// a round, and the sell area, the drop target of the board's one sell cell,
// shown only while a role is dragged, with the price selling it would pay
// and, where the run's coin cap would keep some of it back, how much.
//
// A component of the battle scene, not a screen: it sets itself up when its
// object starts (the battle systems must exist by then) and tears down when
// the object goes. It reads the board, the battle world, the run's
// statistics and the role shop; it holds no rule of its own.
//
// Template references: "roleCountGroup", "sellGroup" (the sell cell's
// handler; its object is the sell area), "curTxt", "maxTxt", "priceTxt",
// "sellTxt" (the sell area's words).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <string_view>

#include "core/EventCenter.h"
#include "engine/math/Color.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace quillfen {

class RoleEntity;

class SellGridHandler;

class BattleGroundInfo : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "BattleGroundInfo";
    static constexpr engine::Color WithinCapColor{1.0f, 1.0f, 1.0f, 0.5f};
    static constexpr engine::Color OverCapColor{1.0f, 0.0f, 0.0f, 0.5f};
    // The tip naming who the fight's trim sends back ({0} the roles, {1} the room), to the bench or sold.
    static constexpr std::string_view OverRoomKey = "UI_BoardOverRoom";
    static constexpr std::string_view OverRoomSoldKey = "UI_BoardOverRoomSold";
    // The sell area's words, and in their place where the coin cap keeps back part of the price ({0} the cap,
    // {1} the coins kept back).
    static constexpr std::string_view SellAreaKey = "UI_SellArea";
    static constexpr std::string_view SellCapKeptKey = "UI_SellArea_CapKept";

    // What of a sale's price the run's coin cap keeps back at the coins held (all of it once the cap is
    // reached: a gain at the cap changes nothing).
    static int SaleCapKept(int coins, int price);
    // The words that tell it ({0} the cap, {1} kept back), or empty when the whole price is paid.
    static std::string SaleCapKeptText(int coins, int price);

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Start() override;
    ~BattleGroundInfo() override;
    void OnDestroy() override;

    void RefreshRoleCount();
    void ShowRoleCount();
    void HideRoleCount();
    void ShowSellArea(const std::shared_ptr<RoleEntity>& role);
    void HideSellArea();

    engine::NodeHandle roleCountGroup;
    engine::ComponentRef<SellGridHandler> sellGroup;
    engine::ComponentRef<engine::Text> curTxt;
    engine::ComponentRef<engine::Text> maxTxt;
    engine::ComponentRef<engine::Text> priceTxt;
    engine::ComponentRef<engine::Text> sellTxt;

private:
    // The event centre's listeners it holds: removed when it closes or goes.
    EventSubscriptions listeners_;
    void SetSellAreaShown(bool shown) const;
    // Tells, once per change, who the fight's trim will send back from a board over its room.
    void TellOverRoom(const std::vector<std::shared_ptr<RoleEntity>>& overRoom, int room, bool benchTakesThem);
    std::vector<const RoleEntity*> toldOverRoom_;
};

}  // namespace quillfen
