#!/usr/bin/python3
"""Paints the palace square (RES00.VOL / SZ10.SZN) on a bright day: the white
cathedral with its golden domes at the left, the palace with its painted upper
gallery, chequered roofs and tent-roofed tower at the back, the gate tower of
the courtyard at the far left and the gateway to the backyard at the right, the
cobbled square running out toward the town gate in front. The layers: the square
(far), the arches, the cathedral door and the two porches (middle, where the
hero goes in), the pigeons and the lamp post (near).
usage: palace_square.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys

import numpy as np

import palace_kit as k
import scene_manifest
from palace_kit import circle, ellipse, group, line, mix, path, poly, rect

R = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES00.VOL", "SZ10.SZN"))
BASE = 152           # the front of the porches and the cathedral's steps (the hero's far line is 151)
FACADE = 140         # where the palace's wall stands, behind its porches
LEFT_PORCH, RIGHT_PORCH = 150, 214
rnd = random.Random(1147)


# ---- Far: sky, distant towers, the palace and the cathedral -----------------------------

def distant():
    """The bell tower and a Kremlin wall tower behind the palace, hazy."""
    haze = "#c8d8e8"
    o = []
    # the white bell tower with its golden dome, right of the palace's tower
    bx = 262
    for top, bot, w in ((60, 96, 16), (40, 60, 13), (26, 40, 10)):
        o += k.stone_wall(bx - w / 2, top, w, bot - top, mix(k.STONE, haze, 0.25), seed=top, course=5)
        o.append(rect(bx + w * 0.1, top, w * 0.4, bot - top, "#9aa8c8", 'opacity="0.45"'))
        for i in range(2):
            x = bx - w / 2 + w * (i + 0.5) / 2
            o.append(path(k.arch_path(x - 1.6, top + 3, 3.2, (bot - top) * 0.55), "#4a5068"))
        o.append(rect(bx - w / 2 - 1, top - 1.2, w + 2, 1.6, mix("#d8cdbc", haze, 0.2)))
    o += k.drum(bx, 16, 26, 7, lit=mix(k.STONE, haze, 0.25), arcs=False, windows=2)
    o += k.onion(bx, 17, 10, 13)
    # a red-brick wall tower far off at the left, above the courtyard gate
    return o


def palace():
    o = []
    x0, x1 = 128, 298
    # the roofs first: a long chequered hipped roof, and the tower in the middle
    o += k.checker_roof(x0 + 6, 66, x1 - 4, 66, (x0 + x1) / 2, 34, a="#2f7a50", b="#d9b84a")
    o.append(poly([(x0 + 6, 66), ((x0 + x1) / 2, 34), ((x0 + x1) / 2 + 30, 66)], "#0c1c18", 'opacity="0.18"'))
    o.append(poly([((x0 + x1) / 2, 34), (x1 - 4, 66), ((x0 + x1) / 2 + 30, 66)], "#0c1c18", 'opacity="0.3"'))
    # a small gold-roofed turret on the roof's right
    o += k.stone_wall(236, 44, 14, 22, seed=5, course=4)
    o.append(rect(243, 44, 7, 22, "#8890b0", 'opacity="0.4"'))
    o.append(path(k.arch_path(240, 49, 6, 12), "#3a3048"))
    o += k.onion(243, 45, 18, 20, "url(#gold)", ribs=6)
    # the tower (terem) in the middle: two stages and a green tent roof
    tx = 184
    o += k.stone_wall(tx - 15, 36, 30, 30, seed=8, course=5)
    o.append(rect(tx + 4, 36, 11, 30, "#8890b0", 'opacity="0.38"'))
    for wx in (tx - 11, tx + 3):
        o += k.palace_window(wx, 44, 7, 11, paint="#c0342a")
    o += k.ornament_band(tx - 16, 33, 32, 3.5, ground="#a82a24", petal="#f0d060", centre="#2f6a48")
    o += k.tent_roof(tx, 34, 34, 30, colour="#2f7a50")
    o += k.onion(tx, 6, 11, 12, "url(#gold)")
    # the upper floor: white wall under a painted cornice, and the gallery of arches
    o += k.stone_wall(x0, 66, x1 - x0, 40, seed=11, course=5.5)
    o += k.ornament_band(x0, 64, x1 - x0, 4, ground="#2f6a48")
    arches = 10
    aw = (x1 - x0) / arches
    for i in range(arches):
        ax = x0 + i * aw
        # the painted piers between the arches
        o.append(rect(ax, 70, 2.4, 34, "#b8342a"))
        o.append(rect(ax + 0.6, 70, 0.9, 34, "#f0c850"))
        # the open arch: a shaded gallery with a window in its back wall
        o.append(path(k.arch_path(ax + 2.4, 70, aw - 2.4, 34), "#6a5a78"))
        o.append(path(k.arch_path(ax + 2.4, 70, aw - 2.4, 34), "none", 'stroke="#e8c050" stroke-width="0.8"'))
        o.append(path(f"M{ax + 2.4:.2f},{70 + (aw - 2.4) / 2:.2f} A{(aw - 2.4) / 2:.2f},{(aw - 2.4) / 2:.2f} 0 0 1 "
                      f"{ax + aw:.2f},{70 + (aw - 2.4) / 2:.2f}", "none", 'stroke="#b8342a" stroke-width="1.6"'))
        # the painted back wall of the gallery: a flower on the vault, a window
        o.append(circle(ax + aw / 2 + 1.2, 76, 1.6, "#d8a030"))
        o += k.palace_window(ax + aw / 2 - 2.2, 84, 6.8, 10, paint="#c0342a", paint2="#2f7a4e")
        # the balustrade of the gallery
        o.append(rect(ax + 2.4, 97, aw - 2.4, 7, "#efe6d4", 'filter="url(#stone)"'))
        for b in range(3):
            o.append(rect(ax + 4 + b * (aw - 4) / 3, 98.5, 1.4, 4.5, "#a89a98"))
    o.append(rect(x1 - 1, 70, 2.4, 34, "#b8342a"))
    # the gallery's shade under its vault
    o.append(rect(x0, 70, x1 - x0, 6, "#20183a", 'opacity="0.25"'))
    # the ground floor: heavier stone, deep little windows, a plinth
    o += k.ornament_band(x0, 104, x1 - x0, 4, ground="#a82a24", petal="#f4d060", centre="#2f6a48")
    o += k.stone_wall(x0, 108, x1 - x0, FACADE - 108, lit="#ece4d4", seed=12, course=6)
    for wx in range(x0 + 8, x1 - 6, 21):
        o.append(path(k.arch_path(wx, 113, 8, 12), "#f6efe2", 'stroke="#8a7a70" stroke-width="0.4"'))
        o.append(path(k.arch_path(wx + 1.5, 114.5, 5, 9.5), "url(#glass)"))
        o.append(rect(wx - 1, 125, 10, 1.4, "#f6efe2"))
    o.append(rect(x0, FACADE - 6, x1 - x0, 6, "#d6ccbc", 'filter="url(#stone)"'))
    o.append(rect(x0, FACADE - 6, x1 - x0, 1, "#fffaf0"))
    # the light falls from the upper left: the wall darkens to the right
    o.append(rect(x0, 64, x1 - x0, FACADE - 64, "url(#sunfall)"))
    return o


def cathedral():
    """The cathedral: a white cube of three bays under round gables, five golden
    domes on drums, an arcaded belt, slit windows, and the fresco over the door."""
    o = []
    x0, x1, top = 62, 134, 62
    cx = (x0 + x1) / 2
    # the domes behind, then the front ones and the great middle one
    for dx, base, w, h in ((-16, 40, 12, 15), (16, 40, 12, 15)):
        o += k.drum(cx + dx, base, top - 4, 9, windows=2)
        o += k.onion(cx + dx, base + 1, w, h, "url(#gold)", ribs=5)
    for dx, base, w, h in ((-26, 46, 14, 17), (26, 46, 14, 17)):
        o += k.drum(cx + dx, base, top - 2, 10, windows=2)
        o += k.onion(cx + dx, base + 1, w, h, "url(#gold)", ribs=5)
    o += k.drum(cx, 30, top - 8, 16, windows=3)
    o += k.onion(cx, 31, 24, 25, "url(#gold)", ribs=7)
    # the roof behind the gables
    o.append(rect(x0 + 2, top - 12, x1 - x0 - 4, 12, "#8a8c9c"))
    o += k.zakomary(x0, top, x1 - x0, 3)
    for i in range(3):   # the fresco lunettes in the gables
        gx = x0 + (x1 - x0) * (i + 0.5) / 3
        o.append(path(f"M{gx - 7:.2f},{top:.2f} a7,7 0 0 1 14,0 Z", "#7a8aa8", 'opacity="0.55"'))
    # the walls: three bays, pilasters, an arcaded belt, slit windows
    o += k.stone_wall(x0, top, x1 - x0, BASE - top, seed=3, course=6)
    for i in range(4):
        px = x0 + (x1 - x0) * i / 3 - (1.5 if i == 3 else 0)
        o.append(rect(px, top, 3, BASE - top, "#fbf8ee"))
        o.append(rect(px + 2.2, top, 0.8, BASE - top, "#b0a8b8"))
    belt = 98
    o.append(rect(x0, belt, x1 - x0, 1.6, "#d8cfc0"))
    for i in range(18):
        ax = x0 + 2 + i * (x1 - x0 - 4) / 18
        o.append(path(f"M{ax:.2f},{belt + 7:.2f} v-4 a1.7,1.7 0 0 1 3.4,0 v4", "none",
                      f'stroke="{k.STONE_LINE}" stroke-width="0.45"'))
    for i in range(3):
        bx = x0 + (x1 - x0) * (i + 0.5) / 3
        o.append(path(k.arch_path(bx - 1.8, 72, 3.6, 16), "#3a3448"))
        o.append(path(k.arch_path(bx - 2.8, 71, 5.6, 18), "none", 'stroke="#b0a8a0" stroke-width="0.6"'))
        if i != 1:
            o.append(path(k.arch_path(bx - 1.8, 112, 3.6, 14), "#3a3448"))
    # the right face of the cathedral, in shade
    o.append(poly([(x1, top - 2), (x1 + 6, top + 3), (x1 + 6, BASE - 2), (x1, BASE)], "#a8a4bc", 'filter="url(#stone)"'))
    o.append(rect(x1 - 10, top, 10, BASE - top, "#5a5880", 'opacity="0.22"'))
    o.append(rect(x0, top - 14, x1 - x0, BASE - top + 14, "url(#sunfall)"))
    # the plinth
    o.append(rect(x0 - 2, BASE - 6, x1 - x0 + 8, 6, "#d0c6b8", 'filter="url(#stone)"'))
    o.append(rect(x0 - 2, BASE - 6, x1 - x0 + 8, 1, "#fffaf0"))
    return o


def gate_tower_body():
    """The courtyard's gate tower at the far left: its wall and its tent roof (the
    opening itself is in the middle layer)."""
    o = []
    x0, x1 = 0, 60
    # the crenellated wall running off the left side
    o += k.brick_wall(x0, 80, x1 - x0, BASE - 80, seed=21)
    for mx in range(x0, x1, 9):
        o.append(path(f"M{mx:.2f},80 v-7 l2,3 l2,-3 v7 Z", "#b8503a", 'stroke="#5a2418" stroke-width="0.4"'))
    # the tower: square red brick with white stone trim, a tent roof and its onion
    o += k.brick_wall(10, 40, 46, 42, seed=22)
    o.append(rect(40, 40, 16, 42, "#3a1830", 'opacity="0.22"'))
    for ty in (62, 80):
        o.append(rect(10, ty, 46, 1.6, "#f2ece0"))
    for wx in (18, 36):
        o += k.palace_window(wx, 52, 6, 10, paint="#2f6a48", paint2="#b8342a")
    o += k.ornament_band(8, 38, 50, 3.5, ground="#2f6a48", petal="#f0d060", centre="#b8342a")
    o += k.tent_roof(33, 38, 52, 30, colour="#2a7048")
    return o


def ground():
    o = [rect(0, FACADE - 6, k.W, k.H - FACADE + 6, "#d8c4a0", 'filter="url(#dirt)"')]
    patches = lambda x, y: 0.6 * math.sin(x * 0.045 + y * 0.11) + 0.5 * math.sin(x * 0.019 - y * 0.07 + 1.3)
    o += k.cobbles(FACADE - 2, k.H, seed=17, light="#efe4cc", dark="#8e8070", line_col="#66584e", density=0.62,
                   patches=patches)
    # straw blown from the stable
    o += k.straw_wisps(26, 0, 160, 320, 236, seed=3, colours=("#e8c860", "#c09838"))
    # where walls meet the ground, and the shadows thrown right (the sun is upper left)
    o.append(rect(0, FACADE - 1, k.W, 2.5, "#3a3050", 'opacity="0.3"'))
    o.append(rect(60, BASE - 1, 78, 2.5, "#3a3050", 'opacity="0.3"'))
    o.append(poly([(134, BASE), (146, BASE), (168, BASE + 14), (140, BASE + 14)], "#2a2448",
                  'opacity="0.28" filter="url(#blur1)"'))
    o.append(poly([(56, BASE), (64, BASE), (80, BASE + 10), (60, BASE + 10)], "#2a2448",
                  'opacity="0.25" filter="url(#blur1)"'))
    # the lamp post's long shadow
    o.append(poly([(266, 240), (272, 240), (320, 206), (318, 204)], "#2a2448", 'opacity="0.22"'))
    # the light pools in the middle of the square and fades toward the viewer
    o.append(ellipse(160, 176, 170, 38, "#fff4d8", 'opacity="0.18" filter="url(#soft)"'))
    o.append(rect(0, 196, k.W, 44, "url(#shadeDown)"))
    return o


def far():
    o = k.day_sky(BASE, clouds=((40, 16, 0.9, 1), (214, 14, 1.1, 2), (140, 28, 0.5, 3), (300, 34, 0.6, 4)))
    for bx, by in ((104, 14), (110, 10), (118, 16), (226, 30), (232, 27)):
        o.append(path(f"M{bx - 2},{by} q1,-1.2 2,0 q1,-1.2 2,0", "none", 'stroke="#2a3050" stroke-width="0.5"'))
    o += distant()
    o += palace()
    o += cathedral()
    o += gate_tower_body()
    o += ground()
    return o


# ---- Middle: the arches, the cathedral door, the porches ------------------------------------

def courtyard_gate():
    """The arch through the gate tower into the sunny courtyard."""
    o = []
    x, w, topy = 22, 36, 86
    o += k.brick_wall(14, 82, 52, BASE - 82, seed=23)
    o.append(rect(14, 82, 52, 1.6, "#f2ece0"))
    # the view through: the vault's shade, then the courtyard in the sun
    o.append(path(k.arch_path(x, topy, w, BASE - topy), "#5a4c60"))
    o.append(path(k.arch_path(x + 5, topy + 8, w - 10, BASE - topy - 8), "#e8dcb8"))
    o.append(rect(x + 5, 124, w - 10, BASE - 124, "#c8b890", 'filter="url(#dirt)"'))
    o.append(rect(x + 5, 112, w - 10, 12, "#a8c078", 'filter="url(#leafy)"'))
    o.append(rect(x + 9, 106, 2, 18, "#7a5030"))      # a swing post beyond
    o.append(rect(x + 26, 104, 2, 20, "#7a5030"))
    o.append(line(x + 9, 106, x + 28, 104, "#7a5030", 1.2))
    o.append(path(k.arch_path(x, topy, w, BASE - topy), "none", 'stroke="#8a7c78" stroke-width="0.8"'))
    o.append(path(k.arch_path(x - 3, topy - 3, w + 6, BASE - topy + 3), "none", 'stroke="#fbf6ea" stroke-width="2.2"'))
    # an icon in a frame over the arch
    o.append(rect(36, 70, 8, 10, "#e8c050", 'stroke="#6a4010" stroke-width="0.4"'))
    o.append(rect(37.5, 71.5, 5, 7, "#8a2a20"))
    o.append(circle(40, 74, 1.4, "#f0d080"))
    o.append(rect(14, BASE - 4, 52, 4, "#d0c6b8", 'filter="url(#stone)"'))
    return o


def cathedral_door():
    """The portal: stepped round arches round the open gilded doors, the warm
    candlelight of the church inside, the fresco over it."""
    o = []
    cx, topy = 96, 102
    for i, (w, col) in enumerate(((34, "#f6f0e4"), (30, "#e0d8cc"), (26, "#f6f0e4"), (22, "#d8d0c4"))):
        o.append(path(k.arch_path(cx - w / 2, topy + i * 2, w, BASE - topy - i * 2), col,
                      'stroke="#9a8e90" stroke-width="0.4"'))
    ow = 18
    # the church inside: dark, candles and the gold of the iconostasis far off
    o.append(path(k.arch_path(cx - ow / 2, topy + 9, ow, BASE - topy - 9), "#1c1014"))
    o.append(ellipse(cx, topy + 30, 7, 10, "#c88a34", 'opacity="0.75" filter="url(#blur1)"'))
    o.append(rect(cx - 5, topy + 20, 10, 12, "#e8b048", 'opacity="0.7"'))
    for ix in (-3.5, 0, 3.5):
        o.append(rect(cx + ix - 1.2, topy + 22, 2.4, 3.4, "#7a2a1c"))
    for dx in (-4, -1.5, 1.5, 4):
        o.append(rect(cx + dx - 0.25, topy + 33, 0.5, 3, "#fff0c8"))
        o.append(circle(cx + dx, topy + 32.5, 0.7, "#fff8d0"))
    o.append(rect(cx - ow / 2, BASE - 5, ow, 5, "#3a2418"))
    # the door leaves swung back against the portal, gilded copper with studs
    for side in (-1, 1):
        xa = cx + side * ow / 2
        xb = cx + side * (ow / 2 + 5)
        o.append(poly([(xa, topy + 16), (xb, topy + 19), (xb, BASE - 1), (xa, BASE)],
                      "#d89a30" if side < 0 else "#9a6418", 'stroke="#4a2808" stroke-width="0.4"'))
        for yy in (topy + 24, topy + 34, topy + 44):
            o.append(circle((xa + xb) / 2, yy, 0.5, "#fff0a0"))
    # the fresco over the portal, in a gable of its own
    o.append(path(f"M{cx - 14:.2f},{topy:.2f} Q{cx:.2f},{topy - 20:.2f} {cx + 14:.2f},{topy:.2f} Z", "#f6f0e4",
                  'stroke="#9a8e90" stroke-width="0.45"'))
    o.append(path(f"M{cx - 9:.2f},{topy - 1:.2f} Q{cx:.2f},{topy - 14:.2f} {cx + 9:.2f},{topy - 1:.2f} Z", "#3a5a8a"))
    o.append(circle(cx, topy - 7, 3.4, "#f0c850"))
    o.append(circle(cx, topy - 7, 1.9, "#e0b090"))
    o.append(rect(cx - 2.2, topy - 5, 4.4, 4, "#a02820"))
    # the steps before the door
    o.append(rect(cx - 19, BASE - 3, 38, 3, "#e4dccc", 'stroke="#9a8e90" stroke-width="0.35"'))
    return o


def porch(cx):
    """A palace porch: two jug pillars under a gilded ogee canopy, the stair going up
    inside to a carved red door."""
    o = []
    # the dark inside: the stair rising to the door
    o.append(rect(cx - 17, 110, 34, BASE - 110, "#3a3044"))
    for i in range(7):
        y = BASE - 3 - i * 5
        w = 30 - i * 1.2
        o.append(rect(cx - w / 2, y, w, 3, mix("#d8d0c4", "#5a5060", i / 8)))
        o.append(rect(cx - w / 2, y, w, 0.8, "#fff8ea", f'opacity="{0.6 - i * 0.07:.2f}"'))
    o.append(path(k.arch_path(cx - 5, 104, 10, 12), "#8a2a20", 'stroke="#f0c850" stroke-width="0.6"'))
    o.append(line(cx, 106, cx, 116, "#f0c850", 0.4))
    # the pillars and the beam
    for px in (cx - 15, cx + 15):
        o += k.jug_pillar(px, 112, BASE, 8)
    o.append(rect(cx - 20, 108, 40, 4.5, "#f6f0e4", 'stroke="#8a7a70" stroke-width="0.4"'))
    o += k.ornament_band(cx - 20, 109, 40, 2.6, ground="#b8342a", petal="#f4d060", centre="#2f6a48", step=4)
    # hanging drops (girki) from the beam, a painted arch between the pillars
    for gx in (cx - 7, cx + 7):
        o.append(path(f"M{gx - 1.4:.2f},112.5 h2.8 l-0.6,4 a0.9,0.9 0 0 1 -1.6,0 Z", "#f6f0e4",
                      'stroke="#8a7a70" stroke-width="0.3"'))
    o.append(path(f"M{cx - 11:.2f},113 Q{cx:.2f},106 {cx + 11:.2f},113", "none", 'stroke="#e8c050" stroke-width="0.8"'))
    # the canopy: an ogee gable in gilded scales, a little onion on top
    d = (f"M{cx - 21:.2f},108 C{cx - 21:.2f},98 {cx - 4:.2f},96 {cx:.2f},84 "
         f"C{cx + 4:.2f},96 {cx + 21:.2f},98 {cx + 21:.2f},108 Z")
    o.append(path(d, "url(#gold)", 'stroke="#5a3010" stroke-width="0.5"'))
    for row in range(4):
        y = 104 - row * 4.5
        half = 18 - row * 4.2
        n = max(2, int(half / 2.5))
        for j in range(-n, n + 1):
            o.append(path(f"M{cx + j * half / n - 1.3:.2f},{y:.2f} a1.3,1.3 0 0 0 2.6,0", "none",
                          'stroke="#8a5216" stroke-width="0.35" opacity="0.8"'))
    o.append(path(d, "none", 'stroke="#fff4c0" stroke-width="0.5" opacity="0.6"'))
    o.append(path(f"M{cx:.2f},84 C{cx + 4:.2f},96 {cx + 21:.2f},98 {cx + 21:.2f},108 L{cx + 6:.2f},108 Z", "#3a1c08",
                  'opacity="0.25"'))
    o += k.onion(cx, 85, 7, 8, "url(#gold)")
    # a step in front
    o.append(rect(cx - 20, BASE - 2.5, 40, 2.5, "#e4dccc", 'stroke="#9a8e90" stroke-width="0.3"'))
    # the shadow the porch throws on the facade to its right
    o.append(poly([(cx + 21, 108), (cx + 27, 112), (cx + 27, BASE), (cx + 19, BASE)], "#2a2448", 'opacity="0.28"'))
    return o


def backyard_gate():
    """At the right, where the square turns behind the palace: a gateway in a low
    wall with the backyard's washing seen through it."""
    o = []
    o += k.brick_wall(296, 84, 24, BASE - 84, seed=31)
    o.append(path(k.arch_path(302, 100, 22, BASE - 100), "#5a4c60"))
    o.append(path(k.arch_path(305, 106, 18, BASE - 106), "#e8dcb8"))
    o.append(rect(305, 132, 18, BASE - 132, "#c0ac88", 'filter="url(#dirt)"'))
    o.append(line(305, 116, 320, 114, "#6a5a50", 0.5))
    for lx, col in ((308, "#ffffff"), (314, "#e8d8f0")):
        o.append(rect(lx, 115.5, 4, 6, col, 'stroke="#9a90a8" stroke-width="0.3"'))
    o.append(path(k.arch_path(299, 97, 28, BASE - 97), "none", 'stroke="#fbf6ea" stroke-width="2"'))
    for mx in range(296, 320, 8):
        o.append(path(f"M{mx:.2f},84 v-6 l2,3 l2,-3 v6 Z", "#b8503a", 'stroke="#5a2418" stroke-width="0.4"'))
    return o


