/*
 * Wires the panel's buttons as it opens: two add fixed amounts through the currency system found
 * at that moment, the third closes the panel.
 */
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
    // The panel still opens without the system; both add handlers test the pointer, so their
    // clicks do nothing.
    if (!currency_) engine::Log::Warning("lobby debug", "no currency system: the debug buttons add nothing");
    buttons_.Click(addExpBtn.Get(), [this] {
        if (currency_) currency_->AddExp(kAddExp);
    });
    buttons_.Click(addGemBtn.Get(), [this] {
        if (currency_) currency_->AddGems(kAddGems);
    });
    buttons_.Click(closeBtn.Get(), [this] { Close(); });
}

}  // namespace quillfen
