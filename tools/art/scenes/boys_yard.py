#!/usr/bin/python3
"""Paints the boy's yard (RES00.VOL / SZ09.SZN): a neglected yard behind the
drinking-house street on the same afternoon as the market. The boy's log house
at the left with the woodpile before it; the grey back fence with a gap broken
in it (the digger's clay heap showing through), weeds and burdock along it; the
old well in the middle under its little shingled roof, a windlass with no rope,
its lid chained and padlocked (and open on the dark shaft with rungs going
down); the gate at the right standing open on the street; a broken cart in
front. The boy: straw hair, freckles, a linen shirt, bare feet, sitting on the
woodpile and swinging his legs.
usage: boys_yard.py OUTDIR [--whole PNG]"""
import math
import sys

import town_kit as tk
import townsfolk_kit as tf
from town_kit import lerp, mix, poly
from townsfolk_kit import TownPose, rad

RECTS = tk.rects("RES00.VOL", "SZ09.SZN")
ms = tk.ms
FENCE_TOP, FENCE_FOOT = 84.0, 124.0
GAP = (268.0, 296.0)          # the gap in the back fence
WELL_X = 198.0                # the well's middle
RIM_FRONT, RIM_BACK = 104.0, 96.0   # the front and back edges of the well's top
WELL_FOOT = 130.0
PILE = (6.0, 66.0, 121.0, 142.0)    # the woodpile: left, right, top (the boy's seat), foot


# ---- Far: sky, the town beyond, the digger's yard through the gap -------------------------------

def beyond():
    o = tk.sky(100, clouds=((60, 20, 0.8, 31), (250, 14, 1.0, 32), (170, 44, 0.5, 33)), birds=((120, 22), (127, 19)))
    o.append('<g filter="url(#haze)">')
    o += tk.treeline(76, 35, height=4)
    o += tk.tree_blobs(((128, 70, 10), (150, 66, 12), (262, 70, 9), (300, 68, 11)), haze=0.35)
    stone = mix("#efe0c8", tk.HAZE, 0.35)
    o.append(f'<rect x="236" y="40" width="10" height="40" fill="{stone}"/>')     # a far bell tower
    o += ms.drum(241, 30, 40, 7, body=stone)
    o += ms.onion(241, 31, 9, 12, "url(#gold)")
    for gx, gy, gw, col in ((112, 72, 26, "#8a7a80"), (288, 74, 30, "#7a8a7a")):
        o.append(poly([(gx - gw / 2, gy + 10), (gx, gy), (gx + gw / 2, gy + 10)], mix(col, tk.HAZE, 0.35)))
        o.append(f'<rect x="{gx-gw/2+2}" y="{gy+10}" width="{gw-4}" height="10" fill="{mix("#b89a7a", tk.HAZE, 0.4)}"/>')
    o.append('</g>')
    # The digger's yard behind the gap: trodden clay and a heap of it.
    o.append(f'<rect x="{GAP[0]-4}" y="96" width="{GAP[1]-GAP[0]+8}" height="{FENCE_FOOT-96}" fill="#c89868"/>')
    o.append('<path d="M266,118 q10,-18 22,-16 q10,2 12,16 Z" fill="#b06a40" filter="url(#grain)"/>')
    o.append('<path d="M272,110 q8,-8 14,-6" stroke="#e0a070" stroke-width="1" fill="none"/>')
    o.append('<line x1="292" y1="118" x2="296" y2="100" stroke="#6a4a30" stroke-width="1"/>')   # a spade's handle
    return o


# ---- The boy's house and the woodpile ---------------------------------------------------------------

