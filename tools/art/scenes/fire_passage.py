#!/usr/bin/python3
"""Paints the fire passage (RES05.VOL / SZ31.SZN): a long, cold passage behind
an iron grid. At the left the grid to the bear's chamber with a torch beside it,
midway an old tree stump grown into the rock of the back wall, at the right a low
oak door down to the cellar; in front a black pool where something moves. The
stump cold, then burning in three flames whose light warms the rock round it;
frozen beggars who huddle across the way, shivering, and later sit round the
fire; the water monster that rises from the pool.
usage: fire_passage.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys
import tempfile

import numpy as np
from PIL import Image

import figure
import scene_manifest
import underground_kit as uk
import underground_people as up
from figure import Pose
from pixelkit import Ramp
from underground_kit import jagged, mix, poly

MANIFEST = scene_manifest.scene_manifest("RES05.VOL", "SZ31.SZN")
RECTS = scene_manifest.layer_rects(MANIFEST)

STONE = "#767c92"
FLOOR = "#948c82"
TORCH = (44, 92)
DOOR_LIGHT = (300, 136)
STUMP = (148, 160)    # the middle of the stump's foot, against the back wall
FIRE = (148, 118)     # where the flames stand on the stump's broken top
BEGGARS_AT = (116, 70)
MONSTER_CELL = (56, 84)
BEGGAR_CELL = (64, 150)


def path_(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


# ------------------------------------------------------------------ the passage
def back_wall(r):
    o = [poly([(0, 0), (320, 0), (320, 240), (0, 240)], "#1a1a26")]
    o += uk.masses([(0, 0), (320, 0), (320, 158), (0, 158)], 52, 14, STONE, r, [TORCH, FIRE, DOOR_LIGHT],
                   stretch=1.6, crevice="#20222c")
    # the low vault of the roof: darker rock hanging over the passage
    roof = [(0, 0), (320, 0), (320, 26), (250, 34), (190, 22), (120, 30), (60, 20), (0, 30)]
    o += uk.masses(jagged(roof, r, 1.0, 5), 36, 10, mix(STONE, "#000000", 0.35), r, FIRE, stretch=2.0,
                   crevice="#0c0c14")
    o += uk.stalactites(0, 320, 24, r, mix(STONE, "#000000", 0.2), 16, length=(4, 14))
    # the foot of the wall, where the floor meets it
    o.append(uk.vgradient(0, 146, 320, 14, [(0, "#000000", 0), (1, "#000000", 0.55)]))
    # frost on the cold rock: pale crusts along the cracks
    for _ in range(36):
        x, y = r.uniform(60, 280), r.uniform(36, 150)
        o.append(f'<path d="M{x:.1f},{y:.1f} l{r.uniform(-5, 5):.1f},{r.uniform(1, 4):.1f}" stroke="#d8e4f0" '
                 f'stroke-width="{r.uniform(0.4, 0.9):.1f}" opacity="{r.uniform(0.3, 0.7):.2f}"/>')
    return o


def floor(r):
    ps = [(0, 154), (320, 154), (320, 240), (0, 240)]
    o = uk.masses(ps, 80, 28, FLOOR, r, [TORCH, FIRE, (150, 200), DOOR_LIGHT], stretch=3.4, form=0.3,
                  crevice="#4c4640", lit="#f4e8d8")
    o.append(uk.vgradient(0, 152, 320, 10, [(0, "#000000", 0.6), (1, "#000000", 0)]))
    for _ in range(50):
        x, y = r.uniform(4, 316), r.uniform(164, 224)
        o.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{r.uniform(0.8, 2.2):.1f}" ry="{r.uniform(0.5, 1):.1f}" '
                 f'fill="{mix(FLOOR, "#f0e8e0", r.uniform(0.1, 0.4))}" stroke="#2a2420" stroke-width="0.3"/>')
    # the wet, darker stone down to the water
    o.append(uk.vgradient(0, 208, 320, 20, [(0, "#0a1420", 0), (1, "#0a1420", 0.55)]))
    for _ in range(30):
        x = r.uniform(4, 316)
        o.append(f'<path d="M{x:.1f},{r.uniform(214, 226):.1f} h{r.uniform(2, 6):.1f}" stroke="#c0d8e8" '
                 f'stroke-width="0.5" opacity="{r.uniform(0.3, 0.7):.2f}"/>')
    # old ashes and a few sticks the beggars could not light
    o.append('<ellipse cx="186" cy="176" rx="7" ry="2" fill="#5a5658" opacity="0.8"/>')
    o.append('<path d="M180,175 l9,2 M183,178 l8,-3" stroke="#3a2a1c" stroke-width="1.2"/>')
    return o


def grid(r):
    """The arch in the left wall and the iron grid in it, the bear chamber's warm
    light behind the bars."""
    o = [path_("M0,162 V96 Q0,70 20,68 Q34,70 36,92 V162 Z", "#3a2418")]
    o.append(uk.glow(12, 120, 30, "#ffa060", 0.5))
    o += uk.masonry(0, 60, 40, 70, r, "#8a8ea0", mortar="#22242e", row=6, brick=11)
    o.append(path_("M0,162 V96 Q0,70 20,68 Q34,70 36,92 V162", "none", 'stroke="#b8bcc8" stroke-width="2.6"'))
    o.append(path_("M0,162 V96 Q0,70 20,68 Q34,70 36,92 V162", "none", 'stroke="#16161e" stroke-width="0.7"'))
    cid = "gridarch"
    o.append(uk.clip(cid, path_("M1,162 V96 Q1,71 20,69 Q33,71 35,92 V162 Z", "#000")))
    o.append(f'<g clip-path="url(#{cid})">')
    o += uk.iron_grid(2, 66, 32, 96, bars=5, cross=4, colour="#34303a", lit="#a8a0a8", thick=1.8)
    o.append('</g>')
    return o


def torch_by_the_grid():
    o = ['<path d="M38,116 h12 l-3,5 h-6 Z" fill="#3a3438" stroke="#0a0808" stroke-width="0.5"/>']
    o += uk.torch(TORCH[0], TORCH[1], 0)
    return o


def cellar_door(r):
    """The low door to the cellar in the right wall, a line of lamplight under it."""
    o = uk.masonry(280, 104, 320, 162, r, "#8a8498", mortar="#22202a", row=6.5, brick=10)
    o += uk.oak_door(286, 116, 28, 44, arch=True, colour="#5e3c24", lit="#c08a50", planks=4)
    o.append('<rect x="287" y="159" width="26" height="1.4" fill="#ffd890"/>')
    o.append('<circle cx="308" cy="140" r="1.6" fill="none" stroke="#1a1214" stroke-width="1"/>')
    o.append(path_("M284,162 V128 A16,16 0 0 1 316,128 V162", "none", 'stroke="#b4aec0" stroke-width="2"'))
    return o


def stump(r, burning):
    """The old stump grown into the rock: a thick, split trunk with roots that
    creep into the cracks of the wall and the floor; burning, its split top is
    charred and full of embers."""
    x, y = STUMP
    o = []
    # the roots, into the rock behind and the floor in front
    for dx, dy, ex, ey in ((-10, -6, -30, -30), (-12, 0, -26, 6), (10, -4, 28, -26), (12, 0, 26, 5),
                           (-4, 0, -8, 8), (6, 0, 12, 7), (0, -30, -6, -52), (4, -28, 14, -50)):
        o.append(f'<path d="M{x + dx},{y + dy} Q{x + (dx + ex) * 0.6:.1f},{y + (dy + ey) * 0.5 + 3:.1f} {x + ex},{y + ey}" '
                 f'stroke="#2a1c14" stroke-width="4.2" fill="none" stroke-linecap="round"/>')
        o.append(f'<path d="M{x + dx},{y + dy} Q{x + (dx + ex) * 0.6:.1f},{y + (dy + ey) * 0.5 + 3:.1f} {x + ex},{y + ey}" '
                 f'stroke="#6a4a30" stroke-width="2.4" fill="none" stroke-linecap="round"/>')
    trunk = [(x - 14, y + 2), (x - 12, y - 20), (x - 10, y - 36), (x - 7, y - 42), (x - 3, y - 38), (x + 1, y - 44),
             (x + 5, y - 38), (x + 9, y - 41), (x + 11, y - 30), (x + 12, y - 14), (x + 15, y + 2)]
    o.append(poly(jagged(trunk, r, 0.5, 4), "#6e5038", 'filter="url(#grain)" stroke="#1a100a" stroke-width="0.9"'))
    # bark furrows and the lit side
    for k in range(6):
        bx = x - 10 + k * 4
        o.append(f'<path d="M{bx},{y} q{r.uniform(-2, 2):.1f},-18 {r.uniform(-1, 1):.1f},-34" stroke="#2e2016" '
                 f'stroke-width="0.8" fill="none"/>')
    o.append(uk.hgradient(x - 14, y - 44, 30, 46, [(0, "#000000", 0.4), (0.45, "#000000", 0), (1, "#000000", 0.35)]))
    # the broken top: a dry split, or charred and glowing
    top = "#241812" if burning else "#a08060"
    o.append(f'<ellipse cx="{x}" cy="{y - 40}" rx="10" ry="3" fill="{top}" stroke="#1a100a" stroke-width="0.6"/>')
    if burning:
        for k in range(7):
            o.append(f'<circle cx="{x - 8 + k * 2.6:.1f}" cy="{y - 40 + r.uniform(-1, 1):.1f}" r="0.9" fill="#ff8030"/>')
    else:
        o.append(f'<path d="M{x - 6},{y - 40} l12,0.5 M{x - 2},{y - 42} l2,4" stroke="#5a4028" stroke-width="0.7"/>')
    # an old knot hole
    o.append(f'<ellipse cx="{x - 3}" cy="{y - 18}" rx="2.2" ry="3" fill="#1a100a"/>')
    return o


def flames(frame):
    """The fire on the stump: three tongues together, sparks and smoke."""
    x, y = FIRE
    lean = (-0.12, 0.05, 0.14)[frame]
    o = uk.flame(x - 5, y, 20, frame + 1, lean=lean)
    o += uk.flame(x + 5, y, 17, frame + 3, lean=lean * 0.6)
    o += uk.flame(x, y + 1, 28, frame, lean=lean * 0.8)
    rr = random.Random(frame * 17 + 5)
    for _ in range(6):
        o.append(f'<circle cx="{x + rr.uniform(-10, 10):.1f}" cy="{y - rr.uniform(28, 44):.1f}" r="0.7" fill="#ffd070"/>')
    return o


def pool_shape():
    return "M0,240 V229 Q40,226 80,228 Q120,225 160,227 Q210,225 250,228 Q290,226 320,229 V240 Z"


def pool(r, frame):
    """The black pool in front: still, dark water below a rim of wet stone, the
    torch and the lamplight lying on it in streaks, and rings where something
    moves below (in one frame two pale eyes look out)."""
    o = [path_(pool_shape(), "#04060c")]
    o.append(uk.vgradient(0, 226, 320, 14, [(0, "#1a2a3c", 0.9), (0.5, "#06080e", 0.6), (1, "#000000", 0.8)]))
    o.append(path_("M0,229 Q40,226 80,228 Q120,225 160,227 Q210,225 250,228 Q290,226 320,229", "none",
                   'stroke="#c8d4e0" stroke-width="1.4"'))
    o.append(path_("M0,230.5 Q40,227.5 80,229.5 Q120,226.5 160,228.5 Q210,226.5 250,229.5 Q290,227.5 320,230.5",
                   "none", 'stroke="#0a1018" stroke-width="1"'))
    rr = random.Random(31 + frame)
    # the lights on the water, broken by the stir
    for lx, col in ((TORCH[0], "#ffb060"), (DOOR_LIGHT[0], "#ffd890")):
        for k in range(4):
            y = 232 + k * 2
            w = 10 - k * 1.5 + rr.uniform(-1.5, 1.5)
            o.append(f'<path d="M{lx - w / 2 + rr.uniform(-1.5, 1.5):.1f},{y} h{w:.1f}" stroke="{col}" '
                     f'stroke-width="0.9" opacity="{0.9 - k * 0.15:.2f}"/>')
    for _ in range(16):
        x, y = rr.uniform(6, 314), rr.uniform(232, 239)
        o.append(f'<path d="M{x:.1f},{y:.1f} h{rr.uniform(3, 9):.1f}" stroke="#46607a" stroke-width="0.7" opacity="0.9"/>')
    # something moving: rings in a different place each frame, and a dark back
    cx = (96, 178, 236)[frame]
    o += uk.ripples(cx, 235, frame, rr, colour="#b0d4e8", count=3, size=14)
    o.append(f'<ellipse cx="{cx + 4}" cy="236.5" rx="8" ry="1.6" fill="#1a3424" stroke="#060c08" stroke-width="0.5"/>')
    if frame == 1:
        for k in (-3, 3):
            o.append(f'<ellipse cx="{cx + 4 + k}" cy="234.6" rx="1.3" ry="0.9" fill="#e8f0a0"/>')
    return o


def front(r):
    rr = random.Random(77)
    o = []
    for cx, cy, w, h in ((6, 214, 26, 40), (22, 236, 30, 12), (316, 210, 22, 48), (298, 236, 26, 12)):
        o += uk.boulder(cx, cy, w, h, "#5c6070", rr, lit="#c8ccd8")
    return o


# ------------------------------------------------------------------ light
def light(fire):
    pools = [
        uk.pool(TORCH[0], TORCH[1] + 20, 120, "#ffa860", 0.95, squash=0.85),
        uk.pool(60, 196, 100, "#ffb070", 0.6, squash=0.45),
        uk.pool(300, 150, 70, "#ffc878", 0.75, squash=0.8),
        uk.pool(160, 110, 150, "#a0a8c8", 0.45, squash=0.55),  # the cold grey of the passage
        uk.pool(160, 200, 140, "#8890a8", 0.55, squash=0.4),
    ]
    if fire is not None:
        s = (1.0, 0.9, 1.05)[fire]
        pools += [uk.pool(FIRE[0], FIRE[1] + 10, 106, "#ffa040", min(1.0, s), squash=0.76),
                  uk.pool(FIRE[0], FIRE[1] + 4, 60, "#ffc878", min(1.0, 0.9 * s), squash=0.9),
                  uk.pool(FIRE[0], 168, 80, "#ffb060", min(1.0, 0.95 * s), squash=0.45)]
    return uk.lightmap("#20223a", pools)


def emissive(fire):
    o = uk.flame(TORCH[0], TORCH[1] + 1, 11, 0)
    o.append(uk.glow(TORCH[0], TORCH[1] - 6, 30, "#ffb060", 0.5))
    o.append('<rect x="287" y="159" width="26" height="1.4" fill="#ffe8b0"/>')
    if fire is not None:
        o += flames(fire)
        o.append(uk.glow(FIRE[0], FIRE[1] - 8, 34, "#ffb050", 0.55))
    return o


def scene(fire=None, ripple=0):
    r = random.Random(3131)
    body = back_wall(r) + floor(r) + grid(r) + cellar_door(r) + torch_by_the_grid()
    body += stump(random.Random(7), fire is not None) + pool(r, ripple) + front(r)
    return body + light(fire) + emissive(fire)


# ------------------------------------------------------------------ the beggars
def ramp(k):
    return Ramp(k, k + 1, k + 2, k + 3)


def beggar_colours(base):
    """A figure's table: outline 1, ramps from 2 on (skin, hair, coat, trim, legs,
    boots, hat, hat trim), eyes 34; `base` gives each ramp's light colour."""
    table = {1: (24, 20, 26), 34: (26, 22, 34)}
    for n, rgb in enumerate(base):
        for s in range(4):
            f = (1.0, 0.8, 0.58, 0.38)[s]
            table[2 + 4 * n + s] = tuple(int(c * f) for c in rgb)
    return table