def middle():
    return courtyard_gate() + cathedral_door() + porch(LEFT_PORCH) + porch(RIGHT_PORCH) + backyard_gate()


# ---- Near: pigeons and the lamp post ------------------------------------------------------------

PIGEONS = [(50, 233, 1), (68, 236, -1), (84, 232, 1), (100, 237, -1)]   # feet and facing


def pigeon(x, y, facing, pose, sc=1.45):
    """A grey pigeon about 13 px long: pose 0 pecking, 1 head up, 2 wings raised."""
    o = [ellipse(x, y + 0.6, 4 * sc, 1.1 * sc, "#3a3440", 'opacity="0.3"')]
    inner = []
    s = facing
    lift = 5 if pose == 2 else 0
    yy = -lift
    body = (f"M{-4 * s:.2f},{yy - 2:.2f} Q0,{yy - 5.5:.2f} {3 * s:.2f},{yy - 3.5:.2f} L{2 * s:.2f},{yy - 1:.2f} "
            f"Q{-1 * s:.2f},{yy + 0.5:.2f} {-4 * s:.2f},{yy - 2:.2f} Z")
    inner.append(path(body, "#a4a6b8", 'stroke="#2a2834" stroke-width="0.45"'))
    inner.append(path(f"M{-2.5 * s:.2f},{yy - 3:.2f} q{2 * s:.2f},-1.2 {4 * s:.2f},0", "none",
                      'stroke="#5a5c70" stroke-width="0.7"'))
    inner.append(path(f"M{-4 * s:.2f},{yy - 2:.2f} l{-1.6 * s:.2f},0.6 l0.4,0.9 Z", "#4a4c5c"))
    hx, hy = (4.2 * s, yy - 1) if pose == 0 else (3.6 * s, yy - 6)
    inner.append(path(f"M{2 * s:.2f},{yy - 3.5:.2f} L{hx:.2f},{hy:.2f}", "none", 'stroke="#5e7aa8" stroke-width="1.7"'))
    inner.append(path(f"M{2.3 * s:.2f},{yy - 3.2:.2f} L{(hx + 2 * s) / 2:.2f},{(hy + yy - 3.5) / 2:.2f}", "none",
                      'stroke="#7ab090" stroke-width="0.8"'))
    inner.append(circle(hx, hy, 1.35, "#8e90a4", 'stroke="#2a2834" stroke-width="0.35"'))
    inner.append(circle(hx + 0.3 * s, hy - 0.3, 0.35, "#e07030"))
    inner.append(line(hx + 1.0 * s, hy + 0.2, hx + 2.1 * s, hy + 0.5, "#e8c8a0", 0.55))
    if pose == 2:
        for dx in (-1, 1):
            inner.append(path(f"M0,{yy - 3.5:.2f} q{3 * dx:.2f},-5 {6 * dx:.2f},-4 q{-2 * dx:.2f},2 {-6 * dx:.2f},4 Z",
                              "#d0d2e0", 'stroke="#2a2834" stroke-width="0.4"'))
    else:
        inner.append(line(-0.5, 0, -0.5, 1, "#c05040", 0.6))
        inner.append(line(0.8, -0.2, 0.8, 1, "#c05040", 0.6))
    o += group(inner, f'transform="translate({x},{y}) scale({sc})"')
    return o


