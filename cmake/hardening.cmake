# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Release builds, and so the Debian package, take Debian's hardening flags: fortify, stack
# protector, PIE, relro and bindnow; and where the compiler has them the two that newer
# releases of dpkg add as well, stack clash protection and control-flow protection. The
# optimisation level is dpkg's too. Where dpkg-buildflags is missing, the same flags are
# added by hand.
option(PAASZONDAG_DPKG_BUILDFLAGS "In Release builds, add the flags of dpkg-buildflags" ON)
if(NOT PAASZONDAG_DPKG_BUILDFLAGS OR NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR WIN32)
    return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}"
                    ${DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE dpkg_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
else()
    message(STATUS "dpkg-buildflags not found: adding Debian's hardening flags by hand")
    set(dpkg_CPPFLAGS "-Wdate-time -D_FORTIFY_SOURCE=2")
    set(dpkg_CXXFLAGS "-g -O2 -fstack-protector-strong -Wformat -Werror=format-security")
    set(dpkg_LDFLAGS "-Wl,-z,relro -Wl,-z,now")
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
endif()
# Neither folder's name gets into the program, so the same commit builds the same bytes
# wherever it is built; dpkg maps only the source folder.
string(APPEND CMAKE_CXX_FLAGS " ${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS}"
       " -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${dpkg_LDFLAGS}")
set(CMAKE_CXX_FLAGS_RELEASE "-DNDEBUG")
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "have${flag}" have)
    check_cxx_compiler_flag(${flag} ${have})
    if(${have} AND NOT CMAKE_CXX_FLAGS MATCHES "${flag}")
        string(APPEND CMAKE_CXX_FLAGS " ${flag}")
    endif()
endforeach()