# cold, blue-lipped skin; hair and rags of their own, the rest of one stock (the
# scene's palette has room for few exact sprite colours)
SHARED = dict(skin=(210, 198, 202), trim=(150, 60, 50), legs=(100, 96, 104), boots=(88, 68, 50),
              hat=(112, 86, 62), hat_trim=(170, 150, 112))


def stock(hair, coat):
    c = SHARED
    return [c["skin"], hair, coat, c["trim"], c["legs"], c["boots"], c["hat"], c["hat_trim"]]


BEGGARS = [
    dict(colours=stock((120, 110, 100), (118, 104, 84)), hat="fur_hat", hair="long", beard="long", clothes="kaftan"),
    dict(colours=stock((200, 196, 190), (92, 100, 118)), hat="cap", hair="short", beard="short", clothes="long_coat"),
    dict(colours=stock((150, 90, 56), (126, 90, 96)), hat=None, hair="long", beard=None, clothes="dress"),
]


def warm(table, amount):
    """A table lit by the fire: warmer and lighter."""
    out = {}
    for k, rgb in table.items():
        r_, g, b = rgb
        out[k] = (min(255, int(r_ * (1 + amount) + 24 * amount)), min(255, int(g * (1 + amount * 0.6) + 8 * amount)),
                  int(b * (1 - amount * 0.25)))
    return out


