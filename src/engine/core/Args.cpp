/*
 * Words the error from the position asked for and the name of the wanted type.
 */
#include "engine/core/Args.h"

#include <fmt/core.h>

#include "engine/core/TypeName.h"

MissingArgument::MissingArgument(size_t index, const std::type_info& wanted)
    : std::runtime_error(fmt::format("argument {} is missing or is no {}", index, TypeName(wanted))) {}
