// The player's progress through the explore chapters: which are open, which is
// being played, which were failed and how many stars each finished one earned.
// A lobby system registered right after the player data system; it owns no
// stored value (the progress number and the chapter states live in the player
// profile) and writes through the player data system. The game mode flow, the
// explore settlement and the chapter screens call it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameSystem.h"
#include "core/IInitSystem.h"
#include "meta/player/ChapterState.h"

namespace quillfen {

class ChapterInfoCfg;
class PlayerDataSystem;
class PlayerProfile;

class ChapterProgressSystem : public GameSystem, public IInitSystem {
public:
    static constexpr std::string_view ClassName = "ChapterProgressSystem";

    void Init() override;

    // Open when the account has the row's level and the progress reached its index.
    bool IsUnlocked(const ChapterInfoCfg* row) const;
    // Locked when the chapter is not open (or unknown), else its stored state.
    ChapterState GetState(const std::string& chapterId) const;
    // New becomes Progressing; any other state stays.
    void MarkProgressing(const std::string& chapterId);
    // Opens the next index after the furthest chapter's run and raises, never lowers, the chapter's state.
    void RecordChapterResult(const std::string& chapterId, bool completed, std::int32_t rewardLevel);
    std::int32_t SumChapterStars() const;

private:
    PlayerDataSystem& Data() const;

    PlayerDataSystem* playerDataSystem_ = nullptr;
};

}  // namespace quillfen
