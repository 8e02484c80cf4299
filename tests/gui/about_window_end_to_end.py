#!/usr/bin/env python3
"""End to end: start numvox.exe, open the about window with the about
button, save a screenshot of it over the main window, check what it draws,
close it with a click on its heading and the program with its close button.

Needs what end_to_end_test.py needs: an X display (Xvfb), xdotool and
ImageMagick's import, and the build's wine_run.sh."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import (PALE_YELLOW, YELLOW, close_about_window, close_main_window, fail, near,  # noqa: E402
                         open_about_window, parse_arguments, pixel, run, save_screenshot, screen, start, stop,
                         wait_for_main_window)

ABOUT_SIZE = (383, 255)
NAVY = (0, 0, 128)
BLUE = (0, 0, 255)


def brightness(colour):
    return sum(colour)


def main():
    args = parse_arguments()
    screen_width, screen_height = (int(v) for v in run("xdotool", "getdisplaygeometry").stdout.split())

    program = start(args)
    try:
        main_rect = wait_for_main_window(args, program)
        main_left, main_top = main_rect[:2]
        about_rect = open_about_window(args, program, main_rect)
        left, top, right, bottom = about_rect
        if (right - left, bottom - top) != ABOUT_SIZE:
            fail(f"about window is {right - left}x{bottom - top}, not {ABOUT_SIZE[0]}x{ABOUT_SIZE[1]}")
        centred = ((screen_width - ABOUT_SIZE[0]) // 2, (screen_height - ABOUT_SIZE[1]) // 2)
        if (left, top) != centred:
            fail(f"about window at {(left, top)}, not centred at {centred}")

        save_screenshot(args.screenshot, about_rect, main_rect, margin=10)

        shot = screen()

        def at(x, y):
            return pixel(shot, left + x, top + y)

        def shows(colour, x_range, y_range):
            return any(near(at(x, y), colour, 60) for y in y_range for x in x_range)

        # The thin sunken frame: a raised ring outside a lowered one, the
        # light and dark sides swapped between them, and yellow inside.
        outer_light, inner_dark = at(0, 0), at(1, 1)
        outer_dark, inner_light = at(382, 254), at(381, 253)
        if not brightness(outer_light) > brightness(outer_dark):
            fail(f"outer bevel: top left {outer_light} is not lighter than bottom right {outer_dark}")
        if not brightness(inner_light) > brightness(inner_dark):
            fail(f"inner bevel: bottom right {inner_light} is not lighter than top left {inner_dark}")
        for what, x, y in [("yellow inside the frame", 2, 2), ("yellow beside the labels", 20, 100),
                           ("yellow at the bottom right", 380, 252)]:
            if not near(at(x, y), YELLOW):
                fail(f"{what} at ({x}, {y}) shows {at(x, y)}")
        # Text where the labels are: the navy heading, the blue links, and
        # nothing drawn far left of the centred description.
        if not shows(NAVY, range(100, 284), range(18, 40)):
            fail("no navy heading text at the top")
        for what, y in [("e-mail link", 144), ("web link", 192)]:
            if not shows(BLUE, range(60, 324), range(y + 2, y + 16)):
                fail(f"no blue {what} text at y {y}")
        # The main window goes on showing beside it.
        outside = (main_left + 40, main_top + 128)
        if left <= outside[0] < right:
            fail("the main window's ellipse point lies under the about window")
        if not near(pixel(shot, *outside), PALE_YELLOW):
            fail(f"main window's ellipse at {outside} shows {pixel(shot, *outside)}")

        # A click on the heading closes the window, which is then gone.
        close_about_window(args, program, about_rect)

        close_main_window(program, main_rect)
        print("PASS")
    finally:
        stop(program)


if __name__ == "__main__":
    main()
