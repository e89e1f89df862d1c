#include "app/BattleView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/FightScene.h"
#include "battle/board/BaseGridHandler.h"
#include "battle/board/BattlefieldGraph.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/fx/effects/EffectHandler.h"
#include "battle/fx/effects/EffectSystem.h"
#include "battle/fx/projectiles/ProjectileMotion.h"
#include "battle/fx/projectiles/ProjectileSystem.h"
#include "battle/role/IRoleView.h"
#include "battle/role/PropertyId.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/IBoardCell.h"
#include "battle/world/IBoardSystem.h"
#include "config/RoleCfg.h"
#include "core/Camp.h"
#include "engine/anim/Animator.h"
#include "engine/render/WorldPasses.h"
#include "engine/scene/Node.h"

namespace quillfen {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr float kPi = std::numbers::pi_v<float>;

float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

// The fraction of a pool property that is left (health) or gathered (power).
float PoolFraction(const RoleEntity& role, PropertyId property) {
    const float most = role.GetPropertyValue(property);
    return most > 0.0f ? Clamp01(role.GetCurrentValue(property) / most) : 0.0f;
}

// A bar standing `above` world units over the sprite's foot, in the sprite's own
// plane (so it stays on top of the sprite whatever the camera's tilt), of
// `fraction` of the full width, its left end where a full bar's would be.
// Billboards grow around their pivot along the camera's right and up, so the
// pivot moves instead of the anchor.
void PaintBar(engine::WorldPainter& painter, Vector3 foot, float above, float height, float fraction, Color color,
              int layer) {
    if (fraction <= 0.0f || height <= 0.0f) return;
    const float width = BattleView::BarWidth * fraction;
    painter.Billboard(foot, {width, height}, color, {}, {0.5f / fraction, -above / height}, layer);
}

// How near (on the board, in cells) a short-lived effect must be to a role's foot to be that role's hit.
constexpr float kHitReach = 0.45f;

// The standing role whose foot a short-lived effect sits on, or null. Effects that last until a buff
// ends them are auras, not hits, and keep their own drawing.
const engine::Node* RoleHitBy(const EffectHandler& effect, const BattleWorld& world) {
    if (effect.Life <= 0.0f) return nullptr;
    const Vector3 at = effect.GetNode().Position();
    const engine::Node* nearest = nullptr;
    float best = kHitReach * kHitReach;
    for (const auto* list : {&world.playerRoles, &world.monsterRoles}) {
        for (const auto& role : *list) {
            IRoleView* view = role && !role->IsDead() ? role->GetLogicGameObject() : nullptr;
            const engine::Node* node = view ? view->GetNode().Get() : nullptr;
            if (!node || !node->ActiveInHierarchy()) continue;
            const Vector3 foot = node->Position();
            const float dx = foot.x - at.x;
            const float dz = foot.z - at.z;
            if (dx * dx + dz * dz <= best) {
                best = dx * dx + dz * dz;
                nearest = node;
            }
        }
    }
    return nearest;
}

// The strength (0 to 1) of the freshest hit on each role, as the hit's effect fades.
std::unordered_map<const engine::Node*, float> HitFlashes(BattleMono& mono, const BattleWorld& world) {
    std::unordered_map<const engine::Node*, float> flashes;
    const EffectSystem* effects = mono.Context().Get<EffectSystem>();
    if (!effects) return flashes;
    for (const auto& ref : effects->Effects()) {
        const EffectHandler* effect = ref.Get();
        if (!effect || effect->IsRemoved() || !effect->GetNode().ActiveInHierarchy()) continue;
        const engine::Node* role = RoleHitBy(*effect, world);
        if (!role) continue;
        float& strength = flashes[role];
        strength = std::max(strength, Clamp01(effect->remainingLife / effect->Life));
    }
    return flashes;
}

}  // namespace

BattleView::BattleView(FightScene& fight)
    : BattleView([&fight]() -> BattleMono* { return fight.IsBuilt() ? &fight.Mono() : nullptr; }, true) {}

