// What a battle system that keeps run state offers to the mode save: set-up of
// a new run, continuing a stored run, and writing its state into the mode's
// save record. The run controller finds these systems under their names
// (equipment, equipment shop, role shop, new-player rewards) and calls them in
// its fixed order; a system registered under the name without this interface is
// logged and skipped.
#pragma once
#include <string_view>

namespace quillfen {

class ModeSaveData;

class IModeSaveParticipant {
public:
    static constexpr std::string_view ClassName = "IModeSaveParticipant";
    virtual ~IModeSaveParticipant() = default;
    virtual void Restore(ModeSaveData& data) = 0;
    virtual void Load(ModeSaveData& data) = 0;
    virtual void Save(ModeSaveData& data) = 0;
};

}  // namespace quillfen
