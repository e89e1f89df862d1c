/*
 * Turns a mode's save record into XML children and back, checking the deck id itself and passing
 * the run record's element on to the run record.
 */
#include "run/modes/ModeSaveData.h"

#include <charconv>
#include <pugixml.hpp>
#include <string_view>

#include "engine/core/Log.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "ModeSave";
}

ModeSaveData::ModeSaveData() : BattleData(std::make_shared<quillfen::BattleData>()) {}

void ModeSaveData::WriteXml(pugi::xml_node element) const {
    element.append_child("DeckId").text().set(DeckId);
    pugi::xml_node battle = element.append_child("BattleData");
    if (BattleData) BattleData->WriteXml(battle);
}

bool ModeSaveData::ReadXml(const pugi::xml_node& element) {
    if (pugi::xml_node deck = element.child("DeckId")) {
        const std::string_view text = deck.text().get();
        std::int32_t value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number: "12" is taken, while "12a" or an empty text leaves
        // DeckId as it was.
        if (ec == std::errc{} && end == text.data() + text.size()) {
            DeckId = value;
        } else {
            engine::Log::Warning(Channel, "The saved deck id is not a number; the run keeps no deck");
        }
    }
    pugi::xml_node battle = element.child("BattleData");
    if (!battle) {
        engine::Log::Warning(Channel, "The saved run has no run record");
        return false;
    }
    // A fresh record replaces the old one, so holders of the earlier pointer keep the earlier
    // object.
    BattleData = std::make_shared<quillfen::BattleData>();
    BattleData->ReadXml(battle);
    return true;
}

}  // namespace quillfen
