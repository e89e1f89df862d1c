#include "ui/home/ContactUsUI.h"

#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/prefab/PrefabReferences.h"
#include "ui/framework/DevicePlatform.h"
#include "ui/framework/UIManager.h"

#ifndef QUILLFEN_COMMUNITY_URL
#define QUILLFEN_COMMUNITY_URL "https://quillfen.example/community"
#endif

namespace quillfen {

std::string_view ContactUsUI::CommunityPageUrl() {
    return QUILLFEN_COMMUNITY_URL;
}

void ContactUsUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("closeBtn", closeBtn);
    r.Bind("wcGroup", wcGroup);
    r.Bind("fbGoBtn", fbGoBtn);
}

void ContactUsUI::OnOpen() {
    UIBase::OnOpen();
    buttons_.Click(closeBtn.Get(), [this] { Close(); });
    if (engine::Node* group = wcGroup.Get())
        group->SetActive(Localization::Instance().GetLanguage() == TextLanguage::cn);
    buttons_.Click(fbGoBtn.Get(), [this] { OpenCommunityPage(); });
}

void ContactUsUI::OpenCommunityPage() {
    // The page opens outside the game, or not at all on a device without a browser: the tip says what was asked
    // and where, so the press is never silent.
    const std::string address(CommunityPageUrl());
    if (Platform().OpenUrl(address)) {
        UIManager::ShowTip(LocalizedText::Format(OpeningKey, {address}));
    } else {
        UIManager::ShowTip(LocalizedText::Format(NotOpenedKey, {address}));
    }
}

}  // namespace quillfen
