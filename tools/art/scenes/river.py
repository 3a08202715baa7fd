#!/usr/bin/python3
"""Paints the underground river (RES00.VOL / SZ11.SZN): a cave under the barn,
iron rungs climbing the back wall to the shaft, a torch wedged beside them; the
rock ledge split by a chasm with the river foaming far below; on the far ledge a
lantern on a peg and the dark passage down to the labyrinth; the river itself
roaring along the front. The scene is painted in its own colours, multiplied by
the light that reaches each place (a dark ambient, the torch, the lantern, a
little daylight down the shaft, the cold gleam of the water), and painted whole
for each state of its objects (the board across the chasm or not, the kerchief
on its rock or not, three frames of foam); every layer is cut from it by its own
shapes.
usage: river.py OUTDIR [--preview PNG]"""
import os
import random
import sys
import tempfile

import scene_manifest
import underground_kit as uk
from underground_kit import jagged, mix, poly

RECTS = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES00.VOL", "SZ11.SZN"))

STONE = "#7c8298"      # the cave's rock in its own colour
FLOOR = "#a8988e"      # the ledges' tops, worn smoother and warmer
DEEP = "#06040a"
TORCH = (24, 88)
LANTERN = (281, 96)
LIGHTS = [TORCH, LANTERN]
LEFT_RIM = [(134, 146), (133, 160), (136, 174), (131, 188), (134, 204), (129, 220), (132, 236)]
RIGHT_RIM = [(190, 146), (192, 162), (189, 176), (195, 190), (192, 206), (198, 222), (196, 236)]


def path_(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


# ------------------------------------------------------------------ the cave
def ceiling(r):
    o = [poly([(0, 0), (320, 0), (320, 34), (0, 34)], "#2a2436")]
    o += uk.masses([(0, 0), (320, 0), (320, 22), (250, 32), (180, 20), (120, 30), (84, 18), (0, 26)], 40, 12,
                   "#5a5268", r, LIGHTS, stretch=1.3)
    return o


def hanging_rock(r):
    """Stalactites hanging from the roof in front of the wall."""
    o = uk.stalactites(96, 300, 22, r, "#a0a0b8", 12, (8, 22), lit="#fff0e8")
    o += uk.stalactites(190, 290, 24, r, "#a0a0b8", 4, (22, 38), lit="#fff0e8")
    o += uk.stalactites(100, 140, 20, r, "#a0a0b8", 3, (10, 18), lit="#fff0e8")
    return o


def back_wall(r):
    wall = [(0, 18), (84, 16), (120, 26), (180, 18), (250, 28), (320, 20), (320, 156), (0, 156)]
    o = uk.masses(wall, 58, 15, STONE, r, LIGHTS, stretch=1.5, crevice="#2a2838")
    # the chasm's crack runs on up the wall, narrowing
    o.append(path_("M150,156 L152,130 L158,112 L156,94 L162,74 L160,60 L163,62 L166,78 L162,96 L168,114 L172,132 "
                   "L178,156 Z", "#0c0a12", 'filter="url(#rough)"'))
    # green-grey lichen and moss where the river's spray reaches
    rr = random.Random(8)
    for _ in range(40):
        x, y = rr.uniform(0, 320), rr.uniform(112, 150)
        o.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rr.uniform(2, 6):.1f}" ry="{rr.uniform(1, 2.5):.1f}" '
                 f'fill="{rr.choice(["#4a7a5a", "#5a8a6a", "#3a6a58"])}" opacity="{rr.uniform(0.3, 0.6):.2f}" filter="url(#rough)"/>')
    # a spider's web in the corner above the passage
    for k in range(5):
        o.append(f'<path d="M320,{20 + k * 5} q-{10 + k * 4},{k * 2} -{14 + k * 6},{-2 + k * 8}" stroke="#c0c0c8" '
                 f'stroke-width="0.4" fill="none" opacity="0.5"/>')
    for k in range(4):
        o.append(f'<path d="M320,20 l-{8 + k * 8},{14 + k * 6}" stroke="#c0c0c8" stroke-width="0.4" opacity="0.5"/>')
    # hollows in the rock, damp seeping down and shining
    for x, y, l in ((150, 30, 64), (234, 88, 52), (206, 26, 36), (112, 26, 44), (268, 40, 40)):
        o.append(f'<path d="M{x},{y} q3,{l / 2} -1,{l}" stroke="#3a4e66" stroke-width="3" fill="none" opacity="0.7"/>')
    # the wall's foot: a dark seam and fallen stones
    o.append(uk.vgradient(0, 140, 320, 16, [(0, "#000000", 0), (1, "#000000", 0.5)]))
    for _ in range(18):
        x = r.choice([r.uniform(4, 126), r.uniform(200, 280)])
        o += uk.boulder(x, r.uniform(150, 154), r.uniform(4, 9), r.uniform(3, 5), "#7a7080", r)
    return o


