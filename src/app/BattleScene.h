// The game's battle scene, built when the game mode flow changes to it: the
// camera rig over the board, one cell node per board cell on each side (sized
// by the run's map), the parent of the role views, the battle root with every
// real battle and run system, the battleground info on the UI manager's canvas
// and the world drawing of the board and its roles.
//
// The `BattleScene` component on the scene's root joins the battle to its
// screens while the scene lives: the round banners, the round result, the fight
// rewards, the battle result screen, the explore map's showing and hiding, the
// role detail panel, the card flights, the result screen's restart and lobby
// buttons (through the game mode flow), the board's refusal tips and full-bench
// analytics event, and the endless leaderboard (the score read at the run's
// start and the report after each round, through the cloud service). When the
// scene goes it takes the joins and the battleground info with it (the UI
// canvas outlives the scene).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "battle/world/RunStart.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace quillfen {

class BattleMono;
class IAnalytics;
class BattleView;

namespace engine {
class Scene;
}

class BattleScene : public engine::Component {
public:
    static constexpr std::string_view ClassName = "BattleScene";
    static constexpr std::string_view kChannel = "battle scene";
    static constexpr std::string_view kGroundInfoPath = "Prefab/UI/BattleGroundInfo";
    // The board of a run with no map row (or a broken one): the default map's.
    static constexpr int kDefaultBoardWidth = 8;
    static constexpr int kDefaultBoardHeight = 8;
    // Where the camera looks from and at: the board seen from behind the player's side, its near row above
    // the bottom buttons, its sides clear of the fate lists, the damage panel and the bench's corner, and
    // the far row's life bars under the top bar.
    static constexpr engine::Vector3 kEye{3.5f, 11.9f, -4.4f};
    static constexpr engine::Vector3 kLookAt{3.5f, 0.4f, 3.05f};
    static constexpr float kFieldOfView = 40.0f;
    // While the shop is open the camera steps back and up, keeping its direction, so the whole board
    // stands smaller between the shop's row of offers and the bottom buttons: no cell lies under the
    // offers, the bench's hand or a button, and a role on the far row keeps its head and its life bar
    // below the offers. Only what is shown changes, never the fight.
    static constexpr engine::Vector3 kShopEye{3.5f, 21.1f, -7.3f};
    // The frame tint of a role card and of the role detail card by rarity tier
    // (entry tier - 1, tiers 1 to 5 as the role rows' cost): grey, green, blue,
    // purple, orange, the same tier colours as the names of the shop's offers.
    static constexpr std::array<engine::Color, 5> kRarityColors{{{0.85f, 0.85f, 0.85f, 1.0f},
                                                                 {0.35f, 0.8f, 0.35f, 1.0f},
                                                                 {0.3f, 0.55f, 1.0f, 1.0f},
                                                                 {0.75f, 0.4f, 1.0f, 1.0f},
                                                                 {1.0f, 0.65f, 0.15f, 1.0f}}};

    // Fills the scene: a root "BattleScene" carrying this component, starting from the game mode flow's
    // run start, with the app's analytics.
    static void Build(engine::Scene& scene, std::shared_ptr<IAnalytics> analytics);
    // The battle's own classes (skills, buffs, states, templates) and every system the battle root's catalog
    // makes; whatever builds a battle root as the game does registers them through this.
    static void RegisterBattleClasses();

    // The battle starts from the run start given (Build gives the game mode flow's) and sends its events
    // to the analytics given; either missing is reported by the battle root as a missing join. The
    // leaderboard is the cloud service's.
    explicit BattleScene(std::optional<RunStart> runStart = std::nullopt, std::shared_ptr<IAnalytics> analytics = nullptr);
    ~BattleScene() override;

    std::string_view TypeName() const override { return ClassName; }
    void Awake() override;
    void LateUpdate(float deltaSeconds) override;
    void OnDestroy() override;

    BattleMono* Mono() const;
    const BattleView* View() const { return view_.get(); }
    // Test seam: the scene tests read the battleground info on the UI canvas (none when its template did not
    // load).
    engine::NodeHandle GroundInfo() const { return groundInfo_; }

private:
    void BuildCamera();
    void BuildBattle();

    std::optional<RunStart> runStart_;
    std::shared_ptr<IAnalytics> analytics_;
    engine::ComponentRef<BattleMono> mono_;
    engine::NodeHandle groundInfo_;
    engine::NodeHandle eye_;
    std::unique_ptr<BattleView> view_;
};

}  // namespace quillfen
