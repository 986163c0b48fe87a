#!/usr/bin/env python3
"""Remakes the trainer's images from what they are drawn from.

    python3 trainer/images/make_images.py

    expr.xpm        the window icon, a 32 x 32 grid in 16 colours (edit it as text)
                    -> expr.png (4-bit palette PNG) and expr.ico (4-bit Windows icon)
    draw_monkey()   the picture beside the task page, drawn below in shapes
                    -> monkey.gif (110 x 85, 256-colour palette, one transparent colour)

Needs nothing but Python 3's standard library. The build never runs this: the outputs
are committed next to it, so run it after a change and commit what it writes.
"""

import collections
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


# --- the icon ---------------------------------------------------------------

def read_xpm(path):
    """Returns (palette as [(r, g, b)], rows of palette indices) of a one-char-per-pixel XPM."""
    strings = []
    for line in open(path, encoding="ascii"):
        line = line.strip()
        if line.startswith('"'):
            strings.append(line[1:line.index('"', 1)])
    width, height, ncolours, cpp = (int(v) for v in strings[0].split()[:4])
    if cpp != 1:
        raise ValueError("only one character per pixel is supported")
    palette, index = [], {}
    for entry in strings[1:1 + ncolours]:
        char, key, value = entry[0], *entry[1:].split()[:2]
        if key != "c" or not value.startswith("#") or len(value) != 7:
            raise ValueError("colour lines must read 'X c #RRGGBB': " + entry)
        index[char] = len(palette)
        palette.append(tuple(int(value[i:i + 2], 16) for i in (1, 3, 5)))
    rows = [[index[c] for c in row] for row in strings[1 + ncolours:1 + ncolours + height]]
    if len(rows) != height or any(len(r) != width for r in rows):
        raise ValueError("the grid does not match the declared size")
    return palette, rows


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def write_png4(path, palette, rows):
    """A 4-bit palette PNG without tRNS, so every pixel is opaque."""
    width, height = len(rows[0]), len(rows)
    raw = b""
    for row in rows:
        packed = bytes((row[x] << 4) | (row[x + 1] if x + 1 < width else 0) for x in range(0, width, 2))
        raw += b"\0" + packed
    data = b"\x89PNG\r\n\x1a\n"
    data += png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 4, 3, 0, 0, 0))
    data += png_chunk(b"PLTE", b"".join(bytes(c) for c in palette))
    data += png_chunk(b"IDAT", zlib.compress(raw, 9))
    data += png_chunk(b"IEND", b"")
    open(path, "wb").write(data)


def write_ico4(path, palette, rows):
    """One 4-bit image with an all-clear AND mask: opaque, as the old 16-colour icons were."""
    width, height = len(rows[0]), len(rows)
    xor_stride = (width * 4 + 31) // 32 * 4
    and_stride = (width + 31) // 32 * 4
    xor = b""
    for row in reversed(rows):  # bitmaps run bottom-up
        packed = bytes((row[x] << 4) | (row[x + 1] if x + 1 < width else 0) for x in range(0, width, 2))
        xor += packed.ljust(xor_stride, b"\0")
    mask = b"\0" * (and_stride * height)
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in palette).ljust(16 * 4, b"\0")
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = header + colours + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    directory += struct.pack("<BBBBHHII", width % 256, height % 256, 16, 0, 1, 4, len(image), 6 + 16)
    open(path, "wb").write(directory + image)


# --- the picture: shapes -------------------------------------------------------
# Every shape is a signed distance in pixels (negative inside), so a shape's outline is
# simply the band where the distance lies between 0 and the outline's width.

def ellipse(cx, cy, rx, ry, angle=0.0):
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def sd(x, y):
        dx, dy = x - cx, y - cy
        u, v = (dx * ca + dy * sa) / rx, (-dx * sa + dy * ca) / ry
        f = math.hypot(u, v)
        if f < 1e-9:
            return -min(rx, ry)
        grad = math.hypot(u / rx, v / ry) / f
        return (f - 1.0) / grad
    r = max(rx, ry)
    return sd, (cx - r, cy - r, cx + r, cy + r)


