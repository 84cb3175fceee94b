#include <httplib.h>

#include "engine/io/Files.h"
#include "standin/Player.h"
#include "standin/host/Secrets.h"
#include "standin/host/WebServer.h"

namespace standin {
namespace {

using Web = Player;

TEST_F(Web, ServesTheApiAndThePagesUnderACertificateThatVerifies) {
    const Certificate certificate;
    const WebServer web(*Server, certificate);
    const auto trusted = Folder / "certificate.pem";
    WriteFileAtomically(trusted, certificate.Pem());
    httplib::SSLClient client("127.0.0.1", web.Port());
    client.set_ca_cert_path(trusted.c_str());

    const Request request = Signed("/game/init", R"({"md5":"204816"})");
    const httplib::Headers headers{{"Qv-Game-time", request.TimeText}, {"Qv-Game-Sign", request.Sign}};
    const auto accepted = client.Post("/game/init?md5=ignored", headers, request.Body, "application/json");
    ASSERT_TRUE(accepted);
    EXPECT_FALSE(Json::Parse(accepted->body)["data"]["notice"].Elements().empty());
    EXPECT_EQ(client.Post("/game/init", request.Body, "application/json")->status, 200) << "refusals are not HTTP errors";
    EXPECT_EQ(client.Get("/pages/privacy.html")->status, 200);
}

}  // namespace
}  // namespace standin