def house():
    o = []
    x0, x1, ye, yb = -4.0, 96.0, 46.0, FENCE_FOOT + 2
    roof = [(x0 - 6, ye + 2), (x0 + 4, 14), (x1 - 6, 14), (x1 + 10, ye + 2)]
    o += ms.planks(roof, 8, "#6e686c", dirn="s", line="#2e2a2e", hl="#e8e0e8")
    rnd = tk.rnd(39)
    for _ in range(70):   # shingles of split boards, some darker, some lifted
        t, u = rnd.uniform(0, 1), rnd.uniform(0.05, 0.95)
        ya = lerp(14, ye + 2, u)
        x = lerp(lerp(x0 + 4, x0 - 6, u), lerp(x1 - 6, x1 + 10, u), t)
        o.append(f'<rect x="{x:.1f}" y="{ya:.1f}" width="{rnd.uniform(3,6):.1f}" height="0.8" '
                 f'fill="{rnd.choice(["#4a4448", "#9a9498", "#3a3438"])}" opacity="0.7"/>')
    o.append(poly(roof, "url(#cylL)", 'opacity="0.25"'))
    o.append(f'<ellipse cx="40" cy="30" rx="12" ry="4" fill="#6a7a3a" opacity="0.6" filter="url(#leafy)"/>')  # moss
    o += ms.log_wall_front(x0, x1, ye, yb, 4.2, "#9a8a78", "#5a5048", endlit="#c8b8a4")
    o.append(f'<rect x="{x0-4}" y="{ye-2}" width="{x1-x0+8}" height="3.5" fill="#4a4044"/>')
    o += ms.window(58, 62, 12, 14, frame="#e0d8c8", shutter="#7a5a3a", flower="#f0d040", scale=0.8)
    # A broken shutter hanging by one hinge, a torn sack in the window.
    o.append(poly([(72, 62), (80, 64), (78, 80), (71, 77)], "#6a4a30", 'stroke="#2a1a10" stroke-width="0.5"'))
    o.append(f'<rect x="{x1}" y="{ye}" width="3" height="{yb-ye}" fill="#3a3030"/>')
    return o


def woodpile():
    """Logs stacked before the house, their ends toward us; the boy's seat on top."""
    x0, x1, top, foot = PILE
    o = tk.shadow_ellipse((x0 + x1) / 2, foot + 1, (x1 - x0) / 2 + 6, 3, 0.45)
    o.append(f'<rect x="{x0}" y="{top}" width="{x1-x0}" height="{foot-top}" fill="#3a2a1e"/>')
    rnd = tk.rnd(41)
    rows = int((foot - top) / 4.2)
    for j in range(rows):
        y = foot - 2.2 - j * 4.2
        x = x0 + 2.2 + (j % 2) * 2
        while x < x1 - 1:
            rr = rnd.uniform(1.9, 2.3)
            c = mix("#d8b080", "#a07850", rnd.uniform(0, 0.6))
            o.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rr:.1f}" fill="{c}" stroke="#4a2e1e" stroke-width="0.4"/>')
            o.append(f'<circle cx="{x-0.5:.1f}" cy="{y-0.5:.1f}" r="{rr*0.4:.1f}" fill="none" stroke="#8a6040" stroke-width="0.3"/>')
            x += 4.2
    # The top of the pile: bark of the upper logs, lit by the sky.
    o.append(poly([(x0, top), (x0 + 4, top - 4), (x1 + 2, top - 4), (x1, top)], "#7a5a3a",
                  'stroke="#2a1a10" stroke-width="0.4" filter="url(#grain)"'))
    o.append(f'<line x1="{x0+4}" y1="{top-3.6}" x2="{x1+2}" y2="{top-3.6}" stroke="#d8b080" stroke-width="0.6" opacity="0.7"/>')
    # An axe stuck in a chopping block beside it, chips around.
    o.append('<path d="M72,142 v-8 h12 v8 Z" fill="#8a6440" stroke="#2a1a10" stroke-width="0.5"/>')
    o.append('<ellipse cx="78" cy="134" rx="6" ry="2" fill="#c8a070" stroke="#2a1a10" stroke-width="0.4"/>')
    o.append('<line x1="78" y1="133" x2="86" y2="122" stroke="#7a5a3a" stroke-width="1.3"/>')
    o.append('<path d="M75,134 l4,-5 l3,2 l-4,4 Z" fill="#a8a8b8" stroke="#3a3a48" stroke-width="0.4"/>')
    for k in range(8):
        cx, cy = 70 + rnd.uniform(0, 22), 142 + rnd.uniform(0, 6)
        o.append(f'<rect x="{cx:.1f}" y="{cy:.1f}" width="2" height="0.8" fill="#e0c090" transform="rotate({rnd.uniform(-40,40):.0f} {cx:.1f} {cy:.1f})"/>')
    return o


# ---- The back fence, the ground, the gate --------------------------------------------------------