def beggar(n, sitting=False):
    spec = BEGGARS[n]
    mats = dict(skin=ramp(2), hair=ramp(6), coat=ramp(10), trim=ramp(14), legs=ramp(18), boots=ramp(22))
    if spec["hat"]:
        mats.update(hat=ramp(26), hat_trim=ramp(30))
    fig = figure.Figure(materials=mats, outline=1, eye=34, clothes=spec["clothes"], hat=spec["hat"],
                        hair=spec["hair"], beard=spec["beard"], scale=0.84, girth=1.08, cell=(28, 52),
                        feet=(14.0, 49.6))
    fig.sitting = sitting
    fig.extra = [up.rags]
    return fig


def figure_rgba(n, direction, pose, sitting, lit):
    table = beggar_colours(BEGGARS[n]["colours"])
    if lit:
        table = warm(table, 0.35)
    return up.to_rgba(up.render_frame(beggar(n, sitting), direction, pose), table)


def paste(canvas, rgba, feet):
    """Puts a figure's 28 x 52 cell with its feet at `feet` (cell coordinates)."""
    x, y = int(feet[0] - 14), int(feet[1] - 50)
    h, w = rgba.shape[:2]
    m = rgba[..., 3] > 0
    region = canvas[y:y + h, x:x + w]
    region[m[:region.shape[0], :region.shape[1]]] = rgba[:region.shape[0], :region.shape[1]][
        m[:region.shape[0], :region.shape[1]]]


