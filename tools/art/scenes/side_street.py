#!/usr/bin/python3
"""Paints the side street (BEGIN.VOL / SZ04.SZN): a dead-end lane off the market.
The town's rampart recedes on the left with the walkway along its top (the path
from the town gate ends there in a drop); at the back the old woman's grey hut
behind its yard fence, her bench by the gate; the big barn closes the lane on
the right, its plank door padlocked (a second frame: forced ajar); a wattle fence
with sunflowers in front on the left. Its people: the man with the bag (four
walking sets and the hand-over), the old woman knitting, the cat that jumps out
of the bag and up onto the rampart.
usage: side_street.py OUTDIR [--whole PNG]"""
import math
import os
import sys

import numpy as np

import town_kit as tk
import townsfolk_kit as tf
from town_kit import mix, poly, lerp
from townsfolk_kit import Arm, TownPose, rad

RECTS = tk.rects("BEGIN.VOL", "SZ04.SZN")
VP = (160.0, 100.0)           # where the lane's receding lines meet
ms = tk.ms


def toward(p, r):
    """A point moved back toward the vanishing point by factor r (< 1)."""
    return (VP[0] + (p[0] - VP[0]) * r, VP[1] + (p[1] - VP[1]) * r)


# ---- The rampart on the left ------------------------------------------------------------------

WALL_NEAR_BASE, WALL_NEAR_TOP = (0.0, 170.0), (0.0, 58.0)
WALL_FAR_X = 98.0


def wall_at(x):
    """The rampart's base and top at screen x (it recedes to the vanishing point)."""
    r = (VP[0] - x) / (VP[0] - WALL_NEAR_BASE[0])
    return VP[1] + (WALL_NEAR_BASE[1] - VP[1]) * r, VP[1] + (WALL_NEAR_TOP[1] - VP[1]) * r


def rampart():
    o = []
    xf = WALL_FAR_X
    bf, tf_ = wall_at(xf)
    # The palisade of upright logs, lit from the low sun at the left: its face is in shade.
    rnd = tk.rnd(41)
    x = -2.0
    o.append('<g filter="url(#grain)">')
    while x < xf:
        r0 = (VP[0] - x) / VP[0]
        w = 5.2 * r0 + 1.2
        b0, t0 = wall_at(x)
        b1, t1 = wall_at(x + w)
        c = mix("#7a6450", "#4a3a34", rnd.uniform(0.0, 0.35))
        o.append(poly([(x, b0 + 1), (x, t0 + 2), (x + w * 0.5, t0 - 1.5 * r0), (x + w, t1 + 2), (x + w, b1 + 1)], c,
                      'stroke="#2a1e1a" stroke-width="0.4"'))
        o.append(f'<line x1="{x+0.6:.1f}" y1="{t0+3:.1f}" x2="{x+0.6:.1f}" y2="{b0:.1f}" stroke="#c8a878" '
                 f'stroke-width="{0.5 + 0.5*r0:.1f}" opacity="0.35"/>')
        x += w
    o.append('</g>')
    # Two binding beams along the palisade.
    for k in (0.3, 0.78):
        a = lerp(WALL_NEAR_TOP[1], WALL_NEAR_BASE[1], k)
        b = lerp(tf_, bf, k)
        o.append(f'<line x1="0" y1="{a:.1f}" x2="{xf:.1f}" y2="{b:.1f}" stroke="#3a2a22" stroke-width="2.2"/>')
        o.append(f'<line x1="0" y1="{a-0.9:.1f}" x2="{xf:.1f}" y2="{b-0.5:.1f}" stroke="#9a7a58" stroke-width="0.6" opacity="0.6"/>')
    # The walkway along the top: boards on brackets and a railing, the path from the gate.
    walk = [(0, WALL_NEAR_TOP[1] - 3), (xf, tf_ - 1.2), (xf, tf_ + 1.2), (0, WALL_NEAR_TOP[1] + 5)]
    o += ms.planks([walk[0], walk[1], walk[2], walk[3]], 2, "#8a6a4a", dirn="s", line="#3a2820")
    for i in range(7):
        x = 6 + i * 13
        if x > xf - 4:
            break
        _, t = wall_at(x)
        o.append(f'<line x1="{x:.1f}" y1="{t+3:.1f}" x2="{x+3:.1f}" y2="{t+10:.1f}" stroke="#3a2820" stroke-width="1.2"/>')
    # The railing ends in a broken stub above the drop.
    rails = []
    for i in range(8):
        x = 4 + i * 11.5
        if x > xf - 6:
            break
        _, t = wall_at(x)
        h = 12 * (VP[0] - x) / VP[0] + 3
        if x > 60:
            h *= 0.5
        rails.append((x, t - 1.5 - h))
        o.append(f'<line x1="{x:.1f}" y1="{t-1.5:.1f}" x2="{x:.1f}" y2="{t-1.5-h:.1f}" stroke="#4a3424" stroke-width="1.4"/>')
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in rails[:5])
    o.append(f'<path d="{d}" fill="none" stroke="#5a4030" stroke-width="1.3"/>')
    o.append(f'<path d="{d}" fill="none" stroke="#c8a070" stroke-width="0.4" transform="translate(0,-0.6)"/>')
    bx, by = rails[4]
    o.append(f'<path d="M{bx:.1f},{by:.1f} l7,3.5" stroke="#5a4030" stroke-width="1.2"/>')   # the snapped rail
    # The rampart's shade on the ground and a strip of nettles at its foot.
    o.append(poly([(0, WALL_NEAR_BASE[1]), (xf, bf), (xf + 20, bf + 4), (40, 182), (0, 186)], "#2a1c34",
                  'opacity="0.30" filter="url(#soft)"'))
    for k in range(6):
        x = 4 + k * 16
        b, _ = wall_at(x)
        o += tk.weeds(x, b + 1.5, 60 + k, scale=1.0 - x / 260)
    return o


