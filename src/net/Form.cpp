/*
 * Turns a request's named values into JSON, a log text or a query string. The values are variants,
 * so each format visits them with its own functor: JsonOfValue keeps their types, while
 * QueryTextOfValue flattens them to text.
 */
#include "net/Form.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/net/Http.h"

namespace {

struct JsonOfValue {
    Json operator()(const auto& value) const { return Json(value); }

    // Preferred over the generic overload for this type; each map becomes one object in the array.
    Json operator()(const std::vector<Form::TextMap>& maps) const {
        Json array = Json::Array();
        for (const Form::TextMap& map : maps) {
            Json object = Json::Object();
            for (const auto& [key, text] : map) object.Set(key, text);
            array.Add(object);
        }
        return array;
    }
};

struct QueryTextOfValue {
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(const std::string& text) const { return text; }
    // Takes what the exact overloads above do not: null and the lists.
    std::string operator()(const auto&) const { return {}; }
};

Json JsonOf(const std::vector<Form::Entry>& entries) {
    Json object = Json::Object();
    for (const auto& [key, value] : entries) object.Set(key, std::visit(JsonOfValue(), value));
    return object;
}

}  // namespace

bool Form::Has(std::string_view key) const { return std::ranges::find(_entries, key, &Entry::first) != _entries.end(); }

std::string Form::ToJson() const { return JsonOf(_entries).Dump(); }

std::string Form::ToLogText() const { return JsonOf(_entries).Remove("token").Remove("qv_sign").Dump(); }

std::string Form::AppendQueryTo(std::string url) const {
    for (const auto& [key, value] : _entries) {
        // Tested again for each entry: "a" with x = 1 and y = true becomes "a?x=1&y=True", and an
        // address that already has a query goes on with '&'.
        url += url.find('?') == std::string::npos ? '?' : '&';
        url += Http::Escape(key) + '=' + Http::Escape(std::visit(QueryTextOfValue(), value));
    }
    return url;
}
