// The save record of an endless run: which endless set-up it plays and the
// seed of its next enemy wave. Held by the endless controller (and, never
// stored, by the simulator as the holder of a fresh run record); the save file
// manager keeps it as quillfen.endlessdata and drops a file of another version.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "meta/save/SaveDataVersions.h"
#include "battle/world/ModeSaveData.h"

namespace quillfen {

class EndlessData : public ModeSaveData {
public:
    static constexpr std::string_view ClassName = "EndlessData";

    std::string endlessCfgID;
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
