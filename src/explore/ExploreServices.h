// What the explore systems need of the screens around the battle: the dialog
// screen, the dialog result screen and the trader screen with their set-up
// values (the trader's purchase event goes to the battle container's analytics). The systems open
// the screen by name (through the battle's screens) and then call its handler, which the
// screen layer installs at start-up to call the open screen's setup; tests
// install their own.
// A missing handler does nothing, so the explore run plays headless.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace quillfen {

class DialogInfoCfg;
class TraderInfoCfg;
struct DialogResultInfo;

class ExploreServices {
public:
    struct Handlers {
        // DialogUI.Setup(dialog, option ids).
        std::function<void(const DialogInfoCfg& dialog, const std::vector<std::string>& options)> showDialog;
        // DialogResultUI.Setup(dialog, result); the dialog is null when its row is gone.
        std::function<void(const DialogInfoCfg* dialog, const DialogResultInfo& result)> showDialogResult;
        // TraderUI.Setup(trader, goods, price factor).
        std::function<void(const TraderInfoCfg& trader, const std::vector<std::string>& goods, float priceFactor)>
            showTrader;
    };

    ExploreServices() = delete;
    static void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
    static const Handlers& Get() { return handlers_; }

private:
    static inline Handlers handlers_;
};

}  // namespace quillfen
