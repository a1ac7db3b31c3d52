# How a folder of sources becomes a target.

# One precompiled header serves every target, so all of them must see the same definitions.
add_compile_definitions(GLM_ENABLE_EXPERIMENTAL GLM_FORCE_CTOR_INIT)
include_directories(${CMAKE_SOURCE_DIR}/src)

file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE ${ENGINE_LIBRARIES})
target_precompile_headers(precompiled PRIVATE
  <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
  <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <gmpxx.h>)

# Builds every .cpp below FOLDER (src/<name> by default) but the programs' Main files. These are object libraries:
# components register themselves from their own files, which a linker would drop from an archive.
function(add_subsystem name)
  cmake_parse_arguments(arg "" "FOLDER" "USES" ${ARGN})
  if(NOT arg_FOLDER)
    set(arg_FOLDER src/${name})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDER}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")
  add_library(${name} OBJECT ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
  target_link_libraries(${name} PUBLIC ${arg_USES})
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
