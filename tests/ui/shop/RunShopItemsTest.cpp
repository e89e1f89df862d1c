// The battle shop's offer slot and the trader's good with the real battle
// shop, trader and a run mode in the battle's system container: what each
// shows of its offer, the price colour on coin changes, owned counts and the
// upgrade button, the sold-out state, and what they ask of the systems.

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ShopFixture.h"
#include "assets/AssetBundleManager.h"
#include "battle/board/BoardEventIds.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/RunEventKeys.h"
#include "battle/world/RunStart.h"
#include "config/FateCfg.h"
#include "config/RoleCfg.h"
#include "config/TextCfg.h"
#include "core/ConfigTables.h"
#include "core/EventIds.h"
#include "core/Localization.h"
#include "core/SystemContainer.h"
#include "engine/ui/Text.h"
#include "explore/trader/TraderSystem.h"
#include "run/shop/BattleShopSystem.h"
#include "run/shop/ShopEventKeys.h"
#include "run/uievents/BattleUiEventSystem.h"
#include "support/EventRecorder.h"
#include "support/GameTexts.h"
#include "support/LayoutCheck.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalytics.h"
#include "support/ScopedValue.h"
#include "ui/shop/ShopItem.h"
#include "ui/shop/TraderItem.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {
namespace {

class RunShopItemsTest : public test::ShopFixture {
protected:
    void SetUp() override {
        test::ShopFixture::SetUp();
        shop = &container.Register<BattleShopSystem>();
        mode = &container.Register<BattleModeSystem>();
        trader = &container.Register<TraderSystem>();
        // A fight with no run behind it: the shop's pools are those of a run with no stored deck.
        container.Register<RunStartSystem>(std::make_shared<RunStartSystem>(RunStart{}));
        container.Register<IAnalytics>(std::make_shared<RecordingAnalytics>());
        running_.emplace(container);
        asked.emplace();
        asked->Add(BattleUiEventSystem::SkillTipRequested, "tip");
        asked->Add(BoardEventIds::RoleInfoRequested, "info");
    }
    void TearDown() override {
        asked.reset();
        ui_->CanvasRoot()->DestroyImmediate();
        running_.reset();
        test::ShopFixture::TearDown();
    }
    void SetOffers(std::vector<std::string> offers) {
        BattleData data;
        data.Shops = offers;
        shop->Load(data, -1);
    }
    void SetCoins(int coins) {
        mode->GetRunStats().SetGold(coins);
        EventCenter::Instance().Publish(RunEventKeys::CoinChanged);
    }
    ShopItem* Slot() {
        ShopItem* item = ShopItem::Create(*ui_->CanvasRoot());
        engine::Canvas::UpdateCanvases();
        return item;
    }
    TraderItem* Good() {
        engine::Node::Ptr node = AssetBundleManager::InstantiateAsset("Prefab/UI/TraderItem");
        TraderItem* item = node ? node->GetComponent<TraderItem>() : nullptr;
        if (node) ui_->CanvasRoot()->AddChild(std::move(node));
        engine::Canvas::UpdateCanvases();
        return item;
    }