BattleView::BattleView(std::function<BattleMono*()> source, bool lifeBars)
    : source_(std::move(source)), lifeBars_(lifeBars) {
    passId_ = engine::WorldPasses::Add([this](engine::WorldPainter& painter) { Paint(painter); });
}

BattleView::~BattleView() {
    engine::WorldPasses::Remove(passId_);
}

Color BattleView::TeamColor(bool player) {
    return player ? Color(0.30f, 0.62f, 1.0f, 1.0f) : Color(1.0f, 0.36f, 0.30f, 1.0f);
}

BattleView::Pose BattleView::PoseFor(std::string_view state, float normalizedTime, bool moving) {
    Pose pose;
    const float t = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) : 0.0f;
    if (state == "Attack" || state == "Skill") {
        // One swing toward the enemy and back over the clip.
        const float swing = std::sin(kPi * std::min(t, 1.0f));
        pose.scale = 1.0f + (state == "Skill" ? 0.22f : 0.12f) * swing;
        pose.lean = 0.18f * swing;
    } else if (state == "Dead") {
        const float fall = std::min(t, 1.0f);
        pose.grey = true;
        pose.alpha = 1.0f - fall;
        pose.scale = 1.0f - 0.35f * fall;
        pose.visible = t < 1.0f;
    } else if (state == "Diz") {
        // Stunned: a slow sway on the spot.
        pose.lean = 0.06f * std::sin(2.0f * kPi * 2.0f * t);
        pose.scale = 0.94f;
    } else if (state == "Cheer") {
        pose.lift = 0.16f * std::fabs(std::sin(2.0f * kPi * t));
    } else if (moving) {
        // Walking: a small hop, two steps per clip pass.
        pose.lift = 0.06f * std::fabs(std::sin(2.0f * kPi * 2.0f * t));
    }
    return pose;
}

void BattleView::Paint(engine::WorldPainter& painter) const {
    BattleMono* mono = source_ ? source_() : nullptr;
    BattleWorld* world = mono ? mono->Context().Get<BattleWorld>() : nullptr;
    if (!world) return;
    PaintBoard(painter, *mono);
    // The fight's lists, then every role standing on a board cell: the world empties
    // its lists when a round ends (the reward screens open then), but the roles stay
    // on their cells in sight, and each is drawn once.
    const auto flashes = HitFlashes(*mono, *world);
    std::vector<const RoleEntity*> drawn;
    const auto paint = [&](const std::shared_ptr<RoleEntity>& role) {
        if (!role || std::find(drawn.begin(), drawn.end(), role.get()) != drawn.end()) return;
        drawn.push_back(role.get());
        const IRoleView* view = role->GetLogicGameObject();
        const auto flash = view ? flashes.find(view->GetNode().Get()) : flashes.end();
        PaintRole(painter, *role, flash == flashes.end() ? 0.0f : flash->second);
    };
    for (const auto* list : {&world->playerRoles, &world->monsterRoles, &world->deadRoles}) {
        for (const auto& role : *list) paint(role);
    }
    if (const IBoardSystem* board = world->GetBoard()) {
        for (const auto* cells : {&board->GetPlayerCells(), &board->GetEnemyCells()}) {
            for (const IBoardCell* cell : *cells) {
                if (cell) paint(cell->GetRole());
            }
        }
    }
    PaintShots(painter, *mono);
}

