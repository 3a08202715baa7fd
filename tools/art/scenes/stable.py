#!/usr/bin/python3
"""Paints the Tsar's stable (RES03.VOL / SZ22.SZN): a log stable with four stalls
along the back where the horses look out over their half-doors (three frames:
one bows to its hay, another tosses its head), harness on pegs, hay in the corner
and on the floor, the wide door to the sunny courtyard at the left; the open
trapdoor at the front left with the top of its ladder; a manger of oats in front
of the hero; and the old stableman with his pitchfork.
usage: stable.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys

import numpy as np

import palace_kit as k
import palace_people as pp
import scene_manifest
from palace_kit import circle, ellipse, group, line, mix, path, poly, rect

R = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES03.VOL", "SZ22.SZN"))
BACK = 150           # where the back wall meets the floor (the hero's far line is 155)
STALLS = [(104, 150), (150, 196), (196, 242), (242, 288)]
LOG_LIT, LOG_DARK = "#a8784a", "#5a3a24"


def log_rows(x0, x1, y0, y1, h, lit=LOG_LIT, dark=LOG_DARK, seed=1):
    r = random.Random(seed)
    o = []
    y = y0
    while y < y1:
        c = mix(lit, dark, r.uniform(0.0, 0.3))
        o.append(rect(x0, y, x1 - x0, h, c, 'filter="url(#hgrain)"'))
        o.append(rect(x0, y + h * 0.12, x1 - x0, h * 0.22, "#ffe8c0", 'opacity="0.22"'))
        o.append(rect(x0, y + h * 0.72, x1 - x0, h * 0.28, dark, 'opacity="0.7"'))
        o.append(rect(x0, y + h - 0.5, x1 - x0, 0.5, "#2a1a10"))
        y += h
    return o


# ---- The stable ---------------------------------------------------------------------------

def back_wall():
    o = log_rows(56, 304, 14, BACK, 6.5, seed=3)
    # a small window high up with light, and a lantern on a hook
    o.append(rect(176, 24, 14, 10, "#fff0c0", 'stroke="#3a2414" stroke-width="1.2"'))
    o.append(line(183, 24, 183, 34, "#3a2414", 0.8))
    o.append(line(96, 40, 96, 52, "#2a2a30", 0.6))
    o.append(path("M92,52 h8 l-1,8 h-6 Z", "#f4d080", 'stroke="#2a2a30" stroke-width="0.7"'))
    o.append(ellipse(96, 56, 8, 8, "#ffd080", 'opacity="0.25" filter="url(#soft)"'))
    return o


def harness():
    """Collars, bridles and reins on wooden pegs, left of the stalls."""
    o = []
    for px in (64, 82):
        o.append(rect(px - 1, 62, 6, 2.5, "#7a5030"))
    # a horse collar
    o.append(ellipse(67, 76, 7, 10, "none", 'stroke="#3a2010" stroke-width="4.2"'))
    o.append(ellipse(67, 76, 7, 10, "none", 'stroke="#7a4a2a" stroke-width="3"'))
    o.append(ellipse(67, 76, 5, 8, "none", 'stroke="#c0302a" stroke-width="0.8"'))
    # a bridle and reins hanging in loops, with brass studs
    o.append(path("M85,64 q-4,10 0,20 q4,8 -2,18", "none", 'stroke="#3a2418" stroke-width="1.3"'))
    o.append(path("M87,64 q5,12 1,26", "none", 'stroke="#5a3420" stroke-width="1.1"'))
    for y in (70, 78, 86):
        o.append(circle(85 + (y % 3), y, 0.8, "#f0c040"))
    o.append(path("M60,92 q8,14 22,4", "none", 'stroke="#4a2c18" stroke-width="1.2"'))
    return o


def stalls():
    o = []
    for i, (x0, x1) in enumerate(STALLS):
        # the dark stall behind the half-door, the partition posts
        o.append(rect(x0 + 2, 58, x1 - x0 - 4, BACK - 58, "#2a1a14"))
        o.append(rect(x0 + 2, 58, x1 - x0 - 4, 12, "#1a100c"))
        for px in (x0, x1):
            o.append(rect(px - 2.5, 50, 5, BACK - 50, "#8a5a34", 'filter="url(#grain)"'))
            o.append(rect(px - 2.5, 50, 1.5, BACK - 50, "#c89a60"))
        # the half-door: boards with a brace
        o.append(rect(x0 + 2, 112, x1 - x0 - 4, BACK - 112, "#9a6a3c", 'filter="url(#grain)"'))
        for b in range(1, 5):
            xx = x0 + 2 + b * (x1 - x0 - 4) / 5
            o.append(line(xx, 112, xx, BACK, "#5a3a20", 0.6))
        o.append(line(x0 + 4, BACK - 3, x1 - 4, 115, "#6a4428", 2.0))
        o.append(rect(x0 + 1, 110, x1 - x0 - 2, 3, "#c89a60", 'stroke="#4a2c18" stroke-width="0.4"'))
        o.append(circle(x1 - 8, 128, 1.2, "#2a2a30"))
        # the horse's name board over the stall
        o.append(rect((x0 + x1) / 2 - 6, 48, 12, 5, "#e8d8b0", 'stroke="#4a2c18" stroke-width="0.4"'))
        o.append(path(f"M{(x0 + x1) / 2 - 4},{50.5} q2,-1 4,0 q2,1 4,0", "none", 'stroke="#6a2a1a" stroke-width="0.5"'))
    # the beam over the stalls
    o.append(rect(56, 44, 248, 5, "#6a4428", 'filter="url(#grain)"'))
    o.append(rect(56, 44, 248, 1, "#c89a60"))
    return o


def left_wall():
    """The left wall receding to the back, with the wide stable door open on the
    sunny courtyard."""
    o = [poly([(0, 0), (56, 14), (56, BACK), (0, 206)], "#6a4428")]
    o += group(log_rows(0, 56, 0, 206, 7, lit="#8a5e38", dark="#4a2e1a", seed=7),
               'clip-path="url(#leftwallclip)"')
    # the door: a bright opening in perspective, the courtyard beyond
    door = [(8, 58), (44, 66), (44, BACK + 2), (8, 176)]
    o.append(poly(door, "#f0e2b8"))
    o.append(poly([(8, 120), (44, 112), (44, BACK + 2), (8, 176)], "#c8b080", 'filter="url(#dirt)"'))
    o.append(poly([(14, 70), (30, 73), (30, 118), (14, 122)], "#a8c890", 'filter="url(#leafy)"'))
    o.append(poly([(32, 84), (40, 86), (40, 112), (32, 114)], "#7a5030"))   # a swing post across the yard
    o.append(poly(door, "none", 'stroke="#3a2414" stroke-width="2.4"'))
    # the open door leaf swung against the wall
    o.append(poly([(8, 58), (0, 52), (0, 190), (8, 176)], "#7a4e2c", 'filter="url(#grain)"'))
    # the sunlight falling in across the floor
    o.append(poly([(44, BACK + 2), (8, 176), (120, 236), (150, 180)], "#fff0c0", 'opacity="0.28"'))
    return o


def right_wall():
    o = [poly([(320, 0), (304, 14), (304, BACK), (320, 168)], "#4a3020")]
    o += group(log_rows(300, 320, 0, 170, 6, lit="#6a4428", dark="#3a2414", seed=9), 'clip-path="url(#rightwallclip)"')
    # the hay heaped in the corner
    o.append('<g filter="url(#straw)">')
    o.append(path("M248,156 Q254,112 286,104 Q318,100 320,120 L320,164 Q290,168 248,156 Z", "#d8b058"))
    o.append(path("M256,150 Q266,120 290,114 Q306,112 314,126", "none", 'stroke="#f4dc88" stroke-width="3"'))
    o.append('</g>')
    return o


def rafters():
    o = [rect(0, 0, 320, 16, "#2a1a12")]
    for x in range(0, 330, 36):
        o.append(poly([(x, 0), (x + 8, 0), (160 + (x - 160) * 0.35 + 3, 16), (160 + (x - 160) * 0.35 - 2, 16)],
                      "#5a3a22"))
    o.append(rect(0, 12, 320, 4, "#7a5030", 'filter="url(#grain)"'))
    # hay hanging over the edge of the loft
    r = random.Random(4)
    for _ in range(60):
        x = r.uniform(56, 300)
        o.append(line(x, 16, x + r.uniform(-2, 2), 16 + r.uniform(2, 6), r.choice(("#d8b058", "#b08838")), 0.6))
    return o


def floor():
    o = [poly([(56, BACK), (304, BACK), (320, 168), (320, 240), (0, 240), (0, 206)], "#7a5a38")]
    # planks in perspective under the straw
    for i in range(-10, 14):
        xb = 160 + i * 22
        o.append(line(160 + (xb - 160) * 0.55, BACK, xb + (xb - 160) * 0.6, 240, "#4a3220", 0.6))
    o.append(poly([(56, BACK), (304, BACK), (320, 168), (320, 240), (0, 240), (0, 206)], "#c8a060",
                  'opacity="0.55" filter="url(#straw)"'))
    o += k.straw_wisps(160, 0, BACK, 320, 240, seed=21, colours=("#e8c860", "#c8a048", "#f4dc88", "#a88030"))
    o.append(rect(56, BACK - 1, 248, 3, "#2a1a10", 'opacity="0.5"'))
    o.append(rect(0, 200, 320, 40, "url(#shadeDown)"))
    return o


EXTRA_DEFS = """
<defs>
 <radialGradient id="dusk" cx="170" cy="150" r="210" gradientTransform="matrix(1 0 0 0.7 0 45)" gradientUnits="userSpaceOnUse">
  <stop offset="0" stop-color="#1a1008" stop-opacity="0"/>
  <stop offset="0.55" stop-color="#1a1008" stop-opacity="0.15"/>
  <stop offset="1" stop-color="#1a1008" stop-opacity="0.6"/>
 </radialGradient>
 <linearGradient id="doorlight" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#fff4c8" stop-opacity="0.3"/>
  <stop offset="1" stop-color="#fff4c8" stop-opacity="0"/>
 </linearGradient>
 <clipPath id="leftwallclip"><polygon points="0,0 56,14 56,150 0,206"/></clipPath>
 <clipPath id="rightwallclip"><polygon points="320,0 304,14 304,150 320,168"/></clipPath>
