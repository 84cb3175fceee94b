/*
 * Names action codes for log lines; a received code outside the enum comes back as its digits, 7
 * as "7".
 */
#include "net/chat/Protocol.h"

std::string Protocol::NameOf(ActionCode code) {
    switch (code) {
        case ActionCode::None: return "None";
        case ActionCode::Login: return "Login";
        case ActionCode::Chat: return "Chat";
        case ActionCode::Heart: return "Heart";
    }
    return std::to_string(static_cast<std::int32_t>(code));
}