def shaft(r):
    """The hole up to the barn: a ragged throat in the roof with the barn's dim
    light at the top, an old prop and lintel of timber under it, the rungs
    climbing into it."""
    hole = jagged([(36, 0), (84, 0), (82, 8), (76, 20), (60, 26), (44, 22), (38, 10)], r, 1.4, 4)
    o = [uk.clip("shafthole", poly(hole, "#000")), poly(hole, "#0e0a0a"), '<g clip-path="url(#shafthole)">']
    o.append('<ellipse cx="60" cy="2" rx="16" ry="9" fill="#6a5440" filter="url(#blur1)"/>')
    o.append('<ellipse cx="60" cy="0" rx="9" ry="4" fill="#c8aa80" filter="url(#blur1)"/>')
    o.append('<path d="M44,6 l8,-6 M70,0 l6,8" stroke="#3a2a1c" stroke-width="2"/>')
    o.append('</g>')
    o.append(path_("M36,0 L84,0 L82,8 L76,20 L60,26 L44,22 L38,10 Z", "none", 'stroke="#0a0810" stroke-width="1.2"'))
    o.append('<rect x="78" y="14" width="5" height="138" fill="#8a5e3a" filter="url(#vgrain)" stroke="#1a100a" stroke-width="0.6"/>')
    o.append('<rect x="78" y="14" width="1.6" height="138" fill="#d8aa78" opacity="0.6"/>')
    o.append('<path d="M70,14 l14,-3 l1,4 l-14,3 Z" fill="#9a6c42" stroke="#1a100a" stroke-width="0.5"/>')
    o += uk.rungs(58, 22, 150, step=9.5, width=12, colour="#7a6a68", lit="#f0c890")
    o.append('<path d="M82,151 q-9,-3 -11,1 q4,4 13,2 q-11,-1 -10,-4 q8,-2 11,2" fill="none" stroke="#b89868" stroke-width="1.2"/>')
    return o


def old_bridge():
    """The posts of a rope bridge that is long gone, its frayed ends hanging into the chasm."""
    o = []
    for x, y, hang in ((126, 152, 1), (198, 152, -1)):
        o.append(f'<rect x="{x - 2}" y="{y - 16}" width="4" height="17" fill="#7a5234" filter="url(#vgrain)" '
                 f'stroke="#1a100a" stroke-width="0.6"/>')
        o.append(f'<rect x="{x - 2}" y="{y - 16}" width="1.2" height="17" fill="#e0b080" opacity="0.5"/>')
        o.append(f'<path d="M{x - 2.5},{y - 16} h5 v-1.5 h-5 Z" fill="#5a3a24"/>')
        o.append(f'<path d="M{x},{y - 12} q{hang * 6},4 {hang * 9},18 q{hang * 1},6 {-hang * 1},12" stroke="#a08050" '
                 f'stroke-width="1" fill="none"/>')
        o.append(f'<path d="M{x + hang * 8},{y + 17} l{hang * 1.5},3 M{x + hang * 8},{y + 17} l{-hang * 1},3" stroke="#a08050" '
                 f'stroke-width="0.6"/>')
    return o


