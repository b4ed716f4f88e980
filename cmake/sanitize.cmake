# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The sanitizer build: everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# plus the fuzz targets, which need clang's libFuzzer.
option(PAASZONDAG_SANITIZE "Build with ASan and UBSan, and the fuzz targets" OFF)
# Every test's time limit is this many times its own: sanitized code runs a few times slower.
set(PAASZONDAG_TIMEOUT_FACTOR 1)
if(PAASZONDAG_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    set(PAASZONDAG_TIMEOUT_FACTOR 4)
endif()
