#!/usr/bin/python3
"""Writes the interface sheet: a colour-mapped PNG, 320 x 188, with every piece
the game cuts from res06.vol at its sheet position (buttons, pressed buttons, the
language badge, frame pieces, save-menu tiles, markers, plate and labels in
English and Russian, the pointers and the item icons).
usage: gen_interface.py OUTDIR [--preview PNG]   (writes OUTDIR/sheet.png)"""
import math
import os
import sys

import numpy as np

import icons
import pixelkit as pk
from indexed_png import save_indexed, save_preview
from palette import BASE as C

W, H = 320, 188
INK, CREAM, GOLD, PANEL = C["ink"], C["text-cream"], C["frame-gold"], C["panel"]
WOOD = pk.Ramp(C["wood-pale"], C["wood-light"], C["wood"], C["wood-dark"])

# Where the game cuts each piece: (x, y, width, height).
BUTTON = lambda i: (24 * i, 0, 24, 24)
PRESSED = lambda i: (24 * i, 24, 24, 24)
BADGE = (288, 0, 24, 24)
CORNER, SIDE, TOP = (288, 24, 8, 8), (296, 24, 4, 6), (300, 24, 6, 4)
TILES = {"selected-empty": (160, 48), "selected-used": (176, 48), "empty": (160, 56), "used": (176, 56)}
MARKERS = {"empty": (192, 48), "used": (216, 48)}
PLATE = (240, 48, 32, 16)
LABELS = {"restore": 0, "save": 40, "delete": 80, "exit": 120}   # x; focused at y 48, normal at y 58
LABEL_ROWS = {"en": (48, 58), "ru": (68, 78)}                     # focused, normal
POINTER = lambda i: (24 * i, 92, 24, 24)
ITEM = lambda n: (((n - 1) % 10) * 24, ((n - 1) // 10) * 24 + 116, 24, 24)


# ------------------------------------------------------------------ button faces
def plate(pressed=False):
    """A carved wooden button face: ink rim, bevel, and a softly lit field."""
    a = np.zeros((24, 24), np.uint8)
    a[:, :] = INK
    rng = np.random.default_rng(7 if pressed else 3)
    field = C["wood"] if pressed else C["wood-light"]
    shade = C["wood-shadow"] if pressed else C["wood"]
    for y in range(2, 22):
        for x in range(2, 22):
            t = (x + y) / 44 + rng.uniform(-0.12, 0.12)
            a[y, x] = field if t < 0.55 else shade
    light, dark = (C["wood-dark"], C["wood-pale"]) if pressed else (C["wood-pale"], C["wood-dark"])
    a[1, 1:23], a[1:23, 1] = light, light
    a[22, 1:23], a[1:23, 22] = dark, dark
    a[0, 0] = a[0, 23] = a[23, 0] = a[23, 23] = 0
    return a


def overlay(base, sym, dx=0, dy=0):
    out = base.copy()
    s = np.roll(np.roll(sym, dy, 0), dx, 1)
    out[s != 0] = s[s != 0]
    return out


def symbol(draw, outline=INK):
    p = pk.BandPainter(24, 24, 4)
    draw(p)
    s = p.finish(outline=outline)
    s[:2, :] = 0
    s[22:, :] = 0
    s[:, :2] = 0
    s[:, 22:] = 0
    return s


def text_path(txt, x, y, size, face="DejaVu Serif", bold=True):
    import cairo
    def fn(ctx):
        ctx.select_font_face(face, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
        ctx.set_font_size(size)
        ctx.move_to(x, y)
        ctx.text_path(txt)
    return fn


BLUE = pk.Ramp(C["blue-pale"], C["blue-light"], C["blue"], C["blue-dark"])
GREEN = pk.Ramp(C["green-light"], C["green"], C["green-dark"], C["ink"])
REDR = pk.Ramp(C["red-light"], C["red"], C["red-dark"], C["ink"])
GOLDR = pk.Ramp(C["highlight-gold"], C["frame-gold"], C["gold"], C["gold-dark"])
STONE = pk.Ramp(C["stone-pale"], C["stone-light"], C["stone"], C["slate-dark"])
PARCH = pk.Ramp(C["text-cream"], C["wood-pale"], C["wood-light"], C["wood-shadow"])
SKIN = pk.Ramp(C["text-cream"], C["skin"], C["wood-light"], C["wood-shadow"])


def sym_help(p):
    p.shape(pk.ellipse(12, 12, 8, 8), BLUE)
    p.flat(text_path("?", 8.2, 17.8, 14), C["white"])


def sym_back(p):
    # "go on playing": a green play mark on a disc
    p.shape(pk.ellipse(12, 12, 8, 8), GREEN)
    p.shape(pk.polygon([(9, 7), (17, 12), (9, 17)]), pk.Ramp(C["white"], C["text-cream"], C["stone-pale"], C["ink"]), size=1.5)


def sym_map(p):
    p.shape(pk.polygon([(3, 6), (9, 4), (15, 6), (21, 4), (21, 18), (15, 20), (9, 18), (3, 20)]), PARCH)
    p.flat(pk.polygon([(9, 4), (9.8, 4), (9.8, 18), (9, 18)]), C["wood"])
    p.flat(pk.polygon([(15, 6), (15.8, 6), (15.8, 20), (15, 20)]), C["wood"])
    p.stroke(pk.line([(4, 15), (8, 12), (12, 14), (17, 9), (20, 10)]), C["blue-light"], 0.9)
    p.stroke(pk.line([(15, 13), (18.5, 16.5)]), C["red"], 0.9)
    p.stroke(pk.line([(18.5, 13), (15, 16.5)]), C["red"], 0.9)


def book(p, cover):
    p.shape(pk.polygon([(4, 9), (18, 7), (20, 19), (6, 21)]), cover)
    p.shape(pk.polygon([(6, 19.5), (19.5, 17.5), (20, 19), (6, 21)]), PARCH, size=0.8)


def sym_save(p):
    book(p, BLUE)
    p.shape(pk.polygon([(10, 2), (14, 2), (14, 7), (16.5, 7), (12, 12), (7.5, 7), (10, 7)]), GOLDR, size=1.2)


def sym_restore(p):
    book(p, REDR)
    p.shape(pk.polygon([(12, 2), (16.5, 7), (14, 7), (14, 12), (10, 12), (10, 7), (7.5, 7)]), GREEN, size=1.2)


def sym_quit(p):
    p.shape(pk.rect(5, 3, 13, 18), STONE)
    p.flat(pk.rect(7, 5, 9, 16), C["ink"])
    p.shape(pk.polygon([(7, 5), (13, 7), (13, 22), (7, 21)]), WOOD)
    p.flat(pk.ellipse(11.5, 14, 0.8, 0.8), C["frame-gold"])
    p.shape(pk.polygon([(15, 11), (19, 11), (19, 9), (22, 12.5), (19, 16), (19, 14), (15, 14)]), REDR, size=1.2)


def boot(p, x=0.0, y=0.0, k=1.0):
    p.shape(pk.polygon([(x + 7 * k, y + 3 * k), (x + 13 * k, y + 3 * k), (x + 13 * k, y + 13 * k),
                        (x + 19 * k, y + 15 * k), (x + 19.5 * k, y + 19 * k), (x + 6.5 * k, y + 19 * k)]),
            pk.Ramp(C["wood-light"], C["wood"], C["wood-shadow"], C["wood-dark"]))
    p.flat(pk.rect(x + 6.5 * k, y + 17.6 * k, 13 * k, 1.4 * k), C["wood-dark"])
    p.flat(pk.rect(x + 7 * k, y + 4.5 * k, 6 * k, 1.2 * k), C["wood-pale"])


def hand(p, x=0.0, y=0.0, k=1.0):
    f = lambda ax, ay, bx, by, r: pk.capsule(x + ax * k, y + ay * k, x + bx * k, y + by * k, r * k)
    p.shape(pk.ellipse(x + 12 * k, y + 15 * k, 5.5 * k, 5 * k), SKIN)
    for ax, bx, top in ((8.5, 8.3, 7), (11, 11, 4.5), (13.5, 13.7, 5), (16, 16.3, 7.5)):
        p.shape(f(ax, 13, bx, top, 1.25), SKIN)
    p.shape(f(7, 16, 4.5, 12, 1.3), SKIN)


def mouth_bubble(p, x=0.0, y=0.0, k=1.0):
    p.shape(pk.union(pk.ellipse(x + 12 * k, y + 10.5 * k, 9 * k, 7 * k)), pk.Ramp(C["white"], C["text-cream"], C["stone-pale"], C["stone"]))
    p.shape(pk.polygon([(x + 7 * k, y + 15 * k), (x + 11 * k, y + 16 * k), (x + 5 * k, y + 21 * k)]),
            pk.Ramp(C["text-cream"], C["text-cream"], C["stone-pale"], C["stone"]))
    for dx in (-4, 0, 4):
        p.flat(pk.ellipse(x + (12 + dx) * k, y + 10.5 * k, 1.2 * k, 1.2 * k), C["red"])


def eye(p, x=0.0, y=0.0, k=1.0):
    p.shape(pk.polygon([(x + (12 + 9.5 * math.cos(a)) * k, y + (12 + 5.5 * math.sin(a) * (1 if a < math.pi else 0.8)) * k)
                        for a in [2 * math.pi * i / 24 for i in range(24)]]),
            pk.Ramp(C["white"], C["text-cream"], C["stone-pale"], C["stone"]))
    p.shape(pk.ellipse(x + 12 * k, y + 12 * k, 3.8 * k, 3.8 * k), BLUE)
    p.flat(pk.ellipse(x + 12 * k, y + 12 * k, 1.7 * k, 1.7 * k), C["ink"])
    p.flat(pk.ellipse(x + 10.6 * k, y + 10.6 * k, 0.8 * k, 0.8 * k), C["white"])


def sym_walk(p):
    boot(p)


def sym_hand(p):
    hand(p)


def sym_talk(p):
    mouth_bubble(p)


def sym_look(p):
    eye(p)


def sym_bag(p):
    p.shape(pk.union(pk.ellipse(12, 15, 7.5, 6.5), pk.polygon([(8, 9), (16, 9), (19, 13), (5, 13)])),
            pk.Ramp(C["wood-pale"], C["wood-light"], C["wood"], C["wood-dark"]))
    p.shape(pk.polygon([(8.5, 4), (15.5, 4), (14, 9), (10, 9)]), pk.Ramp(C["wood-pale"], C["wood-light"], C["wood"], C["wood-dark"]))
    p.flat(pk.rect(8.5, 8.2, 7, 1.4), C["red"])


def flag(a, stripes, cross=None):
    """A waving flag on the plate: horizontal stripes or a cross."""
    out = a.copy()
    for y in range(5, 19):
        for x in range(4, 20):
            wave = int(round(math.sin((x - 4) / 16 * math.pi * 1.5) * 1.2))
            yy = y + wave
            if not 5 <= yy <= 18:
                continue
            if cross:
                on = abs(x - 11.5) < 1.6 or abs(y - 11.5) < 1.6
                out[yy, x] = cross[1] if on else cross[0]
            else:
                out[yy, x] = stripes[min(len(stripes) - 1, (y - 5) * len(stripes) // 14)]
    for y in range(4, 21):
        out[y, 3] = C["wood-dark"]
    # outline the cloth
    m = np.zeros_like(out, bool)
    m[5:20, 4:20] = out[5:20, 4:20] != a[5:20, 4:20]
    ring = np.zeros_like(m)
    for dy, dx in ((0, 1), (0, -1), (1, 0), (-1, 0)):
        ring |= np.roll(np.roll(m, dy, 0), dx, 1)
    out[ring & ~m & (np.arange(24)[None, :] > 3)] = INK
    return out


SYMBOLS = [sym_help, sym_back, sym_map, sym_save, sym_restore, sym_quit, sym_walk, sym_hand, sym_talk, sym_look, sym_bag]


def buttons():
    faces, pressed = [], []
    for draw in SYMBOLS:
        s = symbol(draw)
        faces.append(overlay(plate(), s))
        pressed.append(overlay(plate(True), s, 1, 1))
    russian = [C["white"], C["blue"], C["red"]]
    faces.append(flag(plate(), russian))
    pressed.append(flag(plate(True), russian))
    english = flag(plate(), None, cross=(C["white"], C["red"]))
    return faces, pressed, english


# ------------------------------------------------------------------ pointers
def arrow(size=13):
    """An arrow whose tip is the top-left pixel (the point a click acts on)."""
    p = pk.BandPainter(24, 24, 4)
    s = size
    p.shape(pk.polygon([(0.3, 0.3), (0.3, s), (s * 0.3, s * 0.74), (s * 0.52, s * 1.12), (s * 0.7, s * 1.02),
                        (s * 0.48, s * 0.66), (s * 0.84, s * 0.62)]),
            pk.Ramp(C["pointer-hi"], C["pointer-hi"], C["pointer"], C["pointer-sh"]), size=2.0)
    return p


def pointer(extra=None):
    p = arrow(13 if extra else 16)
    if extra:
        extra(p)
    img = p.finish(outline=C["item-ink"])
    img[0, 0] = C["pointer-hi"]    # the hot spot itself is always solid
    return img


def hourglass(p):
    p.shape(pk.polygon([(3, 2), (14, 2), (8.5, 10), (14, 19), (3, 19), (8.5, 10)]), pk.Ramp(C["milk-hi"], C["milk"], C["milk-sh"], C["milk-line"]))
    p.shape(pk.polygon([(5, 4), (12, 4), (8.5, 9)]), pk.Ramp(C["honey-hi"], C["honey"], C["honey-sh"], C["honey-line"]), size=1.0)
    p.shape(pk.polygon([(8.5, 14), (12.5, 18), (4.5, 18)]), pk.Ramp(C["honey-hi"], C["honey"], C["honey-sh"], C["honey-line"]), size=1.0)
    p.shape(pk.rect(1.5, 0.5, 14, 2), pk.Ramp(C["timber-hi"], C["timber"], C["timber-sh"], C["timber-line"]), size=0.8)
    p.shape(pk.rect(1.5, 19, 14, 2), pk.Ramp(C["timber-hi"], C["timber"], C["timber-sh"], C["timber-line"]), size=0.8)


def shifted(fn, x, y, k):
    return lambda p: fn(p, x, y, k)


def pointers():
    """Plain, walk, hand, talk, look and wait, in the order of the pointer modes."""
    plain = pointer()
    walk = pointer(shifted(boot, 9, 9, 0.62))
    handp = pointer(shifted(hand, 9, 8, 0.62))
    talk = pointer(shifted(mouth_bubble, 8, 9, 0.62))
    look = pointer(shifted(eye, 8, 10, 0.62))
    p = pk.BandPainter(24, 24, 4)
    hourglass(p)
    glass = p.finish(outline=C["item-ink"])
    wait = np.zeros((24, 24), np.uint8)
    wait[1:23, 3:21] = glass[0:22, 0:18]
    return [plain, walk, handp, talk, look, wait]


# ------------------------------------------------------------------ frame, save menu
def frame_pieces():
    top = np.array([[INK] * 6, [C["highlight-gold"]] * 6, [C["gold"]] * 6, [INK] * 6], np.uint8)
    top[1, 2] = top[2, 2] = C["red"]          # a bead every six pixels
    top[1, 3] = C["red-light"]
    side = np.array([[INK, C["highlight-gold"], C["gold"], INK]] * 6, np.uint8)
    side[2, 1] = side[2, 2] = C["red"]
    side[3, 1] = C["red-light"]
    corner = np.zeros((8, 8), np.uint8)
    yy, xx = np.mgrid[0:8, 0:8]
    d = np.hypot(xx - 3.5, yy - 3.5)
    corner[d <= 4.0] = INK
    corner[d <= 3.1] = C["gold"]
    corner[(d <= 3.1) & (xx + yy < 6)] = C["highlight-gold"]
    corner[d <= 1.8] = C["red"]
    corner[(d <= 1.8) & (xx + yy < 6)] = C["red-light"]
    corner[d <= 0.8] = C["red"]
    return corner, side, top


def tile(used, selected):
    t = np.full((8, 16), INK, np.uint8)
    fill = (C["frame-gold"] if used else C["stone"]) if not selected else (C["highlight-gold"] if used else C["stone-light"])
    light = C["white"] if selected else (C["highlight-gold"] if used else C["stone-light"])
    dark = C["gold-dark"] if used else C["slate-dark"]
    t[1:7, 1:15] = fill
    t[1, 1:15] = light
    t[1:7, 1] = light
    t[6, 1:15] = dark
    t[1:7, 14] = dark
    if used:      # a written line on a used slot
        t[3:5, 4:12] = C["gold-dark"]
        t[4, 4:12] = C["gold"]
    if selected:
        t[0, :] = t[7, :] = C["red"]
        t[:, 0] = t[:, 15] = C["red"]
    return t


def marker(used):
    """A quill that points at the selected slot from its left (drawn at x - 8)."""
    p = pk.BandPainter(24, 16, 4)
    feather = pk.Ramp(C["white"], C["text-cream"], C["stone-pale"], C["stone"])
    p.shape(pk.polygon([(0.5, 1), (4, 0.5), (8.5, 8), (7.5, 10), (2, 5)]), feather)
    nib = pk.Ramp(C["green-light"], C["green"], C["green-dark"], INK) if not used else REDR
    p.shape(pk.polygon([(7, 8), (9.5, 7.5), (11, 12.5)]), nib, size=0.8)
    img = p.finish(outline=INK)
    img[15, :] = 0       # drawn 15 rows high
    return img


def plate_piece():
    a = np.full((16, 32), C["slate-dark"], np.uint8)
    rng = np.random.default_rng(11)
    noise = rng.random((16, 32))
    a[noise < 0.18] = C["slate"]
    a[noise > 0.93] = C["ink"]
    return a


MINI = {  # a 3 x 5 pixel alphabet for the menu labels
    "R": ["110", "101", "110", "101", "101"], "e": ["000", "111", "111", "100", "011"],
    "s": ["000", "011", "110", "011", "110"], "t": ["010", "111", "010", "010", "001"],
    "o": ["000", "010", "101", "101", "010"], "r": ["000", "101", "110", "100", "100"],
    "S": ["011", "100", "010", "001", "110"], "a": ["000", "110", "011", "101", "011"],
    "v": ["000", "101", "101", "101", "010"], "D": ["110", "101", "101", "101", "110"],
    "l": ["010", "010", "010", "010", "010"], "E": ["111", "100", "110", "100", "111"],
    "x": ["000", "101", "010", "010", "101"], "i": ["010", "000", "010", "010", "010"],
    # Cyrillic, for the Russian labels (some letters are wider than three pixels; д has feet below the line)
    "З": ["110", "001", "010", "001", "110"], "С": ["011", "100", "100", "100", "011"],
    "У": ["101", "101", "011", "001", "110"], "В": ["110", "101", "110", "101", "110"],
    "а": ["000", "110", "011", "101", "011"], "г": ["000", "111", "100", "100", "100"],
    "р": ["000", "110", "101", "110", "100"], "у": ["000", "101", "101", "011", "110"],
    "з": ["000", "110", "011", "001", "110"], "и": ["0000", "1001", "1011", "1101", "1001"],
    "т": ["000", "111", "010", "010", "010"], "ь": ["000", "100", "110", "101", "110"],
    "о": ["000", "010", "101", "101", "010"], "х": ["000", "101", "010", "010", "101"],
    "н": ["000", "101", "111", "101", "101"], "д": ["0000", "0110", "0110", "0110", "1111", "1001"],
    "л": ["000", "011", "101", "101", "101"], "ы": ["00000", "10001", "11001", "10101", "11001"],
}
WORDS = {
    "en": {"restore": "Restore", "save": "Save", "delete": "Delete", "exit": "Exit"},
    "ru": {"restore": "Загрузить", "save": "Сохранить", "delete": "Удалить", "exit": "Выход"},
}


def label(word, focused, language="en"):
    a = np.full((10, 40), C["highlight-gold"] if focused else C["wood"], np.uint8)
    text = WORDS[language][word]
    ink = C["grid-dark"] if focused else C["text-cream"]
    width = sum(len(MINI[ch][0]) + 1 for ch in text) - 1
    assert width <= 38, text
    x = (40 - width) // 2
    for ch in text:
        rows = MINI[ch]
        for r, bits in enumerate(rows):
            for c, b in enumerate(bits):
                if b == "1":
                    a[2 + r, x + c] = ink
                    if not focused and a[3 + r, x + c + 1] != ink:
                        a[3 + r, x + c + 1] = C["wood-dark"]
        x += len(rows[0]) + 1
    return a


# ------------------------------------------------------------------ the sheet
def put(sheet, where, img):
    x, y = where[0], where[1]
    h, w = img.shape
    sheet[y:y + h, x:x + w] = img


def build_sheet():
    sheet = np.zeros((H, W), np.uint8)
    faces, pressed, english = buttons()
    for i in range(12):
        put(sheet, BUTTON(i), faces[i])
        put(sheet, PRESSED(i), pressed[i])
    put(sheet, BADGE, english)
    corner, side, top = frame_pieces()
    put(sheet, CORNER, corner)
    put(sheet, SIDE, side)
    put(sheet, TOP, top)
    for name, (x, y) in TILES.items():
        put(sheet, (x, y), tile("used" in name, "selected" in name))
    for name, (x, y) in MARKERS.items():
        put(sheet, (x, y), marker(name == "used"))
    put(sheet, PLATE, plate_piece())
    for language, (focused_y, normal_y) in LABEL_ROWS.items():
        for word, x in LABELS.items():
            put(sheet, (x, focused_y), label(word, True, language))
            put(sheet, (x, normal_y), label(word, False, language))
    for i, img in enumerate(pointers()):
        put(sheet, POINTER(i), img)
    for n in range(1, 27):
        put(sheet, ITEM(n), icons.item_icon(n))
    return sheet


def main(argv):
    os.makedirs(argv[1], exist_ok=True)
    sheet = build_sheet()
    save_indexed(os.path.join(argv[1], "sheet.png"), sheet, C.flat_palette())
    if "--preview" in argv:
        save_preview(argv[argv.index("--preview") + 1], sheet, C.flat_palette(), 3, backdrop=C.colours[C["panel"]])


if __name__ == "__main__":
    main(sys.argv)
