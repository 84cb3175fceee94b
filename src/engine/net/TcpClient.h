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
    // Hands bytes to `receiver` as they arrive, until either side closes the connection.
    void StartReceiving(Receiver receiver);
    // Writes all the bytes, never interleaved with those of another call.
    std::error_code Send(std::string_view bytes);
    // Returns once the receiver has run for the last time.
    void Close();

private:
    struct Connection;

    std::unique_ptr<Connection> _connection;
};
