#pragma once

#include <optional>

#include "standin/ServerOptions.h"
#include "standin/host/Store.h"
#include "standin/rules/Form.h"

/// The steps before the game: notices, logging in, choosing a server and making a role on it.
namespace standin::accounts {

struct Visit {
    const ServerOptions& Options;
    Store& Records;
    Time Now;
};

/// The account whose token the request carries.
Account Caller(Store& store, const Form& form);
/// Its role on the server that it entered last.
Role CurrentRole(Store& store, const Account& account);

Json Init(const Visit& visit, const Form& form);
/// A user id logs in only with the sign that it first logged in with.
Json LogIn(const Visit& visit, const Form& form);
Json LogInDevice(const Visit& visit, const Form& form);
Json ListServers(const Visit& visit, const Form& form);
Json EnterServer(const Visit& visit, const Form& form);
Json CreateRole(const Visit& visit, const Form& form);
Json ClearRole(const Visit& visit, const Form& form);
Json LogOut(const Visit& visit, const Form& form);
/// Stands in for the payment service, which knows the player by user id; the token must be that account's.
Json TopUp(const Visit& visit, const Form& form);

}  // namespace standin::accounts
