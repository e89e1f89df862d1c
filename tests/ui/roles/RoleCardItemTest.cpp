// The bench card of a battle role: icon and stars of its row, and an info
// button that asks once, for the last role it was set up with, for the detail panel.

#include <gtest/gtest.h>

#include "battle/board/BoardEventIds.h"
#include "config/RoleCfg.h"
#include "engine/prefab/Prefab.h"
#include "support/EventRecorder.h"
#include "support/RoleFixture.h"
#include "support/ScopedPrefabTypes.h"
#include "ui/roles/RoleCardItem.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {
namespace {

class RoleCardItemTest : public test::RoleFixture {
protected:
    engine::Node::Ptr MakeCard() {
        WidgetPrefabTypes::Register();
        const auto prefab = engine::Prefab::Parse(R"({"format": 1, "root": {"name": "Role_Card", "components": [
          {"type": "RectTransform"}, {"type": "Image", "properties": {"color": [0.2, 0.3, 0.4, 1]}},
          {"type": "RoleCardItem", "references": {"iconImg": "Icon", "frameImg": ".", "infoBtn": "Info", "starGroup": "Stars"}}],
         "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
          {"name": "Info", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
          {"name": "Stars", "children": [{"name": "S1"}, {"name": "S2"}, {"name": "S3"}]}]}})",
                                                  "card");
        return prefab ? prefab->Instantiate() : nullptr;
    }

private:
    test::ScopedPrefabTypes types_;
};

TEST_F(RoleCardItemTest, TheCardShowsItsRoleAndAsksForItsPanelOnce) {
    test::RoleRowBuilder two;
    two.id = "Knight";
    two.star = 2;
    AddRoleRow(two);
    const std::shared_ptr<RoleEntity> hero = MakeRole();
    const std::shared_ptr<RoleEntity> knight = MakeRole("Knight");
    engine::Node::Ptr node = MakeCard();
    ASSERT_NE(node, nullptr);
    auto* card = node->GetComponent<RoleCardItem>();
    card->Setup(*hero);
    card->Setup(*knight);
    EXPECT_TRUE(card->iconImg->Sprite().Empty());  // the fixture's rows name no shipped sprite: none shown
    std::vector<bool> stars;
    for (const auto& s : node->Find("Stars")->Children()) stars.push_back(s->ActiveSelf());
    EXPECT_EQ(stars, (std::vector<bool>{true, true, false}));
    // Outside a battle there are no rarity colours: the frame keeps its own.
    EXPECT_EQ(card->frameImg->GetColor(), engine::Color(0.2f, 0.3f, 0.4f, 1));

    test::EventRecorder asked{BoardEventIds::RoleInfoRequested};
    card->infoBtn->OnClick().Invoke();
    asked.Stop();
    EXPECT_EQ(asked.Values(), (std::vector<std::shared_ptr<RoleEntity>>{knight}));
}

}  // namespace
}  // namespace quillfen
