// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "oneline.h"

#include <gtest/gtest.h>

namespace {

// Checks that QuotedForOneLine puts a text in double quotes and escapes quotes, backslashes,
// control characters, line separators and invisible or direction-changing characters, while other
// text, accented and Chinese letters included, stays as it is.
TEST(QuotedForOneLine, EscapesWhatWouldBreakTheLineOrSteerTheTerminal)
{
    const std::pair<const char *, const char *> cases[] = {
        {":0", R"(":0")"},
        {"", R"("")"},
        {"host.example:10.0", R"("host.example:10.0")"},
        {"caf\u00e9 \u5317", "\"caf\u00e9 \u5317\""},
        {":1\nDISPLAY=:2", R"(":1\nDISPLAY=:2")"},
        {"a\r\tb", R"("a\r\tb")"},
        {"\x1b[31m:0\x1b]0;title\x07", R"("\e[31m:0\e]0;title\x07")"},
        {"\x01\x7f", R"("\x01\x7f")"},
        {"say \"hi\" \\ there", R"("say \"hi\" \\ there")"},
        {"C1 \u009b2J", R"("C1 \x9b2J")"},
        {"line\u2028separator\u2029", R"("line\u{2028}separator\u{2029}")"},
        {"\u202eevil\u200b", R"("\u{202e}evil\u{200b}")"},
    };
    // Both sides are compared as UTF-8, which toStdString gives back.
    for (const auto &[value, quoted] : cases)
        EXPECT_EQ(QuotedForOneLine(QString::fromUtf8(value)).toStdString(), quoted) << value;
}

} // namespace
