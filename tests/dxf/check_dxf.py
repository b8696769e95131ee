"""Reads the DXF documents the program writes back with a DXF library and holds them to the SVG
documents of the same drawings: the same texts at the same places, every line, polyline, circle,
arc and hatch where the SVG has it, millimetres at 1:1, the layers of the kinds as the program's
table gives them, texts in UTF-8 with their Cyrillic letters, and the reader's audit clean.

Usage: check_dxf.py TABLE_TOOL WORK_DIR WINDOWS_DIR
       check_dxf.py --same A.dxf B.dxf   (two builds' documents of one drawing: both open clean,
                                           with the same letters and the same entities on each
                                           layer, see same)"""

import collections
import math
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

import ezdxf

MM_PER_PIXEL = 25.4 / 96
SVG = "{http://www.w3.org/2000/svg}"
# The layers: name, colour number, line weight in hundredths of a millimetre.
LAYERS = {"0": (7, 25), "LINKS": (7, 50), "PATHS": (8, 18), "VECTORS": (1, 35),
          "DIMENSIONS": (3, 18), "CENTRES": (4, 18), "FRAME": (7, 50), "PLOTS": (5, 25),
          "TEXT": (7, 25)}
# What each drawing has on which layer, besides its texts.
DRAWN = {"plan": {"LINKS", "PATHS", "CENTRES", "DIMENSIONS"},
         "plans": {"VECTORS", "FRAME"},
         "forces": {"LINKS", "VECTORS", "FRAME"},
         "forces-plots": {"PLOTS", "FRAME"},
         "graphs": {"PLOTS", "FRAME"},
         "dynamics": {"PLOTS", "FRAME"},
         "diagrams": {"PLOTS", "FRAME", "DIMENSIONS"}}
failures = []


def fail(text):
    failures.append(text)
    print("FAIL:", text)


def multiply(m, n):
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2,
            a * e2 + c * f2 + e, b * e2 + d * f2 + f)


def apply(m, x, y):
    a, b, c, d, e, f = m
    return (a * x + c * y + e, b * x + d * y + f)


def path_points(d):
    """The points of an SVG path's subpaths, its curves in short pieces, each subpath a list."""
    subpaths, command, numbers = [], None, []
    tokens = re.findall(r"[MLCZmlcz]|-?[\d.]+(?:e[+-]?\d+)?", d)
    i = 0
    while i < len(tokens):
        t = tokens[i]
        if t in "MLCZmlcz":
            command = t.upper()
            if command == "Z" and subpaths:
                subpaths[-1].append(subpaths[-1][0])
            i += 1
            continue
        take = 6 if command == "C" else 2
        values = [float(v) for v in tokens[i:i + take]]
        i += take
        point = (values[-2], values[-1])
        if command == "C":
            (x0, y0), (x1, y1, x2, y2) = subpaths[-1][-1], values[:4]
            for k in range(1, 32):
                t = k / 32
                w = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
                subpaths[-1].append((w[0] * x0 + w[1] * x1 + w[2] * x2 + w[3] * point[0],
                                     w[0] * y0 + w[1] * y1 + w[2] * y2 + w[3] * point[1]))
        if command == "M":
            subpaths.append([point])
            command = "L"
        else:
            subpaths[-1].append(point)
    return subpaths


