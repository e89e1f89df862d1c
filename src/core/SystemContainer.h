// The one container implementation: a name-to-system map that keeps
// registration order, which fixes the order of the init and destroy broadcasts
// and of the owner's tick lists. Owns its systems; nothing is ever removed, the
// container goes away whole with its owner. Main thread only (lookups remember
// their answers).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/ISystemContainer.h"

namespace quillfen {

class SystemContainer final : public ISystemContainer {
public:
    SystemContainer() = default;
    SystemContainer(const SystemContainer&) = delete;
    SystemContainer& operator=(const SystemContainer&) = delete;

    const std::vector<std::shared_ptr<ISystem>>& GetAll() const override { return systems_; }

protected:
    void Add(std::string key, std::shared_ptr<ISystem> system) override;
    ISystem* Find(std::string_view key) const override;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::vector<std::shared_ptr<ISystem>> systems_;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
    // The systems found lately, by where their key's text was: a system asks for its siblings
    // by the same constant key every logic step. A slot answers only when the key's text still
    // equals the registered key, so a key at a reused address is looked up afresh.
    struct Recent {
        const char* keyData = nullptr;
        const std::string* key = nullptr;  // the index's own key (its node never moves)
        ISystem* system = nullptr;
    };
    mutable std::array<Recent, 16> recent_{};
};

}  // namespace quillfen
