/*
 * Parses XML with pugixml and copies it into a tree of Markup values that no longer needs the
 * document. The Reader indexes the line starts first, so that each element, and a parse failure
 * too, can be given a file and line.
 */
#include "engine/templates/Markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

namespace {

constexpr int DeepestNesting = 64;

class Reader {
public:
    Reader(std::string_view text, std::string_view fileName) : _fileName(fileName) {
        for (size_t at = 0; (at = text.find('\n', at)) != std::string_view::npos;) _lineStarts.push_back(++at);
    }

    std::string Origin(ptrdiff_t offset) const {
        const auto line = std::ranges::upper_bound(_lineStarts, static_cast<size_t>(offset)) - _lineStarts.begin();
        return fmt::format("{}:{}", _fileName, line);
    }

    std::vector<Markup> ReadChildren(const pugi::xml_node& parent, int depth = 0) const {
        std::vector<Markup> elements;
        for (const pugi::xml_node& child : parent.children()) {
            // This reference holds through the recursion, because the nested call fills a vector
            // of its own.
            Markup& element =
                elements.emplace_back(Markup{.Tag = child.name(), .Origin = Origin(child.offset_debug())});
            // The default parse flags already drop comments and blank text between tags, so
            // indentation does not end up here.
            if (child.type() != pugi::node_element) throw MarkupError(element.Origin, "text outside an attribute");
            // Top-level elements have depth 0, so 65 levels pass and one more throws.
            if (depth > DeepestNesting) throw MarkupError(element.Origin, "nested too deeply");
            for (const pugi::xml_attribute& attribute : child.attributes()) {
                element.Attributes[attribute.name()] = attribute.value();
            }
            element.Children = ReadChildren(child, depth + 1);
        }
        return elements;
    }

private:
    std::string_view _fileName;
    std::vector<size_t> _lineStarts{0};
};

}  // namespace

std::vector<Markup> Markup::Parse(std::string_view text, std::string_view fileName) {
    const Reader reader(text, fileName);
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw MarkupError(reader.Origin(result.offset), result.description());
    return reader.ReadChildren(document);
}

std::string Markup::Take(const std::string& attribute, const std::string& fallback) {
    std::string text = Attributes.GetOr(attribute, fallback);
    Attributes.Remove(attribute);
    return text;
}
