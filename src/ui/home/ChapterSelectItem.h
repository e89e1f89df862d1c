// ChapterSelectItem: one chapter's card on the chapter selection screen: its
// name, icon and progress (up to three stars, a "new" label, or a lock with the
// account level it needs). A tap starts the chapter (through the deck choice
// when the player has other than one deck); a locked chapter only says so,
// except in development builds (a build flag), where it starts like any other.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/player/ChapterState.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class ChapterCfg;
class ChapterInfoCfg;

class ChapterSelectItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "ChapterSelectItem";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    // The chapter selection screen lists its cards as copies of one template.
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    void Setup(const ChapterCfg& chapter);
    void OnClickItem();
    void LaunchChapter();
    ChapterState State() const { return state_; }

    engine::NodeHandle titleGroup;
    engine::ComponentRef<engine::Text> nameTxt;
    engine::ComponentRef<engine::Button> itemBtn;
    engine::ComponentRef<engine::Image> iconImg;
    engine::NodeHandle starGroup;
    std::vector<engine::ComponentRef<engine::Image>> starItems;
    engine::ComponentRef<engine::Text> newTxt;
    engine::NodeHandle lockedGroup;
    engine::ComponentRef<engine::Text> unlockTxt;

private:
    ButtonBindings buttons_;
    const ChapterCfg* chapter_ = nullptr;
    const ChapterInfoCfg* info_ = nullptr;
    ChapterState state_ = ChapterState::New;
};

}  // namespace quillfen
