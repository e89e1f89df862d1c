/*
 * Runs whole fights with the game's role states on a small board, with animation and logic
 * advancing on separate clocks. Frames advance each role's animator, whose events come back as
 * telegrams and handler calls, and every so often a frame also runs a logic step that ticks the
 * roles, moves the dead to their own list and serves the message queue. Board occupancy lives in
 * two places, the node's extra info and the navigator's cell index, which the board methods update
 * together. Roles must be spawned before the fight is started, and teardown despawns them while
 * their systems are still bound.
 */
#include "support/StatesFixture.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

#include "battle/pathing/RoleNavigator.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/IEffectSystem.h"
#include "battle/role/IEquipmentSystem.h"
#include "battle/role/TargetSelector.h"
#include "battle/states/RoleStateSupport.h"
#include "config/RoleCfg.h"
#include "core/EventIds.h"
#include "core/FloatRounding.h"

namespace quillfen::test {

// The event name must match the one AnimatedView listens for, and the string says which moment it
// is. An attack strikes at 0.3 s, halfway through, and reports its end at 0.6 s, the clip's full
// length. Clips that loop run on until another state is faded in.
const char* const kRoleController = R"({
  "defaultState": "Ground",
  "parameters": { "Speed": 0 },
  "states": [
    { "name": "Ground", "length": 1.0, "loop": true },
    { "name": "Attack", "length": 0.6, "loop": false,
      "events": [ { "name": "AnimCall", "time": 0.3, "string": "AttackPoint" },
                  { "name": "AnimCall", "time": 0.6, "string": "ActionDone" } ] },
    { "name": "Diz", "length": 0.8, "loop": true },
    { "name": "Dead", "length": 1.2, "loop": false },
    { "name": "Cheer", "length": 1.0, "loop": true }
  ]
})";

// ---------------------------------------------------------------- board

TestBattlefield::TestBattlefield() : graph(MakeBoardGraph(Width, Height)) {}

// Rounds to the nearest cell and clamps, so a position off the board gives an edge cell, not an
// error. A position of (2.6, 1.2) gives column 3, row 1, thus index 3 + Width on a board that
// large. Exact halves go to the even cell by default, 2.5 to 2.
int TestBattlefield::PositionToIndex(engine::Vector3 local) const {
    const int x = std::clamp(static_cast<int>(std::nearbyint(local.x)), 0, Width - 1);
    const int z = std::clamp(static_cast<int>(std::nearbyint(local.z)), 0, Height - 1);
    return x + z * Width;
}

// Unlike the position lookup, a bad index throws here, so callers check the range first.
engine::Vector3 TestBattlefield::GetNodePosition(int index) const {
    if (index < 0 || index >= Width * Height) throw std::out_of_range("invalid index");
    return graph->GetNode(index)->GetPosition();
}

// An empty cell holds a null pointer, which the cast passes on as null.
std::shared_ptr<RoleEntity> TestBattlefield::GetRoleAt(engine::Vector3 local) const {
    return std::dynamic_pointer_cast<RoleEntity>(graph->GetNode(PositionToIndex(local))->GetExtraInfo());
}

// The role must already be owned by a shared pointer, since the node keeps a share of it.
void TestBattlefield::OccupyNode(RoleEntity& role, engine::Vector3 local) {
    RoleNavigator& navigator = *role.GetNavigator();
    // The old cell is freed before the new one is taken. The other way round, a role staying on
    // its cell would erase its own entry. A negative index means it has no cell yet.
    if (navigator.GetCellIndex() >= 0) graph->GetNode(navigator.GetCellIndex())->SetExtraInfo(nullptr);
    const int index = PositionToIndex(local);
    navigator.SetCurrentNode(index);
    graph->GetNode(index)->SetExtraInfo(role.shared_from_this());
}

// Clears only the board's entry; the navigator keeps its cell index.
void TestBattlefield::ReleaseRoleNode(RoleEntity& role) {
    const int cell = role.GetNavigator()->GetCellIndex();
    if (cell >= 0) graph->GetNode(cell)->SetExtraInfo(nullptr);
}

void TestBattlefield::UpdateRoleNode(RoleEntity& role) {
    ReleaseRoleNode(role);
    // A role without a view gets no new cell, so it ends up off the board after the release above.
    if (!role.GetLogicGameObject()) return;
    const int index = PositionToIndex(ToLocal(role.GetPosition()));
    role.GetNavigator()->SetCurrentNode(index);
    graph->GetNode(index)->SetExtraInfo(role.shared_from_this());
}

