# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Each box the page shows: brought up as a user does, modal (what is typed and clicked in
the window while it is open does nothing), and closed with OK, after which the window is as
it was: the output area, the year field and the calendar."""

import page

INFORMATION = (
    "De data van de feestdagen die samenhangen met Pasen(zoals Carnaval, Hemelvaart en "
    "Pinksteren) worden berekend volgens de kerkelijke (christelijke) kalender. Het is dus "
    "belangrijk om te weten wanneer het Pasen is en hoe die datum berekend wordt. Grof gezegd "
    "valt Pasen op de eerste zondag na de volle maan na het begin van de lente (21 maart), maar "
    "geheel nauwkeurig is die definitie niet. De christelijke kerk gebruikt (van oudsher) een "
    "iets ingewikkeldere methode. Dit Programma berekend paaszondag voor de juliaanse kalender "
    "door de formule van C.F.Gau\u00df, en voor de gregoriaanse kalender door de formule van Oudin.")

# year text, how the box is brought up, its caption and text, how OK is pressed (after a
# click behind the box, with "click, " before the key: the box keeps the keyboard).
CASES = [
    ("2024x", "alt+b", "ERROR!", "De invoer moet een jaartal zijn!", "click"),
    ("abc", "alt+b", "ERROR!", "De invoer moet een jaartal zijn!", "click, ENTER"),
    ("", "button1", "ERROR!", "De invoer moet een jaartal zijn!", "ENTER"),
    ("4001", "alt+b", "ERROR!", "Over dit jaar kan geen voorspelling worden gemaakt!", "click"),
    ("-1", "button1", "ERROR!", "Over dit jaar kan geen voorspelling worden gemaakt!", "SPACE"),
    # The error box of a failure inside the computation: the program's file name, paaszondag.wasm,
    # up to its first dot as its caption.
    ("0", "alt+b", "paaszondag", "Invalid argument to date encode.", "click"),
    ("0", "button1", "paaszondag", "Invalid argument to date encode.", "ENTER"),
    ("0", "alt+b", "paaszondag", "Invalid argument to date encode.", "click, SPACE"),
    ("2024", "image2", "Informatie over het programma", INFORMATION, "click"),
    ("2024", "F1", "Informatie over het programma", INFORMATION, "ENTER"),
]
BEFORE = ["Paaszondag in het jaar 2024 is de 31de Maart.", "-" * 23, "Aswoensdag: 14-02-2024",
          "Hemelvaartsdag: 09-05-2024", "Pinkstermaandag: 20-05-2024", "Sacrementsdag: 30-05-2024"]


def bring_up(p, how):
    if how == "alt+b":
        p.keys("b", alt=True)
    elif how == "button1":
        p.click(*page.BUTTON1)
    elif how == "image2":
        p.click(*page.IMAGE2)
    else:
        p.keys(how)


def try_the_window(p, clicks):
    """What would change the window, or open a second box, were the box not modal: keys,
    and clicks where OK is then clicked, or a key pressed, too."""
    if clicks:
        p.click(*page.EDIT1)
    p.type("9")
    if clicks:
        p.click(*page.JULIAANS)
        p.click(*page.BUTTON2)
    p.keys("a", alt=True)
    p.keys("b", alt=True)
    if clicks:
        p.click(*page.IMAGE2)
    p.keys("F1")


def test(folder):
    with page.serve(folder) as (origin, _), page.browser(origin, "nl-NL") as p:
        p.type("2024")
        p.keys("b", alt=True)
        p.keys("a", alt=True)
        page.wait_for(lambda: p.memo() == BEFORE, "the 2024 listing")
        for text, how, caption, message, close in CASES:
            case = f"{text!r} ({how})"
            p.set_year(text)
            bring_up(p, how)
            p.wait_for_box(caption, message)
            try_the_window(p, close.startswith("click"))
            # Whatever reached the window would have been handled by now: a box after the
            # keys and clicks above.
            p.wait_for_box(caption, message)
            p.close_box(close.removeprefix("click, "))
            check_unchanged(p, case, text)
            print(f"{case}: the box {caption!r} says {message[:60]!r}; modal; closed with {close}")


def check_unchanged(p, case, text):
    lines = p.memo()
    page.check(lines == BEFORE, f"{case}: after the box the output area holds {lines}")
    if text:
        field = p.year_field()
        page.check(field == text, f"{case}: after the box the year field holds {field!r}")
    # The calendar is still the Gregorian one.
    p.set_year("2024")
    p.keys("b", alt=True)
    page.wait_for(lambda: p.memo() == BEFORE[:1], f"{case}: 2024 still Gregorian")
    p.keys("a", alt=True)
    page.wait_for(lambda: p.memo() == BEFORE, f"{case}: the 2024 listing again")


page.main(test)
