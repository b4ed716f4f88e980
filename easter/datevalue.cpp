// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datevalue.h"

#include <cmath>

TDateTime EncodeDate(int y, int m, int d)
{
    if (!IsValidDate(y, m, d))
        throw EConvertError("Invalid argument to date encode");
    return DaysFromCivil(y, m, d) + UnixEpochDateValue;
}

TYmd DecodeDate(TDateTime v) noexcept
{
    return CivilFromDays(static_cast<int>(std::floor(v)) - UnixEpochDateValue);
}
