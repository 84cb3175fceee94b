/*
 * Holds one notice as plain texts, its time included.
 */
#pragma once

#include <string>

struct NoticeData {
    std::string Time;
    std::string Title;
    std::string Content;
};
