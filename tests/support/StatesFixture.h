// The behaviour-state fixture: a small fight on top of the role fixture's
// tables and stand-ins. Roles get animated views (an engine Animator playing a
// real controller with clip lengths and event times, and a relay that turns
// "AttackPoint" and "ActionDone" into telegrams 10003 and 10004 as the model's
// relay does), the board is an 8 x 8 battlefield graph that the real path
// planner searches, and a manual clock runs frames: at most one 33 ms logic
// step per frame (roles in the fight's order, then the path request queue),
// then every animator advances by the frame time, which is also the frame
// time the dead state sinks by.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/pathing/IPathBoard.h"
#include "battle/role/IBattleWorld.h"
#include "battle/role/IBattlefieldGraph.h"
#include "battle/role/IRoleView.h"
#include "battle/role/IRoleViewSource.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/SkillBase.h"
#include "battle/states/IBattlefieldNodes.h"
#include "core/EntityManager.h"
#include "core/GameSystem.h"
#include "core/MessageDispatcher.h"
#include "core/SystemContainer.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "support/PathingBoard.h"
#include "support/RoleFixture.h"

namespace quillfen::test {

// Clips of the test model: "Attack" 0.6 s with "AttackPoint" at 0.3 s and "ActionDone" at its end.
extern const char* const kRoleController;

// The battlefield graph as the states, the target selector and the path planner see it. World = local + origin.
class TestBattlefield : public GameSystem, public IBattlefieldNodes, public IBattlefieldGraph, public IPathBoard {
public:
    static constexpr std::string_view ClassName = "TestBattlefield";
    static constexpr int Width = 8;
    static constexpr int Height = 8;

    TestBattlefield();

    engine::Vector3 ToWorld(engine::Vector3 local) const override { return local + origin; }
    int PositionToIndex(engine::Vector3 local) const override;
    engine::Vector3 GetNodePosition(int index) const override;
    std::shared_ptr<RoleEntity> GetRoleAt(engine::Vector3 local) const override;
    void OccupyNode(RoleEntity& role, engine::Vector3 local) override;
    void ReleaseRoleNode(RoleEntity& role) override;
    void UpdateRoleNode(RoleEntity& role) override;

    bool IsSameRow(int cellA, int cellB) const override;
    engine::Vector3 GetNodePositionChecked(int cell, bool fromPlayerSide) const override;

    std::shared_ptr<const Graph> GetGraph() const override { return graph; }
    engine::Vector3 ToLocal(engine::Vector3 world) const override { return world - origin; }

    // The world position of a cell's centre.
    engine::Vector3 CellToWorld(int cell) const { return ToWorld(GetNodePosition(cell)); }
    std::shared_ptr<RoleEntity> GetRoleAtCell(int cell) const { return GetRoleAt(GetNodePosition(cell)); }

    std::shared_ptr<BoardGraph> graph;
    engine::Vector3 origin{-3.5f, 0.0f, -3.5f};
};

// The role fixture's stand-in world with a board to walk on and the path request queue.
class StatesWorld : public StandInWorld {
public:
    std::weak_ptr<IPathBoard> GetPathBoard() const override { return board; }
    std::weak_ptr<IPathRequestQueue> GetPathRequestQueue() const override { return queue; }

    RoleList deadRoles;
    std::shared_ptr<TestBattlefield> board;
    std::shared_ptr<PathRequestQueue> queue = std::make_shared<PathRequestQueue>();
};

// A role's view: a node with an Animator and the model's event relay.
class AnimatedView : public IRoleView {
public:
    AnimatedView(RoleEntity& role, const std::shared_ptr<const engine::AnimatorController>& controller,
                 std::vector<std::string>& crossFades, int& releases);

