#!/usr/bin/python3
"""Reads a DXF file with ezdxf and prints what it found as JSON, for the export tests.

Usage: /usr/bin/python3 check_dxf.py FILE
"""
import collections
import json
import sys

import ezdxf


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    msp = doc.modelspace()
    entities = collections.Counter(e.dxftype() for e in msp)
    outlines = []
    for e in msp:
        if e.dxftype() == "LWPOLYLINE":
            outlines.append({"type": "LWPOLYLINE", "closed": bool(e.closed), "layer": e.dxf.layer,
                             "color": e.dxf.color, "points": [[p[0], p[1]] for p in e.get_points("xy")]})
        elif e.dxftype() == "SPLINE":
            outlines.append({"type": "SPLINE", "degree": e.dxf.degree, "layer": e.dxf.layer, "color": e.dxf.color,
                             "control_points": [[p[0], p[1]] for p in e.control_points],
                             "knots": list(e.knots)})
    print(json.dumps({
        "version": doc.dxfversion,
        "insunits": doc.header.get("$INSUNITS", 0),
        "layers": [layer.dxf.name for layer in doc.layers],
        "entities": dict(entities),
        "errors": len(auditor.errors),
        "outlines": outlines,
    }))


if __name__ == "__main__":
    main(sys.argv[1])
