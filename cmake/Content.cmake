# Turns content/ into data/ beside the programs, one rule per file so that a change rebuilds only itself.

set(DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(DATA_FILES)

foreach(folder config tables views world shaders)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content/${folder} content/${folder}/*)
  # The client configuration ships only enciphered: see bake/ClientConfig.cmake.
  list(FILTER files EXCLUDE REGEX "^ClientConfig")
  foreach(file ${files})
    add_custom_command(OUTPUT ${DATA_DIR}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/content/${folder}/${file} ${DATA_DIR}/${file}
      DEPENDS content/${folder}/${file} COMMENT "Copying ${folder}/${file}" VERBATIM)
    list(APPEND DATA_FILES ${DATA_DIR}/${file})
  endforeach()
endforeach()

# Each of these bakes one kind of content and adds its outputs to DATA_FILES.
file(GLOB bakers CONFIGURE_DEPENDS cmake/bake/*.cmake)
foreach(baker ${bakers})
  include(${baker})
endforeach()

add_custom_target(data ALL DEPENDS ${DATA_FILES})
