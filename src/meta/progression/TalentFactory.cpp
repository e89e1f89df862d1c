/*
 * Maps class names to makers and builds a new talent from the matching one on request.
 */
#include "meta/progression/TalentFactory.h"

#include "engine/core/Log.h"

namespace quillfen {

TalentFactory& TalentFactory::Instance() {
    // Never destroyed: talents may be switched off late at exit.
    static TalentFactory* const factory = new TalentFactory;
    return *factory;
}

void TalentFactory::Register(const std::string& className, Maker maker) {
    // An empty maker is ignored, so Create can call whatever it finds without testing it.
    if (maker) makers_.emplace(className, std::move(maker));
}

void TalentFactory::Unregister(std::string_view className) {
    // Erases by iterator, since the lookup accepts a string_view without building a string key.
    if (const auto found = makers_.find(className); found != makers_.end()) makers_.erase(found);
}

bool TalentFactory::Has(std::string_view className) const {
    return makers_.find(className) != makers_.end();
}

std::vector<std::string> TalentFactory::Names() const {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted, not in registration order.
    for (const auto& [name, maker] : makers_) names.push_back(name);
    return names;
}

std::unique_ptr<TalentBase> TalentFactory::Create(std::string_view className) const {
    const auto found = makers_.find(className);
    if (found == makers_.end()) {
        engine::Log::Error("TalentSystem", "no talent class named " + std::string(className));
        return nullptr;
    }
    return found->second();
}

}  // namespace quillfen
