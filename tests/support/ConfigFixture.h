// Test helpers for the table store: an in-memory text source that counts
// loads and releases, and scopes that install a source (that one, or any
// other) into ConfigTables and leave the store with no source and no tables
// afterwards, as a process starts. The store cannot say which source it had,
// so these scopes do not nest.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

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

// Installs the source for the lifetime of the object.
class ScopedConfigSource {
public:
    explicit ScopedConfigSource(std::shared_ptr<ConfigTextSource> source) {
        ConfigTables::SetSource(std::move(source));
    }
    ~ScopedConfigSource() { ConfigTables::SetSource(nullptr); }
    ScopedConfigSource(const ScopedConfigSource&) = delete;
    ScopedConfigSource& operator=(const ScopedConfigSource&) = delete;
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
