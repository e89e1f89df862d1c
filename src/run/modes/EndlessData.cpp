/*
 * Writes and reads the two values an endless run adds to the shared mode save, after the base
 * class has dealt with its own part.
 */
#include "run/modes/EndlessData.h"

#include <charconv>
#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace quillfen {

void EndlessData::WriteXml(pugi::xml_node element) const {
    ModeSaveData::WriteXml(element);
    element.append_child("endlessCfgID").text().set(endlessCfgID.c_str());
    element.append_child("enemyCreatorSeed").text().set(enemyCreatorSeed);
}

bool EndlessData::ReadXml(const pugi::xml_node& element) {
    if (!ModeSaveData::ReadXml(element)) return false;
    endlessCfgID = element.child("endlessCfgID").text().get();
    const std::string_view seed = element.child("enemyCreatorSeed").text().get();
    std::int32_t value = 0;
    // The whole text has to be one number: "12x" stops before the end, an empty or absent element
    // gives an error, and a value beyond 32 bits is out of range.
    const auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
    if (ec != std::errc{} || end != seed.data() + seed.size()) {
        // Without its seed the run could not meet the same enemies again.
        engine::Log::Warning("ModeSave", "The saved endless run has no usable enemy seed");
        return false;
    }
    enemyCreatorSeed = value;
    return true;
}

}  // namespace quillfen
