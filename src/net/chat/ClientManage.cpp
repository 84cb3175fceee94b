/*
 * Keeps the connection to the chat server: received bytes go through MessageHandle to the frame
 * handler, and outgoing messages are packed, logged and sent. Both SendRequest overloads end in
 * Send.
 */
#include "net/chat/ClientManage.h"

#include <utility>

#include "engine/core/Console.h"
#include "net/Form.h"

namespace {

void LogNoConnection(const std::error_code& error) {
    Console::Error("无法连接到服务器端，请检查您的网络！！{}", error.message());
}

}  // namespace

void ClientManage::Connect(const std::string& ip, int port, MessageHandle::FrameHandler onFrame) {
    if (const std::error_code error = _clientSocket.Connect(ip, port, _limits.Connect)) {
        LogNoConnection(error);
        return;
    }
    Console::Info("服务器进行长连接成功");
    // Reached only with a connection. The lambda owns onFrame, since it goes on running after
    // Connect has returned, and it passes Read's verdict on the stream back to the socket.
    _clientSocket.StartReceiving(
        [this, onFrame = std::move(onFrame)](std::string_view bytes) { return _msg.Read(bytes, onFrame); });
}

void ClientManage::SendRequest(Protocol::ActionCode code, const Form& body) {
    Send(code, body.ToJson(), body.ToLogText());
}

void ClientManage::SendRequest(Protocol::ActionCode code, std::string_view body) { Send(code, body, body); }

void ClientManage::Send(Protocol::ActionCode code, std::string_view body, std::string_view logText) {
    Console::Info("发送消息  type:{}  content:{}", NameOf(code), logText);
    const std::error_code error = _clientSocket.Send(MessageHandle::Pack(code, body), _limits.Send);
    if (!error) return;
    // A missing connection gets only the line below; other errors get the network message too.
    if (error != std::errc::not_connected) LogNoConnection(error);
    Console::Error("the {} frame was not sent: {}", NameOf(code), error.message());
}
