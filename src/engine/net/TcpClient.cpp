#include "engine/net/TcpClient.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

using Deadline = std::chrono::steady_clock::time_point;

// A socket's blocking read, a send and shutdown may run at the same time on different threads; closing it may not.
// The context runs the connect, and then one send at a time, so that each can be given up in time.
struct TcpClient::Connection {
    asio::io_context Context;
    asio::ip::tcp::socket Socket{Context};
    std::atomic<bool> IsOpen = false;
    std::timed_mutex Sending;
    std::thread Receiving;

    // Runs the operation just started on the socket; false, with the operation cancelled, if it was not done in time.
    bool FinishBy(Deadline deadline) {
        Context.run_until(deadline);
        if (Context.stopped()) return true;
        std::error_code ignored;
        Socket.cancel(ignored);
        Context.run();
        return false;
    }

    // A peer that takes no bytes would otherwise hold every later send, and the receiving thread's echoes fill the
    // buffers behind it. True for the call that lost it.
    bool Lose() {
        if (!IsOpen.exchange(false)) return false;
        std::error_code ignored;
        Socket.shutdown(asio::socket_base::shutdown_both, ignored);
        return true;
    }
};

TcpClient::TcpClient() : _connection(std::make_unique<Connection>()) {}

TcpClient::~TcpClient() { Close(); }

std::error_code TcpClient::Connect(const std::string& ipv4Address, int port, std::chrono::milliseconds timeout) {
    std::error_code error;
    const asio::ip::tcp::endpoint peer(asio::ip::make_address_v4(ipv4Address, error), static_cast<uint16_t>(port));
    if (error) return error;

    Connection& connection = *_connection;
    connection.Context.restart();
    connection.Socket.async_connect(peer, [&error](std::error_code result) { error = result; });
    if (!connection.FinishBy(std::chrono::steady_clock::now() + timeout)) {
        return std::make_error_code(std::errc::timed_out);
    }
    if (!error) connection.Socket.set_option(asio::ip::tcp::no_delay(true), error);
    connection.IsOpen = !error;
    return error;
}

void TcpClient::StartReceiving(Receiver receiver) {
    if (!_connection->IsOpen) return;
    _connection->Receiving = std::thread([&connection = *_connection, receiver = std::move(receiver)] {
        std::array<char, 4096> buffer;
        std::error_code error;
        // What is still buffered after a lost connection would only be echoed into nothing.
        while (connection.IsOpen) {
            const size_t count = connection.Socket.read_some(asio::buffer(buffer), error);
            if (count == 0) break;
            if (!receiver({buffer.data(), count})) return;
        }
        connection.IsOpen = false;
    });
}

std::error_code TcpClient::Send(std::string_view bytes, std::chrono::milliseconds limit) {
    Connection& connection = *_connection;
    const Deadline deadline = std::chrono::steady_clock::now() + limit;
    // On the system's clock, since the thread sanitizer cannot follow a wait on the steady one.
    const std::unique_lock lock(connection.Sending, std::chrono::system_clock::now() + limit);
    if (!connection.IsOpen) return std::make_error_code(std::errc::not_connected);

    std::error_code error = std::make_error_code(std::errc::timed_out);
    if (lock.owns_lock()) {
        connection.Context.restart();
        asio::async_write(connection.Socket, asio::buffer(bytes), [&error](std::error_code result, size_t) {
            error = result;
        });
        if (!connection.FinishBy(deadline)) error = std::make_error_code(std::errc::timed_out);
    }
    if (error && !connection.Lose()) return std::make_error_code(std::errc::not_connected);
    return error;
}

void TcpClient::Close() {
    std::error_code ignored;
    _connection->IsOpen = false;
    // Also wakes a send of the receiving thread, which ends before the join.
    _connection->Socket.shutdown(asio::socket_base::shutdown_both, ignored);
    if (_connection->Receiving.joinable()) _connection->Receiving.join();
    const std::scoped_lock lock(_connection->Sending);
    _connection->Socket.close(ignored);
}
