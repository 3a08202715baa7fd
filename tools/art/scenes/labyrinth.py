#!/usr/bin/python3
"""Paints the underground labyrinth (RES01.VOL / SZ14.SZN): a round cave hall
with four doorways in its back wall, all alike, torches in iron sconces between
them, the sloping passage up to the river at the left, an old stone well in the
middle breathing a sickly green light, bones of those who came unfed, and
stalagmites in front. On the well's rim lies the snake, the 'dragon' of the
tavern tale: a great green coil with a raised head, drawn in flat bands like the
other characters; it sways (frames 0-3) and eats what it is given (4-9).
usage: labyrinth.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys
import tempfile

import numpy as np
from PIL import Image

import pixelkit as pk
import scene_manifest
import underground_kit as uk
from underground_kit import jagged, mix, poly

MANIFEST = scene_manifest.scene_manifest("RES01.VOL", "SZ14.SZN")
RECTS = scene_manifest.layer_rects(MANIFEST)

STONE = "#7a8890"       # the hall's rock: grey with a green cast
FLOOR = "#a09a88"
DEEP = "#040608"
TORCHES = [(62, 112), (254, 112)]
DOORWAYS = [14, 78, 206, 270]   # the left jamb of doorways A-D (feet x); each 32 wide, sill at y 167
WELL = (160, 150)               # the middle of the well's mouth


def path_(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


# ------------------------------------------------------------------ the hall
def vault(r):
    """The roof of the round hall, curving down at the sides."""
    o = [poly([(0, 0), (320, 0), (320, 60), (0, 60)], "#3a4048")]
    o += uk.masses([(0, 0), (320, 0), (320, 40), (260, 22), (160, 14), (60, 22), (0, 40)], 44, 14, "#5a666e", r,
                   TORCHES + [WELL], stretch=1.2)
    return o


def back_wall(r):
    wall = [(0, 40), (60, 22), (160, 14), (260, 22), (320, 40), (320, 172), (0, 172)]
    o = uk.masses(wall, 54, 15, STONE, r, TORCHES + [WELL], stretch=1.4, crevice="#22282c")
    # the wall curves toward us at both sides: darker there
    o.append(uk.hgradient(0, 0, 70, 172, [(0, "#000000", 0.55), (1, "#000000", 0)]))
    o.append(uk.hgradient(250, 0, 70, 172, [(0, "#000000", 0), (1, "#000000", 0.55)]))
    return o


def doorway(x, r):
    """One doorway: a dark arched opening in dressed stone, a keystone, a worn sill."""
    o = []
    x0, x1, sill, top = x - 4, x + 36, 168, 104
    rr = random.Random(x)
    # the jambs and the arch of rough blocks
    for k in range(7):
        y = sill - 8 - k * 8.5
        for jx in (x0 - 1, x1 - 6):
            o.append(f'<rect x="{jx + rr.uniform(-0.6, 0.6):.1f}" y="{y:.1f}" width="7" height="8" '
                     f'fill="{mix("#9aa0a0", "#5a6466", rr.uniform(0, 0.5))}" stroke="#1a2022" stroke-width="0.6" filter="url(#stone)"/>')
    cx, cy, rad = x + 16, top + 20, 21
    for k in range(9):
        a0, a1 = math.pi + k * math.pi / 9, math.pi + (k + 1) * math.pi / 9
        outer, inner = rad + 6, rad
        ps = [(cx + math.cos(a0) * inner, cy + math.sin(a0) * inner), (cx + math.cos(a0) * outer, cy + math.sin(a0) * outer),
              (cx + math.cos(a1) * outer, cy + math.sin(a1) * outer), (cx + math.cos(a1) * inner, cy + math.sin(a1) * inner)]
        o.append(poly(ps, mix("#a0a8a8", "#5a6466", rr.uniform(0, 0.5)), 'stroke="#1a2022" stroke-width="0.6" filter="url(#stone)"'))
    o.append(poly([(cx - 3.5, cy - rad - 7), (cx + 3.5, cy - rad - 7), (cx + 2.5, cy - rad + 1), (cx - 2.5, cy - rad + 1)],
                  "#c0c4c0", 'stroke="#1a2022" stroke-width="0.6"'))
    # the black opening, a glimpse of a passage turning away
    opening = f"M{x + 2},{sill} V{cy} A{rad - 1},{rad - 1} 0 0 1 {x + 30},{cy} V{sill} Z"
    o.append(path_(opening, DEEP))
    o.append(path_(f"M{x + 8},{sill} V{cy + 6} q8,-10 16,0 V{sill} Z", "#14181c"))
    o.append(f'<path d="M{x + 2},{sill - 1} h28" stroke="#8a8a80" stroke-width="1.4"/>')
    return o


def left_passage(r):
    """The sloping passage up toward the river, in the left wall: a low mouth, the
    floor rising into it in worn steps, the river's cold light far up."""
    mouth = jagged([(0, 236), (0, 128), (14, 134), (28, 150), (34, 176), (32, 206), (26, 236)], r, 1.2, 4)
    o = [poly(mouth, "#6a7478", 'filter="url(#stone)"')]
    inner = jagged([(0, 232), (0, 140), (12, 146), (22, 160), (26, 184), (24, 232)], r, 0.8, 3)
    o.append(poly(inner, "#0c1014"))
    o.append(uk.vgradient(0, 140, 26, 60, [(0, "#5a7a90", 0.8), (1, "#0c1014", 0)]))
    for k in range(6):
        y = 226 - k * 10
        o.append(f'<path d="M{1 + k * 0.5:.1f},{y} l{20 - k * 2.5:.1f},-4" stroke="#8a9aa0" stroke-width="1.2" '
                 f'opacity="{0.9 - k * 0.12:.2f}"/>')
    o.append(path_("M0,128 L14,134 L28,150 L34,176 L32,206 L26,236", "none",
                   'stroke="#e0e4d8" stroke-width="1" opacity="0.6"'))
    return o


