// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "invoer.h"

namespace {

// The value of hex digit c, or -1.
constexpr int HexDigit(char16_t c) noexcept
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Gives 0 for an empty text, so the caller has to rule that out first.
std::optional<std::uint32_t> HexPattern(QStringView digits) noexcept
{
    std::uint32_t value = 0;
    int significant = 0;
    for (const QChar ch : digits) {
        const int d = HexDigit(ch.unicode());
        if (d < 0)
            return std::nullopt;
        if (significant > 0 || d != 0) {
            // Eight hex digits fill the 32 bits; a ninth would push the top ones out. Leading
            // zeros are not counted: 00000FA0 has three significant digits.
            if (++significant > 8)
                return std::nullopt;
            value = value * 16 + static_cast<std::uint32_t>(d);
        }
    }
    return value;
}

// The magnitude of a decimal text, or nothing past limit.
std::optional<std::int64_t> Decimal(QStringView digits, std::int64_t limit) noexcept
{
    std::int64_t value = 0;
    for (const QChar ch : digits) {
        const char16_t c = ch.unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // Checked after every digit, so value never exceeds limit before the next multiplication
        // and the 64-bit sum cannot overflow, however long the text.
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

} // namespace

// Moves i past the spaces, the sign and the prefix in that order, then hands the rest to one of
// the two digit readers. A space after the sign is therefore rejected as a non-digit.
std::optional<std::int32_t> StrToInt32(QStringView text) noexcept
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';

    bool hex = false;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    const QStringView digits = text.sliced(i);
    // Catches an empty text, a lone sign and a bare prefix, which the digit readers would take for
    // 0.
    if (digits.isEmpty())
        return std::nullopt;

    // A pattern with the top bit set comes out negative: $FFFFFFFF is -1, and -$FFFFFFFF is 1.
    if (hex) {
        const auto pattern = HexPattern(digits);
        if (!pattern)
            return std::nullopt;
        // Unsigned negation wraps like the 32-bit register the pattern stands for.
        return static_cast<std::int32_t>(negative ? 0u - *pattern : *pattern);
    }
    // The negative range reaches one further, so -2147483648 is accepted and 2147483648 is not.
    const auto magnitude = Decimal(digits, negative ? 2147483648 : 2147483647);
    if (!magnitude)
        return std::nullopt;
    // Negated while still 64 bits wide, since 2147483648 does not fit an int32_t until it has its
    // sign.
    return static_cast<std::int32_t>(negative ? -*magnitude : *magnitude);
}

std::variant<TPaasvraag, TInvoerFout> LeesInvoer(QStringView jaartekst, bool gregoriaans, bool juliaans)
{
    const auto jaar = StrToInt32(jaartekst);
    if (!jaar)
        return TInvoerFout::GeenJaartal;
    // Year 0 passes here although EncodeDate refuses it, so a caller that hands the request to
    // Pasen must expect EConvertError.
    if (*jaar > LaatstePaasjaar || *jaar < EerstePaasjaar)
        return TInvoerFout::BuitenBereik;
    // Gregorian wins if both flags are set.
    if (gregoriaans)
        return TPaasvraag{*jaar, Kalender::Gregoriaans};
    if (juliaans)
        return TPaasvraag{*jaar, Kalender::Juliaans};
    return TInvoerFout::GeenKalender;
}
