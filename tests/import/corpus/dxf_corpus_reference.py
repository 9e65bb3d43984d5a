#!/usr/bin/python3
"""What ezdxf makes of a corpus of DXF files, for the DXF corpus test.

Usage: /usr/bin/python3 dxf_corpus_reference.py OUTDIR

Writes drawings of ezdxf's own generators to OUTDIR/generated, picks CAD symbols across every
folder of the LibreCAD parts library, and for each file writes two variants beside it: one with
the entities the import draws as outlines, one with its texts (each keeping the blocks and
inserts that place them). Prints one JSON object a line: the file, its variants, its units,
and ezdxf's flattened outlines of the first and text boxes of the second.
"""
import json
import math
import os
import random
import sys

import ezdxf
from ezdxf import disassemble
from ezdxf.render import forms

LIBRARY = "/usr/share/librecad/library"
# About as many library files as the folders allow, every folder sampled.
LIBRARY_SAMPLE = 130

OUTLINE_TYPES = {"LINE", "ARC", "CIRCLE", "ELLIPSE", "LWPOLYLINE", "POLYLINE", "VERTEX", "SEQEND", "SPLINE",
                 "INSERT"}
TEXT_TYPES = {"TEXT", "MTEXT", "INSERT"}
ALWAYS = {"BLOCK", "ENDBLK", "SECTION", "ENDSEC", "EOF", "TABLE", "ENDTAB"}


