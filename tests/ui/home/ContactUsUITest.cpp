// The contact screen: the players' group panel only in Chinese, the community
// button in every language (the screen stays open, a tip says the page opens in
// the browser), and its close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Localization.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/framework/TipMessageUI.h"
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
    texts_[std::string(ContactUsUI::OpeningKey)] = "Opening {0}";
    pointer_->ClickOn(contact->fbGoBtn->GetNode());
    EXPECT_TRUE(ui_->IsOpen(ContactUsUI::ClassName));
    std::vector<std::string> tips;
    for (TipMessageUI* tip : ui_->UiRoot()->GetComponentsInChildren<TipMessageUI>()) {
        tips.push_back(tip->msgTxt->GetText());
    }
    EXPECT_EQ(tips, std::vector<std::string>{"Opening " + std::string(ContactUsUI::CommunityPageUrl())});
    pointer_->ClickOn(contact->closeBtn->GetNode());
    EXPECT_FALSE(ui_->IsOpen(ContactUsUI::ClassName));
}

}  // namespace
}  // namespace quillfen::test