class Svg:
    """An SVG's texts (text, x, y), segments ((x, y), (x, y)), circles (x, y, r) and the
    vertices of its paths, in pixels."""

    def __init__(self, path):
        self.texts, self.segments, self.circles, self.points = [], [], [], []
        self.walk(ElementTree.parse(path).getroot(), (1, 0, 0, 1, 0, 0))

    def chain(self, points):
        self.segments.extend(zip(points, points[1:]))
        self.points.extend(points)

    def walk(self, node, m):
        t = node.get("transform")
        if t:
            m = multiply(m, tuple(float(v) for v in re.findall(r"-?[\d.]+(?:e[+-]?\d+)?", t)))
        tag = node.tag.replace(SVG, "")
        if tag == "text":
            x, y = apply(m, float(node.get("x")), float(node.get("y")))
            self.texts.append(("".join(node.itertext()).strip(), x, y))
        elif tag == "polyline":
            pts = [tuple(map(float, p.split(","))) for p in node.get("points").split()]
            self.chain([apply(m, *p) for p in pts])
        elif tag == "rect":
            x, y, w, h = (float(node.get(k)) for k in ("x", "y", "width", "height"))
            self.chain([apply(m, *p) for p in ((x, y), (x + w, y), (x + w, y + h), (x, y + h),
                                                (x, y))])
        elif tag == "path":
            for sub in path_points(node.get("d")):
                self.chain([apply(m, *p) for p in sub])
        elif tag == "circle":
            x, y = apply(m, float(node.get("cx")), float(node.get("cy")))
            self.circles.append((x, y, float(node.get("r")) * math.hypot(m[0], m[1])))
        for child in node:
            self.walk(child, m)

    def on_segment(self, p, q, tolerance=0.05):
        """Whether both points lie on one segment of the SVG."""
        return any(on(p, a, b, tolerance) and on(q, a, b, tolerance) for a, b in self.segments)

    def on_circle(self, points, tolerance=0.05):
        return any(all(abs(math.dist(p, (x, y)) - r) < tolerance for p in points)
                   for x, y, r in self.circles)


def on(p, a, b, tolerance):
    """Whether p lies on the segment ab."""
    ab = (b[0] - a[0], b[1] - a[1])
    length2 = ab[0] ** 2 + ab[1] ** 2
    if length2 < 1e-18:
        return math.dist(p, a) <= tolerance
    t = ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / length2
    t = min(1, max(0, t))
    return math.dist(p, (a[0] + t * ab[0], a[1] + t * ab[1])) <= tolerance


def pixels(height, point):
    """A DXF point (millimetres, y up) as the SVG's pixel (y down)."""
    return (point[0] / MM_PER_PIXEL, height - point[1] / MM_PER_PIXEL)


class Fit:
    """A drawing's DXF in pixels of its SVG, where the two are of different sizes: the drawing
    centred in each and scaled by s. The pieces of a line of text follow one another at their
    fonts' widths, which do not scale: their places agree to a few tenths of a pixel."""

    def __init__(self, dxf_size=None, svg_size=None, s=1):
        self.dxf, self.svg, self.s = dxf_size, svg_size, s
        self.text_tolerance = 0.05 if s == 1 else 0.5

    def __call__(self, height, point):
        x, y = pixels(height, point)
        if not self.dxf:
            return (x, y)
        return (self.svg[0] / 2 + (x - self.dxf[0] / 2) * self.s,
                self.svg[1] / 2 + (y - self.dxf[1] / 2) * self.s)


def near(p, q, tolerance=0.02):
    return math.dist(p, q) <= tolerance


def opened(path, name):
    """The document and its entities, once it is held to what every DXF of the program keeps."""
    raw = open(path, "rb").read()
    try:
        raw.decode("utf-8")
    except UnicodeDecodeError:
        fail(f"{name}: not UTF-8")
    doc = ezdxf.readfile(path)
    if doc.dxfversion != "AC1021":
        fail(f"{name}: of version {doc.dxfversion}")
    auditor = doc.audit()
    if auditor.has_errors:
        fail(f"{name}: the reader's audit finds errors: {[e.message for e in auditor.errors]}")
    if doc.header.get("$INSUNITS") != 4:
        fail(f"{name}: the units are not millimetres")
    entities = list(doc.modelspace())
    if not entities:
        fail(f"{name}: no entities")
    # The reader adds a layer of its own for the points of dimensions.
    layers = {layer.dxf.name: (layer.dxf.color, layer.dxf.lineweight) for layer in doc.layers
              if layer.dxf.name != "Defpoints"}
    if layers != LAYERS:
        fail(f"{name}: the layers are {layers}")
    texts = [e for e in entities if e.dxftype() == "TEXT"]
    if any(e.dxf.layer != "TEXT" for e in texts):
        fail(f"{name}: a text off the layer TEXT")
    if any("\\U+" in e.dxf.text for e in texts):
        fail(f"{name}: a text with escapes, not UTF-8")
    cyrillic = [e.dxf.text for e in texts if re.search("[А-Яа-яЁё]", e.dxf.text)]
    if not cyrillic or not any(t.encode("utf-8") in raw for t in cyrillic):
        fail(f"{name}: no Cyrillic text as UTF-8")
    for e in texts:
        font = doc.styles.get(e.dxf.style).dxf.font
        if not font.endswith(".ttf"):
            fail(f"{name}: the text {e.dxf.text!r} in the style {e.dxf.style} of font {font}")
    return doc, entities


