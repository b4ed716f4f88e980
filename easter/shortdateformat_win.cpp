// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shortdateformat.h"

TShortDateFormat TShortDateFormat::User()
{
    // The user's regional setting; Qt asks Windows for its short date format on each call.
    return TShortDateFormat(QLocale::system());
}
