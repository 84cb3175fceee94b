/*
 * Turns markup into a flat list of characters that each carry their full style. The text is cut
 * into tokens, tags without a partner are turned back into text, and a stack of styles then
 * follows the tags that remain. Malformed markup raises no error but shows as written. Plain skips
 * all this, and Literal escapes text so that Parse gives it back unchanged.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <utility>

#include "engine/core/Text.h"

namespace {

/// Stands for a "<" that opens no tag.
constexpr std::string_view LessThan = "<lt>";
// Counts both brackets. It also keeps a stray "<" from searching the whole remaining text for its
// end.
constexpr size_t LongestTag = 24;

struct Token {
    enum class Kind { Text, Open, Close };

    std::string_view Source;
    Kind Type = Kind::Text;
    std::string_view Name{};
    std::optional<Color> Ink{};
};

std::optional<Token> ReadTag(std::string_view markup) {
    const size_t end = markup.substr(0, LongestTag).find('>');
    if (!markup.starts_with('<') || end == std::string_view::npos) return std::nullopt;
    const std::string_view source = markup.substr(0, end + 1);
    const std::string_view body = markup.substr(1, end - 1);

    if (source == LessThan) return Token{source};
    if (body == "b" || body == "u") return Token{source, Token::Kind::Open, body};
    if (body == "/b" || body == "/u" || body == "/color") return Token{source, Token::Kind::Close, body.substr(1)};
    if (!body.starts_with("color=")) return std::nullopt;
    // Quotes are dropped, so the colour may be written with or without them. If it does not parse,
    // the whole tag becomes text.
    const auto ink = Color::Parse(Replace(body.substr(body.find('=') + 1), "\"", ""));
    return ink ? std::optional(Token{source, Token::Kind::Open, "color", ink}) : std::nullopt;
}

std::vector<Token> Tokenize(std::string_view markup) {
    std::vector<Token> tokens;
    while (!markup.empty()) {
        // The search starts at 1, so a "<" that opens no tag is consumed with the words behind it
        // and the loop always advances: "1 < 2" gives "1 " and "< 2".
        tokens.push_back(ReadTag(markup).value_or(Token{markup.substr(0, markup.find('<', 1))}));
        markup.remove_prefix(tokens.back().Source.size());
    }
    return tokens;
}

/// A closing tag pairs with the nearest open tag of its name. Tags left open in between become text.
void DemoteUnbalanced(std::vector<Token>& tokens) {
    std::vector<Token*> open;
    for (Token& token : tokens) {
        // Every token becomes text first and gets its kind back only when its pair is found.
        const Token::Kind kind = std::exchange(token.Type, Token::Kind::Text);
        if (kind == Token::Kind::Open) open.push_back(&token);
        if (kind != Token::Kind::Close) continue;

        const auto partner = std::ranges::find(open.rbegin(), open.rend(), token.Name, &Token::Name);
        if (partner == open.rend()) continue;
        (*partner)->Type = Token::Kind::Open;
        token.Type = Token::Kind::Close;
        // Drops the partner and all that was opened after it. For open b, open u, close b, close
        // u, the b pair holds, and both u tags stay text because the second finds no partner.
        open.erase(std::prev(partner.base()), open.end());
    }
}

void Append(StyledText& text, std::string_view words, StyledCharacter style) {
    for (const char32_t code : DecodeUtf8(words)) {
        style.Code = code;
        text.push_back(style);
    }
}

StyledCharacter Within(const Token& tag, StyledCharacter style) {
    // The innermost colour wins, while bold and underline carry on from the enclosing style.
    if (tag.Ink) style.Ink = tag.Ink;
    style.Bold |= tag.Name == "b";
    style.Underline |= tag.Name == "u";
    return style;
}

}  // namespace

StyledText RichText::Parse(std::string_view markup) {
    std::vector<Token> tokens = Tokenize(markup);
    DemoteUnbalanced(tokens);

    StyledText text;
    // The default style lies at the bottom. Tags are balanced by now, so closing one never removes
    // it.
    std::vector<StyledCharacter> styles(1);
    for (const Token& token : tokens) {
        switch (token.Type) {
            case Token::Kind::Open: styles.push_back(Within(token, styles.back())); break;
            case Token::Kind::Close: styles.pop_back(); break;
            case Token::Kind::Text: Append(text, token.Source == LessThan ? "<" : token.Source, styles.back()); break;
        }
    }
    return text;
}

StyledText RichText::Plain(std::string_view text) {
    StyledText plain;
    Append(plain, text, {});
    return plain;
}

std::string RichText::Literal(std::string_view text) { return Replace(text, "<", LessThan); }