# ---- The old woman's hut at the back ----------------------------------------------------------

HUT_X0, HUT_X1, HUT_BASE, HUT_EAVE = 100.0, 206.0, 124.0, 92.0


def hut():
    o = []
    x0, x1, yb, ye = HUT_X0, HUT_X1, HUT_BASE, HUT_EAVE
    grey, grey_dark = "#a09488", "#5c5250"
    # The roof: grey boards, the ridge running across, a patch of moss.
    apex_y = 52
    roof = [(x0 - 8, ye + 2), (x0 + 10, apex_y), (x1 - 10, apex_y), (x1 + 8, ye + 2)]
    o += ms.planks(roof, 9, "#7c767a", dirn="s", line="#2e2a2e", hl="#e8e0e8")
    rnd = tk.rnd(52)
    for i in range(60):   # shingles of split boards, some darker, some lifted
        t, u = rnd.uniform(0, 1), rnd.uniform(0.05, 0.95)
        ya = lerp(apex_y, ye + 2, u)
        xl, xr = lerp(x0 + 10, x0 - 8, u), lerp(x1 - 10, x1 + 8, u)
        x = lerp(xl, xr, t)
        o.append(f'<rect x="{x:.1f}" y="{ya:.1f}" width="{rnd.uniform(3,6):.1f}" height="0.8" '
                 f'fill="{rnd.choice(["#5a5458", "#9a9498", "#4a4448"])}" opacity="0.7"/>')
    o.append(poly(roof, "url(#cylL)", 'opacity="0.25"'))
    # The gable ends show as carved barge boards at both sides of the roof.
    o += tk.carved_gable((x0 + 10, apex_y), (x0 - 9, ye + 3), (x0 + 10, apex_y), towel=False)
    o += tk.carved_gable((x1 - 10, apex_y), (x1 - 10, apex_y), (x1 + 9, ye + 3), towel=False)
    o.append(f'<ellipse cx="{x0+34}" cy="{apex_y+22}" rx="9" ry="4" fill="#6a7a3a" opacity="0.55" filter="url(#leafy)"/>')
    o.append(f'<rect x="{x0+8}" y="{apex_y-2}" width="{x1-x0-16}" height="3" fill="#4a4448"/>')
    # A leaning chimney of clay with a wisp of smoke.
    o.append(poly([(x1 - 34, apex_y + 6), (x1 - 33, apex_y - 12), (x1 - 25, apex_y - 12), (x1 - 24, apex_y + 8)],
                  "#a8684a", 'stroke="#3a2018" stroke-width="0.5"'))
    o.append(f'<rect x="{x1-35}" y="{apex_y-14}" width="12" height="3" fill="#7a4a34"/>')
    o.append(f'<path d="M{x1-29},{apex_y-15} q-4,-6 1,-11 q5,-5 0,-12" fill="none" stroke="#e8e0e8" '
             f'stroke-width="2.4" opacity="0.35" filter="url(#blur1)"/>')
    # Weathered grey log walls.
    o += ms.log_wall_front(x0, x1, ye, yb, 4.0, grey, grey_dark, endlit="#c8b8a4")
    o.append(f'<rect x="{x0-4}" y="{ye-2}" width="{x1-x0+8}" height="3.5" fill="#4a4044"/>')
    # A small window with white carved frames and blue shutters, and the door with its porch.
    o += ms.window(x0 + 18, 100, 10, 12, frame="#e8e0d0", shutter="#4a6aa0", flower="#f0d040", scale=0.8)
    dx = 160
    o += tk.plank_door(dx, 98, 14, yb - 98 - 3, base="#6a5444", n=3)
    o.append(f'<rect x="{dx-4}" y="{yb-3}" width="22" height="3" fill="#5a4638"/>')
    o.append(f'<rect x="{dx-6}" y="{yb}" width="26" height="3" fill="#4a3a30"/>')
    o.append(f'<path d="M{dx-5},96 h24 l-3,-5 h-18 Z" fill="#7c767a" stroke="#2e2a2e" stroke-width="0.4"/>')
    # A birch broom and a water tub by the wall.
    o.append(f'<line x1="{x1-12}" y1="{yb-1}" x2="{x1-6}" y2="{yb-26}" stroke="#c8a878" stroke-width="1"/>')
    o.append(f'<path d="M{x1-14},{yb} l2,-7 l4,1 l-1,6 Z" fill="#8a6a3a"/>')
    o += ms.bucket(x0 + 44, yb + 1, 9, 8)
    # A rain barrel at the corner under the eave.
    o += ms.barrel(x0 + 4, yb + 1, 10, 13)
    return o


