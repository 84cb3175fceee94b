#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/net/TcpClient.h"
#include "net/chat/MessageHandle.h"
#include "net/chat/Protocol.h"

class Form;

// How long the chat may hold the thread that connects or sends. The main thread sends the player's lines, and waits
// for the receiving thread's echo to the server before it can.
struct ChatLimits {
    std::chrono::milliseconds Connect{3'000};
    // Past it the connection is lost: a server that has stopped reading never takes another byte.
    std::chrono::milliseconds Send{3'000};
};

// The framed connection to the chat server. Any thread may send.
class ClientManage {
public:
    // Waits Limits.Connect at most. `onFrame` runs on the receiving thread.
    void Connect(const std::string& ip, int port, MessageHandle::FrameHandler onFrame);
    void Close() { _clientSocket.Close(); }

    // Waits Limits.Send at most. Without a connection the frame is logged and dropped.
    void SendRequest(Protocol::ActionCode code, const Form& body);
    void SendRequest(Protocol::ActionCode code, std::string_view body);

    // For the connections made from now on.
    static inline ChatLimits Limits;

private:
    void Send(Protocol::ActionCode code, std::string_view body, std::string_view logText);

    const ChatLimits _limits = Limits;
    MessageHandle _msg;
    // Last, so that the receiving thread ends before what it uses.
    TcpClient _clientSocket;
};
