// A game and chat server on the loopback address, so that the client can be played and tested.

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <span>

#include "data/config/CfgManager.h"
#include "engine/core/Console.h"
#include "engine/io/Files.h"
#include "standin/GameServer.h"
#include "standin/host/ChatServer.h"
#include "standin/host/Secrets.h"
#include "standin/host/WebServer.h"

namespace standin {
namespace {

struct Arguments {
    std::filesystem::path Data;
    ServerOptions Options;
};

// Starts at 1 to skip the program's name. An unknown word, a missing --data or one without a value
// gives nullopt, and main prints the usage. If --data is repeated, the last one counts.
std::optional<Arguments> ParseArguments(std::span<char*> words) {
    Arguments arguments;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--veteran") {
            arguments.Options.Veteran = true;
        } else if (word == "--client-clock") {
            arguments.Options.ClientClock = true;
        } else if (word == "--data" && i + 1 < words.size()) {
            // Made absolute because the certificate's path ends up in settings.json, whose reader
            // may run in another directory.
            arguments.Data = std::filesystem::absolute(words[++i]);
        } else {
            return std::nullopt;
        }
    }
    return arguments.Data.empty() ? std::nullopt : std::optional(arguments);
}

/// To be called before any thread starts, so that all of them leave these signals to sigwait.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
    // Threads inherit the mask of the thread that creates them. A blocked signal stays pending
    // until sigwait takes it, instead of killing the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// Replaces the file in one step, so a reader never finds it half written.
void Publish(const std::filesystem::path& file, std::string_view content) {
    if (!WriteFileAtomically(file, content)) throw std::runtime_error("cannot write " + file.string());
}

void Serve(const std::filesystem::path& data, ServerOptions options) {
    const sigset_t stopSignals = BlockStopSignals();
    // Must come before the first file is created. It strips the rights of group and others: a file
    // asked for with 0666 gets 0600.
    umask(S_IRWXG | S_IRWXO);  // the database holds login tokens
    std::filesystem::create_directories(data);
    CfgManager::Instance().Init();
    // An empty item table is taken to mean that no tables were found, and stops the start before a
    // port is opened.
    if (CfgManager::Instance().GetJsonContent("ItemCfg").empty()) throw std::runtime_error("the tables are missing");

    // New for each run, so settings read from an earlier run no longer work. Both must be set
    // before GameServer takes its copy of the options.
    options.Key = RandomDigits(3);
    options.InitMd5 = RandomDigits(6);
    const Certificate certificate;
    // Declared before the two servers that refer to it, since locals are destroyed in reverse
    // order and it has to outlive both.
    GameServer game(options, data / "standin.db");
    const WebServer web(game, certificate);
    const ChatServer chat(std::bind_front(&GameServer::NameOf, &game));

    const std::string api = "https://127.0.0.1:" + std::to_string(web.Port());
    const std::filesystem::path certificateFile = data / "certificate.pem";
    const Json settings = Json::Object({{"api", api},
                                        {"key", options.Key},
                                        {"init_md5", options.InitMd5},
                                        {"ca_file", certificateFile.string()},
                                        {"chat_host", "127.0.0.1"},
                                        {"chat_port", chat.Port()},
                                        {"pages", api + "/pages"}});
    // Written once the ports are known, and ahead of the settings that name it. "ready" is printed
    // last, when both files can be read.
    Publish(certificateFile, certificate.Pem());
    Publish(data / "settings.json", settings.Dump());
    std::cout << "ready" << std::endl;

    int signal = 0;
    // Waits here for a stop signal; returning then shuts the servers down through their
    // destructors.
    sigwait(&stopSignals, &signal);
}

}  // namespace
}  // namespace standin

// The handler covers the whole body, so a failed start ends with 1, wrong arguments with 2 and a
// normal stop with 0.
int main(int count, char** words) try {
    const auto arguments = standin::ParseArguments({words, static_cast<size_t>(count)});
    if (!arguments) {
        std::cerr << "usage: standin --data DIR [--veteran] [--client-clock]\n";
        return 2;
    }
    standin::Serve(arguments->Data, arguments->Options);
    return 0;
} catch (const std::exception& error) {
    Console::Error("standin: {}", error.what());
    return 1;
}
