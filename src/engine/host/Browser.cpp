/*
 * Starts the launcher as a child process with the checked address as its one argument, then leaves
 * a detached thread to collect the child when it ends.
 */
#include "engine/host/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/core/Console.h"

bool Browser::Open(const std::string& url) const {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Console::Error("not a web address: {}", url);
        return false;
    }
    // posix_spawnp wants pointers to mutable characters, so both strings are copied.
    std::string program = Launcher;
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Console::Error("cannot start {}: {}", program, std::strerror(error));
        return false;
    }
    // The launcher may stay for as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // True means that the launcher was started, not that a page was shown.
    return true;
}
