// Every registered screen opens from its shipped template at two display
// sizes with every reference bound; and every prefab the game ships
// instantiates cleanly with the game's component types registered (the
// engine's own test leaves prefabs of game types to this one); a copy let go
// without being destroyed leaves no listener on the event centre.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "battle/board/BoardPrefabTypes.h"
#include "battle/fx/FxPrefabTypes.h"
#include "battle/role/BattleRuntime.h"
#include "battle/world/IBattleSounds.h"
#include "battle/world/RunEventKeys.h"
#include "battle/world/WorldPrefabTypes.h"
#include "core/EventCenter.h"
#include "core/FolderTextSource.h"
#include "core/SystemContainer.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleNaming.h"
#include "engine/audio/AudioPrefabTypes.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPrefabTypes.h"
#include "run/equipment/EquipmentEventKeys.h"
#include "support/ConfigFixture.h"
#include "support/LogCapture.h"
#include "support/RecordingBattleSounds.h"
#include "support/ScopedPrefabTypes.h"
#include "support/UiFrameworkFixture.h"
#include "ui/battle/BattleInfoPanelPrefabTypes.h"
#include "ui/battle/BattleRoundPrefabTypes.h"
#include "ui/battle/BattleStatusPrefabTypes.h"
#include "ui/equipment/EquipmentPrefabTypes.h"
#include "ui/explore/ExploreDialogScreens.h"
#include "ui/explore/ExploreMapPrefabTypes.h"
#include "ui/explore/ExploreResultPrefabTypes.h"
#include "ui/framework/ScreenAreas.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/home/HomePrefabTypes.h"
#include "ui/roles/DeckScreenPrefabTypes.h"
#include "ui/roles/RoleScreenPrefabTypes.h"
#include "ui/roles/RolesPrefabTypes.h"
#include "ui/shop/ShopPrefabTypes.h"
#include "ui/widgets/WidgetPrefabTypes.h"
#if QUILLFEN_DEBUG_TOOLS
#include "ui/debug/DebugPrefabTypes.h"
#endif

