#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/Settings.h"
#include "engine/net/Http.h"

// Takes the place of the network: requests wait here until the test answers them, oldest first.
class FakeServer {
public:
    FakeServer() {
        Settings::Instance().Api = "https://game.test";
        Settings::Instance().Key = "007";
        Settings::Instance().InitMd5 = "123456";
        Http::Instance().Intercept = [this](const HttpRequest& request, Http::Completion& completion) {
            Requests.push_back(request);
            _waiting.push_back(completion);
            return true;
        };
    }

    // All that were ever sent.
    std::vector<HttpRequest> Requests;

    size_t Waiting() const { return _waiting.size(); }
    // The path of the request that waits; empty when none does.
    std::string Asked() const { return _waiting.empty() ? "" : Requests.back().Path(); }

    void Accept(const std::string& data = "{}") { Reply({true, R"({"code":1,"msg":"","data":)" + data + "}"}); }
    void Refuse() { Reply({true, R"({"code":0,"msg":"不行"})"}); }
    void Drop() { Reply({false, "unplugged"}); }

    void Reply(HttpReply reply) {
        Http::Instance().Deliver(_waiting.at(0), std::move(reply));
        _waiting.pop_front();
        Http::Instance().Poll();
    }

    // Gives the same answer until nothing is asked any more, and lists the paths.
    std::vector<std::string> AcceptAll(const std::string& data = "{}") {
        std::vector<std::string> paths;
        for (; Waiting() > 0; Accept(data)) paths.push_back(Asked());
        return paths;
    }

private:
    std::deque<Http::Completion> _waiting;
};
