#!/usr/bin/env python3
"""The program in a real window on an X server (run under xvfb-run).

Clicks "По шагам" three times and compares the picture area, read back from the X server,
with the table tool's frames of the same steps pixel for pixel (but for the few pixels where a
control's caption lies over the area: those are found before the first step, when the area
still shows the window background); types a bad value into a field, steps, sees the message
box come and go and the step drawn on with the values it had (the tool's fourth frame); saves
the picture through the real save dialog and compares the file with that frame; opens the plans
of velocities and accelerations from the "Анализ" menu and closes them. Then, with the timer ticking
every millisecond into a step whose box is up, clicks "Остановить" on the window behind the box
and sees no box come after it, and in a second run sends the window a close request behind the
box and sees the program end. Then a tick's box over the PNG export's save dialog: the box
takes Enter, the dialog Escape, and Stop ends the ticks; and the window's close request with
the plots and the scheme open ends the program. Last, three variants are written from the
dialog "Варианты для группы…" opened through the menu, and the close request with that dialog
and "Синтез по K и H…" open ends the program. Every wait polls with a timeout. On a mismatch the window's
picture and a difference image are left in the work folder.

The tool's first frame is checked against the golden picture of the first step, so a change
of the drawing fails here as well as a difference between the window and the tool.

usage: realwindow.py --program PATH --table PATH --golden BMP --work DIR --examples DIR
"""

import argparse
import ctypes
import ctypes.util
import os
import shutil
import struct
import subprocess
import sys
import time

# The window's layout in client coordinates: (left, top, width, height).
STEP_BUTTON = (16, 376, 75, 25)
RUN_BUTTON = (16, 336, 75, 25)
STOP_BUTTON = (112, 336, 75, 25)
FIELD_INTERVAL = (72, 32, 89, 21)
FIELD_CA = (104, 432, 90, 21)
PICTURE = (216, 72, 665, 654)
CLIENT_HEIGHT = 720
TIMEOUT = 30.0


class Failure(Exception):
    pass


def Run(*args, check=True):
    try:
        result = subprocess.run(args, capture_output=True, text=True, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure(f"{' '.join(args)}: no answer within {TIMEOUT} s")
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(args)}: exit {result.returncode}: {result.stderr.strip()}")
    return result.stdout


def Poll(what, probe, timeout=TIMEOUT):
    """Calls probe until it returns something other than None or False; fails after timeout."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value is not None and value is not False:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def VisibleWindows():
    """The ids of the mapped windows that have a name."""
    out = Run("xdotool", "search", "--onlyvisible", "--name", ".", check=False)
    return {int(line) for line in out.split()}


def Geometry(window):
    """(x, y, width, height) of a top-level window on the screen."""
    fields = {}
    for line in Run("xdotool", "getwindowgeometry", "--shell", str(window)).splitlines():
        key, _, value = line.partition("=")
        fields[key] = int(value)
    return fields["X"], fields["Y"], fields["WIDTH"], fields["HEIGHT"]


class Image:
    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels  # rows of (r, g, b) bytes

    def Crop(self, left, top, width, height):
        rows = [self.pixels[y][3 * left : 3 * (left + width)] for y in range(top, top + height)]
        return Image(width, height, rows)

    def WritePpm(self, path):
        with open(path, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (self.width, self.height))
            f.write(b"".join(self.pixels))

    def Masked(self, mask):
        """A copy with the pixels in mask (a set of (x, y)) made black."""
        rows = [bytearray(row) for row in self.pixels]
        for x, y in mask:
            if y < self.height:
                rows[y][3 * x : 3 * x + 3] = b"\0\0\0"
        return Image(self.width, self.height, [bytes(row) for row in rows])

    def Difference(self, other):
        """The count of differing pixels and an image with them in red on grey."""
        count, rows = 0, []
        for a, b in zip(self.pixels, other.pixels):
            row = bytearray()
            for x in range(0, len(a), 3):
                if a[x : x + 3] != b[x : x + 3]:
                    count += 1
                    row += b"\xff\x00\x00"
                else:
                    grey = (a[x] + a[x + 1] + a[x + 2]) // 6 + 128
                    row += bytes((grey, grey, grey))
            rows.append(bytes(row))
        return count, Image(self.width, self.height, rows)


def ReadBmp(path):
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        raise Failure(f"{path}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits not in (24, 32):
        raise Failure(f"{path}: {bits} bits per pixel")
    step = bits // 8
    stride = (width * bits + 31) // 32 * 4
    rows = []
    for y in range(abs(height)):
        stored = abs(height) - 1 - y if height > 0 else y
        start = offset + stored * stride
        row = bytearray()
        for x in range(width):
            b, g, r = data[start + step * x : start + step * x + 3]
            row += bytes((r, g, b))
        rows.append(bytes(row))
    return Image(width, abs(height), rows)


def Grab(window):
    """The window's contents as the X server holds them."""
    data = subprocess.run(
        ["import", "-silent", "-window", str(window), "-depth", "8", "ppm:-"],
        capture_output=True, check=True, timeout=TIMEOUT,
    ).stdout
    parts = data.split(maxsplit=4)
    if parts[0] != b"P6" or parts[3] != b"255":
        raise Failure("import gave no 8-bit PPM")
    width, height = int(parts[1]), int(parts[2])
    pixels = parts[4]
    return Image(width, height, [pixels[3 * width * y : 3 * width * (y + 1)] for y in range(height)])


