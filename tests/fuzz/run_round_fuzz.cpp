// A run save played: "<EndlessData|ExploreData>\n<won><damage><text>", the text the plain save document.
// It is stored enciphered as the save file manager stores it, then a battle root is woken on the shipped
// tables with the run's systems from the battle catalog as the battle scene registers them (its world,
// shop, fates, rewards and the mode's controller, map, dialogs and traders), for a run start naming the
// stored chapter or endless row, so the mode's start reads the save as "Continue" does. Then one round
// is played: the next round's income and wave, at most MaxSteps logic steps of the world, the fight's
// result (won when the byte is odd, the damage the next byte), its rewards, the end-of-run check and the
// save. The board, its cells and the role views are not built: the run's numbers are what is played.
#include <memory>
#include <string>

#include "app/ScreenPorts.h"
#include "app/UnshownBattleScreens.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/IBattleSounds.h"
#include "battle/world/RunStart.h"
#include "config/ChapterCfg.h"
#include "config/ConfigRowTypes.h"
#include "config/EndlessCfg.h"
#include "config/MapCfg.h"
#include "core/ConfigTables.h"
#include "core/FolderTextSource.h"
#include "explore/RegisterExploreSystems.h"
#include "fuzz/FuzzSupport.h"
#include "meta/save/SaveFileManager.h"
#include "run/fates/RegisterFateSystems.h"
#include "run/modes/EndlessData.h"
#include "run/modes/ExploreData.h"
#include "run/modes/RegisterRunModeSystems.h"
#include "run/rewards/RegisterRewardSystems.h"
#include "run/shop/DeckRolePools.h"
#include "run/shop/RegisterShopSystems.h"
#include "services/FacadeAnalytics.h"

using namespace quillfen;

namespace {

// The world's logic steps one input may take: a round on a board with no cells is over well within them.
constexpr int MaxSteps = 200;

template <class T>
RunStart StartFor(std::optional<T> stored);

template <>
RunStart StartFor(std::optional<ExploreData> stored) {
    RunStart start;
    start.mode = GameMode::Explore;
    const ChapterCfg* chapter = stored ? ConfigTables::Get<ChapterCfg>(stored->chapter) : nullptr;
    if (!chapter && !ConfigTables::GetAll<ChapterCfg>().empty()) chapter = ConfigTables::GetAll<ChapterCfg>().front();
    if (chapter) {
        start.chapterId = chapter->id;
        start.map = ConfigTables::Get<MapCfg>(chapter->mapId);
    }
    return start;
}

template <>
RunStart StartFor(std::optional<EndlessData> stored) {
    RunStart start;
    start.mode = GameMode::Endless;
    const EndlessCfg* endless = stored ? ConfigTables::Get<EndlessCfg>(stored->endlessCfgID) : nullptr;
    if (!endless && !ConfigTables::GetAll<EndlessCfg>().empty()) endless = ConfigTables::GetAll<EndlessCfg>().front();
    if (endless) {
        start.endlessCfgId = endless->id;
        start.map = ConfigTables::Get<MapCfg>(endless->mapCfgId);
    }
    return start;
}

template <class T>
void PlayARound(std::string_view text, bool won, int damage) {
    SaveFileManager& files = SaveFileManager::Instance();
    files.Init(fuzz::FreshDir("saves"), "fuzz-device");
    files.Codec().WriteFile(files.PathOf<T>(), text);

    // What the lobby would continue: the stored run's chapter or endless row (read as the start screen reads it).
    RunStart start = StartFor<T>(files.FromSaveText<T>(std::string(text)));
    start.progress = RunStart::PlayerProgress{files.GetGameData().endlessBestLevel, 0};
    start.deckPools = [](int) { return DeckRolePools::BuiltIn(); };

    BattleMono::Settings settings;
    settings.groupNodes.resize(2);
    GiveScreenPorts(settings, std::make_shared<UnshownBattleScreens>());
    settings.runStart = std::move(start);
    settings.analytics = std::make_shared<DroppedAnalytics>();
    settings.sounds = std::make_shared<SilentBattleSounds>();
    engine::Node::Ptr node = engine::Node::Create("Battle");
    BattleMono* mono = node->AddComponent<BattleMono>(std::move(settings));
    mono->Start();  // the systems' start and the mode's: the stored run is read here
    if (auto* mode = mono->Context().Get<BattleModeSystem>()) {
        mode->PrepareRound();
        for (int step = 0; step < MaxSteps; ++step) mono->Step(BattleMono::LogicStepMs / 1000.0f);
        mode->ApplyRoundResult(won, damage);
        mode->SettleFightRewards(won);
        if (!mode->TryFinishRound()) mode->PrepareRound();
    }
    mono->OnDestroy();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQuietEngine();
    ConfigRowTypes::RegisterAll();
    ConfigTables::SetSource(std::make_shared<FolderTextSource>(QUILLFEN_FUZZ_DATA_DIR));
    BattleSystemCatalog::Clear();
    RegisterShopSystems();
    RegisterFateSystems();
    RegisterRewardSystems();
    RegisterRunModeSystems();
    RegisterExploreSystems();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [name, rest] = fuzz::SplitName(fuzz::Bytes(data, size));
    if (rest.size() < 2) return 0;
    const bool won = (static_cast<unsigned char>(rest[0]) & 1) != 0;
    const int damage = static_cast<unsigned char>(rest[1]);
    const std::string_view text = rest.substr(2);
    if (name == EndlessData::ClassName) {
        PlayARound<EndlessData>(text, won, damage);
    } else if (name == ExploreData::ClassName) {
        PlayARound<ExploreData>(text, won, damage);
    }
    return 0;
}
