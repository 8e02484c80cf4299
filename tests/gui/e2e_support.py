"""What the end-to-end scripts share: the window probe's output, waiting for
a condition with a time limit, the screen's pixels, input through xdotool,
and starting and stopping the program."""

import argparse
import collections
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

PALE_YELLOW = (255, 255, 213)
YELLOW = (255, 255, 0)
BLACK = (0, 0, 0)
ABOUT_TITLE = "o programie"
BOX_TITLE = "Blad"  # the window's error boxes
# The close button's glyph in the main window, the right one of the three discs.
CLOSE_BUTTON = (522, 13)
# Inside the amount field, in the main window.
AMOUNT_FIELD = (270, 87)


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def run(*command, timeout=60):
    return subprocess.run(command, capture_output=True, text=True, timeout=timeout)


# A window as the probe reads it: rect is (left, top, right, bottom); edits
# are (read_only, text) pairs and checks the check boxes' ticks, in the
# window's order; text is a message box's text, or None.
Window = collections.namedtuple("Window", "rect edits checks text")


def unescape(text):
    """The probe's text with its \\r, \\n and \\\\ read back."""
    return re.sub(r"\\(.)", lambda m: {"r": "\r", "n": "\n"}.get(m.group(1), m.group(1)), text)


def probe(args, title):
    """The Window titled so, read from outside by the probe program, or None
    when there is no such window on screen."""
    with tempfile.TemporaryFile(mode="w+", encoding="utf-8") as output:
        code = subprocess.run([args.wine_run, args.probe, title], stdout=output, stderr=subprocess.DEVNULL,
                              timeout=60).returncode
        output.seek(0)
        text = output.read()
    if code != 0:
        return None
    rect, edits, checks, box_text = None, [], [], None
    for line in text.splitlines():
        kind, _, rest = line.partition(" ")
        if kind == "RECT":
            rect = tuple(int(v) for v in rest.split())
        elif kind == "EDIT":
            read_only, _, text = rest.partition(" ")
            edits.append((read_only == "1", unescape(text)))
        elif kind == "CHECK":
            checks.append(rest == "1")
        elif kind == "TEXT":
            box_text = unescape(rest)
    return Window(rect, edits, checks, box_text) if rect else None


def fields(args):
    """(amount, result) as the main window's two fields read, or None while it is not on screen."""
    found = probe(args, args.main_title)
    if not found:
        return None
    amount = next((text for read_only, text in found.edits if not read_only), None)
    result = next((text for read_only, text in found.edits if read_only), None)
    return amount, result


def window_rect(args, title):
    """(left, top, right, bottom) of the window titled so, or None."""
    found = probe(args, title)
    return found[0] if found else None


def wait_for(what, condition, program, seconds):
    """condition()'s first true value, asked every 0.2 s for at most `seconds`;
    fails when the program ends or the time runs out."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if program.poll() is not None:
            fail(f"numvox.exe ended early with exit code {program.returncode}")
        found = condition()
        if found:
            return found
        time.sleep(0.2)
    fail(f"{what} did not happen within {seconds} s")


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
    # "Numvox v<major>.<minor>", the version the build gave the main window
    parser.add_argument("--main-title", required=True)
    args = parser.parse_args()
    if not os.environ.get("DISPLAY") or run("xdotool", "getdisplaygeometry").returncode != 0:
        fail("no X display: run the GUI tests through ./dev test, or start Xvfb and set DISPLAY")
    return args


def close_main_window(program, main_rect):
    """Clicks the main window's close button; the program must end with exit code 0."""
    xdotool("mousemove", str(main_rect[0] + CLOSE_BUTTON[0]), str(main_rect[1] + CLOSE_BUTTON[1]), "click", "1")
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


def start(args):
    """numvox.exe in a session of its own, so that stop() ends all of it."""
    return subprocess.Popen([args.wine_run, args.exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)


def wait_for_main_window(args, program):
    """The main window's (left, top, right, bottom) once its ellipse is painted."""
    rect = wait_for("the main window's showing", lambda: window_rect(args, args.main_title), program, 90)
    wait_for("the ellipse's painting", lambda: near(pixel(screen(), rect[0] + 40, rect[1] + 128), PALE_YELLOW),
             program, 30)
    return rect


def type_amount(main_rect, amount):
    """Types into the amount field. The caret is there already; the click also
    gives the window the X input focus, whatever the pointer did before."""
    xdotool("mousemove", str(main_rect[0] + 270), str(main_rect[1] + 61), "click", "1")
    xdotool("type", "--delay", "40", amount)


def click_amount_field(main_rect):
    """A click in the amount field, which gives it the focus."""
    xdotool("mousemove", str(main_rect[0] + AMOUNT_FIELD[0]), str(main_rect[1] + AMOUNT_FIELD[1]), "click", "1")


def save_screenshot(path, *rects, margin=0):
    """The part of the screen that holds every (left, top, right, bottom) of
    rects, and a margin of the desktop around them."""
    left, top = min(r[0] for r in rects) - margin, min(r[1] for r in rects) - margin
    right, bottom = max(r[2] for r in rects) + margin, max(r[3] for r in rects) + margin
    subprocess.run(["import", "-window", "root", "-crop", f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
                    path], check=True, timeout=60)
    print("screenshot:", path)


def open_about_window(args, program, main_rect):
    """Clicks the about button, the left one of the three discs; the about
    window's rect once painted, with the pointer off its links so that
    neither is underlined."""
    xdotool("mousemove", str(main_rect[0] + 474), str(main_rect[1] + 13), "click", "1")
    rect = wait_for("the about window's showing", lambda: window_rect(args, ABOUT_TITLE), program, 30)
    xdotool("mousemove", str(rect[0] + 20), str(rect[1] + 100))
    wait_for("the about window's painting", lambda: near(pixel(screen(), rect[0] + 20, rect[1] + 100), YELLOW),
             program, 30)
    return rect


def close_about_window(args, program, about_rect):
    """Clicks the about window's heading, which closes it, and waits until it is gone."""
    xdotool("mousemove", str(about_rect[0] + 191), str(about_rect[1] + 28), "click", "1")
    wait_for("the about window's closing", lambda: window_rect(args, ABOUT_TITLE) is None, program, 30)
