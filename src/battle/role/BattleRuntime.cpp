/*
 * Keeps the running battles as a chain of bindings linked through previous_, with current_ at the
 * newest end. Constructing a binding pushes it and destroying one unlinks it, while lookups and
 * sounds go through whichever binding current_ points to.
 */
#include "battle/role/BattleRuntime.h"

#include "battle/world/IBattleSounds.h"
#include "core/Localization.h"
#include "engine/core/MissingHook.h"

namespace quillfen {

BattleRuntime::Binding::Binding(const ISystemContainer& systems)
    : systems_(&systems), previous_(current_), serial_(++lastSerial_) {
    current_ = this;
}

BattleRuntime::Binding::~Binding() {
    // Usually the newest goes first; one that goes out of turn is taken out of the chain where it stands.
    if (current_ == this) {
        current_ = previous_;
        return;
    }
    // With A, B and C made in that order and B destroyed first, C's previous_ becomes A, so C's
    // own end later restores A and not the dead B.
    for (Binding* later = current_; later; later = later->previous_) {
        if (later->previous_ == this) {
            later->previous_ = previous_;
            return;
        }
    }
}

void BattleRuntime::ReportMissing(std::string_view key) {
    engine::MissingHook::Report("BattleRuntime." + std::string(key));
}

std::string BattleRuntime::GetText(std::string_view key) {
    return Localization::GetText(key);
}

void BattleRuntime::PlaySoundWithCooldown(std::string_view name, float cooldownSeconds) {
    if (IBattleSounds* sounds = IBattleSounds::Find(GetSystems(), "PlaySoundWithCooldown")) {
        sounds->PlaySoundWithCooldown(name, cooldownSeconds);
    }
}

}  // namespace quillfen
