/*
 * Collects pieces and values, then writes an element out until no piece or value name is left in
 * it. A use of a piece is replaced by a copy of the piece's root, with parameters filled in,
 * attributes merged and content moved to its slots; that result is expanded again, as its root may
 * be another piece. Value names are filled in only once the tag is no longer a piece. Lookups try
 * this set first, then the outer one.
 */
#include "engine/templates/Pieces.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int DeepestExpansion = 96;

/// Replaces each $name for which lookUp gives a text. Other ones stay, for a later pass.
template <class LookUp>
std::string FillIn(const std::string& text, LookUp lookUp) {
    std::string filled;
    size_t done = 0;
    for (size_t start; (start = text.find('$', done)) != std::string::npos;) {
        // A name is the longest run of letters and digits, so "$gap-2" asks for "gap", and a lone
        // "$" asks for the empty name.
        size_t end = start + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const std::string* value = lookUp(text.substr(start + 1, end - start - 1));
        filled.append(text, done, start - done).append(value ? *value : text.substr(start, end - start));
        // Continues behind the name in the source text, so an inserted value is not itself
        // searched for names.
        done = end;
    }
    return filled.append(text, done);
}

/// Moves the children that ask for a <Slot> to its place.
void FillSlots(Markup& element, std::vector<Markup>& content) {
    std::vector<Markup> children;
    for (Markup& child : element.Children) {
        if (child.Tag != "Slot") {
            FillSlots(child, content);
            children.push_back(std::move(child));
            continue;
        }
        const std::string slot = child.Take("name");
        // Content that stays is moved to the front and the matching part to the back, both in
        // their old order. The matches are then erased, so a later slot of the same name gets
        // nothing.
        const auto meant = std::ranges::stable_partition(
            content, [&](const Markup& offered) { return offered.Attributes.GetOr("slot") != slot; });
        for (Markup& offered : meant) {
            offered.Attributes.Remove("slot");
            children.push_back(std::move(offered));
        }
        content.erase(meant.begin(), meant.end());
    }
    element.Children = std::move(children);
}

bool IsSwitchedOff(Markup& element) {
    const std::string condition = element.Take("if", "true");
    return condition.empty() || condition == "false";
}

}  // namespace

std::vector<Markup> Pieces::Define(std::vector<Markup> elements) {
    std::vector<Markup> others;
    for (Markup& element : elements) {
        if (element.Tag == "Values") {
            // A later value of the same name replaces an earlier one, whereas a second piece of
            // the same name throws, even if the first is in the outer set.
            for (const auto& [name, value] : element.Attributes) _values[name] = value;
        } else if (element.Tag == "Piece") {
            const std::string name = element.Take("name");
            if (element.Children.size() != 1) throw MarkupError(element.Origin, "a piece has exactly one root");
            if (FindPiece(name)) throw MarkupError(element.Origin, name + " is defined at " + FindPiece(name)->Origin);
            // With the name taken out, the attributes left on the piece are its parameters and
            // their defaults.
            _pieces[name] = std::move(element);
        } else {
            others.push_back(std::move(element));
        }
    }
    return others;
}

const Markup* Pieces::FindPiece(const std::string& name) const {
    const auto found = _pieces.find(name);
    if (found != _pieces.end()) return &found->second;
    return _outer ? _outer->FindPiece(name) : nullptr;
}

const std::string* Pieces::FindValue(const std::string& name) const {
    const std::string* value = _values.Find(name);
    return value || !_outer ? value : _outer->FindValue(name);
}

Markup Pieces::Expand(Markup element, int depth) const {
    if (depth > DeepestExpansion) throw MarkupError(element.Origin, "a piece contains itself");
    if (const Markup* piece = FindPiece(element.Tag)) return Expand(Apply(*piece, std::move(element)), depth + 1);

    for (auto& [attribute, text] : element.Attributes) {
        text = FillIn(text, [&](const std::string& name) {
            const std::string* value = FindValue(name);
            // Piece parameters are already filled in by now, so a name that is still unknown is an
            // error. A lone "$" stays as text.
            if (!value && !name.empty()) throw MarkupError(element.Origin, "unknown value $" + name);
            return value;
        });
    }
    for (Markup& child : std::exchange(element.Children, {})) {
        // Tested before expansion, so pieces and values inside a switched-off child are never
        // looked up.
        if (!IsSwitchedOff(child)) element.Children.push_back(Expand(std::move(child), depth + 1));
    }
    return element;
}

Markup Pieces::Apply(const Markup& piece, Markup use) const {
    Values parameters = piece.Attributes;
    // Taking the parameters out of the use leaves only attributes meant for the root itself.
    for (auto& [name, value] : parameters) value = use.Take(name, value);

    Markup root = piece.Children.front();
    // Must run before the use's attributes and content come in, or names written by the user of
    // the piece would be mistaken for its parameters.
    Substitute(root, parameters);
    root.Origin = use.Origin;
    for (const auto& [attribute, text] : use.Attributes) {
        std::string& own = root.Attributes[attribute];
        // Class lists add up, while other attributes replace the root's own: "A" in the piece and
        // "B" in the use give "A B".
        own = attribute == "with" ? own + " " + text : text;
    }

    FillSlots(root, use.Children);
    // Content that no slot asked for goes behind the root's own children.
    std::ranges::move(use.Children, std::back_inserter(root.Children));
    return root;
}

void Pieces::Substitute(Markup& element, const Values& parameters) const {
    for (auto& [attribute, text] : element.Attributes) {
        text = FillIn(text, [&](const std::string& name) { return parameters.Find(name); });
    }
    for (Markup& child : element.Children) Substitute(child, parameters);
}
