// The run saves' seeds, as the run modes write them (see seeds_main.cpp): the plain save documents
// (kind "0" of the run-save target) and the same documents as a file of the earlier store (kind "1").
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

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
}
