#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

/// Spoils good inputs the way a broken disk, a cut connection or a careless edit would: flipped bits, cut pieces,
/// pieces of another sample spliced in, pieces repeated. The same seed gives the same spoils.
class Mutator {
public:
    Mutator(std::vector<std::string> samples, uint64_t seed) : _samples(std::move(samples)), _random(seed) {}

    /// How many cases a reader gets: a few hundred, or many more when MOSSVALE_LONG is set.
    static int Cases() { return std::getenv("MOSSVALE_LONG") ? 20'000 : 300; }

    std::string Next() {
        std::string text = Pick();
        for (int changes = _random.Range(1, 4); changes > 0; --changes) Change(text);
        return text;
    }

private:
    const std::string& Pick() { return _samples[_random.Range(0, static_cast<int>(_samples.size()))]; }

    /// A place in the text, from 0 to its size.
    size_t At(const std::string& text) { return static_cast<size_t>(_random.Range(0, static_cast<int>(text.size()) + 1)); }

    void Change(std::string& text) {
        static constexpr std::string_view Telling[] = {"\"", "{", "}", "[", "]", ",", ":", "<", ">", "/", "=", "(",
                                                       ")", "\\", "\\u", "-", "9999999999999999999", "\xff", "\xe4",
                                                       std::string_view("\0", 1), "1e309", "null", "<b>", "</color>"};
        const size_t from = At(text), length = static_cast<size_t>(_random.Range(1, 64));
        switch (_random.Range(0, 6)) {
            case 0:  // flipped bits
                if (!text.empty()) text[std::min(from, text.size() - 1)] ^= static_cast<char>(1 << _random.Range(0, 8));
                break;
            case 1:  // a piece cut out
                text.erase(from, length);
                break;
            case 2:  // cut short
                text.resize(from);
                break;
            case 3: {  // a piece of another sample
                const std::string& other = Pick();
                const size_t start = At(other);
                text.insert(from, other.substr(start, _random.Range(0, 200)));
                break;
            }
            case 4: {  // a piece repeated
                const std::string piece = text.substr(from, _random.Range(1, 40));
                for (int times = _random.Range(1, _random.Range(0, 10) == 0 ? 500 : 8); times > 0; --times)
                    text.insert(from, piece);
                break;
            }
            default:  // a character that means something to a reader
                text.insert(from, Telling[_random.Range(0, static_cast<int>(std::size(Telling)))]);
        }
    }

    std::vector<std::string> _samples;
    RandomGenerator _random;
};
