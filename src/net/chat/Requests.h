/*
 * Declares the requests that share one chat connection, each bound to a fixed action code by its
 * constructor. SendRequest writes a frame through the client, and OnResponse takes the body of a
 * frame that came back. SendRequest is not virtual, since its parameters differ between the
 * requests.
 */
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/net/MainThreadQueue.h"
#include "net/chat/Protocol.h"

class ClientManage;

// Writes and reads the frames of one action code.
class BaseRequest {
public:
    virtual ~BaseRequest() = default;

    const Protocol::RequestCode RequestCode = Protocol::RequestCode::User;
    const Protocol::ActionCode ActionCode;

    // Runs on the receiving thread.
    virtual void OnResponse(const std::string& data) = 0;

protected:
    BaseRequest(Protocol::ActionCode actionCode, ClientManage& client) : ActionCode(actionCode), _client(client) {}

    // Held by reference, so the client must outlive the requests built on it.
    ClientManage& _client;
};

class LoginRequest : public BaseRequest {
public:
    explicit LoginRequest(ClientManage& client) : BaseRequest(Protocol::ActionCode::Login, client) {}

    void SendRequest();
    void OnResponse(const std::string& data) override;
};

// Must be owned by a shared_ptr, because OnResponse calls shared_from_this, which throws
// otherwise.
class ChatRequest : public BaseRequest, public std::enable_shared_from_this<ChatRequest> {
public:
    explicit ChatRequest(ClientManage& client) : BaseRequest(Protocol::ActionCode::Chat, client) {}

    // The posted main-thread task reads the callback without a lock, so set it from that thread.
    void Init(ChatHandler callback) { _callback = std::move(callback); }
    void SendRequest(const std::string& content);
    void OnResponse(const std::string& data) override;

private:
    MainThreadQueue& _mainThread = MainThreadQueue::Instance();
    ChatHandler _callback;
};

// Answers each heart frame with its own body.
class HeartRequest : public BaseRequest {
public:
    explicit HeartRequest(ClientManage& client) : BaseRequest(Protocol::ActionCode::Heart, client) {}

    void SendRequest();
    void OnResponse(const std::string& data) override;

private:
    // Guards _str, which the receiving thread replaces while another thread may be sending it.
    std::mutex _mutex;
    std::string _str;
};
