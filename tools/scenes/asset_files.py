"""Where the generators write and how: every generated file goes under ASSETS, the repo's assets/
or, when CURBSIDE_ASSETS_OUT names a folder, that one (the suite regenerates into a temp folder
and compares). What the generators read, the string table and the build list, always comes from
the repo's assets/ (SOURCE_ASSETS)."""
import json
import os
import struct
import zlib

SOURCE_ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))
ASSETS = os.environ.get("CURBSIDE_ASSETS_OUT") or SOURCE_ASSETS


def write(path, data):
    """Writes `data` as JSON to `path` (under ASSETS)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def write_png(path, width, height, pixel):
    """Writes a PNG of pixel(x, y) -> (r, g, b, a), each 0..255, to `path` (under ASSETS)."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                  chunk(b"IEND", b""))
