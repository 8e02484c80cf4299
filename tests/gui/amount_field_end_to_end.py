#!/usr/bin/env python3
"""End to end: the amount field as a user meets it, with real clicks and keys.
At the start, the field empty, a click on the auto-copy check box ticks it
and shows no box. Three lines copied in another program and pasted with
Shift+Insert go into the field whole, and Enter refuses them as one: a single
box "Nieprawidlowa liczba" (saved as a screenshot over the window), after
which the field is empty and keeps the focus, and the clipboard still holds
the three lines. An amount typed then converts and is copied.

Needs what end_to_end_test.py needs, and xclip for the other program's copy."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import (BOX_TITLE, click_amount_field, close_main_window, fail, fields,  # noqa: E402
                         parse_arguments, probe, save_screenshot, start, stop, wait_for, wait_for_main_window,
                         xdotool)

THREE_LINES = "1\n2\n3"
CHECK_BOX = (192, 194)  # the check box's square, in the window
INVALID = "Nieprawidlowa liczba"
FIVE = "pięć złotych 00/100"


def clipboard():
    """The X clipboard's text, as another program reads it."""
    return subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True,
                          timeout=30).stdout.decode("utf-8")


def copy_in_another_program(text):
    """xclip holding text on the X clipboard until another program takes it (or it is stopped)."""
    copier = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"], stdin=subprocess.PIPE,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    copier.stdin.write(text.encode("utf-8"))
    copier.stdin.close()
    deadline = time.monotonic() + 10
    while clipboard() != text:
        if time.monotonic() > deadline:
            fail("xclip did not take the clipboard")
        time.sleep(0.1)
    return copier


def main():
    args = parse_arguments()
    # Copied before the program starts, so that Wine has taken it over by the paste.
    copier = copy_in_another_program(THREE_LINES)
    program = start(args)
    try:
        rect = wait_for_main_window(args, program)
        left, top = rect[:2]

        # The empty field has the focus; a click on the check box leaves it.
        xdotool("mousemove", str(left + CHECK_BOX[0]), str(top + CHECK_BOX[1]), "click", "1")

        def box_or_tick():
            box = probe(args, BOX_TITLE)
            if box:
                return ("box", box.text)
            found = probe(args, args.main_title)
            return ("ticked", None) if found and found.checks == [True] else None

        what, text = wait_for("the check box's ticking", box_or_tick, program, 20)
        if what == "box":
            fail(f"a click on the check box at the start showed the box {text!r}")
        print("at the start a click on the check box ticks it, with no box")

        click_amount_field(rect)
        xdotool("key", "shift+Insert")
        amount, _ = wait_for("the paste", lambda: (found := fields(args)) and found[0] and found, program, 20)
        # Wine brings the X clipboard's line feeds in as CR LF.
        if amount.replace("\r\n", "\n") != THREE_LINES:
            fail(f"Shift+Insert left {amount!r} in the amount field, not the three lines {THREE_LINES!r}")

        xdotool("key", "Return")
        box = wait_for("the box", lambda: probe(args, BOX_TITLE), program, 20)
        if box.text != INVALID:
            fail(f"the box says {box.text!r}, not {INVALID!r}")
        save_screenshot(args.screenshot, rect, box.rect, margin=10)
        print(f"Shift+Insert of three lines and Enter: the box {box.text!r}")

        xdotool("key", "Return")  # the box's OK
        wait_for("the box's closing", lambda: probe(args, BOX_TITLE) is None, program, 20)
        time.sleep(1)
        if probe(args, BOX_TITLE):
            fail("a second box came after the first")
        amount, result = fields(args)
        if (amount, result) != ("", ""):
            fail(f"after the box the fields read {amount!r} and {result!r}, not empty")
        if clipboard() != THREE_LINES:
            fail(f"the clipboard holds {clipboard()!r}, no longer what was copied")

        # The focus is back in the field: what is typed now goes there, converts and is copied.
        xdotool("type", "--delay", "40", "5")
        xdotool("key", "Return")
        wait_for("the conversion of 5", lambda: fields(args) == ("5,00", FIVE), program, 20)
        wait_for("the automatic copy", lambda: clipboard() == FIVE, program, 20)
        print("after the box the field has the focus; 5 converts and is copied")

        close_main_window(program, rect)
        print("PASS")
    finally:
        stop(program)
        if copier.poll() is None:
            copier.kill()
        copier.wait()


if __name__ == "__main__":
    main()