bool TestBattlefield::IsSameRow(int cellA, int cellB) const {
    if (cellA < 0 || cellB < 0 || cellA >= Width * Height || cellB >= Width * Height) return false;
    return std::fabs(GetNodePosition(cellA).z - GetNodePosition(cellB).z) < 0.1f;
}

// Returns the start cell itself when it is free, otherwise the free cell fewest edges away. The
// vector of -999s stands for no cell: a bad index, or no free cell within reach. The side flag has
// no influence.
engine::Vector3 TestBattlefield::GetNodePositionChecked(int cell, bool /*fromPlayerSide*/) const {
    // Breadth first over the board's edges; enough for a stand-in.
    if (cell < 0 || cell >= Width * Height) return {-999.0f, -999.0f, -999.0f};
    std::vector<bool> seen(static_cast<std::size_t>(Width * Height), false);
    std::deque<int> open{cell};
    seen[static_cast<std::size_t>(cell)] = true;
    while (!open.empty()) {
        const int at = open.front();
        open.pop_front();
        if (!graph->GetNode(at)->GetExtraInfo()) return GetNodePosition(at);
        if (const auto* edges = graph->GetNodeEdges(at)) {
            for (const auto& edge : *edges) {
                const int to = edge->GetTo();
                if (!seen[static_cast<std::size_t>(to)]) {
                    // Marked when queued, not when visited, so a cell reached from two neighbours
                    // enters the queue once.
                    seen[static_cast<std::size_t>(to)] = true;
                    open.push_back(to);
                }
            }
        }
    }
    return {-999.0f, -999.0f, -999.0f};
}

// ---------------------------------------------------------------- views

AnimatedView::AnimatedView(RoleEntity& role, const std::shared_ptr<const engine::AnimatorController>& controller,
                           std::vector<std::string>& crossFades, int& releases)
    : role_(&role),
      node_(engine::Node::Create("Role_Base")),
      animator_(node_->AddComponent<engine::Animator>()),
      transform_(std::make_shared<LogicTransformLerp>(node_->Handle())),
      crossFades_(&crossFades),
      releases_(&releases) {
    animator_->SetController(controller);
    // The handler captures the bare view pointer, so the animator must not run events after the
    // view is gone.
    animator_->AddEventHandler("AnimCall", [this](const engine::AnimationEvent& event) { OnAnimCall(event); });
}

// Logged as row id, colon, state, such as "Knight:Attack" for a row called Knight. The views of
// one source share the log, so it also shows the order between roles.
void AnimatedView::CrossFade(std::string_view state, float seconds) {
    crossFades_->push_back(role_->GetCfg().id + ":" + std::string(state));
    animator_->CrossFade(state, seconds);
}

// Holds one handler; setting another replaces it, and an empty one switches the calls off.
bool AnimatedView::SetAnimEventHandler(const AnimEventHandler& handler) {
    handler_ = handler;
    return true;
}

// Only counts the call; the node and animator stay until the view itself is destroyed.
void AnimatedView::Release() {
    ++*releases_;
}

void AnimatedView::OnAnimCall(const engine::AnimationEvent& event) {
    // As the model's relay: the telegram first, then the role's handlers of that name.
    IBattleWorld* world = role_->GetBattleWorld();
    // The role is both sender and receiver. Event strings other than these two send no telegram,
    // and without a world none is sent, but the handler below still gets the name.
    if (world && event.stringParameter == "AttackPoint") {
        world->GetDispatcher().DispatchTelegram(role_->GetId(), role_->GetId(), EventIds::AttackPoint);
    } else if (world && event.stringParameter == "ActionDone") {
        world->GetDispatcher().DispatchTelegram(role_->GetId(), role_->GetId(), EventIds::ActionDone);
    }
    if (handler_) handler_(event.stringParameter);
}

AnimatedViewSource::AnimatedViewSource()
    : controller(engine::AnimatorController::Parse(kRoleController, "test role controller")) {}

// Views keep references to this source's log and counter, so the source has to outlive them.
std::unique_ptr<IRoleView> AnimatedViewSource::CreateRoleView(RoleEntity& role) {
    return std::make_unique<AnimatedView>(role, controller, crossFades, releases);
}

