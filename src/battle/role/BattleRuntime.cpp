#include "battle/role/BattleRuntime.h"

namespace quillfen {

std::string BattleRuntime::GetText(std::string_view key) {
    if (textLookup_) return textLookup_(key);
    return "缺少文本:" + std::string(key);
}

void BattleRuntime::PlaySoundWithCooldown(std::string_view name, float cooldownSeconds) {
    if (soundPlayer_) soundPlayer_(name, cooldownSeconds);
}

engine::NodeHandle BattleRuntime::CreateRoleCard(RoleEntity& role, engine::Vector3 position) {
    return cardFactory_ ? cardFactory_(role, position) : engine::NodeHandle{};
}

void BattleRuntime::Reset() {
    systems_ = nullptr;
    logicFrameCount_ = 0;
    renderUpdateInterpolation_ = 0.0f;
    textLookup_ = nullptr;
    soundPlayer_ = nullptr;
    cardFactory_ = nullptr;
}

}  // namespace quillfen