def generated(folder):
    """Drawings made by ezdxf's form generators, with what the import must get right."""
    os.makedirs(folder, exist_ok=True)
    rnd = random.Random(62)
    paths = []

    def save(doc, name):
        path = os.path.join(folder, name + ".dxf")
        doc.saveas(path)
        paths.append(path)

    for i in range(8):
        doc = ezdxf.new("R2010", units=4)
        msp = doc.modelspace()
        msp.add_lwpolyline(forms.gear(count=8 + 4 * i, top_width=2, bottom_width=3, height=2, outside_radius=20 + i),
                           close=True)
        msp.add_lwpolyline(forms.star(count=5 + i, r1=10, r2=4), close=True, dxfattribs={"color": 1})
        msp.add_lwpolyline(forms.ngon(count=3 + i, radius=8), close=True, dxfattribs={"color": 2})
        save(doc, f"forms_{i}")
    for i in range(8):
        doc = ezdxf.new("R2010", units=4)
        msp = doc.modelspace()
        fit = [(x * 10, rnd.uniform(-20, 20)) for x in range(4 + i)]
        msp.add_spline(fit)  # fit points only
        msp.add_spline(fit, dxfattribs={"color": 1}).set_open_uniform([(x, y + 50) for x, y in fit], degree=3)
        weights = [rnd.uniform(0.3, 4) for _ in fit]
        msp.add_rational_spline([(x, y + 100) for x, y in fit], weights, degree=2, dxfattribs={"color": 2})
        save(doc, f"splines_{i}")
    for i in range(6):
        doc = ezdxf.new("R2010", units=4)
        msp = doc.modelspace()
        for k in range(4):
            down = (0, 0, -1) if (i + k) % 2 else (0, 0, 1)
            centre = (rnd.uniform(-50, 50), rnd.uniform(-50, 50))
            msp.add_ellipse(centre, major_axis=(rnd.uniform(5, 20), rnd.uniform(-5, 5)), ratio=rnd.uniform(0.2, 1),
                            start_param=rnd.uniform(0, 3), end_param=rnd.uniform(3.5, 6.2),
                            dxfattribs={"extrusion": down, "color": k + 1})
            msp.add_line((centre[0], centre[1]), (centre[0] + 30, centre[1] + 5), dxfattribs={"extrusion": down})
            msp.add_arc((-centre[0], centre[1]), 7, 10, 200, dxfattribs={"extrusion": down, "color": 5})
        save(doc, f"extrusion_{i}")
    for i in range(6):
        doc = ezdxf.new("R2010", units=4)
        block = doc.blocks.new(f"CELL{i}")
        block.add_lwpolyline(forms.ngon(count=5 + i, radius=3), close=True)
        block.add_circle((0, 0), 1)
        msp = doc.modelspace()
        insert = msp.add_blockref(f"CELL{i}", (10 * i, 0), dxfattribs={"rotation": 15 * i, "xscale": 1 + i / 4,
                                                                        "yscale": 1 + i / 4})
        insert.grid(size=(2 + i, 3), spacing=(8 + i, 11))
        save(doc, f"arrays_{i}")
    for i in range(4):
        doc = ezdxf.new("R2010", units=4)
        msp = doc.modelspace()
        for attachment in range(1, 10):
            msp.add_mtext(f"Label {attachment}", dxfattribs={"insert": ((attachment - 1) % 3 * 40, (attachment - 1) // 3 * 20),
                                                             "char_height": 2.5 + i, "attachment_point": attachment,
                                                             "rotation": 30 * i})
        msp.add_circle((0, 0), 60)
        save(doc, f"mtext_{i}")
    return paths


def library_files():
    files = []
    for root, _dirs, names in os.walk(LIBRARY):
        files.extend(os.path.join(root, n) for n in names if n.lower().endswith(".dxf"))
    files.sort()
    if not files:
        return []
    step = max(1, len(files) // LIBRARY_SAMPLE)
    return files[::step][:LIBRARY_SAMPLE]


def pairs(text):
    lines = text.split("\n")
    for i in range(0, len(lines) - 1, 2):
        yield lines[i], lines[i + 1]


def keep_only(source, target, types):
    """The file with entities of other types left out, in ENTITIES and in block definitions."""
    with open(source, "rb") as f:
        text = f.read().decode("latin-1").replace("\r\n", "\n")
    out = []
    section = None
    dropping = False
    expect_section_name = False
    for code, value in pairs(text):
        c = code.strip()
        v = value.strip()
        if expect_section_name and c == "2":
            section = v
            expect_section_name = False
        if c == "0":
            expect_section_name = v == "SECTION"
            in_drawing = section in ("ENTITIES", "BLOCKS")
            dropping = in_drawing and v not in ALWAYS and v not in types
        if not dropping:
            out.append(code + "\n" + value + "\n")
    with open(target, "wb") as f:
        f.write("".join(out).encode("latin-1"))


def outlines(path):
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    entities = list(disassemble.recursive_decompose(msp))
    polylines = []
    texts = []
    for primitive in disassemble.to_primitives(entities, max_flattening_distance=1e-4):
        if primitive.is_empty:
            continue
        kind = primitive.entity.dxftype()
        vertices = [(v.x, v.y) for v in primitive.vertices()]
        if not vertices:
            continue
        if kind in ("TEXT", "MTEXT"):
            xs = [v[0] for v in vertices]
            ys = [v[1] for v in vertices]
            texts.append([min(xs), min(ys), max(xs), max(ys)])
        elif kind not in ("ATTRIB", "ATTDEF", "POINT"):
            polylines.append(vertices)
    return doc.header.get("$INSUNITS", 0), polylines, texts


def main(outdir):
    files = [("generated", p) for p in generated(os.path.join(outdir, "generated"))]
    files += [("library", p) for p in library_files()]
    variants = os.path.join(outdir, "variants")
    os.makedirs(variants, exist_ok=True)
    for index, (origin, path) in enumerate(files):
        record = {"file": path, "origin": origin}
        geometry = os.path.join(variants, f"{index}_outlines.dxf")
        text = os.path.join(variants, f"{index}_text.dxf")
        try:
            keep_only(path, geometry, OUTLINE_TYPES)
            keep_only(path, text, TEXT_TYPES)
            record["outlines"] = geometry
            record["text"] = text
            record["units"], record["polylines"], _ = outlines(geometry)
            _, _, record["texts"] = outlines(text)
        except Exception as e:  # the reference cannot read it: reported, not compared
            record["error"] = f"{type(e).__name__}: {e}"
        print(json.dumps(record), flush=True)


if __name__ == "__main__":
    main(sys.argv[1])