def stroke(points, width, end_width=None):
    """A line along points whose width may narrow from width to end_width."""
    end_width = width if end_width is None else end_width
    lengths = [0.0]
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.hypot(bx - ax, by - ay))
    total = lengths[-1]

    def sd(x, y):
        best = 1e9
        for i, ((ax, ay), (bx, by)) in enumerate(zip(points, points[1:])):
            vx, vy = bx - ax, by - ay
            t = ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)
            t = min(1.0, max(0.0, t))
            along = (lengths[i] + t * (lengths[i + 1] - lengths[i])) / total
            half = (width + (end_width - width) * along) / 2
            best = min(best, math.hypot(x - ax - t * vx, y - ay - t * vy) - half)
        return best
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    m = max(width, end_width)
    return sd, (min(xs) - m, min(ys) - m, max(xs) + m, max(ys) + m)


def curve(p0, p1, p2, steps=12):
    """Points of the quadratic Bezier curve through p0 and p2, pulled towards p1."""
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / steps for i in range(steps + 1))]


def union(*shapes, smooth=0.0):
    def sd(x, y):
        d = shapes[0][0](x, y)
        for other, _ in shapes[1:]:
            e = other(x, y)
            if smooth > 0:
                h = min(1.0, max(0.0, 0.5 + 0.5 * (e - d) / smooth))
                d = e * (1 - h) + d * h - smooth * h * (1 - h)
            else:
                d = min(d, e)
        return d
    boxes = [b for _, b in shapes]
    return sd, (min(b[0] for b in boxes), min(b[1] for b in boxes),
                max(b[2] for b in boxes), max(b[3] for b in boxes))


