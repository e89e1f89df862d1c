/*
 * Looks up the scene-flow services in a given container or in the lobby's; a null container counts
 * as one without services, so it is reported and answered the same way.
 */
#include "ui/home/HomeServices.h"

#include <string>

#include "core/ISystemContainer.h"
#include "engine/core/MissingHook.h"
#include "meta/progression/LobbySystems.h"

namespace quillfen {

HomeServices* HomeServices::In(const ISystemContainer* container, std::string_view hook) {
    HomeServices* services = container ? container->Get<HomeServices>() : nullptr;
    if (!services) engine::MissingHook::Report(std::string(ClassName) + "." + std::string(hook));
    return services;
}

HomeServices* HomeServices::InLobby(std::string_view hook) {
    return In(LobbySystems::GetContainer(), hook);
}

}  // namespace quillfen
