# The programs that a build leaves beside their data.

function(add_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(${name} data)
endfunction()
