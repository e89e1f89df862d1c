// The lobby's entry point for gems, talent points, account experience and the
// account level: a lobby system registered after the chapter progress system.
// It owns no value of its own; every value lives in the player profile and
// every change goes through the player data system. It adds the level span and
// progress arithmetic, the affordability tests and one talent point per level
// gained. The run settlement, the role upgrade, the home shop, the talent
// system and the lobby screens call it.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "core/GameSystem.h"
#include "core/IInitSystem.h"

namespace quillfen {

class PlayerDataSystem;

class PlayerCurrencySystem : public GameSystem, public IInitSystem {
public:
    static constexpr std::string_view ClassName = "PlayerCurrencySystem";
    static constexpr std::string_view Channel = "PlayerCurrencySystem";

    // Takes the player data system from the container and builds the level table.
    void Init() override;

    std::int32_t GetGems() const;
    std::int32_t GetLevel() const;
    std::int32_t GetTalentPoints() const;
    // Experience needed to pass through the current level (0 for a level the table lacks).
    std::int32_t GetLevelExpSpan() const;
    // Experience gathered inside the current level.
    std::int32_t GetLevelExpProgress() const;

    bool HasEnoughGems(std::int32_t amount) const { return GetGems() >= amount; }
    bool HasEnoughGems(float amount) const { return amount <= static_cast<float>(GetGems()); }
    // Never refuses: callers test with HasEnoughGems first. The count stays at 0 or more.
    void SpendGems(std::int32_t amount);
    void AddGems(std::int32_t amount);
    // Recomputes the level and grants one talent point per level gained.
    void AddExp(std::int32_t amount);

private:
    PlayerDataSystem& Data() const;
    // The experience value of the level's row, or none when the table lacks the level.
    const std::int32_t* ExpOfLevel(std::int32_t level) const;

    PlayerDataSystem* playerDataSystem_ = nullptr;
    std::map<std::int32_t, std::int32_t> expTable_;  // level -> experience value
};

}  // namespace quillfen
