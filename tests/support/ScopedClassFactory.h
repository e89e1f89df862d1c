// Saves a class factory's registrations (skills or buffs) when it is made and
// puts exactly those back when it goes, so test doubles registered during a
// test, and classes a test registers for the first time, leave with it.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "battle/role/ClassFactory.h"

namespace quillfen::test {

template <class Base>
class ScopedClassFactory {
public:
    explicit ScopedClassFactory(ClassFactory<Base>& factory) : factory_(&factory), saved_(factory.Save()) {}
    ~ScopedClassFactory() { factory_->Restore(std::move(saved_)); }
    ScopedClassFactory(const ScopedClassFactory&) = delete;
    ScopedClassFactory& operator=(const ScopedClassFactory&) = delete;

private:
    ClassFactory<Base>* factory_;
    typename ClassFactory<Base>::Makers saved_;
};

// The class names `registerClasses` puts into an empty factory: the list of
// an area's classes, read from the factory itself. The factory is left with
// exactly those; a ScopedClassFactory around the call puts the rest back.
template <class Base, class Fn>
std::set<std::string> ClassesRegisteredBy(ClassFactory<Base>& factory, Fn&& registerClasses) {
    factory.Restore({});
    registerClasses();
    std::set<std::string> names;
    for (const auto& [name, entry] : factory.Save()) names.insert(name);
    return names;
}

}  // namespace quillfen::test
