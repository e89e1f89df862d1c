// A battle system that takes part in the run's save: the battle world, the
// equipment and the explore map. The run controller calls the three hooks
// itself, each with the mode's save record, in its own fixed order: Restore when
// a new run starts, Load when a stored run resumes, Save before the record is
// written. A hook reads from and writes into the record it is given; the record
// is the run's, shared with the battle world for the scene's life.
#pragma once

namespace quillfen {

class ModeSaveData;

class IModeSaveSystem {
public:
    virtual ~IModeSaveSystem() = default;
    // Writes the system's part of the run into the record.
    virtual void Save(ModeSaveData& data) = 0;
    // Takes up a stored run from the record.
    virtual void Load(ModeSaveData& data) = 0;
    // Sets up a new run over the record.
    virtual void Restore(ModeSaveData& data) = 0;

protected:
    IModeSaveSystem() = default;
    IModeSaveSystem(const IModeSaveSystem&) = default;
    IModeSaveSystem& operator=(const IModeSaveSystem&) = default;
};

// The same interface under the other name the explore map's side gives it.
using IModeSaveHandler = IModeSaveSystem;

}  // namespace quillfen