def used_layers(entities):
    return {e.dxf.layer for e in entities if e.dxftype() != "TEXT"}


def compare(stem, svg_path, dxf_path, width, height, fit=Fit()):
    """The DXF of a drawing at its size on the screen, or of a sheet at its size on paper with
    the fit to its size on the screen, against the SVG of the same drawing."""
    doc, entities = opened(dxf_path, stem)
    svg = Svg(svg_path)
    extmax = doc.header.get("$EXTMAX")
    if not near(extmax[:2], (width * MM_PER_PIXEL, height * MM_PER_PIXEL), 1e-3):
        fail(f"{stem}: the extent {extmax} is not the drawing's size in millimetres")
    pixels = fit

    dxf_texts = [(e.dxf.text.strip(), pixels(height, e.dxf.insert))
                 for e in entities if e.dxftype() == "TEXT"]
    if sorted(t for t, _ in dxf_texts) != sorted(t for t, _, _ in svg.texts):
        fail(f"{stem}: the texts differ from the SVG's:\n {sorted(t for t, _ in dxf_texts)}\n "
             f"{sorted(t for t, _, _ in svg.texts)}")
    for text, at in dxf_texts:
        if not any(t == text and near(at, (x, y), fit.text_tolerance) for t, x, y in svg.texts):
            fail(f"{stem}: the text {text!r} at {at} is not where the SVG has it")

    for e in entities:
        kind = e.dxftype()
        if kind == "LINE":
            p, q = pixels(height, e.dxf.start), pixels(height, e.dxf.end)
            if not svg.on_segment(p, q):
                fail(f"{stem}: the line {p} {q} is not in the SVG")
        elif kind == "LWPOLYLINE":
            points = [pixels(height, v) for v in e.get_points("xy")]
            if e.closed:
                points.append(points[0])
            for p, q in zip(points, points[1:]):
                if not svg.on_segment(p, q):
                    fail(f"{stem}: the polyline's side {p} {q} is not in the SVG")
                    break
        elif kind == "CIRCLE":
            c, r = pixels(height, e.dxf.center), e.dxf.radius / MM_PER_PIXEL * fit.s
            if not any(near(c, (x, y)) and abs(r - s) < 0.02 for x, y, s in svg.circles):
                fail(f"{stem}: the circle at {c} of radius {r} is not in the SVG")
        elif kind == "ARC":
            ends = [pixels(height, v) for v in (e.start_point, e.end_point)]
            if not all(any(near(p, v, 0.05) for v in svg.points) for p in ends):
                fail(f"{stem}: the arc's ends {ends} are not in the SVG")
        elif kind == "HATCH":
            for loop in e.paths:
                points = [pixels(height, v[:2]) for v in loop.vertices]
                sides = zip(points, points[1:] + points[:1])
                if not (all(svg.on_segment(p, q) for p, q in sides) or svg.on_circle(points)):
                    fail(f"{stem}: the hatch's loop {points[:4]}... is not in the SVG")
                    break
        elif kind != "TEXT":
            fail(f"{stem}: an entity {kind}")
    if sum(e.dxftype() == "LINE" for e in entities) < 10:
        fail(f"{stem}: few lines")
    return doc, entities