def back_fence():
    o = []
    rnd = tk.rnd(43)
    x = 96.0
    while x < 304:
        w = rnd.uniform(4.4, 5.6)
        if GAP[0] - 2 < x < GAP[1]:      # the gap: two boards broken off short, the rest gone
            if x < GAP[0] + 6 or x > GAP[1] - 6:
                top = FENCE_FOOT - rnd.uniform(10, 16)
                o.append(poly([(x, FENCE_FOOT), (x, top + 2), (x + w * 0.4, top - 1), (x + w, top + 3), (x + w, FENCE_FOOT)],
                              "#8a8078", 'stroke="#2a2420" stroke-width="0.4"'))
            x += w + 0.3
            continue
        top = FENCE_TOP + rnd.uniform(-2, 3) + (3 if rnd.random() < 0.15 else 0)
        c = mix("#a89c90", "#5e5652", rnd.uniform(0, 0.5))
        lean = rnd.uniform(-0.8, 0.8)
        o.append(poly([(x, FENCE_FOOT), (x + lean, top + 2), (x + w / 2 + lean, top - 1), (x + w + lean, top + 2),
                       (x + w, FENCE_FOOT)], c, 'stroke="#2a2420" stroke-width="0.4" filter="url(#grain)"'))
        o.append(f'<rect x="{x+0.4:.1f}" y="{top+2:.1f}" width="{w*0.25:.1f}" height="{FENCE_FOOT-top-2:.1f}" fill="#fff0d8" opacity="0.2"/>')
        x += w + 0.3
    for y in (FENCE_TOP + 10, FENCE_FOOT - 10):   # the rails, broken at the gap
        o.append(f'<line x1="96" y1="{y}" x2="{GAP[0]-2}" y2="{y}" stroke="#3a302a" stroke-width="1.4" opacity="0.7"/>')
        o.append(f'<line x1="{GAP[1]+2}" y1="{y}" x2="304" y2="{y}" stroke="#3a302a" stroke-width="1.4" opacity="0.7"/>')
    o.append(f'<line x1="{GAP[0]-2}" y1="{FENCE_TOP+10}" x2="{GAP[0]+4}" y2="{FENCE_TOP+16}" stroke="#5a4a40" stroke-width="1.4"/>')
    return o


def gate():
    """The gate at the right: a capped post at the end of the back fence, its plank
    leaf swung wide open toward the yard; a roof of the street's houses beyond."""
    o = []
    o.append(poly([(292, 84), (308, 62), (330, 62), (330, 84)], mix("#8a7a80", tk.HAZE, 0.2)))   # a roof beyond
    o += ms.log_wall_front(300, 322, 84, FENCE_FOOT, 4.0, "#b89a78", "#6a5040", ends=False)
    o.append('<rect x="300" y="66" width="7" height="86" fill="#5a4636" stroke="#2a1e18" stroke-width="0.5" filter="url(#grain)"/>')
    o.append('<rect x="300" y="66" width="2.2" height="86" fill="#c8a880" opacity="0.5"/>')
    o.append('<path d="M297,67 h13 l-6.5,-6 Z" fill="#4a3a30" stroke="#2a1e18" stroke-width="0.4"/>')
    leaf = [(307, 78), (322, 84), (322, 170), (307, 150)]
    o += ms.planks(leaf, 3, "#7a6a5a", dirn="v", line="#2a2420")
    o.append(poly(leaf, "none", 'stroke="#2a1e18" stroke-width="0.7"'))
    o.append('<path d="M307,88 L322,96 M307,140 L322,158 M307,140 L322,96" stroke="#3a302a" stroke-width="1.6"/>')
    for y in (84, 144):
        o.append(f'<rect x="304" y="{y}" width="5" height="2" fill="#3a3a40"/>')   # hinges
    o += tk.shadow_ellipse(312, 160, 12, 3, 0.3)
    return o


