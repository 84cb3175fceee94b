#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/rules/Role.h"

struct sqlite3;

namespace standin {

struct Account {
    std::string Id;
    std::string Token;
    int Server = 0;    ///< The one entered last; 0 before the first.
    std::string Sign;  ///< The fingerprint of the sign that logs in to it; empty until its first login.
};

/// Accounts and roles in an SQLite file. Failures throw.
class Store {
public:
    explicit Store(const std::filesystem::path& file);

    /// Keeps all that the work wrote, or nothing if it throws.
    void Transact(const std::function<void()>& work);

    std::optional<Account> AccountById(const std::string& id);
    std::optional<Account> AccountByToken(const std::string& token);
    void Save(const Account& account);

    std::optional<Role> RoleOf(const std::string& accountId, int server);
    /// Puts the role on the account's server and gives it its id.
    void AddRole(const Account& account, Role& role);
    void Save(const Role& role);
    void DeleteRole(const Account& account);

private:
    using Columns = std::vector<std::string>;

    /// Runs one statement and gives its first row, or nothing.
    Columns Run(const char* sql, std::initializer_list<std::string_view> values = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace standin
