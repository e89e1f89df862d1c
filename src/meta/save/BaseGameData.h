// The device-level record: which device wrote it and the endless mode's level
// limit and best level. Owned by the save file manager, which loads it at
// start-up and writes it when a run mode asks; the run modes change its fields.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "meta/save/SaveData.h"
#include "meta/save/SaveDataVersions.h"

namespace quillfen {

class BaseGameData : public SaveData {
public:
    static constexpr std::string_view ClassName = "BaseGameData";

    std::optional<std::string> key;  // the device identifier of the writer; the manager sets it
    std::int32_t build = 0;          // saved, set by nothing
    std::int32_t endlessMaxLevel = 15;
    std::int32_t endlessBestLevel = 0;
    bool open = false;  // saved, set by nothing

    // The highest endless level a record keeps: far beyond any run, far from the int limit.
    static constexpr std::int32_t MaxEndlessLevel = 100'000;
    // The endless levels held to 0..MaxEndlessLevel once read (a stored one out of range is damage, and the
    // nearest level keeps what the player reached). True when one changed.
    bool HoldToRanges() {
        const std::int32_t maxLevel = std::clamp(endlessMaxLevel, 0, MaxEndlessLevel);
        const std::int32_t bestLevel = std::clamp(endlessBestLevel, 0, MaxEndlessLevel);
        const bool changed = maxLevel != endlessMaxLevel || bestLevel != endlessBestLevel;
        endlessMaxLevel = maxLevel;
        endlessBestLevel = bestLevel;
        return changed;
    }

    std::int32_t CurVersion() const override { return static_cast<std::int32_t>(BaseGameDataVersion::Version_1); }
    bool DeleteWhileVersionNotCorrect() const override { return false; }

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        SaveData::Fields(self, v);
        v.Value("key", self.key);
        v.Value("build", self.build);
        v.Value("endlessMaxLevel", self.endlessMaxLevel);
        v.Value("endlessBestLevel", self.endlessBestLevel);
        v.Value("open", self.open);
    }

    bool operator==(const BaseGameData&) const = default;
};

}  // namespace quillfen
