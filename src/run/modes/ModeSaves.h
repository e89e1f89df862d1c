// How the run modes keep their files: through the save file manager (one
// enciphered file per record type, written through a temporary file and a
// rename, an unreadable file moved aside as "<file>.corrupt", the device's
// endless records in BaseGameData). What this adds is the modes' error rule
// and the way in for the files of the game's earlier plain-XML mode store:
//
// - a write the disk refuses is logged and reported as false; the run goes on
//   and the file on disk stays as it was;
// - when a record type has no file yet but the earlier store left one
//   ("<Type>.xml" in the same folder), that file is read once, written anew
//   through the manager and removed. A file of another version is deleted as
//   the record type asks; one that cannot be read, or does not read as its
//   record, is moved aside by the manager like any unreadable save, and the
//   player is told where it lies (held and told when it cannot be moved; a
//   held file is never deleted). The earlier endless records
//   ("EndlessGameRecords.xml") raise the device record's values the same way.
//
// Each run controller holds one; by default it uses the app's save file
// manager, tests hand in their own.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "meta/save/SaveFileManager.h"

namespace quillfen {

class ModeSaves {
public:
    static constexpr std::string_view Channel = "ModeSave";
    // The file the earlier store kept a record type in, beside the manager's files.
    static std::filesystem::path EarlierPathOf(const SaveFileManager& files, std::string_view className);

    // Null: the app's save file manager.
    explicit ModeSaves(SaveFileManager* files = nullptr) : files_(files) {}
    void Use(SaveFileManager& files) { files_ = &files; }
    SaveFileManager& Files() const { return files_ ? *files_ : SaveFileManager::Instance(); }

    // The stored record, or null when there is none (or none usable).
    template <class T>
    std::shared_ptr<T> Load() {
        if (std::optional<T> record = Files().template Load<T>()) return std::make_shared<T>(std::move(*record));
        if (std::optional<T> earlier = ImportEarlier<T>()) return std::make_shared<T>(std::move(*earlier));
        return nullptr;
    }

    // False when the file could not be written (logged, unless the manager holds it and has said so).
    template <class T>
    bool Save(T& record) {
        try {
            Files().Save(record);
            return true;
        } catch (const SaveFileError& error) {
            // A held file's error was logged once when it was held; a run saves it round after round.
            if (!Files().IsHeld(Files().template PathOf<T>()))
                engine::Log::Error(Channel, "Cannot write the save " + std::string(T::ClassName) + ": " + error.what());
            return false;
        }
    }

    // The record's file and any file of the earlier store are gone.
    template <class T>
    void Delete() {
        Files().template Delete<T>();
        RemoveEarlier(EarlierPathOf(Files(), T::ClassName));
    }

    // The device's endless records (the earlier store's taken in first).
    BaseGameData& GameData();
    // False when the file could not be written (logged, unless the manager holds it and has said so).
    bool SaveGameData();

private:
    // The root of an earlier-store file and the version it holds; none when
    // the file is absent, or unreadable (then moved aside).
    std::optional<pugi::xml_node> ReadEarlier(const std::filesystem::path& path, std::string_view className,
                                              pugi::xml_document& document, std::int32_t& version);
    void SetAside(const std::filesystem::path& path);
    // Not while the manager holds the file (an unreadable one that could not be moved aside).
    void RemoveEarlier(const std::filesystem::path& path);
    // The version the earlier store gave the current layout of the type.
    static std::int32_t EarlierCurrentVersion(std::string_view className);
    template <class T>
    std::optional<T> ImportEarlier();
    // Runs the record's fields over the earlier file's root; false (and the
    // file moved aside) when a value does not read.
    template <class T>
    bool ReadFields(const pugi::xml_node& root, T& record, const std::filesystem::path& path);

    SaveFileManager* files_;
};

template <class T>
bool ModeSaves::ReadFields(const pugi::xml_node& root, T& record, const std::filesystem::path& path) {
    try {
        SaveXmlReader reader(root);
        T::Fields(record, reader);
        return true;
    } catch (const SaveFileError& error) {
        engine::Log::Warning(Channel, "The earlier save " + path.string() + " does not read: " + error.what());
        SetAside(path);
        return false;
    }
}

template <class T>
std::optional<T> ModeSaves::ImportEarlier() {
    const std::filesystem::path path = EarlierPathOf(Files(), T::ClassName);
    pugi::xml_document document;
    std::int32_t version = 0;
    const std::optional<pugi::xml_node> root = ReadEarlier(path, T::ClassName, document, version);
    if (!root) return std::nullopt;
    if (version != EarlierCurrentVersion(T::ClassName)) {
        engine::Log::Info(Channel, "档案版本不符!");
        engine::Log::Info(Channel, "托管类型档案,已删除旧版本数据");
        RemoveEarlier(path);
        return std::nullopt;
    }
    T record{};
    if (!ReadFields(*root, record, path)) return std::nullopt;
    record.HandleOldVersionData();
    // The earlier store's file goes only once its record is safely in the new one.
    if (Save(record)) RemoveEarlier(path);
    return record;
}

}  // namespace quillfen