// ---------------------------------------------------------------- strike

void TestStrikeSkill::Cast() {
    std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    ++casts;
    if (IRoleView* view = owner->GetLogicGameObject()) view->CrossFade("Attack", RoleEntity::CrossFadeSeconds);
    // Without this flag, a second cast before the first one's attack point would add the callback
    // twice, and one event could strike twice.
    if (!hooked_) {
        owner->GetAnimEventHandlers()["AttackPoint"].Add(
            CallbackList<void()>::Callback(this, &TestStrikeSkill::Strike));
        hooked_ = true;
    }
    // The row's attack speed is taken as seconds between attacks: 1.5 gives a cooldown of 1500 ms.
    SetCooldown(FloatRounding::RoundHalfEvenToInt(owner->GetCfg().attackSpeed * 1000.0f));
}

// Takes back a strike still waiting for its attack point, so an interrupted attack does no damage
// later. Removal works with an equal callback, built from the same object and method.
void TestStrikeSkill::Deactivate() {
    std::shared_ptr<RoleEntity> owner = GetOwner();
    if (owner && hooked_)
        owner->GetAnimEventHandlers()["AttackPoint"].Remove(
            CallbackList<void()>::Callback(this, &TestStrikeSkill::Strike));
    hooked_ = false;
}

void TestStrikeSkill::Strike() {
    std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    // Unhooked before the target is looked at, so a strike that finds nobody also uses up its cast
    // and the next cast can hook again.
    owner->GetAnimEventHandlers()["AttackPoint"].Remove(CallbackList<void()>::Callback(this, &TestStrikeSkill::Strike));
    hooked_ = false;
    // The target is read at the attack point, not at the cast, so a change of target in between
    // redirects the blow.
    const std::shared_ptr<RoleEntity> target = owner->GetTargetSelector()->GetTarget();
    if (!target || target->IsDead()) return;
    ++strikes;
    target->TakeDamage(CreateDamageInfo(owner->GetPropertyValue(PropertyId::Attack)));
}

// ---------------------------------------------------------------- fixture

void StatesFixture::SetUp() {
    RoleFixture::SetUp();
    ScopedRoleStates::SetGameStates();  // the role fixture puts the states it found back after the test
    // The factory outlives a single test, so the class may already be registered by an earlier
    // one.
    if (!SkillBase::Factory().IsRegistered(TestStrikeSkill::ClassName))
        SkillBase::Factory().Register<TestStrikeSkill>();
    AddSkillRow(SkillRow("Skill_Strike", "TestStrikeSkill"));

    // The role fixture's graph stand-in knows nothing of nodes: the fight runs on its own systems.
    effects =
        &stateSystems.Register<StandInEffectSystem>(std::make_shared<StandInEffectSystem>(), IEffectSystem::SystemKey);
    equipmentSystem = &stateSystems.Register<StandInEquipmentSystem>(std::make_shared<StandInEquipmentSystem>(),
                                                                     IEquipmentSystem::SystemKey);
    viewSource =
        &stateSystems.Register<AnimatedViewSource>(std::make_shared<AnimatedViewSource>(), IRoleViewSource::SystemKey);
    // The fight and the container share one board; separate boards would let the two disagree
    // about who stands where.
    fight.board = std::make_shared<TestBattlefield>();
    board = &stateSystems.Register<TestBattlefield>(fight.board, IBattlefieldNodes::SystemKey);
    stateSystems.Register<IBattleSounds>(battleSounds);
    fight.context = &stateSystems;
    // Binds once the container is filled, so nothing reached through the runtime finds it half
    // built.
    stateBinding.emplace(stateSystems);

}

void StatesFixture::TearDown() {

    // Covers the dead list too, since roles whose death has not finished are still spawned there.
    // This comes before the binding is dropped, so despawning can still reach the battle's
    // systems.
    for (auto* list : {&fight.playerRoles, &fight.monsterRoles, &fight.deadRoles}) {
        for (const auto& role : *list) {
            role->Despawn();
            role->UnregisterRandomRolls();
        }
        list->clear();
    }
    stateBinding.reset();
    RoleFixture::TearDown();
}

