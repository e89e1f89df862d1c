#include "battle/fx/projectiles/ProjectileMotion.h"

#include "battle/fx/effects/EffectSystem.h"

namespace quillfen {

void ProjectileMotion::AttachToBattle(engine::NodeHandle view, std::weak_ptr<EffectSystem> effects,
                                      std::weak_ptr<IBattleRoles> roles) {
    view_ = std::move(view);
    effects_ = std::move(effects);
    roles_ = std::move(roles);
}

void ProjectileMotion::Finish() {
    // A handler finishing a motion that already ended must not leave a second end effect.
    if (done_) return;
    elapsedMs = 0;
    remainingMs = 0;
    flightMs = 0;
    // The late step of this same logic step must report no contacts.
    onCollide.Clear();
    done_ = true;
    // Launchers copy the skill's hit-effect cell, where the tables' "0" names no effect.
    if (endEffectPath.empty() || endEffectPath == "0") return;
    // Without a view there is no place to leave the effect.
    const auto at = logicTransform.lock();
    const auto effects = effects_.lock();
    if (at && effects) effects->SpawnEffect(endEffectPath, *at);
}

void ProjectileMotion::FrameUpdate() {
    if (const auto transform = logicTransform.lock()) transform->Interpolate();
}

}  // namespace quillfen
