#!/usr/bin/env python3
"""The README's picture: numvox.exe after a conversion, with its about window
beside it, taken from the running program on a virtual screen (./dev
screenshot runs it, with an Xvfb whose root window is white).

Usage: screenshot.py --wine-run WINE_RUN --exe NUMVOX_EXE --probe WINDOW_PROBE --screenshot OUT.png
                     --main-title 'Numvox v<major>.<minor>'"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "gui"))
from e2e_support import (close_about_window, close_main_window, open_about_window,  # noqa: E402
                         parse_arguments, probe, start, stop, type_amount, wait_for, wait_for_main_window, xdotool)

AMOUNT = "1234,56"
MARGIN = 12  # white, around each window
GAP = 24  # between the two


def crop(rect, path):
    """The window's rectangle of the screen, in a white margin."""
    left, top, right, bottom = rect
    subprocess.run(["import", "-window", "root", "-crop", f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
                    path], check=True, timeout=60)
    subprocess.run(["convert", path, "-bordercolor", "white", "-border", str(MARGIN), path], check=True, timeout=60)


def main():
    args = parse_arguments()
    program = start(args)
    with tempfile.TemporaryDirectory() as scratch:
        main_shot, about_shot = os.path.join(scratch, "main.png"), os.path.join(scratch, "about.png")
        try:
            rect = wait_for_main_window(args, program)
            type_amount(rect, AMOUNT)
            # Enter converts, and leaves the amount selected for the next one.
            xdotool("key", "Return")

            def converted():
                found = probe(args, args.main_title)
                return found and any(read_only and text for read_only, text in found[1])

            wait_for("the conversion", converted, program, 20)
            # The pointer off the window, so that no hint shows.
            xdotool("mousemove", "5", "5")
            crop(rect, main_shot)

            about = open_about_window(args, program, rect)
            crop(about, about_shot)
            close_about_window(args, program, about)
            close_main_window(program, rect)
        finally:
            stop(program)
        subprocess.run(["convert", "-background", "white", "-gravity", "center", main_shot,
                        "(", "-size", f"{GAP}x1", "xc:white", ")", about_shot, "+append", "-strip", args.screenshot],
                       check=True, timeout=60)
    print("screenshot:", args.screenshot)


if __name__ == "__main__":
    main()
