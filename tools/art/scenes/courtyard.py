#!/usr/bin/python3
"""Paints the courtyard behind the palace (RES02.VOL / SZ19.SZN): the white wall
of the left wing at the back with its carved porch and the steps up to it, the
cathedral's domes over the roofs, the log stable at the right with its wide door
open, a bench at the left under a lime tree, a well-trodden yard of setts; the
swing's tall A-frame in the middle (a layer in front of the girls), and a hay
cart in the near right corner. The two matrons gossip on the bench; the two girls
stand face to face on the swing's board and fly to and fro (eight frames).
usage: courtyard.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys

import numpy as np

import palace_kit as k
import palace_people as pp
import scene_manifest
from palace_kit import circle, ellipse, group, line, mix, path, poly, rect

R = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES02.VOL", "SZ19.SZN"))
GROUND = 150              # where the walls stand (the hero's far line is 155)
APEX = (221, 72)          # the swing's pivot on the screen
LEGS = ((168, 154), (274, 154))
ROPE = 58                 # from the pivot to the board
SWING_CELL = (76, 68)
SWING_FRAMES = 8
SWING_MAX = math.radians(17)
# Where the script places the two sprite actors (their cells' top-left corners):
# the girls' pivot must meet the A-frame's apex.
GIRLS_AT = (183, 68)
MATRONS_AT = (4, 110)


# ---- Far: sky, the wing, the steps, the stable, the yard ----------------------------------------

def domes():
    """The cathedral's domes over the wing's roof, far off."""
    o = k.drum(120, 22, 40, 14, windows=2) + k.onion(120, 24, 20, 20, ribs=4)
    o += k.drum(92, 30, 42, 10, windows=1) + k.onion(92, 31, 14, 14, fill="url(#bluedome)", stars=6)
    o += k.drum(148, 30, 42, 10, windows=1) + k.onion(148, 31, 14, 14, fill="url(#bluedome)", stars=6, seed=5)
    return o


def wing():
    """The left wing's back: white stone, painted windows, a band of tiles, a
    green roof; the porch with its jug pillars and tent roof over the steps."""
    o = [poly([(0, 42), (232, 42), (232, 48), (0, 48)], "#2f6a48")]
    o.append(poly([(0, 30), (226, 30), (236, 44), (0, 44)], "#3f8a5a", 'filter="url(#grain)"'))
    o.append(rect(0, 42, 236, 2, "#f4d060"))
    o += k.stone_wall(0, 44, 232, GROUND - 44, seed=51, course=6)
    o.append(rect(0, 44, 232, GROUND - 44, "url(#sunfall)"))
    o += k.ornament_band(0, 52, 232, 4, ground="#2f6a48")
    for wx in (14, 44, 176, 206):
        o += k.palace_window(wx, 64, 9, 16, paint="#c0342a")
    for wx in (14, 44, 206):
        o += k.palace_window(wx, 104, 9, 16, paint="#2f7a4e", paint2="#c0342a")
    o += k.ornament_band(0, 94, 232, 3.5, ground="#a82a24", petal="#f4d060", centre="#2f6a48")
    o.append(rect(0, GROUND - 6, 232, 6, "#d6ccbc", 'filter="url(#stone)"'))
    return o


def porch():
    """The carved porch of the left wing: a landing on jug pillars under a tent
    roof, the door in its painted arch, and the steps down to the yard."""
    o = []
    # the door in the wall behind the landing
    o.append(path(k.arch_path(118, 66, 32, 36), "#f6efe2", 'stroke="#8a7a70" stroke-width="0.6"'))
    o.append(path(k.arch_path(122, 70, 24, 32), "#6a3a22", 'filter="url(#grain)"'))
    o.append(line(134, 72, 134, 102, "#3a2014", 0.7))
    o.append(circle(131, 88, 0.9, "#f4d060"))
    o.append(circle(137, 88, 0.9, "#f4d060"))
    # the landing and its railing
    o.append(rect(108, 100, 52, 5, "#e8e0d0", 'stroke="#8a7a70" stroke-width="0.5"'))
    for bx in range(110, 160, 4):
        o.append(path(f"M{bx},100 v-6 q1,-2 2,0 v6", "#f6efe2", 'stroke="#8a7a70" stroke-width="0.35"'))
    o.append(rect(108, 92, 52, 2, "#c0342a"))
    # the steps, widening toward the yard, each lit on its tread
    steps = 8
    for i in range(steps):
        t = i / (steps - 1)
        y = 105 + i * 5.6
        x0, x1 = 114 - 6 * t, 154 + 6 * t
        o.append(rect(x0, y, x1 - x0, 5.6, "#cfc4b2", 'filter="url(#stone)"'))
        o.append(rect(x0, y, x1 - x0, 1.6, "#fffaf0"))
        o.append(rect(x0, y + 4.6, x1 - x0, 1, "#8a7e74", 'opacity="0.7"'))
    # the parapets of the stairs, painted with a red and green band
    for side in (-1, 1):
        xt, xb = (110, 104) if side < 0 else (158, 164)
        o.append(poly([(xt - 3, 100), (xt + 3, 100), (xb + 3, GROUND + 1), (xb - 3, GROUND + 1)], "#f0e8da",
                      'stroke="#8a7a70" stroke-width="0.5"'))
        o.append(line(xt, 102, xb, GROUND - 2, "#c0342a", 1.0))
    # the jug pillars and the tent roof over the landing
    for px in (112, 156):
        o += k.jug_pillar(px, 70, 100, 6)
    o += k.tent_roof(134, 70, 56, 30, colour="#3f8a5a", lantern=True)
    o.append(rect(104, 68, 60, 3, "#c0342a", 'stroke="#5a1410" stroke-width="0.4"'))
    return o


def log_rows(x0, x1, y0, y1, h, seed):
    r = random.Random(seed)
    o = []
    y = y0
    while y < y1:
        o.append(rect(x0, y, x1 - x0, h, mix("#b08050", "#6a4428", r.uniform(0.0, 0.3)), 'filter="url(#hgrain)"'))
        o.append(rect(x0, y + h * 0.12, x1 - x0, h * 0.22, "#ffe8c0", 'opacity="0.25"'))
        o.append(rect(x0, y + h * 0.72, x1 - x0, h * 0.28, "#5a3a24", 'opacity="0.7"'))
        y += h
    return o


def stable():
    """The stable's front at the right, turned toward the yard, its wide door open
    on the dark with hay on the floor; a roof of boards with a carved ridge."""
    wall = [(232, 54), (320, 40), (320, 166), (232, GROUND)]
    o = [poly(wall, "#8a5e38")]
    o += group(log_rows(232, 320, 36, 170, 6.5, seed=61), 'clip-path="url(#stablewall)"')
    o.append(poly(wall, "#2a2040", 'opacity="0.18"'))       # in the shade of its own roof
    o.append(poly([(226, 56), (320, 40), (320, 26), (236, 44)], "#7a5a40", 'filter="url(#grain)"'))
    o.append(line(226, 56, 320, 40, "#3a2418", 1.4))
    for i in range(10):
        x = 236 + i * 9
        o.append(line(x, 44 - (x - 236) * 0.16, x - 8, 56 - (x - 236) * 0.18, "#4a3020", 0.5))
    # the wide door, both leaves swung open, the dark stable and its hay inside
    door = [(270, 88), (306, 82), (306, 160), (270, 154)]
    o.append(poly(door, "#1a120c"))
    o.append(poly([(270, 140), (306, 142), (306, 160), (270, 154)], "#a8843c", 'filter="url(#straw)"'))
    o.append(poly(door, "none", 'stroke="#3a2414" stroke-width="2"'))
    o.append(poly([(262, 90), (270, 88), (270, 154), (262, 153)], "#7a4e2c", 'filter="url(#grain)"'))
    o.append(poly([(306, 82), (314, 80), (314, 161), (306, 160)], "#6a4226", 'filter="url(#grain)"'))
    o.append(line(264, 104, 269, 103, "#2a2a30", 1))
    o.append(line(308, 98, 313, 97, "#2a2a30", 1))
    # a horseshoe over the door for luck
    o.append(path("M284,78 a4,4 0 1 1 6,0", "none", 'stroke="#8a8a98" stroke-width="1.4"'))
    return o


def lime_tree():
    """A lime tree behind the bench at the left, its crown over the wing's corner."""
    o = [path("M20,150 C22,126 18,104 24,86 L30,86 C34,104 30,128 34,150 Z", "#5a3e2a", 'filter="url(#grain)"')]
    o.append('<g filter="url(#leafy)">')
    r = random.Random(71)
    for _ in range(22):
        x, y, rr = r.uniform(0, 58), r.uniform(58, 96), r.uniform(8, 14)
        o.append(circle(x, y, rr, "#3e6e3a"))
        o.append(circle(x - rr * 0.3, y - rr * 0.3, rr * 0.6, "#6e9e48"))
        o.append(circle(x - rr * 0.45, y - rr * 0.45, rr * 0.25, "#a8c868"))
    o.append('</g>')
    return o


