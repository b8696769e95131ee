#!/usr/bin/env python3
"""The program's main window on a small screen (run under xvfb-run with the screen's size).

The window opens wholly on the screen, its client area at the laid-out 883 x 720. Where the
screen is too low for the whole window, the client area scrolls: the mouse wheel over the
fields brings the lowest field, L3's "Длина палки L2" field below it, into view. The lowest
field is then typed into through the screen (a text that is no number) and "По шагам" shows the
step's message box: the field was reached and read.

usage: fit.py --program PATH --work DIR --screen WIDTHxHEIGHT
"""

import argparse
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from realwindow import (CLIENT_HEIGHT, STEP_BUTTON, Failure, Focus, Geometry,  # noqa: E402
                        NewWindow, Poll, Run, VisibleWindows)

FIELD_CL22 = (104, 624, 90, 21)
CLIENT_WIDTH = 883


def Main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--screen", required=True)
    args = parser.parse_args()
    screenWidth, screenHeight = (int(n) for n in args.screen.split("x"))

    work = os.path.abspath(args.work)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", HOME=work, XDG_CONFIG_HOME=work,
               LC_ALL="C.UTF-8", LANG="C.UTF-8")
    process = subprocess.Popen([os.path.abspath(args.program)], env=env, cwd=work)
    try:
        def Found():
            if process.poll() is not None:
                raise Failure(f"the program ended with {process.returncode}")
            out = Run("xdotool", "search", "--onlyvisible", "--name", "^Form1$",
                      check=False).split()
            return int(out[0]) if out else None
        window = Poll("the window Form1", Found)

        def Fitted():
            x, y, width, height = Geometry(window)
            inside = x >= 0 and y >= 0 and x + width <= screenWidth and y + height <= screenHeight
            return (x, y, width, height) if inside and width >= CLIENT_WIDTH else None
        x, y, width, height = Poll(f"the window to lie on the {args.screen} screen", Fitted)
        # The menu bar's height, from the picture's top below it: the window as high as laid out
        # has it above the 720 of the client area; a lower one scrolls.
        scrolls = height < CLIENT_HEIGHT + 10
        menu = 20 if scrolls else height - CLIENT_HEIGHT
        if x != 263:
            raise Failure(f"the window's left edge moved to {x} on a screen that holds it at 263")

        offset = 0
        if scrolls:
            # The wheel over the fields scrolls the client area to its end.
            Run("xdotool", "mousemove", "--window", str(window), "150", str(height // 2))
            for _ in range(10):
                Run("xdotool", "click", "5")
            time.sleep(0.3)
            offset = CLIENT_HEIGHT - (height - menu)
        left, top, fieldWidth, fieldHeight = FIELD_CL22
        fieldY = top + fieldHeight // 2 - offset + menu
        if fieldY >= height:
            raise Failure(f"the lowest field is at {fieldY}, below the window's {height}")
        Run("xdotool", "mousemove", "--window", str(window), str(left + fieldWidth // 2),
            str(fieldY), "click", "1")
        Focus(window)
        Run("xdotool", "key", "ctrl+a")
        Run("xdotool", "type", "x")
        before = VisibleWindows()
        sleft, stop, swidth, sheight = STEP_BUTTON
        Run("xdotool", "mousemove", "--window", str(window), str(sleft + swidth // 2),
            str(stop + sheight // 2 - offset + menu), "click", "1")
        box = NewWindow(before, "the message box of the lowest field's bad text")
        Focus(box)
        Run("xdotool", "key", "Return")
        Poll("the message box to close", lambda: box not in VisibleWindows())
        print(f"on {args.screen}: the window at {x},{y} {width}x{height}"
              f"{', scrolling' if scrolls else ''}; the lowest field reached and read")
    finally:
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


if __name__ == "__main__":
    try:
        Main()
    except (Failure, subprocess.CalledProcessError) as error:
        print(f"FAILED: {error}", file=sys.stderr)
        sys.exit(1)
