#include "app/BattleScene.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/BattleSounds.h"
#include "app/BattleView.h"
#include "app/BoardCellNodes.h"
#include "app/GameModeFlow.h"
#include "app/ScreenPorts.h"
#include "assets/AssetBundleManager.h"
#include "battle/board/BoardCatalogEntries.h"
#include "battle/board/BoardPrefabTypes.h"
#include "battle/buffs/RegisterBuffClasses.h"
#include "battle/fx/FxCatalogEntries.h"
#include "battle/fx/FxPrefabTypes.h"
#include "battle/skills/RegisterSkillClasses.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/CameraRoot.h"
#include "battle/world/WorldPrefabTypes.h"
#include "config/MapCfg.h"
#include "engine/core/Log.h"
#include "engine/physics/Camera.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/scene/Scene.h"
#include "explore/RegisterExploreSystems.h"
#include "meta/cloud/CloudLeaderboard.h"
#include "meta/cloud/CloudSaveService.h"
#include "run/fates/RegisterFateSystems.h"
#include "run/modes/RegisterRunModeSystems.h"
#include "run/rewards/RegisterRewardSystems.h"
#include "run/shop/RegisterShopSystems.h"
#include "ui/battle/BattleScreenJoins.h"
#include "ui/battle/ShopUI.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

namespace {

struct BoardSize {
    int width;
    int height;
};

// The run's map gives the board; without a usable row the default map's board.
BoardSize RunBoard(const std::optional<RunStart>& start) {
    const MapCfg* map = start ? start->map : nullptr;
    if (map && map->boardWidth > 0 && map->boardHeight > 1) return {map->boardWidth, map->boardHeight};
    return {BattleScene::kDefaultBoardWidth, BattleScene::kDefaultBoardHeight};
}

}  // namespace

void BattleScene::Build(engine::Scene& scene, std::shared_ptr<IAnalytics> analytics) {
    scene.CreateRoot("BattleScene")
        ->AddComponent<BattleScene>(GameModeFlow::Instance().MakeRunStart(), std::move(analytics));
}

BattleScene::BattleScene(std::optional<RunStart> runStart, std::shared_ptr<IAnalytics> analytics)
    : runStart_(std::move(runStart)), analytics_(std::move(analytics)) {}

BattleScene::~BattleScene() = default;

BattleMono* BattleScene::Mono() const {
    return mono_.Get();
}

void BattleScene::Awake() {
    BuildCamera();
    BuildBattle();
}

void BattleScene::LateUpdate(float /*deltaSeconds*/) {
    // The board's view follows the shop: smaller while its offers stand over the far rows' place.
    engine::Node* eye = eye_.Get();
    if (!eye) return;
    const engine::Vector3 from = UIManager::Current().IsOpen(ShopUI::ClassName) ? kShopEye : kEye;
    eye->SetLocalPosition(from - CameraRoot::WidePoint);
}

void BattleScene::OnDestroy() {
    view_.reset();
    // The battleground info sits on the UI canvas, which stays for the next scene.
    if (engine::Node* info = groundInfo_.Get()) info->Destroy();
    groundInfo_ = {};
}

void BattleScene::BuildCamera() {
    // The rig's root stands where the battle camera's root goes; the camera
    // below it frames the board from there.
    engine::Node* rig = GetNode().CreateChild("CameraRoot");
    engine::Node* eye = rig->CreateChild("Main Camera");
    eye->SetLocalPosition(kEye - CameraRoot::WidePoint);
    eye->SetLocalRotation(engine::Quaternion::LookRotation(kLookAt - kEye));
    eye->SetTag(std::string(engine::Camera::kMainCameraTag));
    eye->AddComponent<engine::Camera>()->SetFieldOfView(kFieldOfView);
    // The board's cells take the pointer's drags through the camera's rays, below the UI.
    eye->AddComponent<engine::PhysicsRaycaster>();
    eye_ = eye->Handle();
    rig->AddComponent<CameraRoot>();
}

void BattleScene::RegisterBattleClasses() {
    RegisterSkillClasses();
    RegisterBuffClasses();
    FxPrefabTypes::Register();
    BoardPrefabTypes::Register();
    WorldPrefabTypes::Register();
    BattleSystemCatalog::Clear();
    FxCatalogEntries::Add();
    BoardCatalogEntries::Add();
    RegisterShopSystems();
    RegisterFateSystems();
    RegisterRewardSystems();
    RegisterRunModeSystems();
    RegisterExploreSystems();
}

void BattleScene::BuildBattle() {
    RegisterBattleClasses();

    // The board's cell groups: one node per cell, in index order, each with its
    // cell handler and its two markers. Player cell i stands on node i of the
    // graph (the lower half), enemy cell i on the mirrored node of the upper
    // half; players look up the board (+z), monsters down it.
    const BoardSize board = RunBoard(runStart_);
    engine::Node* root = GetNode().CreateChild("Battle");
    BattleMono::Settings settings;
    settings.groupNodes = BoardCellNodes::MakeSides(*root, board.width, board.height);
    settings.rareColors.assign(kRarityColors.begin(), kRarityColors.end());
    settings.unitParent = GetNode().CreateChild("UnitParent")->Handle();
    GiveScreenPorts(settings, std::make_shared<BattleScreenJoins>());
    settings.runStart = runStart_;
    settings.analytics = analytics_;
    // The endless leaderboard of the game-services platform, under the cloud service's leaderboard id.
    settings.leaderboard = std::make_shared<CloudLeaderboard>(CloudSaveService::Instance());
    settings.sounds = std::make_shared<AudioBattleSounds>();
    // Adding the root wakes it: the battle's systems are made here and it asks for its screens.
    mono_ = root->AddComponent<BattleMono>(std::move(settings));

    // The battleground info (bench, sell area, effect layer) on the canvas the
    // board's drags hit, once the root has woken.
    if (engine::Node* canvas = UIManager::Current().CanvasRoot()) {
        if (engine::Node::Ptr info = AssetBundleManager::InstantiateAsset(kGroundInfoPath)) {
            groundInfo_ = canvas->AddChild(std::move(info))->Handle();
        } else {
            engine::Log::Error(kChannel, "the battleground info " + std::string(kGroundInfoPath) + " did not load");
            // The bench and the board's drops stand on it: told like a screen that cannot open.
            UIManager::Current().ReportUnmade(kGroundInfoPath);
        }
    } else {
        engine::Log::Error(kChannel, "the UI manager has no canvas: the battle scene has no battleground info");
    }

    // The HUD's life bars show Health and Power: the world drawing leaves them out.
    engine::ComponentRef<BattleMono> mono = mono_;
    view_ = std::make_unique<BattleView>([mono]() { return mono.Get(); }, false);
}

}  // namespace quillfen
