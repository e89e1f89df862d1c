/*
 * Systems sit in a vector in the order added, and the index maps each key to a position there.
 * Find first tries one of 16 remembered answers, chosen by the address of the key's text.
 */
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
    Recent& recent = recent_[(reinterpret_cast<std::uintptr_t>(key.data()) >> 3) % recent_.size()];
    if (recent.keyData == key.data() && recent.key && std::string_view(*recent.key) == key) return recent.system;
    const auto it = index_.find(key);
    // A miss is not remembered, so a system added later is found.
    if (it == index_.end()) return nullptr;
    ISystem* system = systems_[it->second].get();
    recent = Recent{key.data(), &it->first, system};
    return system;
}

}  // namespace quillfen