def bench():
    o = [ellipse(34, 156, 34, 3, "#2a2440", 'opacity="0.35"')]
    for lx in (6, 60):
        o.append(rect(lx, 142, 3, 13, "#5a3a22"))
    o.append(rect(2, 138, 66, 5, "#a8743e", 'stroke="#3a2414" stroke-width="0.5" filter="url(#grain)"'))
    o.append(rect(2, 138, 66, 1.2, "#e0b070"))
    # the empty bag of sunflower seeds, and husks on the ground
    o.append(path("M46,138 l4,-7 l5,1 l-1,6 Z", "#e8dcc0", 'stroke="#7a6a50" stroke-width="0.4"'))
    r = random.Random(72)
    for _ in range(26):
        x, y = r.uniform(4, 80), r.uniform(152, 166)
        o.append(ellipse(x, y, 0.9, 0.5, r.choice(("#2a2420", "#4a4038", "#e8e0d0"))))
    return o


def ground():
    lighten = lambda x, y: max(0.0, 1.0 - abs(x - 150 + (y - 150) * 0.15) / 60.0) * 0.7
    o = [rect(0, GROUND - 2, 320, 240 - GROUND + 2, "#b8a488")]
    o += k.setts(GROUND, 240, horizon=96.0, vpx=150.0, seed=73, lighten=lighten)
    o += k.straw_wisps(50, 200, GROUND, 320, 236, seed=74, colours=("#e8c860", "#c8a048", "#f0dc90"))
    # the walls' shadows fall right and toward the viewer (the sun is upper left)
    o.append(rect(0, GROUND - 1, 320, 3, "#2a2440", 'opacity="0.35"'))
    o.append(poly([(164, GROUND), (176, GROUND), (182, GROUND + 10), (164, GROUND + 10)], "#2a2440",
                  'opacity="0.22" filter="url(#blur1)"'))
    # the swing's shadow on the setts
    o.append(ellipse(221, 156, 48, 4, "#2a2440", 'opacity="0.25" filter="url(#blur1)"'))
    o.append(rect(0, 204, 320, 36, "url(#shadeDown)"))
    return o


