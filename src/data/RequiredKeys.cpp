/*
 * Compares a server object with a list of keys, going through the whole list so that one call
 * reports every gap.
 */
#include "data/RequiredKeys.h"

#include "engine/core/Console.h"
#include "engine/core/Json.h"

bool CheckKeys(const Json& object, std::string_view what, std::initializer_list<std::string_view> keys) {
    bool complete = true;
    for (const std::string_view key : keys) {
        if (object.Has(key)) continue;
        Console::Error("{0} 数据缺失，参数[{1}] 等待后端添加", what, key);
        complete = false;
    }
    return complete;
}
