// Saves the battle system catalog's entries when it is made and puts exactly
// those back when it goes, so a test may clear the catalog and fill it with
// stand-ins without taking the real entries from the tests after it.
#pragma once

#include <utility>

#include "battle/world/BattleSystemCatalog.h"

namespace quillfen::test {

class ScopedBattleCatalog {
public:
    ScopedBattleCatalog() : saved_(BattleSystemCatalog::Save()) {}
    ~ScopedBattleCatalog() { BattleSystemCatalog::Restore(std::move(saved_)); }
    ScopedBattleCatalog(const ScopedBattleCatalog&) = delete;
    ScopedBattleCatalog& operator=(const ScopedBattleCatalog&) = delete;

private:
    BattleSystemCatalog::Snapshot saved_;
};

}  // namespace quillfen::test
