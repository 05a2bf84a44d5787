# Each scenario script plays against the real binary. Its leading comment lines
# may name the screen to start at ("# start: CLASS"), the seed ("# seed: N")
# the window ("# window: WxH") and the settings file ("# settings: PATH";
# without it they stay in memory). Exit status 0 passes; a script with a
# NAME.expect beside it must also write the expected lines into its trace
# (check_scenario.cmake says how they match). A script that shows a script
# error says which ("# error: TEXT"): it passes when the runner stops with
# that text among its messages.
file(GLOB TENDRO_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scenarios/*.script)
foreach(script ${TENDRO_SCENARIOS})
  get_filename_component(name ${script} NAME_WE)
  file(STRINGS ${script} head LIMIT_COUNT 8)
  set(args "")
  set(error "")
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
    elseif(line MATCHES "^# settings: (.+)$")
      list(APPEND args --settings ${CMAKE_MATCH_1})
    elseif(line MATCHES "^# error: (.+)$")
      set(error "${CMAKE_MATCH_1}")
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
    if(error)
      string(REGEX REPLACE "([][+.*()^$?|])" "\\\\\\1" pattern "tendro --headless: ${error}")
      set_tests_properties(scenario.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${pattern}")
    endif()
  endif()
endforeach()
