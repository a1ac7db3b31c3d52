# The programs that a build leaves beside their data.

function(add_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(${name} data)
endfunction()

add_subsystem(bench FOLDER tools/bench USES drive)
add_program(barricade-bench tools/bench/BenchMain.cpp bench)
add_executable(barricade-bare-window tools/bench/BareWindowMain.cpp)
target_link_libraries(barricade-bare-window PRIVATE PkgConfig::sdl2 PkgConfig::glesv2)
add_dependencies(barricade-bench barricade barricade-bare-window)
set_target_properties(bench barricade-bench barricade-bare-window PROPERTIES EXCLUDE_FROM_ALL ON)

add_program(barricade src/app/GameMain.cpp app)

add_subsystem(drive FOLDER tools/drive USES app)
target_include_directories(drive PUBLIC tools)
add_program(barricade-drive tools/drive/DriveMain.cpp drive)

add_program(barricade-server src/server/ServerMain.cpp server)

add_subsystem(preview FOLDER tools/preview USES engine)
add_program(barricade-preview tools/preview/PreviewMain.cpp preview)
set_target_properties(preview barricade-preview PROPERTIES EXCLUDE_FROM_ALL ON)
