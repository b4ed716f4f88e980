// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A second reading of the year-text grammar, written differently from the program's on
// purpose: whole-string tests on std::string instead of a character-by-character scan,
// and limits checked by comparing digit strings instead of accumulating a value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline std::optional<std::int32_t> ReferenceYear(std::u16string_view text)
{
    std::string s;
    for (const char16_t c : text) {
        if (c > 0x7F)
            return std::nullopt;
        s.push_back(static_cast<char>(c));
    }
    std::string_view rest = s;
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    bool hex = true;
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        rest.remove_prefix(2);
    else if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X"))
        rest.remove_prefix(1);
    else
        hex = false;
    const std::string_view allowed = hex ? "0123456789abcdefABCDEF" : "0123456789";
    if (rest.empty() || rest.find_first_not_of(allowed) != std::string_view::npos)
        return std::nullopt;
    std::string digits(rest.substr(std::min(rest.find_first_not_of('0'), rest.size())));
    if (hex) {
        if (digits.size() > 8)
            return std::nullopt;
        const std::uint32_t pattern = digits.empty() ? 0 : static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
        const std::uint32_t value = negative ? ~pattern + 1 : pattern;
        return static_cast<std::int32_t>(value);
    }
    const std::string limit = negative ? "2147483648" : "2147483647";
    if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit))
        return std::nullopt;
    const long long magnitude = digits.empty() ? 0 : std::stoll(digits);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}
