#pragma once

#include <string>
#include <typeinfo>

/// A class's name as its source spells it, without enclosing namespaces and classes.
std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = TypeName(typeid(T));
    return name;
}
