// A saved explore map: the plain document of ExploreMapData (what deciphering the
// stored file gives), read as the save file manager reads it, then rebuilt into a
// map with the shipped tables (every node's event text: dialog ids, trader goods,
// fight spawns and items; every edge). A map that loads is written back to its
// records and read again, as a resumed run would save it.
#include <cstdlib>

#include "config/ConfigRowTypes.h"
#include "core/ConfigTables.h"
#include "core/FolderTextSource.h"
#include "explore/map/ExploreMap.h"
#include "explore/map/ExploreMapRecords.h"
#include "fuzz/FuzzSupport.h"
#include "meta/save/ExploreMapData.h"
#include "meta/save/SaveFileManager.h"

using namespace quillfen;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    ConfigRowTypes::RegisterAll();
    ConfigTables::SetSource(std::make_shared<FolderTextSource>(QUILLFEN_FUZZ_DATA_DIR));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SaveFileManager files;
    std::optional<ExploreMapData> saved;
    try {
        saved = files.FromSaveText<ExploreMapData>(std::string(fuzz::Bytes(data, size)));
    } catch (const SaveFileError&) {
        return 0;
    }
    if (!saved) return 0;
    ExploreMap map;
    if (!map.LoadFromData(*saved)) return 0;
    ExploreMapData again = map.MakeMapData(saved->chapterID.value_or(""), saved->mapUID);
    std::optional<ExploreMapData> reread = files.FromSaveText<ExploreMapData>(files.ToSaveText(again));
    // What the game wrote it must read back, and rebuild into a map.
    if (!reread) std::abort();
    ExploreMap second;
    if (!second.LoadFromData(*reread)) std::abort();
    return 0;
}