def shapes(path):
    """The drawing of one shape of each kind, entity by entity."""
    _, entities = opened(path, "shapes")
    height = 300
    mm = MM_PER_PIXEL
    lines = {}
    for e in entities:
        if e.dxftype() == "LINE":
            lines.setdefault(e.dxf.layer, []).append(
                (pixels(height, e.dxf.start), pixels(height, e.dxf.end)))
    for layer, y in (("DIMENSIONS", 20), ("LINKS", 40), ("PATHS", 60), ("VECTORS", 80)):
        got = lines.get(layer)
        if not got or len(got) != 1 or not (near(got[0][0], (10, y), 1e-4) and
                                            near(got[0][1], (110, y), 1e-4)):
            fail(f"shapes: the line on {layer} is {got}")
    if [e.dxf.linetype for e in entities if e.dxftype() == "LINE" and e.dxf.layer == "PATHS"] \
            != ["DASHED"]:
        fail("shapes: the dashed line is not of the line type DASHED")
    # A pen 4 pixels wide is 1.058 mm, 1 pixel 0.265 mm: the nearest standard weights.
    weights = {e.dxf.layer: e.dxf.lineweight for e in entities if e.dxftype() == "LINE"}
    if weights.get("LINKS") != 106 or weights.get("DIMENSIONS") != 25:
        fail(f"shapes: the lines' weights are {weights}")
    clipped = lines.get("CENTRES")
    if not clipped or len(clipped) != 1 or not (near(clipped[0][0], (120, 120), 1e-3) and
                                                near(clipped[0][1], (160, 120), 1e-3)):
        fail(f"shapes: the line cut by the clip is {clipped}")
    hatches = {e.dxf.layer: e for e in entities if e.dxftype() == "HATCH"}
    if set(hatches) != {"VECTORS", "LINKS", "CENTRES"} or not all(
            h.dxf.solid_fill == 1 and h.dxf.pattern_name == "SOLID" for h in hatches.values()):
        fail(f"shapes: the hatches are {hatches}")
    else:
        def loops(layer):
            return sorted(sorted((round(x, 3), round(y, 3)) for x, y in
                                 (pixels(height, v[:2]) for v in p.vertices))
                          for p in hatches[layer].paths)
        if loops("VECTORS") != [[(100, 76), (100, 84), (110, 80)]]:
            fail(f"shapes: the arrowhead is {loops('VECTORS')}")
        if loops("LINKS") != [[(10, 100), (10, 160), (70, 100), (70, 160)],
                              [(25, 115), (25, 145), (55, 115), (55, 145)]]:
            fail(f"shapes: the fill with a hole is {loops('LINKS')}")
        if loops("CENTRES") != [[(150, 130), (150, 140), (160, 130), (160, 140)]]:
            fail(f"shapes: the fill cut by the clip is {loops('CENTRES')}")
        if hatches["VECTORS"].dxf.color != 1:
            fail("shapes: the red arrowhead is not red")
    circles = sorted((pixels(height, e.dxf.center), e.dxf.radius / mm)
                     for e in entities if e.dxftype() == "CIRCLE")
    expected = [((200, 150), 30), ((300, 50), 20)]
    if len(circles) != 2 or not all(near(c, e) and abs(r - s) < 1e-3
                                    for (c, r), (e, s) in zip(circles, expected)):
        fail(f"shapes: the circles are {circles}")
    arcs = [e for e in entities if e.dxftype() == "ARC"]
    if len(arcs) != 1 or not near(pixels(height, arcs[0].dxf.center), (300, 150), 0.05) or \
            abs(arcs[0].dxf.radius / mm - 50) > 0.05 or \
            abs(arcs[0].dxf.start_angle % 360) > 0.1 or abs(arcs[0].dxf.end_angle - 90) > 0.1:
        fail(f"shapes: the arc is {[(a.dxf.center, a.dxf.radius, a.dxf.start_angle, a.dxf.end_angle) for a in arcs]}")
    # A text goes in pieces where its letters come from different fonts (Greek after Cyrillic).
    texts = sorted((e for e in entities if e.dxftype() == "TEXT" and
                    e.dxf.text in ("Кривошип ", "ω1", "Кривошип ω1")),
                   key=lambda e: e.dxf.insert[0])
    if not texts or "".join(t.dxf.text for t in texts) != "Кривошип ω1" or \
            not near(pixels(height, texts[0].dxf.insert), (20, 250), 1e-3) or \
            not all(2.5 < t.dxf.height < 3.5 for t in texts):
        fail(f"shapes: the text is {[(t.dxf.text, t.dxf.insert, t.dxf.height) for t in texts]}")
    styles = {e.dxf.text: e.dxf.style for e in entities if e.dxftype() == "TEXT"}
    if styles.get("Кривошип ") != "LIBERATION_SANS" or styles.get("Ползун") != \
            "LIBERATION_SANS_BOLD":
        fail(f"shapes: the texts' styles are {styles}")
    # The centred text's baseline has its middle at the rectangle's, the right-aligned one's end
    # at its right side.
    aligned = {e.dxf.text: (e.dxf.halign, pixels(height, e.dxf.align_point)[0])
               for e in entities if e.dxftype() == "TEXT" and e.dxf.halign}
    if set(aligned) != {"Шатун", "Кулиса"} or aligned["Шатун"][0] != 1 or \
            abs(aligned["Шатун"][1] - 200) > 0.01 or aligned["Кулиса"][0] != 2 or \
            abs(aligned["Кулиса"][1] - 390) > 0.01:
        fail(f"shapes: the aligned texts are {aligned}")
    turned = [e for e in entities if e.dxftype() == "TEXT" and e.dxf.text == "Стойка"]
    if len(turned) != 1 or abs(turned[0].dxf.rotation - 90) > 1e-6 or \
            not near(pixels(height, turned[0].dxf.insert), (380, 250), 1e-3):
        fail(f"shapes: the turned text is {[(t.dxf.insert, t.dxf.rotation) for t in turned]}")


