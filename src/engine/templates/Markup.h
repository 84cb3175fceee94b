#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

/// An XML element that remembers where it was written.
struct Markup {
    std::string Tag;
    OrderedMap<std::string, std::string> Attributes;
    std::vector<Markup> Children;
    std::string Origin;  ///< "UI/UIMailPanel.xml:12"

    /// The top-level elements of a file. Throws MarkupError.
    static std::vector<Markup> Parse(std::string_view text, std::string_view fileName);

    /// Removes an attribute and gives its text, or the fallback.
    std::string Take(const std::string& attribute, const std::string& fallback = "");
};

class MarkupError : public std::runtime_error {
public:
    MarkupError(const std::string& origin, const std::string& problem) : std::runtime_error(origin + ": " + problem) {}
};
