// A game server on loopback that misbehaves in the way named, for a test that plays the real game against it:
//
//     unruly_server Silent|Mute|Slow|Trickle|Endless|Garbage|Refusing|Flooding
//
// prints the path of a client's settings for it, then serves until its standard input closes. A flooding server is a
// chat server alone: its settings give the chat port to put into another server's.

#include <cstdlib>
#include <iostream>
#include <limits>
#include <string_view>

#include "net/UnrulyServer.h"

int main(int argc, char** argv) {
    using Way = UnrulyServer::Way;
    const std::string_view name = argc == 2 ? argv[1] : "";
    for (int way = 0; way <= static_cast<int>(Way::Flooding); ++way) {
        if (UnrulyServer::NameOf(static_cast<Way>(way)) != name) continue;
        const UnrulyServer server(static_cast<Way>(way));
        std::cout << server.SettingsFile().string() << std::endl;
        std::cin.ignore(std::numeric_limits<std::streamsize>::max());
        return EXIT_SUCCESS;
    }
    std::cerr << "usage: unruly_server Silent|Mute|Slow|Trickle|Endless|Garbage|Refusing|Flooding\n";
    return 2;
}
