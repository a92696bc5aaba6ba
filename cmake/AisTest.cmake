# ais_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [TIMEOUT <seconds>]
#              [SCALES <factors...>] [PARTS <count>])
# One Qt Test executable, registered with CTest, run offscreen in a working directory of its own.
# Each of SCALES registers it once more as <name>@<factor>, run at that QT_SCALE_FACTOR.
# PARTS splits each such run into that many tests, <run>.part1 and on, each a share of the
# program's rows (cmake/run-test-part.sh). A long program's rows then run side by side, and on
# two busy cores each part keeps within the TIMEOUT, which guards against a hang.
# A TIMEOUT above the default marks a long test: CTest starts it first (its COST), so that it does
# not run alone at the end of a run on a clean build tree, which has no times of its own yet.
# The target "all_tests" builds every test and what the tests run (scripts/test.sh builds only
# that). Tests labelled "threads" also run under ThreadSanitizer: the target "thread_tests"
# builds just those.
include(${CMAKE_CURRENT_LIST_DIR}/RefData.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Pch.cmake)
set(AIS_LSAN_SUPPRESSIONS "${PROJECT_SOURCE_DIR}/tests/lsan.supp")
set(AIS_TSAN_SUPPRESSIONS "${PROJECT_SOURCE_DIR}/tests/tsan.supp")

if(NOT TARGET thread_tests)
    add_custom_target(thread_tests)
    add_custom_target(all_tests)
endif()

# One CTest test running the command given after its name, in a working directory of its own,
# with the calling ais_add_test's environment (runEnvironment), TIMEOUT and LABELS.
function(ais_register_test test)
    set(workdir "${CMAKE_CURRENT_BINARY_DIR}/work/${test}")
    file(MAKE_DIRECTORY "${workdir}")
    add_test(NAME ${test} COMMAND ${ARGN} WORKING_DIRECTORY "${workdir}")
    set_tests_properties(${test} PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${ARG_TIMEOUT} ENVIRONMENT "${runEnvironment}")
    if(ARG_LABELS)
        set_tests_properties(${test} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()

function(ais_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT;PARTS" "SOURCES;LIBS;LABELS;SCALES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} ais_test_common Qt5::Test)
    ais_precompile_qt(${name})
    add_dependencies(all_tests ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    # Qt Test's own watchdog would end a test function at 300 s whatever the TIMEOUT: the
    # TIMEOUT is the one limit.
    math(EXPR functionTimeoutMs "${ARG_TIMEOUT} * 1000")
    # ASan's quarantine is cut from 256 MiB to 16: a window test makes and drops a window for each
    # row, and a freed block kept that long costs its page faults and cache misses, near half the
    # test's processor time. A block used just after its free is still caught.
    set(environment "QTEST_FUNCTION_TIMEOUT=${functionTimeoutMs};QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16;LSAN_OPTIONS=suppressions=${AIS_LSAN_SUPPRESSIONS}:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;TSAN_OPTIONS=suppressions=${AIS_TSAN_SUPPRESSIONS}:second_deadlock_stack=1")
    set(runs ${name})
    foreach(scale ${ARG_SCALES})
        list(APPEND runs "${name}@${scale}")
    endforeach()
    foreach(run ${runs})
        set(runEnvironment ${environment})
        if(run MATCHES "@(.+)$")
            list(APPEND runEnvironment "QT_SCALE_FACTOR=${CMAKE_MATCH_1}")
        endif()
        if(ARG_PARTS)
            foreach(part RANGE 1 ${ARG_PARTS})
                ais_register_test("${run}.part${part}" sh "${PROJECT_SOURCE_DIR}/cmake/run-test-part.sh"
                                  $<TARGET_FILE:${name}> ${part} ${ARG_PARTS})
            endforeach()
        else()
            ais_register_test(${run} ${name})
        endif()
    endforeach()
    if("threads" IN_LIST ARG_LABELS)
        add_dependencies(thread_tests ${name})
    endif()
endfunction()
