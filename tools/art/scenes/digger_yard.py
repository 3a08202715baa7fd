#!/usr/bin/python3
"""Paints the digger's yard (RES00.VOL / SZ12.SZN): a small yard behind the wattle
fences on the same afternoon as the market. The digger's hut at the right, the
gap to the boy's yard at the left, the lane to the street at the front; in the
middle a deep square pit lined with boards, a windlass over it with no rope
(and, once the hero has brought it, a ladder standing in it); a heap of fresh
clay with a spade in it in front. The digger: clay from head to foot, a short
beard, standing, wiping his brow, and climbing out of the pit.
usage: digger_yard.py OUTDIR [--whole PNG]"""
import sys

import town_kit as tk
import townsfolk_kit as tf
from town_kit import lerp, mix, poly
from townsfolk_kit import Arm, TownPose, rad

RECTS = tk.rects("RES00.VOL", "SZ12.SZN")
ms = tk.ms
FENCE_TOP, FENCE_FOOT = 70.0, 100.0
BACK_RIM, FRONT_RIM = 108.0, 150.0            # the pit's far and near edges
BACK_X, FRONT_X = (126.0, 204.0), (112.0, 218.0)


def beyond():
    o = tk.sky(90, clouds=((90, 18, 0.9, 61), (230, 30, 0.7, 62)), birds=((180, 20), (186, 17)))
    o.append('<g filter="url(#haze)">')
    o += tk.treeline(66, 63, height=4)
    o += tk.tree_blobs(((40, 60, 10), (70, 56, 12), (160, 58, 9), (280, 54, 12)), haze=0.35)
    for gx, gy, gw, col in ((120, 58, 30, "#8a7a80"), (200, 60, 26, "#7a8a7a")):
        o.append(poly([(gx - gw / 2, gy + 10), (gx, gy), (gx + gw / 2, gy + 10)], mix(col, tk.HAZE, 0.35)))
        o.append(f'<rect x="{gx-gw/2+2}" y="{gy+10}" width="{gw-4}" height="8" fill="{mix("#b89a7a", tk.HAZE, 0.4)}"/>')
    o.append('</g>')
    return o


def fences():
    """Wattle fences round the yard; the one at the left broken down into a gap."""
    o = [poly([(-2, 78), (40, 78), (40, 102), (-2, 102)], "#9aa060")]   # the boy's yard through the gap
    o += tk.grass(-2, 40, 100, 14, 72, height=4, spread=4)
    o += tk.wattle(30, 250, FENCE_TOP, FENCE_FOOT, 64)
    o += tk.wattle(-4, 10, FENCE_TOP + 4, FENCE_FOOT + 4, 65)
    o.append('<path d="M10,100 L22,96 M14,92 L28,90" stroke="#8a6a40" stroke-width="2" opacity="0.8"/>')  # the gap's broken withies
    return o


def hut():
    """The digger's hut at the right: grey logs, a low door, tools against the wall."""
    o = []
    x0, x1, ye, yb = 244.0, 330.0, 40.0, 112.0
    roof = [(x0 - 10, ye + 2), (x0 + 8, 10), (x1, 10), (x1, ye + 2)]
    o += ms.planks(roof, 7, "#6e686c", dirn="s", line="#2e2a2e", hl="#e8e0e8")
    rnd = tk.rnd(74)
    for _ in range(50):
        t, u = rnd.uniform(0, 1), rnd.uniform(0.05, 0.95)
        x = lerp(lerp(x0 + 8, x0 - 10, u), x1, t)
        o.append(f'<rect x="{x:.1f}" y="{lerp(10, ye + 2, u):.1f}" width="{rnd.uniform(3,6):.1f}" height="0.8" '
                 f'fill="{rnd.choice(["#4a4448", "#9a9498", "#3a3438"])}" opacity="0.7"/>')
    o.append(poly(roof, "url(#cylL)", 'opacity="0.25"'))
    o += ms.log_wall_front(x0, x1, ye, yb, 4.2, "#9a8a78", "#5a5048", endlit="#c8b8a4")
    o.append(f'<rect x="{x0-6}" y="{ye-2}" width="{x1-x0+8}" height="3.5" fill="#4a4044"/>')
    o += tk.plank_door(270, 70, 18, yb - 70 - 2, base="#6a5444", n=3)
    o.append('<rect x="266" y="110" width="26" height="3" fill="#4a3a30"/>')
    o.append('<line x1="298" y1="110" x2="306" y2="72" stroke="#7a5a3a" stroke-width="1.4"/>')     # a pick against the wall
    o.append('<path d="M300,74 q6,-4 12,0" stroke="#6a6a78" stroke-width="1.6" fill="none"/>')
    o += ms.bucket(252, 112, 10, 9)
    return o


