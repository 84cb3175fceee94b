#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// A program's options and operands.
class CommandLine {
public:
    /// Throws on an option that is in neither list, or that lacks its value.
    CommandLine(int argc, char** argv, std::initializer_list<std::string_view> withValue,
                std::initializer_list<std::string_view> switches);

    bool Has(const std::string& option) const { return _options.contains(option); }
    std::string Value(const std::string& option, const std::string& fallback = "") const {
        return Has(option) ? _options.at(option) : fallback;
    }

    std::vector<std::string> Operands;

private:
    std::map<std::string, std::string> _options;
};
