/*
 * Holds a library value behind a shared pointer, so that copies, and parts read out of a
 * container, share one tree until somebody writes. Set, Remove and Add change the tree only
 * through Edit, which first clones what is shared. Parse feeds the library's parser into a builder
 * that limits nesting, and turns failures into an absent value. Member and element lookups go
 * through Unwrapped, so a string that holds JSON reads like its content.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/Lists.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"

namespace {

// Copying and writing recurse, so a peer must not choose the depth.
constexpr int DeepestNesting = 100;

/// The library's own builder, refusing what is nested too deeply as soon as it meets it. (The library's parser with
/// a callback could do this too, but it looks through the whole array each time one of its objects ends.)
class DepthLimitedBuilder {
public:
    using Value = nlohmann::ordered_json;

    explicit DepthLimitedBuilder(Value& root) : _builder(root) {}

    bool null() { return Check() && _builder.null(); }
    bool boolean(bool flag) { return Check() && _builder.boolean(flag); }
    bool number_integer(Value::number_integer_t whole) { return Check() && _builder.number_integer(whole); }
    bool number_unsigned(Value::number_unsigned_t whole) { return Check() && _builder.number_unsigned(whole); }
    bool number_float(Value::number_float_t real, const Value::string_t& text) {
        return Check() && _builder.number_float(real, text);
    }
    bool string(Value::string_t& text) { return Check() && _builder.string(text); }
    bool binary(Value::binary_t& bytes) { return Check() && _builder.binary(bytes); }
    bool start_object(std::size_t size) { return Open() && _builder.start_object(size); }
    bool key(Value::string_t& key) { return Check() && _builder.key(key); }
    bool end_object() { return Close() && _builder.end_object(); }
    bool start_array(std::size_t size) { return Open() && _builder.start_array(size); }
    bool end_array() { return Close() && _builder.end_array(); }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        // The library's builder throws the error here, which takes malformed text to the catch in
        // Parse.
        return _builder.parse_error(position, token, error);
    }

private:
    /// Whatever stands inside more containers than that.
    bool Check() const {
        // A 101st container may still open, at depth 100, but anything inside it finds depth 101
        // and throws.
        if (_depth > DeepestNesting) throw std::runtime_error("JSON is nested too deeply");
        return true;
    }
    bool Open() {
        Check();
        ++_depth;
        return true;
    }
    bool Close() {
        --_depth;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Value> _builder;
    int _depth = 0;
};

}  // namespace

// Holds a null value, unlike the default constructor, which holds no value at all.
Json::Json(std::nullptr_t) : _value(std::make_shared<Value>()) {}
Json::Json(bool flag) : _value(std::make_shared<Value>(flag)) {}
Json::Json(int64_t whole) : _value(std::make_shared<Value>(whole)) {}
Json::Json(double real) : _value(std::make_shared<Value>(real)) {}
// Through its shortest text, so that 0.1f is written as 0.1.
Json::Json(float real) : Json(ParseNumber<double>(fmt::format("{}", real)).value_or(0)) {}
Json::Json(std::string_view text) : _value(std::make_shared<Value>(text)) {}

Json Json::Array() { return Own(Value::array()); }

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Own(Value::object());
    // A repeated key keeps its first place and takes the last value.
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Parse(std::string_view text, std::string* error) {
    try {
        Value value;
        DepthLimitedBuilder builder(value);
        Value::sax_parse(text, &builder);
        return Own(std::move(value));
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
        // The half-built value is dropped, so callers never see part of a document.
        return {};
    }
}

bool Json::IsNull() const { return _value && _value->is_null(); }
bool Json::IsBool() const { return _value && _value->is_boolean(); }
bool Json::IsNumber() const { return _value && _value->is_number(); }
bool Json::IsString() const { return _value && _value->is_string(); }
bool Json::IsArray() const { return _value && _value->is_array(); }
bool Json::IsObject() const { return _value && _value->is_object(); }

Json Json::operator[](std::string_view key) const {
    const Json object = Unwrapped();
    if (!object.IsObject()) return {};
    const auto found = object._value->find(std::string(key));
    // The result shares ownership of the tree, so it outlives the local object, even one just
    // parsed from text.
    return found == object._value->end() ? Json() : object.Inner(*found);
}

std::vector<Json> Json::Elements() const {
    const Json array = Unwrapped();
    if (!array.IsArray()) return {};
    return Map(*array._value, [&](const Value& element) { return array.Inner(element); });
}

std::vector<Json::Member> Json::Members() const {
    const Json object = Unwrapped();
    std::vector<Member> members;
    if (!object.IsObject()) return members;
    for (const auto& member : object._value->items()) members.emplace_back(member.key(), object.Inner(member.value()));
    return members;
}

// Text is parsed, true and false count as 1 and 0, and null, absent values, arrays and objects
// give nothing.
std::optional<int64_t> Json::TryLong() const {
    if (IsString()) return ParseNumber<int64_t>(AsText());
    if (IsBool()) return _value->get<bool>() ? 1 : 0;
    if (!IsNumber()) return std::nullopt;
    if (_value->is_number_float()) return Saturate<int64_t>(RoundHalfToEven(_value->get<double>()));
    // Whole numbers above the signed 64-bit range are refused here, as the conversion below would
    // turn them negative.
    if (_value->is_number_unsigned() && !std::in_range<int64_t>(_value->get<uint64_t>())) return std::nullopt;
    return _value->get<int64_t>();
}

int Json::AsInt(int fallback) const {
    const int64_t whole = AsLong(fallback);
    // 3000000000 gives the fallback rather than a truncated number.
    return std::in_range<int>(whole) ? static_cast<int>(whole) : fallback;
}

double Json::AsDouble(double fallback) const {
    // Booleans get no special case here: true becomes the text "true", which is no number, and so
    // gives the fallback, while TryLong makes it 1.
    return IsNumber() ? _value->get<double>() : ParseNumber<double>(AsText()).value_or(fallback);
}

bool Json::AsBool(bool fallback) const {
    const std::string text = AsText();
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
    // The fallback travels as 1 or 0 and comes back through the comparison. Numbers count as true
    // unless zero, so 0.5 is true.
    return AsDouble(fallback ? 1 : 0) != 0;
}

std::string Json::AsText() const {
    if (!HasValue()) return "";
    return IsString() ? _value->get<std::string>() : Dump();
}

std::vector<int> Json::AsIntList() const {
    // Elements that cannot be read become 0, so positions in the list still match the array.
    return Map(Elements(), [](const Json& element) { return element.AsInt(); });
}

std::vector<std::string> Json::AsTextList() const { return Map(Elements(), &Json::AsText); }

Json& Json::Set(std::string_view key, const Json& value) {
    // Copied before this value changes, because the argument may be this very object or a part of
    // it. An absent value is stored as null.
    Value copy = value._value ? *value._value : Value();
    if (!IsObject()) *this = Own(Value::object());
    Edit()[std::string(key)] = std::move(copy);
    return *this;
}

Json& Json::Remove(std::string_view key) {
    if (IsObject()) Edit().erase(std::string(key));
    return *this;
}

Json& Json::Add(const Json& element) {
    Value copy = element._value ? *element._value : Value();
    if (!IsArray()) *this = Array();
    Edit().push_back(std::move(copy));
    return *this;
}

// Invalid UTF-8 is written as the replacement character, where the library's default would throw.
std::string Json::Dump() const { return _value ? _value->dump(-1, ' ', false, Value::error_handler_t::replace) : "null"; }

bool Json::operator==(const Json& other) const {
    // Two absent values are equal, but an absent one never equals null.
    return _value && other._value ? *_value == *other._value : _value == other._value;
}

Json Json::Own(Value value) {
    Json json;
    json._value = std::make_shared<Value>(std::move(value));
    return json;
}

Json Json::Inner(const Value& inner) const {
    Json json;
    // Points at the inner value but counts as an owner of the whole tree, which keeps it alive
    // without a copy. The const_cast relies on writers going through Edit, which clones while
    // another owner exists.
    json._value = std::shared_ptr<Value>(_value, const_cast<Value*>(&inner));
    return json;
}

// Unwraps one layer only. A string that is not JSON becomes absent, so lookups in it find nothing.
Json Json::Unwrapped() const { return IsString() ? Parse(AsText()) : *this; }

// Needs a value to be present; the callers make sure of that by checking or replacing it first.
Json::Value& Json::Edit() {
    // For a part of a larger tree this clones just that part, so changing an element never changes
    // the array it was read from.
    if (_value.use_count() > 1) _value = std::make_shared<Value>(*_value);
    return *_value;
}