def ground():
    o = tk.dirt(FENCE_FOOT - 4, 66)
    o.append(poly([(0, 104), (320, 104), (320, 118), (0, 122)], "#6a7a36", 'opacity="0.5" filter="url(#mud)"'))
    o += tk.grass(0, 320, 106, 70, 67, height=5, spread=12)
    # Clay spilled round the pit and trodden toward the lane and the heap.
    o.append(poly([(96, 156), (112, 146), (218, 146), (236, 160), (200, 176), (120, 176)], "#b8764a",
                  'opacity="0.5" filter="url(#mud)"'))
    o.append(poly([(40, 190), (100, 168), (130, 176), (90, 200)], "#b8764a", 'opacity="0.4" filter="url(#mud)"'))
    o.append(poly([(120, 240), (140, 176), (200, 176), (214, 240)], "#e0c090", 'opacity="0.25" filter="url(#blur4)"'))
    # The digger's dinner on a stump: a jug and a loaf in a cloth.
    o += tk.shadow_ellipse(268, 214, 16, 3, 0.45)
    o.append('<path d="M256,214 v-14 h24 v14 Z" fill="#7a5a3a" stroke="#2a1a10" stroke-width="0.6" filter="url(#grain)"/>')
    o.append('<ellipse cx="268" cy="200" rx="12" ry="3" fill="#c8a070" stroke="#2a1a10" stroke-width="0.5"/>')
    o.append('<ellipse cx="268" cy="200" rx="7" ry="1.6" fill="none" stroke="#8a6040" stroke-width="0.4"/>')
    o.append('<path d="M259,199 q0,-10 5,-11 h2 q5,1 5,11 Z" fill="#a86a40" stroke="#3a2014" stroke-width="0.5"/>')
    o.append('<path d="M270,199 q4,-6 9,0 Z" fill="#d8a860" stroke="#5a3a1a" stroke-width="0.5"/>')
    o.append('<path d="M268,200 l10,-1 l3,3 l-12,1 Z" fill="#e8e0d0" opacity="0.9"/>')
    o += tk.stones(230, 320, 170, 200, 14, 73, size=2.2)
    for (x, y, k) in ((20, 118, 1.0), (236, 116, 0.9), (300, 150, 1.2), (284, 236, 1.4), (230, 232, 1.0)):
        o += tk.weeds(x, y, int(x) + 3, scale=k)
    o += tk.grass(220, 320, 200, 40, 68, height=6, spread=40)
    o += tk.stones(0, 320, 120, 236, 24, 69)
    o += tk.flowers(0, 240, 104, 116, 12, 70)
    # A stack of boards for lining the pit, lying by it.
    for k in range(3):
        y = 128 - k * 2.2
        o.append(poly([(226, y + 6), (286, y), (287, y + 2.4), (227, y + 8.4)], mix("#b08a5e", "#6a5038", k * 0.25),
                      'stroke="#2a1e14" stroke-width="0.4" filter="url(#grain)"'))
    o += tk.light_pool(170, 190, 120, 30, 0.3)
    o.append('<rect x="0" y="150" width="320" height="90" fill="url(#vignette)"/>')
    return o


