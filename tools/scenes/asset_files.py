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


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def json_text(value, depth=0):
    """`value` as JSON, an object's fields one to a line, indented one space a level; an array of
    numbers (a vector, a colour, a list of positions' parts) stays on one line, so a diff of a scene
    shows which object changed, not a column of numbers."""
    inner = " " * (depth + 1)
    if isinstance(value, dict) and value:
        fields = [f"{inner}{json.dumps(key)}: {json_text(item, depth + 1)}" for key, item in value.items()]
        return "{\n" + ",\n".join(fields) + "\n" + " " * depth + "}"
    if isinstance(value, list) and value and not all(is_number(item) for item in value):
        return "[\n" + ",\n".join(inner + json_text(item, depth + 1) for item in value) + "\n" + " " * depth + "]"
    return json.dumps(value)


def write(path, data):
    """Writes `data` as JSON to `path` (under ASSETS)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(json_text(data) + "\n")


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
