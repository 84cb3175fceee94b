#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

/// A small map that iterates in insertion order. Like a vector's, its elements move when it changes.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    Value& operator[](const Key& key) {
        if (Value* found = Find(key)) return *found;
        return _entries.emplace_back(key, Value()).second;
    }

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        return found == _entries.end() ? nullptr : &found->second;
    }

    Value GetOr(const Key& key, Value fallback = Value()) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    bool Remove(const Key& key) {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        if (found == _entries.end()) return false;
        _entries.erase(found);
        return true;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Entry& entry : _entries) values.push_back(entry.second);
        return values;
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};
