# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Years in both calendars, as a user asks for them in the page: the year typed, the
calendar chosen with the keyboard or the mouse, the Easter button pressed with Alt+B or a
click, the sentence read back; then Alt+A and the separator with the four feast days in the
browser language's short date format (nl-NL: dd-MM-yyyy)."""

import datetime

import page

# year, calendar, how it is chosen, how the button is pressed, Easter (month, day).
CASES = [
    (2024, "G", "keys", "alt", (3, 31)),
    (2024, "J", "keys", "alt", (4, 22)),
    (2025, "J", "mouse", "click", (4, 7)),
    (2025, "G", "mouse", "alt", (4, 20)),
    (1981, "G", "keys", "alt", (4, 19)),
    (1954, "G", "keys", "click", (4, 18)),
    (2285, "G", "keys", "alt", (3, 22)),
    (1, "J", "keys", "alt", (3, 27)),
    (1, "G", "mouse", "alt", (4, 1)),
    (4000, "G", "keys", "alt", (4, 9)),
    (4000, "J", "mouse", "alt", (4, 16)),
    (1900, "J", "keys", "alt", (4, 9)),
    (1900, "G", "keys", "alt", (4, 15)),
]
MONTHS = {3: "Maart", 4: "April"}
FEASTS = [("Aswoensdag", -46), ("Hemelvaartsdag", 39), ("Pinkstermaandag", 50), ("Sacrementsdag", 60)]


def julian_day(year, month, day):
    """The day number of a Julian calendar date."""
    a = (14 - month) // 12
    y, m = year + 4800 - a, month + 12 * a - 3
    return day + (153 * m + 2) // 5 + 365 * y + y // 4 - 32083


def julian_date(number):
    c = number + 32082
    d = (4 * c + 3) // 1461
    e = c - 1461 * d // 4
    m = (5 * e + 2) // 153
    return datetime.date(d - 4800 + m // 10, m + 3 - 12 * (m // 10), e - (153 * m + 2) // 5 + 1)


def feast_day(calendar, year, month, day, days):
    """The day that many days after Easter, counted in Easter's calendar, as the desktop
    program lists it (after a Julian 1900 with the Julian leap day: Ash Wednesday is the
    23rd of February)."""
    if calendar == "J":
        return julian_date(julian_day(year, month, day) + days)
    return datetime.date(year, month, day) + datetime.timedelta(days=days)


def choose(p, calendar, how, current):
    """Selects the calendar: with the mouse on its button, or from the year field with Tab
    to the selected one and an arrow key to the other."""
    if how == "mouse":
        p.click(*(page.GREGORIAANS if calendar == "G" else page.JULIAANS))
    else:
        p.keys("TAB")
        if calendar != current:
            p.keys("DOWN" if calendar == "J" else "UP")


# Before any year, the feast days around day 0, 30 December 1899.
BEFORE_ANY_YEAR = ["-" * 23, "Aswoensdag: 14-11-1899", "Hemelvaartsdag: 07-02-1900",
                   "Pinkstermaandag: 18-02-1900", "Sacrementsdag: 28-02-1900"]


def test(folder):
    with page.serve(folder) as (origin, _), page.browser(origin, "nl-NL") as p:
        current = "G"
        for index, (year, calendar, how, press, (month, day)) in enumerate(CASES):
            # Right after the start the year field has the focus; the feast days come before
            # any year, too.
            if index:
                p.set_year(str(year))
            else:
                p.type(str(year))
                p.keys("a", alt=True)
                page.wait_for(lambda: p.memo() == BEFORE_ANY_YEAR, "the feast days before any year")
                p.click(*page.EDIT1)
            choose(p, calendar, how, current)
            current = calendar
            if press == "alt":
                p.keys("b", alt=True)
            else:
                p.click(*page.BUTTON1)
            sentence = f"Paaszondag in het jaar {year} is de {day}de {MONTHS[month]}."
            case = f"{year} {calendar} ({how}, {press})"
            page.wait_for(lambda: p.memo() == [sentence], f"{case}: the output area holding {sentence!r}")
            p.keys("a", alt=True)
            feasts = [f"{label}: {page.short_date(feast_day(calendar, year, month, day, days), 'dd-MM-yyyy')}"
                      for label, days in FEASTS]
            expected = [sentence, "-" * 23, *feasts]
            lines = page.wait_for(lambda: (lines := p.memo()) != [sentence] and lines, f"{case}: the feast days")
            page.check(lines == expected, f"{case}: the output area holds {lines}, not {expected}")
            print(f"{case}: " + " | ".join(lines))


page.main(test)
