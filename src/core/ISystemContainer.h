// The container of systems: systems are registered under a name (by default
// their class name, see SystemName.h) and handed out by type. The lobby's
// container belongs to MetaSystemHub and the battle's to the battle root; systems
// reach their siblings through GetContext()->Get<T>().
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/ISystem.h"
#include "core/SystemName.h"

namespace quillfen {

class ISystemContainer {
public:
    using Name = std::optional<std::string_view>;

    virtual ~ISystemContainer() = default;

    // Creates a T and registers it. The key is `name` when given (the empty
    // string is a name like any other), otherwise T's own class name: the
    // static type decides, so a subclass registered as its base is keyed by the base.
    template <NamedSystem T>
    T& Register(Name name = std::nullopt) {
        return Register<T>(std::make_shared<T>(), name);
    }

    // Registers an existing instance. A key already in use throws
    // std::logic_error and leaves the container and the instance untouched.
    template <NamedSystem T>
    T& Register(std::shared_ptr<T> instance, Name name = std::nullopt) {
        if (!instance) throw std::invalid_argument("A null system cannot be registered");
        T& system = *instance;
        std::shared_ptr<ISystem> entry = std::move(instance);
        ISystem* raw = entry.get();
        Add(KeyOf<T>(name), std::move(entry));
        raw->SetContext(this);
        return system;
    }

    // The system under the key, or null when none is registered there. An
    // entry of another type is a programming error and throws std::logic_error.
    template <NamedSystem T>
    T* Get(Name name = std::nullopt) const {
        // Systems look their siblings up every logic step: the key is read in
        // place (no string made), and an entry of exactly T needs no dynamic_cast.
        const std::string_view key = name ? *name : SystemName<T>();
        ISystem* entry = Find(key);
        if (!entry) return nullptr;
        if constexpr (requires { static_cast<T*>(entry); }) {
            if (typeid(*entry) == typeid(T)) return static_cast<T*>(entry);
        }
        // An interface of the entry (the board is asked for as its node query every step): the
        // cast's offset depends on the entry's class alone, so the last class seen is remembered.
        CastMemo& memo = LastCast<T>();
        const std::type_info* type = &typeid(*entry);
        if (memo.from == type) {
            return std::launder(reinterpret_cast<T*>(reinterpret_cast<char*>(entry) + memo.offset));
        }
        T* system = dynamic_cast<T*>(entry);
        if (!system) {
            throw std::logic_error("System under key \"" + std::string(key) + "\" is not a " +
                                   std::string(SystemName<T>()));
        }
        memo.from = type;
        memo.offset = reinterpret_cast<char*>(system) - reinterpret_cast<char*>(entry);
        return system;
    }

    // Every registered system, in registration order. Not to be walked while
    // systems are being registered.
    virtual const std::vector<std::shared_ptr<ISystem>>& GetAll() const = 0;

protected:
    // Stores the system under the key; throws std::logic_error when the key is taken.
    virtual void Add(std::string key, std::shared_ptr<ISystem> system) = 0;
    virtual ISystem* Find(std::string_view key) const = 0;

private:
    // The last class a T was cast from, and where the T is in an object of that class.
    struct CastMemo {
        const std::type_info* from = nullptr;
        std::ptrdiff_t offset = 0;
    };
    template <class T>
    static CastMemo& LastCast() {
        thread_local CastMemo memo;
        return memo;
    }
    template <class T>
    static std::string KeyOf(Name name) {
        return std::string(name ? *name : SystemName<T>());
    }
};

}  // namespace quillfen
