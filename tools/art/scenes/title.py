#!/usr/bin/python3
"""The title's pictures: the painted title (a fairy-tale landscape at sunrise in
four bands "ZZ", the game's name "ZN" and an ornament "CC"), and the town at dusk
shown after it and again behind the princess: its sky "F0" in the colour ring's
entries 232..254 (so it shimmers while the ring turns) and the town "F1" in front.
usage: title.py OUTDIR"""
import math
import os
import random
import sys

import cairo
import numpy as np

from indexed_png import save_indexed
from palette import BASE
import opening_art as art
from opening_art import hexrgb as C

W, H = 320, 240


# ---- the painted title ------------------------------------------------------------

def sunrise_sky(ctx):
    ctx.rectangle(0, 0, W, 170)
    art.vgrad(ctx, 0, 170, [(0, C("#1d2a6b")), (0.35, C("#4a56a0")), (0.62, C("#c98aa0")),
                            (0.82, C("#f2c28a")), (1.0, C("#fbe3a6"))])
    ctx.fill()
    ctx.set_source(art.rgrad(160, 150, 120, [(0, C("#fff3c8"), 0.9), (0.4, C("#ffd890"), 0.35),
                                              (1, C("#ffd890"), 0.0)]))
    ctx.rectangle(0, 0, W, 170)
    ctx.fill()
    for cx, cy, w, h, s in ((60, 40, 90, 22, 1), (250, 28, 110, 26, 2), (170, 78, 70, 14, 3)):
        art.cloud(ctx, cx, cy, w, h, s, C("#fde7d0"), C("#e2a8b4"), C("#8f6f9c"))


def distant_kremlin(ctx, cx, ground, s):
    wall, shade = C("#efe2d6"), C("#b9a0ae")
    ctx.rectangle(cx - 44 * s, ground - 9 * s, 88 * s, 9 * s)
    art.fill(ctx, wall)
    for i in range(23):  # battlements
        ctx.rectangle(cx - 44 * s + i * 4 * s, ground - 11 * s, 2 * s, 2 * s)
        art.fill(ctx, wall)
    for tx in (-44, -14, 16, 44):
        art.tower(ctx, cx + tx * s - 3 * s, ground - 20 * s, 6 * s, 20 * s, C("#c8564a"), C("#83303a"))
        ctx.move_to(cx + tx * s - 4 * s, ground - 20 * s)
        ctx.line_to(cx + tx * s, ground - 29 * s)
        ctx.line_to(cx + tx * s + 4 * s, ground - 20 * s)
        art.fill(ctx, C("#2f6e4a"))
    art.church(ctx, cx, ground - 9 * s, 0.9 * s, wall, shade, C("#e9b844"), C("#fff0a0"), C("#8a5a18"),
               C("#5a4a6a"), C("#f6d36a"))


def title_landscape():
    cv = art.Canvas(W, H)
    ctx = cv.ctx
    sunrise_sky(ctx)
    art.hills(ctx, 0, W, 150, 14, 5, 240, [(0, C("#7c7ea8")), (1, C("#6a6f98"))])
    distant_kremlin(ctx, 196, 146, 1.0)
    art.hills(ctx, 0, W, 168, 10, 8, 240, [(0, C("#5f8a5a")), (1, C("#3e6a44"))])
    # the river, winding toward the town
    ctx.new_path()
    ctx.move_to(-10, 240)
    ctx.curve_to(60, 210, 210, 200, 150, 178)
    ctx.curve_to(140, 172, 170, 166, 190, 163)
    ctx.line_to(204, 164)
    ctx.curve_to(190, 170, 176, 176, 186, 184)
    ctx.curve_to(250, 204, 140, 228, 120, 240)
    ctx.close_path()
    art.vgrad(ctx, 163, 240, [(0, C("#f4d6a8")), (0.3, C("#8fa0cc")), (1, C("#35508e"))])
    ctx.fill()
    # the near meadow, with flowers
    art.hills(ctx, 0, 110, 214, 8, 11, 240, [(0, C("#6f9c4c")), (1, C("#3f6c30"))])
    art.hills(ctx, 210, W, 212, 8, 12, 240, [(0, C("#6f9c4c")), (1, C("#3f6c30"))])
    rnd = random.Random(3)
    for _ in range(120):
        x = rnd.choice([rnd.uniform(0, 100), rnd.uniform(220, 320)])
        y = rnd.uniform(214, 240)
        ctx.arc(x, y, 0.6, 0, 2 * math.pi)
        art.fill(ctx, rnd.choice([C("#f4e27a"), C("#f5f0f0"), C("#d2466a"), C("#8fa6e6")]))
    # birches framing the picture
    leaf, light, dark = C("#6ea04a"), C("#b6d56c"), C("#2f5a30")
    for x, h, lean, s in ((14, 150, 6, 1), (36, 128, -4, 2), (62, 96, 3, 3), (296, 156, -6, 4),
                          (272, 118, 5, 5), (254, 90, -2, 6)):
        art.birch(ctx, x, 236, h, lean, s, leaf, light, dark)
    return cv


