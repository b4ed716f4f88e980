# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The web page's baselines, linked as the program is (its link options copied), each in a page
# of its own with the same loader, start and policy: the empty window of bench/bare_window.cpp,
# and the floor of bench/floor_window.cpp, the program's window in plain Qt code without its
# pictures, font or logic. PAASZONDAG_WEB_BENCH_LINK_FLAGS, after the targets' own, tries other
# link flags on all three.
get_target_property(paaszondag_link_options paaszondag LINK_OPTIONS)
separate_arguments(bench_flags UNIX_COMMAND "${PAASZONDAG_WEB_BENCH_LINK_FLAGS}")
target_link_options(paaszondag PRIVATE ${bench_flags})
file(READ ${CMAKE_BINARY_DIR}/paaszondag.html page)
foreach(baseline bare floor)
    add_executable(${baseline}_window ${PROJECT_SOURCE_DIR}/bench/${baseline}_window.cpp)
    target_link_libraries(${baseline}_window PRIVATE Qt6::Widgets embind)
    set_target_properties(${baseline}_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    target_link_options(${baseline}_window PRIVATE ${paaszondag_link_options} ${bench_flags})
    # The program's page, as web/release.py takes it; web/bench/build.sh makes a release of
    # each, with the baseline's .js and .wasm in the program's place.
    string(REPLACE "<title>Morvaldi</title>" "<title>${baseline}</title>" baseline_page "${page}")
    file(WRITE ${CMAKE_BINARY_DIR}/${baseline}_window.html "${baseline_page}")
endforeach()
