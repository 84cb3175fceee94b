/*
 * Keeps one request object for each action code and passes received data to the one that matches.
 */
#include "net/chat/RequestManager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Console.h"
#include "net/chat/Requests.h"

void RequestManager::AddRequest(Protocol::ActionCode actionCode, std::shared_ptr<BaseRequest> request) {
    // emplace leaves an existing entry alone and reports false, so the first object stays in place
    // when this throws.
    if (!_requestDict.emplace(actionCode, std::move(request)).second) {
        throw std::logic_error("a second request object for " + NameOf(actionCode));
    }
}

void RequestManager::HandleReponse(Protocol::ActionCode actionCode, const std::string& data) const {
    const auto request = _requestDict.find(actionCode);
    // A code without an object is logged and its data dropped, so an unexpected frame does not
    // stop the receiving.
    if (request == _requestDict.end()) {
        Console::Info("无法得到ActionCode[{}]对应的Request类", NameOf(actionCode));
        return;
    }
    Console::Info("接收消息  type:{}  content:{}", NameOf(actionCode), data);
    request->second->OnResponse(data);
}

std::string RequestManager::GetReason(Protocol::ReasonCode reasonCode) {
    using enum Protocol::ReasonCode;
    switch (reasonCode) {
        case IllegalCharacter: return "输入数据含有非法字符";
        case UsernameOrPwdError: return "用户名或者密码错误";
        case RepeatRegister: return "重复注册";
        case DatabaseException: return "数据库异常";
        // None and values outside the enum give an empty text.
        default: return "";
    }
}
