// A lobby container for the player systems: small inline tables, a save folder
// of its own, the player data system registered first and initialised, and a
// fake cloud backup. Tests register the system under test after it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/SystemContainer.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/save/SaveFileManager.h"
#include "support/AssetTestFolder.h"
#include "support/ConfigFixture.h"
#include "support/LogCapture.h"

namespace quillfen::test {

class LobbyFixture : public ::testing::Test {
protected:
    LobbyFixture() {
        tables.Set("ChapterInfoCfg", "Chapter_1|0|1|||||\nChapter_2|1|1|||||\nChapter_3|2|3|||||");
        tables.Set("RoleUpgradeCfg", "SwordMan|1|1|10||1");
        tables.Set("TalentCfg", "T_A|n|d|x|1|5|1|1|BuffTalent|0|B|1|i");
        tables.Set("PlayerExpCfg", "1|100\n2|300\n3|600");
        saves.Init(folder.Path("data"), "device");
        data = &container.Register<PlayerDataSystem>(std::make_shared<PlayerDataSystem>(&saves));
        data->Init();
    }

    LogCapture logs;
    ScopedConfigTables tables;
    AssetTestFolder folder;
    SaveFileManager saves{SaveFileCodec("01234567890123456789012345678901")};
    SystemContainer container;
    PlayerDataSystem* data = nullptr;
};

}  // namespace quillfen::test
