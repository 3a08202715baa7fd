#!/usr/bin/python3
"""Paints the underground corridor (RES01.VOL / SZ13.SZN): a vaulted brick
corridor under the town lit by one smoky torch. The strong oak door stands in
the back wall; at the right iron rungs climb the shaft toward the daylight of the
old well; at the left the corridor turns and climbs away to a second, still
heavier door at its far end. A key on a string hangs from a nail by the torch.
usage: corridor.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys
import tempfile

import scene_manifest
import underground_kit as uk
from underground_kit import jagged, mix, poly

RECTS = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES01.VOL", "SZ13.SZN"))

BRICK = "#8c5a46"
MORTAR = "#24181a"
FLAGS = "#8a7c70"
TORCH = (258, 104)
DAYLIGHT = (306, 0)
FAR_DOOR = (20, 112)

# The floor's back edges (the hero's feet): the main corridor's back wall runs at
# y 187 from x 150; the passage climbs away from (150, 187) to (54, 131), its front
# edge from (134, 227) to (22, 151).
SLOPE = (187 - 131) / (150 - 54)


def path_(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def sloped(region, r, base, y0, y1, x0=0, x1=320):
    """Brick courses that climb to the left along the passage, inside region."""
    uk._slab_ids[0] += 1
    cid = "slope%d" % uk._slab_ids[0]
    o = [uk.clip(cid, poly(region, "#000")), f'<g clip-path="url(#{cid})">',
         f'<g transform="matrix(1 {SLOPE:.4f} 0 1 0 {-SLOPE * 150:.2f})">']
    o += uk.masonry(x0, y0, x1, y1, r, base, mortar=MORTAR, row=6.2, brick=12, lit="#e8c8a8")
    o += ['</g>', '</g>']
    return o


# ------------------------------------------------------------------ the corridor
def back_wall(r):
    """The main corridor's back wall and its barrel vault."""
    o = [poly([(0, 0), (320, 0), (320, 240), (0, 240)], "#140e10")]
    o += uk.masonry(120, 0, 320, 190, r, BRICK, mortar=MORTAR, row=6.4, brick=13, lit="#f0d0b0")
    # the arch of the vault over the corridor: a ring of wedge-shaped bricks
    cx, cy, rin, rout = 236, 104, 86, 96
    for k in range(22):
        a0, a1 = math.pi * (1.0 + k / 22), math.pi * (1.0 + (k + 1) / 22)
        q = [(cx + rin * math.cos(a0), cy + rin * math.sin(a0)), (cx + rout * math.cos(a0), cy + rout * math.sin(a0)),
             (cx + rout * math.cos(a1), cy + rout * math.sin(a1)), (cx + rin * math.cos(a1), cy + rin * math.sin(a1))]
        o.append(poly(q, mix("#9a6a52", "#000000", r.uniform(0, 0.25)), 'stroke="#1a1012" stroke-width="0.6"'))
    o.append(f'<path d="M{cx - rin},{cy} A{rin},{rin} 0 0 1 {cx + rin},{cy}" stroke="#e0b896" stroke-width="0.6" '
             'fill="none" opacity="0.6"/>')
    # the vault's underside beyond the ring, turning away from the light
    o.append(f'<path d="M120,0 H320 V{cy} L{cx + rout},{cy} A{rout},{rout} 0 0 0 {cx - rout},{cy} L120,{cy} Z" '
             'fill="#000000" opacity="0.35"/>')
    o.append(uk.vgradient(120, 0, 200, 44, [(0, "#000000", 0.55), (1, "#000000", 0.05)]))
    # damp streaks down the bricks
    for x, l in ((170, 70), (214, 40), (286, 90)):
        o.append(f'<path d="M{x},41 q2,{l / 2} -1,{l}" stroke="#1a2830" stroke-width="3" opacity="0.35" fill="none"/>')
    return o