def yard_fence():
    """The yard's picket fence along the lane with its gate open, and the bench outside."""
    o = []
    o += tk.grass(HUT_X0 - 4, HUT_X1, HUT_BASE + 2, 40, 7, height=4, spread=22)
    o += tk.picket_fence(HUT_X0 - 6, 156, 128, 150, 12, lit="#b0a090", dark="#6a5e58")
    o += tk.picket_fence(178, HUT_X1 + 6, 128, 150, 13, lit="#b0a090", dark="#6a5e58")
    # The gate stands open into the yard.
    o.append(poly([(178, 150), (178, 128), (172, 125), (172, 146)], "#8a7a70", 'stroke="#3a302a" stroke-width="0.5"'))
    for y in (131, 143):
        o.append(f'<line x1="172" y1="{y-2}" x2="178" y2="{y}" stroke="#3a302a" stroke-width="0.8"/>')
    o.append(poly([(156, 150), (178, 150), (172, 128), (160, 128)], "#b8a078", 'opacity="0.35"'))
    # The bench where the old woman sits: two stumps and a board.
    o += tk.shadow_ellipse(132, 153, 22, 2.5)
    for x in (114, 146):
        o.append(f'<rect x="{x}" y="142" width="5" height="10" fill="#6a4a34" stroke="#2a1a12" stroke-width="0.4"/>')
        o.append(f'<rect x="{x}" y="142" width="1.6" height="10" fill="#c89a68" opacity="0.6"/>')
    o.append('<rect x="108" y="139" width="46" height="4" fill="#9a7850" stroke="#2a1a12" stroke-width="0.4" filter="url(#grain)"/>')
    o.append('<rect x="108" y="139" width="46" height="1" fill="#f0d0a0" opacity="0.7"/>')
    return o


