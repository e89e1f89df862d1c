// The save of an endless run: the mode save plus its EndlessCfg row and the
// seed of its enemy waves. The endless mode creates, fills and saves it; a file
// of another version is deleted on load.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "meta/save/SaveDataVersions.h"
#include "run/saves/ModeSaveData.h"

namespace quillfen {

class EndlessData : public ModeSaveData {
public:
    static constexpr std::string_view ClassName = "EndlessData";

    std::optional<std::string> endlessCfgID;
    std::int32_t enemyCreatorSeed = 0;

    std::int32_t CurVersion() const override { return static_cast<std::int32_t>(EndlessDataVersion::Version_6); }
    bool DeleteWhileVersionNotCorrect() const override { return true; }

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        ModeSaveData::Fields(self, v);
        v.Value("endlessCfgID", self.endlessCfgID);
        v.Value("enemyCreatorSeed", self.enemyCreatorSeed);
    }
};

}  // namespace quillfen
