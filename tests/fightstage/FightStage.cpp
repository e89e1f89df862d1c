/*
 * Wakes into a complete stage: camera, HUD, fight and view are built in that order, and then the
 * first round starts. Teams follow from the current seed, so a click on the decided round moves
 * the seed on by one and builds the next pair into the same fight object. Update drives the round
 * with a bounded time step and rewrites the HUD from the fight's state after each step. The HUD
 * texts are held through references that are tested before use, and the view is built on the
 * fight, so it is released first.
 */
#include "fightstage/FightStage.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/BattleView.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/CameraRoot.h"
#include "config/RoleCfg.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSize.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

namespace {

using engine::Color;
using engine::Vector2;

constexpr const char* kChannel = "fight";

// Both anchors are the same point, so the line keeps a fixed size around it: font size 50 gives a
// box 80 units high. Raycasts are off so that a line does not take the click meant for the
// full-screen button.
engine::Text* AddLine(engine::Node& canvas, const std::string& name, Vector2 anchor, float y, int size, Color color) {
    engine::Node* node = canvas.CreateChild(name);
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta({1800.0f, static_cast<float>(size) * 1.6f});
    rect->SetAnchoredPosition({0.0f, y});
    auto* text = node->AddComponent<engine::Text>();
    text->SetFont(std::string(UIManager::kEuFontPath));
    text->SetFontSize(size);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(color);
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace

// The running seed is a copy, so later fights advance it while the options keep the first one.
FightStage::FightStage(Options options) : options_(options), seed_(options.seed) {}

FightStage::~FightStage() = default;

// Both lists are cleared first, so they come back empty when there are no rows or the size is not
// positive. The same rows, in the same order, with the same seed give the same teams.
void FightStage::PickTeams(const std::vector<const RoleCfg*>& rows, std::int32_t seed, int size,
                           std::vector<const RoleCfg*>& players, std::vector<const RoleCfg*>& enemies) {
    players.clear();
    enemies.clear();
    if (rows.empty() || size <= 0) return;
    std::vector<const RoleCfg*> deck = rows;
    engine::XorShift128 random(seed);
    // A shuffled deck dealt to both sides; dealt again when it runs out.
    std::size_t next = deck.size();
    // Starting at the deck's end makes the first call shuffle. With 5 rows and a size of 3, the
    // players get cards 0, 2 and 4 and the enemies 1 and 3; the sixth deal reshuffles, so a role
    // already dealt appears again.
    auto deal = [&]() {
        if (next == deck.size()) {
            // The deck is not empty here, so the subtraction cannot wrap; a single card skips the
            // loop.
            for (std::size_t i = deck.size() - 1; i > 0; --i) {
                std::swap(deck[i], deck[random.NextUInt() % (i + 1)]);
            }
            next = 0;
        }
        return deck[next++];
    };
    for (int i = 0; i < size; ++i) {
        players.push_back(deal());
        enemies.push_back(deal());
    }
}

void FightStage::Awake() {
    BuildCamera();
    BuildHud();
    fight_ = std::make_unique<FightScene>();
    fight_->record = false;  // nobody on screen reads the fight's log
    view_ = std::make_unique<BattleView>(*fight_);
    StartFight();
}

void FightStage::OnDestroy() {
    view_.reset();
    fight_.reset();
}

void FightStage::BuildCamera() {
    // The rig's root stands where the battle camera's root goes for this
    // screen; the camera below it frames the board from there.
    engine::Node* rig = GetNode().CreateChild("CameraRoot");
    engine::Node* eye = rig->CreateChild("Main Camera");
    // Relative to a rig standing at WidePoint, this offset puts the eye at kEye. The view
    // direction is (0, -11.5, 7.45), down and across the board.
    eye->SetLocalPosition(kEye - CameraRoot::WidePoint);
    eye->SetLocalRotation(engine::Quaternion::LookRotation(kLookAt - kEye));
    eye->SetTag(std::string(engine::Camera::kMainCameraTag));
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetFieldOfView(kFieldOfView);
    rig->AddComponent<CameraRoot>();
}

void FightStage::BuildHud() {
    engine::Node* canvas = GetNode().CreateChild("FightHud");
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1920, 1080});
    canvas->AddComponent<engine::GraphicRaycaster>();