class Window:
    def __init__(self, program, home, arguments=()):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", HOME=home, XDG_CONFIG_HOME=home,
                   LC_ALL="C.UTF-8", LANG="C.UTF-8")
        self.process = subprocess.Popen([program, *arguments], env=env, cwd=home)
        self.id = Poll("the window Form1", self._Find)
        Poll("the window's full size", lambda: Geometry(self.id)[3] > CLIENT_HEIGHT)
        _, _, width, height = Geometry(self.id)
        # The menu bar sits above the client area, which is CLIENT_HEIGHT high.
        self.menu = height - CLIENT_HEIGHT
        self.width = width

    def _Find(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended with {self.process.returncode}")
        out = Run("xdotool", "search", "--onlyvisible", "--name", "^Form1$", check=False).split()
        return int(out[0]) if out else None

    def Click(self, x, y):
        """A left click at client coordinates."""
        Run("xdotool", "mousemove", "--window", str(self.id), str(x), str(y + self.menu),
            "click", "1")

    def ClickControl(self, box):
        left, top, width, height = box
        self.Click(left + width // 2, top + height // 2)

    def ClickMenu(self, x):
        Run("xdotool", "mousemove", "--window", str(self.id), str(x), str(self.menu // 2),
            "click", "1")

    def Picture(self):
        """The visible part of the picture area (it reaches below the client area)."""
        left, top, width, height = PICTURE
        shown = min(height, CLIENT_HEIGHT - top)
        return Grab(self.id).Crop(left, top + self.menu, width, shown)

    def Type(self, field, text):
        """Replaces a field's text by typing."""
        self.ClickControl(field)
        Focus(self.id)
        Run("xdotool", "key", "ctrl+a")
        Run("xdotool", "type", text)

    def Close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def Focus(window):
    Run("xdotool", "windowfocus", "--sync", str(window))


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def RequestClose(window):
    """Asks a window to close as a window manager does when the user closes it: the client
    message WM_PROTOCOLS carrying WM_DELETE_WINDOW (bare Xvfb has no window manager)."""
    name = ctypes.util.find_library("X11")
    if name is None:
        raise Failure("no X11 client library to send the close request with")
    x11 = ctypes.CDLL(name)
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise Failure("cannot open the X display to send the close request")
    try:
        event = XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", False)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)
        event.xclient.data[1] = 0  # CurrentTime
        if not x11.XSendEvent(display, window, False, 0, ctypes.byref(event)):
            raise Failure("the close request could not be sent")
        x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)


def TickingIntoABox(program, home):
    """A new window, stepped once, whose timer ticks every millisecond into a step that shows a
    message box (a text that is no number); returns the window, the windows before the box, and the box."""
    window = Window(program, home)
    try:
        Poll("the empty picture area", lambda: Overlay(window))
        # One good step first, so that a step with the bad text goes on with good values and
        # shows only the one box.
        empty = window.Picture()
        window.ClickControl(STEP_BUTTON)
        Poll("the first step's picture", lambda: window.Picture().pixels != empty.pixels)
        window.Type(FIELD_INTERVAL, "1")
        window.Type(FIELD_CA, "x")
        before = VisibleWindows()
        window.ClickControl(RUN_BUTTON)
        box = NewWindow(before, "the message box of a tick")
    except BaseException:
        window.Close()
        raise
    return window, before, box


def CloseStrays(baseline):
    """Closes by Enter every window shown beyond baseline (boxes, a box over a box), the top
    one first as the user would."""
    def Closed():
        strays = VisibleWindows() - baseline
        for stray in sorted(strays, reverse=True):
            Focus(stray)
            Run("xdotool", "key", "Return")
            time.sleep(0.2)
        return not (VisibleWindows() - baseline)
    Poll("the boxes to close", Closed)


def BoxOverASaveDialog(program, home, example):
    """The example with the short rod, run at 1000 ms, and the export "Картинка PNG…" opened
    between ticks: a tick's "asin: DOMAIN error" box opens above the save dialog. The box must
    take Enter, the dialog then Escape, and Stop must stop the ticks."""
    window = Window(program, home, [example])
    try:
        Poll("the empty picture area", lambda: Overlay(window))
        window.Type(FIELD_INTERVAL, "1000")
        baseline = VisibleWindows()
        window.ClickControl(RUN_BUTTON)
        # Boxes that come before the dialog is open (a tick's, or "no picture yet" before the
        # first step is drawn) are closed, until a tick's box comes while the dialog is open.
        dialog = None
        for attempt in range(60):
            CloseStrays(baseline)
            before = VisibleWindows()
            if dialog is None:
                Focus(window.id)
                Run("xdotool", "key", "ctrl+shift+p")
                dialog = NewWindow(before, "the PNG export's save dialog")
                title = Run("xdotool", "getwindowname", str(dialog)).strip()
                if title.lower() == "richag":
                    # A box came first: close it (and any over it) and try again.
                    CloseStrays(baseline)
                    dialog = None
                    time.sleep(0.3)
                    continue
            # Any window beyond the main one and the dialog: a box may have come at once.
            box = Poll("a tick's box over the dialog",
                       lambda: next(iter(VisibleWindows() - baseline - {dialog}), None),
                       timeout=60)
            break
        else:
            raise Failure("no tick's box came over the save dialog")
        if dialog not in VisibleWindows():
            raise Failure("the save dialog closed when the box came")
        Focus(box)
        Run("xdotool", "key", "Return")
        Poll("the box over the dialog to take Enter and close", lambda: box not in VisibleWindows(),
             timeout=10)
        if dialog not in VisibleWindows():
            raise Failure("Enter in the box reached the save dialog")
        Focus(dialog)
        Run("xdotool", "key", "Escape")
        Poll("the save dialog to take Escape and close", lambda: dialog not in VisibleWindows(),
             timeout=10)
        # Stop, behind a box should one have come meanwhile; once that is closed, no other.
        window.ClickControl(STOP_BUTTON)
        CloseStrays(baseline)
        NoNewWindow(VisibleWindows(), "after Stop", 3.0)
        if window.process.poll() is not None:
            raise Failure(f"the program ended with {window.process.returncode}")
    finally:
        window.Close()


def CloseWithExtraWindows(program, home):
    """The plots and the scheme open, then the window's close request: the program ends."""
    window = Window(program, home)
    try:
        for keys, what in (("ctrl+g", "the plots"), ("F1", "the scheme")):
            before = VisibleWindows()
            Focus(window.id)
            Run("xdotool", "key", keys)
            NewWindow(before, what)
        RequestClose(window.id)
        try:
            status = window.process.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure("with the plots and the scheme open, the program did not end within "
                          "10 s of the window's close request")
        if status != 0:
            raise Failure(f"after the window's close request the program ended with {status}")
    finally:
        window.Close()


def NoNewWindow(before, what, seconds):
    """Fails if a window that was not there before shows within the given time."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        extra = VisibleWindows() - before
        if extra:
            raise Failure(f"{what}: window {sorted(extra)} appeared")
        time.sleep(0.05)


def Overlay(window):
    """The pixels of the picture area that a control lying over it covers: before the first step
    the area shows the window background, so whatever differs from its commonest colour, and the
    pixels next to those (a caption's faint edges)."""
    empty = window.Picture()
    colours = {}
    for row in empty.pixels:
        for x in range(0, len(row), 3):
            colours[row[x : x + 3]] = colours.get(row[x : x + 3], 0) + 1
    background = max(colours, key=colours.get)
    mask = set()
    for y, row in enumerate(empty.pixels):
        for x in range(empty.width):
            if row[3 * x : 3 * x + 3] != background:
                mask.update((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    mask = {(x, y) for x, y in mask if 0 <= x < empty.width and 0 <= y < empty.height}
    # More than a caption's worth: the window is not drawn yet.
    return mask if len(mask) < empty.width * empty.height // 100 else None


def ExpectPicture(window, frame, mask, work, name):
    """Polls until the window's picture area equals the frame's rows it shows, outside mask."""
    last = {}
    wanted = frame.Crop(0, 0, frame.width, min(frame.height, CLIENT_HEIGHT - PICTURE[1]))
    wanted = wanted.Masked(mask)

    def Matches():
        shown = window.Picture().Masked(mask)
        last["image"] = shown
        return shown.pixels == wanted.pixels

    try:
        Poll(f"the picture of {name}", Matches, timeout=15)
    except Failure:
        shown = last["image"]
        count, diff = shown.Difference(wanted)
        shown.WritePpm(os.path.join(work, f"{name}-window.ppm"))
        diff.WritePpm(os.path.join(work, f"{name}-difference.ppm"))
        raise Failure(f"{name}: {count} pixels differ from the table tool's frame "
                      f"(see {name}-window.ppm and {name}-difference.ppm in {work})")


def NewWindow(before, what):
    return Poll(what, lambda: next(iter(VisibleWindows() - before), None))


def MappedWindows():
    """The ids of every mapped window, popup menus included."""
    out = Run("xdotool", "search", "--onlyvisible", "--class", ".", check=False)
    return {int(line) for line in out.split()}


def OpenPlansWindow(window):
    """Opens "Анализ" -> "Планы скоростей и ускорений" as a user does: the menu's title is found
    by clicking along the menu bar right of "Сохранить картинку" (which acts on click and is left
    alone) until the first popup shows; its third command is chosen with the keyboard. Returns
    the plans window."""
    for x in range(120, 400, 8):
        before = MappedWindows()
        window.ClickMenu(x)
        end = time.monotonic() + 1.0
        popup = None
        while popup is None and time.monotonic() < end:
            popup = next(iter(MappedWindows() - before), None)
            time.sleep(0.05)
        if popup is None:
            continue
        if Geometry(popup)[3] > 200:
            raise Failure(f"a click on the menu bar at {x} opened a window, not a menu")
        for key in ("Down", "Down", "Down", "Return"):
            Run("xdotool", "key", key)
        return Poll("the plans window", lambda: next(iter(Run(
            "xdotool", "search", "--onlyvisible", "--name", "^Планы скоростей и ускорений$",
            check=False).split()), None))
    raise Failure("no menu opened along the menu bar")


def MaybeNewWindow(before, seconds):
    """A window that appears within the time, or None."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        new = VisibleWindows() - before
        if new:
            return next(iter(new))
        time.sleep(0.05)
    return None


def CloseNew(before):
    """Closes whatever appeared since `before`: Escape for a popup or a dialog, then the close
    request for a window."""
    Run("xdotool", "key", "Escape")
    time.sleep(0.3)
    for other in VisibleWindows() - before:
        RequestClose(other)
    Poll("the new windows to close", lambda: not (VisibleWindows() - before))


def MenuItem(window, x, down, key="Down"):
    """Clicks the menu bar at x and, when no dialog opens (a menu's popup has no name, so it is
    not seen), activates item number `down` (from 1; with key "Up", counted from the bottom) by
    the keyboard; returns the window that opens, or None."""
    before = VisibleWindows()
    window.ClickMenu(x)
    if MaybeNewWindow(before, 0.7) is not None:
        # "Сохранить картинку": its save dialog, closed unused.
        CloseNew(before)
        return None
    for _ in range(down):
        Run("xdotool", "key", key)
    Run("xdotool", "key", "Return")
    opened = MaybeNewWindow(before, 3.0)
    if opened is None:
        Run("xdotool", "key", "Escape")
    return opened


def OpenAnalysisWindows(window, titles):
    """Opens each window of the "Анализ" menu with the given titles once, through the real menu:
    the menu's title is found by clicking along the menu bar (its first item is "Графики
    движения"), each item by its place in the menu."""
    before = VisibleWindows()
    analysis = None
    for x in range(80, window.width, 10):
        opened = MenuItem(window, x, 1)
        if opened is None:
            continue
        title = Run("xdotool", "getwindowname", str(opened)).strip()
        CloseNew(before)
        if title == "Графики движения":
            analysis = x
            break
    if analysis is None:
        raise Failure("the menu \"Анализ\" was not found on the menu bar")
    for wanted in titles:
        for down in range(1, 10):
            opened = MenuItem(window, analysis, down)
            if opened is None:
                continue
            title = Run("xdotool", "getwindowname", str(opened)).strip()
            if title == wanted:
                x, y, width, height = Geometry(opened)
                if width < 200 or height < 200:
                    raise Failure(f"the window \"{wanted}\" is {width}x{height}")
                if window.process.poll() is not None:
                    raise Failure(f"the program ended with {window.process.returncode}")
                CloseNew(before)
                break
            CloseNew(before)
        else:
            raise Failure(f"no item of \"Анализ\" opened the window \"{wanted}\"")


def OpenSetsDialog(window, title, up):
    """Opens a dialog of the menu "Размеры" through the real menu: its last commands are
    "Синтез по K и H…" and "Варианты для группы…", chosen by the keyboard from the menu's bottom
    (`up` 1 for the last); the menu is found by clicking along the menu bar."""
    before = VisibleWindows()
    for x in range(80, window.width, 10):
        opened = MenuItem(window, x, up, key="Up")
        if opened is None:
            continue
        if Run("xdotool", "getwindowname", str(opened)).strip() == title:
            return opened
        CloseNew(before)
    raise Failure(f"no menu of the menu bar opened the dialog \"{title}\"")


def VariantsFromTheDialog(program, home, work):
    """"Размеры" -> "Варианты для группы…" in the real window: three variants typed into the
    dialog are written into a new folder, through the real progress box, and the outcome is told
    in a box. Then, with that dialog and "Синтез по K и H…" open, the window's close request ends
    the program."""
    folder = os.path.join(work, "variants")
    os.makedirs(folder)
    window = Window(program, home)
    try:
        dialog = OpenSetsDialog(window, "Варианты для группы", 1)
        Focus(dialog)
        # The count has the focus; then the seed, the ranges file (left empty) and the folder;
        # Return is "Создать".
        Run("xdotool", "key", "ctrl+a")
        Run("xdotool", "type", "3")
        Run("xdotool", "key", "Tab", "ctrl+a")
        Run("xdotool", "type", "5")
        Run("xdotool", "key", "Tab", "Tab", "ctrl+a")
        Run("xdotool", "type", "--delay", "20", folder)
        before = VisibleWindows()
        Run("xdotool", "key", "Return")
        expected = {f"variant-{k:02d}.{kind}" for k in (1, 2, 3) for kind in ("richag", "pdf")}
        expected |= {"answers.csv", "answers.pdf"}
        Poll("the variants in the folder", lambda: set(os.listdir(folder)) == expected)
        empty = [name for name in expected if os.path.getsize(os.path.join(folder, name)) == 0]
        if empty:
            raise Failure(f"the variants dialog wrote empty files: {sorted(empty)}")
        # The outcome's box (the progress box has gone by then): Return closes it.
        box = NewWindow(before, "the box with the outcome")
        Focus(box)
        Run("xdotool", "key", "Return")
        Poll("the outcome's box to close", lambda: not (VisibleWindows() - before))
        if set(os.listdir(folder)) != expected:
            raise Failure(f"the folder holds {sorted(os.listdir(folder))} after the box")

        OpenSetsDialog(window, "Синтез по K и H", 2)
        RequestClose(window.id)
        try:
            status = window.process.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure("with the design's dialogs open the program did not end within 10 s "
                          "of the window's close request")
        if status != 0:
            raise Failure(f"after the window's close request the program ended with {status}")
    finally:
        window.Close()


def Main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--table", required=True)
    parser.add_argument("--golden", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--examples", required=True)
    args = parser.parse_args()

    work = os.path.abspath(args.work)
    shutil.rmtree(work, ignore_errors=True)
    frames, home = os.path.join(work, "frames"), os.path.join(work, "home")
    os.makedirs(frames)
    os.makedirs(home)
    # The fourth step is the one with the bad text: its message, then the old values drawn.
    subprocess.run([args.table, "--steps", "4", "--at", "4:Ca=x", "--frames", frames], check=True,
                   stdout=subprocess.DEVNULL, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    expected = [ReadBmp(os.path.join(frames, f"step-{k:06d}.bmp")) for k in (1, 2, 3, 4)]
    golden = ReadBmp(args.golden)
    if golden.pixels != expected[0].pixels:
        count, diff = expected[0].Difference(golden)
        diff.WritePpm(os.path.join(work, "golden-difference.ppm"))
        raise Failure(f"the first step's picture differs from the golden one in {count} pixels")

    window = Window(os.path.abspath(args.program), home)
    try:
        # Three steps by hand, each compared with the tool's frame of that step.
        mask = Poll("the empty picture area", lambda: Overlay(window))
        for k, frame in enumerate(expected[:3], 1):
            window.ClickControl(STEP_BUTTON)
            ExpectPicture(window, frame, mask, work, f"step{k}")

        # A text that is no number: the step shows its message box; Return closes it, and the
        # step goes on with the values it had.
        window.ClickControl(FIELD_CA)
        Focus(window.id)
        Run("xdotool", "key", "ctrl+a")
        Run("xdotool", "type", "x")
        before = VisibleWindows()
        window.ClickControl(STEP_BUTTON)
        box = NewWindow(before, "the message box")
        # Titled with the application's title: the executable's name, its first letter as it is.
        name = os.path.splitext(os.path.basename(args.program))[0]
        title = Run("xdotool", "getwindowname", str(box)).strip()
        if title != name[:1] + name[1:].lower():
            raise Failure(f"the message box is titled '{title}'")
        Focus(box)
        Run("xdotool", "key", "Return")
        Poll("the message box to close", lambda: box not in VisibleWindows())
        ExpectPicture(window, expected[3], mask, work, "step4")

        # Saving through the real dialog: the name field has the focus; ".bmp" is appended.
        target = os.path.join(work, "saved")
        before = VisibleWindows()
        window.ClickMenu(40)
        dialog = NewWindow(before, "the save dialog")
        Focus(dialog)
        Run("xdotool", "type", "--delay", "20", target)
        Run("xdotool", "key", "Return")
        Poll("the saved picture", lambda: os.path.exists(target + ".bmp"))
        Poll("the save dialog to close", lambda: dialog not in VisibleWindows())
        saved = ReadBmp(target + ".bmp")
        if (saved.width, saved.height) != (expected[3].width, expected[3].height):
            raise Failure(f"saved picture is {saved.width}x{saved.height}")
        if saved.pixels != expected[3].pixels:
            count, diff = saved.Difference(expected[3])
            diff.WritePpm(os.path.join(work, "saved-difference.ppm"))
            raise Failure(f"the saved picture differs from the frame in {count} pixels")
        if window.process.poll() is not None:
            raise Failure(f"the program ended with {window.process.returncode}")

        # The plans of velocities and accelerations open from the menu and close again.
        plans = int(OpenPlansWindow(window))
        _, _, width, height = Geometry(plans)
        if width < 400 or height < 300:
            raise Failure(f"the plans window is {width}x{height}")
        RequestClose(plans)
        Poll("the plans window to close", lambda: plans not in VisibleWindows())
        if window.process.poll() is not None:
            raise Failure(f"the program ended with {window.process.returncode}")
        # The force and dynamics sheets open from the menu, once each.
        OpenAnalysisWindows(window, ["Силовой расчёт", "Динамика и маховик"])
    finally:
        window.Close()

    # The timer ticks into boxes: "Остановить" behind the box stops the ticks, so once the box
    # is closed no other comes.
    program = os.path.abspath(args.program)
    window, before, box = TickingIntoABox(program, home)
    try:
        window.ClickControl(STOP_BUTTON)
        Focus(box)
        Run("xdotool", "key", "Return")
        Poll("the message box to close", lambda: box not in VisibleWindows())
        NoNewWindow(before, "after Stop and closing the box", 2.0)
        if window.process.poll() is not None:
            raise Failure(f"the program ended with {window.process.returncode}")
    finally:
        window.Close()

    # The window's close request behind the box ends the program, cleanly.
    window, _, box = TickingIntoABox(program, home)
    try:
        RequestClose(window.id)
        try:
            status = window.process.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within 10 s of the window's close request")
        if status != 0:
            raise Failure(f"after the window's close request the program ended with {status}")
    finally:
        window.Close()

    BoxOverASaveDialog(program, home, os.path.abspath(args.examples + "/short-rod.richag"))
    CloseWithExtraWindows(program, home)
    VariantsFromTheDialog(program, home, work)
    print("real window: four steps, the message box, the saved picture, the plans, force and "
          "dynamics windows, Stop and the close request behind a tick's box, a tick's box over a "
          "save dialog, the close with the extra windows open, and the variants written from "
          "their dialog as expected")


if __name__ == "__main__":
    try:
        Main()
    except (Failure, subprocess.CalledProcessError) as error:
        print(f"FAILED: {error}", file=sys.stderr)
        sys.exit(1)
