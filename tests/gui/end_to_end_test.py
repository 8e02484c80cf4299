#!/usr/bin/env python3
"""End to end: start numvox.exe as a user would, type an amount, press Tab,
read the result field from outside the process, save a screenshot of the
window, and close the program with its close button (exit code 0).

Needs an X display (Xvfb), xdotool and ImageMagick's import; the Windows
programs run through the build's wine_run.sh."""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time

TITLE = "Numvox v1.1"
AMOUNT = "1234567890,12"
EXPECTED = ("jeden miliard dwieście trzydzieści cztery miliony pięćset sześćdziesiąt siedem "
            "tysięcy osiemset dziewięćdziesiąt złotych 12/100")
PALE_YELLOW = (255, 255, 213)
YELLOW = (255, 255, 0)
BLACK = (0, 0, 0)


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def run(*command, timeout=60):
    return subprocess.run(command, capture_output=True, text=True, timeout=timeout)


def probe(args):
    """The window's rectangle and its edit fields, read from outside, or None."""
    with tempfile.TemporaryFile(mode="w+", encoding="utf-8") as output:
        code = subprocess.run([args.wine_run, args.probe, TITLE], stdout=output, stderr=subprocess.DEVNULL,
                              timeout=60).returncode
        output.seek(0)
        text = output.read()
    if code != 0:
        return None
    rect, edits = None, []
    for line in text.splitlines():
        kind, _, rest = line.partition(" ")
        if kind == "RECT":
            rect = tuple(int(v) for v in rest.split())
        elif kind == "EDIT":
            read_only, _, text = rest.partition(" ")
            edits.append((read_only == "1", text))
    return rect, edits


def screen():
    """The whole screen as (width, height, rgb bytes), through a PPM from import."""
    data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], capture_output=True, check=True,
                          timeout=60).stdout
    fields, position = [], 0
    while len(fields) < 4:  # P6, width, height, maximum
        while data[position:position + 1].isspace():
            position += 1
        start = position
        while not data[position:position + 1].isspace():
            position += 1
        fields.append(data[start:position])
    return int(fields[1]), int(fields[2]), data[position + 1:]


def pixel(shot, x, y):
    width, _, rgb = shot
    offset = (y * width + x) * 3
    return tuple(rgb[offset:offset + 3])


def near(actual, expected, tolerance=40):
    # Room for a compositor that blends the 220/255 opacity; none runs under Xvfb.
    return all(abs(a - e) <= tolerance for a, e in zip(actual, expected))


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=30)


def parse_arguments():
    """The test's arguments, once an X display is known to be there."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine-run", required=True)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--screenshot", required=True)
    args = parser.parse_args()
    if not os.environ.get("DISPLAY") or run("xdotool", "getdisplaygeometry").returncode != 0:
        fail("no X display: run the GUI tests through ./dev test, or start Xvfb and set DISPLAY")
    return args


def close_with_button(program, x, y):
    """Clicks the close button at screen (x, y); the program must end with exit code 0."""
    xdotool("mousemove", str(x), str(y), "click", "1")
    try:
        code = program.wait(timeout=30)
    except subprocess.TimeoutExpired:
        fail("the close button did not end the program")
    if code != 0:
        fail(f"exit code {code}")


def stop(program):
    if program.poll() is None:
        # The wrapper, Wine's loader and the program share a session.
        os.killpg(program.pid, signal.SIGKILL)
        program.wait()


def main():
    args = parse_arguments()

    before = screen()
    program = subprocess.Popen([args.wine_run, args.exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    try:
        deadline = time.monotonic() + 90
        found = None
        while time.monotonic() < deadline and found is None:
            if program.poll() is not None:
                fail(f"numvox.exe ended early with exit code {program.returncode}")
            found = probe(args)
            if found is None or found[0] is None:
                found = None
                time.sleep(0.5)
        if found is None:
            fail(f"no window titled {TITLE!r} appeared")
        (left, top, right, bottom), _ = found
        if (right - left, bottom - top) != (540, 231):
            fail(f"window is {right - left}x{bottom - top}, not 540x231")
        time.sleep(1)

        # The caret is in the amount field already; the click also gives the
        # window the X input focus, whatever the pointer did before.
        xdotool("mousemove", str(left + 270), str(top + 61), "click", "1")
        xdotool("type", "--delay", "40", AMOUNT)
        xdotool("key", "Tab")

        result, amount = None, None
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            _, edits = probe(args)
            amount = next((text for read_only, text in edits if not read_only), None)
            result = next((text for read_only, text in edits if read_only), None)
            if result:
                break
            time.sleep(0.5)
        if amount != AMOUNT:
            fail(f"amount field reads {amount!r}")
        if result != EXPECTED:
            fail(f"result field reads {result!r}\n      expected {EXPECTED!r}")
        print("result field:", result)

        time.sleep(0.5)
        subprocess.run(["import", "-window", "root", "-crop", f"{right - left}x{bottom - top}+{left}+{top}",
                        "+repage", args.screenshot], check=True, timeout=60)
        print("screenshot:", args.screenshot)
        after = screen()
        checks = [
            # (what, window x, y, expected colour or None for "as before")
            ("pale ellipse", 40, 128, PALE_YELLOW),
            ("black rim", 1, 128, BLACK),
            ("close button's glyph", 522, 13, BLACK),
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
        close_with_button(program, left + 522, top + 13)
        print("PASS")
    finally:
        stop(program)


if __name__ == "__main__":
    main()
