#pragma once

#include <string>

#include "engine/core/Singleton.h"

// Shows web pages in the system's browser.
class Browser : public Singleton<Browser> {
public:
    // The program that is given the address as its only argument.
    std::string Launcher = "xdg-open";

    // Anything but an http(s) address is logged and refused.
    bool Open(const std::string& url) const;
};