def passage(r):
    """The passage climbing away to the left: its back wall, its vault, its floor
    of worn steps and the near wall below its front edge."""
    back = [(0, 0), (150, 0), (150, 187), (54, 131), (0, 131)]
    o = sloped(back, r, mix(BRICK, "#000000", 0.12), -140, 200)
    # the vault's edge where the passage leaves the corridor
    o.append(path_("M150,190 L150,40 Q150,10 124,0 L140,0 Q158,14 158,40 L158,190 Z", "#6a4436",
                   'filter="url(#stone)" stroke="#120a0a" stroke-width="0.7"'))
    # the floor: flags climbing in shallow steps
    floor = [(54, 131), (150, 187), (134, 227), (22, 151)]
    o += uk.slabs(floor, 13, mix(FLAGS, "#000000", 0.1), r, [TORCH, FAR_DOOR], stretch=1.3, lit="#f0dcc0")
    for k in range(1, 8):
        t = k / 8
        a = (54 + (150 - 54) * t, 131 + 56 * t)
        b = (22 + (134 - 22) * t, 151 + 76 * t)
        o.append(f'<path d="M{a[0]:.1f},{a[1]:.1f} L{b[0]:.1f},{b[1]:.1f}" stroke="#1a1214" stroke-width="1.2"/>')
        o.append(f'<path d="M{a[0] + 0.8:.1f},{a[1] + 0.6:.1f} L{b[0] + 0.8:.1f},{b[1] + 0.6:.1f}" stroke="#e8d4bc" '
                 f'stroke-width="0.5" opacity="0.55"/>')
    # the near wall, below the passage's front edge
    near = [(0, 151), (22, 151), (134, 227), (150, 240), (0, 240)]
    o += sloped(near, r, mix(BRICK, "#000000", 0.3), 140, 330)
    o.append(path_("M22,151 L134,227", "none", 'stroke="#d8b898" stroke-width="1" opacity="0.7"'))
    return o


def end_wall(r):
    """The far end of the passage round the very strong door."""
    o = uk.masonry(0, 70, 46, 152, r, mix(BRICK, "#000000", 0.35), mortar=MORTAR, row=5.0, brick=9)
    o.append(path_("M46,70 L54,131 L46,150 Z", "#1a1214"))
    return o


def floor(r):
    ps = [(150, 187), (320, 187), (320, 240), (150, 240), (134, 227)]
    o = uk.slabs(ps, 18, FLAGS, r, [TORCH, DAYLIGHT], stretch=1.8, lit="#f8e8d0")
    o.append(uk.vgradient(134, 186, 186, 6, [(0, "#000000", 0.55), (1, "#000000", 0)]))
    # a puddle under the shaft
    o.append('<ellipse cx="296" cy="216" rx="17" ry="3.8" fill="#3a4c58" stroke="#a8c8d4" stroke-width="0.6"/>')
    o.append('<ellipse cx="298" cy="215.5" rx="11" ry="2" fill="#6a8898"/>')
    o.append('<ellipse cx="290" cy="215" rx="6" ry="0.9" fill="#f0f8ff" opacity="0.8"/>')
    o.append('<ellipse cx="303" cy="217" rx="3" ry="0.6" fill="#ffc890" opacity="0.8"/>')
    for _ in range(30):
        x, y = r.uniform(150, 316), r.uniform(192, 236)
        o.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{r.uniform(0.6, 1.6):.1f}" ry="{r.uniform(0.4, 0.8):.1f}" '
                 f'fill="{mix(FLAGS, "#f0e8e0", r.uniform(0.1, 0.4))}"/>')
    return o


def shaft():
    """The well's shaft at the right: a slot of wall going up into daylight."""
    o = [poly([(290, 0), (320, 0), (320, 190), (290, 190)], "#3a2a28", 'filter="url(#stone)"')]
    o.append(uk.hgradient(290, 0, 30, 190, [(0, "#000000", 0.6), (0.3, "#000000", 0.1), (1, "#000000", 0.3)]))
    return o


# ------------------------------------------------------------------ the layers
DOOR = (144, 121, 38, 66)