</defs>
"""


def stable():
    return (rafters() + back_wall() + stalls() + harness() + left_wall() + right_wall() + floor()
            + [rect(0, 0, 320, 240, "url(#dusk)")]
            + [poly([(44, BACK + 2), (8, 176), (110, 240), (230, 240), (130, 160)], "url(#doorlight)")])


# ---- The horses -----------------------------------------------------------------------------

HORSE_SCALE = 0.8    # the heads beside a man of 52 pixels
HORSES = [  # stall, coat, mane, blaze
    (0, "#8a4a24", "#2a160c", True),    # a bay with a white blaze
    (1, "#e8e4dc", "#b8b0a4", False),   # a white mare
    (2, "#2e2622", "#141010", True),    # a black stallion
    (3, "#b86a34", "#e8c890", False),   # a chestnut with a flaxen mane
]


def horse(cx, coat, mane, blaze, pose):
    """A horse's neck and head over a half-door at x cx: pose 0 looking out,
    1 bowed to the hay, 2 head tossed up. The neck arches forward over the door
    and the head hangs from it at a slant, as a horse leans out of its stall."""
    dark = mix(coat, "#000000", 0.35)
    lift = {0: 0, 1: 8, 2: -5}[pose]
    tilt = {0: 8, 1: 22, 2: -6}[pose]       # the neck's lean, clockwise = forward
    nod = {0: -28, 1: -8, 2: -40}[pose]      # the head against the neck
    neck = "M-12,60 C-12,42 -8,30 -1,20 L10,24 C12,36 12,48 16,60 Z"
    head = "M-4,14 C-6,8 -2,2 4,2 C10,2 14,10 18,26 C20,34 18,39 13,39 C8,39 4,30 -2,22 Z"
    neck_g = [path(neck, coat), path(neck, "url(#cyl)", 'opacity="0.8"'),
              path("M-1,20 C-8,28 -11,40 -12,54", "none", f'stroke="{mane}" stroke-width="3.4"'),
              path("M-6,26 q-3,8 -2,16 M-4,30 q-3,8 -3,14", "none", f'stroke="{mane}" stroke-width="1"'),
              path("M2,30 C4,36 8,44 10,52", "none",
                   f'stroke="{mix(coat, "#ffffff", 0.3)}" stroke-width="1" opacity="0.6"')]
    head_g = [path(head, coat, f'stroke="{mix(coat, "#000000", 0.6)}" stroke-width="0.6"'),
              path(head, "url(#cyl)", 'opacity="0.6"'),
              path("M9,6 C13,12 16,20 17,28", "none",
                   f'stroke="{mix(coat, "#ffffff", 0.35)}" stroke-width="1.2" opacity="0.7"'),
              ellipse(14.5, 35, 4.4, 3.6, dark),                                        # the muzzle
              circle(16, 34, 0.7, "#0a0808"), circle(13, 37.5, 0.6, "#0a0808"),
              path("M0,4 l-2,-6 l4,3 Z", coat, f'stroke="{dark}" stroke-width="0.5"'),  # the ear
              circle(4, 11, 1.3, "#140c0a"), circle(3.6, 10.6, 0.45, "#ffffff"),
              path("M0,2 q-4,2 -4,8", "none", f'stroke="{mane}" stroke-width="2.4"'),
              path("M2,2 q3,1 4,5", "none", f'stroke="{mane}" stroke-width="1.6"')]    # the forelock
    if blaze:
        head_g.append(path("M6,4 C9,12 12,22 14,30", "none", 'stroke="#f4f0e8" stroke-width="2"'))
    head_g.append(path("M1,18 C7,24 12,28 18,27", "none", 'stroke="#6a2a1a" stroke-width="0.9"'))  # a halter
    g = neck_g + group(head_g, f'transform="rotate({nod} 2 20)"')
    # drawn larger than life: shrink it about the neck's foot behind the door
    return group(g, f'transform="translate({cx - 4},{116 + lift * HORSE_SCALE}) scale({HORSE_SCALE}) '
                    f'translate(0,-58) rotate({tilt} 0 58)"')


def horses(frame):
    o = []
    poses = [(0, 0, 0, 0), (0, 1, 0, 2), (2, 0, 1, 0)][frame]
    for (stall, coat, mane, blaze), p in zip(HORSES, poses):
        x0, x1 = STALLS[stall]
        o += horse((x0 + x1) / 2, coat, mane, blaze, p)
    return o


def horses_layer(frame):
    """The heads cut where the half-doors hide the necks."""
    body = ['<g clip-path="url(#overdoors)">'] + horses(frame) + ["</g>"]
    return k.render(body, EXTRA_DEFS + '<defs><clipPath id="overdoors"><rect x="104" y="40" width="184" height="72"/>'
                    '</clipPath></defs>')


# ---- The trapdoor, the manger -------------------------------------------------------------

def trapdoor():
    o = []
    # the hole with the ladder going down into the dark
    hole = [(40, 201), (84, 201), (88, 229), (36, 229)]
    o.append(poly(hole, "#0c0806"))
    o.append(poly([(40, 201), (84, 201), (84, 205), (40, 205)], "#3a2414"))
    for x in (52, 72):
        o.append(line(x, 203, x - 1, 229, "#8a6038", 1.6))
    for y in (208, 215, 222):
        o.append(line(52, y, 72, y, "#8a6038", 1.2))
    o.append(poly(hole, "none", 'stroke="#c89a60" stroke-width="1.4"'))
    # the lid laid open on the floor to the left, with its iron ring
    lid = [(16, 203), (38, 201), (34, 229), (10, 231)]
    o.append(poly(lid, "#9a6a3c", 'stroke="#3a2414" stroke-width="0.7" filter="url(#grain)"'))
    for t in (0.33, 0.66):
        o.append(line(16 + 22 * t, 203 - 2 * t, 10 + 24 * t, 231 - 2 * t, "#5a3a20", 0.6))
    o.append(ellipse(24, 216, 3, 2, "none", 'stroke="#3a3a44" stroke-width="0.9"'))
    return o


def manger():
    o = [ellipse(176, 239, 40, 2.5, "#1a100c", 'opacity="0.5"')]
    for lx in (140, 208):
        o.append(rect(lx, 222, 4, 18, "#5a3a22"))
    o.append(path("M134,206 h84 l-6,20 h-72 Z", "#8a5a34", 'stroke="#2a1a10" stroke-width="0.7" filter="url(#grain)"'))
    o.append(path("M134,206 h84 l-6,20 h-72 Z", "url(#cyl)", 'opacity="0.4"'))
    o.append(ellipse(176, 207, 41, 3.2, "#d8b870", 'filter="url(#straw)"'))
    o.append(rect(134, 204.5, 84, 2, "#c89a60"))
    for i in range(5):
        o.append(line(140 + i * 17, 208, 142 + i * 17, 224, "#5a3a20", 0.5))
    return o


# ---- Writing the pieces -----------------------------------------------------------------------

def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    stable_rgba = k.opaque_back(k.render(stable(), EXTRA_DEFS))
    k.save(os.path.join(out, "stable.png"), stable_rgba)
    heads = [k.cut(horses_layer(f), R["horses"], "horses") for f in range(3)]
    k.save(os.path.join(out, "horses.png"), k.stack(heads))
    trap = k.cut(k.render(trapdoor()), R["trapdoor"], "trapdoor")
    k.save(os.path.join(out, "trapdoor.png"), trap)
    mgr = k.cut(k.render(manger()), R["manger"], "manger")
    k.save(os.path.join(out, "manger.png"), mgr)
    k.save(os.path.join(out, "STA.png"), k.strip(pp.stableman_strip("DL")))
    if "--preview" in argv:
        whole = stable_rgba.copy()
        k.over(whole, heads[0], R["horses"][0], R["horses"][1])
        k.over(whole, trap, R["trapdoor"][0], R["trapdoor"][1])
        k.over(whole, pp.stableman_strip("DL")[2], 232, 126)
        k.over(whole, mgr, R["manger"][0], R["manger"][1])
        k.preview(argv[argv.index("--preview") + 1], whole)


if __name__ == "__main__":
    main(sys.argv)
