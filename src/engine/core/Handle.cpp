/*
 * Words the error by whether the handle ever pointed at an object.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

void ThrowDeadHandle(const std::type_info& type, bool wasSet) {
    throw std::logic_error(std::string(wasSet ? "use of a destroyed " : "use of an empty ") + TypeName(type));
}
