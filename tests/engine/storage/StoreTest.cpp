/*
 * Puts the store through restarts, crashes, locks, damaged files, a full disk and two processes at
 * once, and checks what can be read back afterwards. The fixture gives each test a folder of its
 * own and helpers that play a short session in it. What stands in the way of writing is a guard
 * object: it takes effect when it is made and ends when it is destroyed, so the order in which
 * guards, engines and calls to the store come and go is what each test is about.
 */
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Store.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

std::string Contents(const fs::path& a_file) {
    return (std::ostringstream() << std::ifstream(a_file).rdbuf()).str();
}

/// Waits for a copy of the game that the test forked, which must end well, and ends it when it takes far too long.
void AwaitCopy(pid_t a_copy) {
    constexpr auto kPatience = std::chrono::seconds(30);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    int status = 0;
    // With WNOHANG, waitpid gives 0 for as long as the copy runs.
    while (waitpid(a_copy, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(a_copy, SIGKILL);
            // Collects the killed process, which would otherwise stay behind as a zombie.
            waitpid(a_copy, &status, 0);
            ADD_FAILURE() << "A copy of the game did not end";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "A copy of the game failed: " << status;
}

/// Another program's connection to the store.
class Outsider {
public:
    // The SQL may leave a transaction open on purpose: after BEGIN IMMEDIATE the connection holds
    // the write lock until the destructor closes it, which rolls the transaction back.
    Outsider(const fs::path& a_file, const char* a_sql) {
        sqlite3_open(a_file.c_str(), &m_database);
        EXPECT_EQ(sqlite3_exec(m_database, a_sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~Outsider() { sqlite3_close(m_database); }

private:
    sqlite3* m_database = nullptr;
};

/// No file can grow while it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        // Only the soft limit drops. The hard one stays, because a process without privileges
        // could not raise it again afterwards.
        const rlimit nothing{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    // Runs before the constructor's body lowers the limit. A write beyond the limit raises
    // SIGXFSZ, which ends the process by default; once ignored, the write merely fails with an
    // error, which is what the store has to cope with.
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit m_limit{};
};

/// Nothing in the folder can be written while it lives. Root, whom permissions do not bind, steps down meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path a_folder) : m_folder(std::move(a_folder)) {
        constexpr uid_t kNobody = 65534;
        // Comes before the change of user, since only the owner or root may change permissions.
        SetPermissions(fs::perms{0555});
        if (m_user == 0) EXPECT_EQ(seteuid(kNobody), 0);
    }
    ~ReadOnlyFolder() {
        // The reverse order of the constructor: root first, then the permissions. For any other
        // user this sets the id it already has.
        EXPECT_EQ(seteuid(m_user), 0);
        SetPermissions(fs::perms{0755});
    }

private:
    void SetPermissions(fs::perms a_permissions) const {
        fs::permissions(m_folder, a_permissions);
        // The files need it too, as a read-only folder only stops files from being made, renamed
        // or removed. Read and execute stay set, so the folder can still be listed.
        for (const auto& file : fs::directory_iterator(m_folder)) fs::permissions(file, a_permissions);
    }

    fs::path m_folder;
    uid_t m_user = geteuid();
};

class StoreTest : public testing::Test {
protected:
    std::unique_ptr<TestEngine> Start() const {
        return std::make_unique<TestEngine>(HeadlessOptions{.saveFolder = m_folder.Path()});
    }

    // Neither steps a frame nor commits; the value is written when the engine ends with this
    // scope.
    void SaveLevel(int a_level) const {
        const auto engine = Start();
        Store::SetInt("level", a_level);
    }

    /// The save is left in SQLite's log, not yet in the file itself.
    void SaveLevelAndCrash(int a_level) const {
        const pid_t child = fork();
        if (child == 0) {
            const RunScope scope;
            Store::Open(m_folder.Path());
            Store::SetInt("level", a_level);
            Store::Commit();
            // Leaves without running destructors, so the store is never closed and its log stays
            // as it is. It also keeps the child from returning into the test runner.
            _exit(0);
        }
        AwaitCopy(child);
    }

    int SavedLevel() const {
        const auto engine = Start();
        EXPECT_THAT(engine->Errors(), IsEmpty());
        return Store::GetInt("level");
    }

    TemporaryFolder m_folder;
    // Built from the folder, so it must be declared after it.
    const fs::path m_file = m_folder.Path() / "store.db";
};

TEST_F(StoreTest, ValuesKeepTheirTypesAcrossARestart) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The byte 0xff is not valid UTF-8, and the quote would break SQL that was pasted together.
    const std::string awkward("007\0\xff'", 6);
    const auto engine = Start();
    Store::SetInt("int", -7);
    Store::SetFloat("whole float", 1);
    Store::SetFloat("float", 0.1f);
    Store::SetString("digits", "007");
    Store::SetString("awkward", awkward);
    Store::SetString("empty", "");
    Store::SetInt("removed", 1);
    // Saves the value first, so that the removal has to delete a stored entry and not just a
    // pending one.
    engine->Step();
    Store::Remove("removed");
    engine->Restart();

    EXPECT_EQ(Store::GetInt("int"), -7);
    EXPECT_EQ(Store::GetFloat("whole float"), 1);
    EXPECT_EQ(Store::GetFloat("float"), 0.1f);
    EXPECT_EQ(Store::GetString("digits"), "007");
    // Text is not converted: asked for as a number, "007" gives the default and not 7.
    EXPECT_EQ(Store::GetInt("digits", 3), 3);
    EXPECT_EQ(Store::GetString("awkward"), awkward);
    EXPECT_EQ(Store::GetString("empty", "default"), "");
    EXPECT_FALSE(Store::Has("removed"));
    EXPECT_THAT(engine->Errors(), IsEmpty());
}

TEST_F(StoreTest, AFrameThatChangesNothingLeavesTheDiskAlone) {
    SaveLevel(4);
    const auto engine = Start();
    // Holds the write lock, so any attempt to write would show up as an error.
    const Outsider writer(m_file, "BEGIN IMMEDIATE");
    Store::SetInt("level", 4);
    Store::Remove("absent");
    engine->Step();
    EXPECT_THAT(engine->Errors(), IsEmpty());
}

TEST_F(StoreTest, AFailedCommitIsLoggedOnceAndTriedAgain) {
    // Functions and not objects, because an obstacle works from the moment it is made. A
    // shared_ptr<void> still destroys the type it was made with, so unrelated guards fit in one
    // array.
    const std::function<std::shared_ptr<void>()> obstacles[] = {
        [] { return std::make_shared<FullDisk>(); },
        [this] { return std::make_shared<Outsider>(m_file, "BEGIN IMMEDIATE"); },
    };
    const auto engine = Start();
    int level = 0;
    for (const auto& makeObstacle : obstacles) {
        auto obstacle = makeObstacle();
        Store::SetInt("level", ++level);
        engine->Advance(0.1);
        obstacle.reset();
        // Takes the errors out of the engine, so that the next obstacle starts from an empty list.
        // Exactly one is expected, however many frames tried to save.
        EXPECT_THAT(std::exchange(engine->Errors(), {}), ElementsAre(HasSubstr("Cannot save")));

        engine->Step();
        // Opening again reads from the disk, so the value cannot come from memory.
        Store::Open(m_folder.Path());
        EXPECT_EQ(Store::GetInt("level"), level);
    }
}

TEST_F(StoreTest, AFramesWritesAreSavedAllOrNone) {
    const auto engine = Start();
    // Placed after the start, because the trigger needs the table to exist. It refuses only
    // "gems", so "coins", set in the same frame, may vanish only because the whole commit is
    // undone.
    const Outsider saboteur(m_file,
                            "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN new.key = 'gems' "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Store::SetInt("coins", 1);
    Store::SetInt("gems", 1);
    engine->Restart();
    EXPECT_FALSE(Store::Has("coins"));
}

TEST_F(StoreTest, DamagedFilesAreMovedAsideAndNeverOverwritten) {
    SaveLevel(9);
    const std::string sound = Contents(m_file);
    const std::string damages[] = {
        "not a database at all",
        sound.substr(0, sound.size() / 2),
        sound.substr(0, sound.size() / 3) + std::string(sound.size() * 2 / 3, 'x'),
    };
    for (const std::string& damaged : damages) {
        // The temporary stream closes at the end of the statement, so the damage is on disk before
        // the engine starts.
        std::ofstream(m_file) << damaged;
        const auto engine = Start();
        EXPECT_THAT(engine->Errors(), ElementsAre(HasSubstr("damaged")));
        EXPECT_FALSE(Store::Has("level"));
        // Saved when the engine ends, so each round but the first also overwrites a sound new
        // store with the next damage.
        Store::SetInt("level", 1);
    }
    EXPECT_EQ(SavedLevel(), 1);
    for (int i = 0; i < std::ssize(damages); ++i) {
        EXPECT_EQ(Contents(m_file.string() + ".damaged-" + std::to_string(i + 1)), damages[i]);
    }
}

TEST_F(StoreTest, AStoreThatWasLockedAtTheStartIsNotReplacedByTheNewGame) {
    SaveLevel(9);
    {
        // The lock is there at the start and gone before the first save. The store could then be
        // written, but its old content was never read, so saving now would lose level 9.
        auto lock = std::make_unique<Outsider>(m_file, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
        const auto engine = Start();
        lock.reset();
        Store::SetInt("level", 1);
        engine->Step();
        EXPECT_THAT(engine->Errors(), ElementsAre(HasSubstr("Nothing is saved")));
    }
    EXPECT_EQ(SavedLevel(), 9);
}

TEST_F(StoreTest, SavesAreReadFromAFullDiskAndAReadOnlyFolder) {
    const std::function<std::shared_ptr<void>()> obstacles[] = {
        [] { return std::make_shared<FullDisk>(); },
        [this] { return std::make_shared<ReadOnlyFolder>(m_folder.Path()); },
    };
    int level = 0;
    for (const auto& makeObstacle : obstacles) {
        for (const bool crashed : {false, true}) {
            // The level rises from 1 to 4 over the rounds, so a value left by an earlier one
            // cannot pass for this one's. After a crash the save must be read from the log.
            crashed ? SaveLevelAndCrash(++level) : SaveLevel(++level);
            SCOPED_TRACE(level);
            // Started without the save folder and before the obstacle, so that only the opening of
            // the store meets it.
            TestEngine engine;
            auto obstacle = makeObstacle();
            Store::Open(m_folder.Path());
            Store::SetInt("coins", level);
            engine.Advance(0.1);
            obstacle.reset();
            EXPECT_EQ(Store::GetInt("level"), level);
            EXPECT_THAT(engine.Errors(), ElementsAre(HasSubstr("Cannot save")));

            engine.Step();
            Store::Open(m_folder.Path());
            EXPECT_EQ(Store::GetInt("coins"), level);
            EXPECT_EQ(Store::GetInt("level"), level);
        }
    }
}

TEST_F(StoreTest, TheGameRunsOnWhereNoFolderCanBeMade) {
    // A folder cannot be made beneath a regular file, not even by root.
    std::ofstream(m_file) << "a file in the folder's place";
    TestEngine engine({.saveFolder = m_file / "saves"});
    Store::SetInt("level", 2);
    engine.Advance(0.1);
    EXPECT_EQ(Store::GetInt("level"), 2);
    EXPECT_THAT(engine.Errors(), ElementsAre(HasSubstr("Cannot save")));
}

TEST_F(StoreTest, TwoCopiesOfTheGameKeepTheStoreWhole) {
    constexpr int kSaves = 100;
    // Returns the child's id in the parent; the child never gets past _exit.
    const auto play = [this](const char* a_name) {
        const pid_t child = fork();
        if (child != 0) return child;
        const RunScope scope;
        Store::Open(m_folder.Path());
        for (int save = 1; save <= kSaves; ++save) {
            Store::SetString("first half", a_name + std::to_string(save));
            Store::SetString("second half", a_name + std::to_string(save));
            Store::Commit();
        }
        _exit(0);
    };
    // The list is complete before the loop begins, so both copies run at once and neither is
    // awaited first.
    for (const pid_t copy : {play("a"), play("b")}) AwaitCopy(copy);

    const auto engine = Start();
    EXPECT_THAT(engine->Errors(), IsEmpty());
    EXPECT_THAT(Store::GetString("first half"), testing::EndsWith(std::to_string(kSaves)));
    // Both halves go into one commit, so a mix such as "a100" and "b100" would mean that two
    // commits were interleaved.
    EXPECT_EQ(Store::GetString("first half"), Store::GetString("second half"));
}

}  // namespace
