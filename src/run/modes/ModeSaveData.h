// The save record of a running mode: the deck the run uses and its run record.
// The run controller holds one and hands it to every system that takes part in
// the mode save; the endless and explore records derive from it and add their
// own fields. Written and read as XML by ModeSaveFiles.
#pragma once
#include <cstdint>
#include <memory>

#include "battle/world/BattleData.h"

namespace pugi {
class xml_node;
}

namespace quillfen {

class ModeSaveData {
public:
    ModeSaveData();
    virtual ~ModeSaveData() = default;

    std::int32_t DeckId = -1;
    // Shared with the battle world, which keeps the same record while the scene lives.
    std::shared_ptr<quillfen::BattleData> BattleData;

    // One child per field; the derived records add theirs after the base's.
    virtual void WriteXml(pugi::xml_node element) const;
    // Outside input: a bad value is logged and skipped; false only when the
    // element lacks what the record cannot do without (its run record).
    virtual bool ReadXml(const pugi::xml_node& element);
};

}  // namespace quillfen
