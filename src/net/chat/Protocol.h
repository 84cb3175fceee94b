#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Protocol {

enum class ActionCode : std::int32_t { None, Login, Chat, Heart };
enum class RequestCode { None, User };
enum class ReturnCode { Success, Fail, NotFound };
enum class ReasonCode { None, IllegalCharacter, UsernameOrPwdError, RepeatRegister, DatabaseException };

// The code's name, or its number when it has none.
std::string NameOf(ActionCode code);

}  // namespace Protocol

enum class E_ChatType { Chat, System };

// Receives a chat line on the main thread; `isOwner` says that the player sent it.
using ChatHandler =
    std::function<void(E_ChatType type, bool isOwner, const std::string& name, const std::string& content)>;
