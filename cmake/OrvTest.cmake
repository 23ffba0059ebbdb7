# orv_add_qt_test(NAME SOURCES... LIBS... [LABELS ...] [TIMEOUT s])
#
# One Qt Test executable registered with CTest. Every test runs with a private
# HOME, cache and runtime directory and working directory, so it never touches
# the developer's own database or configs.ini, and with the offscreen platform.
function(orv_add_qt_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
    add_test(NAME ${name}
             COMMAND ${CMAKE_SOURCE_DIR}/tests/support/run-isolated.sh $<TARGET_FILE:${name}>)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()