def floor_ledges(r):
    o = []
    near = [(0, 150), (40, 148), (100, 151), (134, 146)] + LEFT_RIM[1:] + [(100, 224), (40, 226), (0, 222)]
    far = list(reversed(RIGHT_RIM)) + [(190, 146), (240, 149), (284, 146), (320, 150), (320, 224), (250, 226)]
    for ps, light in ((near, (30, 110)), (far, (270, 110))):
        o += uk.masses(jagged(ps, r, 1.0, 6), 90, 40, FLOOR, r, light, stretch=3.6, form=0.3, lit="#fff0dc",
                       vary=0.1, crevice="#5a5058")
    o.append(uk.vgradient(0, 146, 320, 8, [(0, "#000000", 0.55), (1, "#000000", 0)]))
    # mushrooms pale in the damp by the wall's foot
    for x, y in ((108, 156), (112, 157), (226, 155), (232, 156), (229, 154)):
        o.append(f'<path d="M{x},{y} v-2.5" stroke="#e8e0d0" stroke-width="0.8"/>')
        o.append(f'<path d="M{x - 2},{y - 2.2} q2,-2.6 4,0 Z" fill="#e8c890" stroke="#4a3020" stroke-width="0.3"/>')
    for _ in range(44):
        x = r.choice([r.uniform(4, 126), r.uniform(200, 316)])
        y = r.uniform(156, 218)
        o.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{r.uniform(0.8, 2):.1f}" ry="{r.uniform(0.5, 1.1):.1f}" '
                 f'fill="{mix(FLOOR, "#f0e8e0", r.uniform(0.1, 0.4))}" stroke="#2a2230" stroke-width="0.3"/>')
    # the front lip where the ledges drop into the river
    for x0, x1 in ((0, 131), (196, 320)):
        o.append(poly(jagged([(x0, 221), (x1, 223), (x1, 231), (x0, 230)], r, 0.8, 5), "#4a4250",
                      'filter="url(#stone)"'))
        o.append(f'<path d="M{x0},221.5 L{x1},223.5" stroke="#f0e0d0" stroke-width="0.7" opacity="0.6"/>')
    # the kerchief's rock, half in the water
    o += uk.boulder(76, 225, 24, 12, "#9a90a0", r)
    # a fallen seeker's rusty helmet and a bone by the passage: the way on is not safe
    o.append(path_("M254,206 q0,-8 8,-8 q8,0 8,8 Z", "#a8784c", 'stroke="#1a100c" stroke-width="0.6"'))
    o.append('<path d="M256,204 q2,-5 6,-5" stroke="#f0c890" stroke-width="0.6" fill="none"/>')
    o.append('<path d="M262,198 v-4" stroke="#6a4a34" stroke-width="1"/>')
    o.append('<path d="M240,212 l10,-2" stroke="#f0e8d8" stroke-width="1.6" stroke-linecap="round"/>')
    o.append('<circle cx="240" cy="212" r="1.2" fill="#f0e8d8"/><circle cx="250" cy="210" r="1.2" fill="#f0e8d8"/>')
    return o


def passage(r):
    """The passage down to the labyrinth: a black mouth in the right wall, the floor
    sloping into it, the lantern on its peg at the mouth."""
    mouth = jagged([(284, 212), (280, 170), (284, 120), (292, 90), (306, 74), (320, 70), (320, 214)], r, 1.5, 5)
    o = [poly(mouth, "#6a6078", 'filter="url(#stone)"')]
    inner = jagged([(292, 210), (290, 168), (294, 124), (300, 98), (310, 84), (320, 82), (320, 212)], r, 1.0, 4)
    o.append(poly(inner, DEEP))
    for k in range(5):
        y = 206 - k * 6
        o.append(f'<path d="M{293 + k * 2},{y} h{22 - k * 3}" stroke="#8a8090" stroke-width="1" opacity="{0.8 - k * 0.15:.2f}"/>')
    o.append(uk.hgradient(290, 80, 30, 134, [(0, "#000000", 0), (1, "#000000", 0.7)]))
    o.append('<path d="M276,88 l6,-1" stroke="#3a3034" stroke-width="1.6"/>')
    o += uk.lantern(281, 87, scale=1.1)
    return o


def torch_bracket(r):
    o = [poly(jagged([(18, 96), (28, 94), (30, 106), (20, 108)], r, 0.6, 3), "#3a3444")]
    o += uk.torch(24, 88, 0)
    o.append('<path d="M22,70 q-4,-14 2,-30 q6,-10 0,-24" stroke="#4a4450" stroke-width="5" fill="none" '
             'opacity="0.35" filter="url(#smoke)"/>')
    return o


# ------------------------------------------------------------------ the chasm and the board
def chasm_shape():
    return LEFT_RIM + list(reversed(RIGHT_RIM))