EXTRA_DEFS = """
<defs>
 <clipPath id="stablewall"><polygon points="232,54 320,40 320,166 232,150"/></clipPath>
</defs>
"""


def yard():
    o = k.day_sky(60, clouds=((60, 14, 0.9, 11), (190, 8, 0.7, 12), (290, 20, 0.8, 13)))
    o += domes() + wing() + porch() + stable() + lime_tree() + ground() + bench()
    return o


# ---- The swing's A-frame ------------------------------------------------------------------------

def swing_frame():
    """The A-frame nearer the viewer: two legs of round timber meeting at the top,
    pegged, with a cross-tie; the crossbar's end at the apex."""
    o = []
    ax, ay = APEX
    for fx, fy in LEGS:
        o.append(line(fx, fy, ax, ay - 4, "#5a3a22", 4.4))
        o.append(line(fx - 1, fy, ax - 1, ay - 4, "#a87a48", 1.4))
        o.append(ellipse(fx, fy, 4, 1.4, "#3a2418"))
    t = 0.22
    (lx, ly), (rx, ry) = LEGS
    o.append(line(lx + (ax - lx) * t, ly + (ay - ly) * t, rx + (ax - rx) * t, ry + (ay - ry) * t, "#6a4428", 2.4))
    o.append(circle(ax, ay - 3, 4.2, "#8a5e38", 'stroke="#3a2418" stroke-width="0.8"'))   # the crossbar's end
    o.append(circle(ax, ay - 3, 1.6, "#c89a60"))
    return o


# ---- The girls on the swing ---------------------------------------------------------------------

