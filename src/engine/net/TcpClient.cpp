#include "engine/net/TcpClient.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

// A socket's blocking read, write and shutdown may run at the same time on different threads; closing it may not.
struct TcpClient::Connection {
    asio::io_context Context;
    asio::ip::tcp::socket Socket{Context};
    std::atomic<bool> IsOpen = false;
    std::mutex Sending;
    std::thread Receiving;
};

TcpClient::TcpClient() : _connection(std::make_unique<Connection>()) {}

TcpClient::~TcpClient() { Close(); }

std::error_code TcpClient::Connect(const std::string& ipv4Address, int port, std::chrono::milliseconds timeout) {
    std::error_code error;
    const asio::ip::tcp::endpoint peer(asio::ip::make_address_v4(ipv4Address, error), static_cast<uint16_t>(port));
    if (error) return error;

    auto& [context, socket, isOpen, sending, receiving] = *_connection;
    context.restart();
    socket.async_connect(peer, [&error](std::error_code result) { error = result; });
    context.run_for(timeout);
    if (!context.stopped()) {
        socket.close();
        context.run();
        return std::make_error_code(std::errc::timed_out);
    }
    if (!error) socket.set_option(asio::ip::tcp::no_delay(true), error);
    isOpen = !error;
    return error;
}

void TcpClient::StartReceiving(Receiver receiver) {
    if (!_connection->IsOpen) return;
    _connection->Receiving = std::thread([&connection = *_connection, receiver = std::move(receiver)] {
        std::array<char, 4096> buffer;
        std::error_code error;
        while (const size_t count = connection.Socket.read_some(asio::buffer(buffer), error)) {
            if (!receiver({buffer.data(), count})) return;
        }
        connection.IsOpen = false;
    });
}

std::error_code TcpClient::Send(std::string_view bytes) {
    const std::scoped_lock lock(_connection->Sending);
    if (!_connection->IsOpen) return std::make_error_code(std::errc::not_connected);
    std::error_code error;
    asio::write(_connection->Socket, asio::buffer(bytes), error);
    return error;
}

void TcpClient::Close() {
    std::error_code ignored;
    _connection->IsOpen = false;
    _connection->Socket.shutdown(asio::socket_base::shutdown_both, ignored);
    if (_connection->Receiving.joinable()) _connection->Receiving.join();
    const std::scoped_lock lock(_connection->Sending);
    _connection->Socket.close(ignored);
}
