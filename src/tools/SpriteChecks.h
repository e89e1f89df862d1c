// SpriteChecks: every sprite a table row names ("<Atlas>/<sprite>" in any
// cell, or in any entry of a comma-separated cell, whose atlas is one of the
// data folder's Atlases/<Atlas>.atlas.json) must be a sprite of that atlas.
// The atlases in the data folder are the ones packed (the tile art only
// redraws their pixels), so a name found here is found in the game too.
// Reads the table files as text, independently of the row classes.
#pragma once

#include <filesystem>

#include "tools/DataProblemLog.h"

namespace quillfen {

class SpriteChecks {
public:
    SpriteChecks(std::filesystem::path dataDir, DataProblemLog& log) : dataDir_(std::move(dataDir)), log_(&log) {}

    void Run();

private:
    std::filesystem::path dataDir_;
    DataProblemLog* log_;
};

}  // namespace quillfen
