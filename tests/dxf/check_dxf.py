"""Reads the DXF documents the program writes back with a DXF library and holds them to the SVG
documents of the same drawings: the same texts at the same places, every line and circle where
the SVG has it, millimetres at 1:1, the layers of the kinds, Cyrillic letters intact.

Usage: check_dxf.py TABLE_TOOL WORK_DIR [FOLDER_OF_DXF ...]"""

import math
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode

MM_PER_PIXEL = 25.4 / 96
SVG = "{http://www.w3.org/2000/svg}"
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


def svg_shapes(path):
    """The SVG's texts (text, x, y), segments ((x, y), (x, y)) and circles (x, y, r), in pixels."""
    texts, segments, circles = [], [], []

    def walk(node, m):
        t = node.get("transform")
        if t:
            values = [float(v) for v in re.findall(r"-?[\d.e+-]+", t)]
            m = multiply(m, tuple(values))
        tag = node.tag.replace(SVG, "")
        if tag == "text":
            x, y = apply(m, float(node.get("x")), float(node.get("y")))
            texts.append(("".join(node.itertext()).strip(), x, y))
        elif tag == "polyline":
            pts = [tuple(map(float, p.split(","))) for p in node.get("points").split()]
            pts = [apply(m, *p) for p in pts]
            segments.extend(zip(pts, pts[1:]))
        elif tag == "circle":
            x, y = apply(m, float(node.get("cx")), float(node.get("cy")))
            circles.append((x, y, float(node.get("r")) * math.hypot(m[0], m[1])))
        for child in node:
            walk(child, m)

    walk(ElementTree.parse(path).getroot(), (1, 0, 0, 1, 0, 0))
    return texts, segments, circles


def pixels(height, point):
    """A DXF point (millimetres, y up) as the SVG's pixel (y down)."""
    return (point[0] / MM_PER_PIXEL, height - point[1] / MM_PER_PIXEL)


def near(p, q, tolerance=0.02):
    return math.dist(p, q) <= tolerance


def opened(path):
    doc = ezdxf.readfile(path)
    if doc.audit().has_errors:
        fail(f"{path}: the reader's audit finds errors")
    entities = list(doc.modelspace())
    if not entities:
        fail(f"{path}: no entities")
    return doc, entities


def compare(stem, svg_path, dxf_path, width, height):
    doc, entities = opened(dxf_path)
    texts, segments, circles = svg_shapes(svg_path)
    if doc.header.get("$INSUNITS") != 4:
        fail(f"{stem}: the units are not millimetres")
    extmax = doc.header.get("$EXTMAX")
    if not near(extmax[:2], (width * MM_PER_PIXEL, height * MM_PER_PIXEL), 1e-3):
        fail(f"{stem}: the extent {extmax} is not the drawing's size in millimetres")

    dxf_texts = [(decode_dxf_unicode(e.dxf.text).strip(), pixels(height, e.dxf.insert))
                 for e in entities if e.dxftype() == "TEXT"]
    if sorted(t for t, _ in dxf_texts) != sorted(t for t, _, _ in texts):
        fail(f"{stem}: the texts differ from the SVG's:\n {sorted(t for t, _ in dxf_texts)}\n "
             f"{sorted(t for t, _, _ in texts)}")
    for text, at in dxf_texts:
        if not any(t == text and near(at, (x, y), 0.05) for t, x, y in texts):
            fail(f"{stem}: the text {text!r} at {at} is not where the SVG has it")
    if not any(re.search("[А-Яа-я]", t) for t, _ in dxf_texts):
        fail(f"{stem}: no Cyrillic text")

    for e in entities:
        if e.dxftype() == "LINE":
            p, q = pixels(height, e.dxf.start), pixels(height, e.dxf.end)
            if not any((near(p, a) and near(q, b)) or (near(p, b) and near(q, a))
                       for a, b in segments):
                fail(f"{stem}: the line {p} {q} is not in the SVG")
        elif e.dxftype() == "CIRCLE":
            c, r = pixels(height, e.dxf.center), e.dxf.radius / MM_PER_PIXEL
            if not any(near(c, (x, y)) and abs(r - s) < 0.02 for x, y, s in circles):
                fail(f"{stem}: the circle at {c} of radius {r} is not in the SVG")

    counts = {kind: sum(e.dxftype() == kind for e in entities) for kind in ("LINE", "CIRCLE")}
    if counts["LINE"] < 10:
        fail(f"{stem}: only {counts['LINE']} lines")
    layers = {e.dxf.layer for e in entities}
    for layer in ("LINKS", "PATHS", "VECTORS", "DIMENSIONS", "TEXT"):
        if layer not in layers:
            fail(f"{stem}: nothing on the layer {layer}")
        if layer not in doc.layers:
            fail(f"{stem}: the layer {layer} is not declared")
    if any(e.dxf.layer != "TEXT" for e in entities if e.dxftype() == "TEXT"):
        fail(f"{stem}: a text off the layer TEXT")


