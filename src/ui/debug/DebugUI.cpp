#include "ui/debug/DebugUI.h"

#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/LobbySystems.h"

namespace quillfen {

void DebugUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("addExpBtn", addExpBtn);
    r.Bind("addGemBtn", addGemBtn);
    r.Bind("closeBtn", closeBtn);
}

void DebugUI::OnOpen() {
    UIBase::OnOpen();
    currency_ = LobbySystems::Get<PlayerCurrencySystem>();
    if (!currency_) engine::Log::Warning("lobby debug", "no currency system: the debug buttons add nothing");
    if (engine::Button* b = addExpBtn.Get()) {
        b->OnClick().AddListener([this] {
            if (currency_) currency_->AddExp(kAddExp);
        });
    }
    if (engine::Button* b = addGemBtn.Get()) {
        b->OnClick().AddListener([this] {
            if (currency_) currency_->AddGems(kAddGems);
        });
    }
    if (engine::Button* b = closeBtn.Get()) b->OnClick().AddListener([this] { Close(); });
}

}  // namespace quillfen
