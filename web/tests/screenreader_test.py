# SPDX-FileCopyrightText: 2027 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader meets in the page, read from Chromium's own accessibility tree (the
DevTools protocol's Accessibility.getFullAXTree): the window's controls with their Dutch
names, and the answers, which the page's live region announces as the program writes them:
the sentence, then the four feast days without the separator line, and each box as it
opens, its caption and its text; the same answer or box twice is announced twice."""

import os

import page

# role, name: the window's controls as the tree names them.
CONTROLS = [
    ("textbox", "Jaar"),
    ("radio", "Gregoriaanse kalender"),
    ("radio", "Juliaanse kalender"),
    ("button", "Berekenen paaszondag"),
    ("button", "Aan pasen gerelateerde feestdagen"),
    ("textbox", "Uitkomst"),
]
SENTENCE = ["Paaszondag in het jaar 2024 is de 31de Maart."]
FEASTS = ["Aswoensdag: 14-02-2024", "Hemelvaartsdag: 09-05-2024", "Pinkstermaandag: 20-05-2024",
          "Sacrementsdag: 30-05-2024"]

ERROR = ["ERROR!", "De invoer moet een jaartal zijn!"]

LINE = "-----------------------"

# what is typed, the key that asks, what the live region says after it, the box it opens,
# and what the output area's element then holds, to be read again (None: as before).
STEPS = [
    ("2024", "b", SENTENCE, None, SENTENCE),
    (None, "a", FEASTS, None, SENTENCE + [LINE] + FEASTS),
    ("2024", "b", SENTENCE, None, SENTENCE),
    ("2024x", "b", ERROR, ERROR, None),
    ("2024x", "b", ERROR, ERROR, None),
    ("0", "b", ["paaszondag", "Invalid argument to date encode."], ["paaszondag", "Invalid argument to date encode."],
     None),
    ("2025", "b", ["Paaszondag in het jaar 2025 is de 20de April."], None,
     ["Paaszondag in het jaar 2025 is de 20de April."]),
]


def value(node, key):
    return str(node.get(key, {}).get("value", ""))


class Tree:
    """Chromium's whole accessibility tree of the page, as a screen reader gets it."""

    def __init__(self, p):
        everything = p.cdp("Accessibility.getFullAXTree")["nodes"]
        self.by_id = {node["nodeId"]: node for node in everything}
        self.nodes = [node for node in everything if not node.get("ignored")]

    def field(self, name):
        """The text that the element of the text field with that name holds, as lines."""
        found = [value(node, "value") for node in self.nodes
                 if value(node, "role") == "textbox" and value(node, "name") == name]
        page.check(len(found) == 1, f"{len(found)} text fields named {name!r} in the tree")
        return found[0].split("\n")

    def focused(self):
        """The (role, name) of each element with the page's focus, which a screen reader names
        (the page itself has it too)."""
        def focused(node):
            return any(prop["name"] == "focused" and prop["value"].get("value") for prop in node.get("properties", []))
        return [(value(node, "role"), value(node, "name")) for node in self.nodes
                if focused(node) and value(node, "role") != "RootWebArea"]

    def checked(self):
        """The name of each radio button checked, as a screen reader reads its state."""
        return [value(node, "name") for node in self.nodes if value(node, "role") == "radio"
                and any(prop["name"] == "checked" and prop["value"].get("value") in (True, "true")
                        for prop in node.get("properties", []))]

    def named(self, role):
        return [value(node, "name") for node in self.nodes if value(node, "role") == role]

    def announced(self):
        """The page's one polite status region's text, as (the text nodes it is in, its
        lines). Each answer must be the region's own text, so that a screen reader hears one
        change, of the live region itself: Orca drops changes of several elements that come
        within a tenth of a second. New text nodes are announced anew."""
        def live(node):
            return {prop["name"]: prop["value"].get("value") for prop in node.get("properties", [])}.get("live")
        regions = [node for node in self.nodes if value(node, "role") == "status" and live(node) == "polite"]
        page.check(len(regions) == 1, f"{len(regions)} polite status regions in the page")
        children = [child for child in map(self.by_id.get, regions[0].get("childIds", [])) if child]
        page.check(all(value(child, "role") == "StaticText" for child in children),
                   "the live region holds elements, not its own text: "
                   + ", ".join(f"{value(child, 'role')} {value(child, 'name')!r}" for child in children))
        text = "".join(value(child, "name") for child in children)
        # A screen reader does not read out a trailing space.
        return {child.get("backendDOMNodeId") for child in children}, [line.rstrip(" ") for line in text.split("\n")] if text else []


def announced_anew(p, expected, before):
    """The live region's lines once they are expected, in text nodes that were not there before."""
    nodes, lines = Tree(p).announced()
    if lines == expected and not nodes & before:
        return nodes, lines
    return None


