/*
 * Starts the `standin` program as a child, waits on a pipe until it prints its ready line, and
 * ends it with this object.
 */
#include "drive/StandinProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>

#include "engine/io/Files.h"

StandinProcess::StandinProcess(const std::filesystem::path& dataFolder, bool veteran)
    : SettingsFile(dataFolder / "settings.json") {
    const std::filesystem::path program = ExecutableFolder() / "standin";
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for the stand-in");
    _pid = fork();
    if (_pid == 0) {
        // The server goes when we go, even if we crash.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        execl(program.c_str(), "standin", "--data", dataFolder.c_str(), "--client-clock", veteran ? "--veteran" : nullptr,
              nullptr);
        _exit(EXIT_FAILURE);
    }
    // While we held a writing end, read would never report the end of output if the child died
    // early.
    close(ends[1]);
    _output = ends[0];

    std::string said;
    for (char next; read(_output, &next, 1) == 1;) {
        if ((said += next).ends_with("ready\n")) return;
    }
    // A constructor that throws gets no destructor call, so the child and pipe are released here.
    Stop();
    throw std::runtime_error("the stand-in did not start: " + program.string());
}

void StandinProcess::Stop() {
    // Waiting reaps the child, which would otherwise linger as a zombie.
    if (_pid > 0 && kill(_pid, SIGTERM) == 0) waitpid(_pid, nullptr, 0);
    close(_output);
}
