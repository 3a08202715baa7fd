#!/usr/bin/python3
"""Paints the cathedral (RES01.VOL / SZ15.SZN): the nave in candlelight, the
golden iconostasis of five tiers with the royal doors at the back, painted
pillars and vaults, light falling from a high window; the candle stands with
their flames (three frames); the lectern with the huge open Scripture; a pillar,
a tall candlestick and the chandelier in front of the hero; the priest with his
censer; and the Scripture's first page, the register of the Tsar's children,
shown in place of the scene when Ned reads it.
usage: cathedral.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys

import numpy as np

import palace_kit as k
import palace_people as pp
import scene_manifest
import scripture_page
from palace_kit import circle, ellipse, group, line, mix, path, poly, rect

R = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES01.VOL", "SZ15.SZN"))
VP = (160.0, 96.0)
SOLEA = 152        # the front edge of the raised floor before the iconostasis
rnd = random.Random(1589)

EXTRA_DEFS = """
<defs>
 <linearGradient id="vault" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#0e1030"/>
  <stop offset="1" stop-color="#24284e"/>
 </linearGradient>
 <linearGradient id="gilt" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#f8dc78"/>
  <stop offset="0.5" stop-color="#c8922c"/>
  <stop offset="1" stop-color="#7a4a12"/>
 </linearGradient>
 <linearGradient id="beam" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#fff0c0" stop-opacity="0.34"/>
  <stop offset="1" stop-color="#fff0c0" stop-opacity="0"/>
 </linearGradient>
 <radialGradient id="candleglow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#ffd880" stop-opacity="0.55"/>
  <stop offset="1" stop-color="#ffb040" stop-opacity="0"/>
 </radialGradient>
 <linearGradient id="floorfade" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#0a0610" stop-opacity="0.55"/>
  <stop offset="0.4" stop-color="#0a0610" stop-opacity="0.1"/>
  <stop offset="1" stop-color="#0a0610" stop-opacity="0.5"/>
 </linearGradient>
 <linearGradient id="giltsheen" x1="0" y1="0" x2="26" y2="0" gradientUnits="userSpaceOnUse" spreadMethod="reflect">
  <stop offset="0" stop-color="#7a4c14"/>
  <stop offset="0.5" stop-color="#c8922c"/>
  <stop offset="0.8" stop-color="#f0c858"/>
  <stop offset="1" stop-color="#b88028"/>
 </linearGradient>
 <radialGradient id="dim" cx="160" cy="138" r="190" gradientTransform="matrix(1 0 0 0.75 0 34)" gradientUnits="userSpaceOnUse">
  <stop offset="0" stop-color="#120810" stop-opacity="0"/>
  <stop offset="0.45" stop-color="#120810" stop-opacity="0.18"/>
  <stop offset="1" stop-color="#120810" stop-opacity="0.7"/>
 </radialGradient>
 <linearGradient id="brocade" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#5a0c14"/>
  <stop offset="0.35" stop-color="#b82a2a"/>
  <stop offset="1" stop-color="#4a0810"/>
 </linearGradient>
