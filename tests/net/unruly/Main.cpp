// A game server on loopback that misbehaves in the way named, for a test that plays the real game against it:
//
//     unruly_server Silent|Mute|Slow|Endless|Garbage|Refusing
//
// prints the path of a client's settings for it, then serves until its standard input closes.

#include <cstdlib>
#include <iostream>
#include <limits>
#include <string_view>

#include "net/UnrulyServer.h"

int main(int argc, char** argv) {
    using Way = UnrulyServer::Way;
    const std::string_view name = argc == 2 ? argv[1] : "";
    for (int way = 0; way <= static_cast<int>(Way::Refusing); ++way) {
        if (UnrulyServer::NameOf(static_cast<Way>(way)) != name) continue;
        const UnrulyServer server(static_cast<Way>(way));
        std::cout << server.SettingsFile().string() << std::endl;
        std::cin.ignore(std::numeric_limits<std::streamsize>::max());
        return EXIT_SUCCESS;
    }
    std::cerr << "usage: unruly_server Silent|Mute|Slow|Endless|Garbage|Refusing\n";
    return 2;
}
