#!/usr/bin/python3
"""Writes the small DXF drawings the import tests read (R2000, made with ezdxf).

Run from anywhere: /usr/bin/python3 tests/data/import/make_dxf_fixtures.py
Each drawing keeps its entities apart by colour, so that a test can find an entity's outline
by the colour of its processing layer.
"""
import math
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def new_doc(units=None):
    doc = ezdxf.new("R2000")
    if units is not None:
        doc.header["$INSUNITS"] = units
    return doc


def save(doc, name):
    doc.saveas(os.path.join(HERE, name))


def units():
    for n in (0, 1, 4, 15, 17, 19):
        doc = new_doc(n)
        doc.modelspace().add_line((0, 0), (1, 0), dxfattribs={"color": 1})
        save(doc, f"dxf_units_{n}.dxf")
    # A millimetre drawn in nanometres.
    doc = new_doc(12)
    doc.modelspace().add_line((0, 0), (1e6, 0), dxfattribs={"color": 1})
    save(doc, "dxf_units_12.dxf")


def joins():
    doc = new_doc(4)
    msp = doc.modelspace()
    # A red square of four lines whose ends are 0.01 apart: one closed outline.
    msp.add_line((0, 0), (10, 0), dxfattribs={"color": 1})
    msp.add_line((10.01, 0), (10, 10), dxfattribs={"color": 1})
    msp.add_line((10, 10.01), (0, 10), dxfattribs={"color": 1})
    msp.add_line((0, 10), (0, 0.005), dxfattribs={"color": 1})
    # A green and a blue line meeting at one point: never joined.
    msp.add_line((20, 0), (30, 0), dxfattribs={"color": 3})
    msp.add_line((30, 0), (30, 10), dxfattribs={"color": 5})
    # Two yellow lines meeting end to end: one open outline.
    msp.add_line((40, 0), (50, 0), dxfattribs={"color": 2})
    msp.add_line((50, 0), (50, 10), dxfattribs={"color": 2})
    save(doc, "dxf_joins.dxf")


def arcs():
    doc = new_doc(4)
    msp = doc.modelspace()
    msp.add_arc((0, 0), 10, 350, 10, dxfattribs={"color": 1})
    msp.add_arc((100, 0), 10, 10, 350, dxfattribs={"color": 2})
    msp.add_arc((0, 5000), 1999.9, 0, 90, dxfattribs={"color": 3})
    msp.add_arc((0, 10000), 2000, 0, 90, dxfattribs={"color": 4})
    save(doc, "dxf_arcs.dxf")


def ellipses():
    doc = new_doc(4)
    msp = doc.modelspace()
    msp.add_circle((0, 0), 5, dxfattribs={"color": 1})
    msp.add_ellipse((20, 0), major_axis=(0, 10), ratio=0.5, dxfattribs={"color": 2})
    # A quarter ellipse from (60, 0) to (50, 5), and two lines of its colour meeting its ends.
    msp.add_ellipse((50, 0), major_axis=(10, 0), ratio=0.5, start_param=0, end_param=math.pi / 2,
                    dxfattribs={"color": 3})
    msp.add_line((60, 0), (70, 0), dxfattribs={"color": 3})
    msp.add_line((50, 5), (50, 15), dxfattribs={"color": 3})
    save(doc, "dxf_ellipses.dxf")


def polylines():
    doc = new_doc(4)
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0, 1), (10, 0, 0)], format="xyb", dxfattribs={"color": 1})
    msp.add_lwpolyline([(0, 20, -1), (10, 20, 0)], format="xyb", dxfattribs={"color": 2})
    msp.add_lwpolyline([(0, 40, 0.01), (10, 40, 0)], format="xyb", dxfattribs={"color": 3})
    msp.add_lwpolyline([(0, 60, 0.0101), (10, 60, 0)], format="xyb", dxfattribs={"color": 4})
    msp.add_lwpolyline([(0, 100, 0), (10, 100, 0), (10, 110, 1)], format="xyb", close=True,
                       dxfattribs={"color": 5})
    # The old form: a closed POLYLINE with VERTEX entities, one bulged side.
    poly = msp.add_polyline2d([(0, 200), (10, 200), (10, 210)], close=True, dxfattribs={"color": 6})
    poly.vertices[0].dxf.bulge = 1
    save(doc, "dxf_polylines.dxf")