def lerp(a, b, t):
    t = min(1.0, max(0.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def lit(light, dark, cx, cy, rx, ry, rim=0.35):
    """Shading of a rounded body lit from the top left: bright there, dark at the lower right rim."""
    def colour(x, y):
        u, v = (x - cx) / rx, (y - cy) / ry
        t = 0.45 + 0.35 * (0.6 * u + 0.8 * v) + rim * (u * u + v * v)
        return lerp(light, dark, t)
    return colour


def flat(c):
    return lambda x, y: c


# --- the picture: the monkey -------------------------------------------------

WIDTH, HEIGHT = 110, 85
INK = (40, 22, 10)  # the outline, a very dark brown rather than black: softer at this size
FUR_LIGHT, FUR_DARK = (165, 105, 55), (78, 42, 18)
TUFT_LIGHT, TUFT_DARK = (130, 78, 36), (60, 32, 12)
SKIN_LIGHT, SKIN_DARK = (246, 214, 168), (196, 146, 96)
EAR_LIGHT, EAR_DARK = (236, 176, 140), (180, 112, 84)
IRIS_LIGHT, IRIS_DARK = (255, 236, 90), (220, 160, 10)


def draw_monkey():
    """Layers from back to front: (shape, colour, outline width)."""
    layers = []

    def add(shape, colour, outline=0.0):
        layers.append((shape, colour, outline))

    # forearms coming up from below the picture to the hands
    for side in (-1, 1):
        arm = stroke([(55 + side * 30, 90), (55 + side * 24, 74)], 14, 12)
        add(arm, lit(FUR_LIGHT, FUR_DARK, 55 + side * 27, 82, 10, 10), 1.3)

    # the tuft: a few strands from behind the crown, curling to the right
    strands = [((48, 18), (42, 11), (40, 5)), ((53, 17), (49, 8), (50, 1)),
               ((57, 17), (58, 7), (64, 3)), ((61, 18), (66, 12), (71, 10))]
    for p0, p1, p2 in strands:
        add(stroke(curve(p0, p1, p2), 8, 1.5), lit(TUFT_LIGHT, TUFT_DARK, 55, 10, 12, 10), 1.2)

    # big ears, the inner ear a warm pink-tan
    for side in (-1, 1):
        cx = 55 + side * 32
        add(ellipse(cx, 37, 13, 14), lit(FUR_LIGHT, FUR_DARK, cx, 37, 13, 14), 1.3)
        add(ellipse(cx + side * 1, 38, 8, 9.5), lit(EAR_LIGHT, EAR_DARK, cx + side, 38, 8, 9.5, 0.2), 0.9)

    # the hands: two loose fists, knuckles to the front, with the chin set down on them
    for side in (-1, 1):
        palm = 55 + side * 25
        add(ellipse(palm, 72, 8, 8.5), lit(SKIN_LIGHT, SKIN_DARK, palm, 72, 8, 8.5), 1.3)
        for k in range(3, -1, -1):  # from the outer finger in, so each inner one lies on top
            x = 55 + side * (4 + 5 * k)
            add(ellipse(x, 71 + 0.5 * k, 3.3, 6.5), lit(SKIN_LIGHT, SKIN_DARK, x, 71, 3.3, 6.5, 0.3), 1.1)

    # the head and its pale face: two eye patches run together with the muzzle
    add(ellipse(55, 40, 27, 25.5), lit(FUR_LIGHT, FUR_DARK, 55, 40, 27, 25.5), 1.4)
    face = union(ellipse(45.5, 35, 10.5, 11), ellipse(64.5, 35, 10.5, 11),
                 ellipse(55, 52, 19, 13.5), smooth=5)
    add(face, lit(SKIN_LIGHT, SKIN_DARK, 55, 44, 22, 22, 0.25), 0.8)

    # eyes: a dark rim, a yellow ring, the pupils glancing left towards the task
    for cx in (45.5, 64.5):
        add(ellipse(cx, 36, 6.6, 7), lit(IRIS_LIGHT, IRIS_DARK, cx, 36, 6.6, 7, 0.2), 1.2)
        add(ellipse(cx - 1.0, 36.5, 3.4, 3.8), flat((22, 12, 6)))
        add(ellipse(cx - 2.2, 34.6, 1.3, 1.3), flat((255, 255, 255)))
    # nose and the smile
    for cx in (52.5, 57.5):
        add(ellipse(cx, 48, 1.5, 1.1, angle=-25 if cx < 55 else 25), flat(INK))
    add(stroke(curve((44, 54), (55, 63), (66, 54)), 1.6), flat(INK))
    add(stroke(curve((42.5, 52.5), (44, 54), (45.5, 55.5), 4), 1.2), flat(INK))
    add(stroke(curve((64.5, 55.5), (66, 54), (67.5, 52.5), 4), 1.2), flat(INK))

    return layers


def render(layers, supersample=6):
    """Averages supersample^2 points per pixel; a pixel is opaque when most of it is covered."""
    n = supersample
    canvas = [[None] * (WIDTH * n) for _ in range(HEIGHT * n)]
    for (sd, box), colour, outline in layers:
        x0, y0 = max(0, int(box[0] * n) - 2 * n), max(0, int(box[1] * n) - 2 * n)
        x1, y1 = min(WIDTH * n, int(box[2] * n) + 2 * n), min(HEIGHT * n, int(box[3] * n) + 2 * n)
        for sy in range(y0, y1):
            y = (sy + 0.5) / n
            row = canvas[sy]
            for sx in range(x0, x1):
                x = (sx + 0.5) / n
                d = sd(x, y)
                if d < 0:
                    row[sx] = colour(x, y)
                elif d < outline:
                    row[sx] = INK
    pixels = []
    for py in range(HEIGHT):
        for px in range(WIDTH):
            samples = [canvas[py * n + j][px * n + i] for j in range(n) for i in range(n)]
            covered = [s for s in samples if s is not None]
            if len(covered) * 2 < len(samples):
                pixels.append(None)
            else:
                pixels.append(tuple(round(sum(s[c] for s in covered) / len(covered)) for c in range(3)))
    return pixels


def fill_holes(pixels, shadow=INK):
    """Clear pixels shut in by the drawing (between strands, under a chin) are gaps into the
    shade, not background: only what is reached from the edge may show the box behind."""
    outside = set()
    todo = [(x, y) for x in range(WIDTH) for y in (0, HEIGHT - 1)]
    todo += [(x, y) for y in range(HEIGHT) for x in (0, WIDTH - 1)]
    while todo:
        x, y = todo.pop()
        if 0 <= x < WIDTH and 0 <= y < HEIGHT and (x, y) not in outside and pixels[y * WIDTH + x] is None:
            outside.add((x, y))
            todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    return [shadow if p is None and (i % WIDTH, i // WIDTH) not in outside else p
            for i, p in enumerate(pixels)]


def median_cut(colours, count):
    """Splits the box of colours with the widest channel range until there are count boxes."""
    boxes = [list(colours)]
    while len(boxes) < count:
        best, best_range, best_channel = None, 0, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for c in range(3):
                values = [p[c] for p in box]
                spread = max(values) - min(values)
                if spread > best_range:
                    best, best_range, best_channel = i, spread, c
        if best is None:
            break
        box = sorted(boxes.pop(best), key=lambda p: p[best_channel])
        half = len(box) // 2
        boxes += [box[:half], box[half:]]
    return [tuple(round(sum(p[c] for p in box) / len(box)) for c in range(3)) for box in boxes]


def nearest(palette, colour):
    return min(range(len(palette)),
               key=lambda i: sum((palette[i][c] - colour[c]) ** 2 for c in range(3)))


def quantise(pixels, transparent_colour=(255, 255, 255)):
    """Index 0 is the transparent colour; the picture's own colours take the other 255."""
    counts = collections.Counter(p for p in pixels if p is not None)
    palette = median_cut(list(counts.elements()), 255) if len(counts) > 255 else list(counts)
    # a few rounds of k-means pull the median-cut colours onto the colours that matter most
    for _ in range(4):
        sums = {}
        for p, weight in counts.items():
            s = sums.setdefault(nearest(palette, p), [0, 0, 0, 0])
            for c in range(3):
                s[c] += p[c] * weight
            s[3] += weight
        palette = [tuple(round(s[c] / s[3]) for c in range(3)) for s in sums.values()]
    palette = [transparent_colour] + sorted(set(palette))
    lookup = {p: 1 + nearest(palette[1:], p) for p in counts}
    # the table always holds 256 entries; those the picture does not need stay black, unused
    palette += [(0, 0, 0)] * (256 - len(palette))
    return palette, [0 if p is None else lookup[p] for p in pixels]


# --- GIF ---------------------------------------------------------------------

def lzw(indices, min_code_size=8):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bits, nbits = bytearray(), 0, 0
    code_size = min_code_size + 1

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += code_size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table, next_code = {}, end + 1
    emit(clear)
    prefix = indices[0]
    for k in indices[1:]:
        if (prefix, k) in table:
            prefix = table[(prefix, k)]
            continue
        emit(prefix)
        if next_code < 4095:
            table[(prefix, k)] = next_code
            next_code += 1
            # the decoder learns each code one step later, hence "greater than"
            if next_code > (1 << code_size) and code_size < 12:
                code_size += 1
        else:
            emit(clear)
            table, next_code, code_size = {}, end + 1, min_code_size + 1
        prefix = k
    emit(prefix)
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def write_gif(path, width, height, palette, indices, transparent):
    data = b"GIF89a" + struct.pack("<HHBBB", width, height, 0xF7, transparent, 0)
    data += b"".join(bytes(c) for c in palette)
    data += b"\x21\xF9\x04" + struct.pack("<BHBB", 0x01, 0, transparent, 0)  # transparency only
    data += b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0)
    code = lzw(indices)
    data += b"\x08" + b"".join(bytes([len(code[i:i + 255])]) + code[i:i + 255]
                               for i in range(0, len(code), 255)) + b"\0"
    open(path, "wb").write(data + b"\x3B")


def main():
    palette, rows = read_xpm(os.path.join(HERE, "expr.xpm"))
    if len(palette) > 16:
        raise ValueError("the icon has more than 16 colours")
    palette += [(0, 0, 0)] * (16 - len(palette))
    write_png4(os.path.join(HERE, "expr.png"), palette, rows)
    write_ico4(os.path.join(HERE, "expr.ico"), palette, rows)

    pixels = fill_holes(render(draw_monkey()))
    palette, indices = quantise(pixels)
    write_gif(os.path.join(HERE, "monkey.gif"), WIDTH, HEIGHT, palette, indices, 0)


if __name__ == "__main__":
    main()