# ---- Over the rampart: the town inside the walls --------------------------------------------------


def town_beyond():
    o = ['<g filter="url(#haze)">']
    o += tk.treeline(106, 3, height=4)
    o += tk.tree_blobs(((40, 96, 8), (210, 92, 9), (232, 96, 7), (120, 98, 6)), haze=0.45)
    stone = mix("#efe0c8", tk.HAZE, 0.35)
    # The bell tower of a church inside the walls, hazy with distance.
    o.append(f'<rect x="60" y="52" width="14" height="50" fill="{stone}"/>')
    o.append('<rect x="68" y="52" width="6" height="50" fill="#b9a6a8" opacity="0.6"/>')
    for y in (60, 76):
        o.append(f'<rect x="64" y="{y}" width="3" height="7" rx="1.5" fill="#5a4c58"/>')
    o += ms.drum(67, 40, 52, 9, body=stone)
    o += ms.onion(67, 41, 12, 16, "url(#gold)")
    # Roofs of the town: a few gables in haze.
    for gx, gy, gw, col in ((20, 86, 26, "#8a7a80"), (178, 84, 30, "#7a8a7a"), (226, 86, 24, "#8a7a80")):
        o.append(poly([(gx - gw / 2, gy + 12), (gx, gy), (gx + gw / 2, gy + 12)], mix(col, tk.HAZE, 0.4)))
        o.append(f'<rect x="{gx-gw/2+2}" y="{gy+12}" width="{gw-4}" height="12" fill="{mix("#b89a7a", tk.HAZE, 0.45)}"/>')
    o.append('</g>')
    return o


# ---- The lane -----------------------------------------------------------------------------------


def lane_ground():
    o = tk.dirt(120, 4)
    # Grass along the far side and at the rampart's foot, a trodden middle.
    o.append(poly([(0, 168), (100, 128), (214, 128), (214, 150), (90, 158), (0, 186)], "#7a8a40",
                  'opacity="0.55" filter="url(#mud)"'))
    o.append(poly([(0, 200), (120, 160), (230, 162), (300, 236), (20, 240)], "#e0c090", 'opacity="0.18"'))
    o += tk.ruts([[(0, 206), (60, 190), (150, 176), (232, 172)], [(0, 226), (80, 204), (170, 188), (250, 188)]])
    o += tk.puddle(150, 197, 22, 5, 9)
    o += tk.puddle(66, 176, 10, 3, 10)
    o += tk.stones(10, 250, 160, 238, 40, 15)
    o += tk.grass(0, 230, 156, 70, 16, height=4, spread=6)
    o += tk.grass(0, 110, 200, 40, 17, height=5, spread=30)
    o += tk.grass(90, 200, 182, 26, 19, height=3, spread=6, colours=("#7a8a3a", "#9aa84a"))   # between the ruts
    o += tk.flowers(0, 220, 150, 170, 18, 20)
    o += tk.light_pool(150, 185, 110, 26, 0.35)
    # Straw blown from the barn, and the lane's long afternoon shadows.
    rnd = tk.rnd(18)
    for _ in range(30):
        x, y = rnd.uniform(170, 290), rnd.uniform(175, 238)
        a = rnd.uniform(-0.6, 0.6)
        o.append(f'<line x1="{x:.1f}" y1="{y:.1f}" x2="{x+3*math.cos(a):.1f}" y2="{y+3*math.sin(a):.1f}" '
                 f'stroke="#f0d070" stroke-width="0.5" opacity="0.8"/>')
    o.append('<rect x="0" y="150" width="320" height="90" fill="url(#vignette)"/>')
    o.append(poly([(0, 186), (98, 140), (120, 152), (30, 240), (0, 240)], "#3a2a5a", 'opacity="0.16" filter="url(#soft)"'))
    return o


