#!/usr/bin/python3
"""Prints the accessibility tree of the running desktop program as a screen
reader sees it over AT-SPI: role, name, value, states, the label a control is
labelled by, and its actions. With --calculate it then fills the entry window
through the same interface, presses the calculate button and prints the
reading window. Run it beside the program on one session bus (see
scripts/accessibility_check.sh)."""
import argparse
import sys
import time

import pyatspi

STATES = {
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_CHECKED: "checked",
    pyatspi.STATE_EDITABLE: "editable",
    pyatspi.STATE_SELECTABLE_TEXT: "selectable-text",
}


def find_application(name, wait=15.0):
    deadline = time.time() + wait
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.3)
    sys.exit(f"no application {name!r} on the accessibility bus")


def value_of(acc):
    role = acc.getRole()
    try:
        if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PARAGRAPH):
            text = acc.queryText()
            return text.getText(0, min(text.characterCount, 70)).replace("\n", " | ")
    except NotImplementedError:
        pass
    if role == pyatspi.ROLE_COMBO_BOX and acc.childCount > 0:
        # The chosen item: the selected entry of the list that pops up.
        try:
            selection = acc[0].querySelection()
            if selection.nSelectedChildren > 0:
                return selection.getSelectedChild(0).name
        except NotImplementedError:
            pass
    return None


def line_for(acc):
    parts = [acc.getRoleName(), f'"{acc.name}"']
    value = value_of(acc)
    if value:
        parts.append(f"value={value!r}")
    states = acc.getState()
    flags = [label for state, label in STATES.items() if states.contains(state)]
    if flags:
        parts.append("{" + ",".join(flags) + "}")
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            targets = [relation.getTarget(i).name for i in range(relation.getNTargets())]
            parts.append("labelled-by=" + "|".join(f'"{t}"' for t in targets))
    try:
        action = acc.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        names = [n for n in names if n not in ("SetFocus", "setFocus")]
        if names:
            parts.append("actions=" + ",".join(names))
    except NotImplementedError:
        pass
    return " ".join(parts)


def dump(acc, depth=0, out=sys.stdout):
    if acc is None:
        return
    states = acc.getState()
    if depth > 0 and not states.contains(pyatspi.STATE_SHOWING):
        return  # hidden parts (closed pop-up lists) are left out
    out.write("  " * depth + line_for(acc) + "\n")
    if acc.getRole() == pyatspi.ROLE_COMBO_BOX or acc.getRole() == pyatspi.ROLE_MENU_BAR:
        return  # their pop-ups are closed
    for child in acc:
        dump(child, depth + 1, out)


def windows(app):
    return [w for w in app if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]


def by_name(root, role, name):
    found = pyatspi.findDescendant(root, lambda a: a.getRole() == role and a.name == name)
    if found is None:
        sys.exit(f"no {role} named {name!r}")
    return found


def fill_and_press(window, texts, button_name):
    """Types the texts into the boxes of those names, then presses the button."""
    for name, text in texts.items():
        by_name(window, pyatspi.ROLE_TEXT, name).queryEditableText().setTextContents(text)
    action = by_name(window, pyatspi.ROLE_PUSH_BUTTON, button_name).queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    sys.exit(f"the button {button_name!r} has no press action")


def calculate(window):
    texts = {
        "Name": "Ann Smith", "Latitude, degrees": "40", "Latitude, minutes": "42",
        "Longitude, degrees": "74", "Longitude, minutes": "0", "City": "New York",
        "State": "NY", "Country": "USA",
    }
    fill_and_press(window, texts, "Get My Rizu Zidi Zorivuvav Reading")


def search_place(window):
    """Types a place and presses the location button: the place search opens
    (and this call returns when it closes)."""
    fill_and_press(window, {"City": "Springfield", "State": "Illinois", "Country": "USA"},
                   "Click here to find Latitude & Longitude")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--app", default="rizuzidi")
    parser.add_argument("--calculate", action="store_true")
    parser.add_argument("--search-place", action="store_true")
    args = parser.parse_args()
    app = find_application(args.app)
    if args.search_place:
        search_place(windows(app)[0])
        return
    time.sleep(1.0)
    for window in windows(app):
        print("== " + window.name)
        dump(window)
    if args.calculate:
        calculate(windows(app)[0])
        time.sleep(2.0)
        for window in windows(app):
            print("== after calculating: " + window.name)
            dump(window)


if __name__ == "__main__":
    main()