def strong_door(open_):
    x, y, w, h = DOOR
    o = []
    if open_:
        o.append(path_(f"M{x},{y + h} V{y + w / 2} A{w / 2},{w / 2} 0 0 1 {x + w},{y + w / 2} V{y + h} Z", "#0a0608"))
        # a ladder going up in the dark beyond, lit from the chamber above
        for lx in (x + 12, x + 26):
            o.append(f'<path d="M{lx},{y + 4} L{lx},{y + h}" stroke="#7a5434" stroke-width="1.8"/>')
        for k in range(6):
            ry = y + 12 + k * 9
            o.append(f'<path d="M{x + 12},{ry} H{x + 26}" stroke="#8a6440" stroke-width="1.4"/>')
        o.append(uk.vgradient(x, y, w, h, [(0, "#ffc880", 0.35), (0.6, "#000000", 0.2), (1, "#000000", 0.7)]))
        o += uk.oak_door(x + w - 4, y + 4, 7, h - 4, arch=False, colour="#5a3820", lit="#a87848", planks=1)
    else:
        o += uk.oak_door(x, y, w, h, colour="#6e4428", lit="#c8905a", heavy=1.2)
        o.append(f'<circle cx="{x + 7}" cy="{y + h * 0.58}" r="2.3" fill="none" stroke="#2a2226" stroke-width="1.2"/>')
        o.append(f'<rect x="{x + w - 9}" y="{y + h * 0.5}" width="4.4" height="6" rx="1" fill="#34282a" '
                 'stroke="#0a0808" stroke-width="0.4"/>')
        o.append(f'<path d="M{x + w - 6.8},{y + h * 0.5 + 2} v2.4" stroke="#0a0808" stroke-width="1"/>')
    # the stone arch round it
    o.append(path_(f"M{x - 3},{y + h} V{y + w / 2} A{w / 2 + 3},{w / 2 + 3} 0 0 1 {x + w + 3},{y + w / 2} V{y + h}",
                   "none", 'stroke="#b8a294" stroke-width="3.4"'))
    o.append(path_(f"M{x - 3},{y + h} V{y + w / 2} A{w / 2 + 3},{w / 2 + 3} 0 0 1 {x + w + 3},{y + w / 2} V{y + h}",
                   "none", 'stroke="#1a1012" stroke-width="0.6"'))
    o.append(f'<rect x="{x - 6}" y="{y + h - 1}" width="{w + 12}" height="3" fill="#9a887a" stroke="#140c0c" '
             'stroke-width="0.5"/>')
    return o


def very_strong_door():
    """The far door: heavier, banded all over with iron, a great lock."""
    x, y, w, h = 8, 94, 30, 54
    o = uk.oak_door(x, y, w, h, colour="#4e3020", lit="#a0744a", iron="#1e1a1c", heavy=1.6, planks=4)
    for t in (0.36, 0.7):
        o.append(f'<rect x="{x}" y="{y + h * t:.1f}" width="{w}" height="2.6" fill="#1e1a1c"/>')
    o.append(f'<rect x="{x + w / 2 - 4}" y="{y + h * 0.5}" width="8" height="9" fill="#2e2628" stroke="#0a0808" '
             'stroke-width="0.5"/>')
    o.append(f'<path d="M{x + w / 2},{y + h * 0.5 + 3} v3" stroke="#0a0808" stroke-width="1.2"/>')
    o.append(path_(f"M{x - 2},{y + h} V{y + w / 2} A{w / 2 + 2},{w / 2 + 2} 0 0 1 {x + w + 2},{y + w / 2} V{y + h}",
                   "none", 'stroke="#8a7468" stroke-width="2.6"'))
    return o


def key(taken):
    """The nail, and on it the key on its string."""
    nx, ny = 235, 141
    o = [f'<path d="M{nx - 1.5},{ny} h3.4" stroke="#0a0808" stroke-width="2"/>',
         f'<path d="M{nx - 1.5},{ny - 0.4} h3" stroke="#a09890" stroke-width="0.8"/>']
    if not taken:
        o.append(f'<path d="M{nx},{ny} L{nx - 2},{ny + 9} M{nx},{ny} L{nx + 2},{ny + 9}" stroke="#d8c8a0" '
                 'stroke-width="0.7" fill="none"/>')
        o.append(f'<circle cx="{nx}" cy="{ny + 11.5}" r="2.6" fill="none" stroke="#0a0808" stroke-width="2.2"/>')
        o.append(f'<circle cx="{nx}" cy="{ny + 11.5}" r="2.6" fill="none" stroke="#c8a050" stroke-width="1.2"/>')
        o.append(f'<path d="M{nx},{ny + 14} v7 h2.6 M{nx},{ny + 19.5} h2" stroke="#0a0808" stroke-width="2.2" '
                 'fill="none"/>')
        o.append(f'<path d="M{nx},{ny + 14} v7 h2.6 M{nx},{ny + 19.5} h2" stroke="#d8b060" stroke-width="1.1" '
                 'fill="none"/>')
    return o


