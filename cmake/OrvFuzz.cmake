# orv_add_fuzz_target(NAME SOURCES... [QT] SEEDS dir [DEPENDS ...] [ARGS ...]
#                     [LABELS ...] [TIMEOUT s])
#
# One libFuzzer target, compiled by clang whatever compiler builds the rest
# (libFuzzer comes with clang only), straight from the listed sources, with
# AddressSanitizer and UndefinedBehaviorSanitizer. QT adds QtCore's headers and
# library for sources that need them. CTest runs it in a throw-away directory
# with the files of the checked-in seed folder as its first inputs (given by
# -seed_inputs, so the run never writes into the source tree) and ARGS, such
# as -runs or -max_total_time. Crashing inputs are kept beside the binary.
# Without clang the target is left out with a warning.
function(orv_add_fuzz_target name)
    cmake_parse_arguments(F "QT" "SEEDS;TIMEOUT" "SOURCES;DEPENDS;ARGS;LABELS" ${ARGN})
    find_program(ORV_FUZZ_CXX NAMES clang++-14 clang++)
    if(NOT ORV_FUZZ_CXX)
        message(WARNING "ORV_FUZZ is on but no clang++ was found: ${name} is not built")
        return()
    endif()

    set(binary ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set(qt_flags)
    if(F_QT)
        set(qt_flags -fPIC
            "-I$<JOIN:$<TARGET_PROPERTY:Qt5::Core,INTERFACE_INCLUDE_DIRECTORIES>,$<SEMICOLON>-I>"
            $<TARGET_FILE:Qt5::Core>)
    endif()
    add_custom_command(
        OUTPUT ${binary}
        COMMAND ${ORV_FUZZ_CXX} -std=c++17 -g -O1 -Wall -Wextra
                -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
                -I${CMAKE_SOURCE_DIR}/src ${F_SOURCES} ${qt_flags} -o ${binary}
        DEPENDS ${F_SOURCES} ${F_DEPENDS}
        COMMAND_EXPAND_LISTS
        VERBATIM
        COMMENT "Building the fuzz target ${name} with ${ORV_FUZZ_CXX}")
    add_custom_target(${name}_build ALL DEPENDS ${binary})

    file(GLOB seeds CONFIGURE_DEPENDS ${F_SEEDS}/*)
    list(FILTER seeds EXCLUDE REGEX "README")
    if(NOT seeds)
        message(FATAL_ERROR "${name}: no seed inputs in ${F_SEEDS}")
    endif()
    list(JOIN seeds "," seed_list)

    set(artifacts ${CMAKE_CURRENT_BINARY_DIR}/${name}-artifacts)
    file(MAKE_DIRECTORY ${artifacts})
    add_test(NAME ${name}
             COMMAND ${CMAKE_SOURCE_DIR}/tests/support/run-isolated.sh ${binary}
                     -seed_inputs=${seed_list} -artifact_prefix=${artifacts}/ ${F_ARGS})
    if(NOT F_TIMEOUT)
        set(F_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${F_TIMEOUT} LABELS "${F_LABELS};fuzz")
endfunction()
