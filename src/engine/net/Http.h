#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Singleton.h"

struct HttpRequest {
    enum class Verb { Get, Post };

    Verb Method = Verb::Get;
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    // The authorities to trust instead of the system's; empty for the system's.
    std::string CaFile;

    // The address without scheme, host and query: the only part of it that is safe to log.
    std::string Path() const;
};

struct HttpReply {
    // False without a verified connection, and for an HTTP error status.
    bool Succeeded = false;
    // The body, or after a failure its reason.
    std::string Text;
};

// What a request may take before it counts as failed on the network, as on a phone, where a dead, stalled or
// trickling server must never hold the game for long.
struct HttpLimits {
    // To connect, the TLS handshake included.
    std::chrono::milliseconds Connect{10'000};
    // Of a reply that comes slower than a byte a second, or not at all. In whole seconds, as curl measures speed.
    std::chrono::seconds Stall{20};
    // Of the whole request, however steadily its reply comes: one that trickles in faster than that never stalls.
    std::chrono::milliseconds Total{45'000};
    // Of a reply's head and body together: far above any real one, and well within the memory of a phone.
    size_t ReplyBytes = 16 << 20;
};

// The HTTPS client. It has no thread: transfers advance and complete inside Poll.
class Http : public Singleton<Http> {
public:
    using Completion = std::function<void(const HttpReply&)>;

    Http();
    ~Http();

    // Sees every request first. It either takes the request over by returning true, and then answers it through
    // Deliver whenever it likes, or lets it go out, perhaps with `completion` wrapped to alter or hold the reply.
    std::function<bool(const HttpRequest& request, Completion& completion)> Intercept;

    void Send(const HttpRequest& request, Completion completion);
    // Runs `completion` with `reply` in the next Poll.
    void Deliver(Completion completion, HttpReply reply);

    void Poll();
    // True while a request is on the wire or a reply waits for Poll.
    bool IsBusy() const;
    // Sleeps until Poll has something to do, for the given time at most.
    void Wait(int milliseconds);

    // For the requests sent from now on, by this client and those that come after it.
    static inline HttpLimits Limits;

    // Percent-encodes a key or value of a query string.
    static std::string Escape(std::string_view text);

private:
    class Transfer;

    void CollectFinished();

    void* _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
    std::vector<std::pair<Completion, HttpReply>> _finished;
};
