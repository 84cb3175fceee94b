/*
 * Sorts the program's words into options and operands in one pass, skipping the program name.
 */
#include "engine/core/CommandLine.h"

#include <stdexcept>

#include "engine/core/Lists.h"

CommandLine::CommandLine(int argc, char** argv, std::initializer_list<std::string_view> withValue,
                         std::initializer_list<std::string_view> switches) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (Contains(withValue, word)) {
            // The next word is taken as the value even if it starts with dashes.
            if (++i == argc) throw std::runtime_error(word + " needs a value");
            _options[word] = argv[i];
        } else if (Contains(switches, word)) {
            _options[word] = "";
        } else if (word.starts_with("--")) {
            throw std::runtime_error("unknown option " + word);
        } else {
            // Words with a single dash land here too, unless they are listed.
            Operands.push_back(word);
        }
    }
}
