// A dictionary that a save record can hold as one of its fields (through the
// record's Fields: v.Nested(name, dictionary)). It writes, per entry in the
// order the entries were added, an element "SerializableDictionary" holding an
// element "key" and an element "value", each with its item written by the save's
// rules for a list item (an "int" or "string" element, or a record under its
// ClassName). Reading adds the entries found under its element; an entry without
// its key or value, a key met twice, or more entries than a list may hold is an
// error (SaveFileError), so a damaged save never loads half a dictionary.
//
// Keys are ints or strings; values are ints, strings or records.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "meta/save/SaveFileError.h"
#include "meta/save/SaveXmlReader.h"
#include "meta/save/SaveXmlWriter.h"

namespace quillfen {

template <class TKey, class TValue>
    requires(std::same_as<TKey, std::int32_t> || std::same_as<TKey, std::string>)
class SerializableDictionary {
public:
    static constexpr const char* EntryName = "SerializableDictionary";
    using Entry = std::pair<TKey, TValue>;

    // Adds the entry at the end; false, and nothing changes, when the key is there already.
    bool Add(TKey key, TValue value) {
        if (!index_.try_emplace(key, entries_.size()).second) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    bool ContainsKey(const TKey& key) const { return index_.contains(key); }
    // The value of the key, or null when the key is not there.
    const TValue* Find(const TKey& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    TValue* Find(const TKey& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    std::size_t Count() const { return entries_.size(); }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    // The entries in the order they were added.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    void WriteXml(pugi::xml_node element) const {
        for (const Entry& entry : entries_) {
            SaveXmlWriter writer(element.append_child(EntryName));
            writer.List("key", std::vector<TKey>{entry.first});
            writer.List("value", std::vector<TValue>{entry.second});
        }
    }

    void ReadXml(const pugi::xml_node& element) {
        for (const pugi::xml_node child : element.children(EntryName)) {
            if (entries_.size() >= SaveXmlReader::MaxItems) Fail("too many entries");
            SaveXmlReader reader(child);
            std::vector<TKey> key;
            std::vector<TValue> value;
            reader.List("key", key);
            reader.List("value", value);
            if (key.size() != 1) Fail("an entry without one key");
            if (value.size() != 1) Fail("an entry without one value");
            if (!Add(std::move(key.front()), std::move(value.front()))) Fail("a key met twice");
        }
    }

    bool operator==(const SerializableDictionary& other) const { return entries_ == other.entries_; }

private:
    [[noreturn]] static void Fail(const char* why) {
        throw SaveFileError(SaveFileError::Kind::Format, std::string("dictionary: ") + why);
    }

    std::vector<Entry> entries_;
    std::map<TKey, std::size_t> index_;
};

}  // namespace quillfen