def ground():
    o = tk.dirt(FENCE_FOOT - 2, 44)
    o.append(poly([(0, FENCE_FOOT), (320, FENCE_FOOT), (320, 150), (0, 152)], "#6a7a36", 'opacity="0.55" filter="url(#mud)"'))
    # A trodden path from the gate to the gap, and to the well.
    o.append(poly([(320, 150), (300, 140), (290, 128), (274, 124), (292, 124), (306, 134), (320, 142)], "#d8b888", 'opacity="0.5"'))
    o.append(poly([(160, 150), (180, 132), (218, 132), (250, 150), (320, 160), (320, 176), (140, 170)], "#d8b888", 'opacity="0.3"'))
    o += tk.grass(96, 320, FENCE_FOOT + 2, 90, 45, height=6, spread=16)
    for (x, y, k) in ((110, 130, 1.1), (146, 128, 0.9), (240, 132, 1.2), (256, 127, 0.8), (304, 132, 0.9), (96, 160, 0.8)):
        o += tk.weeds(x, y, int(x), scale=k)
    o += tk.grass(0, 320, 170, 60, 46, height=4, spread=60)
    o += tk.stones(80, 300, 150, 236, 26, 47)
    o += tk.flowers(96, 300, 126, 146, 16, 48)
    o += tk.puddle(110, 200, 16, 4, 49)
    # The front of the yard gone to weeds: burdock and nettles, a plank and a bucket
    # lying in the grass.
    o.append(poly([(0, 196), (60, 186), (110, 214), (96, 240), (0, 240)], "#5a7030", 'opacity="0.45" filter="url(#mud)"'))
    o.append(poly([(150, 230), (190, 214), (230, 222), (210, 240), (150, 240)], "#5a7030", 'opacity="0.35" filter="url(#mud)"'))
    o += tk.grass(0, 110, 214, 60, 54, height=7, spread=24)
    o += tk.grass(140, 220, 232, 30, 55, height=6, spread=8)
    for (x, y, k) in ((14, 226, 1.7), (52, 236, 1.4), (86, 222, 1.1), (170, 238, 1.2), (130, 176, 0.8)):
        o += tk.weeds(x, y, int(x) + 7, scale=k)
    o.append(poly([(120, 222), (176, 214), (177, 217), (121, 226)], "#8a6a48", 'stroke="#2a1a10" stroke-width="0.5" filter="url(#grain)"'))
    o.append('<line x1="121" y1="222.5" x2="176" y2="214.5" stroke="#e0c098" stroke-width="0.5" opacity="0.6"/>')
    o += ms.bucket(262, 170, 10, 8)
    o.append('<ellipse cx="262" cy="162" rx="5" ry="1.4" fill="#3a2214"/>')
    o += tk.flowers(0, 120, 196, 236, 14, 56)
    o += tk.light_pool(190, 178, 120, 30, 0.3)
    o.append('<rect x="0" y="150" width="320" height="90" fill="url(#vignette)"/>')
    o.append(poly([(0, 150), (100, 140), (110, 180), (0, 200)], "#3a2a5a", 'opacity="0.14" filter="url(#soft)"'))
    return o


def yard_picture():
    return beyond() + back_fence() + ground() + house() + gate() + woodpile()


# ---- The well -----------------------------------------------------------------------------------------

def well():
    """The log frame, the two posts, the windlass with no rope, the little roof."""
    o = tk.shadow_ellipse(WELL_X, WELL_FOOT + 1, 30, 3, 0.45)
    xl, xr = WELL_X - 22, WELL_X + 22
    # The frame's front: four logs with their ends showing.
    n = 4
    for k in range(n):
        y = RIM_FRONT + k * (WELL_FOOT - RIM_FRONT) / n
        h = (WELL_FOOT - RIM_FRONT) / n
        c = mix("#9a7a58", "#5a4232", 0.2 + 0.15 * (k % 2))
        o.append(f'<rect x="{xl}" y="{y:.1f}" width="{xr-xl}" height="{h:.1f}" rx="2" fill="{c}" stroke="#2a1a10" stroke-width="0.5" filter="url(#grain)"/>')
        o.append(f'<line x1="{xl+2}" y1="{y+1:.1f}" x2="{xr-2}" y2="{y+1:.1f}" stroke="#e0c098" stroke-width="0.6" opacity="0.6"/>')
        for ex in (xl - 2, xr + 2):
            o.append(f'<ellipse cx="{ex}" cy="{y+h/2:.1f}" rx="2.4" ry="{h/2:.1f}" fill="#c8a070" stroke="#4a2e1e" stroke-width="0.4"/>')
    # The frame's sides going back to the rim.
    o.append(poly([(xl - 4, RIM_FRONT), (xl + 4, RIM_BACK), (xl + 4, RIM_BACK + 4), (xl - 4, RIM_FRONT + 4)], "#6a5038"))
    o.append(poly([(xr + 4, RIM_FRONT), (xr - 4, RIM_BACK), (xr - 4, RIM_BACK + 4), (xr + 4, RIM_FRONT + 4)], "#4a3828"))
    # The posts and the windlass.
    for px in (xl - 6, xr + 2):
        o.append(f'<rect x="{px}" y="50" width="4.4" height="{WELL_FOOT-50}" fill="#6a5038" stroke="#2a1a10" stroke-width="0.5" filter="url(#grain)"/>')
        o.append(f'<rect x="{px}" y="50" width="1.4" height="{WELL_FOOT-50}" fill="#d8b888" opacity="0.5"/>')
    o.append(f'<rect x="{xl-2}" y="72" width="{xr-xl+4}" height="7" rx="3.5" fill="#8a6a48" stroke="#2a1a10" stroke-width="0.5" filter="url(#grain)"/>')
    o.append(f'<line x1="{xl}" y1="73.6" x2="{xr}" y2="73.6" stroke="#e0c098" stroke-width="0.6" opacity="0.6"/>')
    o.append(f'<path d="M{xr+6},75 h5 v9 h4" fill="none" stroke="#4a4a54" stroke-width="1.4"/>')   # the crank
    # The little roof: shingles on a gable, a carved ridge board.
    roof_l = [(xl - 16, 58), (WELL_X, 34), (WELL_X, 40), (xl - 14, 62)]
    roof_r = [(WELL_X, 34), (xr + 16, 58), (xr + 14, 62), (WELL_X, 40)]
    o += ms.planks([(WELL_X, 34), (xr + 16, 58), (xr + 12, 62), (WELL_X - 2, 40)], 4, "#6a6264", dirn="s", line="#2e2a2e")
    o.append(poly(roof_l, "#8a8084", 'stroke="#2e2a2e" stroke-width="0.5"'))
    for k in range(1, 5):
        t = k / 5
        o.append(f'<line x1="{lerp(xl-16, WELL_X, t):.1f}" y1="{lerp(58, 34, t):.1f}" x2="{lerp(xl-14, WELL_X, t):.1f}" '
                 f'y2="{lerp(62, 40, t):.1f}" stroke="#3a3438" stroke-width="0.5"/>')
    o.append(poly(roof_r, "#5a5254", 'opacity="0.6"'))
    o += tk.carved_gable((WELL_X, 32), (xl - 17, 59), (xr + 17, 59), towel=False)
    o.append(f'<ellipse cx="{WELL_X-10}" cy="50" rx="6" ry="2.4" fill="#6a7a3a" opacity="0.6" filter="url(#leafy)"/>')
    return o


