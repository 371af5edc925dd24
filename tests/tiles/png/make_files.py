#!/usr/bin/env python3
"""Makes the PNG test files in this folder, so they can be made again.

  make_files.py            the pictures of reading/ and the tilesets of writing/
  make_files.py --record QUORVEX_TILES
                           also the sheets quorvex-tiles writes (writing/*.png),
                           which the tests then expect byte for byte

Every picture in reading/ is decoded by the tests, which expect the tileset
rows or the refusal in its .expected file beside it. Those files are written
by the tests themselves when QUORVEX_RECORD_PNG_FILES=1 is set, from the
reader that is trusted at the time; otherwise they are only compared with.

The pictures cover what image editors save: every colour type and bit depth,
transparency by tRNS, Adam7 interlacing, text chunks in every form and place,
and damage of every kind a reader must survive. Values sit right at the
reader's thresholds (grey 127/128, alpha 127/128, 16-bit samples that round
either way), so a reader that rounds or weighs differently shows it.
"""

import os
import random
import struct
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
READING = os.path.join(HERE, "reading")
WRITING = os.path.join(HERE, "writing")

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def text(key, value):
    return chunk(b"tEXt", key.encode("latin-1") + b"\0" + value.encode("latin-1"))


def ztext(key, value):
    return chunk(b"zTXt", key.encode("latin-1") + b"\0\0" + zlib.compress(value.encode("latin-1")))


def itext(key, value):
    return chunk(b"iTXt", key.encode("latin-1") + b"\0\0\0" + b"\0" + b"\0" + value.encode("utf-8"))


CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def pack_row(samples, depth):
    """One scanline's samples (already flattened over channels) as bytes."""
    if depth == 16:
        return b"".join(struct.pack(">H", s) for s in samples)
    if depth == 8:
        return bytes(samples)
    out = bytearray()
    per_byte = 8 // depth
    for start in range(0, len(samples), per_byte):
        byte = 0
        group = samples[start:start + per_byte]
        for i, s in enumerate(group):
            byte |= s << (8 - depth * (i + 1))
        out.append(byte)
    return bytes(out)


ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def scanlines(pixels, width, height, colour, depth, interlaced):
    """Filter type 0 scanlines; pixels[y][x] is a tuple of channel samples."""
    raw = bytearray()
    passes = ADAM7 if interlaced else [(0, 0, 1, 1)]
    for x0, y0, dx, dy in passes:
        xs = range(x0, width, dx)
        if not xs:
            continue
        for y in range(y0, height, dy):
            samples = [s for x in xs for s in pixels[y][x]]
            raw += b"\0" + pack_row(samples, depth)
    return bytes(raw)


def png(pixels, colour, depth, *, interlaced=False, palette=None, trns=None, before=(), after=(),
        idat_split=0, zdata=None, ihdr=None, end=True):
    height = len(pixels)
    width = len(pixels[0])
    head = ihdr if ihdr is not None else struct.pack(
        ">IIBBBBB", width, height, depth, colour, 0, 0, 1 if interlaced else 0)
    out = SIGNATURE + chunk(b"IHDR", head)
    for extra in before:
        out += extra
    if palette is not None:
        out += chunk(b"PLTE", b"".join(bytes(entry) for entry in palette))
    if trns is not None:
        out += chunk(b"tRNS", trns)
    data = zdata if zdata is not None else zlib.compress(
        scanlines(pixels, width, height, colour, depth, interlaced), 9)
    if idat_split:
        for start in range(0, len(data), idat_split):
            out += chunk(b"IDAT", data[start:start + idat_split])
    else:
        out += chunk(b"IDAT", data)
    for extra in after:
        out += extra
    if end:
        out += chunk(b"IEND", b"")
    return out


# The sheet every colour picture is drawn from: tiles of 8×8 cells, each cell
# one of a few "inks" that the colour types then express in their own way.
INKS = ["white", "black", "grey127", "grey128", "red", "blue", "yellow", "clear", "halfdark", "halfclear"]


