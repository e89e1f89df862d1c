// The files of the running modes: one XML file per save record type (the
// endless run) and the device-wide endless records. A small store of our own
// until the save file manager of the player data takes these files over; the
// modes reach it only through Load/Save/Delete and GetGameData/SaveGameData.
// Every write goes through a temporary file and a rename; every read is outside
// input, checked, and never a crash.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace pugi {
class xml_node;
}

namespace quillfen {

class ModeSaveData;

// The device-level records the endless mode keeps.
struct EndlessGameRecords {
    std::int32_t endlessMaxLevel = 15;
    std::int32_t endlessBestLevel = 0;
};

class ModeSaveFiles {
public:
    // The folder of the files; by default "saves" under the device's data folder.
    static void SetDirectory(std::filesystem::path directory);
    static std::filesystem::path Directory();
    static std::filesystem::path PathOf(std::string_view typeName);

    // The stored record, or null when there is none. A file of another version
    // is deleted; a file that does not parse is moved aside (kept for a look,
    // never read again) and reads as none.
    template <class T>
    static std::shared_ptr<T> Load() {
        std::string text;
        std::int32_t version = 0;
        if (!ReadFile(T::ClassName, text, version)) return nullptr;
        if (version != T::CurrentVersion) {
            engine::Log::Warning(Channel, "档案版本不符!");
            Delete<T>();
            engine::Log::Warning(Channel, "托管类型档案,已删除旧版本数据");
            return nullptr;
        }
        auto data = std::make_shared<T>();
        if (!ParseInto(T::ClassName, text, *data)) return nullptr;
        return data;
    }

    template <class T>
    static bool Save(const T& data) {
        return WriteRecord(T::ClassName, T::CurrentVersion, data);
    }

    template <class T>
    static void Delete() {
        DeleteFile(T::ClassName);
    }

    // The device's endless records, read from their file on first use.
    static EndlessGameRecords& GetGameData();
    static bool SaveGameData();
    // Forgets the records in memory (the next GetGameData reads the file again).
    static void ResetGameDataCache();

    static constexpr std::string_view Channel = "SaveFile";

private:
    static bool ReadFile(std::string_view typeName, std::string& text, std::int32_t& version);
    static bool ParseInto(std::string_view typeName, const std::string& text, ModeSaveData& data);
    static bool WriteRecord(std::string_view typeName, std::int32_t version, const ModeSaveData& data);
    static bool WriteFile(std::string_view typeName, std::int32_t version,
                          const std::function<void(pugi::xml_node)>& write);
    static void DeleteFile(std::string_view typeName);
    static void MoveAside(std::string_view typeName);
};

}  // namespace quillfen
