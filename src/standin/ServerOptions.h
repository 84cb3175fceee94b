#pragma once

#include <string>

namespace standin {

struct ServerOptions {
    std::string Key;           ///< Signs the requests.
    std::string InitMd5;       ///< What a client must show at start-up.
    bool Veteran = false;      ///< New roles start late in the game.
    bool ClientClock = false;  ///< The time is what each request says it is.
};

}  // namespace standin