def beggar_frames():
    """Four frames in the beggars' cell: 0 and 1 huddled across the passage and
    shivering (each a pixel to and fro, hunched a little more or less), 2 and 3
    sitting round the fire, hands held out to it."""
    bx, by = BEGGARS_AT
    cold_feet = [(162, 166), (150, 192), (166, 216)]  # on the screen, far to near
    # the third stands at the left of the stump, behind the first (the far one is
    # drawn first), all three inside the cell
    warm_feet = [(136, 164, "DR", True), (166, 163, "DL", True), (130, 154, "R", False)]
    frames = []
    for f in range(2):
        canvas = np.zeros((BEGGAR_CELL[1], BEGGAR_CELL[0], 4), np.uint8)
        for n, (fx, fy) in enumerate(cold_feet):
            shake = (1 if (n + f) % 2 else -1) if f else 0
            pose = Pose(bow=0.45 + 0.1 * ((n + f) % 2), talk=-0.3)
            paste(canvas, figure_rgba(n, "DL", pose, False, False), (fx - bx + shake, fy - by))
        frames.append(canvas)
    for f in range(2):
        canvas = np.zeros((BEGGAR_CELL[1], BEGGAR_CELL[0], 4), np.uint8)
        for n, (fx, fy, d, sitting) in sorted(enumerate(warm_feet), key=lambda e: e[1][1]):
            pose = Pose(reach=0.55 + 0.15 * ((n + f) % 2), bow=0.15)
            paste(canvas, figure_rgba(n, d, pose, sitting, True), (fx - bx, fy - by))
        frames.append(canvas)
    return np.concatenate(frames, axis=1)


