#pragma once

#include <sys/types.h>

#include <filesystem>

/// A stand-in server of our own, on the client's clock, for as long as this object lives.
class StandinProcess {
public:
    /// Returns once the server is ready; throws if it does not come up.
    StandinProcess(const std::filesystem::path& dataFolder, bool veteran);
    StandinProcess(const StandinProcess&) = delete;
    ~StandinProcess() { Stop(); }

    const std::filesystem::path SettingsFile;

private:
    void Stop();

    pid_t _pid = 0;
    int _output = -1;
};
