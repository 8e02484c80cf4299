#!/usr/bin/env python3
"""End to end: start numvox.exe as a user would, type an amount, press Tab,
read the result field from outside the process, save a screenshot of the
window, and close the program with its close button (exit code 0).

Needs an X display (Xvfb), xdotool and ImageMagick's import; the Windows
programs run through the build's wine_run.sh."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import (BLACK, CLOSE_BUTTON, PALE_YELLOW, YELLOW, close_main_window, fail, fields,  # noqa: E402
                         near, parse_arguments, pixel, save_screenshot, screen, start, stop, type_amount, wait_for,
                         wait_for_main_window, xdotool)

AMOUNT = "1234567890,12"
EXPECTED = ("jeden miliard dwieście trzydzieści cztery miliony pięćset sześćdziesiąt siedem "
            "tysięcy osiemset dziewięćdziesiąt złotych 12/100")


def main():
    args = parse_arguments()

    before = screen()
    program = start(args)
    try:
        rect = wait_for_main_window(args, program)
        left, top, right, bottom = rect
        if (right - left, bottom - top) != (540, 231):
            fail(f"window is {right - left}x{bottom - top}, not 540x231")

        type_amount(rect, AMOUNT)
        xdotool("key", "Tab")

        def converted():
            """(amount, result) once the result field has a text."""
            found = fields(args)
            return found if found and found[1] else None

        amount, result = wait_for("the conversion", converted, program, 20)
        if amount != AMOUNT:
            fail(f"amount field reads {amount!r}")
        if result != EXPECTED:
            fail(f"result field reads {result!r}\n      expected {EXPECTED!r}")
        print("result field:", result)

        save_screenshot(args.screenshot, rect)
        after = screen()
        checks = [
            # (what, window x, y, expected colour or None for "as before")
            ("pale ellipse", 40, 128, PALE_YELLOW),
            ("black rim", 1, 128, BLACK),
            ("close button's glyph", *CLOSE_BUTTON, BLACK),
            ("yellow inside the close button", 517, 13, YELLOW),
            ("yellow inside the about button", 469, 13, YELLOW),
            ("top left corner", 0, 0, None),
            ("top right corner", 539, 0, None),
            ("strip between the buttons", 486, 13, None),
            ("strip left of the buttons", 300, 10, None),
        ]
        for what, x, y, colour in checks:
            shown = pixel(after, left + x, top + y)
            wanted = colour if colour else pixel(before, left + x, top + y)
            if not near(shown, wanted):
                fail(f"{what} at ({x}, {y}) shows {shown}, expected {wanted}")

        # The close button ends the program with exit code 0.
        close_main_window(program, rect)
        print("PASS")
    finally:
        stop(program)


if __name__ == "__main__":
    main()