def same(first, second):
    """The two builds measure text with different font engines: a line of text is split into
    TEXT entities at other places, wraps elsewhere, and a label placed clear of the others may
    take another place, with or without its leader. So the letters are held the same (as a
    multiset, spaces aside), every other entity the same on each layer, and the leaders (lines
    on DIMENSIONS) within two of each other."""
    kinds = []
    for path in (first, second):
        _, entities = opened(path, path)
        letters = sorted("".join(e.dxf.text for e in entities if e.dxftype() == "TEXT")
                         .replace(" ", ""))
        counts = {}
        for e in entities:
            if e.dxftype() != "TEXT":
                key = (e.dxftype(), e.dxf.layer)
                counts[key] = counts.get(key, 0) + 1
        kinds.append((letters, counts))
    one, other = (collections.Counter(k[0]) for k in kinds)
    differing = sum(((one - other) + (other - one)).values())
    if differing:
        fail(f"{differing} of the texts' letters differ: {dict(one - other)}, {dict(other - one)}")
    leaders = [k[1].pop(("LINE", "DIMENSIONS"), 0) for k in kinds]
    if kinds[0][1] != kinds[1][1] or abs(leaders[0] - leaders[1]) > 2:
        fail(f"the entities differ: {kinds[0][1]} and {kinds[1][1]}, leaders {leaders}")


# A TEXT value as the format reads it: "^ " a caret and "^X" a control character, "%%%" a
# percent sign, "%%c", "%%d", "%%p" and "%%nnn" characters, "%%k", "%%o", "%%u" switches.
def text_of(value):
    out, i = "", 0
    while i < len(value):
        if value[i] == "^" and i + 1 < len(value):
            out += "^" if value[i + 1] == " " else chr((ord(value[i + 1]) - 64) % 128)
            i += 2
        elif value.startswith("%%", i) and i + 2 < len(value):
            code = value[i + 2].lower()
            if code == "%":
                out += "%"
                i += 3
            elif code in "cdp":
                out += {"c": "Ø", "d": "°", "p": "±"}[code]
                i += 3
            elif code in "kou":
                i += 3
            elif value[i + 2:i + 5].isdigit():
                out += chr(int(value[i + 2:i + 5]))
                i += 5
            else:
                out += value[i]
                i += 1
        else:
            out += value[i]
            i += 1
    return out


# The course sheets at 1:1 on A1: what each draws on which layer, besides its texts.
SHEETS = {1: {"LINKS", "PATHS", "CENTRES", "DIMENSIONS", "VECTORS", "FRAME"},
          2: {"LINKS", "VECTORS", "FRAME"},
          3: {"PLOTS", "FRAME", "DIMENSIONS"}}
# The title fields the sheets are drawn with; the group holds the format's codes.
FIELDS = {"--student": "Иванов И. И.", "--teacher": "Петрова А. Б.", "--group": "ТМ-21 %%c^2 5%",
          "--university": "Политехнический институт", "--variant": "7"}