def rim():
    return [(WELL_X - 26, RIM_FRONT), (WELL_X - 18, RIM_BACK), (WELL_X + 18, RIM_BACK), (WELL_X + 26, RIM_FRONT)]


def lid(open_):
    """The top of the well: shut by a plank lid with a chain and a padlock on the
    front; or open, the lid leaning on the left post, the chain hanging loose."""
    r = rim()
    if not open_:
        o = ms.planks(r, 5, "#8a6a48", dirn="v", line="#2a1a10")
        o.append(poly(r, "none", 'stroke="#2a1a10" stroke-width="0.8"'))
        o.append(f'<path d="M{WELL_X-24},{RIM_FRONT-1} q12,5 24,5 q12,0 24,-5" fill="none" stroke="#3a3a44" stroke-width="1.6" stroke-dasharray="1.6 0.8"/>')
        o.append(f'<path d="M{WELL_X-24},{RIM_FRONT-1} q12,5 24,5 q12,0 24,-5" fill="none" stroke="#9a9aa8" stroke-width="0.6" stroke-dasharray="1.6 0.8"/>')
        o.append(f'<path d="M{WELL_X-2},{RIM_FRONT+4} a2.4,2.4 0 0 1 4.8,0" fill="none" stroke="#5a5a68" stroke-width="1.1"/>')
        o.append(f'<rect x="{WELL_X-3.4}" y="{RIM_FRONT+4}" width="7.6" height="6.4" rx="1.2" fill="#7a6a5a" stroke="#2a1e14" stroke-width="0.5"/>')
        o.append(f'<rect x="{WELL_X-2.4}" y="{RIM_FRONT+5}" width="2" height="4" fill="#c8a878" opacity="0.7"/>')
        o.append(f'<circle cx="{WELL_X+0.4}" cy="{RIM_FRONT+7}" r="0.8" fill="#1a1010"/>')
        return o
    o = [poly(r, "#080606", 'stroke="#2a1a10" stroke-width="0.8"')]
    for k in range(3):   # rungs going down into the dark
        y = RIM_BACK + 2 + k * 2.4
        o.append(f'<rect x="{WELL_X-5}" y="{y:.1f}" width="10" height="0.9" fill="#8a8a98" opacity="{0.9-k*0.25:.2f}"/>')
    leaf = [(WELL_X - 30, RIM_FRONT - 2), (WELL_X - 26, 72), (WELL_X - 10, 70), (WELL_X - 12, RIM_BACK - 1)]
    o += ms.planks(leaf, 4, "#8a6a48", dirn="v", line="#2a1a10")
    o.append(poly(leaf, "none", 'stroke="#2a1a10" stroke-width="0.8"'))
    o.append(f'<path d="M{WELL_X+24},{RIM_FRONT-1} q2,6 -1,14" fill="none" stroke="#3a3a44" stroke-width="1.6" stroke-dasharray="1.6 0.8"/>')
    o.append(f'<rect x="{WELL_X+19}" y="{RIM_FRONT+12}" width="7.6" height="6.4" rx="1.2" fill="#7a6a5a" stroke="#2a1e14" stroke-width="0.5"/>')
    o.append(f'<path d="M{WELL_X+20},{RIM_FRONT+12} a2.4,2.4 0 0 1 4.8,-2" fill="none" stroke="#5a5a68" stroke-width="1.1"/>')
    return o


