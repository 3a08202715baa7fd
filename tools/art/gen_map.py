#!/usr/bin/python3
"""Paints the map of the kingdom shown by the picture screen: the market town
inside its timber walls with the gate, the palace with its domes, the cathedral,
the river, the passages under the town, the forest. Painted with cairo at twice
the size in full colour; the asset compiler quantises it with dithering.
usage: gen_map.py OUTDIR   (writes OUTDIR/map.png)"""
import math
import os
import sys

import cairo
import numpy as np
from PIL import Image

S = 2                       # painted at 2x, brought down to 320 x 240
W, H = 320, 240
rng = np.random.default_rng(1722)


def rgb(ctx, r, g, b, a=1.0):
    ctx.set_source_rgba(r / 255, g / 255, b / 255, a)


def parchment(ctx):
    g = cairo.RadialGradient(150, 110, 40, 160, 120, 230)
    g.add_color_stop_rgb(0, 0.93, 0.85, 0.64)
    g.add_color_stop_rgb(0.7, 0.84, 0.72, 0.49)
    g.add_color_stop_rgb(1, 0.55, 0.40, 0.24)
    ctx.set_source(g)
    ctx.paint()
    for _ in range(900):        # stains and fibres
        x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(0.4, 3.5)
        rgb(ctx, 120, 86, 44, rng.uniform(0.03, 0.09))
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.fill()


def hills(ctx):
    for k in range(7):
        x = 20 + k * 46 + rng.uniform(-8, 8)
        y = 34 + rng.uniform(-4, 6)
        g = cairo.LinearGradient(x - 20, y - 14, x + 20, y)
        g.add_color_stop_rgb(0, 0.72, 0.66, 0.42)
        g.add_color_stop_rgb(1, 0.50, 0.44, 0.26)
        ctx.set_source(g)
        ctx.move_to(x - 30, y + 6)
        ctx.curve_to(x - 14, y - 16, x + 10, y - 18, x + 30, y + 6)
        ctx.close_path()
        ctx.fill()


def river(ctx):
    pts = [(330, 58), (262, 74), (232, 112), (196, 128), (150, 176), (96, 196), (40, 214), (-10, 236)]
    def path(width):
        ctx.move_to(*pts[0])
        for i in range(1, len(pts) - 1, 2):
            ctx.curve_to(pts[i][0], pts[i][1], pts[i][0], pts[i][1], (pts[i][0] + pts[i + 1][0]) / 2,
                         (pts[i][1] + pts[i + 1][1]) / 2)
        ctx.line_to(*pts[-1])
        ctx.set_line_width(width)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()
    rgb(ctx, 120, 100, 60)
    path(17)
    g = cairo.LinearGradient(0, 60, 0, 236)
    g.add_color_stop_rgb(0, 0.36, 0.55, 0.70)
    g.add_color_stop_rgb(1, 0.20, 0.36, 0.56)
    ctx.set_source(g)
    path(13)
    rgb(ctx, 190, 220, 236, 0.55)
    ctx.save()
    ctx.set_dash([5, 9])
    path(2)
    ctx.restore()


def tree(ctx, x, y, s, conifer=True):
    rgb(ctx, 40, 36, 22, 0.35)
    ctx.arc(x + 2 * s, y + 1, 3 * s, 0, 2 * math.pi)
    ctx.fill()
    if conifer:
        for k, (lit, dark) in enumerate((((70, 120, 60), (34, 70, 40)),)):
            ctx.move_to(x, y - 10 * s)
            ctx.line_to(x + 4 * s, y)
            ctx.line_to(x - 4 * s, y)
            ctx.close_path()
            g = cairo.LinearGradient(x - 4 * s, 0, x + 4 * s, 0)
            g.add_color_stop_rgb(0, lit[0] / 255, lit[1] / 255, lit[2] / 255)
            g.add_color_stop_rgb(1, dark[0] / 255, dark[1] / 255, dark[2] / 255)
            ctx.set_source(g)
            ctx.fill()
    else:
        g = cairo.RadialGradient(x - 1.5 * s, y - 6 * s, 0.5, x, y - 4 * s, 5 * s)
        g.add_color_stop_rgb(0, 0.55, 0.70, 0.32)
        g.add_color_stop_rgb(1, 0.20, 0.40, 0.20)
        ctx.set_source(g)
        ctx.arc(x, y - 4 * s, 4.2 * s, 0, 2 * math.pi)
        ctx.fill()
    rgb(ctx, 80, 50, 30)
    ctx.rectangle(x - 0.5, y - 0.5, 1, 2)
    ctx.fill()


