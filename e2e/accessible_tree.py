"""What a screen reader finds of col-editor through AT-SPI.

accessible_tree.py buttons       one line per push button: its name, a tab, its description
accessible_tree.py press NAME    the "Press" action of the first push button named NAME
accessible_tree.py listen        "listening", then one line per focus, description change or
                                 notification shown of col-editor as it comes: the event, a tab,
                                 the name, a tab, the description; until ended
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


def listen():
    def heard(event):
        source = event.source
        if source is None or source.getApplication().name != "col-editor":
            return
        if event.type.startswith("object:state-changed:") and not event.detail1:
            return
        if event.type.startswith("object:state-changed:showing") and source.getRoleName() != "notification":
            return
        # As a reader does: the texts of the moment, not those read earlier.
        source.clearCache()
        print(f"{event.type}\t{source.name}\t{source.description}", flush=True)

    pyatspi.Registry.registerEventListener(
        heard, "object:state-changed:focused", "object:state-changed:showing",
        "object:property-change:accessible-description")
    print("listening", flush=True)
    pyatspi.Registry.start()


def main():
    if sys.argv[1] == "listen":
        listen()
        return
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
