#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A component that the platform can send messages to, by the name of its node.
class MessageReceiver {
public:
    virtual void OnMessage(std::string_view message, const std::string& text) = 0;

protected:
    ~MessageReceiver() = default;
};

// The platform activity that hosts the game. Calls have no result: answers come back as messages.
class ActivityBridge {
public:
    using Argument = std::variant<int, std::string>;
    using Arguments = std::vector<Argument>;

    virtual ~ActivityBridge() = default;

    virtual void Call(std::string_view method, const Arguments& arguments) = 0;
    // The pixels that the soft keyboard covers.
    virtual int KeyboardHeight() const = 0;
    // Offers the texts for sharing and reports the platform's result code.
    virtual void Share(const std::vector<std::string>& texts, std::function<void(int code)> onComplete) = 0;

protected:
    // Delivers a message to the receiver on the named node, on the main thread and never within this call.
    static void SendMessage(std::string nodeName, std::string message, std::string text = {});
};
