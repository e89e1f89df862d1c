// The run saves' seeds, as the run modes write them (see seeds_main.cpp).
#include <filesystem>
#include <fstream>
#include <string>

#include "run/modes/EndlessData.h"
#include "run/modes/ExploreData.h"
#include "run/modes/ModeSaveFiles.h"

using namespace quillfen;
namespace fs = std::filesystem;

void WriteRunSeeds(const fs::path& out) {
    const fs::path saves = out / ".saves";
    ModeSaveFiles::SetDirectory(saves);
    EndlessData endless;
    endless.endlessCfgID = "Endless_1";
    endless.enemyCreatorSeed = 12345;
    ModeSaveFiles::Save(endless);
    ExploreData explore;
    explore.chapter = "Chapter_1";
    explore.MapUID = 638000000000000000;
    explore.curNode = 2;
    explore.exploredNodes = {0, 1, 2};
    ModeSaveFiles::Save(explore);
    for (std::string_view name : {EndlessData::ClassName, ExploreData::ClassName}) {
        std::ifstream in(ModeSaveFiles::PathOf(name), std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        fs::create_directories(out / "run_save");
        std::ofstream(out / "run_save" / std::string(name), std::ios::binary | std::ios::trunc)
            << std::string(name) << "\n"
            << text;
    }
    fs::remove_all(saves);
}
