/*
 * Holds the preferences as one JSON object in memory and mirrors it to a file. Opening loads the
 * main file or its backup; the getters and setters then touch memory alone, and setters mark the
 * store dirty when something really changes. Saving writes the whole object when it is dirty and
 * open. All functions share a single store, which takes no lock, so calls must not overlap between
 * threads.
 */
#include "engine/core/Prefs.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/PrefsFile.h"

namespace Engine::Prefs {

namespace {
using Json = nlohmann::ordered_json;

constexpr const char* kFileName = "prefs.json";
constexpr const char* kBackupSuffix = ".bak";

struct Store {
    Json values = Json::object();
    std::filesystem::path file;
    bool open = false;
    bool dirty = false;
    bool failing = false;  ///< The last write failed; logged once until one succeeds.
};

Store& TheStore() {
    static Store store;
    return store;
}

std::filesystem::path BackupOf(const std::filesystem::path& file) {
    return file.string() + kBackupSuffix;
}

// Lets through just what the getters can return: strings, floats and integers that fit an int.
// 3000000000, true, null and nested values are refused.
bool Storable(const Json& value) {
    if (value.is_string() || value.is_number_float()) return true;
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (value.is_number_integer()) {
        const int64_t n = value.get<int64_t>();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    }
    return false;
}

/// The stored keys of a well-formed file; nothing when the file is missing or damaged.
std::optional<Json> Parse(const std::string& text) {
    // The last argument turns exceptions off; malformed text comes back as a discarded value
    // instead.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    Json kept = Json::object();
    // Entries that cannot be stored are left out, so they also vanish from the file at the next
    // write.
    for (auto& [key, value] : parsed.items())
        if (Storable(value)) kept[key] = value;
    return kept;
}

/// The main file, else the last good copy; a damaged main file is set aside.
Json LoadValues(const std::filesystem::path& file) {
    const std::filesystem::path backup = BackupOf(file);
    // A missing main file skips to the backup without a warning; on a first run neither exists and
    // the store starts empty.
    if (auto text = PrefsFile::Read(file)) {
        if (auto values = Parse(*text)) return *values;
        const auto aside = PrefsFile::SetAside(file);
        Log::Warning("preferences: {} was damaged and is kept as {}", file.string(), aside.string());
    }
    if (auto text = PrefsFile::Read(backup)) {
        if (auto values = Parse(*text)) {
            Log::Warning("preferences: using the last good copy {}", backup.string());
            return *values;
        }
        Log::Error("preferences: the copy {} is damaged too; starting empty", backup.string());
    }
    return Json::object();
}

const Json* Find(std::string_view key) {
    const Store& store = TheStore();
    const auto found = store.values.find(std::string(key));
    return found == store.values.end() ? nullptr : &*found;
}

void Put(std::string_view key, Json value) {
    Store& store = TheStore();
    // A new key gets a null slot here, which differs from any int, float or string, so the first
    // value is always stored.
    Json& slot = store.values[std::string(key)];
    // The types are compared too because the JSON library holds 1 and 1.0 equal; without that,
    // changing a key from int to float would be lost.
    if (slot == value && slot.type() == value.type()) return;
    slot = std::move(value);
    store.dirty = true;
}
}  // namespace

bool Open(const std::filesystem::path& folder, std::string& error) {
    // Comes first so that pending changes reach the file they belong to. It also empties the
    // store, so values set before opening are not carried over, and a failed open leaves an empty
    // store in memory.
    Close();
    error = PrefsFile::CheckWritable(folder);
    if (!error.empty()) return false;
    Store& store = TheStore();
    store.file = folder / kFileName;
    store.values = LoadValues(store.file);
    store.open = true;
    store.dirty = false;
    store.failing = false;
    return true;
}

void Close() {
    Store& store = TheStore();
    if (store.open) Save();
    // Clears the values, the path and the flags together; later reads give their fallbacks until
    // something is set.
    store = Store{};
}

bool HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void DeleteKey(std::string_view key) {
    Store& store = TheStore();
    if (store.values.erase(std::string(key))) store.dirty = true;
}

void DeleteAll() {
    Store& store = TheStore();
    if (store.values.empty()) return;
    store.values = Json::object();
    store.dirty = true;
}

int GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key);
    // Integers loaded from the file are signed or unsigned and both pass this test; `Storable` has
    // already made sure they fit.
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json* value = Find(key);
    // A whole number stored by `SetInt` does not count as a float and gives the fallback.
    return value && value->is_number_float() ? value->get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Put(key, Json(value));
}

// 0.1f is formatted as "0.1" and stored as the double 0.1; widening it directly would write
// 0.10000000149011612.
void SetFloat(std::string_view key, float value) {
    // Stored as the shortest decimal that reads back as the same float, so the file stays legible.
    Put(key, Json(std::stod(fmt::format("{}", value))));
}

void SetString(std::string_view key, std::string_view value) {
    Put(key, Json(std::string(value)));
}

bool Save() {
    Store& store = TheStore();
    // Having nothing to write counts as success, and so does a store that was never opened.
    if (!store.dirty || !store.open) return true;
    const std::string error = PrefsFile::WriteAtomically(store.file, BackupOf(store.file), store.values.dump(2));
    if (!error.empty()) {
        // `dirty` stays set after a failure, so the next save tries again, while the log hears of
        // a run of failures once.
        if (!store.failing) Log::Error("preferences: {}", error);
        store.failing = true;
        return false;
    }
    store.dirty = false;
    store.failing = false;
    return true;
}

}  // namespace Engine::Prefs
