#!/usr/bin/python3
"""Paints the palace backyard (RES01.VOL / SZ16.SZN): the side of the palace at
the left with its carved balcony high up and the vine trellis under it, the high
red wall of the Kremlin at the back with the trees of the Tsar's garden over it,
washing lines across the yard with the linen drying (two frames of the breeze),
the storeroom with its low door at the back right, and a rain barrel in front.
The pretty maid who hangs out the linen walks in four directions and reaches up
to the line.
usage: backyard.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys

import numpy as np

import palace_kit as k
import palace_people as pp
import scene_manifest
from palace_kit import circle, ellipse, group, line, mix, path, poly, rect

R = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES01.VOL", "SZ16.SZN"))
GROUND = 148          # where the walls stand (the hero's far line is 155)
POLES = (100, 212)    # the washing poles
rnd = random.Random(1613)


# ---- Far: sky, walls, ground ----------------------------------------------------------------

def garden_trees():
    o = ['<g filter="url(#leafy)">']
    r = random.Random(5)
    for _ in range(14):
        x, y, rr = r.uniform(110, 320), r.uniform(34, 50), r.uniform(8, 15)
        o.append(circle(x, y, rr, "#3e6e3a"))
        o.append(circle(x - rr * 0.3, y - rr * 0.3, rr * 0.6, "#6e9e48"))
        o.append(circle(x - rr * 0.45, y - rr * 0.45, rr * 0.25, "#a8c868"))
    o.append('</g>')
    return o


def back_wall():
    o = k.brick_wall(96, 46, 224, GROUND - 46, seed=41)
    for mx in range(96, 320, 11):
        o.append(path(f"M{mx:.2f},46 v-9 l2.5,4 l2.5,-4 v9 Z", "#b8503a", 'stroke="#5a2418" stroke-width="0.45"'))
    o.append(rect(96, 46, 224, 3, "#7a3024", 'opacity="0.6"'))
    # loopholes, and the green of moss at the foot
    for lx in (130, 176):
        o.append(rect(lx, 70, 3, 10, "#2a1010"))
    o.append(rect(96, GROUND - 8, 224, 8, "#4a5a30", 'opacity="0.3" filter="url(#dirt)"'))
    return o


def palace_side():
    """The palace's wing at the left: white stone, painted window frames; the
    balcony and its trellis are a layer of their own."""
    o = k.stone_wall(0, 0, 100, GROUND, seed=42, course=6)
    o.append(rect(0, 0, 100, GROUND, "url(#sunfall)"))
    o += k.ornament_band(0, 16, 100, 4, ground="#2f6a48")
    for wx in (8, 86):
        o += k.palace_window(wx, 78, 8, 14, paint="#c0342a")
    o += k.palace_window(8, 30, 7, 12, paint="#c0342a")
    o += k.ornament_band(0, 100, 100, 3.5, ground="#a82a24", petal="#f4d060", centre="#2f6a48")
    o.append(rect(96, 0, 4, GROUND, "#4a4878", 'opacity="0.35"'))      # the corner turning away
    o.append(rect(0, GROUND - 6, 100, 6, "#d6ccbc", 'filter="url(#stone)"'))
    return o


def storeroom():
    """A low storeroom against the wall at the back right (its door is a layer)."""
    o = k.stone_wall(216, 92, 80, GROUND - 92, lit="#e6dccb", seed=43, course=6)
    o.append(rect(216, 92, 80, GROUND - 92, "url(#sunfall)"))
    o.append(poly([(210, 94), (302, 94), (290, 78), (222, 78)], "#7a5a40", 'filter="url(#grain)"'))
    for i in range(1, 9):
        x = 222 + i * 8.5
        o.append(line(x, 79, x - 2 + (x - 256) * 0.06, 94, "#4a3020", 0.5))
    o.append(rect(210, 93, 92, 2, "#3a2418"))
    o.append(path(k.arch_path(276, 104, 8, 10), "#3a3040", 'stroke="#f0e8d8" stroke-width="1"'))
    return o


def ground():
    o = [rect(0, GROUND - 2, 320, 240 - GROUND + 2, "#b89c70", 'filter="url(#dirt)"')]
    # worn paths: from the left to the door, and to the right
    o.append(path("M0,200 Q120,170 244,152 L262,152 Q200,180 320,200 L320,226 Q180,196 0,230 Z", "#d4b88a",
                  'opacity="0.45" filter="url(#blur1)"'))
    o += k.cobbles(GROUND, 240, seed=11, light="#dccfb4", dark="#8a7c6a", line_col="#5a4a44", density=0.35,
                   patches=lambda x, y: 0.55 * math.sin(x * 0.043 + y * 0.09) + 0.4 * math.sin(x * 0.02 - y * 0.05))
    # a puddle by the barrel holding the sky, a chopping block with its axe
    o.append(ellipse(246, 214, 22, 4, "#7a9ac0", 'opacity="0.9" filter="url(#blur1)"'))
    o.append(ellipse(242, 213, 13, 1.4, "#dce8f4", 'opacity="0.8"'))
    o.append(ellipse(16, 154, 11, 3, "#2a2440", 'opacity="0.35"'))
    o.append(path("M6,154 v-9 q8,-3 16,0 v9 q-8,3 -16,0 Z", "#8a5a34", 'stroke="#3a2014" stroke-width="0.5" filter="url(#grain)"'))
    o.append(ellipse(14, 145, 8, 2.2, "#d8b07a", 'stroke="#5a3a20" stroke-width="0.4"'))
    o.append(line(12, 145, 20, 134, "#8a6a40", 1.4))
    o.append(path("M18,132 l5,-1 l1,4 l-5,2 Z", "#a8b0bc", 'stroke="#3a3a44" stroke-width="0.4"'))
    o += k.straw_wisps(40, 0, 150, 320, 238, seed=14, colours=("#e8c860", "#c8a048", "#f0dc90"))
    # tufts of grass along the walls and in the corners
    r = random.Random(6)
    for _ in range(70):
        x = r.uniform(0, 320)
        y = r.choice((r.uniform(GROUND, GROUND + 10), r.uniform(200, 240)))
        for b in range(3):
            a = r.uniform(-0.6, 0.6)
            h = r.uniform(2, 4.5)
            o.append(line(x, y, x + h * math.sin(a), y - h * math.cos(a), r.choice(("#5a8a3a", "#7aa848", "#3e6a2e")), 0.7))
    # the walls' shadows lie right (the sun is upper left)
    o.append(rect(0, GROUND - 1, 320, 3, "#2a2440", 'opacity="0.35"'))
    o.append(poly([(100, GROUND), (130, GROUND), (150, GROUND + 14), (100, GROUND + 14)], "#2a2440",
                  'opacity="0.25" filter="url(#blur1)"'))
    # a basket of wet linen by the washing poles
    o.append(ellipse(150, 150, 10, 2, "#2a2440", 'opacity="0.3"'))
    o.append(path("M141,142 h18 l-2,8 h-14 Z", "#b88a4a", 'stroke="#4a2c18" stroke-width="0.5"'))
    o.append(path("M142,142 q4,-5 8,-1 q4,-4 8,1 Z", "#f4f0f8", 'stroke="#9a90a8" stroke-width="0.4"'))
    o.append(rect(0, 200, 320, 40, "url(#shadeDown)"))
    return o


def yard():
    o = k.day_sky(60, clouds=((150, 16, 0.8, 7), (270, 10, 0.9, 8)))
    o += garden_trees() + back_wall() + storeroom() + palace_side() + ground()
    return o


# ---- The balcony and its trellis ----------------------------------------------------------------

def trellis():
    o = []
    # the carved wooden balcony on brackets, painted red and green
    o.append(poly([(20, 58), (90, 58), (86, 66), (24, 66)], "#8a5a34", 'filter="url(#grain)"'))
    for bx in (28, 55, 82):
        o.append(path(f"M{bx - 2},66 l2,10 l2,-10 Z", "#6a3e24"))
    o.append(rect(18, 38, 74, 21, "#c0342a", 'stroke="#3a1410" stroke-width="0.5"'))
    for i in range(12):
        x = 21 + i * 6
        o.append(path(f"M{x},56 v-14 a2,2 0 0 1 4,0 v14", "#f0e0c0", 'stroke="#5a3a24" stroke-width="0.4"'))
    o.append(rect(16, 35, 78, 4, "#2f6a48", 'stroke="#1a3a28" stroke-width="0.4"'))
    o.append(rect(16, 35, 78, 1, "#f4d060"))
    o.append(rect(18, 56, 74, 3, "#2f6a48"))
    # the open door behind it, with a curtain
    o.append(path(k.arch_path(44, 10, 22, 28), "#f6efe2", 'stroke="#8a7a70" stroke-width="0.5"'))
    o.append(path(k.arch_path(47, 13, 16, 25), "#3a2030"))
    o.append(path("M47,38 V22 Q52,30 55,38 Z", "#e8b0c8"))
    o.append(path("M63,38 V22 Q58,30 55,38 Z", "#d890b0"))
    # the trellis: a lattice of laths from the ground up to the balcony
    for i in range(6):
        x = 36 + i * 8
        o.append(line(x, 68, x, GROUND + 2, "#a07848", 1.2))
    for j in range(11):
        y = 74 + j * 7.4
        o.append(line(34, y, 78, y, "#a07848", 1.0))
    for i in range(5):
        o.append(line(36 + i * 8, 68, 44 + i * 8, GROUND, "#7a5430", 0.5, 'opacity="0.7"'))
    # the vine climbing it, with leaves and bunches of grapes
    r = random.Random(9)
    o.append('<g filter="url(#leafy)">')
    for _ in range(70):
        x, y = r.uniform(32, 82), r.uniform(64, GROUND)
        o.append(ellipse(x, y, 2.8, 2.2, r.choice(("#3e7a34", "#5a9a40", "#2e5a2a")), 'opacity="0.9"'))
    o.append('</g>')
    for gx, gy in ((44, 96), (66, 118), (52, 134), (72, 86)):
        for kk in range(6):
            o.append(circle(gx + (kk % 3) * 1.6 - 1.6, gy + (kk // 3) * 1.8, 0.9, "#6a2a6a"))
    o.append(path("M40,148 q6,-40 20,-60 q10,-16 6,-24", "none", 'stroke="#5a3a1a" stroke-width="1.4"'))
    return o


# ---- The washing ------------------------------------------------------------------------------

LINEN = [  # (x, width, length, colour, kind)
    (108, 14, 22, "#ffffff", "sheet"), (125, 8, 12, "#f4ecf4", "towel"), (136, 10, 14, "#e8f0ff", "shirt"),
    (150, 12, 20, "#fff8f0", "sheet"), (166, 8, 11, "#f8f0e8", "towel"), (178, 10, 14, "#fff4f4", "shirt"),
    (192, 12, 18, "#f0f4ff", "sheet"),
]


def washing(frame):
    o = []
    for px in POLES:
        o.append(rect(px - 1.2, 80, 2.4, GROUND - 78, "#7a5430", 'filter="url(#grain)"'))
        o.append(rect(px - 1.2, 80, 0.8, GROUND - 78, "#c89a60"))
        o.append(ellipse(px + 8, GROUND + 1, 9, 1.6, "#2a2440", 'opacity="0.3"'))
    for ly in (86, 92):
        o.append(path(f"M{POLES[0]},{ly} Q{(POLES[0] + POLES[1]) / 2},{ly + 6} {POLES[1]},{ly}", "none",
                      'stroke="#5a4a40" stroke-width="0.5"'))
    for i, (x, w, h, col, kind) in enumerate(LINEN):
        sway = (1.6 if frame else -0.8) * (1 if i % 2 else 0.6)
        t = (x + w / 2 - POLES[0]) / (POLES[1] - POLES[0])
        top = 86 + (6 if i % 2 == 0 else 12) * 4 * t * (1 - t) + (0 if i % 2 == 0 else 6)
        if kind == "shirt":
            d = (f"M{x:.2f},{top:.2f} h{w:.2f} l3,4 l-2,1.5 l-1,-1 v{h - 4:.2f} h{-w + 2:.2f} v{-h + 4:.2f} "
                 f"l-1,1 l-2,-1.5 Z")
        else:
            d = (f"M{x:.2f},{top:.2f} h{w:.2f} L{x + w + sway:.2f},{top + h:.2f} "
                 f"Q{x + w / 2 + sway:.2f},{top + h + 1.5:.2f} {x + sway:.2f},{top + h:.2f} Z")
        o.append(path(d, col, 'stroke="#8a8098" stroke-width="0.45"'))
        o.append(path(d, "url(#cyl)", 'opacity="0.45"'))
        if kind == "towel":
            o.append(rect(x + sway * 0.6, top + h - 4, w, 1.6, "#c0302a"))
            o.append(rect(x + sway * 0.6, top + h - 2, w, 0.8, "#2a6a40"))
        if kind == "sheet":
            o.append(line(x + w * 0.35, top + 1, x + w * 0.35 + sway * 0.6, top + h - 1, "#c8c0d8", 0.5))
        for pg in (x + 1, x + w - 1):
            o.append(rect(pg - 0.6, top - 1.4, 1.2, 2.4, "#8a6a40"))
    return o


# ---- The low door, the barrel ---------------------------------------------------------------

def low_door():
    o = []
    o.append(path(k.arch_path(224, 104, 40, GROUND - 104), "#f4ecdc", 'stroke="#8a7a70" stroke-width="0.5"'))
    o.append(path(k.arch_path(229, 108, 30, GROUND - 108), "#5a3a22", 'filter="url(#grain)"'))
    for i in range(1, 5):
        o.append(line(229 + i * 6, 110, 229 + i * 6, GROUND, "#3a2414", 0.5))
    for y in (118, 136):
        o.append(rect(229, y, 30, 1.8, "#2a2a30"))
        o.append(circle(232, y + 0.9, 0.7, "#8a8a98"))
    o.append(circle(254, 128, 1.4, "#2a2a30", 'stroke="#8a8a98" stroke-width="0.4"'))
    o.append(rect(222, GROUND - 2, 44, 3, "#c8bca8", 'stroke="#7a6e68" stroke-width="0.4"'))
    return o


def barrel():
    cx, by, w, h = 292, 238, 30, 40
    o = [ellipse(cx + 6, by, 22, 3.4, "#2a2440", 'opacity="0.4"')]
    o.append(path(f"M{cx - w * 0.42},{by} q{-w * 0.16},{-h / 2} 0,{-h} h{w * 0.84} q{w * 0.16},{h / 2} 0,{h} Z",
                  "#9a643a", 'stroke="#3a2014" stroke-width="0.6" filter="url(#grain)"'))
    for t in (0.16, 0.5, 0.84):
        o.append(path(f"M{cx - w * 0.49},{by - h * t} h{w * 0.98}", "none", 'stroke="#3a3038" stroke-width="1.8"'))
        o.append(path(f"M{cx - w * 0.49},{by - h * t - 0.6} h{w * 0.98}", "none", 'stroke="#8a8898" stroke-width="0.5"'))
    o.append(path(f"M{cx - w * 0.42},{by} q{-w * 0.16},{-h / 2} 0,{-h} h{w * 0.84} q{w * 0.16},{h / 2} 0,{h} Z",
                  "url(#cyl)"))
    o.append(ellipse(cx, by - h, w * 0.42, 3.2, "#4a6a8a", 'stroke="#3a2014" stroke-width="0.6"'))
    o.append(ellipse(cx - 3, by - h - 0.6, w * 0.22, 1.2, "#c8e0f0", 'opacity="0.8"'))
    return o


# ---- Writing the pieces -----------------------------------------------------------------------

def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    yard_rgba = k.opaque_back(k.render(yard()))
    k.save(os.path.join(out, "yard.png"), yard_rgba)
    pieces = {}
    for name, body in (("trellis", trellis()), ("door", low_door()), ("barrel", barrel())):
        pieces[name] = k.cut(k.render(body), R[name], name)
        k.save(os.path.join(out, name + ".png"), pieces[name])
    wash = [k.cut(k.render(washing(f)), R["washing"], "washing") for f in range(2)]
    k.save(os.path.join(out, "washing.png"), k.stack(wash))
    for name, direction, frames in pp.MAID_SETS:
        k.save(os.path.join(out, name + ".png"), k.strip(pp.maid_walk(direction, frames)))
    k.save(os.path.join(out, "GIA.png"), k.strip(pp.maid_actions()))
    if "--preview" in argv:
        whole = yard_rgba.copy()
        for name in ("trellis", "washing", "door"):
            piece = wash[0] if name == "washing" else pieces[name]
            k.over(whole, piece, R[name][0], R[name][1])
        k.over(whole, pp.maid_actions()[2], 150, 98)
        k.over(whole, pieces["barrel"], R["barrel"][0], R["barrel"][1])
        k.preview(argv[argv.index("--preview") + 1], whole)


if __name__ == "__main__":
    main(sys.argv)
