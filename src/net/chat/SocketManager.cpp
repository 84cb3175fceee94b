/*
 * Builds the chat connection, wires its requests to the dispatcher and passes the public calls on
 * to them. Construction does the whole start-up in order: make the client and requests, register
 * them, connect, log in.
 */
#include "net/chat/SocketManager.h"

#include <functional>
#include <utility>

#include "app/Settings.h"
#include "net/chat/ClientManage.h"
#include "net/chat/RequestManager.h"
#include "net/chat/Requests.h"

// The singletons that the receiving thread uses are made in here, and so are destroyed after this one has ended it.
SocketManager::SocketManager()
    : _tcpClient(std::make_unique<ClientManage>()),
      _chatRequest(std::make_shared<ChatRequest>(*_tcpClient)),
      _heartRequest(std::make_shared<HeartRequest>(*_tcpClient)) {
    const auto loginRequest = std::make_shared<LoginRequest>(*_tcpClient);
    RequestManager& requests = RequestManager::Instance();
    // Registration comes before Connect, so that a frame arriving right after the connection opens
    // already finds its request.
    requests.AddRequest(_chatRequest->ActionCode, _chatRequest);
    requests.AddRequest(_heartRequest->ActionCode, _heartRequest);
    requests.AddRequest(loginRequest->ActionCode, loginRequest);

    const Settings& settings = Settings::Instance();
    _tcpClient->Connect(settings.ChatHost, settings.ChatPort, std::bind_front(&RequestManager::HandleReponse, &requests));
    loginRequest->SendRequest();
}

// The body runs before the members are destroyed, so the connection is closed while the client and
// the requests that refer to it still exist.
SocketManager::~SocketManager() { Close(); }

void SocketManager::RegistChatCallback(ChatHandler callback) { _chatRequest->Init(std::move(callback)); }

void SocketManager::SentChatData(const std::string& content) { _chatRequest->SendRequest(content); }

void SocketManager::SendHeartBeat() { _heartRequest->SendRequest(); }

void SocketManager::Close() { _tcpClient->Close(); }