def swing_girls_frames():
    """Eight frames of a swing to and fro: the board hangs on two ropes from the
    pivot, the girls stand on it face to face holding the ropes; their skirts
    trail the way they come from."""
    left, right = pp.swing_girls()
    px, py = APEX[0] - GIRLS_AT[0], APEX[1] - GIRLS_AT[1]
    frames = []
    for f in range(SWING_FRAMES):
        a = SWING_MAX * math.sin(2 * math.pi * f / SWING_FRAMES)
        bx, by = px + ROPE * math.sin(a), py + ROPE * math.cos(a)
        ux, uy = math.cos(a), -math.sin(a)             # along the board
        ends = [(bx - 14 * ux, by - 14 * uy), (bx + 14 * ux, by + 14 * uy)]
        # drawn without smoothing: a sprite's colours are exact palette entries
        img = pp.clear_like(np.zeros((SWING_CELL[1], SWING_CELL[0], 4), np.uint8))
        d = pp.draw(img)
        for ex, ey in ends:
            d.line([(px + (ex - bx) * 0.08, py), (ex, ey)], fill=pp.rgb("#7a5a3a"))
        d.line([ends[0], ends[1]], fill=pp.rgb("#5a3a22"), width=2)
        d.line([(ends[0][0], ends[0][1] - 1), (ends[1][0], ends[1][1] - 1)], fill=pp.rgb("#c89a60"))
        canvas = pp.to_array(img)
        for girl, dx in ((left, -8), (right, 8)):
            gx = int(round(bx + dx - pp.GIRL_CELL[0] / 2))
            gy = int(round(by - pp.GIRL_CELL[1] + 2.6))
            k.over(canvas, girl, gx, gy)
        frames.append(canvas)
    return frames


# ---- The hay cart in front ---------------------------------------------------------------------

def cart():
    o = [ellipse(282, 238, 40, 3.4, "#2a2440", 'opacity="0.4"')]
    # the box on its axle, the shafts resting on the ground toward the left
    o.append(line(244, 236, 270, 214, "#6a4428", 2.6))
    o.append(poly([(258, 196), (320, 192), (320, 222), (262, 224)], "#9a6a3c",
                  'stroke="#3a2414" stroke-width="0.7" filter="url(#grain)"'))
    for x in (272, 288, 304):
        o.append(line(x, 195, x + 1, 223, "#5a3a20", 0.7))
    # the hay heaped over it
    o.append('<g filter="url(#straw)">')
    o.append(path("M254,198 Q262,170 290,168 Q318,166 322,184 L322,196 Q290,190 254,198 Z", "#d8b058"))
    o.append(path("M262,190 Q272,176 292,174 Q308,174 316,182", "none", 'stroke="#f4dc88" stroke-width="2.4"'))
    o.append('</g>')
    o += k.straw_wisps(26, 252, 184, 320, 200, seed=81, colours=("#f4dc88", "#c8a048"))
    # the near wheel, spoked, lit on its rim
    cx, cy = 278, 224
    o.append(circle(cx, cy, 13, "none", 'stroke="#3a2414" stroke-width="3.2"'))
    o.append(circle(cx, cy, 13, "none", 'stroke="#a87a48" stroke-width="1.2"'))
    for i in range(8):
        t = i * math.pi / 4
        o.append(line(cx, cy, cx + 12 * math.cos(t), cy + 12 * math.sin(t), "#7a5030", 1.1))
    o.append(circle(cx, cy, 2.6, "#4a3020", 'stroke="#2a1a10" stroke-width="0.5"'))
    return o


# ---- Writing the pieces -------------------------------------------------------------------------

def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    yard_rgba = k.opaque_back(k.render(yard(), EXTRA_DEFS))
    k.save(os.path.join(out, "yard.png"), yard_rgba)
    swing = k.cut(k.render(swing_frame()), R["swing"], "swing")
    k.save(os.path.join(out, "swing.png"), swing)
    hay_cart = k.cut(k.render(cart()), R["cart"], "cart")
    k.save(os.path.join(out, "cart.png"), hay_cart)
    girls = swing_girls_frames()
    k.save(os.path.join(out, "SWA.png"), k.strip(girls))
    matrons = pp.matrons_frames()
    k.save(os.path.join(out, "MAA.png"), k.strip(matrons))
    if "--preview" in argv:
        whole = yard_rgba.copy()
        k.over(whole, girls[2], *GIRLS_AT)
        k.over(whole, swing, R["swing"][0], R["swing"][1])
        k.over(whole, matrons[1], *MATRONS_AT)
        k.over(whole, hay_cart, R["cart"][0], R["cart"][1])
        k.preview(argv[argv.index("--preview") + 1], whole)


if __name__ == "__main__":
    main(sys.argv)
