/*
 * Brings the plain XML files of the earlier store into the save file manager. ReadEarlier opens
 * such a file and returns its root and version; GameData then merges the endless records into the
 * manager's, writes them and removes the old file once the write has succeeded. A file the manager
 * holds is neither read nor deleted here.
 */
#include "run/modes/ModeSaves.h"

#include <algorithm>
#include <pugixml.hpp>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "meta/save/SaveXmlText.h"

namespace quillfen {

namespace {
constexpr std::string_view EarlierGameRecords = "EndlessGameRecords";

// The endless records as the earlier store kept them.
struct EarlierRecords {
    std::int32_t endlessMaxLevel = 15;
    std::int32_t endlessBestLevel = 0;
    // The visitor gets each element name with its field; the names belong to the old file's format
    // and must stay as they are.
    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v.Value("endlessMaxLevel", self.endlessMaxLevel);
        v.Value("endlessBestLevel", self.endlessBestLevel);
    }
};
}  // namespace

std::filesystem::path ModeSaves::EarlierPathOf(const SaveFileManager& files, std::string_view className) {
    return files.SaveDirectory() / (std::string(className) + ".xml");
}

std::int32_t ModeSaves::EarlierCurrentVersion(std::string_view className) {
    // The earlier store numbered the explore record 1 for the layout that is
    // version 5 now; the endless record already had 5, its device records 1.
    if (className == "ExploreData") return 1;
    if (className == "EndlessData") return 5;
    return 1;
}

// The returned node belongs to document, so the caller must keep that document alive while using
// it. version is set only when a root is returned.
std::optional<pugi::xml_node> ModeSaves::ReadEarlier(const std::filesystem::path& path, std::string_view className,
                                                     pugi::xml_document& document, std::int32_t& version) {
    if (Files().IsHeld(path)) {
        Files().MoveAside(path);  // told already; the disk may let it go now
        return std::nullopt;
    }
    if (!SaveFileCodec::FileExists(path)) return std::nullopt;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::string error;
    std::optional<std::string> text;
    // The size is checked before reading, so an oversized file is not loaded; one of exactly
    // MaxFileBytes still is.
    if (!ec && size <= SaveFileCodec::MaxFileBytes) text = engine::AtomicFile::Read(path, &error);
    if (!text) {
        if (ec) error = ec.message();
        if (!ec && size > SaveFileCodec::MaxFileBytes) error = "larger than a save can be";
        engine::Log::Warning(Channel,
                             "Cannot read the earlier save " + path.string() + (error.empty() ? "" : ": " + error));
        // Even a file that could not be opened may hold a run: the run started instead would have it
        // deleted when it ends.
        SetAside(path);
        return std::nullopt;
    }
    // With parse_eol off, pugixml keeps line ends as stored instead of turning a carriage return
    // and line feed into a single line feed.
    const unsigned flags = pugi::parse_default & ~pugi::parse_eol;
    pugi::xml_node root;
    if (document.load_buffer(text->data(), text->size(), flags, pugi::encoding_utf8))
        root = document.child(std::string(className).c_str());
    const std::optional<std::int32_t> stored =
        root ? SaveXmlText::ToInt32(root.child("Version").text().get()) : std::nullopt;
    // One check covers XML that did not parse, a root of another name and a Version that does not
    // read.
    if (!stored) {
        engine::Log::Warning(Channel, "The earlier save " + path.string() + " is not a record of " +
                                          std::string(className) + "; it is set aside");
        SetAside(path);
        return std::nullopt;
    }
    version = *stored;
    return root;
}

void ModeSaves::SetAside(const std::filesystem::path& path) {
    Files().MoveAside(path);
}

void ModeSaves::RemoveEarlier(const std::filesystem::path& path) {
    if (Files().IsHeld(path)) {
        engine::Log::Warning(Channel, "the held earlier save " + path.string() + " is not deleted");
        return;
    }
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) engine::Log::Warning(Channel, "Cannot delete the earlier save " + path.string() + ": " + ec.message());
}

BaseGameData& ModeSaves::GameData() {
    BaseGameData& game = Files().GetGameData();
    const std::filesystem::path path = EarlierPathOf(Files(), EarlierGameRecords);
    pugi::xml_document document;
    std::int32_t version = 0;
    // Once the old file is gone, later calls find nothing to merge. After a failed write it stays
    // and is merged again, which taking the maximum makes harmless.
    if (const std::optional<pugi::xml_node> root = ReadEarlier(path, EarlierGameRecords, document, version)) {
        EarlierRecords earlier;
        if (ReadFields(*root, earlier, path)) {
            // The device's records only ever grow: the higher of the two stands.
            game.endlessMaxLevel = std::max(game.endlessMaxLevel, earlier.endlessMaxLevel);
            // A stored 3 and an earlier 7 give 7; a stored 9 would stay 9.
            game.endlessBestLevel = std::max(game.endlessBestLevel, earlier.endlessBestLevel);
            game.HoldToRanges();
            if (SaveGameData()) RemoveEarlier(path);
        }
    }
    return game;
}

// Turns the manager's SaveFileError into a false result, which lets GameData keep the old file.
bool ModeSaves::SaveGameData() {
    try {
        Files().SaveGameData();
        return true;
    } catch (const SaveFileError& error) {
        if (!Files().IsHeld(Files().PathOf<BaseGameData>()))
            engine::Log::Error(Channel, std::string("Cannot write the device record: ") + error.what());
        return false;
    }
}

}  // namespace quillfen
