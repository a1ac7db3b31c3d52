# Rasterises content/art: every folder becomes an atlas, except Pictures, whose files stay single pictures.
# The GPU always gets these atlases at full detail: the world draws Effects in perspective, and the portraits, quality
# frames and cards are shown larger than drawn. The rest is drawn only by the UI, at its own size or smaller. The cards
# have an atlas of their own because only a new hero's dialog shows them: the frames and badges are in sight far more.
set(FULL_DETAIL_ATLASES Cards Effects HeroIcon Quality)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ART_DIR ${CMAKE_SOURCE_DIR}/content/art)

add_executable(pack-atlas tools/bake/PackAtlas.cpp)
target_link_libraries(pack-atlas PRIVATE PkgConfig::stb PkgConfig::pugixml)
target_compile_options(pack-atlas PRIVATE -O2)
set_target_properties(pack-atlas PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bake)

function(rasterise drawing png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${RSVG_CONVERT} --stylesheet ${ART_DIR}/style.css --output ${png} ${ART_DIR}/${drawing}
    DEPENDS ${ART_DIR}/${drawing} ${ART_DIR}/style.css COMMENT "Drawing art/${drawing}" VERBATIM)
endfunction()

function(bake_atlas atlas)
  file(GLOB drawings CONFIGURE_DEPENDS RELATIVE ${ART_DIR} ${ART_DIR}/${atlas}/*.svg)
  foreach(drawing ${drawings})
    string(REGEX REPLACE "svg$" "png" png ${CMAKE_BINARY_DIR}/bake/art/${drawing})
    rasterise(${drawing} ${png})
    list(APPEND sprites ${ART_DIR}/${drawing} ${png})
  endforeach()
  set(scale --ui)
  if(atlas IN_LIST FULL_DETAIL_ATLASES)
    set(scale)
  endif()
  add_custom_command(OUTPUT ${DATA_DIR}/${atlas}.png ${DATA_DIR}/${atlas}.atlas
    COMMAND pack-atlas ${scale} ${DATA_DIR}/${atlas} ${sprites}
    DEPENDS pack-atlas ${sprites} COMMENT "Packing atlas ${atlas}" VERBATIM)
endfunction()

file(GLOB drawings CONFIGURE_DEPENDS RELATIVE ${ART_DIR} ${ART_DIR}/*/*.svg)
list(TRANSFORM drawings REPLACE "/.*" "" OUTPUT_VARIABLE atlases)
list(REMOVE_DUPLICATES atlases)
list(REMOVE_ITEM atlases Pictures)
foreach(atlas ${atlases})
  bake_atlas(${atlas})
  list(APPEND DATA_FILES ${DATA_DIR}/${atlas}.png ${DATA_DIR}/${atlas}.atlas)
endforeach()

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${ART_DIR}/Pictures ${ART_DIR}/Pictures/*.svg)
foreach(picture ${pictures})
  string(REGEX REPLACE "svg$" "png" png ${DATA_DIR}/${picture})
  rasterise(Pictures/${picture} ${png})
  list(APPEND DATA_FILES ${png})
endforeach()
