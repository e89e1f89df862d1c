/*
 * Stores each record type as one XML document whose root bears the type name and holds a Version
 * child beside the record's fields. Loading parses twice: ReadFile checks the root and version and
 * hands back the raw text, then ParseInto parses that text again and lets the record read itself.
 * Saving builds the document in WriteFile, which takes the fields from a callback. The endless
 * records use the same reading and writing but stay in a static cache between calls.
 */
#include "run/modes/ModeSaveFiles.h"

#include <charconv>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/device/Device.h"
#include "run/modes/ModeSaveData.h"

namespace quillfen {

namespace {

// A function-local static exists from its first use, whatever the order of static set-up; empty
// means the default folder applies.
std::optional<std::filesystem::path>& DirectoryOverride() {
    static std::optional<std::filesystem::path> directory;
    return directory;
}

std::optional<EndlessGameRecords>& GameDataCache() {
    static std::optional<EndlessGameRecords> data;
    return data;
}

constexpr std::string_view GameDataName = "EndlessGameRecords";

// Accepts only a complete number and leaves out untouched otherwise, so callers keep their
// defaults: "15" gives 15, "15x" stops before the end and fails.
bool ReadInt(const pugi::xml_node& node, std::int32_t& out) {
    const std::string_view text = node.text().get();
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return false;
    out = value;
    return true;
}

}  // namespace

void ModeSaveFiles::SetDirectory(std::filesystem::path directory) {
    if (directory.empty()) {
        DirectoryOverride().reset();
    } else {
        DirectoryOverride() = std::move(directory);
    }
    // The cached records came from the former folder; without this reset the next SaveGameData
    // would write them into the new one.
    GameDataCache().reset();
}

std::filesystem::path ModeSaveFiles::Directory() {
    if (DirectoryOverride()) return *DirectoryOverride();
    return engine::Device::DataDirectory() / "saves";
}

std::filesystem::path ModeSaveFiles::PathOf(std::string_view typeName) {
    return Directory() / (std::string(typeName) + ".xml");
}

bool ModeSaveFiles::ReadFile(std::string_view typeName, std::string& text, std::int32_t& version) {
    std::string error;
    std::optional<std::string> read = engine::AtomicFile::Read(PathOf(typeName), &error);
    if (!read) {
        if (!error.empty()) engine::Log::Warning(Channel, "Cannot read the save " + std::string(typeName) + ": " + error);
        return false;
    }
    pugi::xml_document doc;
    if (!doc.load_string(read->c_str())) {
        engine::Log::Warning(Channel, "The save " + std::string(typeName) + " is not readable; it is set aside");
        MoveAside(typeName);
        return false;
    }
    pugi::xml_node root = doc.child(std::string(typeName).c_str());
    std::int32_t stored = -1;
    if (!root || !ReadInt(root.child("Version"), stored)) {
        engine::Log::Warning(Channel, "The save " + std::string(typeName) + " has no version; it is set aside");
        MoveAside(typeName);
        return false;
    }
    // The outputs are set only after every check has passed, so a false return leaves the caller's
    // text and version alone.
    version = stored;
    text = std::move(*read);
    return true;
}

bool ModeSaveFiles::WriteRecord(std::string_view typeName, std::int32_t version, const ModeSaveData& data) {
    return WriteFile(typeName, version, [&](pugi::xml_node root) { data.WriteXml(root); });
}

// Expects text that ReadFile has accepted: it has parsed once already, so here it is the record's
// own ReadXml that decides.
bool ModeSaveFiles::ParseInto(std::string_view typeName, const std::string& text, ModeSaveData& data) {
    pugi::xml_document doc;
    doc.load_string(text.c_str());
    if (!data.ReadXml(doc.child(std::string(typeName).c_str()))) {
        engine::Log::Warning(Channel, "The save " + std::string(typeName) + " lacks its run; it is set aside");
        MoveAside(typeName);
        return false;
    }
    return true;
}

bool ModeSaveFiles::WriteFile(std::string_view typeName, std::int32_t version,
                              const std::function<void(pugi::xml_node)>& write) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(std::string(typeName).c_str());
    root.append_child("Version").text().set(version);
    // The callback runs before this call returns, so callers may capture their data by reference.
    write(root);
    std::ostringstream out;
    doc.save(out, "  ");
    std::string error;
    if (!engine::AtomicFile::Write(PathOf(typeName), out.str(), &error)) {
        engine::Log::Error(Channel, "Cannot write the save " + std::string(typeName) + ": " + error);
        return false;
    }
    return true;
}

void ModeSaveFiles::DeleteFile(std::string_view typeName) {
    std::error_code ec;
    // Removing a file that does not exist sets no error code, so a repeated delete is quiet.
    std::filesystem::remove(PathOf(typeName), ec);
    if (ec) engine::Log::Warning(Channel, "Cannot delete the save " + std::string(typeName) + ": " + ec.message());
}

void ModeSaveFiles::MoveAside(std::string_view typeName) {
    if (!engine::AtomicFile::MoveAside(PathOf(typeName), "bad")) {
        engine::Log::Warning(Channel, "Cannot set the bad save " + std::string(typeName) + " aside");
    }
}

// The returned reference points into the cache; SetDirectory and ResetGameDataCache end its life.
EndlessGameRecords& ModeSaveFiles::GetGameData() {
    if (GameDataCache()) return *GameDataCache();
    EndlessGameRecords data;
    std::string text;
    std::int32_t version = 0;
    if (ReadFile(GameDataName, text, version)) {
        pugi::xml_document doc;
        doc.load_string(text.c_str());
        pugi::xml_node root = doc.child(std::string(GameDataName).c_str());
        std::int32_t value = 0;
        if (ReadInt(root.child("endlessMaxLevel"), value)) data.endlessMaxLevel = value;
        if (ReadInt(root.child("endlessBestLevel"), value)) data.endlessBestLevel = value;
    }
    // Cached even when no file could be read, so the defaults 15 and 0 then stand and the disk is
    // not asked again until a reset.
    GameDataCache() = data;
    return *GameDataCache();
}

bool ModeSaveFiles::SaveGameData() {
    const EndlessGameRecords& data = GetGameData();
    return WriteFile(GameDataName, 1, [&](pugi::xml_node root) {
        root.append_child("endlessMaxLevel").text().set(data.endlessMaxLevel);
        root.append_child("endlessBestLevel").text().set(data.endlessBestLevel);
    });
}

void ModeSaveFiles::ResetGameDataCache() { GameDataCache().reset(); }

}  // namespace quillfen
