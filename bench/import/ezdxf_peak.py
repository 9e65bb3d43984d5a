#!/usr/bin/python3
"""Reads a DXF file with ezdxf, the reference reader, and prints as JSON how long the reading took,
how many model-space entities it found and the process's resident memory before and at its peak.
The benchmark's drawings are written the short way (no subclass markers), which ezdxf reads through
its recovering loader."""
import json
import sys
import time


def status_kb(field):
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def main():
    from ezdxf import recover

    rss_before = status_kb("VmRSS")
    start = time.perf_counter()
    doc, _ = recover.readfile(sys.argv[1])
    entities = len(doc.modelspace())
    seconds = time.perf_counter() - start
    print(json.dumps({"seconds": seconds, "entities": entities, "rss_before_kb": rss_before,
                      "peak_kb": status_kb("VmHWM")}))


if __name__ == "__main__":
    main()
