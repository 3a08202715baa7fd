#!/usr/bin/python3
"""Paints Harry's passage (RES04.VOL / SZ30.SZN): a dark, dripping passage under
the palace. At the left a rise of rough steps climbs to a short wall with a
strong oak door; behind it a landing runs along a rock shelf to a ladder that
climbs to a trapdoor edged with the stable's daylight. In a niche at the right
sits Harry, a suitor who never found his way out, ragged and bearded to the
knees, by the stub of a candle. A torch by the rise lights the way.
usage: harry.py OUTDIR [--preview PNG]"""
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

RECTS = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES04.VOL", "SZ30.SZN"))

STONE = "#7e7a8c"
FLOOR = "#9c9284"
DEEP = "#050408"
TORCH = (30, 104)
CANDLE = (282, 146)
TRAPDOOR = (222, 4)


def path_(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


# ------------------------------------------------------------------ the passage
def rock(r):
    o = [poly([(0, 0), (320, 0), (320, 240), (0, 240)], "#1a1820")]
    o += uk.masses([(0, 0), (320, 0), (320, 176), (0, 176)], 50, 14, STONE, r, [TORCH, CANDLE, TRAPDOOR],
                   stretch=1.4, crevice="#26242e")
    # the roof's crack where the water comes through, and its wet streak
    o.append(path_("M146,0 L152,12 L150,24 L158,30 L160,34 L164,30 L170,18 L168,0 Z", "#0a0a10", 'filter="url(#rough)"'))
    o.append('<path d="M160,34 q2,30 -2,60 q-3,30 0,70" stroke="#3a5a70" stroke-width="4" fill="none" opacity="0.5"/>')
    return o


def shelf(r):
    """The rock shelf at the back: its top is the landing behind the door, its
    front a cliff down to the passage."""
    top = [(56, 68), (90, 62), (250, 62), (256, 102), (120, 104), (60, 104)]
    o = uk.masses(jagged(top, r, 0.8, 5), 60, 24, FLOOR, r, TRAPDOOR, stretch=3.0, form=0.3, crevice="#5a5248")
    face = [(116, 102), (256, 100), (258, 172), (118, 172)]
    o += uk.masses(jagged(face, r, 0.8, 5), 40, 14, mix(STONE, "#000000", 0.15), r, [CANDLE, TORCH], stretch=1.8,
                   crevice="#1a1820")
    o.append('<path d="M118,103 L256,101" stroke="#e8dcc8" stroke-width="0.8" opacity="0.7"/>')
    o.append(uk.vgradient(116, 102, 142, 12, [(0, "#000000", 0.6), (1, "#000000", 0)]))
    return o


def rise(r):
    """Rough steps up from the passage to the door."""
    o = []
    steps = 7
    for k in range(steps):
        t0, t1 = k / steps, (k + 1) / steps
        y0, y1 = 172 - 70 * t0, 172 - 70 * t1
        x0l, x1l = 52 + 8 * t0, 52 + 8 * t1
        xr = 120
        tread = [(x1l, y1), (xr, y1), (xr, y1 + 4), (x1l, y1 + 4)]
        riser = [(x0l, y0), (xr, y0), (xr, y1 + 4), (x1l, y1 + 4)]
        o.append(poly(riser, mix("#5a5462", "#2a2630", t0 * 0.4), 'filter="url(#stone)" stroke="#141218" stroke-width="0.5"'))
        o.append(poly(tread, mix("#b0a898", "#8a8276", t0), 'filter="url(#stone)" stroke="#141218" stroke-width="0.5"'))
        o.append(f'<path d="M{x1l:.1f},{y1 + 0.4:.1f} L{xr},{y1 + 0.4:.1f}" stroke="#f0e4d0" stroke-width="0.6" opacity="0.6"/>')
    # the side walls of the cut
    o.append(poly(jagged([(40, 176), (52, 172), (60, 102), (54, 60), (44, 66), (36, 120)], r, 1.0, 4), "#4a4656",
                  'filter="url(#stone)"'))
    return o


def floor(r):
    ps = [(0, 170), (320, 170), (320, 240), (0, 240)]
    o = uk.masses(ps, 80, 30, FLOOR, r, [TORCH, CANDLE, (160, 210)], stretch=3.2, form=0.3, crevice="#544c44",
                  lit="#f8ecd8")
    o.append(uk.vgradient(0, 168, 320, 8, [(0, "#000000", 0.6), (1, "#000000", 0)]))
    # the puddle under the drips
    o.append('<ellipse cx="160" cy="206" rx="14" ry="3.5" fill="#1a3040" stroke="#6a9ab0" stroke-width="0.5"/>')
    o.append('<ellipse cx="157" cy="205" rx="5" ry="1" fill="#a0d0e0" opacity="0.6"/>')
    for _ in range(40):
        x, y = r.uniform(4, 316), r.uniform(176, 236)
        o.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{r.uniform(0.8, 2):.1f}" ry="{r.uniform(0.5, 1):.1f}" '
                 f'fill="{mix(FLOOR, "#f0e8e0", r.uniform(0.1, 0.4))}" stroke="#2a2420" stroke-width="0.3"/>')
    return o


