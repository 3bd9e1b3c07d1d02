/*
 * Keeps the entries in a SQLite table with one row for each key. Read and Write connect when
 * needed, chain their steps with && and pass the outcome to Finish. After success the connection
 * stays open for the next call; after a failure Finish turns SQLite's error into a result and
 * closes it. The steps themselves return only true or false, because the connection remembers the
 * error until then.
 */
#include "engine/storage/detail/StoreFile.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <sqlite3.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// How long to wait for another copy of the game to finish its transaction.
constexpr int kReadLockWaitMs = 1000;
constexpr int kWriteLockWaitMs = 100;
constexpr const char* kLogSuffix = "-wal";
// The database comes last, because MoveAside judges by the error that the last rename leaves. The
// other two files may well not exist.
constexpr std::array kFileSuffixes{kLogSuffix, "-shm", ""};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Null when the SQL cannot be prepared, for instance because the table is missing. The reason
// stays with the connection, where Finish reads it.
Statement Prepare(sqlite3* a_database, const char* a_sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(a_database, a_sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

void Bind(sqlite3_stmt* a_statement, int a_place, int a_value) {
    sqlite3_bind_int(a_statement, a_place, a_value);
}

void Bind(sqlite3_stmt* a_statement, int a_place, float a_value) {
    // Widening to double is exact, so the cast back in Select gives the same float.
    sqlite3_bind_double(a_statement, a_place, a_value);
}

void Bind(sqlite3_stmt* a_statement, int a_place, const std::string& a_value) {
    // SQLITE_STATIC means that SQLite does not copy the text, so the string has to live until the
    // statement is done. Change binds strings from its key set and its entries, which outlive the
    // statement.
    sqlite3_bind_text64(a_statement, a_place, a_value.data(), a_value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* a_row, int a_column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(a_row, a_column));
    // SQLite may give a null pointer for an empty value, which a string cannot be built from.
    // Passing the length keeps zero bytes inside the text.
    return text ? std::string(text, sqlite3_column_bytes(a_row, a_column)) : std::string();
}

fs::path WithSuffix(fs::path a_path, const char* a_suffix) {
    return a_path += a_suffix;
}

bool HasContent(const fs::path& a_file) {
    std::error_code error;
    // On an error file_size returns the largest possible number, which is above zero, so the error
    // has to be checked as well.
    return fs::file_size(a_file, error) > 0 && !error;
}

std::string ToUri(const fs::path& a_file) {
    std::string uri = "file:";
    for (const char letter : a_file.generic_string()) {
        // These letters have a meaning in a URI. A folder named "a?b" becomes "a%3fb"; left as it
        // is, everything after the question mark would be read as parameters.
        const bool reserved = letter == '%' || letter == '?' || letter == '#';
        uri += reserved ? fmt::format("%{:02x}", static_cast<int>(letter)) : std::string(1, letter);
    }
    return uri;
}

}  // namespace

void StoreFile::Closer::operator()(sqlite3* a_database) const {
    // SQLite refuses to close while statements are open. Those of Select and Change are local and
    // end before Finish closes the connection.
    sqlite3_close(a_database);
}

// An empty file counts as none, since it holds no saves that could be lost.
bool StoreFile::Exists() const {
    return HasContent(m_path);
}

StoreResult StoreFile::Read(StoreEntries& o_entries) {
    // SQLite does not wait by itself when two copies of the game set up a new file at the same moment.
    constexpr int kPauseMs = 20;
    for (int waitedMs = 0;; waitedMs += kPauseMs) {
        // Each try reconnects, because Finish has closed the connection after the failure. With
        // pauses of 20 ms and a limit of 1000 ms there are at most 51 tries; other failures return
        // at once.
        StoreResult result = Finish(ConnectForWriting(0) && Select(o_entries));
        if (result.kind != StoreResult::EKind::Locked || waitedMs >= kReadLockWaitMs) return result;
        std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMs));
    }
}

