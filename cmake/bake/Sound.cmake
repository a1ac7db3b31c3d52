# Renders each recipe of content/sound/ as a WAV file.

file(GLOB sources CONFIGURE_DEPENDS tools/bake/sound/*.cpp)
add_executable(bake-sound ${sources} src/engine/base/Strings.cpp)
target_include_directories(bake-sound PRIVATE tools)
target_link_libraries(bake-sound PRIVATE PkgConfig::pugixml)
# Unoptimised, the music alone would take most of a minute.
target_compile_options(bake-sound PRIVATE -O2 -g0)
set_target_properties(bake-sound PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bake)

file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content/sound content/sound/*.xml)
foreach(recipe ${recipes})
  string(REGEX REPLACE "xml$" "wav" clip ${DATA_DIR}/${recipe})
  add_custom_command(OUTPUT ${clip}
    COMMAND bake-sound ${CMAKE_SOURCE_DIR}/content/sound/${recipe} ${clip}
    DEPENDS bake-sound content/sound/${recipe} COMMENT "Rendering sound/${recipe}" VERBATIM)
  list(APPEND DATA_FILES ${clip})
endforeach()