def sheet(tiles, scale=1, seed=1):
    rng = random.Random(seed)
    cells = [[rng.choice(INKS) for _ in range(8 * tiles)] for _ in range(8)]
    rows = []
    for y in range(8 * scale):
        rows.append([cells[y // scale][x // scale] for x in range(8 * tiles * scale)])
    return rows


RGBA8 = {
    "white": (255, 255, 255, 255), "black": (0, 0, 0, 255),
    "grey127": (127, 127, 127, 255), "grey128": (128, 128, 128, 255),
    "red": (200, 0, 0, 255), "blue": (0, 0, 200, 255), "yellow": (255, 255, 0, 255),
    "clear": (0, 0, 0, 0), "halfdark": (0, 0, 0, 128), "halfclear": (0, 0, 0, 127),
}
# 16-bit samples on either side of where rounding to 8 bits turns: 32767
# rounds to 128 and truncates to 127; 32895 is 128 exactly by either.
RGBA16 = {
    "white": (65535, 65535, 65535, 65535), "black": (0, 0, 0, 65535),
    "grey127": (32767, 32767, 32767, 65535), "grey128": (32639, 32639, 32639, 65535),
    "red": (51400, 0, 0, 65535), "blue": (0, 0, 51400, 65535), "yellow": (65535, 65535, 0, 65535),
    "clear": (0, 0, 0, 0), "halfdark": (0, 0, 0, 32767), "halfclear": (0, 0, 0, 32639),
}


def grey_of(rgba, full):
    r, g, b, a = rgba
    return (r * 11 + g * 16 + b * 5) // 32


def as_rgba(cells, table):
    return [[table[c] for c in row] for row in cells]


def as_rgb(cells, table, keyed=None):
    # Without alpha, clear cells become the tRNS key colour (or white).
    out = []
    for row in cells:
        line = []
        for c in row:
            r, g, b, a = table[c]
            if a < table["white"][3]:
                line.append(keyed if keyed else table["white"][:3])
            else:
                line.append((r, g, b))
        out.append(line)
    return out


def as_grey(cells, table, alpha, keyed=None):
    full = table["white"][0]
    out = []
    for row in cells:
        line = []
        for c in row:
            rgba = table[c]
            g = grey_of(rgba, full)
            if alpha:
                line.append((g, rgba[3]))
            elif rgba[3] < full:
                line.append((keyed,) if keyed is not None else (full,))
            else:
                line.append((g,))
        out.append(line)
    return out


def to_depth(rows, depth):
    # Grey at 1, 2 and 4 bits: the 8-bit level scaled down.
    top = (1 << depth) - 1
    return [[tuple(round(s * top / 255) for s in px) for px in row] for row in rows]


def paletted(cells, depth, with_alpha):
    inks = INKS[: 1 << depth] if depth < 4 else INKS
    palette = [RGBA8[c][:3] for c in inks]
    index = {c: i for i, c in enumerate(inks)}
    rows = [[(index.get(c, 0),) for c in row] for row in cells]
    trns = bytes(RGBA8[c][3] for c in inks) if with_alpha else None
    return rows, palette, trns


def corpus():
    files = {}
    cells = sheet(3, seed=3)
    cells2 = sheet(2, scale=2, seed=5)

    # Every colour type and depth.
    for depth in (1, 2, 4, 8):
        rows, palette, trns = paletted(cells, depth, depth >= 4)
        files[f"palette-{depth}bit.png"] = png(rows, 3, depth, palette=palette, trns=trns)
    rows, palette, _ = paletted(cells, 8, False)
    files["palette-plain.png"] = png(rows, 3, 8, palette=palette)
    # Indices past the palette's end, in a 1-bit and an 8-bit picture.
    files["palette-index-beyond.png"] = png(rows, 3, 8, palette=palette[:3])
    files["palette-1bit-one-entry.png"] = png(paletted(cells, 1, False)[0], 3, 1, palette=[(0, 0, 0)])
    for depth in (1, 2, 4, 8):
        files[f"grey-{depth}bit.png"] = png(to_depth(as_grey(cells, RGBA8, False), depth), 0, depth)
    files["grey-2bit-trns.png"] = png(to_depth(as_grey(cells, RGBA8, False), 2), 0, 2, trns=struct.pack(">H", 1))
    files["grey-1bit-trns-black.png"] = png(to_depth(as_grey(cells, RGBA8, False), 1), 0, 1, trns=struct.pack(">H", 0))
    files["grey-4bit-trns-out-of-range.png"] = png(to_depth(as_grey(cells, RGBA8, False), 4), 0, 4,
                                                   trns=struct.pack(">H", 0x17))
    files["grey-16bit.png"] = png(as_grey(cells, RGBA16, False), 0, 16)
    files["grey-trns.png"] = png(as_grey(cells, RGBA8, False, keyed=3), 0, 8, trns=struct.pack(">H", 3))
    files["grey-16bit-trns.png"] = png(as_grey(cells, RGBA16, False, keyed=1000), 0, 16,
                                       trns=struct.pack(">H", 1000))
    files["grey-alpha.png"] = png(as_grey(cells, RGBA8, True), 4, 8)
    files["grey-alpha-16bit.png"] = png(as_grey(cells, RGBA16, True), 4, 16)
    files["rgb.png"] = png(as_rgb(cells, RGBA8), 2, 8)
    files["rgb-16bit.png"] = png(as_rgb(cells, RGBA16), 2, 16)
    files["rgb-trns.png"] = png(as_rgb(cells, RGBA8, keyed=(1, 2, 3)), 2, 8, trns=struct.pack(">HHH", 1, 2, 3))
    files["rgb-16bit-trns.png"] = png(as_rgb(cells, RGBA16, keyed=(10, 20, 30)), 2, 16,
                                      trns=struct.pack(">HHH", 10, 20, 30))
    files["rgba.png"] = png(as_rgba(cells, RGBA8), 6, 8)
    files["rgba-16bit.png"] = png(as_rgba(cells, RGBA16), 6, 16)

    # Adam7, at sizes that leave some passes empty and some short.
    scaled = [("Quorvex Scale", "2")]
    files["interlaced-palette-1bit.png"] = png(paletted(cells, 1, False)[0], 3, 1, interlaced=True,
                                               palette=paletted(cells, 1, False)[1])
    files["interlaced-rgba.png"] = png(as_rgba(cells2, RGBA8), 6, 8, interlaced=True,
                                       before=[text(*scaled[0])])
    files["interlaced-grey-16bit.png"] = png(as_grey(cells2, RGBA16, False), 0, 16, interlaced=True,
                                             before=[text(*scaled[0])])
    files["interlaced-one-pixel-wide.png"] = png([[(0,)]], 0, 8, interlaced=True)

    # Text chunks: ours before and after the pixels, compressed and
    # international, and values a reader must refuse.
    ours = [("Quorvex Name", "TEXT"), ("Quorvex Count", "2"), ("Quorvex Solid Start", "1"),
            ("Quorvex Hurty Start", "2"), ("Quorvex Scale", "1")]
    rgba = as_rgba(cells, RGBA8)
    files["text-before-pixels.png"] = png(rgba, 6, 8, before=[text(k, v) for k, v in ours])
    files["text-after-pixels.png"] = png(rgba, 6, 8, after=[text(k, v) for k, v in ours])
    files["text-compressed.png"] = png(rgba, 6, 8, before=[ztext(k, v) for k, v in ours])
    files["text-international.png"] = png(rgba, 6, 8, after=[itext(k, v) for k, v in ours])
    files["text-others-only.png"] = png(rgba, 6, 8, before=[text("Software", "An image editor"),
                                                           text("Comment", "3")])
    files["text-count-spaces.png"] = png(rgba, 6, 8, before=[text("Quorvex Count", " 2 ")])
    files["text-name-empty.png"] = png(rgba, 6, 8, before=[text("Quorvex Name", "")])
    files["text-count-word.png"] = png(rgba, 6, 8, before=[text("Quorvex Count", "two")])
    files["text-count-zero.png"] = png(rgba, 6, 8, after=[text("Quorvex Count", "0")])
    files["text-scale-too-large.png"] = png(rgba, 6, 8, before=[text("Quorvex Scale", "17")])
    files["text-solid-too-large.png"] = png(rgba, 6, 8, before=[text("Quorvex Solid Start", "256")])
    files["text-name-too-long.png"] = png(rgba, 6, 8, before=[text("Quorvex Name", "SIXLTR")])
    files["text-name-not-ascii.png"] = png(rgba, 6, 8, before=[itext("Quorvex Name", "CAFÉ")])
    # A name that is no file name: the header takes it as it stands.
    files["text-name-slash.png"] = png(rgba, 6, 8, before=[text("Quorvex Name", "a/b.c")])
    files["text-name-latin1.png"] = png(rgba, 6, 8, before=[text("Quorvex Name", "CAFÉ")])
    files["text-twice.png"] = png(rgba, 6, 8, before=[text("Quorvex Count", "1")],
                                  after=[text("Quorvex Count", "3")])
    files["text-count-over-blocks.png"] = png(rgba, 6, 8, before=[text("Quorvex Count", "4")])
    files["text-count-leaves-dark.png"] = png(rgba, 6, 8, before=[text("Quorvex Count", "1")])

    # Several IDAT chunks, and the pixels split across them mid-row.
    files["idat-split.png"] = png(rgba, 6, 8, idat_split=7)

    # Damage.
    good = png(rgba, 6, 8, before=[text(k, v) for k, v in ours])
    idat_at = good.index(b"IDAT") - 4
    files["damaged-signature-only.png"] = good[:8]
    files["damaged-signature-cut.png"] = good[:5]
    files["damaged-after-ihdr.png"] = good[:33]
    files["damaged-mid-idat.png"] = good[: idat_at + 8 + 20]
    files["damaged-no-iend.png"] = png(rgba, 6, 8, end=False)
    files["damaged-trailing-bytes.png"] = good + b"trailing rubbish"
    files["damaged-iend-crc-cut.png"] = good[:-2]
    files["damaged-iend-cut.png"] = good[:-6]

    def bad_crc(data, kind):
        at = data.index(kind) - 4
        length = struct.unpack(">I", data[at:at + 4])[0]
        crc_at = at + 8 + length
        return data[:crc_at] + bytes([data[crc_at] ^ 0xFF]) + data[crc_at + 1:]

    files["bad-crc-ihdr.png"] = bad_crc(good, b"IHDR")
    files["bad-crc-idat.png"] = bad_crc(good, b"IDAT")
    files["bad-crc-text.png"] = bad_crc(good, b"tEXt")
    after_text = png(rgba, 6, 8, after=[text("Quorvex Count", "2")])
    files["bad-crc-text-after-pixels.png"] = bad_crc(after_text, b"tEXt")
    raw = scanlines(rgba, len(rgba[0]), len(rgba), 6, 8, False)
    files["bad-zlib-header.png"] = png(rgba, 6, 8, zdata=b"\x00\x00" + zlib.compress(raw)[2:])
    files["bad-zlib-checksum.png"] = png(rgba, 6, 8, zdata=zlib.compress(raw)[:-4] + b"\0\0\0\0")
    files["bad-zlib-short.png"] = png(rgba, 6, 8, zdata=zlib.compress(raw[: len(raw) // 2]))
    files["bad-zlib-garbage.png"] = png(rgba, 6, 8, zdata=zlib.compress(raw)[:2] + b"\xff" * 40)
    files["bad-filter-type.png"] = png(rgba, 6, 8, zdata=zlib.compress(b"\x09" + raw[1:]))
    files["bad-ihdr-depth.png"] = png(rgba, 6, 8, ihdr=struct.pack(">IIBBBBB", 24, 8, 3, 6, 0, 0, 0))
    files["bad-ihdr-zero-width.png"] = png(rgba, 6, 8, ihdr=struct.pack(">IIBBBBB", 0, 8, 8, 6, 0, 0, 0))
    files["bad-palette-missing.png"] = png(paletted(cells, 8, False)[0], 3, 8)
    files["huge-dimensions.png"] = png([[(0,)]], 0, 8, ihdr=struct.pack(">IIBBBBB", 65536, 65536, 8, 0, 0, 0, 0))
    files["huge-past-png-limits.png"] = png([[(0,)]], 0, 8,
                                            ihdr=struct.pack(">IIBBBBB", 0x7FFFFFFF, 8, 8, 0, 0, 0, 0))
    files["huge-but-legal-sheet-size.png"] = png([[(0,)]], 0, 8,
                                                 ihdr=struct.pack(">IIBBBBB", 4096, 4096, 1, 0, 0, 0, 0))
    files["not-a-png.png"] = b"R5Y_ABCDE\x01\x00\x00" + bytes(8)
    files["empty.png"] = b""
    return files


# The tilesets quorvex-tiles writes as sheets: (file, tiles, header, options).
WRITTEN = [
    ("one", 1, b"R5Y_ONE  ", ["--scale", "1", "--columns", "1"]),
    ("seven-by-five", 7, b"R5Y_SEVEN", ["--scale", "3", "--columns", "5"]),
    ("full", 255, b"R5Y_FULL ", ["--scale", "1", "--columns", "32"]),
    ("full-large", 255, b"R5Y_BIG  ", ["--scale", "16", "--columns", "32"]),
    ("seven-tall", 7, b"R5Y_a/b.c", ["--scale", "16", "--columns", "1"]),
    ("odd-name", 1, b"R5Y_\x01\xe9\x7f z", ["--scale", "3", "--columns", "32"]),
    ("blank-name", 7, b"R5Y_     ", ["--scale", "1", "--columns", "5"]),
    ("default", 255, b"R5Y_DFLT ", []),
]


def tileset(tiles, header, seed):
    rng = random.Random(seed)
    rows = bytes(rng.randrange(256) for _ in range(8 * tiles))
    return header + bytes([tiles, rng.randrange(256), rng.randrange(256)]) + rows


def main():
    os.makedirs(READING, exist_ok=True)
    os.makedirs(WRITING, exist_ok=True)
    for name, data in corpus().items():
        with open(os.path.join(READING, name), "wb") as f:
            f.write(data)
    for seed, (name, tiles, header, _) in enumerate(WRITTEN):
        with open(os.path.join(WRITING, name + ".bin"), "wb") as f:
            f.write(tileset(tiles, header, seed))
    with open(os.path.join(WRITING, "options"), "w") as f:
        f.write("# file: the options quorvex-tiles convert wrote its .png with\n")
        for name, _, _, options in WRITTEN:
            f.write(f"{name}: {' '.join(options)}".rstrip() + "\n")
    if len(sys.argv) == 3 and sys.argv[1] == "--record":
        for name, _, _, options in WRITTEN:
            source = os.path.join(WRITING, name + ".bin")
            target = os.path.join(WRITING, name + ".png")
            if os.path.exists(target):
                os.remove(target)
            subprocess.run([sys.argv[2], "convert", source, target] + options, check=True,
                           env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))


if __name__ == "__main__":
    main()
