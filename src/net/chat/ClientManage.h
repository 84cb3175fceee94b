#pragma once

#include <string>
#include <string_view>

#include "engine/net/TcpClient.h"
#include "net/chat/MessageHandle.h"
#include "net/chat/Protocol.h"

class Form;

// The framed connection to the chat server. Any thread may send.
class ClientManage {
public:
    // Waits a few seconds at most. `onFrame` runs on the receiving thread.
    void Connect(const std::string& ip, int port, MessageHandle::FrameHandler onFrame);
    void Close() { _clientSocket.Close(); }

    // Without a connection the frame is logged and dropped.
    void SendRequest(Protocol::ActionCode code, const Form& body);
    void SendRequest(Protocol::ActionCode code, std::string_view body);

private:
    void Send(Protocol::ActionCode code, std::string_view body, std::string_view logText);

    MessageHandle _msg;
    // Last, so that the receiving thread ends before what it uses.
    TcpClient _clientSocket;
};
