/*
 * Keeps all entries in memory and touches the disk only in Open and Commit. Changing or removing
 * an entry notes its key in a set, and Commit hands that set to the file together with the
 * entries; a noted key without an entry is one to delete. When the file has been given up, reading
 * and setting still work in memory and Commit does nothing. Open has to come before the first use,
 * as it throws away the state that was there.
 */
#include "engine/storage/Store.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/detail/StoreFile.h"

namespace Engine::Store {
namespace {

using enum StoreResult::EKind;

struct State {
    StoreEntries entries;
    StoreKeys changed;
    std::optional<StoreFile> file;  ///< None when nothing may be written in this run.
    bool failing = false;           ///< Whether the last try to write failed, and the log has said so.
};

// The pointer leads into the map, so it must not be kept across a change of the entry.
template <typename T>
const T* Find(std::string_view a_key) {
    const StoreEntries& entries = PerRun<State>().entries;
    const auto entry = entries.find(a_key);
    return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <typename T, typename Value>
void Set(std::string_view a_key, Value a_value) {
    // Setting the same value again causes no write. The type counts too: after SetInt with 1,
    // SetFloat with 1 finds no float, so it replaces the entry and marks the key.
    if (const T* old = Find<T>(a_key); old && *old == a_value) return;
    State& state = PerRun<State>();
    state.entries.insert_or_assign(std::string(a_key), T(a_value));
    state.changed.emplace(a_key);
}

void ReportWriteFailure(State& a_state, const std::string& a_reason) {
    // The same pending changes can fail on one commit after another, so only the first failure in
    // a row is logged.
    if (!a_state.failing)
        Log::Error("Cannot save to {}: {}. Will keep trying.", a_state.file->Path().string(), a_reason);
    a_state.failing = true;
}

/// Writing would replace saves that were never read, so the file is left alone.
void GiveUpFile(State& a_state, const std::string& a_reason) {
    Log::Error("Cannot read {}: {}. Nothing is saved in this run.", a_state.file->Path().string(), a_reason);
    a_state.file.reset();
}

/// What is in memory goes into a new file with the next commit.
void ReplaceDamagedFile(State& a_state, const std::string& a_reason) {
    const std::filesystem::path aside = a_state.file->MoveAside();
    if (aside.empty()) {
        GiveUpFile(a_state, a_reason);
        return;
    }
    Log::Error("The saves are damaged ({}) and were moved to {}.", a_reason, aside.string());
    // The new file starts empty, so entries that have not changed must be written as well. When
    // called from Open there are none, because a failed read leaves the entries alone.
    for (const auto& [key, value] : a_state.entries) a_state.changed.insert(key);
}

}  // namespace

bool Has(std::string_view a_key) {
    return PerRun<State>().entries.contains(a_key);
}

void Remove(std::string_view a_key) {
    State& state = PerRun<State>();
    if (state.entries.erase(std::string(a_key)) > 0) state.changed.emplace(a_key);
}

void WriteAgain(std::string_view a_key) {
    // For a key that has no entry, this makes the next commit delete it from the file.
    PerRun<State>().changed.emplace(a_key);
}

int GetInt(std::string_view a_key, int a_default) {
    const int* value = Find<int>(a_key);
    return value ? *value : a_default;
}

void SetInt(std::string_view a_key, int a_value) {
    Set<int>(a_key, a_value);
}

float GetFloat(std::string_view a_key, float a_default) {
    const float* value = Find<float>(a_key);
    return value ? *value : a_default;
}

void SetFloat(std::string_view a_key, float a_value) {
    Set<float>(a_key, a_value);
}

std::string GetString(std::string_view a_key, std::string_view a_default) {
    const std::string* value = Find<std::string>(a_key);
    return value ? *value : std::string(a_default);
}

void SetString(std::string_view a_key, std::string_view a_value) {
    Set<std::string>(a_key, a_value);
}

void Open(const std::filesystem::path& a_folder) {
    State& state = PerRun<State>();
    state = {};
    if (a_folder.empty()) {
        Log::Error("There is no folder to save in. Nothing is saved in this run.");
        return;
    }

    StoreFile& file = state.file.emplace(a_folder / "store.db");
    const StoreResult result = file.Read(state.entries);
    if (result) return;
    if (result.kind == Damaged) {
        ReplaceDamagedFile(state, result.reason);
    } else if (result.kind == Failed && (!file.Exists() || file.ReadFrozen(state.entries))) {
        // Either the file has no content to lose, or its entries were read without write access.
        // It is kept, so later commits go on trying.
        ReportWriteFailure(state, result.reason);
    } else {
        // A lock that outlasted the wait ends here too: the file may hold saves that were not
        // read.
        GiveUpFile(state, result.reason);
    }
}

void Commit() {
    State& state = PerRun<State>();
    if (state.changed.empty() || !state.file) return;

    // Only the first try waits for a lock: one that is held for long must not slow every frame.
    const StoreResult result = state.file->Write(state.entries, state.changed, !state.failing);
    if (result) {
        state.changed.clear();
        state.failing = false;
    } else if (result.kind == Damaged && !state.failing) {
        // If the file cannot be moved, this drops it, and the Commit below returns at once.
        ReplaceDamagedFile(state, result.reason);
        // Set before the call below, so that a second damaged result goes to the report and the
        // recursion stays one level deep.
        state.failing = true;
        Commit();
    } else {
        ReportWriteFailure(state, result.reason);
    }
}

}  // namespace Engine::Store