# ------------------------------------------------------------------ the water monster
def monster_shapes(frame):
    """The monster in its cell (56 x 84), the water line at y 80: a slimy black-
    green body with a wide head, pale eyes and long clawed arms. Frames: 0 a hump
    breaks the water, 1 the head rises, 2 risen with its arms up, 3 lunging with
    the claws down, 4 and 5 sinking back with its prey, 6 only the claws."""
    rise = (10, 34, 62, 66, 44, 22, 8)[frame]
    w = 40
    cx, water = 28, 80
    top = water - rise
    o = []
    body = "#16302a"
    if frame == 6:
        for k in (-8, 8):
            o.append(f'<path d="M{cx + k},{water} l-2,-8 l2,-3 l2,3 Z" fill="{body}" stroke="#050a08" stroke-width="0.8"/>')
        return o
    # the body, widening into the water
    o.append(f'<path d="M{cx - w / 2},{water + 2} C{cx - w / 2},{top + 20} {cx - 14},{top} {cx},{top} '
             f'C{cx + 14},{top} {cx + w / 2},{top + 20} {cx + w / 2},{water + 2} Z" fill="{body}" '
             f'stroke="#050a08" stroke-width="1"/>')
    o.append(f'<path d="M{cx - 8},{water} C{cx - 8},{top + 20} {cx - 4},{top + 6} {cx + 4},{top + 4}" stroke="#4a7a5a" '
             f'stroke-width="2" fill="none" opacity="0.8"/>')
    # weed hanging from it
    for k in range(5):
        x = cx - 14 + k * 7
        o.append(f'<path d="M{x},{top + 8 + k % 2 * 4} q-2,8 1,16" stroke="#5a7a30" stroke-width="1.2" fill="none"/>')
    if rise >= 30:
        # the eyes and the mouth
        ey = top + 10
        for k in (-7, 7):
            o.append(f'<ellipse cx="{cx + k}" cy="{ey}" rx="3.4" ry="2.6" fill="#e8f0a0" stroke="#050a08" stroke-width="0.6"/>')
            o.append(f'<circle cx="{cx + k}" cy="{ey + 0.4}" r="1.2" fill="#100808"/>')
        o.append(f'<path d="M{cx - 9},{ey + 8} Q{cx},{ey + 14} {cx + 9},{ey + 8}" fill="#300c10" stroke="#050a08" stroke-width="0.8"/>')
        for k in range(5):
            o.append(f'<path d="M{cx - 7 + k * 3.5},{ey + 9} l1,2.4 l1,-2.4" fill="#f0f0e0"/>')
    if frame in (2, 3, 4):
        arm_y = {2: -18, 3: 14, 4: 22}[frame]
        for s in (-1, 1):
            sx, sy = cx + s * 16, top + 22
            ex, ey = cx + s * 26, top + 22 + arm_y
            o.append(f'<path d="M{sx},{sy} Q{cx + s * 30},{sy + arm_y * 0.2 - 6} {ex},{ey}" stroke="#050a08" '
                     f'stroke-width="6" fill="none" stroke-linecap="round"/>')
            o.append(f'<path d="M{sx},{sy} Q{cx + s * 30},{sy + arm_y * 0.2 - 6} {ex},{ey}" stroke="{body}" '
                     f'stroke-width="4" fill="none" stroke-linecap="round"/>')
            for c in (-3, 0, 3):
                o.append(f'<path d="M{ex},{ey} l{c},{-4 if arm_y < 0 else 4}" stroke="#d8d8c0" stroke-width="1"/>')
    # the water breaking round it
    o.append(f'<path d="M{cx - w / 2 - 6},{water} q6,-4 12,0 q{w / 2},-5 {w},0 q6,-4 12,0" stroke="#9ac0d0" '
             f'stroke-width="1.2" fill="none"/>')
    return o


