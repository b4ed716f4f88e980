// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the year parser and compares every answer with a second,
// independently written reading of the same grammar.

#include "invoer.h"
#include "reference_year.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto got = StrToInt32(text);
    const auto want = ReferenceYear(
        std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())));
    if (got != want) {
        std::fprintf(stderr, "mismatch for \"%s\": parser %s %d, reference %s %d\n", qPrintable(text),
                     got ? "value" : "none", got.value_or(0), want ? "value" : "none", want.value_or(0));
        std::abort();
    }
    return 0;
}
