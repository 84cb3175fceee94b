#include "standin/host/WebServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <chrono>

#include "standin/GameServer.h"
#include "standin/host/Secrets.h"

namespace standin {
namespace {

constexpr size_t LargestBody = 1 << 20;
// A connection holds a worker from its handshake until it closes, and requests take their turn at the game anyway:
// many workers, so that a few connections that send nothing cannot keep the others out while the server waits for them.
constexpr size_t Workers = 64;

struct Page {
    const char* Path;
    const char* Title;
    const char* Text;
};

constexpr Page Pages[] = {
    {"/pages/protocol.html", "用户协议", "这是运行在你自己电脑上的服务器，仅供试玩。充值不收取费用，道具没有任何现实价值。"},
    {"/pages/privacy.html", "隐私政策", "账号与角色只保存在本机的数据目录中，不会发往别处；删除该目录即可全部清除。聊天内容不作保存。"},
    {"/pages/sdk_list.html", "第三方服务清单", "本机服务器不接入任何第三方服务。"},
};

std::string Html(const Page& page) {
    return fmt::format(R"(<!doctype html><html lang="zh-Hans"><title>{0}</title>
<body style="max-width:36em;margin:3em auto;background:#f6ead0;color:#6b5244"><h1>{0}</h1><p>{1}</p></body></html>)",
                       page.Title, page.Text);
}

}  // namespace

WebServer::WebServer(GameServer& game, const Certificate& certificate, std::chrono::seconds patience)
    : _server(std::make_unique<httplib::SSLServer>(certificate.Signed.get(), certificate.Key.get())) {
    _server->set_tcp_nodelay(true);
    _server->set_payload_max_length(LargestBody);
    _server->set_keep_alive_max_count(10'000);
    _server->set_keep_alive_timeout(1);  // stopping waits for idle connections to time out
    _server->set_read_timeout(patience);
    _server->set_write_timeout(patience);
    _server->new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    _server->Post(".*", [&game](const httplib::Request& request, httplib::Response& response) {
        const Json envelope = game.Answer({request.path, request.body, request.get_header_value("Qv-Game-time"),
                                           request.get_header_value("Qv-Game-Sign")});
        response.set_content(envelope.Dump(), "application/json");
    });
    for (const Page& page : Pages) {
        _server->Get(page.Path, [&page](const httplib::Request&, httplib::Response& response) {
            response.set_content(Html(page), "text/html; charset=utf-8");
        });
    }
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port < 0) throw std::runtime_error("cannot listen on the loopback address");
    _listener = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();  // until then a stop would be missed
}

WebServer::~WebServer() {
    _server->stop();
    _listener.join();
}

}  // namespace standin
