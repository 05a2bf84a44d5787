# Each scenario script plays against the real binary; its first line may name
# the screen to start at ("# start: CLASS"). Exit status 0 passes. A script
# with a NAME.trace beside it must also write those trace lines, in order and
# nothing else among them: the lines that match its "# trace: REGEX" line
# (all of them when it has none).
file(GLOB TENDRO_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scenarios/*.script)
foreach(script ${TENDRO_SCENARIOS})
  get_filename_component(name ${script} NAME_WE)
  get_filename_component(dir ${script} DIRECTORY)
  file(STRINGS ${script} first LIMIT_COUNT 1)
  set(start_args "")
  if(first MATCHES "^# start: ([A-Za-z_]+)")
    set(start_args --start ${CMAKE_MATCH_1})
  endif()
  if(EXISTS ${dir}/${name}.trace)
    add_test(NAME scenario.${name}
             COMMAND ${CMAKE_COMMAND} -DTENDRO=$<TARGET_FILE:tendro> -DASSETS=${TENDRO_ASSET_DIR}
                     "-DSTART=${start_args}" -DSCRIPT=${script} -DEXPECTED=${dir}/${name}.trace
                     -DACTUAL=${CMAKE_CURRENT_BINARY_DIR}/scenario.${name}.trace
                     -P ${CMAKE_CURRENT_LIST_DIR}/scenario_trace.cmake)
  else()
    add_test(NAME scenario.${name}
             COMMAND tendro --headless --assets ${TENDRO_ASSET_DIR} ${start_args} --script ${script})
  endif()
endforeach()
