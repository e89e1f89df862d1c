// ClassFactory: a closed registry from class name to a maker of one family
// (skills, buffs). Every class joins it explicitly, by its class name, before
// rows name it; an unknown name makes nothing, and the caller logs it. One
// registry per family (SkillFactory, BuffFactory), process-wide, main thread only.
// It is also the list of the family's class names that tools check rows
// against, with what a class says of its row (ParamPattern).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace quillfen {

template <class Base>
class ClassFactory {
public:
    using Maker = std::function<std::shared_ptr<Base>()>;

    // False (with an error) when the name is empty, taken, or the maker is empty.
    bool Register(std::string_view className, Maker maker, std::string_view paramPattern = {}) {
        if (className.empty() || !maker) {
            engine::Log::Error("Factory", "Refused a class registration without a name or a maker");
            return false;
        }
        const auto [it, inserted] =
            makers_.try_emplace(std::string(className), Entry{std::move(maker), std::string(paramPattern)});
        if (!inserted) {
            engine::Log::Error("Factory", "Class \"" + std::string(className) + "\" is registered already");
        }
        return inserted;
    }
    // T joins under its own class name, with its ParamPattern when it declares one.
    template <class T>
    bool Register() {
        std::string_view paramPattern;
        if constexpr (requires { T::ParamPattern; }) paramPattern = T::ParamPattern;
        return Register(
            T::ClassName, [] { return std::static_pointer_cast<Base>(std::make_shared<T>()); }, paramPattern);
    }
    // Each of Ts joins under its class name unless that name is taken already:
    // start-up registrations may run more than once.
    template <class... Ts>
    void RegisterOnce() {
        ((IsRegistered(Ts::ClassName) ? void() : void(Register<Ts>())), ...);
    }
    void Unregister(std::string_view className) {
        const auto found = makers_.find(className);
        if (found != makers_.end()) makers_.erase(found);
    }
    bool IsRegistered(std::string_view className) const { return makers_.find(className) != makers_.end(); }

    // A copy of every registration, and putting such a copy back in place of
    // the present ones. Test fixtures that register doubles save first and
    // restore after, so no double outlives its test.
    struct Entry {
        Maker make;
        std::string paramPattern;
    };
    using Makers = std::map<std::string, Entry, std::less<>>;
    Makers Save() const { return makers_; }
    void Restore(Makers makers) { makers_ = std::move(makers); }

    // A new object of the named class, or null when no class has the name.
    std::shared_ptr<Base> Make(std::string_view className) const {
        const auto found = makers_.find(className);
        return found == makers_.end() ? nullptr : found->second.make();
    }
    // The parameters the named class reads from its row's ";"-separated list,
    // one letter each (see SkillBase::GetParams); empty for an unknown class
    // or one that reads none.
    std::string_view ParamPattern(std::string_view className) const {
        const auto found = makers_.find(className);
        return found == makers_.end() ? std::string_view() : found->second.paramPattern;
    }

private:
    Makers makers_;
};

}  // namespace quillfen
