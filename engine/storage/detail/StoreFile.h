#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace Engine {

using StoreValue = std::variant<int, float, std::string>;
using StoreEntries = std::map<std::string, StoreValue, std::less<>>;
using StoreKeys = std::set<std::string, std::less<>>;

/// How an operation on the store's file ended.
struct StoreResult {
    enum class EKind { Ok, Locked, Damaged, Failed };

    EKind kind = EKind::Ok;
    std::string reason;

    explicit operator bool() const { return kind == EKind::Ok; }
};

/// The SQLite file behind the store.
class StoreFile {
public:
    explicit StoreFile(std::filesystem::path a_path) : m_path(std::move(a_path)) {}

    const std::filesystem::path& Path() const { return m_path; }
    bool Exists() const;

    /// Reads all entries or none, and makes the file if there is none.
    StoreResult Read(StoreEntries& o_entries);
    /// Reads from a full disk or a read-only folder, where SQLite cannot make the files it keeps beside the store.
    StoreResult ReadFrozen(StoreEntries& o_entries);
    /// Writes these keys in one transaction, removing those that have no entry.
    StoreResult Write(const StoreEntries& a_entries, const StoreKeys& a_keys, bool a_waitForLock);
    /// Renames the file to a name that is not taken, which it gives; empty on failure.
    std::filesystem::path MoveAside();

private:
    struct Closer {
        void operator()(sqlite3* a_database) const;
    };

    bool Connect(const std::string& a_name, int a_flags);
    bool ConnectForWriting(int a_lockWaitMs);
    bool Execute(const char* a_sql);
    bool Select(StoreEntries& o_entries);
    bool Change(const StoreEntries& a_entries, const StoreKeys& a_keys);
    StoreResult Finish(bool a_succeeded);

    std::filesystem::path m_path;
    std::unique_ptr<sqlite3, Closer> m_database;
};

}  // namespace Engine
