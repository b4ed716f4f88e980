# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The web page's baseline: the empty window of bench/bare_window.cpp, linked as the program is
# (its link options copied), in a page of its own with the same loader, start and policy.
# PAASZONDAG_WEB_BENCH_LINK_FLAGS, after both targets' own, tries other link flags on both.
add_executable(bare_window ${PROJECT_SOURCE_DIR}/bench/bare_window.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Widgets embind)
set_target_properties(bare_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
get_target_property(paaszondag_link_options paaszondag LINK_OPTIONS)
target_link_options(bare_window PRIVATE ${paaszondag_link_options})
separate_arguments(bench_flags UNIX_COMMAND "${PAASZONDAG_WEB_BENCH_LINK_FLAGS}")
foreach(target paaszondag bare_window)
    target_link_options(${target} PRIVATE ${bench_flags})
endforeach()
# The program's page, as web/release.py takes it; web/bench/build.sh makes a release of each,
# the baseline's with bare_window.js and .wasm in the program's place.
file(READ ${CMAKE_BINARY_DIR}/paaszondag.html page)
string(REPLACE "<title>Morvaldi</title>" "<title>Bare</title>" page "${page}")
file(WRITE ${CMAKE_BINARY_DIR}/bare_window.html "${page}")
