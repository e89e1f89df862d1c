/*
 * Keeps one process-wide set of handlers, created empty on first use; installing a set replaces
 * the previous one whole.
 */
#include "run/modes/ModeServices.h"

#include <utility>

namespace quillfen {

namespace {
ModeServices::Handlers& Installed() {
    static ModeServices::Handlers handlers;
    return handlers;
}
}  // namespace

void ModeServices::SetHandlers(Handlers handlers) { Installed() = std::move(handlers); }

const ModeServices::Handlers& ModeServices::Get() { return Installed(); }

}  // namespace quillfen