def forest(ctx):
    spots = []
    for _ in range(120):
        x, y = rng.uniform(4, 120), rng.uniform(40, 150)
        if (x - 20) ** 2 / 110 ** 2 + (y - 96) ** 2 / 56 ** 2 < 1 and not (60 < x < 130 and 80 < y < 150):
            spots.append((x, y))
    for _ in range(60):
        x, y = rng.uniform(200, 316), rng.uniform(150, 232)
        if (x - 270) ** 2 / 60 ** 2 + (y - 200) ** 2 / 40 ** 2 < 1:
            spots.append((x, y))
    for x, y in sorted(spots, key=lambda p: p[1]):
        tree(ctx, x, y, rng.uniform(0.8, 1.2), conifer=rng.random() < 0.7)


def box_house(ctx, x, y, w, h, roof, wall=(176, 124, 72)):
    rgb(ctx, 60, 40, 24, 0.35)
    ctx.rectangle(x + 2, y + 1, w, h)
    ctx.fill()
    g = cairo.LinearGradient(x, 0, x + w, 0)
    g.add_color_stop_rgb(0, wall[0] / 255, wall[1] / 255, wall[2] / 255)
    g.add_color_stop_rgb(1, wall[0] / 400, wall[1] / 400, wall[2] / 400)
    ctx.set_source(g)
    ctx.rectangle(x, y, w, h)
    ctx.fill()
    rgb(ctx, *roof)
    ctx.move_to(x - 1.5, y)
    ctx.line_to(x + w / 2, y - h * 0.9)
    ctx.line_to(x + w + 1.5, y)
    ctx.close_path()
    ctx.fill()
    rgb(ctx, 255, 240, 200, 0.35)
    ctx.move_to(x - 1.5, y)
    ctx.line_to(x + w / 2, y - h * 0.9)
    ctx.line_to(x + w / 2, y)
    ctx.close_path()
    ctx.fill()


def onion(ctx, x, y, r, colour):
    g = cairo.RadialGradient(x - r * 0.4, y - r * 0.5, 0.3, x, y, r * 1.3)
    g.add_color_stop_rgb(0, 1, 1, 0.9)
    g.add_color_stop_rgb(0.35, colour[0] / 255, colour[1] / 255, colour[2] / 255)
    g.add_color_stop_rgb(1, colour[0] / 500, colour[1] / 500, colour[2] / 500)
    ctx.set_source(g)
    ctx.move_to(x, y - r * 2.0)
    ctx.curve_to(x + r * 0.3, y - r * 1.2, x + r * 1.3, y - r * 0.6, x + r, y + r * 0.2)
    ctx.line_to(x - r, y + r * 0.2)
    ctx.curve_to(x - r * 1.3, y - r * 0.6, x - r * 0.3, y - r * 1.2, x, y - r * 2.0)
    ctx.fill()
    rgb(ctx, 120, 90, 30)
    ctx.set_line_width(0.6)
    ctx.move_to(x, y - r * 2.0)
    ctx.line_to(x, y - r * 2.8)
    ctx.stroke()


def white_block(ctx, x, y, w, h):
    rgb(ctx, 60, 40, 24, 0.35)
    ctx.rectangle(x + 2, y + 1.5, w, h)
    ctx.fill()
    g = cairo.LinearGradient(x, 0, x + w, 0)
    g.add_color_stop_rgb(0, 0.98, 0.96, 0.90)
    g.add_color_stop_rgb(1, 0.72, 0.70, 0.70)
    ctx.set_source(g)
    ctx.rectangle(x, y, w, h)
    ctx.fill()