def sheets(tool, work):
    """The three A1 sheets as DXF: the reader's audit clean, the sheet 841 x 594 mm, every title
    field whole in its texts as the format reads them, the layers each sheet draws on, sheet 2's
    mu_F in its title block, and on sheet 1's plan O to A as long as |OA| / mu_l."""
    fields = [a for pair in FIELDS.items() for a in pair]
    for number, layers in SHEETS.items():
        name = f"sheet{number}"
        path = os.path.join(work, name + ".dxf")
        scale = ["--scale-l", "0.05"] if number == 1 else ["--scale-f", "250"] if number == 2 \
            else []
        subprocess.run([tool, "--sheet", str(number), path, "--phi", "60", *fields, *scale],
                       check=True)
        doc, entities = opened(path, name)
        extent = tuple(round(v, 3) for v in doc.header.get("$EXTMAX")[:2])
        if extent != (841, 594):
            fail(f"{name}: the sheet is {extent} mm")
        texts = [e for e in entities if e.dxftype() == "TEXT"]
        written = [text_of(e.dxf.text) for e in texts]
        # A line of text is a TEXT a run of one script and font, in the order written.
        for option, field in FIELDS.items():
            expected = "Курсовой проект, вариант " + field if option == "--variant" else field
            if expected not in "".join(written):
                fail(f"{name}: no text {expected!r} for {option}")
        if "^" in "".join(e.dxf.text.replace("^ ", "") for e in texts):
            fail(f"{name}: a caret written as a control character")
        missing = layers - used_layers(entities)
        if missing:
            fail(f"{name}: nothing on the layers {missing}")
        # The title block's scale: the cells of the block, bottom right within 185 x 55 mm.
        block = "".join(t for e, t in zip(texts, written)
                        if e.dxf.insert.x > 841 - 5 - 185 and e.dxf.insert.y < 5 + 55)
        if number == 2 and "F = 250 Н/мм" not in block:
            fail(f"{name}: the title block's scale is not mu_F: {block!r}")
        if number == 1:
            if "l = 0.05 м/мм" not in block:
                fail(f"{name}: the title block's scale is not mu_l: {block!r}")
            dims = next(m for t in written for m in [re.search(r"a = ([\d.-]+),\s+b = ([\d.-]+)",
                                                               t)] if m)
            metres = math.hypot(float(dims.group(1)), float(dims.group(2)))
            # The fixed centres O and A: the plan's largest hinges, each beside its letter.
            hinges = [e for e in entities if e.dxftype() == "CIRCLE" and e.dxf.layer == "LINKS"]
            largest = max(e.dxf.radius for e in hinges)
            centres = [e.dxf.center for e in hinges if abs(e.dxf.radius - largest) < 1e-6]
            letters = {t: e.dxf.insert for e, t in zip(texts, written) if t in ("O", "A")}
            at = {k: min(centres, key=lambda c: c.distance(p)) for k, p in letters.items()}
            if set(at) != {"O", "A"}:
                fail(f"{name}: the letters O and A are {sorted(letters)}")
            elif abs(at["O"].distance(at["A"]) - metres / 0.05) > 0.1:
                fail(f"{name}: O to A is {at['O'].distance(at['A']):.3f} mm, not "
                     f"{metres / 0.05:.3f}")


def task_sheets(tool, work):
    """The variants' task sheets as DXF beside their PDF: each its A4 page upright, the audit clean,
    its title, the scheme's links, centres and dimensions and the tables' boxes on their layers;
    a package not asked for them has none."""
    folder = os.path.join(work, "package")
    for dxf in (False, True):
        subprocess.run([tool, "--variants", "2", "--seed", "3", "--out", folder,
                        *(["--dxf"] if dxf else [])], check=True, stdout=subprocess.DEVNULL)
        names = sorted(n for n in os.listdir(folder) if n.endswith(".dxf"))
        expected = ["variant-01.dxf", "variant-02.dxf"] if dxf else []
        if names != expected:
            fail(f"the package{' with --dxf' if dxf else ''} holds the DXF documents {names}")
    for number, name in enumerate(names, 1):
        doc, entities = opened(os.path.join(folder, name), name)
        width, height = doc.header.get("$EXTMAX")[:2]
        if abs(width - 210) > 0.5 or abs(height - 297) > 0.5:
            fail(f"{name}: the page is {width} x {height} mm")
        title = f"Кулисный механизм. Вариант {number}"
        if title not in [text_of(e.dxf.text) for e in entities if e.dxftype() == "TEXT"]:
            fail(f"{name}: no title {title!r}")
        missing = {"LINKS", "CENTRES", "DIMENSIONS", "FRAME"} - used_layers(entities)
        if missing:
            fail(f"{name}: nothing on the layers {missing}")


