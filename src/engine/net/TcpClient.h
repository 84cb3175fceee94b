#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

// One TCP connection with a receiving thread of its own. Send may be called from any thread.
class TcpClient {
public:
    // Runs on the receiving thread and must not throw; returning false ends receiving.
    using Receiver = std::function<bool(std::string_view bytes)>;

    TcpClient();
    ~TcpClient();

    std::error_code Connect(const std::string& ipv4Address, int port, std::chrono::milliseconds timeout);
    // Hands bytes to `receiver` as they arrive, until either side closes the connection or a send loses it.
    void StartReceiving(Receiver receiver);
    // Writes all the bytes, never interleaved with those of another call, within `limit` from now, the wait for
    // another thread's send included. The first send that fails or runs out of time loses the connection: it
    // returns that error, and every later call std::errc::not_connected without waiting.
    std::error_code Send(std::string_view bytes, std::chrono::milliseconds limit);
    // Returns once the receiver has run for the last time. A send under way on another thread fails at once.
    void Close();

private:
    struct Connection;

    std::unique_ptr<Connection> _connection;
};
