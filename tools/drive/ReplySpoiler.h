#pragma once

#include <map>
#include <string>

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

    void SpoilNext(const std::string& path, Fault fault, float delaySeconds = 0);

private:
    struct Plan {
        Fault Kind;
        float DelaySeconds;
    };

    void OnInit() override;
    bool Intercept(const HttpRequest& request, Http::Completion& completion);

    std::map<std::string, Plan> _plans;
};
