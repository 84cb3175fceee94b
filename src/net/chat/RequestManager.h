#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Singleton.h"
#include "net/chat/Protocol.h"

class BaseRequest;

// Hands each received frame to the request object of its code. All of them are added before receiving starts.
class RequestManager : public Singleton<RequestManager> {
public:
    // Throws when the code has an object already.
    void AddRequest(Protocol::ActionCode actionCode, std::shared_ptr<BaseRequest> request);
    void HandleReponse(Protocol::ActionCode actionCode, const std::string& data) const;

    static std::string GetReason(Protocol::ReasonCode reasonCode);

private:
    std::map<Protocol::ActionCode, std::shared_ptr<BaseRequest>> _requestDict;
};