def palace(ctx):
    # kremlin walls on the hill
    rgb(ctx, 150, 60, 46)
    ctx.set_line_width(3)
    ctx.rectangle(178, 36, 104, 40)
    ctx.stroke()
    for tx, ty in ((178, 36), (282, 36), (178, 76), (282, 76), (230, 76)):
        rgb(ctx, 170, 70, 52)
        ctx.rectangle(tx - 3, ty - 4, 6, 7)
        ctx.fill()
        rgb(ctx, 46, 100, 60)
        ctx.move_to(tx - 4, ty - 4)
        ctx.line_to(tx, ty - 10)
        ctx.line_to(tx + 4, ty - 4)
        ctx.fill()
    white_block(ctx, 232, 46, 40, 22)            # the palace
    for k in range(5):
        rgb(ctx, 60, 80, 120)
        ctx.rectangle(236 + k * 7, 54, 3, 5)
        ctx.fill()
    rgb(ctx, 170, 60, 46)
    ctx.move_to(230, 46)
    ctx.line_to(252, 38)
    ctx.line_to(274, 46)
    ctx.fill()
    onion(ctx, 240, 36, 4, (70, 110, 200))
    onion(ctx, 264, 36, 4, (70, 110, 200))
    onion(ctx, 252, 30, 5, (230, 180, 50))
    # the cathedral
    white_block(ctx, 190, 50, 28, 20)
    rgb(ctx, 90, 70, 60)
    ctx.arc(204, 70, 4, math.pi, 0)
    ctx.fill()
    for dx, r, col in ((-9, 3, (230, 180, 50)), (9, 3, (230, 180, 50)), (0, 4.5, (236, 190, 60))):
        white_block(ctx, 204 + dx - r * 0.7, 42 - (r - 3) * 2, r * 1.4, 9)
        onion(ctx, 204 + dx, 42 - (r - 3) * 2, r, col)