def splines():
    doc = new_doc(4)
    msp = doc.modelspace()

    def zigzag(n, y):
        return [(i * 10.0, y + (7.0 if i % 2 else 0.0)) for i in range(n)]

    # Clamped splines of degrees 1 to 5 (colours 1 to 5), four spans each.
    for d in range(1, 6):
        msp.add_open_spline(zigzag(d + 4, 100 * d), degree=d, dxfattribs={"color": d})
    # Degree 3 with 4 and 7 control points; the first also without knots.
    msp.add_open_spline(zigzag(4, 1000), degree=3, dxfattribs={"color": 30})
    msp.add_open_spline(zigzag(7, 1100), degree=3, dxfattribs={"color": 40})
    bare = msp.add_open_spline(zigzag(4, 1200), degree=3, dxfattribs={"color": 70})
    bare.knots = []
    # Closed periodic splines of degrees 1 to 5 (colours 11 to 15): wrapped points, uniform knots.
    ring = [(0, 0), (20, 0), (30, 15), (20, 30), (0, 30), (-10, 15)]
    for d in range(1, 6):
        pts = [(x + 100 * d, y + 2000, 0.0) for x, y in ring]
        msp.add_spline(dxfattribs={"color": 10 + d}).set_closed(pts, degree=d)
    # A periodic spline given by its points and a single fit point: a uniform periodic curve.
    periodic = msp.add_spline(dxfattribs={"color": 60})
    periodic.dxf.degree = 3
    periodic.dxf.flags = periodic.PERIODIC | periodic.CLOSED
    periodic.control_points = [(x, y + 3000) for x, y in ring]
    periodic.fit_points = [(0, 3000)]
    periodic.knots = []
    save(doc, "dxf_splines.dxf")


def text():
    doc = new_doc(4)
    msp = doc.modelspace()
    msp.add_text("Hi", dxfattribs={"color": 1, "height": 5, "insert": (0, 0)})
    msp.add_text("Hi", dxfattribs={"color": 2, "height": 5, "insert": (0, 50), "rotation": 30})
    msp.add_mtext("{\\fArial|b1|i0|c0|p34;Hello}", dxfattribs={"color": 3, "char_height": 4, "insert": (0, 100)})
    msp.add_mtext("\\fArial|b1;Hello", dxfattribs={"color": 4, "char_height": 4, "insert": (0, 150)})
    save(doc, "dxf_text.dxf")


def blocks():
    doc = new_doc(4)
    doc.layers.add("RED", color=1)
    msp = doc.modelspace()
    # A red segment from (0, 0) to (1, 0) placed at (10, 10), twice as large, turned 90 degrees.
    seg = doc.blocks.new(name="SEG")
    seg.add_line((0, 0), (1, 0), dxfattribs={"color": 256, "layer": "RED"})
    msp.add_blockref("SEG", (10, 10), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 90})
    # An open polyline of layer colour inside a block.
    poly = doc.blocks.new(name="POLY")
    poly.add_lwpolyline([(0, 0), (5, 0), (5, 5)], dxfattribs={"color": 256, "layer": "RED"})
    msp.add_blockref("POLY", (200, 0))
    # Three levels, the innermost insert written first: LEAF in MID in TOP.
    leaf = doc.blocks.new(name="LEAF")
    leaf.add_circle((0, 0), 1, dxfattribs={"color": 3})
    mid = doc.blocks.new(name="MID")
    mid.add_blockref("LEAF", (5, 0))
    mid.add_circle((0, 0), 2, dxfattribs={"color": 4})
    top = doc.blocks.new(name="TOP", base_point=(1, 1))
    top.add_blockref("MID", (1, 1), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 90})
    top.add_circle((1, 1), 3, dxfattribs={"color": 5})
    msp.add_blockref("TOP", (100, 100))
    # A text inside a block shows at every insert of the block.
    label = doc.blocks.new(name="LABEL")
    label.add_text("A", dxfattribs={"color": 6, "height": 2, "insert": (0, 0)})
    msp.add_blockref("LABEL", (50, 0))
    msp.add_blockref("LABEL", (80, 0))
    # A dimension block adds nothing.
    dim = doc.blocks.new_anonymous_block(type_char="D")
    dim.add_circle((0, 0), 1, dxfattribs={"color": 2})
    msp.add_blockref(dim.name, (0, 300))
    save(doc, "dxf_blocks.dxf")


def colours():
    doc = new_doc(4)
    doc.layers.add("RED", color=1)
    doc.layers.add("BLUE", color=5)
    msp = doc.modelspace()
    msp.add_circle((0, 0), 1, dxfattribs={"color": 7})
    msp.add_circle((10, 0), 1, dxfattribs={"color": 255})
    msp.add_circle((20, 0), 1, dxfattribs={"color": 256, "layer": "RED"})
    msp.add_circle((30, 0), 1, dxfattribs={"color": 256, "layer": "NOPE"})
    msp.add_circle((40, 0), 1, dxfattribs={"color": 0, "layer": "BLUE"})
    msp.add_circle((50, 0), 1, dxfattribs={"color": 3})
    save(doc, "dxf_colours.dxf")


if __name__ == "__main__":
    units()
    joins()
    arcs()
    ellipses()
    polylines()
    splines()
    text()
    blocks()
    colours()
