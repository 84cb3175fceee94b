#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Singleton.h"

/// Where the servers are and how requests are signed. None of it is compiled in.
class Settings : public Singleton<Settings> {
public:
    /// The web API's base address, without a trailing slash.
    std::string Api;
    /// The signing key: three digits, and never logged.
    std::string Key;
    std::string InitMd5;
    /// The authority that vouches for the API's certificate; empty for the system's authorities.
    std::string CaFile;
    std::string ChatHost;
    int ChatPort = 0;
    /// The base address of the agreement pages, without a trailing slash.
    std::string Pages;

    /// Throws std::runtime_error with a message that names the missing or bad key. An optional "limits" object
    /// sets the network's limits in seconds, for a test that plays on real time:
    /// {"connect": 2, "stall": 3, "total": 8, "chat_send": 0.5}, each of them optional.
    void Load(const std::filesystem::path& file);
};