def chasm(board):
    """The crack through the ledge: its left face catching the torch and its right
    face in shadow fall in broken steps to a narrow black slit; with `board`, a
    plank laid across it."""
    rr = random.Random(11)
    o = [poly(chasm_shape(), DEEP)]
    steps = ((7, -6, "#8a7a88", "#5a5060"), (14, -12, "#5a4e5c", "#3a3240"), (19, -17, "#342c3a", "#1e1824"))
    for k, (shift_l, shift_r, col_l, col_r) in enumerate(steps):
        left = [(x + k * 7, y + k * 3) for x, y in LEFT_RIM]
        left = left + [(x + shift_l, y + 4 + k * 3) for x, y in reversed(LEFT_RIM)]
        o.append(poly(jagged(left, rr, 0.8, 4), col_l, 'filter="url(#stone)"'))
        right = [(x - k * 6, y + k * 3) for x, y in RIGHT_RIM]
        right = right + [(x + shift_r, y + 4 + k * 3) for x, y in reversed(RIGHT_RIM)]
        o.append(poly(jagged(right, rr, 0.8, 4), col_r, 'filter="url(#stone)"'))
    for k in range(9):
        y = 150 + k * 10
        o.append(f'<path d="M{136 + rr.uniform(0, 6):.1f},{y:.1f} l{rr.uniform(5, 10):.1f},{rr.uniform(2, 5):.1f}" '
                 f'stroke="#100c14" stroke-width="0.6"/>')
        o.append(f'<path d="M{186 - rr.uniform(0, 6):.1f},{y + 4:.1f} l{-rr.uniform(4, 8):.1f},{rr.uniform(2, 5):.1f}" '
                 f'stroke="#04030a" stroke-width="0.6"/>')
    o.append(uk.vgradient(136, 146, 56, 40, [(0, "#000000", 0.75), (1, "#000000", 0)]))
    for rim, col in ((LEFT_RIM, "#fff0e0"), (RIGHT_RIM, "#c0b0b8")):
        d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in rim)
        o.append(f'<path d="{d}" stroke="#060408" stroke-width="1.8" fill="none"/>')
        o.append(f'<path d="{d}" stroke="{col}" stroke-width="0.7" fill="none" opacity="0.8" transform="translate(-1,0)"/>')
    if board:
        o += plank()
    return o


def plank():
    """A rough board across the chasm at the ledges' middle depth, its near edge
    in shadow, its shadow on the far rim."""
    top = [(122, 182), (206, 180), (208, 192), (124, 195)]
    o = [poly(top, "#c08a50", 'filter="url(#grain)" stroke="#2a180c" stroke-width="0.7"')]
    o.append(poly([(124, 195), (208, 192), (208, 195.5), (124, 198.5)], "#5a3820"))
    o.append('<path d="M124,185.5 L206,183.5" stroke="#f0c890" stroke-width="0.6" opacity="0.7"/>')
    o.append('<path d="M128,191 L204,189" stroke="#6a4424" stroke-width="0.5" opacity="0.7"/>')
    for x, y in ((128, 188), (202, 186)):
        o.append(f'<circle cx="{x}" cy="{y}" r="0.7" fill="#1a1010"/>')
    o.append('<path d="M190,196 L208,195.5 L206,199 L192,200 Z" fill="#0a0810" opacity="0.6"/>')
    return o


# ------------------------------------------------------------------ water, rocks, kerchief
def river(frame):
    """The river along the front, rushing from right to left, and its foam far down
    in the chasm (both painted in the water's own bright colours: the light map
    darkens them, the glints stay)."""
    o = uk.water(0, 227, 320, 240, random.Random(5), deep="#1a5a6a", mid="#4aa0b0", lit="#d0ffff",
                 foam="#ffffff", frame=frame, flow=-1.0, streaks=150)
    rr = random.Random(40 + frame)
    for x0, x1 in ((0, 132), (196, 320)):
        for _ in range(30):
            x = rr.uniform(x0, x1)
            o.append(f'<ellipse cx="{x:.1f}" cy="{rr.uniform(227, 230):.1f}" rx="{rr.uniform(1.5, 4):.1f}" ry="0.8" '
                     f'fill="#ffffff" opacity="{rr.uniform(0.4, 0.9):.2f}"/>')
    slit = [(156, 212), (170, 211), (176, 236), (150, 236)]
    o.append(poly(slit, "#143a48"))
    for _ in range(22):
        y = rr.uniform(213, 235)
        t = (y - 212) / 24
        x = rr.uniform(157 - 6 * t, 169 + 6 * t)
        o.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rr.uniform(0.6, 2.2):.1f}" ry="{rr.uniform(0.3, 0.8):.1f}" '
                 f'fill="{rr.choice(["#d8f4f4", "#8ad0e0", "#ffffff"])}" opacity="{rr.uniform(0.5, 0.95):.2f}"/>')
    return o


def river_glints(frame):
    """Torch and lantern light caught on the running water."""
    rr = random.Random(70 + frame)
    o = []
    for cx, col in ((40, "#ffd090"), (262, "#ffe0a0"), (163, "#c0f0ff")):
        for _ in range(14):
            x = cx + rr.uniform(-30, 30) - frame * 3
            y = rr.uniform(229, 239)
            o.append(f'<path d="M{x:.1f},{y:.1f} h{rr.uniform(1.5, 4):.1f}" stroke="{col}" stroke-width="0.7" '
                     f'opacity="{rr.uniform(0.4, 0.9):.2f}"/>')
    return o