void BattleView::PaintBoard(engine::WorldPainter& painter, BattleMono& mono) const {
    const BattlefieldGraph* graph = mono.Context().Get<BattlefieldGraph>();
    if (!graph) return;
    const int width = graph->Width();
    const int count = width * graph->Height();
    for (int node = 0; node < count; ++node) {
        // The lower half is the player's side.
        const bool player = node < count / 2;
        const bool light = ((node % width) + (node / width)) % 2 == 0;
        // Each half has its own floor tile, tinted a little toward its team's colour and
        // shaded as a checker board so the cells stay countable.
        const float shade = light ? 0.92f : 0.74f;
        const Color color = player ? Color(0.86f * shade, 0.93f * shade, 1.0f * shade, 1.0f)
                                   : Color(1.0f * shade, 0.88f * shade, 0.84f * shade, 1.0f);
        painter.GroundQuad(graph->GetNodePosition(node), {TileSize, TileSize}, color, CellSprite(player), CellLayer);
    }
    // While a role is dragged the cell it would land on is lit (its handler's hover marker is on).
    if (const BoardSystem* board = mono.Context().Get<BoardSystem>()) {
        for (const GridCell* cell : board->PlayerGridCells()) {
            const BaseGridHandler* handler = cell ? cell->GetHandler() : nullptr;
            const engine::Node* hover = handler ? handler->GetNode(0) : nullptr;
            if (!hover || !hover->ActiveSelf()) continue;
            const Vector3 at = handler->GetNode().Position();
            painter.GroundQuad({at.x, at.y + 0.005f, at.z}, {TileSize, TileSize}, HoverColor, {}, CellLayer);
        }
    }
}

Color BattleView::HitTint(float strength) {
    // Warm and a little darker at the hit, back to the sprite's own colours as it fades.
    const float s = Clamp01(strength);
    return Color(1.0f, 1.0f - 0.55f * s, 1.0f - 0.65f * s, 1.0f);
}

void BattleView::PaintRole(engine::WorldPainter& painter, const RoleEntity& role, float hit) const {
    IRoleView* view = role.GetLogicGameObject();
    engine::Node* node = view ? view->GetNode().Get() : nullptr;
    if (!node || !node->ActiveInHierarchy()) return;
    const engine::Animator* animator = view->GetAnimator();
    const engine::AnimatorStateInfo state = animator ? animator->CurrentStateInfo() : engine::AnimatorStateInfo{};
    // A dead role shows only while its fall plays.
    if (role.IsDead() && !state.IsName("Dead")) return;
    const bool moving = animator && animator->GetFloat("Speed") > 0.0f;
    const Pose pose = PoseFor(state.name, state.normalizedTime, moving);
    if (!pose.visible) return;

    const bool player = role.GetCamp() == Camp::Player;
    const Vector3 at = node->Position();
    const Color team = TeamColor(player);
    painter.GroundQuad({at.x, at.y + 0.01f, at.z}, {0.72f, 0.72f},
                       Color(team.r * 0.6f, team.g * 0.6f, team.b * 0.6f, 0.9f * pose.alpha), {}, RingLayer);

    // Players face up the board (+z), enemies down it.
    const float forward = player ? 1.0f : -1.0f;
    const Vector3 foot{at.x, at.y + pose.lift, at.z + forward * pose.lean};
    const float side = RoleSize * pose.scale;
    const float tint = pose.grey ? 0.45f : 1.0f;
    const Color flash = HitTint(hit);
    painter.Billboard(foot, {side, side}, Color(tint * flash.r, tint * flash.g, tint * flash.b, pose.alpha),
                      SpriteOfIcon(role.GetCfg().icon),
                      {0.5f, 0.0f}, RoleLayer);

    if (role.IsDead() || !lifeBars_) return;
    // Life, and under it the Power that fires the role's skill, on a dark frame.
    const float above = side + 0.06f;
    const float frameHeight = BarHeight * 1.6f + 0.04f;
    painter.Billboard(foot, {BarWidth + 0.04f, frameHeight}, Color(0.05f, 0.05f, 0.07f, 0.85f), {},
                      {0.5f, -(above - 0.02f) / frameHeight}, BarLayer);
    PaintBar(painter, foot, above + BarHeight * 0.6f, BarHeight, PoolFraction(role, PropertyId::Health),
             player ? Color(0.36f, 0.86f, 0.42f, 1.0f) : Color(0.95f, 0.33f, 0.28f, 1.0f), BarLayer + 1);
    PaintBar(painter, foot, above, BarHeight * 0.5f, PoolFraction(role, PropertyId::Power),
             Color(0.40f, 0.62f, 1.0f, 1.0f), BarLayer + 1);
}