def floor(r):
    ps = [(0, 166), (320, 166), (320, 240), (0, 240)]
    o = uk.masses(ps, 90, 36, FLOOR, r, TORCHES + [(160, 200)], stretch=3.2, form=0.3, lit="#f8f0d8", vary=0.1,
                  crevice="#56524a")
    o.append(uk.vgradient(0, 164, 320, 10, [(0, "#000000", 0.6), (1, "#000000", 0)]))
    # a worn track from the passage to the doorways and round the well
    o.append('<path d="M0,214 Q80,196 160,194 Q240,196 320,206" stroke="#d8d0b8" stroke-width="14" fill="none" '
             'opacity="0.12" filter="url(#soft)"/>')
    # bones, a rusty sword, a dented helmet: those who came unfed
    o.append('<path d="M226,190 l14,-3" stroke="#f0e8d8" stroke-width="1.8" stroke-linecap="round"/>')
    o.append('<circle cx="226" cy="190" r="1.4" fill="#f0e8d8"/><circle cx="240" cy="187" r="1.4" fill="#f0e8d8"/>')
    o.append('<path d="M236,196 q4,-7 10,-3 q3,4 -2,7 q-5,2 -8,-4 Z" fill="#e8e0d0" stroke="#3a3428" stroke-width="0.5"/>')
    o.append('<circle cx="240" cy="195" r="0.9" fill="#2a241c"/><circle cx="243" cy="194" r="0.9" fill="#2a241c"/>')
    o.append('<path d="M60,196 l26,-5" stroke="#8a6a5a" stroke-width="1.6"/>')
    o.append('<path d="M84,190 l4,-1 M82,188 l2,5" stroke="#5a4a3a" stroke-width="1.4"/>')
    o.append(path_("M96,204 q0,-7 7,-7 q7,0 7,7 Z", "#9a8870", 'stroke="#2a241c" stroke-width="0.6"'))
    o.append('<path d="M99,200 q2,-2 5,-2" stroke="#f0e0c0" stroke-width="0.6" fill="none"/>')
    for _ in range(50):
        x, y = r.uniform(4, 316), r.uniform(172, 236)
        o.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{r.uniform(0.8, 2):.1f}" ry="{r.uniform(0.5, 1):.1f}" '
                 f'fill="{mix(FLOOR, "#f0e8e0", r.uniform(0.1, 0.4))}" stroke="#2a2a24" stroke-width="0.3"/>')
    return o


def sconces(frame=0):
    o = []
    for x, y in TORCHES:
        o.append(f'<path d="M{x - 5},{y + 16} h10 l-3,5 h-4 Z" fill="#3a3438" stroke="#0a0808" stroke-width="0.5"/>')
        o += uk.torch(x, y, frame)
    return o


