/*
 * Runs a chat room over TCP, in frames made of a length, a code and a JSON body. Once the room is
 * built, a single thread does all the accepting, reading, sending and pinging, so the set of
 * members needs no lock. Accepting, reading and the heartbeat each start their next round when one
 * ends. A guest is read from as soon as it connects, but gets broadcasts only after the doorman
 * has accepted its login.
 */
#include "standin/host/ChatServer.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <set>
#include <thread>

#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace standin {
namespace {

using asio::ip::tcp;

// These numbers travel in the frames: 1, 2 and 3.
enum class Code { Login = 1, Chat, Heart };

constexpr size_t FieldSize = 4;
// A frame has two fields before the body, which leaves 1024 - 8 = 1016 bytes.
constexpr size_t LargestBodySent = 1024 - 2 * FieldSize;  // the client's buffer holds 1024 bytes
constexpr size_t LargestFrameReceived = 16 * 1024;

// Lowest byte first: 300 becomes 2C 01 00 00.
std::string Field(size_t value) {
    std::string bytes;
    for (size_t i = 0; i < FieldSize; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

// Needs at least four bytes. The cast to unsigned keeps a byte of 80 or more from spreading its
// sign over the higher ones.
size_t ReadField(std::string_view bytes) {
    size_t value = 0;
    for (size_t i = 0; i < FieldSize; ++i) value |= size_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
    return value;
}

/// The body of a chat frame, with as much of the line as fits.
std::string Line(const std::string& name, const std::string& roleId, const std::string& content) {
    // A letter takes at least one byte, so no more than 1016 can fit. The rest go one by one until
    // the whole JSON fits, escapes and name included; whole letters are cut, so no UTF-8 sequence
    // is split.
    for (std::u32string letters = DecodeUtf8(content).substr(0, LargestBodySent);; letters.pop_back()) {
        std::string body = Json::Object({{"name", name}, {"content", EncodeUtf8(letters)}, {"role_id", roleId}}).Dump();
        if (body.size() <= LargestBodySent || letters.empty()) return body;
    }
}

struct Guest {
    tcp::socket Socket;
    std::string Incoming = {};
};
using GuestPtr = std::shared_ptr<Guest>;

}  // namespace

class ChatServer::Room {
public:
    // The port can be read here because the acceptor is declared before it and so is already
    // bound. Accept and Beat come before the thread, since run returns at once when it has no
    // work.
    Room(Doorman doorman, std::chrono::milliseconds heartPeriod)
        : _doorman(std::move(doorman)), _heartPeriod(heartPeriod), _port(_acceptor.local_endpoint().port()) {
        Accept();
        Beat();
        _thread = std::thread([this] { _io.run(); });
    }

    // The thread must have ended before the members that its handlers use are destroyed.
    ~Room() {
        _io.stop();
        _thread.join();
    }

    int Port() const { return _port; }

private:
    void Accept() {
        _acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            if (!error) socket.non_blocking(true, error);
            if (!error) socket.set_option(tcp::no_delay(true), error);
            if (!error) ReadFrame(std::make_shared<Guest>(Guest{std::move(socket)}));
            Accept();
        });
    }

    void Beat() {
        _heart.expires_after(_heartPeriod);
        _heart.async_wait([this](std::error_code) {
            Broadcast(Code::Heart, "ping");
            Beat();
        });
    }

    // Calls back once exactly that many bytes have arrived. The handler holds the guest, which
    // keeps its socket and buffer alive until then.
    void Read(const GuestPtr& guest, size_t size, std::function<void()> then) {
        guest->Incoming.resize(size);
        asio::async_read(guest->Socket, asio::buffer(guest->Incoming),
                         [this, guest, then](std::error_code error, size_t) { error ? Drop(guest) : then(); });
    }

    void ReadFrame(const GuestPtr& guest) {
        Read(guest, FieldSize, [this, guest] {
            const size_t length = ReadField(guest->Incoming);
            // The length counts the code but not itself, so a body of 2 bytes gives 6, and less
            // than 4 would leave no room for the code.
            if (length < FieldSize || length > LargestFrameReceived) return Drop(guest);
            Read(guest, length, [this, guest] {
                Handle(guest, static_cast<Code>(ReadField(guest->Incoming)), Json::Parse(guest->Incoming.substr(FieldSize)));
                // Also runs after Handle has dropped the guest: reading from the closed socket
                // then fails and ends the chain.
                ReadFrame(guest);
            });
        });
    }

    // Every line is checked like the login, because a connection outlasts a change of role.
    void Handle(const GuestPtr& guest, Code code, const Json& body) try {
        if (code != Code::Login && code != Code::Chat) return;
        const std::string roleId = body["role_id"].AsText();
        // Called on the room's thread, not on that of the server's owner.
        const auto name = _doorman(body["token"].AsText(), roleId);
        if (code == Code::Login) {
            if (!name) return Drop(guest);
            _members.insert(guest);
            // A refused login closes the connection, while a refused line is only ignored.
            Send(guest, Code::Login, "{}");
        } else if (name && _members.contains(guest)) {
            Broadcast(Code::Chat, Line(*name, roleId, body["content"].AsText()));
        }
    } catch (const std::exception& error) {
        Console::Error("standin: chat failed: {}", error.what());
    }

    void Broadcast(Code code, const std::string& body) {
        // Goes through a copy, because Send may drop a member and erasing it would upset the loop.
        for (const GuestPtr& member : std::set(_members)) Send(member, code, body);
    }

    // The socket does not block: a guest who lets its buffer fill up is dropped.
    void Send(const GuestPtr& guest, Code code, const std::string& body) {
        const std::string frame = Field(FieldSize + body.size()) + Field(static_cast<size_t>(code)) + body;
        std::error_code error;
        // Part of the frame may be out when this fails, and the guest could not find the start of
        // the next one.
        asio::write(guest->Socket, asio::buffer(frame), error);
        if (error) Drop(guest);
    }

    // May run twice for one guest, as closing also fails its pending read; the second time there
    // is nothing left to erase.
    void Drop(const GuestPtr& guest) {
        std::error_code ignored;
        guest->Socket.close(ignored);
        _members.erase(guest);
    }

    Doorman _doorman;
    std::chrono::milliseconds _heartPeriod;
    asio::io_context _io;
    tcp::acceptor _acceptor{_io, {asio::ip::address_v4::loopback(), 0}};
    asio::steady_timer _heart{_io};
    int _port;
    std::set<GuestPtr> _members;
    std::thread _thread;
};

ChatServer::ChatServer(Doorman doorman, std::chrono::milliseconds heartPeriod)
    : _room(std::make_unique<Room>(std::move(doorman), heartPeriod)) {}

// Stands here because the pointer can only delete the room where its class is complete.
ChatServer::~ChatServer() = default;

int ChatServer::Port() const { return _room->Port(); }

}  // namespace standin