def shapes(path):
    """The drawing of one shape of each kind, entity by entity."""
    _, entities = opened(path)
    height = 300
    mm = MM_PER_PIXEL
    lines = {e.dxf.layer: (pixels(height, e.dxf.start), pixels(height, e.dxf.end))
             for e in entities if e.dxftype() == "LINE"}
    for layer, y in (("DIMENSIONS", 20), ("LINKS", 40), ("PATHS", 60), ("VECTORS", 80)):
        got = lines.get(layer)
        if not got or not (near(got[0], (10, y), 1e-4) and near(got[1], (110, y), 1e-4)):
            fail(f"shapes: the line on {layer} is {got}")
    solids = [e for e in entities if e.dxftype() == "SOLID"]
    if len(solids) != 1 or solids[0].dxf.layer != "VECTORS" or not all(
            any(near(pixels(height, v), c, 1e-4) for v in solids[0].vertices())
            for c in ((110, 80), (100, 76), (100, 84))):
        fail("shapes: the arrowhead is not one filled triangle on VECTORS")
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
    texts = sorted((e for e in entities if e.dxftype() == "TEXT"), key=lambda e: e.dxf.insert[0])
    if not texts or "".join(decode_dxf_unicode(t.dxf.text) for t in texts) != "Кривошип ω1" or \
            not near(pixels(height, texts[0].dxf.insert), (20, 250), 1e-3) or \
            not all(2.5 < t.dxf.height < 3.5 and t.dxf.layer == "TEXT" for t in texts):
        fail(f"shapes: the text is {[(t.dxf.text, t.dxf.insert, t.dxf.height) for t in texts]}")


def main():
    tool, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    # The plan of positions and the sheet of plans: links, paths, vectors, dimensions and texts.
    cases = {"plan": (["--plan"], 1000, 750), "plans": (["--phi", "30", "--plans"], 1123, 794)}
    for stem, (args, width, height) in cases.items():
        paths = {}
        for extension in (".svg", ".dxf"):
            paths[extension] = os.path.join(work, stem + extension)
            subprocess.run([tool, *args, paths[extension]], check=True)
        compare(stem, paths[".svg"], paths[".dxf"], width, height)
    shapes(os.path.join(work, "shapes.dxf"))
    for folder in sys.argv[3:]:
        names = [n for n in sorted(os.listdir(folder)) if n.endswith(".dxf")]
        if not names:
            fail(f"{folder}: no DXF documents")
        for name in names:
            doc, entities = opened(os.path.join(folder, name))
            # A window's drawing is its page, A4 or A3 across, in millimetres.
            extent = tuple(round(v, 3) for v in doc.header.get("$EXTMAX")[:2])
            if extent not in ((297, 210), (420, 297)):
                fail(f"{name}: the page is {extent} mm")
            for e in entities:
                if e.dxftype() == "TEXT":
                    decode_dxf_unicode(e.dxf.text).encode("utf-8")
    if failures:
        sys.exit(1)
    print("all DXF documents read back")


main()