// Returns null when no role can be made from the row. Camp and entity registration come before the
// spawn, so the role enters the world with its side and id known.
std::shared_ptr<RoleEntity> StatesFixture::Spawn(Camp camp, int cell, const std::string& rowId) {
    std::shared_ptr<RoleEntity> role = MakeRole(rowId);
    if (!role) return nullptr;
    role->SetCamp(camp);
    fight.RegisterEntity(role);
    // Players look up the board (+z), monsters down it.
    const engine::Quaternion facing =
        camp == Camp::Player ? engine::Quaternion::Identity() : engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    role->Spawn(fight, board->CellToWorld(cell), facing);
    role->ResetForBattle();
    (camp == Camp::Player ? fight.playerRoles : fight.monsterRoles).push_back(role);
    // Taken after the role joined its list, so the order index starts at 1 and counts per camp:
    // the second monster gets 2, however many players there are.
    role->GetNavigator()->SetOrderIndex(
        static_cast<int>((camp == Camp::Player ? fight.playerRoles : fight.monsterRoles).size()));
    return role;
}

// Players start first, in spawn order, so the order of any random draws or messages at the start
// repeats from run to run.
void StatesFixture::StartFight() {
    for (const auto& role : fight.playerRoles) role->StartBattle();
    for (const auto& role : fight.monsterRoles) role->StartBattle();
}

void StatesFixture::LogicStep() {
    ++logicSteps;
    // As the fight round: the dead leave their camp list untouched, the rest are ticked.
    for (auto* list : {&fight.playerRoles, &fight.monsterRoles}) {
        for (std::size_t i = 0; i < list->size();) {
            // The copy keeps the role alive while its slot is overwritten below.
            const std::shared_ptr<RoleEntity> role = (*list)[i];
            if (role->IsDead()) {
                fight.deadRoles.push_back(role);
                (*list)[i] = list->back();
                // The last role takes the freed slot and `i` stays, so it is handled next. With A
                // dead in [A, B, C], the list becomes [C, B] and C ticks before B. The order in a
                // camp therefore changes after a death.
                list->pop_back();
                continue;
            }
            role->Tick(StepMs);
            ++i;
        }
    }
    // Runs after the camp lists, so a role moved here in this step still gets its tick in the same
    // step. Roles leave once their death is done, by the same swap.
    for (std::size_t i = 0; i < fight.deadRoles.size();) {
        const std::shared_ptr<RoleEntity> role = fight.deadRoles[i];
        if (role->IsDeathDone()) {
            role->Despawn();
            fight.deadRoles[i] = fight.deadRoles.back();
            fight.deadRoles.pop_back();
            continue;
        }
        role->Tick(StepMs);
        ++i;
    }
    // Served last, so messages handled here see the state after all roles have ticked.
    fight.queue->LogicTick(0);
}

int StatesFixture::RunFrames(int frames, const std::function<bool()>& until) {
    for (int frame = 0; frame < frames; ++frame) {
        frameTime = static_cast<float>(FrameSeconds);
        accumulator_ += FrameSeconds;
        // At most one logic step per frame. The threshold moves by a fixed 0.033 instead of
        // restarting from the current time, so rounding to frames does not add up. With frames of
        // 1/60 s and a first threshold of 0.033, steps fall on frames 2 and 4. Both clocks carry
        // over between calls.
        if (accumulator_ >= nextTick_) {
            nextTick_ += 0.033;
            LogicStep();
        }
        for (auto* list : {&fight.playerRoles, &fight.monsterRoles, &fight.deadRoles}) {
            // An animation event can deal damage or despawn a role, so the loop runs over a copy
            // of the list and checks for a view just before animating.
            const IBattleWorld::RoleList snapshot = *list;
            for (const auto& role : snapshot) {
                if (role->GetLogicGameObject()) Animate(*role, frameTime);
            }
        }
        // Checked after the frame's logic and animation, and the return counts that frame. A
        // result equal to `frames` can mean either success on the last frame or no success, so
        // callers should test the condition itself.
        if (until && until()) return frame + 1;
    }
    return frames;
}

void StatesFixture::Animate(RoleEntity& role, float seconds) {
    ViewOf(role).GetAnimator()->Advance(seconds);
}

// Sent from no one to every entity with the winning camp as its content, so each role can tell by
// its own camp whether it won.
void StatesFixture::EndFight(Camp winner) {
    fight.dispatcher.DispatchTelegram(MessageDispatcher::NoSender, MessageDispatcher::AnyEntity, EventIds::BattleOver,
                                      winner);
}

}  // namespace quillfen::test