MONSTER_COLOURS = np.array([(5, 10, 8), (22, 48, 42), (40, 80, 64), (74, 122, 90), (90, 122, 48), (232, 240, 160),
                            (16, 8, 8), (48, 12, 16), (240, 240, 224), (154, 192, 208), (216, 216, 192)], np.int32)


def few_colours(rgba):
    """Each pixel to the nearest of the monster's own colours."""
    rgb = rgba[..., :3].astype(np.int32)
    d = ((rgb[..., None, :] - MONSTER_COLOURS[None, None, :, :]) ** 2).sum(axis=-1)
    out = rgba.copy()
    out[..., :3] = MONSTER_COLOURS[d.argmin(axis=-1)].astype(np.uint8)
    return out


def monster_frames(rd):
    cw, ch = MONSTER_CELL
    frames = []
    for f in range(7):
        rgba = few_colours(rd.render(monster_shapes(f))[:ch, :cw])
        rgba[..., 3] = np.where(rgba[..., 3] >= 128, 255, 0)
        rgba[rgba[..., 3] == 0] = 0
        frames.append(rgba)
    return np.concatenate(frames, axis=1)


# ------------------------------------------------------------------ the layers
def rect_mask(rect):
    m = np.zeros((uk.H, uk.W), bool)
    x, y, w, h = rect
    m[y:y + h, x:x + w] = True
    return m


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        rd = uk.Renderer(work)
        cold = rd.render(scene())
        lit = [rd.render(scene(fire=f)) for f in range(3)]
        glow_rect = RECTS["firelight"]
        stump_cold = rd.mask(stump(random.Random(7), False))
        stump_lit = [rd.mask(stump(random.Random(7), True)) | rd.mask(flames(f)) for f in range(3)]
        pieces = {
            "passage": [uk.whole(cold)],
            "firelight": [uk.cut("firelight", cold, rect_mask(glow_rect), glow_rect)]
            + [uk.cut("firelight", lit[f], rect_mask(glow_rect), glow_rect) for f in range(3)],
            "stump": [uk.cut("stump", cold, stump_cold, RECTS["stump"])]
            + [uk.cut("stump", lit[f], stump_lit[f], RECTS["stump"]) for f in range(3)],
            "pool": [uk.cut("pool", rd.render(scene(ripple=k)), rd.mask([path_(pool_shape(), "#000")]), RECTS["pool"])
                     for k in range(3)],
            "rocks": [uk.cut("rocks", cold, rd.mask(front(random.Random(0))), RECTS["rocks"])],
        }
        for name, frames in pieces.items():
            uk.save_frames(out, name, frames)
        monster = monster_frames(rd)
    strip = beggar_frames()
    Image.fromarray(strip, "RGBA").save(os.path.join(out, "BEA.png"))
    Image.fromarray(monster, "RGBA").save(os.path.join(out, "WMA.png"))
    if "--preview" in argv:
        dest = argv[argv.index("--preview") + 1]
        for state in ("cold", "lit"):
            k = 0 if state == "cold" else 1
            canvas = uk.compose([(RECTS[n], pieces[n][k if n in ("firelight", "stump") else 0])
                                 for n in ("passage", "firelight", "stump", "pool", "rocks")])
            cell = strip[:, (0 if k == 0 else 2) * BEGGAR_CELL[0]:][:, :BEGGAR_CELL[0]]
            m = cell[..., 3] > 0
            bx, by = BEGGARS_AT
            canvas[by:by + BEGGAR_CELL[1], bx:bx + BEGGAR_CELL[0]][m] = cell[m]
            if k:
                mc = monster[:, 3 * MONSTER_CELL[0]:4 * MONSTER_CELL[0]]
                mm = mc[..., 3] > 0
                canvas[236 - MONSTER_CELL[1]:236, 220:220 + MONSTER_CELL[0]][mm] = mc[mm]
            uk.preview(canvas, dest.replace(".png", "_%s.png" % state),
                       heroes=[(14, 191, "MR"), (130, 171, "MR"), (240, 200, "ML")])


if __name__ == "__main__":
    main(sys.argv)
