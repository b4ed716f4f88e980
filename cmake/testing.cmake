# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The tests' frameworks, and paaszondag_unit_tests, which registers a test program's cases.
if(NOT BUILD_TESTING)
    return()
endif()
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
find_package(GTest)
if(NOT GTest_FOUND)
    # No GoogleTest built for this compiler (a cross build): built here from its source, which
    # Debian ships for that (googletest, beside libgtest-dev).
    find_path(GOOGLETEST_SOURCE_DIR googletest/include/gtest/gtest.h PATHS /usr/src/googletest
              NO_CMAKE_FIND_ROOT_PATH DOC "GoogleTest's source, built for a compiler it is not installed for")
    if(NOT GOOGLETEST_SOURCE_DIR)
        message(FATAL_ERROR "GoogleTest is not found: install it (Debian: libgtest-dev), name its "
                            "source in GOOGLETEST_SOURCE_DIR, or build without tests (-DBUILD_TESTING=OFF)")
    endif()
    set(INSTALL_GTEST OFF)
    add_subdirectory(${GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
include(GoogleTest)

if(WIN32 AND CMAKE_CROSSCOMPILING)
    include(${PROJECT_SOURCE_DIR}/windows/tests.cmake)
endif()

# paaszondag_unit_tests(TARGET [VARIABLE=VALUE...]): the GoogleTest cases of test program
# TARGET, run with those variables set, label unit; cross-built for Windows, the whole
# program as one test under wine.
function(paaszondag_unit_tests target)
    if(CMAKE_CROSSCOMPILING)
        paaszondag_wine_tests(${target} ${ARGN})
        return()
    endif()
    math(EXPR limit "30 * ${PAASZONDAG_TIMEOUT_FACTOR}")
    set(properties LABELS unit TIMEOUT ${limit})
    if(ARGN)
        list(APPEND properties ENVIRONMENT "${ARGN}")
    endif()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