def title_name():
    cv = art.Canvas(256, 72)
    ctx = cv.ctx
    ctx.select_font_face("DejaVu Serif", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(40)
    text = "KALIVERA"
    ext = ctx.text_extents(text)
    x = (256 - ext.x_advance) / 2
    y = 50
    # a dark red shadow, a wine outline, a gold face with a light top
    for dx, dy, col, lw in ((2.5, 2.5, C("#3a0a18"), 6), (0, 0, C("#7a1424"), 5)):
        ctx.new_path()
        ctx.move_to(x + dx, y + dy)
        ctx.text_path(text)
        ctx.set_line_width(lw)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_source_rgb(*col)
        ctx.stroke_preserve()
        ctx.fill()
    ctx.new_path()
    ctx.move_to(x, y)
    ctx.text_path(text)
    art.vgrad(ctx, y - 30, y, [(0, C("#fff6c0")), (0.45, C("#f2c84a")), (1, C("#a8641c"))])
    ctx.fill()
    # little flourishes either side of the word
    for sx in (1, -1):
        cx = 128 + sx * 118
        ctx.new_path()
        ctx.arc(cx, 36, 4, 0, 2 * math.pi)
        art.fill(ctx, C("#f2c84a"))
        ctx.arc(cx, 36, 2, 0, 2 * math.pi)
        art.fill(ctx, C("#7a1424"))
    ctx.set_line_width(1.6)
    ctx.move_to(30, 62)
    ctx.curve_to(80, 70, 176, 70, 226, 62)
    ctx.set_source_rgb(*C("#7a1424"))
    ctx.stroke()
    return cv


def title_ornament():
    cv = art.Canvas(176, 26)
    ctx = cv.ctx
    ctx.rectangle(6, 6, 164, 14)
    art.vgrad(ctx, 6, 20, [(0, C("#a8202c")), (1, C("#5e0e1a"))])
    ctx.fill()
    ctx.rectangle(6, 6, 164, 14)
    ctx.set_line_width(1.2)
    ctx.set_source_rgb(*C("#f2c84a"))
    ctx.stroke()
    for i in range(10):  # a running scroll of gold leaves
        cx = 16 + i * 16
        ctx.new_path()
        ctx.move_to(cx - 6, 13)
        ctx.curve_to(cx - 3, 8, cx + 3, 8, cx + 6, 13)
        ctx.curve_to(cx + 3, 18, cx - 3, 18, cx - 6, 13)
        art.fill(ctx, C("#f2c84a"))
        ctx.arc(cx, 13, 1.3, 0, 2 * math.pi)
        art.fill(ctx, C("#7a1424"))
    for cx in (4, 172):
        ctx.arc(cx, 13, 4, 0, 2 * math.pi)
        art.fill(ctx, C("#f2c84a"))
    return cv


# ---- the town at dusk -------------------------------------------------------------

def dusk_sky():
    """Indices 232..254: drifting bands, so the turning ring flows across the sky."""
    y, x = np.mgrid[0:H, 0:W].astype(np.float32)
    band = y / 7.0 + 1.6 * np.sin(x / 23.0 + y / 31.0) + 0.9 * np.sin(x / 9.0 - y / 17.0)
    rnd = np.random.default_rng(9)
    band += rnd.uniform(-0.45, 0.45, band.shape)  # a soft dither between neighbouring bands
    return (232 + np.floor(band).astype(np.int64) % 23).astype(np.uint8)


def dusk_town():
    cv = art.Canvas(W, H)
    ctx = cv.ctx
    # a low moon and the first stars sit on the sky layer's edge of the town picture
    ctx.arc(268, 40, 9, 0, 2 * math.pi)
    ctx.set_source(art.rgrad(266, 38, 10, [(0, C("#fff8e0"), 1), (0.8, C("#f0dcb0"), 1), (1, C("#d8c098"), 1)]))
    ctx.fill()
    rnd = random.Random(21)
    for _ in range(46):
        sx, sy = rnd.uniform(0, W), rnd.uniform(2, 84)
        size = rnd.choice([1.0, 1.0, 1.5])
        ctx.rectangle(sx, sy, size, size)
        art.fill(ctx, rnd.choice([C("#f6ecd0"), C("#d8d0f0"), C("#fff8e8")]))
    # far hills, deep violet
    art.hills(ctx, 0, W, 132, 10, 31, 240, [(0, C("#4a3e64")), (1, C("#3a3054"))])
    # the cathedral behind the wall, lit gold domes
    wall, shade = C("#a89cb4"), C("#5e5276")
    art.church(ctx, 92, 150, 2.3, wall, shade, C("#c8962c"), C("#f4d06a"), C("#6a4414"),
               C("#f0c060"), C("#f4d06a"))
    art.church(ctx, 210, 146, 1.25, wall, shade, C("#3c4c9c"), C("#7c8cd8"), C("#1c2454"),
               C("#e8b050"), C("#f4d06a"))
    # a tent-roofed tower on the right
    art.tower(ctx, 262, 96, 20, 58, C("#9a5050"), C("#5a2c3a"), C("#f0c060"), 2)
    ctx.move_to(258, 96)
    ctx.line_to(272, 62)
    ctx.line_to(286, 96)
    art.fill(ctx, C("#2c5a44"))
    art.onion(ctx, 272, 64, 7, 8, C("#c8962c"), C("#f4d06a"), C("#6a4414"), C("#f4d06a"))
    # the kremlin wall with its swallow-tail battlements
    ctx.rectangle(0, 150, W, 26)
    art.vgrad(ctx, 150, 176, [(0, C("#8a4a52")), (1, C("#5a2e3e"))])
    ctx.fill()
    for i in range(0, W, 10):
        ctx.move_to(i + 1, 150)
        ctx.line_to(i + 1, 144)
        ctx.line_to(i + 4, 147)
        ctx.line_to(i + 7, 144)
        ctx.line_to(i + 7, 150)
        art.fill(ctx, C("#8a4a52"))
    for tx in (20, 150, 300):
        art.tower(ctx, tx - 9, 128, 18, 48, C("#8e4c54"), C("#4e2636"))
        ctx.move_to(tx - 11, 128)
        ctx.line_to(tx, 104)
        ctx.line_to(tx + 11, 128)
        art.fill(ctx, C("#2c5a44"))
        ctx.rectangle(tx - 2, 140, 4, 6)
        art.fill(ctx, C("#f0c060"))
    # courses of brick along the wall
    for y in range(154, 176, 4):
        ctx.rectangle(0, y, W, 0.6)
        art.fill(ctx, C("#4a2434"), 0.45)
    # the river below the wall, with the lights mirrored
    ctx.rectangle(0, 176, W, 64)
    art.vgrad(ctx, 176, 240, [(0, C("#4a4670")), (1, C("#1e2038"))])
    ctx.fill()
    for _ in range(70):
        rx, ry = rnd.uniform(0, W), rnd.uniform(178, 236)
        ctx.rectangle(rx, ry, rnd.uniform(3, 9), 0.6)
        art.fill(ctx, C("#8c7ca8"), 0.8)
    for tx, width, gold in ((20, 4, False), (150, 4, False), (300, 4, False), (272, 6, False), (92, 24, True),
                            (210, 12, True)):
        for k in range(9):
            ry = 180 + k * 5 + rnd.uniform(-1, 1)
            wk = width * (1 - k * 0.07) * rnd.uniform(0.7, 1.2)
            ctx.rectangle(tx - wk / 2 + rnd.uniform(-1.5, 1.5), ry, wk, 1.0)
            art.fill(ctx, C("#d8a84a") if gold else C("#c89a50"), 0.75 - k * 0.06)
    # the near bank where the princess stands
    ctx.new_path()
    ctx.move_to(0, 206)
    ctx.curve_to(60, 200, 120, 204, 150, 214)
    ctx.curve_to(170, 224, 168, 240, 168, 240)
    ctx.line_to(0, 240)
    ctx.close_path()
    art.vgrad(ctx, 200, 240, [(0, C("#3c4a3c")), (1, C("#1c241e"))])
    ctx.fill()
    # a willow leaning over the water at the left
    ctx.set_line_width(3)
    ctx.move_to(8, 240)
    ctx.curve_to(10, 220, 14, 200, 30, 186)
    ctx.set_source_rgb(*C("#1e1a1e"))
    ctx.stroke()
    for k in range(14):  # the crown, dark against the water
        ox, oy = 30 + rnd.uniform(-16, 20), 182 + rnd.uniform(-12, 6)
        ctx.save()
        ctx.translate(ox, oy)
        ctx.scale(1.0, 0.7)
        ctx.arc(0, 0, rnd.uniform(5, 9), 0, 2 * math.pi)
        ctx.restore()
        art.fill(ctx, rnd.choice([C("#22302a"), C("#2c3e32"), C("#1a2620")]))
    for k in range(80):
        a = rnd.uniform(-0.4, 1.6)
        ox, oy = 32 + 24 * math.cos(a) * rnd.uniform(0.2, 1), 186 - 14 * math.sin(a) * rnd.uniform(0.2, 1)
        ctx.move_to(ox, oy)
        ctx.line_to(ox + rnd.uniform(-1, 3), oy + rnd.uniform(10, 26))
        ctx.set_line_width(0.8)
        ctx.set_source_rgb(*rnd.choice([C("#28382c"), C("#34483a"), C("#1c2820")]))
        ctx.stroke()
    for _ in range(50):
        gx, gy = rnd.uniform(0, 160), rnd.uniform(206, 240)
        ctx.move_to(gx, gy)
        ctx.line_to(gx + rnd.uniform(-1, 1), gy - rnd.uniform(2, 5))
        ctx.set_line_width(0.5)
        ctx.set_source_rgb(*C("#58704c"))
        ctx.stroke()
    return cv


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    title_landscape().save(os.path.join(out, "zz.png"), opaque=True)
    title_name().save(os.path.join(out, "zn.png"))
    title_ornament().save(os.path.join(out, "cc.png"))
    save_indexed(os.path.join(out, "f0.png"), dusk_sky(), BASE.flat_palette())
    town = dusk_town()
    town.save(os.path.join(out, "f1.png"))


if __name__ == "__main__":
    main(sys.argv)