</defs>
"""


def render(parts):
    return k.render(parts, EXTRA_DEFS)


# ---- The nave ----------------------------------------------------------------------------

def vaults():
    o = [rect(0, 0, 320, 60, "url(#vault)")]
    r = random.Random(4)
    for _ in range(60):
        o.append(circle(r.uniform(0, 320), r.uniform(2, 50), r.uniform(0.4, 0.9), "#e8c050", 'opacity="0.8"'))
    # the great arch over the iconostasis and the ribs of the vault
    o.append(path("M40,60 Q160,-30 280,60", "none", 'stroke="#6a4a30" stroke-width="7"'))
    o.append(path("M40,60 Q160,-30 280,60", "none", 'stroke="#c89a50" stroke-width="1.2"'))
    o.append(path("M48,60 Q160,-18 272,60", "none", 'stroke="#3a2a48" stroke-width="2"'))
    # a painted Christ in the vault's medallion, above it all
    o.append(circle(160, 14, 11, "#c89a40", 'stroke="#4a2a10" stroke-width="0.8"'))
    o.append(circle(160, 14, 8.5, "#2a3a7a"))
    o.append(circle(160, 11, 4.2, "#e8c050"))
    o.append(circle(160, 11, 2.2, "#c89070"))
    o.append(path("M155,22 Q160,13 165,22 Z", "#8a2a20"))
    # the high window on the upper left, the light falling from it
    o.append(path(k.arch_path(20, 14, 12, 22), "#fff4d0"))
    o.append(path(k.arch_path(20, 14, 12, 22), "none", 'stroke="#6a4a30" stroke-width="1.5"'))
    return o


def side_walls():
    o = []
    # left wall, receding to the iconostasis, frescoed in bands
    o.append(poly([(0, 40), (56, 60), (56, 150), (0, 200)], "#5a3a30", 'filter="url(#dirt)"'))
    o.append(poly([(0, 200), (56, 150), (56, 158), (0, 240)], "#3a2620"))
    for y0, y1, col in ((66, 96, "#7a3a2a"), (100, 130, "#3a4a6a")):
        t0, t1 = (y0 - 60) / 90, (y1 - 60) / 90
        q = [(4, 40 + 160 * t0 * 0.97), (52, 62 + 88 * t0), (52, 62 + 88 * t1), (4, 40 + 160 * t1 * 0.97)]
        o.append(poly(q, col, 'opacity="0.8"'))
    for i in range(4):   # saints on the left wall, in perspective
        x = 10 + i * 11
        s = 1.0 - i * 0.12
        ytop = 76 + i * 4
        o.append(circle(x, ytop, 2.6 * s, "#e0b040"))
        o.append(circle(x, ytop, 1.5 * s, "#c89070"))
        o.append(rect(x - 2 * s, ytop + 2, 4 * s, 14 * s, ("#a82a24", "#2a5a8a", "#3a7a4a", "#a8702a")[i]))
    # right wall, mirrored
    o.append(poly([(320, 40), (264, 60), (264, 150), (320, 200)], "#4a3028", 'filter="url(#dirt)"'))
    o.append(poly([(320, 200), (264, 150), (264, 158), (320, 240)], "#2e1e1a"))
    for y0, y1, col in ((66, 96, "#6a3024"), (100, 130, "#324060")):
        t0, t1 = (y0 - 60) / 90, (y1 - 60) / 90
        q = [(316, 40 + 160 * t0 * 0.97), (268, 62 + 88 * t0), (268, 62 + 88 * t1), (316, 40 + 160 * t1 * 0.97)]
        o.append(poly(q, col, 'opacity="0.8"'))
    return o


def icon(x, y, w, h, seed, big=False):
    """An icon in its gilded frame: a saint with a halo on an ochre or red ground."""
    r = random.Random(seed)
    ground = r.choice(("#b8862c", "#a8301e", "#c89a3a", "#7a2a1a"))
    robe = r.choice(("#8a1c1c", "#1e3a7a", "#2a6a40", "#5a2a6a", "#a84a1a"))
    o = [rect(x, y, w, h, "url(#gilt)", 'stroke="#4a2a08" stroke-width="0.4"'),
         rect(x + 1, y + 1, w - 2, h - 2, ground)]
    hx, hy = x + w / 2, y + h * 0.3
    o.append(circle(hx, hy, min(w, h) * 0.26, "#f4d060"))
    o.append(circle(hx, hy, min(w, h) * 0.14, "#c8906a"))
    o.append(path(f"M{x + w * 0.2:.2f},{y + h - 1:.2f} Q{hx:.2f},{y + h * 0.28:.2f} {x + w * 0.8:.2f},{y + h - 1:.2f} Z", robe))
    if big:
        o.append(line(hx - w * 0.12, y + h * 0.55, hx + w * 0.08, y + h * 0.7, "#f0d080", 0.5))
        o.append(rect(hx + w * 0.05, y + h * 0.5, w * 0.16, h * 0.18, "#f0e8d0"))
    return o


def iconostasis():
    o = []
    x0, x1 = 56, 264
    # the carved gilded frame behind the tiers: dark gold with carving catching the light
    o.append(rect(x0, 30, x1 - x0, SOLEA - 30, "url(#giltsheen)"))
    o.append(path(f"M{x0},34 Q160,0 {x1},34 Z", "url(#giltsheen)"))
    cr = random.Random(31)
    for _ in range(260):
        x, y = cr.uniform(x0, x1), cr.uniform(8, SOLEA - 4)
        if y < 34 - 26 * (1 - ((x - 160) / 104) ** 2):
            continue
        o.append(path(f"M{x:.1f},{y:.1f} q1.2,-1.6 2.4,0", "none",
                      f'stroke="{cr.choice(("#fff0a0", "#f0c050", "#6a3c10"))}" stroke-width="0.5" opacity="0.8"'))
    # the cross on top
    o.append(path("M160,2 V18 M155,7 H165 M156,14 L164,12", "none", 'stroke="#f8e088" stroke-width="1.6"'))
    tiers = [(34, 14, 11, 9), (50, 17, 13, 10), (70, 22, 13, 11), (96, 0, 0, 0)]
    for ty, th, n, w in tiers[:3]:
        total = n * (w + 2)
        sx = 160 - total / 2
        for i in range(n):
            o += icon(sx + i * (w + 2) + 1, ty, w, th, ty * 31 + i)
        o.append(rect(x0, ty + th + 0.5, x1 - x0, 2, "#f4d878"))
        o.append(rect(x0, ty + th + 2, x1 - x0, 1, "#5a3410"))
    # the great icons of the lowest tier, the side doors and the royal doors
    o += icon(118, 98, 22, 42, 1, big=True)
    o += icon(180, 98, 22, 42, 2, big=True)
    o += icon(70, 100, 18, 38, 3, big=True)
    o += icon(232, 100, 18, 38, 4, big=True)
    for dx in (94, 206):       # the deacons' doors with an angel each
        o.append(path(k.arch_path(dx, 102, 20, 48), "#c89a3a", 'stroke="#5a3410" stroke-width="0.6"'))
        o.append(path(k.arch_path(dx + 3, 106, 14, 42), "#8a5a20"))
        o.append(circle(dx + 10, 116, 3, "#f4d060"))
        o.append(circle(dx + 10, 116, 1.7, "#c8906a"))
        o.append(path(f"M{dx + 5},147 Q{dx + 10},116 {dx + 15},147 Z", "#e8e0d0"))
    # the royal doors: open-worked gold with little icons, a curtain behind
    o.append(path(k.arch_path(142, 92, 36, 60), "#3a0c14"))
    o.append(rect(144, 104, 32, 48, "#6a1420"))
    for side in (0, 1):
        dx = 144 + side * 16
        o.append(path(f"M{dx},{152} V112 Q{dx + 8},{100 - side * 0} {dx + 16},112 V152 Z" if side == 0 else
                      f"M{dx},{152} V112 Q{dx + 8},100 {dx + 16},112 V152 Z", "url(#gilt)",
                      'stroke="#4a2a08" stroke-width="0.5"'))
        for iy in (116, 130):
            o += icon(dx + 4, iy, 8, 11, 40 + side * 3 + iy)
        for j in range(5):
            o.append(path(f"M{dx + 2 + j * 3},145 q1.5,-3 3,0", "none", 'stroke="#7a4a10" stroke-width="0.5"'))
    o.append(line(160, 104, 160, 152, "#4a2a08", 0.7))
    # carved vine on the frame's posts
    for px in (x0 + 2, x1 - 6, 90, 226, 114, 202):
        for yy in range(40, SOLEA - 2, 7):
            o.append(circle(px + 2, yy, 1.2, "#fff0a0", 'opacity="0.7"'))
    # the half-dark of the church falls over the gold at the top and the sides
    o.append(rect(x0, 0, x1 - x0, SOLEA, "url(#floorfade)", 'opacity="0.7"'))
    return o


def pillars_far():
    """The two great pillars at the sides of the nave, frescoed with saints."""
    o = []
    for x, w, lit in ((30, 26, "#a8704a"), (264, 26, "#7a4e34")):
        o.append(rect(x, 40, w, 138, lit, 'filter="url(#dirt)"'))
        o.append(rect(x + (w - 7 if x < 160 else 0), 40, 7, 138, "#1a1014", 'opacity="0.45"'))
        for i, y in enumerate((58, 100)):
            o.append(rect(x + 4, y, w - 8, 32, "#3a2a4a"))
            o.append(circle(x + w / 2, y + 7, 4, "#e8c050"))
            o.append(circle(x + w / 2, y + 7, 2.4, "#c8906a"))
            o.append(path(f"M{x + 6},{y + 31} Q{x + w / 2},{y + 6} {x + w - 6},{y + 31} Z",
                          ("#8a2a22", "#2a5a7a")[i]))
            o.append(rect(x + 4, y, w - 8, 32, "none", 'stroke="#c89a40" stroke-width="0.8"'))
        o.append(rect(x - 2, 170, w + 4, 8, mix(lit, "#000000", 0.3)))
    return o


def floor():
    o = [poly([(0, 150), (320, 150), (320, 240), (0, 240)], "#4a3428")]
    # the solea: a raised floor before the iconostasis, with a step
    o.append(rect(48, 146, 224, 8, "#6a4a36"))
    o.append(rect(48, SOLEA + 2, 224, 3, "#2a1a16"))
    o.append(rect(48, 146, 224, 1.2, "#c8a070"))
    # marble slabs in perspective, lit by the candles
    f = 1000.0
    horizon = VP[1]
    z = f / (SOLEA + 6 - horizon)
    rows = []
    while True:
        y = horizon + f / z
        if y > 244:
            break
        rows.append((y, z))
        z -= 1.6 if z > 12 else 0.9
        if z <= 6.2:
            rows.append((244, z))
            break
    for r_i in range(len(rows) - 1):
        (ya, za), (yb, zb) = rows[r_i], rows[r_i + 1]
        for c in range(-14, 15):
            X0, X1 = c * 1.7, (c + 1) * 1.7
            q = [(VP[0] + X0 * f / za / 10, ya), (VP[0] + X1 * f / za / 10, ya),
                 (VP[0] + X1 * f / zb / 10, yb), (VP[0] + X0 * f / zb / 10, yb)]
            col = "#7a5a46" if (r_i + c) % 2 else "#4a3430"
            o.append(poly(q, col, 'stroke="#1a1010" stroke-width="0.4"'))
    o.append(rect(0, 150, 320, 90, "url(#floorfade)"))
    # the warm pools of the candles on the floor
    for cx, cy, rx in ((112, 176, 44), (208, 176, 44), (24, 226, 30)):
        o.append(ellipse(cx, cy, rx, rx * 0.3, "#ffc860", 'opacity="0.2" filter="url(#soft)"'))
    return o


def light_beams():
    return [poly([(22, 34), (32, 34), (150, 240), (96, 240)], "url(#beam)"),
            poly([(24, 34), (28, 34), (88, 240), (70, 240)], "url(#beam)", 'opacity="0.6"')]


def nave():
    return (vaults() + side_walls() + iconostasis() + pillars_far() + floor()
            + [rect(0, 0, 320, 240, "url(#dim)")] + light_beams())


# ---- The candle stands ---------------------------------------------------------------

STANDS = (112, 208)     # the middle of each stand


def flame(x, y, phase, tall=4.0):
    lean = (-0.6, 0.0, 0.7)[phase % 3]
    h = tall * (1.0, 1.25, 0.85)[phase % 3]
    return [circle(x, y - 1, 2.8, "url(#candleglow)"),
            path(f"M{x - 0.9:.2f},{y:.2f} C{x - 1:.2f},{y - h * 0.5:.2f} {x + lean:.2f},{y - h * 0.7:.2f} "
                 f"{x + lean * 1.4:.2f},{y - h:.2f} C{x + lean + 0.8:.2f},{y - h * 0.5:.2f} {x + 1:.2f},{y - h * 0.3:.2f} "
                 f"{x + 0.9:.2f},{y:.2f} Z", "#ffd040"),
            ellipse(x, y - h * 0.3, 0.45, h * 0.22, "#fffbe8")]


def candle_stands(phase):
    o = []
    for n, cx in enumerate(STANDS):
        # the brass tray on its stem and foot
        o.append(path(f"M{cx - 6},163 h12 l-3,-3 h-6 Z", "url(#gilt)"))
        o.append(rect(cx - 1, 134, 2, 27, "url(#goldbar)"))
        o.append(ellipse(cx, 144, 2.2, 1.4, "#d8a838"))
        o.append(path(f"M{cx - 15},130 h30 l-3,4 h-24 Z", "url(#gilt)", 'stroke="#4a2a08" stroke-width="0.4"'))
        r = random.Random(n * 7 + 1)
        for i in range(11):
            x = cx - 13 + i * 2.6 + r.uniform(-0.4, 0.4)
            hgt = r.uniform(5, 13)
            top = 130 - hgt
            o.append(rect(x - 0.55, top, 1.1, hgt, "#f0e0b0"))
            o += flame(x, top, (phase + i + n) % 3, tall=r.uniform(3.2, 4.6))
    return o


# ---- The lectern and the book -----------------------------------------------------------

def lectern():
    o = [ellipse(280, 187, 20, 3, "#0a0608", 'opacity="0.5"')]
    # the stand's legs under a brocade cloth with a gold cross and a fringe
    o.append(rect(268, 176, 2.4, 11, "#3a2010"))
    o.append(rect(291, 176, 2.4, 11, "#2a1408"))
    o.append(poly([(266, 142), (296, 135), (296, 178), (266, 180)], "url(#brocade)", 'filter="url(#dirt)"'))
    o.append(poly([(266, 142), (296, 135), (296, 138), (266, 145)], "#f0c050"))
    o.append(path("M281,150 v20 M275,156 h12 M277,165 l8,-2", "none", 'stroke="#f0c850" stroke-width="1.6"'))
    o.append(path("M281,150 v20 M275,156 h12", "none", 'stroke="#fff4b0" stroke-width="0.5"'))
    for i in range(11):
        x = 267 + i * 2.8
        o.append(line(x, 178.5 - i * 0.18, x, 182 - i * 0.18, "#e8b040", 0.9))
    # the huge book open on the slanted top: two fanned page blocks in a gilt binding
    o.append(poly([(254, 133), (280, 124), (306, 129), (304, 140), (280, 136), (256, 144)], "#5a2a14",
                  'stroke="#2a1008" stroke-width="0.5"'))
    o.append(poly([(254, 133), (280, 124), (306, 129), (304, 140), (280, 136), (256, 144)], "none",
                  'stroke="#e8b848" stroke-width="0.6"'))
    o.append(poly([(257, 132), (280, 125), (280, 134), (258, 141)], "#f6ecd0"))
    o.append(poly([(280, 125), (303, 129), (302, 138), (280, 134)], "#eadcb4"))
    for j in range(4):
        o.append(line(262, 132 + j * 1.7, 278, 127.5 + j * 1.7, "#5a4a3a", 0.45))
        o.append(line(282, 128 + j * 1.7, 300, 131 + j * 1.7, "#5a4a3a", 0.45))
    o.append(rect(259, 131, 3, 3, "#c0302a"))
    o.append(rect(284, 127.5, 2.5, 2.5, "#c0302a"))
    o.append(line(280, 125, 280, 135, "#8a6a40", 0.7))
    o.append(path("M285,135 q1,10 -1,17 l2,-1 q2,-8 1,-16 Z", "#b82a2a"))
    return o


# ---- In front: a pillar, a tall candlestick, the chandelier ----------------------------------

def near(phase=0):
    o = []
    # the near pillar at the left edge, dark against the light
    o.append(rect(0, 0, 14, 240, "#2a1a18", 'filter="url(#dirt)"'))
    o.append(rect(10, 0, 4, 240, "#5a3a2a"))
    o.append(rect(0, 80, 14, 40, "#3a2a4a"))
    o.append(circle(7, 92, 3.5, "#b88a38"))
    # the tall candlestick on the floor in front, left of the middle
    cx = 36
    o.append(ellipse(cx, 239, 9, 2, "#0a0608", 'opacity="0.6"'))
    o.append(path(f"M{cx - 8},240 q8,-10 16,0 Z", "url(#gilt)", 'stroke="#4a2a08" stroke-width="0.5"'))
    o.append(rect(cx - 1.6, 172, 3.2, 62, "url(#goldbar)"))
    for y in (184, 200, 216):
        o.append(ellipse(cx, y, 3.2, 1.6, "#e8b840", 'stroke="#5a3410" stroke-width="0.4"'))
    o.append(path(f"M{cx - 7},172 h14 l-2,3 h-10 Z", "url(#gilt)"))
    o.append(rect(cx - 1.5, 156, 3, 16, "#f6ecc8"))
    o += flame(cx, 156, phase, tall=6.0)
    # the chandelier (horos) hanging from the vault on three chains
    for x in (142, 160, 178):
        o.append(line(160, 0, x, 36, "#8a6a2a", 0.6))
    o.append(ellipse(160, 40, 40, 6, "none", 'stroke="#d8a838" stroke-width="2.2"'))
    o.append(ellipse(160, 40, 40, 6, "none", 'stroke="#fff0a0" stroke-width="0.6" opacity="0.7"'))
    for i in range(12):
        a = 2 * math.pi * i / 12
        x, y = 160 + 40 * math.cos(a), 40 + 6 * math.sin(a)
        if math.sin(a) < -0.2:
            continue
        o.append(rect(x - 0.6, y - 5, 1.2, 5, "#f0e0b0"))
        o += flame(x, y - 5, (i + phase) % 3, tall=3.2)
    o.append(circle(160, 46, 3, "url(#gilt)"))
    return o


# ---- Writing the pieces -----------------------------------------------------------------

def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    nave_rgba = k.opaque_back(render(nave()))
    k.save(os.path.join(out, "nave.png"), nave_rgba)
    candles = [k.cut(render(candle_stands(p)), R["candles"], "candles") for p in range(3)]
    k.save(os.path.join(out, "candles.png"), k.stack(candles))
    book = k.cut(render(lectern()), R["book"], "book")
    k.save(os.path.join(out, "book.png"), book)
    near_rgba = k.hard(render(near()))
    k.save(os.path.join(out, "near.png"), near_rgba)
    page = k.opaque_back(scripture_page.render_page())
    k.save(os.path.join(out, "page.png"), k.stack([np.zeros_like(page), page]))
    k.save(os.path.join(out, "PSA.png"), k.strip(pp.priest_strip("DR")))
    if "--preview" in argv:
        whole = nave_rgba.copy()
        k.over(whole, candles[0], R["candles"][0], R["candles"][1])
        k.over(whole, book, R["book"][0], R["book"][1])
        priest = pp.priest_strip("DR")[0]
        k.over(whole, priest, 48, 122)
        k.over(whole, near_rgba)
        k.preview(argv[argv.index("--preview") + 1], whole)
        k.preview(argv[argv.index("--preview") + 1].replace(".png", "_page.png"), page)


if __name__ == "__main__":
    main(sys.argv)
