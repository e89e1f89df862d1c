// What a person sees of a fight: the board's cells, every role in the fight or
// standing on a board cell (also after the round, while the reward screens are
// open) as its sprite posed by its animation state with a life bar over it, and the projectiles
// and effects in flight; a hit's short effect on a role tints that role's
// sprite instead of being drawn over it. It reads the fight scene's battle each rendered frame
// (after the roles' views have placed their nodes between two logic poses) and
// paints it through one world pass, which the window backend draws through the
// main camera. Headless the pass is never run unless a test calls Paint.
//
// Owned by the fight stage (or a test) next to the FightScene it draws, or by
// the game's battle scene next to its battle root; it registers its pass when
// made and removes it when destroyed. It never writes to the battle. In the
// game's battle scene the HUD's life bars show each role's Health and Power,
// so the view draws no bars of its own there.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/WorldPainter.h"
#include "engine/ui/SpriteRef.h"

namespace quillfen {

class BattleMono;
class FightScene;
class RoleEntity;

class BattleView {
public:
    // Draw layers: cells, then the rings under the roles, the roles, the shots and effects, the bars.
    static constexpr int CellLayer = 0;
    static constexpr int RingLayer = 1;
    static constexpr int RoleLayer = 2;
    static constexpr int ShotLayer = 3;
    static constexpr int BarLayer = 4;

    // World sizes: a cell is one unit; the tiles leave a thin gap between them.
    static constexpr float TileSize = 0.94f;
    static constexpr float RoleSize = 0.82f;
    static constexpr float BarWidth = 0.7f;
    static constexpr float BarHeight = 0.08f;
    // The light over the cell a dragged role would land on.
    static constexpr engine::Color HoverColor{1.0f, 0.9f, 0.4f, 0.55f};

    // How a role's sprite stands in one frame, worked out from its animation state.
    struct Pose {
        float scale = 1.0f;  // of the sprite's size
        float lift = 0.0f;   // world units above the role's position
        float lean = 0.0f;   // world units toward the side's enemies (along z)
        float alpha = 1.0f;
        bool grey = false;    // dead roles are drawn without their colour
        bool visible = true;  // a finished death leaves nothing
    };

    explicit BattleView(FightScene& fight);
    // The battle the source gives each frame (none: nothing is drawn); `lifeBars`
    // says whether the view draws each role's Health and Power bars.
    BattleView(std::function<BattleMono*()> source, bool lifeBars);
    ~BattleView();
    BattleView(const BattleView&) = delete;
    BattleView& operator=(const BattleView&) = delete;

    // Paints the whole battle as it should be drawn now.
    void Paint(engine::WorldPainter& painter) const;

    // The pose for an animation state at its normalised time (passes played).
    // `moving` is the role's walking speed parameter above zero.
    static Pose PoseFor(std::string_view state, float normalizedTime, bool moving);
    // The sprite a role's icon path ("Atlas/sprite") names.
    static engine::SpriteRef SpriteOfIcon(std::string_view icon) { return engine::SpriteRef::FromPath(icon); }
    // The floor tile of a board cell on the player's half or the enemy's.
    static engine::SpriteRef CellSprite(bool player) {
        return engine::SpriteRef::FromPath(player ? "Battle/board_cell_player" : "Battle/board_cell_enemy");
    }
    // The picture of an effect, by the kind its name tells (fire, poison, heal, frost, thunder, smoke; else a hit).
    static engine::SpriteRef EffectSprite(std::string_view effectName);
    // Team colours: the player's blue, the enemy's red.
    static engine::Color TeamColor(bool player);
    // The colour a role's sprite is multiplied by while a hit's effect on it fades (strength 1 to 0).
    static engine::Color HitTint(float strength);

private:
    void PaintBoard(engine::WorldPainter& painter, BattleMono& mono) const;
    // `hit`: the strength of the hit flash on the role (0: none).
    void PaintRole(engine::WorldPainter& painter, const RoleEntity& role, float hit) const;
    void PaintShots(engine::WorldPainter& painter, BattleMono& mono) const;

    std::function<BattleMono*()> source_;
    bool lifeBars_ = true;
    int passId_ = 0;
};

}  // namespace quillfen