def lane_picture():
    o = tk.sky(120, clouds=((118, 22, 0.9, 11), (262, 30, 0.7, 12), (30, 14, 0.6, 13)), birds=((140, 30), (147, 27)))
    o += town_beyond()
    o += lane_ground()
    o += hut()
    o += yard_fence()
    o += rampart()
    o += tk.woodpile(44, 90, 148, 14, 61)
    return o


# ---- The barn on the right --------------------------------------------------------------------------

BARN_BACK_X = 214.0


def barn_base(x):
    return VP[1] + (x - VP[0]) * (236.0 - VP[1]) / (320.0 - VP[0])


def barn_eave(x):
    return VP[1] + (x - VP[0]) * (86.0 - VP[1]) / (320.0 - VP[0])


def barn_point(x, t):
    """A point on the barn's facade at screen x, t of the way up from base to eave."""
    return (x, lerp(barn_base(x), barn_eave(x), t))


DOOR_X0, DOOR_X1, DOOR_TOP = 248.0, 283.0, 0.74


def barn():
    o = []
    xb = BARN_BACK_X
    # The thatched roof: from the eave up to the ridge, which runs away from us.
    ridge_back = (xb + 22, 56)
    ridge_front = (330, -8)
    roof = [(xb - 6, barn_eave(xb) + 1), ridge_back, ridge_front, (330, barn_eave(330) + 2)]
    o.append(poly(roof, "#9a8456", 'filter="url(#grain)"'))
    rnd = tk.rnd(44)
    for i in range(90):
        t = rnd.uniform(0, 1)
        ex, ey = lerp(xb - 6, 330, t), lerp(barn_eave(xb) + 1, barn_eave(330) + 2, t)
        rx, ry = lerp(ridge_back[0], ridge_front[0], t), lerp(ridge_back[1], ridge_front[1], t)
        s = rnd.uniform(0.2, 1.0)
        c = rnd.choice(["#c8b078", "#7a6a44", "#b09a62", "#5e5236"])
        o.append(f'<line x1="{ex:.1f}" y1="{ey:.1f}" x2="{lerp(ex, rx, s*0.6):.1f}" y2="{lerp(ey, ry, s*0.6):.1f}" '
                 f'stroke="{c}" stroke-width="0.7" opacity="0.8"/>')
    o.append(poly(roof, "url(#cylL)", 'opacity="0.35"'))
    o.append(f'<ellipse cx="{xb+40}" cy="{barn_eave(xb+40)-14}" rx="12" ry="5" fill="#5e7a34" opacity="0.5" filter="url(#leafy)"/>')
    o.append(f'<path d="M{xb-6},{barn_eave(xb)+1:.1f} L{ridge_back[0]},{ridge_back[1]}" stroke="#4a3c28" stroke-width="1.4"/>')
    # The thatch's ragged eave hanging over the wall.
    d = f"M{xb-6},{barn_eave(xb)+1:.1f} "
    x = xb - 6
    while x < 330:
        x += 4
        d += f"L{x:.1f},{barn_eave(x)+4+rnd.uniform(0,3):.1f} "
    d += f"L330,{barn_eave(330)-2:.1f} L{xb-6},{barn_eave(xb)-2:.1f} Z"
    o.append(f'<path d="{d}" fill="#6e5e3c" stroke="#3a2e1c" stroke-width="0.4"/>')
    # The facade: dark vertical planks, lit from the left, receding to the back corner.
    n = 26
    for i in range(n):
        xa, xz = lerp(xb, 326, i / n), lerp(xb, 326, (i + 1) / n)
        q = [(xa, barn_eave(xa) + 2), (xz, barn_eave(xz) + 2), (xz, barn_base(xz)), (xa, barn_base(xa))]
        c = mix("#8a6e52", "#5a4636", rnd.uniform(0, 0.4))
        o.append(poly(q, c, 'filter="url(#grain)"'))
        o.append(f'<line x1="{xa:.1f}" y1="{q[0][1]:.1f}" x2="{xa:.1f}" y2="{q[3][1]:.1f}" stroke="#2e2018" stroke-width="0.5"/>')
        o.append(f'<line x1="{xa+0.8:.1f}" y1="{q[0][1]:.1f}" x2="{xa+0.8:.1f}" y2="{q[3][1]:.1f}" stroke="#e8c898" '
                 f'stroke-width="0.5" opacity="0.35"/>')
    # Cross beams, the corner post, a bottom sill.
    for t in (0.08, 0.9):
        o.append(f'<path d="M{xb},{lerp(barn_base(xb), barn_eave(xb), t):.1f} L330,{lerp(barn_base(330), barn_eave(330), t):.1f}" '
                 f'stroke="#3e2e22" stroke-width="2.6"/>')
    o.append(poly([(xb - 3, barn_eave(xb) + 2), (xb + 2, barn_eave(xb) + 2), (xb + 2, barn_base(xb) + 1),
                   (xb - 3, barn_base(xb) + 1)], "#4a3626"))
    o.append(f'<line x1="{xb-3}" y1="{barn_eave(xb)+2:.1f}" x2="{xb-3}" y2="{barn_base(xb)+1:.1f}" stroke="#d8b080" stroke-width="0.8"/>')
    # A hayloft hatch up under the eave, hay sticking out.
    hx0, hx1 = 292.0, 314.0
    hq = [barn_point(hx0, 0.66), barn_point(hx1, 0.66), barn_point(hx1, 0.84), barn_point(hx0, 0.84)]
    o.append(poly(hq, "#1a1216"))
    for k in range(12):
        t = k / 11
        x = lerp(hx0 + 2, hx1 - 2, t)
        y = lerp(hq[0][1], hq[1][1], t)
        o.append(f'<line x1="{x:.1f}" y1="{y:.1f}" x2="{x+rnd.uniform(-3,3):.1f}" y2="{y+rnd.uniform(3,7):.1f}" '
                 f'stroke="#e0c070" stroke-width="0.9"/>')
    # The door's frame and lintel (the door itself is its own picture).
    fq = [barn_point(DOOR_X0 - 3, 0), barn_point(DOOR_X0 - 3, DOOR_TOP + 0.05), barn_point(DOOR_X1 + 3, DOOR_TOP + 0.05),
          barn_point(DOOR_X1 + 3, 0)]
    o.append(poly(fq, "#3a2a1e"))
    o.append(poly([barn_point(DOOR_X0 - 5, DOOR_TOP + 0.04), barn_point(DOOR_X1 + 5, DOOR_TOP + 0.04),
                   barn_point(DOOR_X1 + 5, DOOR_TOP + 0.1), barn_point(DOOR_X0 - 5, DOOR_TOP + 0.1)], "#6a5038",
                  'stroke="#2a1e14" stroke-width="0.5"'))
    # A horseshoe nailed over the door for luck.
    hx, hy = barn_point((DOOR_X0 + DOOR_X1) / 2, DOOR_TOP + 0.15)
    o.append(f'<path d="M{hx-2.5:.1f},{hy+2:.1f} a2.5,3 0 1 1 5,0" fill="none" stroke="#8a8a96" stroke-width="1.2"/>')
    # A cart wheel leaning against the wall and a trough before it.
    wx = 228.0
    wb = barn_base(wx)
    o.append(f'<ellipse cx="{wx}" cy="{wb-12:.1f}" rx="5" ry="12" fill="none" stroke="#3a2a1e" stroke-width="2.4"/>')
    o.append(f'<ellipse cx="{wx}" cy="{wb-12:.1f}" rx="5" ry="12" fill="none" stroke="#9a7a54" stroke-width="1.2"/>')
    for a in range(0, 180, 30):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        o.append(f'<line x1="{wx-5*ca:.1f}" y1="{wb-12-12*sa:.1f}" x2="{wx+5*ca:.1f}" y2="{wb-12+12*sa:.1f}" '
                 f'stroke="#7a5a3a" stroke-width="0.7"/>')
    o.append(f'<circle cx="{wx}" cy="{wb-12:.1f}" r="1.6" fill="#4a3424"/>')
    # Shade of the barn on the lane.
    o.append(poly([(xb, barn_base(xb)), (330, barn_base(330)), (300, 240), (250, 240), (xb - 20, barn_base(xb) + 6)],
                  "#2a1c34", 'opacity="0.22" filter="url(#soft)"'))
    return o