    // A click anywhere, once the round is over, starts the next fight.
    engine::Node* catcher = canvas->CreateChild("NextFight");
    auto* rect = catcher->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    catcher->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
    // The handler holds a reference it can test, not a bare pointer, so a click after the stage is
    // gone does nothing. Clicks during a running round are ignored here, since NextFight itself
    // does not check.
    engine::ComponentRef<FightStage> self(this);
    bindings_.Click(catcher->AddComponent<engine::Button>(), [self] {
        FightStage* stage = self.Get();
        if (stage && stage->fight_ && stage->fight_->IsRoundOver()) stage->NextFight();
    });

    // The upper two lines hang from the top edge, so their offsets are negative; the hint rises
    // from the bottom edge.
    status_ = AddLine(*canvas, "Status", {0.5f, 1.0f}, -44.0f, 50, Color(0.96f, 0.86f, 0.55f, 1.0f));
    teams_ = AddLine(*canvas, "Teams", {0.5f, 1.0f}, -98.0f, 30, Color(0.88f, 0.90f, 0.93f, 1.0f));
    hint_ = AddLine(*canvas, "Hint", {0.5f, 0.0f}, 30.0f, 26, Color(0.66f, 0.70f, 0.76f, 1.0f));
}

void FightStage::StartFight() {
    PickTeams(FightScene::FightableRoles(), seed_, options_.teamSize, players_, enemies_);
    if (players_.empty()) {
        engine::Log::Error(kChannel, "no role of the shipped tables can fight: the fight does not start");
        return;
    }
    fight_->Build(seed_, players_, enemies_);
    // Counted before the HUD refresh, because the hint shows this number.
    ++fightsStarted_;
    engine::Log::Info(kChannel, "fight " + std::to_string(fightsStarted_) + " starts with seed " + std::to_string(seed_));
    RefreshHud();
}

void FightStage::NextFight() {
    ++seed_;
    StartFight();
}

void FightStage::Update(float deltaSeconds) {
    if (auto* scaler = GetNode().GetComponentInChildren<engine::CanvasScaler>()) {
        // Wide displays keep the reference height, narrow ones the width.
        const Vector2 screen = engine::ScreenSize::Get();
        // 0 matches the width and 1 the height: 1280x1024 (1.25) follows the width, 1920x1080
        // (about 1.78) the height. A zero height skips the division and follows the height.
        scaler->SetMatchWidthOrHeight(screen.y > 0.0f && screen.x / screen.y < 1.5f ? 0.0f : 1.0f);
    }
    if (!fight_ || !fight_->IsBuilt()) return;
    // The finite test comes first because clamp would let a NaN through. A stall of 1 second is
    // played as 0.25, and a negative step as 0.
    const float seconds = std::isfinite(deltaSeconds) ? std::clamp(deltaSeconds, 0.0f, kMaxFrameSeconds) : 0.0f;
    // A decided round keeps its last picture moving (the survivors cheer) but plays no more logic.
    if (fight_->IsRoundOver()) {
        fight_->Animate(seconds);
    } else {
        fight_->Frame(seconds);
    }
    RefreshHud();
}

std::string FightStage::StatusLine() const {
    if (!fight_ || !fight_->IsBuilt()) return "No fight: the shipped roles could not be loaded";
    switch (fight_->CurrentPhase()) {
    case FightScene::Phase::Preparing:
        return "The teams take the field";
    case FightScene::Phase::Countdown:
        return "Ready...";
    case FightScene::Phase::Fighting:
        return "Fight!";
    case FightScene::Phase::Settling:
        return "The fight is decided";
    case FightScene::Phase::Over:
        return fight_->PlayerWon() ? "Victory" : "Defeat";
    }
    return {};
}

std::string FightStage::TeamsLine() const {
    if (!fight_ || !fight_->IsBuilt()) return {};
    BattleWorld& world = fight_->World();
    return "<color=#4d9eff>Heroes standing: " + std::to_string(world.playerRoles.size()) +
           "</color>     <color=#ff5c4d>Enemies standing: " + std::to_string(world.monsterRoles.size()) + "</color>";
}

void FightStage::RefreshHud() {
    if (engine::Text* status = status_.Get()) status->SetText(StatusLine());
    if (engine::Text* teams = teams_.Get()) teams->SetText(TeamsLine());
    if (engine::Text* hint = hint_.Get()) {
        const bool over = fight_ && fight_->IsBuilt() && fight_->IsRoundOver();
        hint->SetText(over ? "Click anywhere for the next fight. Close the window to quit."
                           : "Fight " + std::to_string(fightsStarted_) +
                                 ": two teams of shipped roles fight on their own. Close the window to quit.");
    }
}

}  // namespace quillfen
