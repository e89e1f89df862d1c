// Saves a class factory's registrations (skills or buffs) when it is made and
// puts exactly those back when it goes, so test doubles registered during a
// test, and classes a test registers for the first time, leave with it.
#pragma once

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

}  // namespace quillfen::test
