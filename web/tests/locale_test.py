# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The feast days in the short date format of the browser's language, as Qt's locale data
gives it (M/d/yy where Qt knows no format for the language): the browser started with the
first language, the page asked for 2024's feast days; then, for each further language, the
browser's language changed, the page reloaded and asked again.
usage: locale_test.py PAGE LANGUAGE PATTERN [LANGUAGE PATTERN...]"""

import datetime

import page

FEASTS = [("Aswoensdag", datetime.date(2024, 2, 14)), ("Hemelvaartsdag", datetime.date(2024, 5, 9)),
          ("Pinkstermaandag", datetime.date(2024, 5, 20)), ("Sacrementsdag", datetime.date(2024, 5, 30))]


def listing(p, language, pattern):
    languages = p.js("return navigator.languages")
    page.check(languages[:1] == [language], f"the page's navigator.languages is {languages}, not [{language!r}]")
    p.type("2024")
    p.keys("b", alt=True)
    p.keys("a", alt=True)
    expected = ["Paaszondag in het jaar 2024 is de 31de Maart.", "-" * 23,
                *(f"{label}: {page.short_date(date, pattern)}" for label, date in FEASTS)]
    lines = page.wait_for(lambda: len(lines := p.memo()) > 1 and lines, f"{language}: the feast days")
    page.check(lines == expected, f"{language}: the output area holds {lines}, not {expected}")
    print(f"{language} ({pattern}): {lines[2]}")


def test(folder, language, pattern, *more):
    with page.serve(folder) as (origin, _), page.browser(origin, language) as p:
        listing(p, language, pattern)
        # The language changed under an open page: through Chromium's DevTools only.
        page.check(not more or page.ENGINE == "chromium", f"a language changed on reload in {page.ENGINE}")
        for language, pattern in zip(more[::2], more[1::2]):
            p.cdp("Network.setUserAgentOverride", userAgent=p.js("return navigator.userAgent"),
                  acceptLanguage=language)
            p.load(reload=True)
            listing(p, language, pattern)


page.main(test)
