/*
 * Keeps accounts and roles in two SQLite tables, a role as JSON text beside its id, with at most
 * one role for an account on a server. The constructor opens the file and brings its tables up to
 * date. Every other access goes through Run, which passes values and results as text and throws on
 * errors; Transact groups several calls into one commit.
 */
#include "standin/host/Store.h"

#include <sqlite3.h>

#include <stdexcept>

#include "standin/host/RoleText.h"

namespace standin {
namespace {

/// Keeps the ids of roles apart from those of the made-up arena players.
constexpr const char* AddRoleSql =
    "INSERT INTO role SELECT coalesce(max(id), 100000) + 1, ?, ?, ? FROM role RETURNING id";

// The columns must come in the order of the SELECT statements below.
std::optional<Account> ToAccount(const std::vector<std::string>& row) {
    if (row.empty()) return std::nullopt;
    return Account{row[0], row[1], std::stoi(row[2]), row[3]};
}

}  // namespace

Store::Store(const std::filesystem::path& file) : _database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(file.c_str(), &database);
    // Even a failed open can leave a handle to be closed, so it gets its owner before the status
    // is checked.
    _database.reset(database);
    if (status != SQLITE_OK) throw std::runtime_error("cannot open " + file.string());
    // With the write-ahead log a commit survives a killed process without waiting for the disk.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    // Waits up to two seconds for another connection's lock before giving up.
    Run("PRAGMA busy_timeout = 2000");
    Run("CREATE TABLE IF NOT EXISTS account "
        "(id TEXT PRIMARY KEY, token TEXT UNIQUE, server INTEGER, sign TEXT NOT NULL DEFAULT '')");
    // Older files lack the sign: their accounts take the one that logs in to them next.
    if (Run("SELECT 1 FROM pragma_table_info('account') WHERE name = 'sign'").empty()) {
        Run("ALTER TABLE account ADD COLUMN sign TEXT NOT NULL DEFAULT ''");
    }
    Run("CREATE TABLE IF NOT EXISTS role "
        "(id INTEGER PRIMARY KEY, account TEXT, server INTEGER, state TEXT, UNIQUE (account, server))");
}

void Store::Transact(const std::function<void()>& work) {
    // Takes the write lock at once, so that waiting for it happens before the work and not halfway
    // through. It stands outside the try because a failed start leaves nothing to roll back.
    // SQLite refuses a BEGIN within a transaction, so calls must not be nested.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        Run("ROLLBACK");
        throw;
    }
}

std::optional<Account> Store::AccountById(const std::string& id) {
    return ToAccount(Run("SELECT id, token, server, sign FROM account WHERE id = ?", {id}));
}

std::optional<Account> Store::AccountByToken(const std::string& token) {
    return ToAccount(Run("SELECT id, token, server, sign FROM account WHERE token = ?", {token}));
}

void Store::Save(const Account& account) {
    // Replaces the row with the same id, and also any other row that has the same token.
    Run("REPLACE INTO account VALUES (?, ?, ?, ?)",
        {account.Id, account.Token, std::to_string(account.Server), account.Sign});
}

std::optional<Role> Store::RoleOf(const std::string& accountId, int server) {
    const Columns row = Run("SELECT id, state FROM role WHERE account = ? AND server = ?", {accountId, std::to_string(server)});
    if (row.empty()) return std::nullopt;
    Role role = RoleFromText(row[1]);
    // The stored text has no id, so it comes from the row.
    role.Id = std::stoi(row[0]);
    return role;
}

// The first role gets 100001, since an empty table has no highest id. A second role for the same
// account and server breaks the UNIQUE rule and throws.
void Store::AddRole(const Account& account, Role& role) {
    role.Id = std::stoi(Run(AddRoleSql, {account.Id, std::to_string(account.Server), RoleToText(role)}).at(0));
}

// Changes only an existing row: with an unknown id nothing is stored and nothing is thrown, so
// AddRole has to come first.
void Store::Save(const Role& role) {
    Run("UPDATE role SET state = ? WHERE id = ?", {RoleToText(role), std::to_string(role.Id)});
}

void Store::DeleteRole(const Account& account) {
    Run("DELETE FROM role WHERE account = ? AND server = ?", {account.Id, std::to_string(account.Server)});
}

Store::Columns Store::Run(const char* sql, std::initializer_list<std::string_view> values) {
    const auto check = [&](int status) {
        if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
            throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_database.get()));
        }
    };
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    // Frees the statement on every way out, also when a bind or the step throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (int place = 0; const std::string_view value : values) {
        // Places count from 1. SQLite does not copy the values, which is enough because they
        // outlive the statement.
        check(sqlite3_bind_text(statement, ++place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
    }
    // One step completes a statement without results and otherwise fetches the first row; further
    // rows are never read.
    check(sqlite3_step(statement));
    Columns row;
    // The count is 0 when the step gave no row, so the result stays empty.
    for (int column = 0; column < sqlite3_data_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text, sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace standin