def front_rocks():
    rr = random.Random(23)
    o = []
    for cx, cy, w, h in ((10, 226, 34, 30), (30, 236, 30, 18), (-2, 210, 20, 30), (300, 226, 40, 28),
                         (318, 208, 16, 30), (280, 236, 26, 12), (226, 234, 14, 8)):
        o += uk.boulder(cx, cy, w, h, "#6a6276", rr, lit="#e0d0c8")
    o += uk.wet_shine([(0, 214), (44, 238)], rr, 8)
    o += uk.wet_shine([(272, 214), (320, 238)], rr, 8)
    return o


def kerchief():
    """The Princess's kerchief caught on the rock: white linen with a red border
    and embroidery, one corner trailing in the water."""
    return [path_("M64,219 L74,214 L84,216 L82,222 L78,226 L70,224 L63,223 Z", "#fffaf2",
                  'stroke="#6a2020" stroke-width="0.6"'),
            path_("M64,219 L74,214 L84,216", "none", 'stroke="#e02828" stroke-width="1.4"'),
            path_("M82,222 L78,226 L70,224", "none", 'stroke="#e02828" stroke-width="1.2"'),
            '<circle cx="74" cy="219" r="1.4" fill="#f03030"/><circle cx="74" cy="219" r="0.6" fill="#ffd040"/>',
            '<path d="M68,220 l2,-1 M78,219 l2,1" stroke="#3a6ad0" stroke-width="0.6"/>',
            path_("M63,223 q-2,2 -1,4 l3,-1 Z", "#f0e8e0", 'opacity="0.9"')]


# ------------------------------------------------------------------ light
def light():
    return uk.lightmap("#1e2240", [
        uk.pool(24, 92, 150, "#ffa050", 1.0, squash=0.85),
        uk.pool(50, 190, 120, "#ffb878", 0.85, squash=0.45),
        uk.pool(281, 100, 120, "#ffd090", 0.95, squash=0.9),
        uk.pool(256, 190, 100, "#ffc890", 0.8, squash=0.45),
        uk.pool(160, 186, 70, "#b89080", 0.5, squash=0.5),
        uk.pool(58, 40, 70, "#e0d0b0", 0.8, squash=2.0),
        uk.pool(160, 238, 220, "#5aa0c0", 0.8, squash=0.22),
        uk.pool(164, 226, 40, "#5aa0c0", 0.6, squash=0.6),
    ])


def emissive(frame=0):
    """What shines by itself: the flame, the lantern, the glints on the water."""
    o = uk.flame(24, 89, 11, frame)
    o.append('<rect x="277.6" y="95.7" width="7.7" height="8.8" fill="#ffe8a0"/>')
    o.append('<circle cx="281.5" cy="99.6" r="1.8" fill="#fffbe8"/>')
    o += river_glints(frame)
    o.append(uk.glow(24, 82, 34, "#ffb060", 0.55))
    o.append(uk.glow(281, 99, 26, "#ffd890", 0.5))
    return o


def scene(board=False, kerchief_there=False, frame=0):
    r = random.Random(1996)
    body = ceiling(r) + back_wall(r) + hanging_rock(r) + shaft(r) + floor_ledges(r) + passage(r) + torch_bracket(r)
    body += chasm(board) + old_bridge()
    if kerchief_there:
        body += kerchief()
    body += river(frame) + front_rocks()
    return body + light() + emissive(frame)


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        rd = uk.Renderer(work)
        base = rd.render(scene())
        pieces = {
            "cave": [uk.whole(base)],
            "chasm": [uk.cut("chasm", rd.render(scene(board=b)), rd.mask(chasm(b)), RECTS["chasm"])
                      for b in (False, True)],
            "kerchief": [uk.cut("kerchief", rd.render(scene(kerchief_there=True)), rd.mask(kerchief()),
                                RECTS["kerchief"]), uk.empty(RECTS["kerchief"])],
            "water": [uk.cut("water", rd.render(scene(frame=f)), rd.mask(river(f)), RECTS["water"])
                      for f in range(3)],
            "rocks": [uk.cut("rocks", base, rd.mask(front_rocks()), RECTS["rocks"])],
        }
        for name, frames in pieces.items():
            uk.save_frames(out, name, frames)
        if "--preview" in argv:
            order = ["cave", "chasm", "kerchief", "water", "rocks"]
            state = {"chasm": 1, "kerchief": 0}
            canvas = uk.compose([(RECTS[n], pieces[n][state.get(n, 0)]) for n in order])
            uk.preview(canvas, argv[argv.index("--preview") + 1],
                       heroes=[(54, 163, "MD"), (166, 186, "MR"), (250, 200, "ML")])


if __name__ == "__main__":
    main(sys.argv)
