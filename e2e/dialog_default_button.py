"""Whether the default button of a window takes Enter, as a screen reader finds it through AT-SPI.

dialog_default_button.py TITLE   "enabled" or "disabled": the state of the default button of the
                                 window titled TITLE that shows, in whichever program shows it;
                                 nothing when no such window or button is on the accessibility bus

An entry that activates its window's default button does nothing on Enter while that button is
disabled: GTK's file chooser keeps its accept button disabled until it has looked at the text typed,
a moment after the last key.

The bus is asked directly, object by object. A reader library would first ask each program for all
of its objects at once (GetItems), and GTK's bridge answers that, once a dialog has been destroyed,
with a warning for each of the dialog's objects on its error output, which the test reads only at
the end: the program stops once that pipe is full.
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

ACCESSIBLE = "org.a11y.atspi.Accessible"
REGISTRY = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
# The file list's rows are many and hold no buttons.
SKIPPED_ROLES = {"table", "tree table", "tree", "list"}
TIMEOUT_MS = 5000


def call(bus, node, method, interface=ACCESSIBLE, arguments=None):
    name, path = node
    return bus.call_sync(name, path, interface, method, arguments, None, Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()


def children(bus, node):
    return call(bus, node, "GetChildren")[0]


def name_of(bus, node):
    return call(bus, node, "Get", "org.freedesktop.DBus.Properties", GLib.Variant("(ss)", (ACCESSIBLE, "Name")))[0]


def has_state(states, state):
    index = int(state)
    return bool(states[index // 32] & (1 << (index % 32)))


def default_button(bus, node):
    role = call(bus, node, "GetRoleName")[0]
    if role in SKIPPED_ROLES:
        return None
    if role == "push button":
        states = call(bus, node, "GetState")[0]
        if has_state(states, Atspi.StateType.IS_DEFAULT):
            return states
    for child in children(bus, node):
        found = default_button(bus, child)
        if found is not None:
            return found
    return None


def main():
    title = sys.argv[1]
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
                                Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    for application in children(bus, REGISTRY):
        for window in children(bus, application):
            if name_of(bus, window) != title:
                continue
            if not has_state(call(bus, window, "GetState")[0], Atspi.StateType.SHOWING):
                continue
            states = default_button(bus, window)
            if states is not None:
                print("enabled" if has_state(states, Atspi.StateType.SENSITIVE) else "disabled")
                return


main()
