"""Starts Orca writing what it says to a file, one "SPEECH OUTPUT: '…'" line an utterance, as its
debug log writes them. The debug log itself is not used: Orca opens it block-buffered and never
flushes it, so that speech would reach the file late and in lumps, and at its level of detail
Orca falls many seconds behind the events of a dialog.

orca_launcher.py LOG ORCA    the program ORCA, replacing any other Orca of the same user
"""
import runpy
import sys

from orca import debug

log, orca = sys.argv[1], sys.argv[2]
said = open(log, "w", buffering=1)


def print_speech_only(level, text="", *args, **kwargs):
    if isinstance(text, str) and text.startswith("SPEECH OUTPUT:"):
        said.write(text + "\n")


debug.println = print_speech_only
sys.argv = ["orca", "--replace"]
runpy.run_path(orca, run_name="__main__")
