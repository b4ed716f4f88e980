# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Bad input gets what it gets on the desktop: year texts, random and built from the pieces
of the grammar, typed into the page's year field, Alt+B, and each answer checked against a
reading of the same grammar here: leading spaces, a sign, a decimal number or a hexadecimal
one after $, x, X, 0x or 0X, in 32 bits; then 0..4000. No crash, no hang, the right box or
sentence every time.
usage: fuzz_test.py PAGE COUNT SEED"""

import random
import re
import string

import page

NOT_A_YEAR = ("ERROR!", "De invoer moet een jaartal zijn!")
OUT_OF_RANGE = ("ERROR!", "Over dit jaar kan geen voorspelling worden gemaakt!")
NO_DATE = ("paaszondag", "Invalid argument to date encode.")
ALWAYS = ["2024", "  2024", "2024 ", "20 24", "2024a", "", "   ", "+", "-", "$", "x", "0x", "+$",
          "0002024", "+2024", "$7E8", "0x7e8", "X7e8", "$FA0", "$FFFFFFFF", "-$80000000", "$100000000",
          "$000000007E8", "2147483647", "2147483648", "-2147483648", "-2147483649", "0", "-0", "4000",
          "4001", "-1", "1", "00000000000000000000001", " -x1", "0x-1", "1e3", "12.5"]


def reference(text):
    """The integer that the text is, or None."""
    match = re.fullmatch(r" *([+-]?)(?:(0[xX]|[$xX])([0-9A-Fa-f]+)|([0-9]+))", text)
    if not match:
        return None
    sign, _, hexadecimal, decimal = match.groups()
    if hexadecimal is not None:
        if len(hexadecimal.lstrip("0")) > 8:
            return None
        value = int(hexadecimal, 16)
        value = -value if sign == "-" else value
        return (value + 2**31) % 2**32 - 2**31
    value = -int(decimal) if sign == "-" else int(decimal)
    return value if -2**31 <= value < 2**31 else None


def easter(year):
    """Gregorian Easter Sunday as (day, month name), by Oudin's formula."""
    c = year // 100
    i = (19 * (year % 19) + c + 15 - c // 4 - c // 3) % 30
    if i == 29 or (i == 28 and year % 19 > 10):
        i -= 1
    j = (3 * (year % 7) + 5 * (year % 4) + i + 2 - c + c // 4) % 7
    n = i + 28 - j
    return (n - 31, "April") if n > 31 else (n, "Maart")


def expected(text):
    """The box (caption, text) or the sentence that the desktop answers."""
    value = reference(text)
    if value is None:
        return NOT_A_YEAR
    if not 0 <= value <= 4000:
        return OUT_OF_RANGE
    if value == 0:
        return NO_DATE
    day, month = easter(value)
    return f"Paaszondag in het jaar {value} is de {day}de {month}."


def year_text(rng):
    """A text made of the grammar's pieces, now and then with something wrong in it."""
    digits = string.hexdigits if rng.random() < 0.4 else string.digits
    prefix = rng.choice(["", "", "$", "x", "X", "0x", "0X"]) if digits == string.hexdigits else ""
    length = rng.choice([1, 2, 3, 4, 4, 8, 9, 10, 11, 15])
    run = "0" * rng.choice([0, 0, 1, 5]) + "".join(rng.choice(digits) for _ in range(length))
    text = " " * rng.choice([0, 0, 1, 3]) + rng.choice(["", "", "+", "-"]) + prefix + run
    if rng.random() < 0.2:
        spot = rng.randrange(len(text) + 1)
        text = text[:spot] + rng.choice(" +-$xX.a,9") + text[spot:]
    return text


def texts(count, seed):
    rng = random.Random(seed)
    printable = [chr(code) for code in range(32, 127)]
    made = list(ALWAYS)
    while len(made) < count:
        if rng.random() < 0.3:
            made.append("".join(rng.choice(printable) for _ in range(rng.randrange(1, 12))))
        else:
            made.append(year_text(rng))
    return made[:count]


def read_box(p, known):
    """The open box's (caption, text), the text as the accessibility tree gives it the first
    time a box of that caption and size is open, and from then on by its look, the caption
    and size: Qt gives later boxes' elements for the screen reader to earlier ones, so that
    their text is missing or another's (counted in known["unread"])."""
    boxes = p.boxes()
    if len(boxes) != 1:
        return None
    look = (boxes[0].caption, p.box_size(boxes[0].caption))
    if look not in known:
        if not boxes[0].texts:
            return None
        known[look] = boxes[0].texts[0]
    elif boxes[0].texts[:1] != [known[look]]:
        known["unread"] = known.get("unread", 0) + 1
    return look[0], known[look]


def test(folder, count, seed):
    cases = texts(int(count), int(seed))
    with page.serve(folder) as (origin, _), page.Page(origin, "nl-NL") as p:
        p.type("2024")
        p.keys("b", alt=True)
        p.keys("a", alt=True)
        before = page.wait_for(lambda: len(lines := p.memo()) == 6 and lines, "the 2024 listing")
        known = {}
        answers = {"sentence": 0, NOT_A_YEAR: 0, OUT_OF_RANGE: 0, NO_DATE: 0}
        for text in cases:
            want = expected(text)
            p.set_year(text)
            if text:
                field = p.year_field()
                page.check(field == text, f"{text!r} typed, the year field holds {field!r}")
            p.keys("b", alt=True)
            # The first thing to show: a box, or a change in the output area.
            shown = page.wait_for(lambda: p.boxes() or ((lines := p.memo()) != before and lines),
                                  f"{text!r}: an answer")
            if isinstance(want, tuple):
                page.check(isinstance(shown[0], page.Window), f"{text!r}: {shown}, not the box {want}")
                said = page.wait_for(lambda: read_box(p, known), f"{text!r}: the text of the box")
                page.check(said == want, f"{text!r}: the box {said}, not {want}")
                p.close_box("ENTER")
                lines = p.memo()
                page.check(lines == before, f"{text!r}: after the box the output area holds {lines}")
                answers[want] += 1
            else:
                page.check(shown == [want], f"{text!r}: {shown}, not {want!r}")
                p.keys("a", alt=True)
                before = page.wait_for(lambda: len(lines := p.memo()) == 6 and lines, f"{text!r}: the feast days")
                answers["sentence"] += 1
        counts = ", ".join(f"{n} {what[1] if isinstance(what, tuple) else what}" for what, n in answers.items())
        print(f"{len(cases)} year texts (seed {seed}): {counts}; of the boxes, {known.get('unread', 0)}"
              " without their own text in the accessibility tree")


page.main(test)
