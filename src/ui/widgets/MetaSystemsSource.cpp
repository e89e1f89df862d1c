#include "ui/widgets/MetaSystemsSource.h"

namespace quillfen {
namespace {

MetaSystemsSource::Provider& Current() {
    // Never destroyed: at exit statics reach one another in no fixed order.
    static auto* provider = new MetaSystemsSource::Provider();
    return *provider;
}

}  // namespace

void MetaSystemsSource::SetProvider(Provider provider) {
    Current() = std::move(provider);
}

ISystemContainer* MetaSystemsSource::Container() {
    const Provider& provider = Current();
    return provider ? provider() : nullptr;
}

}  // namespace quillfen
