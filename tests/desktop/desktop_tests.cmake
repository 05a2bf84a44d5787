# The desktop platform: pixel tests through the software renderer, the mixer
# on SDL's dummy driver, input, and the real game under Xvfb.
tendro_test_binary(desktop_tests ${CMAKE_CURRENT_LIST_DIR})