namespace quillfen {
namespace {

struct Resolution {
    int width, height;
};
using test::RegisterAllTypes;
using test::RegisterScreenAreas;


// A prefab as the build packed it into the bundles under `binary`.
std::optional<engine::Prefab> ShippedPrefab(const char* binary, const std::string& path) {
    const auto bundle = engine::Bundle::Open(
        (std::filesystem::path(binary) / "AssetBundles" / engine::BundleNaming::BundleNameOfPath(path)).string());
    const auto asset =
        bundle ? bundle->Load(engine::BundleNaming::AssetNameOfPath(path), engine::AssetKind::Prefab) : std::nullopt;
    return asset ? engine::Prefab::Parse(asset->Text(), path) : std::nullopt;
}

class ShippedScreens : public test::UiFrameworkFixture, public ::testing::WithParamInterface<Resolution> {};

TEST_P(ShippedScreens, EveryScreenOpensWithEveryReferenceBound) {
    RegisterScreenAreas();
    Start(GetParam().width, GetParam().height);
    // Screens live in a loaded scene: the battle info layer pools its widgets there.
    engine_->Scenes().Register("Screens", 1, [](engine::Scene&) {});
    ASSERT_TRUE(engine_->Scenes().LoadScene("Screens"));
    // Screens that list table rows when they open read the shipped tables.
    test::ScopedConfigSource tables(std::make_shared<FolderTextSource>(SourceDir() / "data"));
    // The battle's screens among them (the equipment screens) make their sounds through the running battle's.
    SystemContainer battle;
    battle.Register<IBattleSounds>(std::make_shared<test::RecordingBattleSounds>());
    const BattleRuntime::Binding running(battle);
    test::LogCapture logs;
    const auto& names = UIFrameworkPrefabTypes::ScreenNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const std::string path = "Prefab/UI/" + name;
        const auto prefab = loader_->LoadPathPrefab(path, name);
        ASSERT_NE(prefab, nullptr) << path;
        std::vector<std::string> errors;
        const engine::Node::Ptr made = prefab->Instantiate(&errors);
        EXPECT_NE(made, nullptr) << path;
        EXPECT_TRUE(errors.empty()) << path << ": " << (errors.empty() ? "" : errors.front());
        // Destroyed, not dropped: parts that listen for events stop as they go.
        if (made) made->DestroyImmediate();
        UIBase* screen = ui_->Open(name);
        ASSERT_NE(screen, nullptr) << name;
        engine_->AdvanceFrames(2);
        engine::Canvas::UpdateCanvases();
        auto* rect = engine::RectTransform::Of(&screen->GetNode());
        ASSERT_NE(rect, nullptr) << name;
        EXPECT_GT(rect->Width(), 0.0f) << name;
        EXPECT_GE(screen->SortingOrder(), 1000) << name;
        ui_->Close(name);
        engine_->AdvanceSeconds(0.3);
    }
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
}
INSTANTIATE_TEST_SUITE_P(Displays, ShippedScreens, ::testing::Values(Resolution{1920, 1080}, Resolution{1280, 960}));

TEST(ShippedPrefabs, EveryListedPrefabInstantiatesWithTheGamesTypes) {
    const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
    const char* binary = std::getenv("QUILLFEN_BINARY_DIR");
    ASSERT_NE(source, nullptr);
    ASSERT_NE(binary, nullptr);
    const test::ScopedPrefabTypes types;
    RegisterAllTypes();
    std::ifstream in(std::filesystem::path(source) / "scripts" / "placeholders.manifest.txt");
    ASSERT_TRUE(in);
    std::vector<std::string> faults;
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        if (line.rfind("prefab\t", 0) != 0) continue;
        const std::string path = line.substr(7);
#if !QUILLFEN_DEBUG_TOOLS
        // The developer panels' templates have no component types in a release build.
        if (path == "Prefab/UI/BattleDebugUI" || path == "Prefab/UI/DebugUI") continue;
#endif
        const auto prefab = ShippedPrefab(binary, path);
        std::vector<std::string> errors;
        const engine::Node::Ptr made = prefab ? prefab->Instantiate(&errors) : nullptr;
        if (!made || !errors.empty()) faults.push_back(path + (errors.empty() ? "" : ": " + errors.front()));
        // Destroyed, not dropped: parts that listen for events stop as they go.
        if (made) made->DestroyImmediate();
        ++checked;
    }
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << (faults.empty() ? "" : faults.front());
}

// Parts that listen from the moment they are made, and a key each listens for. A copy that is let go
// without being destroyed (a screen template that carries no screen, a view with nowhere to stand) must
// take its listeners with it: the next dispatch of the key would call freed memory.
struct ListeningPart {
    const char* path;
    std::string_view key;
    std::function<void()> publish;  // the key, with arguments of its types
};
template <class... Args>
ListeningPart Part(const char* path, const EventKey<Args...>& key, Args... args) {
    return {path, key.Name(), [key, args...] { EventCenter::Instance().Publish(key, args...); }};
}

TEST(ShippedPrefabs, ACopyDroppedUndestroyedLeavesNoListenerBehind) {
    const char* binary = std::getenv("QUILLFEN_BINARY_DIR");
    ASSERT_NE(binary, nullptr);
    const test::ScopedPrefabTypes types;
    RegisterAllTypes();
    for (const ListeningPart& part : {
             Part("Prefab/UI/EquipmentBagUI", RunEventKeys::CoinChanged),  // its shop group and items
             // its slot items
             Part("Prefab/UI/RoleDetailUI", EquipmentEventKeys::SlotChanged, std::shared_ptr<RoleEntity>(), 0),
             Part("Prefab/UI/EquipRoleItem", EquipmentEventKeys::SlotUnlocked, 0),
         }) {
        SCOPED_TRACE(part.path);
        const auto prefab = ShippedPrefab(binary, part.path);
        ASSERT_TRUE(prefab.has_value());
        EventCenter& events = EventCenter::Instance();
        const std::size_t before = events.ListenerCount(part.key);
        engine::Node::Ptr made = prefab->Instantiate();
        ASSERT_NE(made, nullptr);
        EXPECT_GT(events.ListenerCount(part.key), before) << "the part no longer listens when made";
        made.reset();
        EXPECT_EQ(events.ListenerCount(part.key), before);
        part.publish();
    }
}

}  // namespace
}  // namespace quillfen