def door_quad(t_top=DOOR_TOP):
    return [barn_point(DOOR_X0, 0.0), barn_point(DOOR_X0, t_top), barn_point(DOOR_X1, t_top), barn_point(DOOR_X1, 0.0)]


def door(forced):
    """The barn's plank door: shut with a padlock and hasp, or forced ajar with the
    hasp torn out, the dark of the barn showing through."""
    o = []
    q = door_quad()
    (x0, b0), (_, t0), (x1, t1), (_, b1) = q
    if forced:
        o.append(poly(q, "url(#doorway)"))
        o.append(poly([q[0], q[1], (x0 + 3, t0 + 1), (x0 + 3, b0 - 1)], "#2a1a14"))
        # The door swung inward: a narrow sliver of its edge, lit.
        sq = [(x1 - 10, b1 - 5), (x1 - 10, t1 + 4), (x1, t1), (x1, b1)]
        o += ms.planks(sq, 2, "#6a5040", dirn="v", line="#2a1a12")
        o.append(f'<line x1="{x1-10:.1f}" y1="{t1+4:.1f}" x2="{x1-10:.1f}" y2="{b1-5:.1f}" stroke="#e8c090" stroke-width="0.8"/>')
        # A glimpse of hay and a rope coil inside.
        o.append(f'<ellipse cx="{x0+10:.1f}" cy="{b0-4:.1f}" rx="7" ry="3" fill="#a08040" opacity="0.6"/>')
        o.append(f'<ellipse cx="{x0+16:.1f}" cy="{lerp(b0, t0, 0.45):.1f}" rx="3" ry="4" fill="none" stroke="#8a7050" stroke-width="1" opacity="0.7"/>')
        # The torn hasp hanging from the frame with the lock still in it.
        hx, hy = x0 + 2, lerp(b0, t0, 0.48)
        o.append(f'<path d="M{hx:.1f},{hy:.1f} l-1,6" stroke="#2a2a30" stroke-width="1.2"/>')
        o.append(f'<rect x="{hx-3.5:.1f}" y="{hy+5:.1f}" width="5" height="5" rx="1" fill="#6a6a78" stroke="#1a1a20" stroke-width="0.5"/>')
        return o
    o += ms.planks(q, 5, "#7a5c42", dirn="v", line="#2a1a12")
    o.append(poly(q, "url(#cylL)", 'opacity="0.3"'))
    for t in (0.18, 0.8):
        a, b = (x0, lerp(b0, t0, t)), (x1, lerp(b1, t1, t))
        o.append(f'<path d="M{a[0]:.1f},{a[1]:.1f} L{b[0]:.1f},{b[1]:.1f}" stroke="#3a2a1e" stroke-width="2.8"/>')
        o.append(f'<path d="M{a[0]:.1f},{a[1]-1.2:.1f} L{b[0]:.1f},{b[1]-1.2:.1f}" stroke="#b08a60" stroke-width="0.6"/>')
    o.append(f'<path d="M{x0:.1f},{lerp(b0, t0, 0.18):.1f} L{x1:.1f},{lerp(b1, t1, 0.8):.1f}" stroke="#3a2a1e" stroke-width="2.2"/>')
    # The hasp, the staple and a heavy padlock.
    hx, hy = x0 + 5, lerp(b0, t0, 0.48)
    o.append(f'<rect x="{hx-4:.1f}" y="{hy-1.5:.1f}" width="10" height="3" fill="#3a3a44" stroke="#14141a" stroke-width="0.4"/>')
    o.append(f'<path d="M{hx-1:.1f},{hy+1:.1f} a3,3 0 0 1 6,0" fill="none" stroke="#8a8a98" stroke-width="1.2"/>')
    o.append(f'<rect x="{hx-2.2:.1f}" y="{hy+1:.1f}" width="8" height="7" rx="1.4" fill="#7a7a88" stroke="#14141a" stroke-width="0.5"/>')
    o.append(f'<rect x="{hx-1.6:.1f}" y="{hy+1.6:.1f}" width="2.4" height="5.6" fill="#c8c8d4" opacity="0.7"/>')
    o.append(f'<circle cx="{hx+1.8:.1f}" cy="{hy+4.2:.1f}" r="0.8" fill="#14141a"/>')
    return o


