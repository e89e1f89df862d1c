// A drawn stand-alone fight for the tests and benchmarks that watch one round
// through the battle's own view: two teams drawn from the shipped roles fight
// one round on the board, seen through the battle camera, with a few lines of
// HUD text over it (the round's phase, how many stand on each side, and the
// result). When the round is over the last frame stays, the survivors
// cheering, until a click starts the next fight (new teams, the next seed).
//
// No game path composes it: the game's fights are the battle scene
// (BattleScene) that the run modes open. It lives beside the tests (the fight
// stage and window tests) and the drawn-fight benchmark that use it, in their
// own library (quillfen_fightstage). A component on a root node of a scene,
// run the same in the window and headless; its Update plays one frame of the
// fight with the frame's scaled time. The shipped tables must be loaded
// before it wakes (GameLaunch::LoadShippedTables). It builds, as children of
// its node, the camera rig (CameraRoot with the main camera) and the HUD
// canvas, and owns the FightScene and its BattleView.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/FightScene.h"
#include "engine/scene/Component.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class BattleView;
class RoleCfg;

namespace engine {
class Text;
}

class FightStage : public engine::Component {
public:
    struct Options {
        std::int32_t seed = 1;
        int teamSize = 6;
    };

    // Where the camera looks from and at: the board seen from behind the player's side.
    static constexpr engine::Vector3 kEye{3.5f, 11.5f, -3.6f};
    static constexpr engine::Vector3 kLookAt{3.5f, 0.0f, 3.85f};
    static constexpr float kFieldOfView = 40.0f;
    // The longest frame the fight is given at once: a stall is not played out in one jump.
    static constexpr float kMaxFrameSeconds = 0.25f;

    explicit FightStage(Options options);
    ~FightStage() override;

    std::string_view TypeName() const override { return "FightStage"; }
    void Awake() override;
    void Update(float deltaSeconds) override;
    void OnDestroy() override;

    // Ends the shown fight and starts one with new teams and the next seed.
    void NextFight();

    FightScene& Fight() { return *fight_; }
    const BattleView& View() const { return *view_; }
    int FightsStarted() const { return fightsStarted_; }
    std::int32_t Seed() const { return seed_; }
    // The two teams of the shown fight.
    const std::vector<const RoleCfg*>& Players() const { return players_; }
    const std::vector<const RoleCfg*>& Enemies() const { return enemies_; }
    // The HUD's lines as they read now.
    std::string StatusLine() const;
    std::string TeamsLine() const;

    // Two teams of `size` drawn from the rows with `seed` (its own random, so
    // the battle's draws are untouched); rows repeat when there are too few.
    static void PickTeams(const std::vector<const RoleCfg*>& rows, std::int32_t seed, int size,
                          std::vector<const RoleCfg*>& players, std::vector<const RoleCfg*>& enemies);

private:
    void BuildCamera();
    void BuildHud();
    void StartFight();
    void RefreshHud();

    Options options_;
    std::int32_t seed_ = 0;
    int fightsStarted_ = 0;
    std::unique_ptr<FightScene> fight_;
    std::unique_ptr<BattleView> view_;
    std::vector<const RoleCfg*> players_;
    std::vector<const RoleCfg*> enemies_;
    ButtonBindings bindings_;
    engine::ComponentRef<engine::Text> status_;
    engine::ComponentRef<engine::Text> teams_;
    engine::ComponentRef<engine::Text> hint_;
};

}  // namespace quillfen
