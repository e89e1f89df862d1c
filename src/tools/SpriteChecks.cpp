/*
 * Cross-checks the data folder in two passes, writing what it finds to the log and returning
 * nothing. The first pass reads the atlas files into a map from atlas name to sprite names. The
 * second splits each line of the Config folder's .txt files into cells and entries, and looks up
 * those shaped like a sprite reference in that map. With no atlas file found, the second pass does
 * not run.
 */
#include "tools/SpriteChecks.h"

#include <algorithm>
#include <optional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/FolderTextSource.h"
#include "core/RegularFile.h"

namespace quillfen {

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // getline yields no last part after a closing separator, so "a|b|" would lose its empty third
    // cell; empty text gives no parts at all.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

}  // namespace

void SpriteChecks::Run() {
    // The sprite names of every atlas, by atlas name.
    std::map<std::string, std::set<std::string>> atlases;
    std::error_code ec;
    const fs::path atlasDir = dataDir_ / "Atlases";
    auto it = fs::directory_iterator(atlasDir, ec);
    // A missing folder is not reported, but ec stays set, so the loop is skipped and the map stays
    // empty.
    if (ec && ec != std::errc::no_such_file_or_directory)
        log_->AtFile(atlasDir.string(), "the atlas folder cannot be read: " + ec.message());
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string file = it->path().filename().string();
        constexpr std::string_view kSuffix = ".atlas.json";
        if (file.size() <= kSuffix.size() || !file.ends_with(kSuffix)) continue;
        // The entry is made before the file is read: an atlas that fails to read or parse stays
        // known with no sprites, and each reference to it is reported.
        auto& names = atlases[file.substr(0, file.size() - kSuffix.size())];
        std::string error;
        const std::optional<std::string> text = ReadRegularFile(it->path(), FolderTextSource::MaxFileBytes, error);
        if (!text) {
            log_->AtFile(it->path().string(), "the atlas cannot be read: " + error);
            continue;
        }
        // With exceptions off, bad JSON comes back as a discarded value.
        const auto root = nlohmann::json::parse(*text, nullptr, false);
        if (root.is_discarded() || !root.contains("sprites") || !root["sprites"].is_array()) continue;
        for (const auto& sprite : root["sprites"]) {
            if (sprite.is_object() && sprite.contains("name") && sprite["name"].is_string()) {
                names.insert(sprite["name"].get<std::string>());
            }
        }
    }
    if (atlases.empty()) return;

    std::vector<fs::path> tables;
    for (auto it = fs::directory_iterator(dataDir_ / "Config", ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (it->path().extension() == ".txt") tables.push_back(it->path());
    }
    // Directory order is unspecified; sorting keeps the log's order the same between runs.
    std::sort(tables.begin(), tables.end());
    for (const fs::path& file : tables) {
        const std::string table = file.stem().string();
        std::string error;
        const std::optional<std::string> text = ReadRegularFile(file, FolderTextSource::MaxFileBytes, error);
        if (!text) {
            // The validator's own read of the table has said why already.
            continue;
        }
        std::istringstream lines(*text);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            // A CRLF file's '\r' would otherwise stick to the last cell's sprite name and fail the
            // lookup.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::vector<std::string> cells = Split(line, '|');
            for (std::size_t column = 0; column < cells.size(); ++column) {
                for (const std::string& entry : Split(cells[column], ',')) {
                    const auto slash = entry.find('/');
                    // Exactly one slash makes a reference: "a/b" goes on, "a" and "a/b/c" do not.
                    if (slash == std::string::npos || entry.find('/', slash + 1) != std::string::npos) continue;
                    const auto atlas = atlases.find(entry.substr(0, slash));
                    // An unknown prefix counts as ordinary text, so "3/4" passes unless an atlas
                    // is named "3".
                    if (atlas == atlases.end()) continue;
                    if (!atlas->second.contains(entry.substr(slash + 1))) {
                        // Lines count from 1 and columns from 0: a bad second cell on the first
                        // line is logged as 1, 1.
                        log_->Add(table, number, static_cast<int>(column),
                                  "sprite " + entry + " is not in the atlas Atlases/" + atlas->first);
                    }
                }
            }
        }
    }
}

}  // namespace quillfen
