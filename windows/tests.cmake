# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-built for Windows, each test program runs whole under wine (windows/wine-run), in a
# fresh wine prefix, finding its DLLs where Qt and the compiler keep them.
get_target_property(qtcore Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(dll_dir "${qtcore}" DIRECTORY)
set(dll_dirs ${dll_dir})
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(dll_dir "${dll}" DIRECTORY)
    list(APPEND dll_dirs ${dll_dir})
endforeach()
list(JOIN dll_dirs ":" PAASZONDAG_DLL_DIRS)

# paaszondag_wine_tests(TARGET [VARIABLE=VALUE...]): test program TARGET as one test, label
# windows.
function(paaszondag_wine_tests target)
    add_test(NAME Windows.${target} COMMAND ${target})
    set_tests_properties(Windows.${target} PROPERTIES LABELS windows TIMEOUT 300
        ENVIRONMENT "PAASZONDAG_DLL_DIRS=${PAASZONDAG_DLL_DIRS};${ARGN}")
endfunction()
