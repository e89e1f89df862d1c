#include "run/modes/RegisterRunModeSystems.h"

#include <memory>

#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleSystemCatalog.h"
#include "run/modes/EndlessModeSystem.h"
#include "run/modes/EndlessRecordSystem.h"
#include "run/modes/ExploreModeSystem.h"
#include "run/modes/SimulatorModeSystem.h"

namespace quillfen {

namespace {
// A controller goes under the key it is given (BattleModeSystem) and is found
// there as the base class, whatever its mode.
template <class T>
void AddController(std::string_view name) {
    BattleSystemCatalog::Add(name, [](ISystemContainer& container, std::string_view key) {
        container.Register<BattleModeSystem>(std::make_shared<T>(), key);
    });
}
}  // namespace

void RegisterRunModeSystems() {
    AddController<SimulatorModeSystem>(SimulatorModeSystem::ClassName);
    AddController<EndlessModeSystem>(EndlessModeSystem::ClassName);
    AddController<ExploreModeSystem>(ExploreModeSystem::ClassName);
    BattleSystemCatalog::AddType<EndlessRecordSystem>(EndlessRecordSystem::ClassName);
}

}  // namespace quillfen
