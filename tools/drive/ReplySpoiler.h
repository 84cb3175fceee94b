#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Http.h"

/// Sits between the client and the wire, and spoils the replies that it is told to.
class ReplySpoiler : public Singleton<ReplySpoiler> {
public:
    enum class Fault {
        Refuse,  ///< The server never sees the request, and the client gets a refusal.
        Drop,    ///< The server acts, and the connection breaks.
        Garble,  ///< The server acts, and half of its reply arrives.
        Delay,
    };

    struct Plan {
        Fault Kind;
        float DelaySeconds = 0;
    };

    /// What a run keeps across restarts of the client: the path of every request in order, and one request to
    /// spoil by its place in that order.
    struct Numbered {
        std::vector<std::string> Paths;
        std::optional<size_t> Place;
        Plan Spoil{Fault::Refuse};
        bool IsAnswered = false;
        /// Runs straight after the client has had the spoiled reply.
        std::function<void()> AfterAnswer;
        /// The latest reply by path, as the client got it.
        std::map<std::string, std::string> LastReplies;
    };
    static Numbered ThisRun;

    /// refuse, drop, garble or delay.
    static std::optional<Fault> FaultNamed(const std::string& name);

    void SpoilNext(const std::string& path, Plan plan) { _plans[path] = plan; }

private:
    void OnInit() override;
    bool Intercept(const HttpRequest& request, Http::Completion& completion);
    bool Apply(Plan plan, Http::Completion& completion);

    std::map<std::string, Plan> _plans;
};