engine::SpriteRef BattleView::EffectSprite(std::string_view effectName) {
    // The first kind whose word the effect's name holds ("VFX_FireHit" is fire); any other is a hit.
    static constexpr std::pair<std::string_view, std::string_view> kinds[] = {
        {"Fire", "fx_fire"},       {"Burn", "fx_fire"},      {"Pyro", "fx_fire"},      {"Lava", "fx_fire"},
        {"Explosion", "fx_fire"},  {"Poison", "fx_poison"},  {"Decayed", "fx_poison"}, {"Atrophy", "fx_poison"},
        {"Curse", "fx_poison"},    {"Drain", "fx_poison"},   {"Heal", "fx_heal"},      {"Regen", "fx_heal"},
        {"Blessing", "fx_heal"},   {"Nature", "fx_heal"},    {"Leaf", "fx_heal"},      {"Union", "fx_heal"},
        {"LevelUp", "fx_heal"},    {"Born", "fx_heal"},      {"FateBuff", "fx_heal"},  {"Frost", "fx_frost"},
        {"Frozen", "fx_frost"},    {"Slow", "fx_frost"},     {"Benumb", "fx_frost"},   {"Thunder", "fx_thunder"},
        {"Electric", "fx_thunder"}, {"Sonic", "fx_thunder"}, {"Stun", "fx_thunder"},   {"Death", "fx_smoke"},
        {"Ghost", "fx_smoke"},     {"Shadow", "fx_smoke"},   {"Soul", "fx_smoke"},     {"Fear", "fx_smoke"},
        {"Silence", "fx_smoke"},   {"Sand", "fx_smoke"},     {"Earth", "fx_smoke"},    {"Stone", "fx_smoke"},
        {"Blink", "fx_smoke"},     {"BuildMiss", "fx_smoke"}, {"PickUp", "fx_smoke"},
    };
    for (const auto& [word, sprite] : kinds) {
        if (effectName.find(word) != std::string_view::npos) return engine::SpriteRef::FromPath("Effect/" + std::string(sprite));
    }
    return engine::SpriteRef::FromPath("Effect/fx_hit");
}

void BattleView::PaintShots(engine::WorldPainter& painter, BattleMono& mono) const {
    ISystemContainer& systems = mono.Context();
    if (const ProjectileSystem* projectiles = systems.Get<ProjectileSystem>()) {
        for (const auto& motion : projectiles->Motions()) {
            if (!motion || motion->IsDone()) continue;
            const engine::Node* node = motion->GetView().Get();
            if (!node || !node->ActiveInHierarchy()) continue;
            painter.Billboard(node->Position(), {0.24f, 0.24f}, Color(1.0f, 1.0f, 1.0f, 1.0f),
                              engine::SpriteRef::FromPath("Effect/fx_shot"), {0.5f, 0.5f}, ShotLayer);
        }
    }
    const BattleWorld* world = systems.Get<BattleWorld>();
    if (const EffectSystem* effects = systems.Get<EffectSystem>()) {
        for (const auto& ref : effects->Effects()) {
            const EffectHandler* effect = ref.Get();
            if (!effect || effect->IsRemoved() || !effect->GetNode().ActiveInHierarchy()) continue;
            // A hit shows on the role's own sprite (see PaintRole), not as a patch over it.
            if (world && RoleHitBy(*effect, *world)) continue;
            // A flash that fades and widens as its life runs out.
            const float left = effect->Life > 0.0f ? Clamp01(effect->remainingLife / effect->Life) : 1.0f;
            const float side = 0.35f + 0.3f * (1.0f - left);
            const Vector3 at = effect->GetNode().Position();
            painter.Billboard({at.x, at.y + 0.35f, at.z}, {side, side}, Color(1.0f, 1.0f, 1.0f, 0.35f + 0.55f * left),
                              EffectSprite(effect->GetNode().Name()), {0.5f, 0.5f}, ShotLayer);
        }
    }
}

}  // namespace quillfen