# ------------------------------------------------------------------ the well
def well():
    """An old stone well: a drum of rough blocks with a lip of flat stones, black
    inside, a rotten crossbeam and a broken chain."""
    rr = random.Random(14)
    cx, top, base, rx = 160, 130, 168, 38
    o = [path_(f"M{cx - rx},{top} V{base - 4} Q{cx},{base + 6} {cx + rx},{base - 4} V{top} Z", "#8a9090")]
    for row in range(5):
        y0 = top + 2 + row * 7.4
        n = 9
        for k in range(n):
            a0 = math.pi * (k + (0.5 if row % 2 else 0)) / n
            a1 = a0 + math.pi / n
            if a1 > math.pi:
                a1 = math.pi
            x0, x1 = cx - rx * math.cos(a0), cx - rx * math.cos(a1)
            sag0, sag1 = 10 * math.sin(a0), 10 * math.sin(a1)
            col = mix("#a8b0ac", "#6a7472", rr.uniform(0, 0.6))
            o.append(poly([(x0 + 0.5, y0 + sag0 * 0.6), (x1 - 0.5, y0 + sag1 * 0.6), (x1 - 0.5, y0 + 6.6 + sag1 * 0.6),
                           (x0 + 0.5, y0 + 6.6 + sag0 * 0.6)], col, 'stroke="#1a2020" stroke-width="0.5" filter="url(#stone)"'))
    # shade round the drum: lit from the left torch, dark on the right
    o.append(path_(f"M{cx - rx},{top} V{base - 4} Q{cx},{base + 6} {cx + rx},{base - 4} V{top} Z",
                   "url(#drumshade)"))
    o.insert(0, '<defs><linearGradient id="drumshade" x1="122" y1="0" x2="198" y2="0" gradientUnits="userSpaceOnUse">'
                '<stop offset="0" stop-color="#000" stop-opacity="0.2"/><stop offset="0.3" stop-color="#fff" stop-opacity="0.12"/>'
                '<stop offset="0.6" stop-color="#000" stop-opacity="0.1"/><stop offset="1" stop-color="#000" stop-opacity="0.6"/>'
                '</linearGradient></defs>')
    # the lip and the black mouth
    o.append(f'<ellipse cx="{cx}" cy="{top}" rx="{rx + 2}" ry="10" fill="#b8bcb4" stroke="#1a2020" stroke-width="0.8" filter="url(#stone)"/>')
    for k in range(12):
        a = 2 * math.pi * k / 12
        o.append(f'<line x1="{cx + math.cos(a) * (rx - 6):.1f}" y1="{top + math.sin(a) * 6:.1f}" '
                 f'x2="{cx + math.cos(a) * (rx + 2):.1f}" y2="{top + math.sin(a) * 10:.1f}" stroke="#3a4040" stroke-width="0.6"/>')
    o.append(f'<ellipse cx="{cx}" cy="{top + 0.5}" rx="{rx - 6}" ry="6" fill="#0a140c"/>')
    o.append(f'<ellipse cx="{cx}" cy="{top + 1.5}" rx="{rx - 12}" ry="3.5" fill="#2a4a20" opacity="0.8" filter="url(#blur1)"/>')
    # moss and slime down the drum
    for _ in range(14):
        a = rr.uniform(0.1, 0.9) * math.pi
        x = cx - rx * math.cos(a)
        y = top + 6 + 6 * math.sin(a)
        o.append(f'<path d="M{x:.1f},{y:.1f} q1,{rr.uniform(3, 9):.1f} -0.5,{rr.uniform(6, 14):.1f}" stroke="#5a8a3a" '
                 f'stroke-width="{rr.uniform(1, 2.2):.1f}" fill="none" opacity="0.7"/>')
    return o


# ------------------------------------------------------------------ the front
def front():
    rr = random.Random(41)
    o = uk.stalagmite(58, 240, 22, 44, "#6a7478", rr, lit="#d8e0d8")
    o += uk.stalagmite(74, 240, 12, 24, "#6a7478", rr, lit="#d8e0d8")
    o += uk.stalagmite(300, 240, 34, 58, "#6a7478", rr, lit="#d8e0d8")
    o += uk.stalagmite(278, 240, 14, 26, "#6a7478", rr, lit="#d8e0d8")
    o += uk.stalagmite(176, 240, 10, 14, "#6a7478", rr, lit="#d8e0d8")
    for cx, cy, w, h in ((40, 238, 18, 8), (244, 238, 26, 9), (128, 239, 16, 6)):
        o += uk.boulder(cx, cy, w, h, "#6a7478", rr, lit="#d8e0d8")
    return o


