#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/templates/Markup.h"

/// Named snippets with parameters, from which templates are put together, and named values such as the palette.
class Pieces {
public:
    /// `outer` is searched for what this set does not define.
    explicit Pieces(const Pieces* outer = nullptr) : _outer(outer) {}

    /// Takes the <Piece> and <Values> elements, and gives the others back.
    std::vector<Markup> Define(std::vector<Markup> elements);

    /// The element with every piece and value in it written out.
    Markup Expand(Markup element) const { return Expand(std::move(element), 0); }

private:
    using Values = OrderedMap<std::string, std::string>;

    const Markup* FindPiece(const std::string& name) const;
    const std::string* FindValue(const std::string& name) const;
    Markup Expand(Markup element, int depth) const;
    Markup Apply(const Markup& piece, Markup use) const;
    void Substitute(Markup& element, const Values& parameters) const;

    const Pieces* _outer;
    std::map<std::string, Markup> _pieces;
    Values _values;
};