# ---- The fence and the sunflowers in front -----------------------------------------------------------


def front_fence():
    o = []
    o += tk.wattle(-4, 112, 206, 240, 21)
    o += tk.sunflower(20, 214, 66, -10, 31, head=7.0)
    o += tk.sunflower(44, 212, 78, 6, 32, head=7.5)
    o += tk.sunflower(74, 214, 56, 14, 33, head=6.0)
    o += tk.sunflower(96, 216, 40, 10, 34, head=5.0)
    o += tk.weeds(104, 238, 35, scale=1.4)
    o += tk.weeds(8, 238, 36, scale=1.2)
    return o


PIECES = {
    "lane": lambda: [lane_picture()],
    "barn": lambda: [barn()],
    "door": lambda: [door(False), door(True)],
    "fence": lambda: [front_fence()],
}

# ---- The people --------------------------------------------------------------------------------------


def bag_man():
    """A pedlar in a rust-red kaftan and a tall brown fur hat, black-bearded, a
    bulging sack over his shoulder."""
    return tf.person(dict(skin=tf.SKIN_TANNED, hair=tf.HAIR_BLACK, coat=tf.RUST, trim=tf.BROWN, legs=tf.GREY,
                          boots=tf.BLACK, hat=tf.BROWN, hat_trim=tf.DARK_GREY, held=tf.STRAW, held_trim=tf.BROWN),
                     clothes="kaftan", hat="fur_hat", beard="short", held="sack", cell=(32, 56), feet=(16.0, 53.6))