def town(ctx):
    cx, cy, rx, ry = 112, 116, 52, 34
    rgb(ctx, 96, 72, 40, 0.4)
    ctx.save()
    ctx.translate(cx + 2, cy + 2)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.fill()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    rgb(ctx, 206, 180, 128)
    ctx.fill_preserve()
    rgb(ctx, 104, 66, 36)
    ctx.set_line_width(3)
    ctx.stroke()
    # houses
    spots = []
    for _ in range(60):
        a, d = rng.uniform(0, 2 * math.pi), math.sqrt(rng.uniform(0.1, 0.8))
        x, y = cx + rx * d * math.cos(a) * 0.9, cy + ry * d * math.sin(a) * 0.85
        if (x - cx) ** 2 + ((y - cy) * 1.5) ** 2 > 16 ** 2:
            spots.append((x, y))
    for x, y in sorted(spots, key=lambda p: p[1]):
        roof = [(150, 72, 48), (120, 92, 60), (96, 110, 70), (170, 120, 70)][int(rng.integers(0, 4))]
        box_house(ctx, x - 3, y - 3, 6, 5, roof)
    # the market square with its stalls
    for k, col in enumerate(((200, 50, 40), (40, 80, 170), (200, 50, 40), (230, 200, 60))):
        x, y = cx - 10 + (k % 2) * 14, cy - 6 + (k // 2) * 9
        rgb(ctx, *col)
        ctx.rectangle(x, y, 9, 3)
        ctx.fill()
        rgb(ctx, 250, 246, 230)
        for s in range(0, 9, 3):
            ctx.rectangle(x + s, y, 1.5, 3)
        ctx.fill()
    # the gate tower on the wall, toward the palace
    gx, gy = cx + rx * 0.78, cy - ry * 0.62
    white_block(ctx, gx - 5, gy - 8, 10, 12)
    rgb(ctx, 60, 40, 30)
    ctx.arc(gx, gy + 4, 2.6, math.pi, 0)
    ctx.fill()
    rgb(ctx, 46, 100, 60)
    ctx.move_to(gx - 6, gy - 8)
    ctx.line_to(gx, gy - 18)
    ctx.line_to(gx + 6, gy - 8)
    ctx.fill()


def passages(ctx):
    rgb(ctx, 64, 44, 40, 0.85)
    ctx.set_line_width(1.6)
    ctx.set_dash([3, 3])
    for path in (((96, 132), (120, 160), (170, 168), (214, 150), (238, 116), (236, 80)),
                 ((120, 160), (118, 196), (160, 206)),
                 ((170, 168), (190, 190), (230, 196))):
        ctx.move_to(*path[0])
        for p in path[1:]:
            ctx.line_to(*p)
        ctx.stroke()
    ctx.set_dash([])
    for x, y in ((120, 160), (170, 168), (160, 206), (230, 196), (236, 80)):
        rgb(ctx, 50, 34, 30)
        ctx.arc(x, y, 2.6, math.pi, 0)
        ctx.line_to(x + 2.6, y + 1.5)
        ctx.line_to(x - 2.6, y + 1.5)
        ctx.fill()


def road(ctx):
    rgb(ctx, 140, 100, 56, 0.8)
    ctx.set_line_width(1.4)
    ctx.set_dash([2, 2.5])
    ctx.move_to(150, 96)
    ctx.curve_to(170, 90, 186, 84, 198, 76)
    ctx.stroke()
    ctx.move_to(62, 120)
    ctx.curve_to(40, 130, 20, 150, 0, 160)
    ctx.stroke()
    ctx.set_dash([])


def compass(ctx, x, y):
    for k in range(8):
        a = k * math.pi / 4 - math.pi / 2
        r = 12 if k % 2 == 0 else 7
        ctx.move_to(x, y)
        ctx.line_to(x + r * math.cos(a - 0.25), y + r * math.sin(a - 0.25))
        ctx.line_to(x + r * math.cos(a), y + r * math.sin(a))
        rgb(ctx, 150, 50, 40) if k == 0 else rgb(ctx, 110, 80, 46)
        ctx.fill()
        ctx.move_to(x, y)
        ctx.line_to(x + r * math.cos(a + 0.25), y + r * math.sin(a + 0.25))
        ctx.line_to(x + r * math.cos(a), y + r * math.sin(a))
        rgb(ctx, 230, 200, 150)
        ctx.fill()


def label(ctx, text, x, y, size=7.5, colour=(70, 40, 24)):
    ctx.select_font_face("DejaVu Serif", cairo.FONT_SLANT_ITALIC, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    ext = ctx.text_extents(text)
    rgb(ctx, 250, 236, 200, 0.8)
    for dx, dy in ((-0.6, 0), (0.6, 0), (0, -0.6), (0, 0.6)):
        ctx.move_to(x - ext.width / 2 + dx, y + dy)
        ctx.show_text(text)
    rgb(ctx, *colour)
    ctx.move_to(x - ext.width / 2, y)
    ctx.show_text(text)


def border(ctx):
    rgb(ctx, 74, 44, 24)
    ctx.set_line_width(4)
    ctx.rectangle(3, 3, W - 6, H - 6)
    ctx.stroke()
    rgb(ctx, 200, 150, 60)
    ctx.set_line_width(1)
    ctx.rectangle(6.5, 6.5, W - 13, H - 13)
    ctx.stroke()


def paint():
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, W * S, H * S)
    ctx = cairo.Context(surface)
    ctx.scale(S, S)
    parchment(ctx)
    hills(ctx)
    river(ctx)
    road(ctx)
    forest(ctx)
    passages(ctx)
    town(ctx)
    palace(ctx)
    compass(ctx, 296, 140)
    label(ctx, "The Palace", 264, 22)
    label(ctx, "Cathedral", 186, 24)
    label(ctx, "Market Town", 112, 164)
    label(ctx, "Town Gate", 184, 88, 6.5)
    label(ctx, "Forest", 36, 62)
    label(ctx, "River", 286, 96, 6.5, (40, 70, 110))
    label(ctx, "Passages", 192, 218, 6.5, (60, 40, 40))
    border(ctx)
    buf = np.frombuffer(surface.get_data(), np.uint8).reshape(H * S, surface.get_stride() // 4, 4)[:, :W * S, :3]
    img = np.asarray(Image.fromarray(buf[..., ::-1].copy()).resize((W, H), Image.LANCZOS), np.float32)
    # brush texture: a little low-frequency unevenness and grain, as on painted paper
    low = np.asarray(Image.fromarray((rng.random((30, 40)) * 255).astype(np.uint8)).resize((W, H), Image.BICUBIC),
                     np.float32) / 255.0
    grain = rng.normal(0.0, 1.0, (H, W))
    img *= (0.94 + 0.10 * low)[..., None]
    img += (grain * 4.0)[..., None]
    return Image.fromarray(np.clip(img, 0, 255).astype(np.uint8))


if __name__ == "__main__":
    os.makedirs(sys.argv[1], exist_ok=True)
    paint().save(os.path.join(sys.argv[1], "map.png"))