# ------------------------------------------------------------------ light
def light():
    return uk.lightmap("#1a2426", [
        uk.pool(62, 118, 130, "#ffa860", 1.0, squash=0.9),
        uk.pool(254, 118, 130, "#ffa860", 1.0, squash=0.9),
        uk.pool(90, 200, 120, "#ffb878", 0.7, squash=0.45),
        uk.pool(230, 200, 120, "#ffb878", 0.7, squash=0.45),
        uk.pool(160, 118, 70, "#80d070", 0.8, squash=0.9),
        uk.pool(160, 200, 110, "#a0a878", 0.55, squash=0.4),
        uk.pool(8, 196, 50, "#7aa0b8", 0.7, squash=1.2),
    ])


def emissive(frame=0):
    o = []
    for x, y in TORCHES:
        o += uk.flame(x, y + 1, 11, frame)
        o.append(uk.glow(x, y - 6, 30, "#ffb060", 0.5))
    # the well's breath: a faint green mist rising from its mouth
    o.append('<ellipse cx="160" cy="126" rx="30" ry="8" fill="#90e080" opacity="0.25" filter="url(#smoke)"/>')
    o.append(uk.glow(160, 128, 40, "#70c060", 0.35))
    return o


def scene():
    r = random.Random(1414)
    body = vault(r) + back_wall(r)
    for x in DOORWAYS:
        body += doorway(x, r)
    body += floor(r) + left_passage(r) + sconces() + well() + front()
    return body + light() + emissive()


# ------------------------------------------------------------------ the snake
SNAKE_CELL = (80, 92)
SNAKE = {
    1: (24, 20, 12),                                                    # outline
    2: (170, 208, 100), 3: (86, 136, 56), 4: (46, 84, 42), 5: (24, 46, 26),       # scales
    6: (232, 222, 150), 7: (196, 170, 88), 8: (140, 112, 56), 9: (72, 54, 26),    # belly
    10: (255, 226, 60), 11: (20, 10, 10),                               # eyes
    12: (220, 40, 40), 13: (120, 20, 30),                               # tongue, mouth
    14: (44, 80, 30),                                                   # markings
}
BODY = pk.Ramp(2, 3, 4, 5)
BELLY = pk.Ramp(6, 7, 8, 9)


def coil_points(cx, base, turns=2.3, n=60):
    """The body lying in coils on the rim, rising a little with each turn; each
    point with its thickness and whether it lies on the far side of the coil."""
    pts = []
    for i in range(n + 1):
        t = i / n
        a = 2 * math.pi * turns * t + math.pi * 0.5
        rx = 26 - 10 * t
        ry = 7 - 2.2 * t
        x = cx + rx * math.cos(a)
        y = base - 8 - 12 * t + ry * math.sin(a)
        pts.append((x, y, 6.2 - 2.2 * t, math.sin(a) < 0))
    return pts


