// The contact screen: the players' group panel only in Chinese, the community
// button in every language (the screen stays open), and its close button.
#include <gtest/gtest.h>

#include "core/Localization.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/home/ContactUsUI.h"

namespace quillfen::test {
namespace {

class ContactUsUITest : public HomeFixture {};

TEST_F(ContactUsUITest, TheGroupPanelFollowsTheLanguageAndTheButtonsWork) {
    auto* contact = UIManager::Open<ContactUsUI>();
    ASSERT_NE(contact, nullptr);
    engine_->AdvanceSeconds(0.25);
    EXPECT_EQ(contact->wcGroup->ActiveSelf(), Localization::Instance().GetLanguage() == TextLanguage::cn);
    EXPECT_TRUE(contact->fbGoBtn->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(ContactUsUI::CommunityPageUrl().empty());
    pointer_->ClickOn(contact->fbGoBtn->GetNode());
    EXPECT_TRUE(ui_->IsOpen(ContactUsUI::ClassName));
    pointer_->ClickOn(contact->closeBtn->GetNode());
    EXPECT_FALSE(ui_->IsOpen(ContactUsUI::ClassName));
}

}  // namespace
}  // namespace quillfen::test
