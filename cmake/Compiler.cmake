set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined")

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# The battle's numbers must come out the same everywhere, so multiplications and additions are never fused.
add_compile_options(-pthread -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 raises these inside the standard library once it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
add_link_options(-fuse-ld=mold -Wl,--as-needed)
if(SANITIZE)
  add_compile_options(-fsanitize=${SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${SANITIZE})
endif()

# Every target gets the same flags, so that one precompiled header serves them all.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
link_libraries(Threads::Threads fmt::fmt)
include_directories(src)
file(CONFIGURE OUTPUT Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <any> <array> <atomic> <charconv> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
  <memory> <mutex> <numeric> <optional> <ranges> <set> <span> <string> <unordered_map> <utility> <variant> <vector>
  <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec4.hpp>)

# All .cpp files under FOLDERS but the programs' Main.cpp and those whose path matches EXCEPT.
function(mossvale_sources result)
  cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS" ${ARGN})
  list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(mossvale_library name)
  cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS;USES" ${ARGN})
  mossvale_sources(sources FOLDERS ${ARG_FOLDERS} EXCEPT ${ARG_EXCEPT})
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/Precompiled.cpp) # TEMPORARY
  target_link_libraries(${name} PRIVATE ${ARG_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(mossvale_program name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${ARGV1} OR NOT ARG_UNPARSED_ARGUMENTS) # TEMPORARY
    add_custom_target(${name})
    return()
  endif()
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  add_dependencies(${name} assets)
endfunction()
