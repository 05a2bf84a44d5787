# Each scenario script plays against the real binary; its first line may name
# the screen to start at ("# start: CLASS"). Exit status 0 passes.
file(GLOB TENDRO_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scenarios/*.script)
foreach(script ${TENDRO_SCENARIOS})
  get_filename_component(name ${script} NAME_WE)
  file(STRINGS ${script} first LIMIT_COUNT 1)
  set(start_args "")
  if(first MATCHES "^# start: ([A-Za-z_]+)")
    set(start_args --start ${CMAKE_MATCH_1})
  endif()
  add_test(NAME scenario.${name}
           COMMAND tendro --headless --assets ${TENDRO_ASSET_DIR} ${start_args} --script ${script})
endforeach()
