/*
 * Registers the buff and run-resource talent kinds with the shared factory, which can then build
 * talents of these kinds.
 */
#include "battle/talents/RegisterTalentKinds.h"

#include "battle/talents/BattlePropertyTalent.h"
#include "battle/talents/BuffTalent.h"
#include "meta/progression/TalentFactory.h"

namespace quillfen {

void RegisterTalentKinds() {
    TalentFactory& factory = TalentFactory::Instance();
    factory.Register<BuffTalent>();
    factory.Register<BattlePropertyTalent>();
}

}  // namespace quillfen