def windlass():
    """Two posts and a log drum over the pit: no rope on it."""
    o = []
    for px in (112.0, 216.0):
        o.append(f'<rect x="{px}" y="64" width="5" height="{BACK_RIM + 14 - 64}" fill="#6a5038" stroke="#2a1a10" stroke-width="0.5" filter="url(#grain)"/>')
        o.append(f'<rect x="{px}" y="64" width="1.6" height="{BACK_RIM + 14 - 64}" fill="#d8b888" opacity="0.5"/>')
    o.append('<rect x="112" y="68" width="109" height="8" rx="4" fill="#8a6a48" stroke="#2a1a10" stroke-width="0.5" filter="url(#grain)"/>')
    o.append('<line x1="116" y1="70" x2="218" y2="70" stroke="#e0c098" stroke-width="0.6" opacity="0.6"/>')
    o.append('<path d="M221,72 h6 v10 h5" fill="none" stroke="#4a4a54" stroke-width="1.6"/>')
    return o


def yard_picture():
    return beyond() + fences() + hut() + ground() + windlass()


# ---- The pit -----------------------------------------------------------------------------------------

def pit(ladder):
    (bl, br), (fl, fr) = BACK_X, FRONT_X
    o = [poly([(fl, FRONT_RIM), (bl, BACK_RIM), (br, BACK_RIM), (fr, FRONT_RIM)], "#0a0606")]
    # The far inner wall lined with boards, going down into the dark.
    o.append('<linearGradient id="pitwall" x1="0" y1="108" x2="0" y2="150" gradientUnits="userSpaceOnUse">'
             '<stop offset="0" stop-color="#6a4e34"/><stop offset="1" stop-color="#0a0606"/></linearGradient>')
    o.append(poly([(bl + 4, BACK_RIM + 1), (br - 4, BACK_RIM + 1), (br - 10, 146), (bl + 10, 146)], "url(#pitwall)"))
    for k in range(1, 9):
        x = lerp(bl + 4, br - 4, k / 9)
        o.append(f'<line x1="{x:.1f}" y1="{BACK_RIM+1}" x2="{lerp(bl+10, br-10, k/9):.1f}" y2="140" stroke="#1a100a" stroke-width="0.6"/>')
    o.append(poly([(fl, FRONT_RIM), (bl, BACK_RIM), (bl + 4, BACK_RIM + 1), (bl + 10, 146)], "#2a1a10", 'opacity="0.8"'))
    o.append(poly([(fr, FRONT_RIM), (br, BACK_RIM), (br - 4, BACK_RIM + 1), (br - 10, 146)], "#1a100a", 'opacity="0.8"'))
    if ladder:
        for x0 in (150.0, 168.0):   # the rails, from deep down to above the rim
            o.append(f'<line x1="{x0-4}" y1="150" x2="{x0}" y2="90" stroke="#2a1a10" stroke-width="3"/>')
            o.append(f'<line x1="{x0-4}" y1="150" x2="{x0}" y2="90" stroke="#b08a5e" stroke-width="1.8"/>')
        for k in range(9):
            y = 94 + k * 6.5
            t = (y - 90) / 60
            o.append(f'<line x1="{150 - 4*t:.1f}" y1="{y:.1f}" x2="{168 - 4*t:.1f}" y2="{y:.1f}" stroke="#8a6a48" stroke-width="1.4"/>')
        o.append('<rect x="140" y="128" width="40" height="22" fill="#0a0606" opacity="0.55"/>')   # the dark swallows its foot
    # The boarded rim round the mouth, clay on it.
    for (a, b, w, c) in (((fl - 4, FRONT_RIM + 1), (fr + 4, FRONT_RIM + 1), 4.4, "#9a7a58"),
                         ((bl - 2, BACK_RIM - 1), (br + 2, BACK_RIM - 1), 3, "#7a5e44"),
                         ((fl - 3, FRONT_RIM), (bl - 2, BACK_RIM), 3, "#6a5038"),
                         ((fr + 3, FRONT_RIM), (br + 2, BACK_RIM), 3, "#5a4232")):
        o.append(f'<line x1="{a[0]}" y1="{a[1]}" x2="{b[0]}" y2="{b[1]}" stroke="#2a1a10" stroke-width="{w+1.2}"/>')
        o.append(f'<line x1="{a[0]}" y1="{a[1]}" x2="{b[0]}" y2="{b[1]}" stroke="{c}" stroke-width="{w}"/>')
    o.append(f'<line x1="{fl-2}" y1="{FRONT_RIM-0.6}" x2="{fr+2}" y2="{FRONT_RIM-0.6}" stroke="#e0c098" stroke-width="0.7" opacity="0.7"/>')
    o.append('<ellipse cx="136" cy="151" rx="8" ry="1.6" fill="#b8764a"/>')
    o.append('<ellipse cx="196" cy="107" rx="6" ry="1.2" fill="#b8764a"/>')
    return o


