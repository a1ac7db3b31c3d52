# Merges content/text/[<language>/]<Table>/<Topic>.json into one file per table and language, and turns the keys of
# each English ScriptText topic into constants: generated/text/<Topic>.h, or all of them in generated/LString.h.

# It takes the few sources it needs instead of the engine, so that no compilation has to wait for the engine's.
add_executable(bake-text tools/bake/TextBaker.cpp src/core/json/JsonWriter.cpp src/core/json/Lexer.cpp
               src/engine/base/Strings.cpp src/engine/storage/Files.cpp src/engine/text/Culture.cpp
               src/engine/text/Encoding.cpp src/engine/text/NumberFormat.cpp src/engine/text/NumberParsing.cpp)
target_link_libraries(bake-text PRIVATE ${ENGINE_LIBRARIES})
target_precompile_headers(bake-text REUSE_FROM precompiled)
set_target_properties(bake-text PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bake)

set(text_dir ${CMAKE_SOURCE_DIR}/content/text)
set(header_dir ${CMAKE_BINARY_DIR}/include/generated)
file(GLOB_RECURSE topics CONFIGURE_DEPENDS ${text_dir}/*.json)

set(tables ${DATA_DIR}/ScriptText.json ${DATA_DIR}/UIPrefabText.json)
set(key_headers ${header_dir}/LString.h)
foreach(topic ${topics})
  file(RELATIVE_PATH name ${text_dir} ${topic})
  if(name MATCHES "^ScriptText/(.+)\\.json$")
    list(APPEND key_headers ${header_dir}/text/${CMAKE_MATCH_1}.h)
  elseif(name MATCHES "^([^/]+)/[^/]+/")
    list(APPEND tables ${DATA_DIR}/${CMAKE_MATCH_1}/ScriptText.json ${DATA_DIR}/${CMAKE_MATCH_1}/UIPrefabText.json)
  endif()
endforeach()
list(REMOVE_DUPLICATES tables)

add_custom_command(OUTPUT ${tables} BYPRODUCTS ${key_headers}
  COMMAND bake-text ${DATA_DIR} ${header_dir} ${text_dir} ${topics}
  DEPENDS bake-text ${topics} COMMENT "Merging the text tables" VERBATIM)
add_custom_target(texts DEPENDS ${tables})
list(APPEND DATA_FILES ${tables})

add_dependencies(client texts)
target_include_directories(client PUBLIC ${CMAKE_BINARY_DIR}/include)
