// Test helpers for the table store: an in-memory text source that counts
// loads and releases, and a scope that installs it into ConfigTables and
// clears the store again afterwards.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/ConfigTables.h"
#include "core/ConfigTextSource.h"

namespace quillfen::test {

class MemoryTextSource : public ConfigTextSource {
public:
    std::map<std::string, std::string> texts;  // resource path -> text
    int loads = 0;
    int releases = 0;

    ConfigText Load(const std::string& path) override {
        ++loads;
        const auto found = texts.find(path);
        if (found == texts.end()) {
            return ConfigText{false, {}, std::string("no asset ") + path};
        }
        return ConfigText{true, found->second, {}};
    }
    void Release(const std::string& /*path*/) override { ++releases; }
};

// Installs a fresh MemoryTextSource for the lifetime of the object.
class ScopedConfigTables {
public:
    ScopedConfigTables() : source_(std::make_shared<MemoryTextSource>()) { ConfigTables::SetSource(source_); }
    ~ScopedConfigTables() { ConfigTables::SetSource(nullptr); }
    ScopedConfigTables(const ScopedConfigTables&) = delete;
    ScopedConfigTables& operator=(const ScopedConfigTables&) = delete;

    // Sets the text of "Config/" + table.
    void Set(const std::string& table, const std::string& text) { source_->texts["Config/" + table] = text; }
    MemoryTextSource& Source() { return *source_; }

private:
    std::shared_ptr<MemoryTextSource> source_;
};

}  // namespace quillfen::test
