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

# what is typed, the key that asks, what the live region says after it, and the box it opens.
STEPS = [
    ("2024", "b", SENTENCE, None),
    (None, "a", FEASTS, None),
    ("2024", "b", SENTENCE, None),
    ("2024x", "b", ERROR, ERROR),
    ("2024x", "b", ERROR, ERROR),
    ("0", "b", ["paaszondag", "Invalid argument to date encode."], ["paaszondag", "Invalid argument to date encode."]),
    ("2025", "b", ["Paaszondag in het jaar 2025 is de 20de April."], None),
]


def value(node, key):
    return str(node.get(key, {}).get("value", ""))


class Tree:
    """Chromium's whole accessibility tree of the page, as a screen reader gets it."""

    def __init__(self, p):
        everything = p.cdp("Accessibility.getFullAXTree")["nodes"]
        self.by_id = {node["nodeId"]: node for node in everything}
        self.nodes = [node for node in everything if not node.get("ignored")]

    def named(self, role):
        return [value(node, "name") for node in self.nodes if value(node, "role") == role]

    def announced(self):
        """The text nodes of the page's one polite status region, in order, each as (its
        element, its text): new elements are announced anew."""
        def live(node):
            return {prop["name"]: prop["value"].get("value") for prop in node.get("properties", [])}.get("live")
        regions = [node for node in self.nodes if value(node, "role") == "status" and live(node) == "polite"]
        page.check(len(regions) == 1, f"{len(regions)} polite status regions in the page")
        return self.texts(regions[0])

    def texts(self, node):
        found = []
        for child in filter(None, map(self.by_id.get, node.get("childIds", []))):
            if value(child, "role") == "StaticText":
                found.append((child.get("backendDOMNodeId"), value(child, "name")))
            elif value(child, "role") != "InlineTextBox":
                found += self.texts(child)
        return found


def announced_anew(p, expected, before):
    """The live region's texts once they are expected, in elements that were not there before."""
    now = Tree(p).announced()
    if [text for _, text in now] == expected and not {node for node, _ in now} & {node for node, _ in before}:
        return now
    return None


def test(folder, shots):
    with page.serve(folder) as (origin, _), page.Page(origin, "nl-NL") as p:
        tree = Tree(p)
        for role, name in CONTROLS:
            page.check(name in tree.named(role), f"no {role} named {name!r} in the tree: {tree.named(role)}")
        report = [f"{value(n, 'role')}\t{value(n, 'name')}" for n in tree.nodes
                  if (value(n, "role"), value(n, "name")) in CONTROLS]
        page.check(Tree(p).announced() == [], f"announced before anything was asked: {Tree(p).announced()}")
        before = []
        for text, key, expected, box in STEPS:
            if text is not None:
                p.set_year(text)
            p.keys(key, alt=True)
            if box:
                p.wait_for_box(*box)
            # New text nodes with that text: read out again, even where the text is the same.
            now = page.wait_for(lambda: announced_anew(p, expected, before),
                                f"{text!r} Alt+{key.upper()}: {expected} announced anew "
                                f"(the live region says {Tree(p).announced()})")
            report.append(f"status (live polite) after {text or ''} Alt+{key.upper()}: " + " | ".join(t for _, t in now))
            before = now
            if box:
                p.close_box("ENTER")
        os.makedirs(shots, exist_ok=True)
        with open(os.path.join(shots, "accessibility-tree.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(report) + "\n")
        print("\n".join(report))


if __name__ == "__main__":
    page.main(test)
