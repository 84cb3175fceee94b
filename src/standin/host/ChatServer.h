#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace standin {

/// One chat room on a free loopback port, for as long as it lives. It runs on a thread of its own.
class ChatServer {
public:
    /// The name of the role, if the token is that of its owner.
    using Doorman = std::function<std::optional<std::string>(const std::string& token, const std::string& roleId)>;

    explicit ChatServer(Doorman doorman, std::chrono::milliseconds heartPeriod = std::chrono::seconds(30));
    ~ChatServer();

    int Port() const;

private:
    class Room;

    std::unique_ptr<Room> _room;
};

}  // namespace standin
