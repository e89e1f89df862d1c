// The run saves' seeds, as the run modes write them (see seeds_main.cpp): the plain save documents
// (kind "0" of the run-save target) and the same documents as a file of the earlier store (kind "1").
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "config/ConfigRowTypes.h"
#include "core/ConfigTables.h"
#include "core/FolderTextSource.h"
#include "explore/map/ExploreMap.h"
#include "meta/save/SaveFileManager.h"
#include "run/modes/EndlessData.h"
#include "run/modes/ExploreData.h"

using namespace quillfen;
namespace fs = std::filesystem;

namespace {

template <class T>
void WriteSeed(const fs::path& out, SaveFileManager& files, T& record) {
    const std::string text = files.ToSaveText(record);
    fs::create_directories(out / "run_save");
    for (const char kind : {'0', '1'}) {
        std::ofstream(out / "run_save" / (std::string(T::ClassName) + kind), std::ios::binary | std::ios::trunc)
            << std::string(T::ClassName) << "\n"
            << kind << text;
    }
    // The round played from it: lost with 5 damage, and won.
    fs::create_directories(out / "run_round");
    for (const std::string& head : {std::string("\x00\x05", 2), std::string("\x01\x00", 2)}) {
        std::ofstream(out / "run_round" / (std::string(T::ClassName) + (head[0] ? "-won" : "-lost")),
                      std::ios::binary | std::ios::trunc)
            << std::string(T::ClassName) << "\n"
            << head << text;
    }
}

// A run whose stored numbers are at the ends of their type, played as a lost round.
template <class T>
void WriteDamagedRoundSeed(const fs::path& out, SaveFileManager& files, T& record) {
    BattleData& battle = *record.BattleData;
    battle.Hp = std::numeric_limits<std::int32_t>::min();
    battle.Gold = -5;
    battle.Level = 1'000'000'000;
    battle.Exp = std::numeric_limits<std::int32_t>::max();
    battle.Wave = std::numeric_limits<std::int32_t>::max();
    battle.MaxHp = std::numeric_limits<std::int32_t>::max();
    battle.PlayerRoles.assign(40, "");
    const std::string text = files.ToSaveText(record);
    std::ofstream(out / "run_round" / (std::string(T::ClassName) + "-damaged"), std::ios::binary | std::ios::trunc)
        << std::string(T::ClassName) << "\n"
        << std::string("\x00\xff", 2) << text;
}

}  // namespace

void WriteRunSeeds(const fs::path& out) {
    SaveFileManager files;
    EndlessData endless;
    endless.endlessCfgID = "Endless_1";
    endless.enemyCreatorSeed = 12345;
    endless.BattleData = std::make_shared<BattleData>();
    WriteSeed(out, files, endless);
    ExploreData explore;
    explore.chapter = "Chapter_1";
    explore.MapUID = 638000000000000000;
    explore.curNode = 2;
    explore.exploredNodes = {0, 1, 2};
    explore.BattleData = std::make_shared<BattleData>();
    WriteSeed(out, files, explore);
    WriteDamagedRoundSeed(out, files, endless);
    WriteDamagedRoundSeed(out, files, explore);

    // A map of each shipped chapter, as the explore map system saves it when it builds one.
    ConfigRowTypes::RegisterAll();
    ConfigTables::SetSource(std::make_shared<FolderTextSource>(QUILLFEN_FUZZ_DATA_DIR));
    SaveFileManager scratch;
    scratch.Init(out / "explore_map" / "scratch", "fuzz-seeds");
    for (const std::string chapter : {"Chapter_1", "Chapter_2", "Chapter_3"}) {
        ExploreMap map;
        map.SetSaveFiles(&scratch);
        map.Build(chapter, 638000000000000000, 12345);
        ExploreMapData saved = map.MakeMapData(chapter, 638000000000000000);
        std::ofstream(out / "explore_map" / chapter, std::ios::binary | std::ios::trunc) << files.ToSaveText(saved);
    }
    fs::remove_all(out / "explore_map" / "scratch");
    ConfigTables::SetSource(nullptr);
}
