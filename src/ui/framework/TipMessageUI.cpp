#include "ui/framework/TipMessageUI.h"

#include "engine/prefab/PrefabReferences.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace quillfen {

void TipMessageUI::BindReferences(engine::PrefabReferences& references) {
    references.Bind("msgTxt", msgTxt);
}

void TipMessageUI::Update(float /*deltaSeconds*/) {
    if (life_ <= 0.0f) return;
    // Tips also count down while the game is paused.
    life_ -= engine::Time::UnscaledDeltaTime();
    if (life_ <= 0.0f) GetNode().Destroy();
}

}  // namespace quillfen