# ---- The broken cart in front -----------------------------------------------------------------------

def wheel(cx, cy, rx, ry, spokes=8, broken=()):
    o = [f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="#2a1a10" stroke-width="3.4"/>',
         f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="#8a6440" stroke-width="2.2"/>']
    for k in range(spokes):
        if k in broken:
            continue
        a = 2 * math.pi * k / spokes
        o.append(f'<line x1="{cx}" y1="{cy}" x2="{cx+rx*math.cos(a):.1f}" y2="{cy+ry*math.sin(a):.1f}" stroke="#5a3e28" stroke-width="1.2"/>')
    o.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx*0.18:.1f}" ry="{ry*0.18:.1f}" fill="#5a3e28" stroke="#2a1a10" stroke-width="0.5"/>')
    return o


def cart():
    """The cart tipped on its broken axle, one wheel off and lying in the grass,
    its shafts in the weeds."""
    o = tk.shadow_ellipse(262, 236, 56, 5, 0.5)
    o += tk.grass(200, 320, 238, 40, 51, height=6, spread=4)
    # The body, tilted down to the left where its wheel is gone.
    body = [(214, 214), (300, 196), (306, 222), (220, 238)]
    o += ms.planks(body, 5, "#8a6a48", dirn="s", line="#2a1a10")
    o.append(poly(body, "none", 'stroke="#2a1a10" stroke-width="0.8"'))
    o.append(poly([(214, 214), (300, 196), (296, 190), (212, 207)], "#b08a60", 'stroke="#2a1a10" stroke-width="0.5" filter="url(#grain)"'))
    o.append(poly([(212, 207), (214, 214), (220, 238), (216, 232)], "#5a4232"))
    o.append('<path d="M240,209 l6,18 M268,203 l5,17" stroke="#5a3e28" stroke-width="1" opacity="0.8"/>')   # broken planks
    o += wheel(294, 222, 12, 15, broken=(2,))
    # The lost wheel lying flat in the grass, the shafts on the ground.
    o += wheel(226, 236, 16, 4.6, spokes=10, broken=(3, 4))
    o.append('<path d="M214,226 L198,238" stroke="#2a1a10" stroke-width="2.6"/>')
    o.append('<path d="M214,226 L198,238" stroke="#9a7448" stroke-width="1.4"/>')
    o += tk.weeds(206, 236, 52, scale=0.9)
    o += tk.weeds(316, 232, 53, scale=1.0)
    return o


PIECES = {
    "yard": lambda: [yard_picture()],
    "well": lambda: [well()],
    "lid": lambda: [lid(False), lid(True)],
    "cart": lambda: [cart()],
}


# ---- The boy ------------------------------------------------------------------------------------------

def boy():
    """A freckled boy of ten: straw hair, a linen shirt with a red belt, blue
    trousers rolled up, bare feet."""
    return tf.person(dict(skin=tf.SKIN, hair=tf.HAIR_STRAW, coat=tf.LINEN, trim=tf.RED, legs=tf.BLUE,
                          boots=tf.SKIN), clothes="tunic", freckles=True, cell=(28, 48), scale=0.84,
                     feet=(13.0, 45.6))


def boy_set():
    """Sitting on the woodpile, swinging his legs: back, middle, forward, middle."""
    fig = boy()
    return [tf.to_rgba(tf.render(fig, "DR", TownPose(sit=16.0, dangle=rad(a), arms=tf.HANDS_ON_KNEES)))
            for a in (-24, 0, 24, 0)]


def main(argv):
    out = argv[1]
    whole = argv[argv.index("--whole") + 1] if "--whole" in argv else None
    tk.paint(out, RECTS, {name: make() for name, make in PIECES.items()}, back="yard", whole=whole)
    tk.save_strip(out, "BYA", boy_set())


if __name__ == "__main__":
    main(sys.argv)