def niche(r):
    """Harry's niche: a rounded recess in the right wall with a stone bench, his
    candle, a bowl and a tally of days scratched into the wall."""
    o = [path_("M252,172 V120 Q252,96 284,94 Q318,96 320,110 V172 Z", "#2a2630")]
    o.append(path_("M252,172 V120 Q252,96 284,94 Q318,96 320,110 V172 Z", "none", 'stroke="#c8bcb0" stroke-width="0.8" opacity="0.6"'))
    o += uk.masses([(256, 172), (256, 122), (268, 102), (300, 100), (318, 112), (318, 172)], 30, 10, "#6a6474", r,
                   CANDLE, stretch=1.2, crevice="#1e1c24")
    o.append('<rect x="258" y="146" width="56" height="14" fill="#8a8478" stroke="#141218" stroke-width="0.6" filter="url(#stone)"/>')
    o.append('<rect x="258" y="146" width="56" height="2" fill="#d8ccb8" opacity="0.8"/>')
    # the tally: years of days
    for k in range(18):
        x = 262 + (k % 9) * 3 + (k // 9) * 1
        y = 114 + (k // 9) * 9
        o.append(f'<path d="M{x},{y} l0.6,6" stroke="#e0d8c8" stroke-width="0.5" opacity="0.8"/>')
    o.append('<path d="M261,117 l27,2 M262,126 l27,2" stroke="#e0d8c8" stroke-width="0.5" opacity="0.8"/>')
    # the candle stub in a puddle of wax and a wooden bowl
    o.append('<ellipse cx="282" cy="160" rx="4" ry="1.2" fill="#e8dcc0"/>')
    o.append('<rect x="280.5" y="154" width="3" height="6" fill="#f0e8d0" stroke="#6a5a40" stroke-width="0.3"/>')
    o.append('<ellipse cx="304" cy="160" rx="5" ry="1.6" fill="#7a5432" stroke="#2a1a10" stroke-width="0.4"/>')
    return o


def torch_by_the_rise():
    o = ['<path d="M24,122 h12 l-3,5 h-6 Z" fill="#3a3438" stroke="#0a0808" stroke-width="0.5"/>']
    o += uk.torch(TORCH[0], TORCH[1], 0)
    return o


# ------------------------------------------------------------------ the layers
def door(open_):
    """The short wall at the top of the rise and the strong oak door in it: shut,
    or swung in against the left jamb with the landing showing through."""
    rr = random.Random(30)
    o = uk.masonry(52, 24, 124, 104, rr, "#8a8494", mortar="#2a2632", row=7.5, brick=13)
    o.append(uk.hgradient(52, 24, 72, 80, [(0, "#000000", 0.2), (0.5, "#000000", 0), (1, "#000000", 0.45)]))
    o.append('<rect x="52" y="24" width="72" height="3" fill="#b0aab4" stroke="#1a1820" stroke-width="0.5"/>')
    x, y, w, h = 70, 46, 36, 56
    if open_:
        o.append(path_(f"M{x},{y + h} V{y + w / 2} A{w / 2},{w / 2} 0 0 1 {x + w},{y + w / 2} V{y + h} Z", "#000000",
                       'class="hole"'))
        o += uk.oak_door(x - 5, y + 2, 8, h - 2, arch=False, colour="#5a3820", lit="#a87848", planks=1)
    else:
        o += uk.oak_door(x, y, w, h, colour="#6a4428", lit="#c08a50", heavy=1.2)
        o.append(f'<circle cx="{x + w - 7}" cy="{y + h * 0.6}" r="2.2" fill="none" stroke="#2a2226" stroke-width="1.2"/>')
        o.append(f'<rect x="{x + w - 9}" y="{y + h * 0.45}" width="4" height="5" rx="1" fill="#3a3034" stroke="#0a0808" stroke-width="0.4"/>')
        o.append(f'<circle cx="{x + w - 7}" cy="{y + h * 0.47 + 1}" r="0.7" fill="#0a0808"/>')
    # the stone frame round the arch
    o.append(path_(f"M{x - 2},{y + h} V{y + w / 2} A{w / 2 + 2},{w / 2 + 2} 0 0 1 {x + w + 2},{y + w / 2} V{y + h}",
                   "none", 'stroke="#c0bac4" stroke-width="2.4"'))
    o.append(path_(f"M{x - 2},{y + h} V{y + w / 2} A{w / 2 + 2},{w / 2 + 2} 0 0 1 {x + w + 2},{y + w / 2} V{y + h}",
                   "none", 'stroke="#1a1820" stroke-width="0.6"'))
    return o


def door_hole():
    """Where the open door lets the landing show through (not part of the layer)."""
    x, y, w, h = 70, 46, 36, 56
    return [path_(f"M{x + 3},{y + h} V{y + w / 2} A{w / 2 - 3},{w / 2 - 3} 0 0 1 {x + w - 0.5},{y + w / 2} V{y + h} Z", "#000")]


def ladder():
    """The ladder up to the trapdoor, and the trapdoor's frame of daylight."""
    o = [path_("M200,0 h44 v8 h-44 Z", "#3a2818")]
    o.append('<rect x="204" y="0" width="36" height="6" fill="#fff0c8"/>')
    for x in (206, 214, 222, 230, 238):
        o.append(f'<rect x="{x}" y="0" width="7" height="6" fill="#8a6038" stroke="#2a1a10" stroke-width="0.4"/>')
    o.append('<path d="M203,6.5 h38" stroke="#fff8d8" stroke-width="1.2"/>')
    for x0, x1 in ((210, 212), (234, 232)):
        o.append(f'<path d="M{x0},2 L{x1},100" stroke="#2a1a10" stroke-width="3.4"/>')
        o.append(f'<path d="M{x0},2 L{x1},100" stroke="#a07448" stroke-width="2.2"/>')
        o.append(f'<path d="M{x0 - 0.6},2 L{x1 - 0.6},100" stroke="#e0b07a" stroke-width="0.6"/>')
    for k in range(11):
        y = 12 + k * 8.6
        o.append(f'<path d="M{211 + y * 0.01:.1f},{y:.1f} L{233 - y * 0.01:.1f},{y:.1f}" stroke="#2a1a10" stroke-width="2.4"/>')
        o.append(f'<path d="M{211 + y * 0.01:.1f},{y - 0.4:.1f} L{233 - y * 0.01:.1f},{y - 0.4:.1f}" stroke="#b08050" stroke-width="1.2"/>')
    # the beam of daylight falling down it
    o.append('<path d="M204,6 L240,6 L252,100 L198,100 Z" fill="#fff0c0" opacity="0.12"/>')
    return o


def drips(frame):
    o = []
    for x, y0, l, ph in ((152, 26, 8, 0), (160, 34, 6, 1), (168, 24, 10, 2)):
        o += uk.drip(x, y0, l, (frame + ph) % 3)
        dy = y0 + l + 2 + ((frame + ph) % 3) * 58
        if dy < 200:
            o.append(f'<ellipse cx="{x}" cy="{dy:.1f}" rx="0.9" ry="2.2" fill="#d8f0ff"/>')
    # the splash in the puddle
    sx = 150 + frame * 9
    o.append(f'<path d="M{sx - 3},{204} l1.5,-3 M{sx + 3},{204} l-1.5,-3 M{sx},{203} v-3.5" stroke="#c8ecff" stroke-width="0.7"/>')
    return o


def front():
    rr = random.Random(77)
    o = []
    for cx, cy, w, h in ((8, 226, 30, 30), (30, 238, 26, 14), (312, 214, 22, 60), (296, 236, 30, 14),
                         (230, 238, 18, 8), (110, 239, 14, 6)):
        o += uk.boulder(cx, cy, w, h, "#5e5a6a", rr, lit="#d8ccc0")
    return o


def light():
    return uk.lightmap("#1c1a2c", [
        uk.pool(30, 110, 140, "#ffa058", 1.0, squash=0.9),
        uk.pool(70, 200, 110, "#ffb070", 0.7, squash=0.45),
        uk.pool(282, 150, 80, "#ffb868", 1.0, squash=0.9),
        uk.pool(270, 196, 80, "#ffb868", 0.6, squash=0.45),
        uk.pool(222, 20, 110, "#fff0c8", 0.95, squash=1.4),
        uk.pool(160, 86, 110, "#e8d8b8", 0.55, squash=0.45),
        uk.pool(160, 210, 90, "#8a8070", 0.45, squash=0.4),
    ])


def emissive(frame=0):
    o = uk.flame(TORCH[0], TORCH[1] + 1, 11, frame)
    o.append(uk.glow(TORCH[0], TORCH[1] - 6, 30, "#ffb060", 0.5))
    o += uk.flame(282, 155, 4.5, frame)
    o.append(uk.glow(282, 151, 16, "#ffc070", 0.55))
    o.append('<rect x="204" y="0" width="36" height="6" fill="#fff4d0"/>')
    for x in (206, 214, 222, 230, 238):
        o.append(f'<rect x="{x + 1}" y="0" width="5" height="5" fill="#a07448" opacity="0.85"/>')
    o.append(uk.glow(222, 4, 40, "#fff0c0", 0.45))
    # the drops catch the torchlight as they fall
    for x, y0, l, ph in ((152, 26, 8, 0), (160, 34, 6, 1), (168, 24, 10, 2)):
        dy = y0 + l + 2 + ((frame + ph) % 3) * 58
        if dy < 200:
            o.append(f'<ellipse cx="{x}" cy="{dy:.1f}" rx="0.8" ry="1.8" fill="#e8f8ff" opacity="0.9"/>')
    return o


def scene(open_=False, frame=0, with_door=True):
    r = random.Random(3030)
    body = rock(r) + shelf(r) + rise(r) + floor(r) + niche(r) + torch_by_the_rise()
    body += ladder() + drips(frame) + (door(open_) if with_door else []) + front()
    return body + light() + emissive(frame)


# ------------------------------------------------------------------ Harry
HARRY_CELL = (40, 56)
HARRY = {
    1: (28, 22, 24),                                                                # outline
    2: (236, 206, 182), 3: (206, 166, 140), 4: (150, 112, 96), 5: (96, 66, 58),    # pale skin
    6: (236, 236, 228), 7: (196, 196, 190), 8: (146, 146, 144), 9: (92, 92, 96),   # grey-white hair and beard
    10: (150, 128, 96), 11: (112, 92, 66), 12: (78, 62, 46), 13: (48, 38, 30),     # a threadbare kaftan
    14: (168, 64, 54), 15: (126, 44, 40), 16: (86, 30, 30), 17: (54, 20, 22),      # its faded red trim
    18: (110, 104, 110), 19: (82, 76, 84), 20: (58, 54, 60), 21: (36, 32, 38),     # patched hose
    22: (120, 88, 56), 23: (88, 62, 40), 24: (62, 42, 28), 25: (40, 26, 18),       # worn boots
    26: (30, 24, 40),                                                               # eyes
}


def harry():
    r = lambda k: Ramp(k, k + 1, k + 2, k + 3)
    fig = figure.Figure(materials=dict(skin=r(2), hair=r(6), coat=r(10), trim=r(14), legs=r(18), boots=r(22)),
                        outline=1, eye=26, clothes="tunic", hair="short", beard=None, belt=True, scale=0.95,
                        girth=0.92, cell=HARRY_CELL, feet=(20.0, 54.0))
    fig.sitting = True
    fig.extra = [up.long_locks, up.beard_to_knees, up.rags]
    return fig


def harry_strip():
    poses = [Pose(), Pose(reach=0.55), Pose(bow=0.35), Pose(talk=0.6)]
    return up.render_strip(harry(), "DL", poses)


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        rd = uk.Renderer(work)
        lit = rd.render(scene())
        lit_open = rd.render(scene(open_=True))
        door_open = rd.mask(door(True)) & ~rd.mask(door_hole())
        pieces = {
            "passage": [uk.whole(rd.render(scene(with_door=False)))],
            "ladder": [uk.cut("ladder", lit, rd.mask(ladder()), RECTS["ladder"])],
            "drip": [uk.cut("drip", rd.render(scene(frame=f)), rd.mask(drips(f)), RECTS["drip"]) for f in range(3)],
            "door": [uk.cut("door", lit, rd.mask(door(False)), RECTS["door"]),
                     uk.cut("door", lit_open, door_open, RECTS["door"])],
            "front": [uk.cut("front", lit, rd.mask(front()), RECTS["front"])],
        }
        for name, frames in pieces.items():
            uk.save_frames(out, name, frames)
    strip = up.to_rgba(harry_strip(), HARRY)
    Image.fromarray(strip, "RGBA").save(os.path.join(out, "HRA.png"))
    if "--preview" in argv:
        dest = argv[argv.index("--preview") + 1]
        canvas = uk.compose([(RECTS[n], pieces[n][1 if n == "door" else 0]) for n in ("passage", "ladder", "drip", "door")])
        cell = strip[:, :HARRY_CELL[0]]
        m = cell[..., 3] > 0
        canvas[108:108 + HARRY_CELL[1], 256:256 + HARRY_CELL[0]][m] = cell[m]
        fr = pieces["front"][0]
        x, y, w, h = RECTS["front"]
        m = fr[..., 3] > 0
        canvas[y:y + h, x:x + w][m] = fr[m]
        uk.preview(canvas, dest, heroes=[(14, 199, "MR"), (234, 191, "MR"), (90, 125, "MU"), (150, 90, "MR"), (218, 79, "MD")])
        Image.fromarray(strip, "RGBA").resize((strip.shape[1] * 4, strip.shape[0] * 4), Image.NEAREST).save(
            dest.replace(".png", "_harry.png"))


if __name__ == "__main__":
    main(sys.argv)
