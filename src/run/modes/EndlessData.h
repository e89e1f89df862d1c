// The save record of an endless run: which endless set-up it plays and the
// seed of its next enemy wave. Held by the endless controller (and, never
// stored, by the simulator as the holder of a fresh run record).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "run/modes/ModeSaveData.h"

namespace quillfen {

enum class EndlessDataVersion : std::int32_t { Version_6 = 5 };

class EndlessData : public ModeSaveData {
public:
    static constexpr std::string_view ClassName = "EndlessData";
    static constexpr std::int32_t CurrentVersion = static_cast<std::int32_t>(EndlessDataVersion::Version_6);

    std::string endlessCfgID;
    std::int32_t enemyCreatorSeed = 0;

    void WriteXml(pugi::xml_node element) const override;
    bool ReadXml(const pugi::xml_node& element) override;
};

}  // namespace quillfen
