// The closed registry of talent kinds by class name, from which the talent
// system builds its talents. The kinds register themselves at start-up (the
// battle code's talent registration); an unknown name is a logged error that
// yields nothing. Process-wide; main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "meta/progression/TalentBase.h"

namespace quillfen {

class TalentFactory {
public:
    using Maker = std::function<std::unique_ptr<TalentBase>()>;

    static TalentFactory& Instance();

    // Registers T under T::ClassName; a name registered already keeps its first maker.
    template <class T>
    void Register() {
        Register(std::string(T::ClassName), [] { return std::unique_ptr<TalentBase>(std::make_unique<T>()); });
    }
    void Register(const std::string& className, Maker maker);
    // Removes a name (tests put the registry back as they found it).
    void Unregister(std::string_view className);
    bool Has(std::string_view className) const;
    std::vector<std::string> Names() const;
    // A new talent of the class, or null with an error for an unknown name.
    std::unique_ptr<TalentBase> Create(std::string_view className) const;

private:
    std::map<std::string, Maker, std::less<>> makers_;
};

}  // namespace quillfen