def old_woman():
    """A thin old woman in a dark blue sarafan and a red kerchief, knitting."""
    return tf.person(dict(skin=tf.SKIN, hair=tf.HAIR_GREY, coat=tf.DARK_BLUE, trim=tf.LINEN, legs=tf.BROWN,
                          boots=tf.DARK_GREY, hat=tf.RED, hat_trim=tf.DARK_RED, held=tf.HONEY, held_trim=tf.SILVER),
                     clothes="dress", hair="bald", hat="kerchief", held="needles", girth=0.92, cell=(32, 52))


def bag_man_sets():
    fig = bag_man()
    sets = {}
    for name, direction, frames in (("BMU", "U", 7), ("BMR", "R", 9), ("BMD", "D", 7), ("BML", "L", 9)):
        poses = [TownPose(**vars(tf.figure.pose_for("walk", f, frames)), held_t=f / frames) for f in range(frames)]
        sets[name] = [tf.to_rgba(tf.render(fig, direction, p)) for p in poses]
    # The hand-over: he swings the sack off his shoulder and holds it out, to the
    # left (frames 0-5) and to the right (frames 6-11).
    hand = []
    for direction in ("L", "R"):
        for k in range(6):
            s = math.sin(math.pi * k / 5)
            hand.append(tf.to_rgba(tf.render(fig, direction, TownPose(reach=s, held_t=k / 6))))
    sets["BMA"] = hand
    return sets


def old_woman_set():
    fig = old_woman()
    return [tf.to_rgba(tf.render(fig, "DR", TownPose(sit=10.5, arms=tf.knitting(k / 4), held_t=k / 4)))
            for k in range(4)]


def main(argv):
    out = argv[1]
    whole = argv[argv.index("--whole") + 1] if "--whole" in argv else None
    tk.paint(out, RECTS, {name: make() for name, make in PIECES.items()}, back="lane", whole=whole)
    for name, cells in bag_man_sets().items():
        tk.save_strip(out, name, cells)
    tk.save_strip(out, "OWA", old_woman_set())
    tk.save_strip(out, "CTA", tf.cat_frames())


if __name__ == "__main__":
    main(sys.argv)