def rungs_and_light():
    o = uk.rungs(305, 10, 186, step=10, width=12, colour="#3a3034", lit="#c8b8a8")
    o.append('<path d="M294,0 L318,0 L320,120 L288,120 Z" fill="#f0f4ff" opacity="0.14"/>')
    o.append('<rect x="294" y="0" width="24" height="3" fill="#fffcf0"/>')
    return o


def smoky_torch(frame):
    o = ['<path d="M252,120 h12 l-3,4 h-6 Z" fill="#2a2224" stroke="#0a0808" stroke-width="0.5"/>']
    o += uk.torch(TORCH[0], TORCH[1], frame)
    # the smoke it trails up the wall
    sway = (0, 2, -1)[frame]
    o.append(f'<path d="M{TORCH[0]},{TORCH[1] - 10} q{4 + sway},-6 0,-11" stroke="#3a3034" stroke-width="3" '
             'fill="none" opacity="0.5"/>')
    return o


def light(frame=0):
    strength = (1.0, 0.9, 1.05)[frame]
    return uk.lightmap("#262026", [
        uk.pool(TORCH[0], TORCH[1] + 6, 150, "#ffa860", strength, squash=0.85),
        uk.pool(230, 205, 130, "#ffb070", 0.7 * strength, squash=0.45),
        uk.pool(306, 10, 90, "#e8f0ff", 0.9, squash=1.8),
        uk.pool(80, 160, 120, "#b07860", 0.45, squash=0.6),
        uk.pool(FAR_DOOR[0] + 6, FAR_DOOR[1] + 8, 60, "#906a66", 0.6, squash=1.0),
        uk.pool(70, 200, 90, "#6a5060", 0.5, squash=0.7),
        uk.pool(300, 110, 60, "#c8d0e0", 0.5, squash=2.2),
    ])


def emissive(frame=0):
    o = uk.flame(TORCH[0], TORCH[1] + 1, 11, frame)
    o.append(uk.glow(TORCH[0], TORCH[1] - 6, 32, "#ffb060", 0.5))
    o.append('<rect x="294" y="0" width="24" height="3" fill="#fffcf0"/>')
    o.append(uk.glow(306, 0, 30, "#f8fbff", 0.45))
    return o


def scene(open_=False, taken=False, frame=0, layers=True):
    r = random.Random(1313)
    body = back_wall(r) + passage(r) + end_wall(r) + floor(r) + shaft()
    if layers:
        body += strong_door(open_) + very_strong_door() + key(taken) + rungs_and_light() + smoky_torch(frame)
    return body + light(frame) + emissive(frame)


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        rd = uk.Renderer(work)
        lit = rd.render(scene())
        pieces = {
            "corridor": [uk.whole(rd.render(scene(layers=False)))],
            "door": [uk.cut("door", lit, rd.mask(strong_door(False)), RECTS["door"]),
                     uk.cut("door", rd.render(scene(open_=True)), rd.mask(strong_door(True)), RECTS["door"])],
            "far_door": [uk.cut("far_door", lit, rd.mask(very_strong_door()), RECTS["far_door"])],
            "key": [uk.cut("key", lit, rd.mask(key(False)), RECTS["key"]),
                    uk.cut("key", rd.render(scene(taken=True)), rd.mask(key(True)), RECTS["key"])],
            "rungs": [uk.cut("rungs", lit, rd.mask(rungs_and_light()), RECTS["rungs"])],
            "torch": [uk.cut("torch", rd.render(scene(frame=f)), rd.mask(smoky_torch(f)), RECTS["torch"])
                      for f in range(3)],
        }
        for name, frames in pieces.items():
            uk.save_frames(out, name, frames)
    if "--preview" in argv:
        dest = argv[argv.index("--preview") + 1]
        canvas = uk.compose([(RECTS[n], pieces[n][0]) for n in pieces])
        uk.preview(canvas, dest, heroes=[(294, 201, "ML"), (162, 189, "MU"), (38, 137, "ML"), (234, 191, "MU"),
                                         (90, 175, "ML")])


if __name__ == "__main__":
    main(sys.argv)
