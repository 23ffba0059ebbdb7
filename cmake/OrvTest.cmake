# orv_add_qt_test(NAME SOURCES... LIBS... [LABELS ...] [TIMEOUT s] [X_DISPLAY [OPENGL]])
#
# One Qt Test executable registered with CTest. Every test runs with a private
# HOME, cache and runtime directory and working directory, so it never touches
# the developer's own database or configs.ini, and with the offscreen platform.
#
# X_DISPLAY runs it on a virtual X display (xvfb-run, the xcb platform)
# instead: for what only a window system answers - screenshots, keyboard
# focus between windows. OPENGL marks a test that renders Qt Quick there
# through Mesa's software rasteriser, which deadlocks AddressSanitizer's slow
# stack unwinder (a malloc inside libgcc's unwinder lock) and keeps
# allocations of its own until exit: such a test uses the fast unwinder
# without the leak check, which the offscreen tests keep.
function(orv_add_qt_test name)
    cmake_parse_arguments(T "X_DISPLAY;OPENGL" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
    set(run_options)
    foreach(flag X_DISPLAY OPENGL)
        if(T_${flag})
            list(APPEND run_options ${flag})
        endif()
    endforeach()
    if(T_TIMEOUT)
        list(APPEND run_options TIMEOUT ${T_TIMEOUT})
    endif()
    if(T_LABELS)
        list(APPEND run_options LABELS ${T_LABELS})
    endif()
    orv_add_qt_test_run(${name} ${name} ${run_options})
endfunction()

# orv_add_qt_test_run(NAME TARGET [ENVIRONMENT VAR=value...] [LABELS ...]
#                     [TIMEOUT s] [X_DISPLAY [OPENGL]])
#
# One more run of the test executable TARGET, registered as NAME, with the
# same isolation and the variables given: the same checks under another
# setting that must be fixed before the program starts (a screen's scale).
function(orv_add_qt_test_run name target)
    cmake_parse_arguments(T "X_DISPLAY;OPENGL" "TIMEOUT" "ENVIRONMENT;LABELS" ${ARGN})
    set(environment ${T_ENVIRONMENT})
    set(command ${CMAKE_SOURCE_DIR}/tests/support/run-isolated.sh $<TARGET_FILE:${target}>)
    if(T_X_DISPLAY)
        find_program(ORV_XVFB_RUN xvfb-run REQUIRED)
        list(APPEND environment QT_QPA_PLATFORM=xcb)
        if(T_OPENGL)
            list(APPEND environment
                 ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:fast_unwind_on_malloc=1)
        endif()
        set(command ${ORV_XVFB_RUN} -a -s "-screen 0 1920x1080x24 -dpi 96"
                    env ${environment} ${command})
    elseif(environment)
        set(command env ${environment} ${command})
    endif()
    add_test(NAME ${name} COMMAND ${command})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()
