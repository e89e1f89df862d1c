#include "core/SystemContainer.h"

namespace quillfen {

void SystemContainer::Add(std::string key, std::shared_ptr<ISystem> system) {
    if (index_.contains(key)) {
        throw std::logic_error("A system is already registered under key \"" + key + "\"");
    }
    systems_.push_back(std::move(system));
    index_.emplace(std::move(key), systems_.size() - 1);
}

ISystem* SystemContainer::Find(std::string_view key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : systems_[it->second].get();
}

}  // namespace quillfen
