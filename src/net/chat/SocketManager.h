#pragma once

#include <memory>
#include <string>

#include "engine/core/Singleton.h"
#include "net/chat/Protocol.h"

class ChatRequest;
class ClientManage;
class HeartRequest;

// The one connection to the chat server. Its first use connects and logs in; it never reconnects.
class SocketManager : public Singleton<SocketManager> {
public:
    SocketManager();
    ~SocketManager();

    // Replaces the receiver of chat lines.
    void RegistChatCallback(ChatHandler callback);
    void SentChatData(const std::string& content);
    // Repeats the echo of the last heart frame.
    void SendHeartBeat();
    void Close();

private:
    std::unique_ptr<ClientManage> _tcpClient;
    std::shared_ptr<ChatRequest> _chatRequest;
    std::shared_ptr<HeartRequest> _heartRequest;
};