    LogicTransformLerp& GetTransform() override { return *transform_; }
    engine::NodeHandle GetNode() const override { return node_->Handle(); }
    std::shared_ptr<VCollisionShape> CreateShape() override { return std::make_shared<StandInShape>(); }
    void CrossFade(std::string_view state, float seconds) override;
    void SetAnimatorFloat(std::string_view name, float value) override { animator_->SetFloat(name, value); }
    bool SetAnimEventHandler(const AnimEventHandler& handler) override;
    const std::vector<engine::NodeHandle>* GetEffectPoints() const override { return &effectPoints_; }
    void Release() override;

    engine::Animator* GetAnimator() const override { return animator_; }

private:
    void OnAnimCall(const engine::AnimationEvent& event);

    RoleEntity* role_;
    engine::Node::Ptr node_;
    engine::Animator* animator_;
    std::shared_ptr<LogicTransformLerp> transform_;
    AnimEventHandler handler_;
    std::vector<engine::NodeHandle> effectPoints_;
    std::vector<std::string>* crossFades_;
    int* releases_;
};

class AnimatedViewSource : public GameSystem, public IRoleViewSource {
public:
    static constexpr std::string_view ClassName = "AnimatedViewSource";
    AnimatedViewSource();
    std::unique_ptr<IRoleView> CreateRoleView(RoleEntity& role) override;

    std::shared_ptr<const engine::AnimatorController> controller;
    // Every cross-fade of every view, as "<role id>:<state>".
    std::vector<std::string> crossFades;
    int releases = 0;
};

// A melee basic attack as the real ones go: the cast plays "Attack" and hooks
// "AttackPoint", where the target takes the owner's Attack as a hit.
class TestStrikeSkill : public SkillBase {
public:
    static constexpr std::string_view ClassName = "TestStrikeSkill";
    TestStrikeSkill() { SetKind(SkillKind::active); }
    void Cast() override;
    void Deactivate() override;
    int casts = 0;
    int strikes = 0;

private:
    void Strike();
    bool hooked_ = false;
};

class StatesFixture : public RoleFixture {
protected:
    static constexpr int StepMs = 33;
    // The manual frame: exact in binary and a little under the logic step, so some frames have no step.
    static constexpr double FrameSeconds = 1.0 / 32.0;

    void SetUp() override;
    void TearDown() override;

    // A role row with that id, basic attack and special skill; the rest as the role fixture's default.
    static RoleRowBuilder RowOf(const std::string& id, const std::string& attackSkill = "Skill_Attack",
                             const std::string& activeSkill = "0") {
        RoleRowBuilder spec;
        spec.id = id;
        spec.attackSkillId = attackSkill;
        spec.activeSkillId = activeSkill;
        return spec;
    }

    // A role of the row spawned for the camp on the cell (its view at the cell's centre), in its camp list.
    std::shared_ptr<RoleEntity> Spawn(Camp camp, int cell, const std::string& rowId = "Hero");
    // StartBattle for every player role, then every monster role.
    void StartFight();
    // One logic step as the fight round runs it, then the path request queue.
    void LogicStep();
    // Frames of the manual clock; stops early once `until` holds (checked after each frame).
    int RunFrames(int frames, const std::function<bool()>& until = {});
    // Advances one view's animator by seconds, firing its events.
    void Animate(RoleEntity& role, float seconds);
    AnimatedView& ViewOf(RoleEntity& role) { return static_cast<AnimatedView&>(*role.GetLogicGameObject()); }
    // The battle-over telegram to every entity.
    void EndFight(Camp winner);

    template <class S>
    static bool IsIn(const RoleEntity& role) {
        return role.GetStateMachine()->IsInState<S>();
    }

    SystemContainer stateSystems;
    // The fight's systems as the running battle, from SetUp to the end of the test.
    std::optional<BattleRuntime::Binding> stateBinding;
    StatesWorld fight;
    TestBattlefield* board = nullptr;
    AnimatedViewSource* viewSource = nullptr;
    float frameTime = static_cast<float>(FrameSeconds);
    int logicSteps = 0;

private:
    double accumulator_ = 0.0;
    double nextTick_ = 0.033;
};

}  // namespace quillfen::test