    SystemContainer container;
    BattleShopSystem* shop = nullptr;
    BattleModeSystem* mode = nullptr;
    TraderSystem* trader = nullptr;
    std::optional<test::EventLog> asked;  // the tips and role panels asked for

private:
    std::optional<BattleRuntime::Binding> running_;
};

TEST_F(RunShopItemsTest, SlotShowsItsOfferAndEmptiesWhenBought) {
    SetOffers({"Witch_1", "", "Archer_1", "", ""});
    SetCoins(3);
    ShopItem* slot = Slot();
    ASSERT_NE(slot, nullptr);
    slot->Setup(0, {});
    const RoleCfg* witch = ConfigTables::Get<RoleCfg>("Witch_1");
    EXPECT_EQ(TextOf(slot->nameTxt), "T(" + witch->name + ")");
    EXPECT_EQ(slot->nameTxt->GetColor(), slot->nameColors.at(2)) << "cost 3 takes the third colour";
    EXPECT_EQ(TextOf(slot->coinTxt), "3");
    EXPECT_EQ(slot->coinTxt->GetColor(), UiFormat::RunPriceColor(true));
    SetCoins(2);
    EXPECT_EQ(slot->coinTxt->GetColor(), UiFormat::RunPriceColor(false));
    EXPECT_EQ(slot->headImg->Sprite().Path(), witch->icon);
    ASSERT_EQ(slot->FateItems().size(), witch->fateIds->size());
    for (std::size_t i = 0; i < witch->fateIds->size(); ++i) {
        EXPECT_EQ(slot->FateItems()[i]->GetFateCfg()->id, (*witch->fateIds)[i]);
        EXPECT_TRUE(Shown(slot->FateItems()[i]));
    }
    EXPECT_FALSE(Shown(slot->tmplFateItem.Get()));

    Tap(slot->FateItems()[0]->btn.Get());
    Tap(slot->nodeBtn.Get());
    ASSERT_EQ(asked->entries, (std::vector<std::string>{"tip", "info"}));
    EXPECT_EQ(std::get<const FateCfg*>(std::get<0>(asked->Of(BattleUiEventSystem::SkillTipRequested).Last()))->id,
              (*witch->fateIds)[0]);
    EXPECT_EQ(std::get<0>(asked->Of(BoardEventIds::RoleInfoRequested).Last()), slot->GetRoleEntity());

    const std::vector<ShopFateItem*> fates = slot->FateItems();
    slot->Setup(1, {});
    for (engine::Component* shown : std::vector<engine::Component*>{slot->nameTxt.Get(), slot->coinTxt.Get(),
                                                                    slot->buyBtn.Get(), slot->nodeBtn.Get()}) {
        EXPECT_FALSE(Shown(shown)) << shown->NodePtr()->Name();
    }
    for (ShopFateItem* fate : fates) EXPECT_FALSE(Shown(fate));
    EXPECT_FALSE(slot->nodeBtn->Interactable());
    const engine::Color before = slot->coinTxt->GetColor();
    SetCoins(90);
    EXPECT_EQ(slot->coinTxt->GetColor(), before) << "an empty slot ignores coin changes";
    slot->OnClickDetail();
    EXPECT_EQ(asked->entries.size(), 2u);
    slot->Setup(2, {});
    EXPECT_EQ(slot->FateItems(), fates) << "fate items are reused";
}

TEST_F(RunShopItemsTest, AFateWithoutItsRowLeavesNothingOfThePooledItemsLastFate) {
    RoleCfg* archer = ConfigTables::Get<RoleCfg>("Archer_1");
    const RoleCfg* witch = ConfigTables::Get<RoleCfg>("Witch_1");
    ASSERT_TRUE(archer && witch && witch->fateIds && witch->fateIds->size() >= 2);
    const std::string kept = (*witch->fateIds)[1].str();
    test::ScopedValue fates(archer->fateIds, std::optional<ConfigList<ConfigString>>({"Fate_NoSuchRow", kept}));
    SetOffers({"Witch_1", "Archer_1", "", "", ""});
    ShopItem* slot = Slot();
    ASSERT_NE(slot, nullptr);
    slot->Setup(0, {});
    test::LogCapture log;
    slot->Setup(1, {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no fate row Fate_NoSuchRow"));
    std::vector<std::string> shown;
    for (ShopFateItem* item : slot->FateItems()) {
        if (!Shown(item)) continue;
        ASSERT_NE(item->GetFateCfg(), nullptr) << "a shown fate item holds a fate";
        EXPECT_EQ(TextOf(item->nameTxt), "T(" + item->GetFateCfg()->name + ")");
        shown.push_back(item->GetFateCfg()->id);
    }
    EXPECT_EQ(shown, std::vector<std::string>{kept});

    // An item set up without a fate keeps nothing of the one before.
    ShopFateItem* first = slot->FateItems()[0];
    first->Setup(nullptr);
    EXPECT_EQ(first->GetFateCfg(), nullptr);
    EXPECT_EQ(TextOf(first->nameTxt), "");
    EXPECT_TRUE(first->icon->Sprite().Path().empty());
}

TEST_F(RunShopItemsTest, OwnedCountDecidesTheUpgradeButton) {
    SetOffers({"Archer_1", "", "", "", ""});
    ShopItem* slot = Slot();
    const std::pair<int, bool> counts[] = {{0, false}, {1, false}, {2, true}, {3, false},
                                           {4, false}, {5, true},  {8, true}};
    for (const auto& [count, upgrade] : counts) {
        slot->Setup(0, {{"Archer", count}, {"Wolf", 7}});
        EXPECT_EQ(Shown(slot->upgradeBtn.Get()), upgrade) << count;
        EXPECT_EQ(slot->ownedGroup->ActiveSelf(), count >= 1) << count;
        if (count >= 1) {
            EXPECT_EQ(TextOf(slot->numOwnedTxt), "T(UI_Onwed)" + std::to_string(count));
        }
    }
    slot->Setup(0, {{"Archer", 1}});
    const RoleCfg* wolf = ConfigTables::Get<RoleCfg>("Wolf_1");
    EventCenter::Instance().Publish(ShopEventKeys::RoleBought, wolf);
    EXPECT_EQ(slot->OwnedCount(), 1) << "another role changes nothing";
    // A buy of the role counts the copies again from the board and bench (this fixture has none: the count
    // stays as the shop gave it; ScreensTellTheRulesTest follows a sale through the game's board).
    EventCenter::Instance().Publish(ShopEventKeys::RoleBought, ConfigTables::Get<RoleCfg>("Archer_2"));
    EXPECT_EQ(slot->OwnedCount(), 1);
    slot->Setup(0, {{"Archer", 2}});
    EXPECT_TRUE(Shown(slot->upgradeBtn.Get()));
    EventCenter::Instance().Publish(EventIds::FightCountdown);
    EXPECT_FALSE(Shown(slot->upgradeBtn.Get())) << "the fight hides it";
}

// The held count counts copies: a two-star role stands for the three it was merged from (and a fourth copy
// makes the next merge possible), so one two-star role on the bench reads as three copies, never as three roles
// owned, in every language.
TEST_F(RunShopItemsTest, TheHeldCountSaysItCountsCopies) {
    SetOffers({"Archer_1", "", "", "", ""});
    ShopItem* slot = Slot();
    const struct {
        TextLanguage language;
        const char* shown;
    } languages[] = {{TextLanguage::en, "Copies: 3"},
                     {TextLanguage::russian, "Копий: 3"},
                     {TextLanguage::vietnamese, "Số bản: 3"},
                     {TextLanguage::cn, "份数：3"}};
    for (const auto& l : languages) {
        test::UseTextRowsIn<TextCfg>(l.language);
        slot->Setup(0, {{"Archer", 3}});
        EXPECT_EQ(TextOf(slot->numOwnedTxt), l.shown);
    }
}

// The offer as the shop shows it (at the scale of the shop's slots, in the game's texts in the longest languages and
// in Chinese, whose font's lines stand taller than the card's rows, at the game's fonts), holding two copies so the count and the combine button ("Купить и слить" the longest) both show:
// at every display size nothing of it overlaps or is cut, and every text, the held count above all, is drawn at
// least 10 px high at 960 x 540.
TEST_F(RunShopItemsTest, AnOfferWithItsFatesCountAndCombineReadsWholeAtEverySize) {
    const test::ScopedGameFonts fonts;
    std::ifstream file(SourceDir() / "data" / "Prefab" / "UI" / "ShopUI.prefab.json");
    const nlohmann::json shopUi = nlohmann::json::parse(file, nullptr, false);
    float slotScale = 0.0f;
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& n) {
        if (n.value("name", "") == "Slot0" && n.contains("transform") && n["transform"].contains("scale")) {
            slotScale = n["transform"]["scale"][1].get<float>();
        }
        for (const auto& child : n.value("children", nlohmann::json::array())) find(child);
    };
    ASSERT_FALSE(shopUi.is_discarded());
    find(shopUi["root"]);
    ASSERT_GT(slotScale, 0.0f) << "the shop's first slot and its scale";

    // Two fates and two copies held (the count and the combine button), a role of three fates with one copy
    // held and with two (the third fate's name stays off the count), and the widest count.
    const struct {
        const char* offer;
        const char* held;
        int count;
        std::size_t fates;
    } offers[] = {{"Archer_1", "Archer", 2, 2},
                  {"Harpy_1", "Harpy", 1, 3},
                  {"Harpy_1", "Harpy", 2, 3},
                  {"Archer_1", "Archer", 11, 2}};
    std::vector<std::string> faults;
    std::vector<TextLanguage> languages(std::begin(test::kLongTextLanguages), std::end(test::kLongTextLanguages));
    languages.push_back(TextLanguage::cn);
    for (const TextLanguage language : languages) {
        test::UseTextRowsIn<TextCfg>(language);
        for (const auto& o : offers) {
            engine::Node* holder = ui_->CanvasRoot()->AddChild(engine::Node::Create("Slot0"));
            holder->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 420});
            holder->SetLocalScale({slotScale, slotScale, 1});
            SetOffers({o.offer, "", "", "", ""});
            ShopItem* slot = ShopItem::Create(*holder);
            ASSERT_NE(slot, nullptr);
            // The game sets every text of a screen to the language's font as it opens it.
            for (engine::Text* text : holder->GetComponentsInChildren<engine::Text>(true)) {
                text->SetFont(language == TextLanguage::cn ? "Fonts/font_cn" : "Fonts/font_eu");
            }
            slot->Setup(0, {{o.held, o.count}});
            ASSERT_TRUE(Shown(slot->numOwnedTxt.Get()));
            ASSERT_EQ(Shown(slot->upgradeBtn.Get()), (o.count + 1) % 3 == 0);
            ASSERT_EQ(slot->FateItems().size(), o.fates) << o.offer;
            for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{960, 540}}) {
                SetResolution(width, height);
                engine_->AdvanceFrames(2);
                engine::Canvas::UpdateCanvases();
                const std::string where = std::string(o.offer) + " (" + std::to_string(o.count) + " held) " +
                                          test::LanguageName(language) + " " + std::to_string(width);
                for (auto& fault :
                     test::LayoutCheck::Faults(where, static_cast<float>(width), static_cast<float>(height))) {
                    faults.push_back(std::move(fault));
                }
                for (auto& fault : test::LayoutCheck::SmallTexts(where, *holder, static_cast<float>(height))) {
                    faults.push_back(std::move(fault));
                }
            }
            holder->DestroyImmediate();
        }
    }
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
}