StoreResult StoreFile::ReadFrozen(StoreEntries& o_entries) {
    // The latest saves may be in the log, which an immutable reader ignores. An exclusive one needs no index file.
    const bool connected = HasContent(WithSuffix(m_path, kLogSuffix))
                               ? Connect(ToUri(m_path) + "?vfs=unix-none", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) &&
                                     Execute("PRAGMA locking_mode=EXCLUSIVE")
                               : Connect(ToUri(m_path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    StoreResult result = Finish(connected && Select(o_entries));
    // Closed even after success: ConnectForWriting would otherwise take this read-only connection
    // for one that is ready to write.
    m_database.reset();
    return result;
}

StoreResult StoreFile::Write(const StoreEntries& a_entries, const StoreKeys& a_keys, bool a_waitForLock) {
    // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows before any
    // change is made. A step that fails skips the COMMIT.
    return Finish(ConnectForWriting(a_waitForLock ? kWriteLockWaitMs : 0) && Execute("BEGIN IMMEDIATE") &&
                  Change(a_entries, a_keys) && Execute("COMMIT"));
}

fs::path StoreFile::MoveAside() {
    // An open connection would go on using the renamed file.
    m_database.reset();
    std::error_code error;
    fs::path aside;
    // Takes the first free number: when store.db.damaged-1 exists, the result is
    // store.db.damaged-2. The test for empty lets the first round run.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", m_path.string(), number);
    }
    // The log has to go along, as it may hold saves that are not in the database yet, and must not
    // lie beside the new file.
    for (const char* suffix : kFileSuffixes) fs::rename(WithSuffix(m_path, suffix), WithSuffix(aside, suffix), error);
    return error ? fs::path() : aside;
}

bool StoreFile::Connect(const std::string& a_name, int a_flags) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(a_name.c_str(), &database, a_flags, nullptr);
    // SQLite usually gives a handle even when opening fails. It is kept, so that Finish can read
    // the reason from it.
    m_database.reset(database);
    return status == SQLITE_OK;
}

bool StoreFile::ConnectForWriting(int a_lockWaitMs) {
    const bool connected = m_database != nullptr;
    if (!connected) {
        std::error_code ignored;
        fs::create_directories(m_path.parent_path(), ignored);
        if (!Connect(m_path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return false;
    }
    // Set on every call, since the wait differs from call to call, and before the setup below,
    // which may itself meet a lock.
    sqlite3_busy_timeout(m_database.get(), a_lockWaitMs);
    // The setup runs only on a new connection. The value column has no type, so SQLite converts
    // nothing: a float of 2 comes back as a float, not as an integer.
    return connected || Execute(
                            "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                            "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");
}

bool StoreFile::Execute(const char* a_sql) {
    return sqlite3_exec(m_database.get(), a_sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool StoreFile::Select(StoreEntries& o_entries) {
    const Statement select = Prepare(m_database.get(), "SELECT key, value FROM entries");
    if (!select) return false;
    sqlite3_stmt* row = select.get();
    StoreEntries entries;
    // Rows are collected in a local map, so an error halfway leaves the caller's entries
    // untouched.
    int status = SQLITE_OK;
    while ((status = sqlite3_step(row)) == SQLITE_ROW) {
        const std::string key = ColumnText(row, 0);
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER: entries[key] = sqlite3_column_int(row, 1); break;
            case SQLITE_FLOAT: entries[key] = static_cast<float>(sqlite3_column_double(row, 1)); break;
            case SQLITE_TEXT: entries[key] = ColumnText(row, 1); break;
            // Nulls and blobs match no type of the store, so such a key reads as missing.
            default: break;
        }
    }
    if (status == SQLITE_DONE) o_entries = std::move(entries);
    return status == SQLITE_DONE;
}

bool StoreFile::Change(const StoreEntries& a_entries, const StoreKeys& a_keys) {
    // Stops at the first key that fails. Deleting a key that the file does not have counts as
    // success.
    return std::ranges::all_of(a_keys, [&](const std::string& a_key) {
        const auto entry = a_entries.find(a_key);
        const bool removed = entry == a_entries.end();
        const Statement change = Prepare(m_database.get(), removed ? "DELETE FROM entries WHERE key = ?1"
                                                                   : "REPLACE INTO entries(key, value) VALUES(?1, ?2)");
        if (!change) return false;
        Bind(change.get(), 1, a_key);
        if (!removed) std::visit([&](const auto& a_value) { Bind(change.get(), 2, a_value); }, entry->second);
        return sqlite3_step(change.get()) == SQLITE_DONE;
    });
}

StoreResult StoreFile::Finish(bool a_succeeded) {
    if (a_succeeded) return {};
    // The message and the code must be taken before the connection closes; the result keeps its
    // own copy of the text.
    StoreResult result{StoreResult::EKind::Failed, sqlite3_errmsg(m_database.get())};
    const int status = sqlite3_errcode(m_database.get());
    if (status == SQLITE_BUSY || status == SQLITE_PROTOCOL) result.kind = StoreResult::EKind::Locked;
    // Our statements are sound, so a plain error means that the table is not ours.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
        result.kind = StoreResult::EKind::Damaged;
        // Closing the last connection normally copies the log into the database and deletes it.
        // This leaves both as they were found, for MoveAside to keep.
        sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    // Closing rolls back, and lets the next try start afresh.
    m_database.reset();
    return result;
}

}  // namespace Engine