def clay_heap():
    """The heap of fresh clay in front at the left, lumps of it fallen round, the
    spade stuck in it."""
    o = tk.shadow_ellipse(46, 238, 52, 5, 0.5)
    lumps = ((10, 226, 26, 18), (44, 214, 30, 28), (78, 228, 22, 14), (30, 236, 34, 12), (62, 236, 28, 10))
    for (cx, cy, rx, ry) in lumps:
        o.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#a85e36" stroke="#5a2e18" stroke-width="0.8" filter="url(#grain)"/>')
    for (cx, cy, rx, ry) in lumps:   # their lit tops
        o.append(f'<ellipse cx="{cx-rx*0.2:.1f}" cy="{cy-ry*0.45:.1f}" rx="{rx*0.6:.1f}" ry="{ry*0.35:.1f}" fill="#d8905a" opacity="0.7"/>')
    o.append('<rect x="0" y="222" width="104" height="18" fill="#3a1a10" opacity="0.25"/>')
    rnd = tk.rnd(71)
    for _ in range(22):   # clods and spade cuts
        x, y = rnd.uniform(0, 100), rnd.uniform(192, 238)
        o.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rnd.uniform(1.5,3):.1f}" ry="{rnd.uniform(0.8,1.6):.1f}" '
                 f'fill="{rnd.choice(["#c87a48", "#7a3a20", "#e0a070"])}" opacity="0.85"/>')
    # The spade: the blade in the clay, the handle up.
    o.append('<line x1="50" y1="196" x2="60" y2="166" stroke="#2a1a10" stroke-width="2.6"/>')
    o.append('<line x1="50" y1="196" x2="60" y2="166" stroke="#a88050" stroke-width="1.4"/>')
    o.append('<path d="M55,166 h9" stroke="#5a3e28" stroke-width="2"/>')
    o.append('<path d="M45,193 l10,3 l-3,10 l-9,-3 Z" fill="#9a9aa8" stroke="#3a3a48" stroke-width="0.5"/>')
    return o


PIECES = {
    "yard": lambda: [yard_picture()],
    "pit": lambda: [pit(False), pit(True)],
    "heap": lambda: [clay_heap()],
}


# ---- The digger ---------------------------------------------------------------------------------------

def digger():
    """The digger: clay from head to foot, a short beard, shirt sleeves rolled up."""
    return tf.person(dict(skin=tf.SKIN_TANNED, hair=tf.HAIR_BROWN, coat=tf.CLAY, trim=tf.RUST, legs=tf.CLAY,
                          boots=tf.BROWN), clothes="tunic", beard="short", cell=(28, 56), feet=(14.0, 53.6))


WIPE = {"L": Arm(rad(8), rad(12)), "R": Arm(rad(150), rad(110), rad(-10))}


def digger_set():
    """Standing; wiping his brow; climbing out: his head over the rim, then his chest."""
    fig = digger()
    poses = [TownPose(), TownPose(arms=WIPE),
             TownPose(lift=-34.0, arms={"L": Arm(rad(160), rad(20)), "R": Arm(rad(160), rad(20))}),
             TownPose(lift=-18.0, arms={"L": Arm(rad(100), rad(40)), "R": Arm(rad(110), rad(30))})]
    return [tf.to_rgba(tf.render(fig, "D", p)) for p in poses]


def main(argv):
    out = argv[1]
    whole = argv[argv.index("--whole") + 1] if "--whole" in argv else None
    tk.paint(out, RECTS, {name: make() for name, make in PIECES.items()}, back="yard", whole=whole)
    tk.save_strip(out, "DGA", digger_set())


if __name__ == "__main__":
    main(sys.argv)
