"""What a screen reader finds of col-editor through AT-SPI.

accessible_tree.py buttons       one line per push button: its name, a tab, its description
accessible_tree.py press NAME    the "Press" action of the first push button named NAME
"""
import sys

import pyatspi


def buttons(node, found):
    if node is None:
        return
    if node.getRoleName() == "push button":
        found.append(node)
    for index in range(node.childCount):
        buttons(node.getChildAtIndex(index), found)


def editor():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "col-editor":
            return application
    sys.exit("col-editor is not on the accessibility bus")


def main():
    found = []
    buttons(editor(), found)
    if sys.argv[1] == "buttons":
        for button in found:
            print(f"{button.name}\t{button.description}")
        return
    for button in found:
        if button.name == sys.argv[2]:
            action = button.queryAction()
            names = [action.getName(index) for index in range(action.nActions)]
            action.doAction(names.index("Press"))
            return
    sys.exit(f"no button named {sys.argv[2]}")


main()