TEST_F(RunShopItemsTest, TraderGoodPricesByTheVisitAndTurnsSoldOut) {
    struct Case {
        const char* good;
        float factor;
        int price;
    };
    // Base prices: BI_HP_6 7, BI_Income_1 6, BI_HP_3 4; halves go to the even neighbour.
    const Case cases[] = {
        {"BI_HP_6", 0.5f, 4}, {"BI_Income_1", 1.25f, 8}, {"BI_HP_3", 1.625f, 6}, {"BI_HP_3", 1.0f, 4}};
    for (const Case& c : cases) {
        TraderItem* good = Good();
        ASSERT_NE(good, nullptr);
        good->Setup(0, c.good, c.factor);
        EXPECT_EQ(TextOf(good->priceTxt), std::to_string(c.price)) << c.good << " x " << c.factor;
    }
    TraderItem* good = Good();
    SetCoins(7);
    good->Setup(1, "BI_HP_6", 1.0f);
    EXPECT_EQ(good->priceTxt->GetColor(), UiFormat::RunPriceColor(true));
    SetCoins(6);
    EXPECT_EQ(good->priceTxt->GetColor(), UiFormat::RunPriceColor(false));
    SetCoins(7);
    EXPECT_EQ(good->priceTxt->GetColor(), UiFormat::RunPriceColor(true)) << "a coin gain recolours without a tap";
    EXPECT_TRUE(Shown(good->buyBtn.Get()));
    EXPECT_FALSE(Shown(good->soldOutTxt.Get()));
    good->Clear();
    for (engine::Component* hidden : std::vector<engine::Component*>{good->coinImg.Get(), good->priceTxt.Get(),
                                                                     good->buyBtn.Get(), good->countTxt.Get()}) {
        EXPECT_FALSE(Shown(hidden)) << hidden->NodePtr()->Name();
    }
    EXPECT_TRUE(Shown(good->soldOutTxt.Get()));
    EXPECT_FLOAT_EQ(good->iconImg->Alpha(), 0.5f);
    SetCoins(1);
    EXPECT_EQ(good->priceTxt->GetColor(), UiFormat::RunPriceColor(false)) << "the hidden price still follows the coins";
}

}  // namespace
}  // namespace quillfen
