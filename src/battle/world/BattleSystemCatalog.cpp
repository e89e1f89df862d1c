/*
 * Keeps one process-wide map from system name to maker, shared by all the static methods;
 * RegisterInto finds only makers added before it runs.
 */
#include "battle/world/BattleSystemCatalog.h"

#include "engine/core/Log.h"

namespace quillfen {

namespace {
// Built on first use, so an Add during another file's static initialisation finds a live map.
BattleSystemCatalog::Snapshot& Entries() {
    static BattleSystemCatalog::Snapshot entries;
    return entries;
}
}  // namespace

void BattleSystemCatalog::Add(std::string_view name, Maker maker) {
    Entries()[std::string(name)] = std::move(maker);
}

void BattleSystemCatalog::Remove(std::string_view name) {
    Entries().erase(std::string(name));
}

void BattleSystemCatalog::Clear() {
    Entries().clear();
}

BattleSystemCatalog::Snapshot BattleSystemCatalog::Save() {
    return Entries();
}

void BattleSystemCatalog::Restore(Snapshot entries) {
    Entries() = std::move(entries);
}

bool BattleSystemCatalog::Has(std::string_view name) {
    return Entries().count(std::string(name)) != 0;
}

bool BattleSystemCatalog::RegisterInto(ISystemContainer& container, std::string_view name, std::string_view key) {
    const auto found = Entries().find(std::string(name));
    // An empty maker counts as no entry, because calling an empty std::function throws.
    if (found == Entries().end() || !found->second) {
        engine::Log::Info("BattleMono", "No battle system is available for " + std::string(name));
        return false;
    }
    // Name "A" with key "B" registers as "B"; with an empty key, as "A".
    found->second(container, key.empty() ? name : key);
    return true;
}

}  // namespace quillfen
