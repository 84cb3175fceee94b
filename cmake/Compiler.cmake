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
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
# This one takes every file of a united folder for a header.
add_compile_options(-Wno-subobject-linkage)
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

# Thin archives: the libraries are never shipped, so their objects need not be copied.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Compiles each folder's files as one unit, which is about four times as fast as one by one. The price is that
# file-private names must differ within a folder. (CMake's own unity files hold absolute paths, which defeats ccache.)
option(UNITE_FOLDERS "Compile each folder as one translation unit" ON)
include_directories(${PROJECT_SOURCE_DIR})

function(mossvale_unite result)
  foreach(source ${ARGN})
    cmake_path(ABSOLUTE_PATH source NORMALIZE)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    cmake_path(GET source PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER ${folder} unit)
    list(APPEND units ${unit})
    string(APPEND text_of_${unit} "#include \"${source}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES units)
  foreach(unit ${units})
    file(CONFIGURE OUTPUT units/${unit}.cpp CONTENT ${text_of_${unit}})
    list(APPEND files ${CMAKE_CURRENT_BINARY_DIR}/units/${unit}.cpp)
  endforeach()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# All .cpp files under FOLDERS but the programs' Main.cpp and those whose path matches EXCEPT.
function(mossvale_sources result)
  cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS" ${ARGN})
  list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
  endif()
  if(UNITE_FOLDERS)
    mossvale_unite(sources ${sources})
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(mossvale_library name)
  cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS;USES" ${ARGN})
  mossvale_sources(sources FOLDERS ${ARG_FOLDERS} EXCEPT ${ARG_EXCEPT})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(mossvale_program name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  add_dependencies(${name} assets)
  if(SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/KeepLibrariesLoaded.cpp)
  endif()
endfunction()