def to_scale(entities):
    """The plans' sheet at 1:1: each vector's length in its table ("40.7 мм", the value over the
    plan's scale) is the length of a vector's line in the document, in millimetres. The centres
    of mass of the rod have a row but no vector."""
    lengths = [float(m.group(1)) for e in entities if e.dxftype() == "TEXT"
               for m in [re.fullmatch(r"(-?[\d.]+) мм", e.dxf.text.strip())] if m]
    lines = [e.dxf.start.distance(e.dxf.end) for e in entities
             if e.dxftype() == "LINE" and e.dxf.layer == "VECTORS"]
    drawn = [v for v in lengths if any(abs(line - v) <= 0.051 for line in lines)]
    if len(lengths) < 15 or len(drawn) < len(lengths) - 2:
        fail(f"plans: of the lengths {lengths} mm only {drawn} are drawn so long")


def main():
    if sys.argv[1] == "--same":
        same(sys.argv[2], sys.argv[3])
        sys.exit(1 if failures else 0)
    tool, work, windows = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(work, exist_ok=True)
    # The table tool's plan of positions and sheet of plans, each against its SVG: the plan at its
    # size on the screen, the sheet of plans at 297 x 210 mm (its SVG 1123 x 794 pixels, at 794 /
    # 210 pixels a millimetre).
    sheet = (297 / MM_PER_PIXEL, 210 / MM_PER_PIXEL)
    cases = {"plan": (["--plan"], 1000, 750, Fit()),
             "plans": (["--phi", "30", "--plans"], *sheet,
                       Fit(sheet, (1123, 794), 794 / 210 * MM_PER_PIXEL))}
    for stem, (args, width, height, fit) in cases.items():
        paths = {}
        for extension in (".svg", ".dxf"):
            paths[extension] = os.path.join(work, stem + extension)
            subprocess.run([tool, *args, paths[extension]], check=True)
        _, entities = compare(stem, paths[".svg"], paths[".dxf"], width, height, fit)
        if stem == "plans":
            to_scale(entities)
        missing = (DRAWN[stem] - {"FRAME"} if stem == "plan" else DRAWN[stem]) - \
            used_layers(entities)
        if missing:
            fail(f"{stem}: nothing on the layers {missing}")
    shapes(os.path.join(work, "shapes.dxf"))
    sheets(tool, work)
    task_sheets(tool, work)
    # Each window's drawings: the page its buttons save, and the drawing alone against its SVG.
    stems = sorted(n[:-4] for n in os.listdir(windows) if n.endswith(".dxf") and ".bare." not in n)
    if not set(DRAWN) <= set(stems):
        fail(f"the windows' DXF documents are {stems}")
    for stem in stems:
        doc, entities = opened(os.path.join(windows, stem + ".dxf"), stem)
        # A window's drawing is its page, of a size of the A series, in millimetres.
        extent = tuple(round(v, 3) for v in doc.header.get("$EXTMAX")[:2])
        sizes = [(297, 210), (420, 297), (594, 420), (841, 594)]
        if extent not in sizes + [(h, w) for w, h in sizes]:
            fail(f"{stem}: the page is {extent} mm")
        # A drawing not in the table is held to everything but its layers.
        if stem not in DRAWN:
            print(f"NOTE: {stem} is not in the table of what each drawing draws")
        missing = DRAWN.get(stem, set()) - used_layers(entities)
        if missing:
            fail(f"{stem}: nothing on the layers {missing}")
        if stem == "plans":
            to_scale(entities)
        bare = os.path.join(windows, stem + ".bare")
        size = ElementTree.parse(bare + ".svg").getroot()
        width, height = (float(re.sub("[a-z]+", "", size.get(k))) for k in ("width", "height"))
        compare(stem + " alone", bare + ".svg", bare + ".dxf", width, height)
    if failures:
        sys.exit(1)
    print("all DXF documents read back")


main()