def snake_frame(f):
    """Frame f: 0-3 swaying (head from side to side, the tongue flickering), 4-9
    eating (the head dips toward the hero's hands, the jaws open, shut, a lump
    goes down the neck, the head rises again)."""
    w, h = SNAKE_CELL
    painter = pk.BandPainter(w, h, 4)
    cx, base = 40, 90
    pts = coil_points(cx, base)
    # far halves of the coils first, then near halves
    for far in (True, False):
        for (x0, y0, r0, f0), (x1, y1, r1, f1) in zip(pts, pts[1:]):
            if f0 == far:
                painter.shape(pk.capsule(x0, y0, x1, y1, (r0 + r1) / 2), BODY, group="coil", size=(r0 + r1) / 2)
    tx, ty = pts[-1][0], pts[-1][1]
    sway = [0, 4, 0, -4][f] if f < 4 else 0
    dip = [0, 0, 0, 0, 10, 22, 30, 26, 14, 4][f]
    hx, hy = tx + 8 + sway - dip * 0.2, ty - 38 + dip * 1.5
    # the neck rising out of the top coil in an S
    neck = []
    for i in range(13):
        t = i / 12
        x = tx + (hx - tx) * t + 7 * math.sin(math.pi * t) * (1 - dip / 40)
        y = ty + (hy - ty) * t
        neck.append((x, y, 4.2 - 1.4 * t))
    for (x0, y0, r0), (x1, y1, r1) in zip(neck, neck[1:]):
        painter.shape(pk.capsule(x0, y0, x1, y1, (r0 + r1) / 2), BODY, group="neck", size=(r0 + r1) / 2)
    for (x0, y0, r0), (x1, y1, r1) in zip(neck[2:], neck[3:]):
        painter.shape(pk.capsule(x0 + 1.6, y0, x1 + 1.6, y1, (r0 + r1) / 4), BELLY, group="neck", size=1.2)
    if f == 8:  # the lump going down
        x, y, r = neck[5]
        painter.shape(pk.ellipse(x, y, r + 2.2, r + 1.6), BODY, group="neck")
    # the head: a broad wedge, jaws open while it eats
    jaw = {5: 3.5, 6: 5.0}.get(f, 0.0)
    painter.shape(pk.ellipse(hx + 3, hy, 9.0, 6.0, 0.15), BODY, group="head")
    painter.shape(pk.polygon([(hx + 4, hy - 3), (hx + 17, hy + 1), (hx + 16, hy + 5), (hx + 4, hy + 5)]), BODY, group="head")
    painter.shape(pk.ellipse(hx + 5, hy - 4, 3.2, 2.0), BODY, group="brow")
    if jaw:
        painter.shape(pk.polygon([(hx + 3, hy + 3), (hx + 14, hy + 4 + jaw), (hx + 12, hy + 6 + jaw), (hx + 2, hy + 6)]),
                      BELLY, group="jaw")
        painter.flat(pk.polygon([(hx + 5, hy + 3.5), (hx + 13, hy + 4.2), (hx + 12, hy + 4 + jaw), (hx + 5, hy + 5)]), 13)
    elif f in (1, 3):  # the forked tongue
        painter.stroke(pk.line([(hx + 16, hy + 3), (hx + 21, hy + 4)]), 12, 0.7)
        painter.stroke(pk.line([(hx + 21, hy + 4), (hx + 23, hy + 2.5)]), 12, 0.6)
        painter.stroke(pk.line([(hx + 21, hy + 4), (hx + 23, hy + 5.5)]), 12, 0.6)
    for dx, dy, c in ((5, -2, 10), (6, -2, 11), (7, -2, 10), (6, -3, 10), (6, -1, 10)):
        painter.dot(math.floor(hx + dx), math.floor(hy + dy), c)
    painter.dot(math.floor(hx + 15), math.floor(hy), 5)
    # diamond markings along the coils
    for i in range(0, len(pts) - 1, 3):
        x, y, r, farside = pts[i]
        if not farside:
            painter.dot(math.floor(x), math.floor(y - r * 0.3), 14, only_on={2, 3, 4})
    img = painter.finish(outline=1, same_groups=(("coil", "neck"), ("neck", "head"), ("head", "jaw"), ("head", "brow")))
    return img


def snake_strip():
    return np.concatenate([snake_frame(f) for f in range(10)], axis=1)


def to_rgba(indices, colours):
    out = np.zeros(indices.shape + (4,), np.uint8)
    for k, rgb in colours.items():
        out[indices == k] = rgb + (255,)
    return out


# ------------------------------------------------------------------ writing
def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        rd = uk.Renderer(work)
        lit = rd.render(scene())
        pieces = {
            "hall": [uk.whole(lit)],
            "well": [uk.cut("well", lit, rd.mask(well()), RECTS["well"])],
            "front": [uk.cut("front", lit, rd.mask(front()), RECTS["front"])],
        }
        for name, frames in pieces.items():
            uk.save_frames(out, name, frames)
    strip = to_rgba(snake_strip(), SNAKE)
    Image.fromarray(strip, "RGBA").save(os.path.join(out, "SKA.png"))
    if "--preview" in argv:
        canvas = uk.compose([(RECTS[n], pieces[n][0]) for n in ("hall", "well")])
        cell = strip[:, :SNAKE_CELL[0]]
        m = cell[..., 3] > 0
        canvas[40:40 + SNAKE_CELL[1], 120:120 + SNAKE_CELL[0]][m] = cell[m]
        fr = pieces["front"][0]
        x, y, w, h = RECTS["front"]
        m = fr[..., 3] > 0
        canvas[y:y + h, x:x + w][m] = fr[m]
        uk.preview(canvas, argv[argv.index("--preview") + 1],
                   heroes=[(162, 171, "MU"), (30, 200, "MR"), (286, 168, "MU")])
        sheet = np.concatenate([strip[:, i * 80:(i + 1) * 80] for i in range(10)], axis=1)
        Image.fromarray(sheet, "RGBA").resize((sheet.shape[1] * 3, sheet.shape[0] * 3), Image.NEAREST).save(
            argv[argv.index("--preview") + 1].replace(".png", "_snake.png"))


if __name__ == "__main__":
    main(sys.argv)
