# The host bridge against a real JVM, through the invocation API.
find_package(Java 11 REQUIRED COMPONENTS Development)

set(_jni_dir ${CMAKE_CURRENT_SOURCE_DIR}/jni)
set(_jni_java ${_jni_dir}/TestHost.java ${_jni_dir}/FaultyHost.java)
set(_jni_classes ${CMAKE_CURRENT_BINARY_DIR}/jni-classes)
add_custom_command(
  OUTPUT ${_jni_classes}/tendro/jnitest/TestHost.class ${_jni_classes}/tendro/jnitest/FaultyHost.class
  COMMAND ${Java_JAVAC_EXECUTABLE} -Xlint:all -Werror -d ${_jni_classes} ${_jni_java}
  DEPENDS ${_jni_java}
  COMMENT "Compiling the Java test hosts"
  VERBATIM)
add_custom_target(jni_test_classes DEPENDS ${_jni_classes}/tendro/jnitest/TestHost.class
                                           ${_jni_classes}/tendro/jnitest/FaultyHost.class)

file(GLOB _jni_srcs CONFIGURE_DEPENDS ${_jni_dir}/*.cpp)
add_executable(jni_tests ${_jni_srcs})
target_include_directories(jni_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_options(jni_tests PRIVATE ${TENDRO_WARNINGS})
target_compile_definitions(jni_tests PRIVATE TENDRO_JNI_CLASS_DIR="${_jni_classes}")
# Only libjvm: the AWT library FindJNI also reports is not needed.
target_link_libraries(jni_tests PRIVATE tendro_game ${JAVA_JVM_LIBRARY} GTest::gtest GTest::gtest_main
                      Threads::Threads)
get_filename_component(_jvm_dir ${JAVA_JVM_LIBRARY} DIRECTORY)
set_target_properties(jni_tests PROPERTIES BUILD_RPATH ${_jvm_dir} INSTALL_RPATH ${_jvm_dir})
add_dependencies(jni_tests jni_test_classes)
# Each test runs in its own process, so each makes its own (single) JVM.
gtest_discover_tests(jni_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120 LABELS jni)
