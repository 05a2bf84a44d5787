# Each scenario script plays against the real binary. Its leading comment lines
# may name the screen to start at ("# start: CLASS"), the seed ("# seed: N")
# and the window ("# window: WxH"). Exit status 0 passes; a script with a
# NAME.expect beside it must also write the expected lines into its trace
# (check_scenario.cmake says how they match).
file(GLOB TENDRO_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scenarios/*.script)
foreach(script ${TENDRO_SCENARIOS})
  get_filename_component(name ${script} NAME_WE)
  file(STRINGS ${script} head LIMIT_COUNT 8)
  set(args "")
  foreach(line ${head})
    if(NOT line MATCHES "^#")
      break()
    endif()
    if(line MATCHES "^# start: ([A-Za-z_]+)")
      list(APPEND args --start ${CMAKE_MATCH_1})
    elseif(line MATCHES "^# seed: ([0-9]+)")
      list(APPEND args --seed ${CMAKE_MATCH_1})
    elseif(line MATCHES "^# window: ([0-9]+x[0-9]+)")
      list(APPEND args --window ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(expect ${CMAKE_CURRENT_LIST_DIR}/scenarios/${name}.expect)
  if(EXISTS ${expect})
    string(REPLACE ";" "|" joined "${args}")
    add_test(NAME scenario.${name}
             COMMAND ${CMAKE_COMMAND} -DTENDRO=$<TARGET_FILE:tendro> -DASSETS=${TENDRO_ASSET_DIR} "-DARGS=${joined}"
                     -DSCRIPT=${script} -DEXPECT=${expect}
                     -DTRACE=${CMAKE_CURRENT_BINARY_DIR}/scenarios/${name}.trace
                     -P ${CMAKE_CURRENT_LIST_DIR}/check_scenario.cmake)
  else()
    add_test(NAME scenario.${name}
             COMMAND tendro --headless --assets ${TENDRO_ASSET_DIR} ${args} --script ${script})
  endif()
endforeach()
