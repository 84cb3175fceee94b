/*
 * Turns attribute text into typed values and copies described fields between components. A Fields
 * object collects name, address and functions from Describe, then Set parses into one field and
 * CopyFrom walks two lists in step. Text that does not fit ends in RejectField, which throws.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

// For "a/b", takes the first "a" in the subtree and searches only there for "b", at any depth. A
// later "a" is not tried.
Node* FindInScope(std::string_view path, const Node& scope) {
    const size_t slash = path.find('/');
    Node* first = scope.FindDeep(path.substr(0, slash));
    return first && slash != std::string_view::npos ? FindInScope(path.substr(slash + 1), *first) : first;
}

}  // namespace

void RejectField(std::string_view text, std::string_view expected) {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", text, expected));
}

Node& ResolveReference(std::string_view name, const Node& from) {
    if (name == ".") return const_cast<Node&>(from);
    // The nearest scope wins: a match below `from` hides one of the same name beside it.
    for (const Node* scope = &from; scope; scope = scope->Parent()) {
        if (Node* found = FindInScope(name, *scope)) return *found;
    }
    RejectField(name, "the name of a node");
}

bool FieldType<bool>::Parse(std::string_view text, const Node&) {
    if (text != "true" && text != "false") RejectField(text, "true or false");
    return text == "true";
}

Vec2 FieldType<Vec2>::Parse(std::string_view text, const Node& node) {
    const auto numbers = FieldType<std::vector<float>>::Parse(text, node);
    // An empty text gives no numbers and is rejected here, so front() and back() have an element.
    // For "5" both are that element, giving {5, 5}.
    if (numbers.size() != 1 && numbers.size() != 2) RejectField(text, "one or two numbers");
    return {numbers.front(), numbers.back()};
}

Vec4 FieldType<Vec4>::Parse(std::string_view text, const Node& node) {
    const auto numbers = FieldType<std::vector<float>>::Parse(text, node);
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) RejectField(text, "one, two or four numbers");
    // The remainder repeats a short list: "10 20" reads indices 0, 1, 0, 1 and gives {10, 20, 10,
    // 20}, while a single number is read four times.
    return {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

Color FieldType<Color>::Parse(std::string_view text, const Node&) {
    if (const auto color = Color::Parse(text)) return *color;
    RejectField(text, "a colour");
}

Fields::Fields(Component& component) : _node(component.GetNode()) { component.Describe(*this); }

bool Fields::Set(std::string_view name, std::string_view text) const {
    const auto field = std::ranges::find(_fields, name, &Field::Name);
    if (field == _fields.end()) return false;

    const auto& names = field->ValueNames;
    const auto named = std::ranges::find(names, text);
    if (!names.empty() && named == names.end()) RejectField(text, fmt::format("one of {}", fmt::join(names, ", ")));
    // A named value is parsed by its position: with {"plain", "short"}, "short" becomes "1". Such
    // a field rejects the text "1" itself.
    field->Parse(field->Value, names.empty() ? std::string(text) : std::to_string(named - names.begin()), _node);
    return true;
}

std::vector<std::string_view> Fields::CopyFrom(const Fields& source, const CloneMap& copies) const {
    std::vector<std::string_view> skipped;
    for (size_t i = 0; i < source._fields.size(); ++i) {
        const Field& from = source._fields[i];
        // Fields pair up by position. Copy is instantiated per field type, so equal pointers stand
        // for equal types, which the casts inside Copy rely on.
        if (i < _fields.size() && from.Copy == _fields[i].Copy && from.Name == _fields[i].Name) {
            from.Copy(_fields[i].Value, from.Value, copies);
        } else {
            skipped.push_back(from.Name);
        }
    }
    return skipped;
}
