/*
 * Wraps one SQLite connection: the constructor opens the file and applies the schema, and Run
 * prepares, binds and steps a single statement. Transaction, in the header, brackets several Run
 * calls on that connection. Failed SQLite calls go through Expect, which throws with the
 * connection's latest message; RollBack is the exception and ignores its result.
 */
#include "backend/Database.h"

#include <sqlite3.h>

#include <stdexcept>

#include "backend/Secrets.h"

namespace Wavebreak::Backend {
namespace {

constexpr int kBusyTimeoutMilliseconds = 5000;

constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY,
        provider TEXT NOT NULL,
        subject TEXT NOT NULL,
        LVL_HEALTH INTEGER NOT NULL DEFAULT 1,
        LVL_DAMAGE INTEGER NOT NULL DEFAULT 1,
        LVL_GAME INTEGER NOT NULL DEFAULT 1,
        CURRENT_EXP INTEGER NOT NULL DEFAULT 0,
        MONEY INTEGER NOT NULL DEFAULT 0,
        HAVE_GUN TEXT NOT NULL DEFAULT '0',
        HAVE_SKIN TEXT NOT NULL DEFAULT '0',
        HAVE_PASS INTEGER NOT NULL DEFAULT 0,
        UNIQUE (provider, subject));
    CREATE TABLE IF NOT EXISTS sessions (
        device TEXT PRIMARY KEY,
        digest TEXT NOT NULL,
        player INTEGER NOT NULL REFERENCES players);
    CREATE TABLE IF NOT EXISTS grants (
        player INTEGER NOT NULL REFERENCES players,
        reward TEXT NOT NULL,
        PRIMARY KEY (player, reward));
    CREATE TABLE IF NOT EXISTS payments (
        hash TEXT PRIMARY KEY,
        player INTEGER NOT NULL REFERENCES players,
        chips INTEGER NOT NULL,
        price TEXT NOT NULL,
        paid INTEGER NOT NULL DEFAULT 0);
    COMMIT;
)";

int Bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    const auto& text = std::get<std::string>(value);
    // The null destructor means SQLite keeps the pointer without copying the text, so `value` must
    // outlive the step. In Run it does, as the caller's list lives until Run returns.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), nullptr);
}

Value ReadColumn(sqlite3_stmt* statement, int index) {
    // Everything that is not text is read as an integer, so a NULL would come out as 0.
    if (sqlite3_column_type(statement, index) != SQLITE_TEXT) {
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, index));
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return std::string(text, sqlite3_column_bytes(statement, index));
}

Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.columns.push_back(ReadColumn(statement, i));
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    TouchPrivateFile(file);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails. Owning it before the check lets
    // Expect read its message and still closes it.
    connection.reset(opened);
    Expect(status == SQLITE_OK);
    // Set before the schema runs, so that its BEGIN IMMEDIATE already waits for another
    // connection's lock.
    sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
    Expect(sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK);
}

std::optional<Row> Database::Run(const std::string& sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = nullptr;
    Expect(sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    // Placeholders count from 1, hence the increment before use.
    for (const Value& value : values) Expect(Bind(statement, ++index, value) == SQLITE_OK);

    const int status = sqlite3_step(statement);
    // The row is copied out before `owner` finalizes the statement. Further rows are not fetched,
    // though an INSERT with RETURNING has made all its changes by its first row.
    if (status == SQLITE_ROW) return ReadRow(statement);
    Expect(status == SQLITE_DONE);
    return std::nullopt;
}

// The result is ignored because SQLite may have rolled back by itself already, and the exception
// on its way in Transaction matters more.
void Database::RollBack() noexcept {
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Expect(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection.get()));
}

}  // namespace Wavebreak::Backend