# Before the page's scripts: what the page holds for a screen reader when Qt first draws the
# window, the buttons' texts among Qt's elements.
AT_FIRST_FRAME = r"""
(() => {
    const original = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
        if (window.__buttonsAtFirstFrame === undefined) {
            const root = document.getElementById('qt-shadow-container')?.shadowRoot;
            window.__buttonsAtFirstFrame = [...(root?.querySelectorAll('button') ?? [])].map(b => b.textContent);
        }
        return original.apply(this, args);
    };
})();
"""


def test(folder, shots):
    with page.serve(folder) as (origin, _), page.Page(origin, "nl-NL", load=False) as p:
        p.cdp("Page.addScriptToEvaluateOnNewDocument", source=AT_FIRST_FRAME)
        p.load()
        # On from the first frame, with no button of Qt's own to press first, in English.
        at_first = p.js("return window.__buttonsAtFirstFrame")
        page.check(at_first and "Berekenen paaszondag" in at_first and "Enable Screen Reader" not in at_first,
                   f"the buttons a screen reader meets at the first frame: {at_first}")
        tree = Tree(p)
        english = [value(node, "name") for node in tree.nodes if "Screen Reader" in value(node, "name")]
        page.check(not english, f"English in the page's accessibility tree: {english}")
        for role, name in CONTROLS:
            page.check(name in tree.named(role), f"no {role} named {name!r} in the tree: {tree.named(role)}")
        report = [f"{value(n, 'role')}\t{value(n, 'name')}" for n in tree.nodes
                  if (value(n, "role"), value(n, "name")) in CONTROLS]
        page.check(Tree(p).announced()[1] == [], f"announced before anything was asked: {Tree(p).announced()}")
        before = set()
        for text, key, expected, box, output in STEPS:
            if text is not None:
                p.set_year(text)
            p.keys(key, alt=True)
            if box:
                p.wait_for_box(*box)
                page.wait_for(lambda: Tree(p).focused() == [("button", "OK")],
                              f"the box's OK named as it has the focus (focused: {Tree(p).focused()})", 10)
            # New text nodes with those lines: read out again, even where the text is the same.
            before, lines = page.wait_for(lambda: announced_anew(p, expected, before),
                                f"{text!r} Alt+{key.upper()}: {expected} announced anew "
                                f"(the live region says {Tree(p).announced()})")
            report.append(f"status (live polite) after {text or ''} Alt+{key.upper()}: " + " | ".join(lines))
            # What a screen reader's review reads: the fields' elements hold their text.
            if text is not None:
                page.wait_for(lambda: Tree(p).field("Jaar") == [text],
                              f"the year field's element holding {text!r} (it holds {Tree(p).field('Jaar')})", 10)
            if output is not None:
                held = page.wait_for(lambda: (f := Tree(p).field("Uitkomst")) == output and f,
                                     f"the output area's element holding {output} (it holds {Tree(p).field('Uitkomst')})", 10)
                report.append("textbox Uitkomst holds: " + " | ".join(held))
            if box:
                p.close_box("ENTER")
        # Tab through the window from the year field, and back, the arrow keys on the calendars:
        # the page's focus is on the element named as the control that has the keyboard, as a
        # screen reader names it, and the calendar chosen is the one checked.
        p.click(*page.EDIT1)
        for key, control, checked in [
                (None, ("textbox", "Jaar"), "Gregoriaanse kalender"),
                ("TAB", ("radio", "Gregoriaanse kalender"), "Gregoriaanse kalender"),
                ("DOWN", ("radio", "Juliaanse kalender"), "Juliaanse kalender"),
                ("UP", ("radio", "Gregoriaanse kalender"), "Gregoriaanse kalender"),
                ("TAB", ("button", "Berekenen paaszondag"), "Gregoriaanse kalender"),
                ("TAB", ("textbox", "Uitkomst"), "Gregoriaanse kalender"),
                ("TAB", ("button", "Aan pasen gerelateerde feestdagen"), "Gregoriaanse kalender"),
                ("SHIFT+TAB", ("textbox", "Uitkomst"), "Gregoriaanse kalender")]:
            if key:
                p.keys(key.removeprefix("SHIFT+"), shift=key.startswith("SHIFT+"))
            page.wait_for(lambda: Tree(p).focused() == [control] and Tree(p).checked() == [checked],
                          f"after {key or 'a click'}: the focus named {control} and {checked!r} checked "
                          f"(focused: {Tree(p).focused()}, checked: {Tree(p).checked()})", 10)
            report.append(f"focused after {key or 'a click on the year field'}: {control[0]} {control[1]}; "
                          f"checked: {checked}")
        os.makedirs(shots, exist_ok=True)
        with open(os.path.join(shots, "accessibility-tree.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(report) + "\n")
        print("\n".join(report))


if __name__ == "__main__":
    page.main(test)