def pigeons(pose):
    o = []
    for i, (x, y, s) in enumerate(PIGEONS):
        p = pose
        if pose == 1 and i % 2:
            p = 0          # not all look up at once
        o += pigeon(x, y, s, p)
    return o


def lamp():
    cx = 268
    o = [ellipse(cx + 10, 238, 14, 2.5, "#2a2440", 'opacity="0.35"')]
    # the post: a white stone pillar, then an iron shaft with a gilded lantern
    o += k.stone_wall(cx - 5, 206, 10, 34, lit="#f0e8d8", seed=41, course=5)
    o.append(rect(cx + 1, 206, 4, 34, "#5a5880", 'opacity="0.35"'))
    o.append(rect(cx - 6, 203, 12, 3.5, "#f6f0e4", 'stroke="#8a7a70" stroke-width="0.4"'))
    o.append(rect(cx - 1.3, 112, 2.6, 92, "#2a2a34"))
    o.append(rect(cx - 1.3, 112, 0.9, 92, "#6a6a80"))
    for y in (140, 170, 196):
        o.append(rect(cx - 2.2, y, 4.4, 2, "#2a2a34"))
    # the lantern
    o.append(path(f"M{cx - 6:.2f},100 h12 l-2,10 h-8 Z", "#f4e0a0", 'stroke="#2a2a34" stroke-width="0.8"'))
    o.append(line(cx, 100, cx, 110, "#2a2a34", 0.6))
    o.append(path(f"M{cx - 7.5:.2f},100 L{cx:.2f},92 L{cx + 7.5:.2f},100 Z", "url(#gold)", 'stroke="#5a3010" stroke-width="0.4"'))
    o += k.onion(cx, 93, 3.4, 4, "url(#gold)", cross=False)
    o.append(rect(cx - 4.5, 110, 9, 2, "#2a2a34"))
    return o


# ---- Writing the pieces -----------------------------------------------------------------------

def layers():
    return {"square": far(), "porches": middle(), "lamp": lamp()}


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    pieces = {name: k.render(body) for name, body in layers().items()}
    k.save(os.path.join(out, "square.png"), k.opaque_back(pieces["square"]))
    k.save(os.path.join(out, "porches.png"), k.cut(pieces["porches"], R["porches"], "porches"))
    k.save(os.path.join(out, "lamp.png"), k.cut(pieces["lamp"], R["lamp"], "lamp"))
    birds = [k.cut(k.render(pigeons(p)), R["pigeons"], "pigeons") for p in range(3)]
    k.save(os.path.join(out, "pigeons.png"), k.stack(birds))
    if "--preview" in argv:
        whole = pieces["square"].copy()
        for name in ("porches", "lamp"):
            k.over(whole, k.hard(pieces[name]))
        k.over(whole, birds[0], R["pigeons"][0], R["pigeons"][1])
        k.preview(argv[argv.index("--preview") + 1], whole)


if __name__ == "__main__":
    main(sys.argv)
