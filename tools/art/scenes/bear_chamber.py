#!/usr/bin/python3
"""Paints the bear's chamber (RES03.VOL / SZ23.SZN): a low vaulted storeroom of
whitewashed brick under the palace, lit by one barred window and a lantern; the
great iron-bound chest at the back with the bear sitting on it, a pot of wood tar
in the right corner, the low iron grid in the back wall over a draughty passage,
doors in the side walls to the backyard and the court, the open hatch with its
ladder at the front and a heap of sacks. Layers are cut to the manifest's
rectangles from whole pictures painted in each state.
usage: bear_chamber.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys

import numpy as np

import palace_figures_kit as pf
import palace_inner_kit as pk
import scene_manifest
from palace_inner_kit import fill, poly, stroke, vgrad

R = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES03.VOL", "SZ23.SZN"))
ROOM = pk.Room(back=(48, 74, 272, 152), vp=(160, 96))
WHITEWASH = "#d2b48c"
BRICK = "#9a4a30"
CHEST = (124, 126, 80, 30, 10)    # x, y of the front's top-left, w, h, depth
GRID = (54, 118, 32, 36)          # the grid's opening: x, y, w, h
TAR_AT = (270, 160)               # the pot's foot, centre
BEAR_CELL = (124, 36)             # the sitting bear's cell on the screen
BEAR_SEAT = (40, 90)              # where he sits, in that cell
BEAR_WALK_START = (196, 132)      # the first point of his way out (walking cell)


# ---- The room -------------------------------------------------------------------------

SPRING, CROWN = 74, 30            # the vault springs from the walls at 74 and rises to 30


def vault(ctx):
    return pk.barrel_vault(ctx, ROOM, SPRING, CROWN, "#c8aa84", "#9a5234", seed=11, ribs=12)


def back_wall(ctx, arch_path):
    x0, y1, x1 = ROOM.x0, ROOM.y1, ROOM.x1
    ctx.save()
    arch_path()
    ctx.line_to(x1, y1)
    ctx.line_to(x0, y1)
    ctx.close_path()
    ctx.clip()
    ctx.rectangle(0, 0, 320, 240)
    pk.fill_pattern(ctx, pk.texture(WHITEWASH, "plaster", 12, strength=1.0))
    # Fallen plaster shows the brick.
    rnd = random.Random(23)
    for bx, by, bw, bh in ((90, 56, 26, 16), (232, 104, 22, 14), (154, 128, 18, 10), (60, 82, 14, 20)):
        ctx.save()
        ctx.move_to(bx, by)
        for k in range(12):
            a = 2 * math.pi * k / 12
            ctx.line_to(bx + bw / 2 * (1 + math.cos(a)) + rnd.uniform(-2.5, 2.5),
                        by + bh / 2 * (1 + math.sin(a)) + rnd.uniform(-2.5, 2.5))
        ctx.close_path()
        ctx.clip_preserve()
        pk.fill_pattern(ctx, pk.texture(BRICK, "stone", 13, strength=0.7))
        pk.brick_courses(ctx, bx - 4, by - 4, bx + bw + 4, by + bh + 4, course=4, brick=9, alpha=0.8)
        ctx.restore()
        ctx.move_to(bx, by)
    # Damp and dirt low on the wall, soot under the vault, light from the window.
    ctx.rectangle(0, 0, 320, 240)
    pk.shade_path(ctx, 0, CROWN, 0, y1, [(0, "#2a1c14", 0.5), (0.35, "#2a1c14", 0.05), (0.75, "#3a2a1c", 0.0),
                                         (1, "#3a2a1c", 0.45)])
    pk.glow(ctx, 206, 80, 70, "#fff0c8", 0.25)
    ctx.restore()
    arch_path()
    stroke(ctx, "#5a3a28", 1.2, 0.8)


def beyond_left(ctx, top, bottom):
    """Through the left door: the backyard in daylight, washing on a line."""
    ctx.rectangle(0, top, 60, bottom - top)
    vgrad(ctx, 0, top, 0, bottom, [(0, "#9ec0e4"), (0.5, "#e8e0c8"), (0.52, "#8aa060"), (1, "#a08a58")])
    ctx.move_to(0, top + (bottom - top) * 0.28)
    ctx.line_to(60, top + (bottom - top) * 0.22)
    stroke(ctx, "#4a3a2a", 0.5)
    for x in range(2, 60, 8):
        ctx.rectangle(x, top + (bottom - top) * 0.27 - x * 0.1, 5, 8)
        fill(ctx, "#f4f0e8" if x % 16 else "#d84a3a", 0.95)


def beyond_right(ctx, top, bottom):
    """Through the right door: the sunny court and an arcade's red arches."""
    ctx.rectangle(260, top, 60, bottom - top)
    vgrad(ctx, 0, top, 0, bottom, [(0, "#f4e6c0"), (0.6, "#e8c894"), (1, "#a07a50")])
    for x in range(262, 330, 11):
        pk.arch(ctx, x, top + (bottom - top) * 0.2, 7, (bottom - top) * 0.5, 3.5)
        fill(ctx, "#a04a30", 0.9)


def side_walls(ctx):
    for side, base in ((-1, "#b89a74"), (1, "#c8aa80")):
        wall = ROOM.left_wall() if side < 0 else ROOM.right_wall()
        poly(ctx, wall)
        pk.fill_pattern(ctx, pk.texture(base, "plaster", 14 + side, strength=1.0))
        poly(ctx, wall)
        ex = 0 if side < 0 else 320
        pk.shade_path(ctx, ROOM.x0 if side < 0 else ROOM.x1, 0, ex, 0,
                      [(0, "#000000", 0.1), (1, "#140c08", 0.45 if side < 0 else 0.3)])
        # A door in each side wall under a brick arch, standing open on daylight.
        jamb = ROOM.side_quad(side, 0.3, 0.92, 0.0, 0.88)
        poly(ctx, jamb)
        pk.fill_pattern(ctx, pk.texture("#8a4a30", "stone", 16 + side, strength=0.8))
        poly(ctx, jamb)
        stroke(ctx, "#2a160c", 0.8)
        inner = ROOM.side_quad(side, 0.36, 0.86, 0.0, 0.8)
        poly(ctx, inner)
        ys = [p[1] for p in inner]
        ctx.save()
        poly(ctx, inner)
        ctx.clip()
        (beyond_left if side < 0 else beyond_right)(ctx, min(ys), max(ys))
        ctx.restore()
        # the leaf, swung back against the wall toward the viewer
        leaf = ROOM.side_quad(side, 0.86, 1.0, 0.0, 0.78)
        poly(ctx, leaf)
        pk.fill_pattern(ctx, pk.texture("#6a4026", "wood", 15, strength=0.9))
        poly(ctx, leaf)
        stroke(ctx, "#24140a", 0.8)
        for t in (0.2, 0.7):
            a, b = ROOM.side_point(side, 0.86, 0.78 * t), ROOM.side_point(side, 1.0, 0.78 * t)
            ctx.move_to(*a)
            ctx.line_to(*b)
        stroke(ctx, "#1a1618", 1.2)
        # daylight falling in across the floor
        a, b = inner[3], inner[2]
        poly(ctx, [a, b, (b[0] - side * 50, b[1] + 18), (a[0] - side * 60, a[1] + 8)])
        fill(ctx, "#ffe8b0", 0.16)


def floor(ctx):
    pk.stone_floor(ctx, ROOM, "#8a7258", seed=21, variation=0.25)
    # straw and dust
    rnd = random.Random(5)
    for _ in range(140):
        x, y = rnd.uniform(0, 320), rnd.uniform(156, 240)
        a = rnd.uniform(0, math.pi)
        ctx.move_to(x, y)
        ctx.line_to(x + math.cos(a) * 3, y + math.sin(a) * 1.2)
        stroke(ctx, rnd.choice(["#c8a860", "#a88a48", "#e0c880"]), 0.5, 0.8)


def window(ctx):
    """A small barred window high in the back wall, its light falling on the chest."""
    x, y, w, h = 196, 52, 22, 20
    ctx.rectangle(x - 3, y - 3, w + 6, h + 6)
    fill(ctx, "#6a5a48")
    ctx.rectangle(x, y, w, h)
    vgrad(ctx, 0, y, 0, y + h, [(0, "#fff8dc"), (1, "#e8d0a0")])
    for bx in range(x + 4, x + w, 5):
        ctx.rectangle(bx, y, 1.4, h)
        fill(ctx, "#2a2220")
    ctx.rectangle(x, y + h / 2, w, 1.2)
    fill(ctx, "#2a2220")
    # the shaft of light
    poly(ctx, [(x, y + h), (x + w, y + h), (180, 190), (112, 190)])
    vgrad(ctx, 0, y + h, 0, 190, [(0, "#fff0c0", 0.3), (1, "#fff0c0", 0.08)])
    pk.glow(ctx, 148, 176, 46, "#fff0c0", 0.22, sy=0.3)
    rnd = random.Random(3)
    for _ in range(18):   # dust in the light
        t = rnd.random()
        px = x + w / 2 + (146 - (x + w / 2)) * t + rnd.uniform(-10, 10) * t
        py = y + h + (186 - y - h) * t
        ctx.arc(px, py, 0.5, 0, 2 * math.pi)
        fill(ctx, "#fff8e0", 0.8)


def shelves(ctx):
    """Shelves on the back wall, left: jars, a coil of rope, a basket."""
    for sy in (92, 116):
        ctx.rectangle(98, sy, 52, 3)
        fill(ctx, "#5a3a22")
        ctx.rectangle(98, sy + 3, 52, 1)
        fill(ctx, "#2a1a10", 0.6)
        for bx in (102, 144):
            poly(ctx, [(bx, sy + 3), (bx + 3, sy + 3), (bx + 1, sy + 8)])
            fill(ctx, "#4a2e1a")
    rnd = random.Random(8)
    x = 102
    for k in range(5):
        w = rnd.uniform(6, 9)
        h = rnd.uniform(8, 12)
        col = rnd.choice(["#a86a3a", "#c89858", "#6a7a5a", "#8a5a3a"])
        ctx.move_to(x, 92)
        ctx.curve_to(x - 1, 92 - h * 0.6, x + 1, 92 - h, x + w / 2, 92 - h)
        ctx.curve_to(x + w - 1, 92 - h, x + w + 1, 92 - h * 0.6, x + w, 92)
        ctx.close_path()
        vgrad(ctx, x, 0, x + w, 0, [(0, pk.shade(col, 0.3)), (0.5, col), (1, pk.shade(col, -0.5))])
        ctx.rectangle(x + w * 0.25, 92 - h - 1.5, w * 0.5, 1.5)
        fill(ctx, pk.shade(col, -0.3))
        x += w + 1.5
    # rope coil and a honeycomb frame on the lower shelf
    for r in (6, 4.5, 3):
        ctx.arc(114, 110, r, 0, 2 * math.pi)
        stroke(ctx, "#c8a868", 1.3)
    ctx.arc(114, 110, 6, 0, 2 * math.pi)
    stroke(ctx, "#6a5028", 0.4)
    ctx.rectangle(128, 104, 16, 12)
    fill(ctx, "#6a4a28")
    ctx.rectangle(129.5, 105.5, 13, 9)
    fill(ctx, "#e8b040")
    for hx in range(130, 143, 3):
        for hy in range(106, 115, 3):
            ctx.arc(hx + (hy % 2) * 1.5, hy, 0.9, 0, 2 * math.pi)
            fill(ctx, "#a06a14")


def lantern(ctx, phase=0):
    """A lantern on an iron hook over the left door."""
    x, y = 30, 66
    ctx.move_to(20, 56)
    ctx.line_to(x, 56)
    ctx.line_to(x, y - 6)
    stroke(ctx, "#2a2220", 1.0)
    pk.glow(ctx, x, y, 40, "#ffd890", 0.35)
    ctx.rectangle(x - 4, y - 6, 8, 11)
    fill(ctx, "#ffe8a0")
    pk.flame(ctx, x, y + 2, phase, 0.5, halo=0)
    for bx in (x - 4, x, x + 3.2):
        ctx.rectangle(bx, y - 6, 0.9, 11)
        fill(ctx, "#2a2220")
    poly(ctx, [(x - 5, y - 6), (x + 5, y - 6), (x, y - 10)])
    fill(ctx, "#2a2220")


def herbs(ctx):
    """Bunches of drying herbs and a string of onions hanging from the vault."""
    for x, top, n, col in ((70, 34, 5, "#7a8a4a"), (250, 30, 6, "#8a7a3a")):
        ctx.move_to(x, 0)
        ctx.line_to(x, top)
        stroke(ctx, "#5a4a30", 0.6)
        for k in range(n):
            a = math.radians(-40 + 80 * k / (n - 1))
            ctx.move_to(x, top)
            ctx.line_to(x + math.sin(a) * 6, top + math.cos(a) * 12)
        stroke(ctx, col, 1.3)
    for k in range(6):
        ctx.arc(286 + (k % 2), 30 + k * 4.5, 2.4, 0, 2 * math.pi)
        pk.rgrad(ctx, 285, 29 + k * 4.5, 3, [(0, "#f8d890"), (0.6, "#c8902c"), (1, "#7a4a14")])


def grid(ctx, is_open):
    x, y, w, h = GRID
    pk.arch(ctx, x - 4, y - 4, w + 8, h + 4, (w + 8) / 2)
    pk.fill_pattern(ctx, pk.texture("#7a6a5a", "stone", 31, strength=1.0))
    pk.arch(ctx, x - 4, y - 4, w + 8, h + 4, (w + 8) / 2)
    stroke(ctx, "#2a2018", 0.8)
    for k in range(7):   # the voussoirs
        a = math.pi + math.pi * (k + 0.5) / 7
        cx, cy = x + w / 2, y + w / 2
        ctx.move_to(cx + math.cos(a) * w / 2, cy + math.sin(a) * w / 2)
        ctx.line_to(cx + math.cos(a) * (w / 2 + 4), cy + math.sin(a) * (w / 2 + 4))
    stroke(ctx, "#3a2e24", 0.6)
    pk.arch(ctx, x, y, w, h, w / 2)
    vgrad(ctx, 0, y, 0, y + h, [(0, "#06040a"), (0.7, "#16121a"), (1, "#2a2228")])
    if not is_open:
        ctx.save()
        pk.arch(ctx, x, y, w, h, w / 2)
        ctx.clip()
        for bx in np.arange(x + 3, x + w, 4.5):
            ctx.rectangle(bx, y, 1.6, h)
            vgrad(ctx, bx, 0, bx + 1.6, 0, [(0, "#8a8480"), (1, "#2a2422")])
        for by in (y + 8, y + 20, y + 31):
            ctx.rectangle(x, by, w, 1.6)
            fill(ctx, "#4a4240")
        ctx.restore()
        ctx.arc(x + w - 4, y + h * 0.55, 1.6, 0, 2 * math.pi)
        fill(ctx, "#b0a090")
    else:
        # swung open against the wall at the left, seen edge-on
        for k in range(4):
            ctx.rectangle(x - 2 + k * 1.3, y + 4, 1.0, h - 4)
            fill(ctx, "#5a5450")
        ctx.rectangle(x - 2, y + 4, 6, 1.4)
        fill(ctx, "#3a3432")
        ctx.rectangle(x - 2, y + h - 6, 6, 1.4)
        fill(ctx, "#3a3432")
        # a faint glow far down the passage
        pk.glow(ctx, x + w * 0.6, y + h * 0.6, 10, "#c87a40", 0.25)
    ctx.rectangle(x - 5, y + h - 1, w + 10, 2)
    fill(ctx, "#4a3a2e")


def chest(ctx, is_open):
    x, y, w, h, d = CHEST
    pk.chest(ctx, x, y, w, h, d, wood="#6a3a22", iron="#2e2a2c", paint="#b8302a",
             state="open" if is_open else "shut", seed=41)


def tar(ctx, present):
    cx, by = TAR_AT
    if not present:
        # a black ring where the pot stood, and a drip
        ctx.save()
        ctx.translate(cx, by - 1)
        ctx.scale(1.0, 0.32)
        ctx.arc(0, 0, 10, 0, 2 * math.pi)
        ctx.restore()
        stroke(ctx, "#140c08", 1.6, 0.8)
        return
    # a squat clay pot full of black tar, a wooden paddle in it
    ctx.move_to(cx - 10, by - 26)
    ctx.curve_to(cx - 17, by - 18, cx - 15, by - 2, cx - 8, by)
    ctx.line_to(cx + 8, by)
    ctx.curve_to(cx + 15, by - 2, cx + 17, by - 18, cx + 10, by - 26)
    ctx.close_path()
    vgrad(ctx, cx - 15, 0, cx + 15, 0, [(0, "#e0a070"), (0.3, "#b86a3c"), (1, "#4a2414")])
    ctx.save()
    ctx.translate(cx, by - 26)
    ctx.scale(1.0, 0.35)
    ctx.arc(0, 0, 10.5, 0, 2 * math.pi)
    ctx.restore()
    fill(ctx, "#7a3e20")
    ctx.save()
    ctx.translate(cx, by - 26)
    ctx.scale(1.0, 0.3)
    ctx.arc(0, 0, 8.5, 0, 2 * math.pi)
    ctx.restore()
    fill(ctx, "#0c0806")
    pk.glow(ctx, cx - 3, by - 27, 4, "#9aa0b0", 0.35, sy=0.3)
    # tar dribbling down the side
    ctx.move_to(cx + 3, by - 25)
    ctx.curve_to(cx + 4, by - 20, cx + 2, by - 16, cx + 3, by - 13)
    stroke(ctx, "#0c0806", 1.6)
    ctx.move_to(cx - 4, by - 26)
    ctx.line_to(cx - 9, by - 38)
    stroke(ctx, "#8a6034", 1.8)
    ctx.rectangle(cx - 12.5, by - 42, 4, 5)
    fill(ctx, "#0c0806")
    # painted band
    ctx.save()
    ctx.translate(cx, by - 14)
    ctx.scale(1.0, 0.3)
    ctx.arc(0, 0, 15.5, 0, math.pi)
    ctx.restore()
    stroke(ctx, "#e8d0a0", 1.0, 0.8)


def contact_shadows(rgba, with_chest=True, with_tar=True):
    x, y, w, h, d = CHEST

    def chest_shadow(ctx):
        ctx.save()
        ctx.translate(x + w / 2 + 6, y + h + 1)
        ctx.scale(1.0, 0.18)
        ctx.arc(0, 0, w * 0.62, 0, 2 * math.pi)
        ctx.restore()

    def tar_shadow(ctx):
        ctx.save()
        ctx.translate(TAR_AT[0] + 4, TAR_AT[1])
        ctx.scale(1.0, 0.25)
        ctx.arc(0, 0, 16, 0, 2 * math.pi)
        ctx.restore()

    out = rgba
    if with_chest:
        out = pk.soft_shadow(out, chest_shadow, 2.0, 0.5)
    if with_tar:
        out = pk.soft_shadow(out, tar_shadow, 1.6, 0.45)
    return out


def room(chest_open=False, tar_present=True, grid_open=False, lantern_phase=0):
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    arch_path = vault(ctx)
    back_wall(ctx, arch_path)
    side_walls(ctx)
    floor(ctx)
    window(ctx)
    shelves(ctx)
    herbs(ctx)
    grid(ctx, grid_open)
    img = contact_shadows(c.rgba(), True, tar_present)
    c2 = pk.Canvas(320, 240)
    c2.ctx.set_source_rgba(0, 0, 0, 0)
    ctx2 = c2.ctx
    chest(ctx2, chest_open)
    tar(ctx2, tar_present)
    lantern(ctx2, lantern_phase)
    pk.over(img, c2.rgba())
    # warm light of the lantern and the window over everything behind the hero
    c3 = pk.Canvas(320, 240)
    pk.glow(c3.ctx, 160, 150, 120, "#ffd8a0", 0.14, sy=0.5)
    for x in (0, 320):   # the corners fall into shadow
        pk.glow(c3.ctx, x, 120, 90, "#140a08", 0.45)
    pk.over(img, c3.rgba())
    return pk.finish(img, 3.0, 23, 0.45)


# ---- The near layers ----------------------------------------------------------------------

HATCH = (64, 204, 72, 40)   # the hole's front-left corner region: x, y, w, h


def hatch_layer():
    """The open hatch in the floor with its lid thrown back and the ladder's top."""
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    x, y, w, h = HATCH
    hole = [(x + 6, y), (x + w - 2, y), (x + w + 6, y + h), (x - 2, y + h)]
    # the frame of the hatch and the hole
    poly(ctx, [(hole[0][0] - 4, y - 3), (hole[1][0] + 4, y - 3), (hole[2][0] + 5, y + h), (hole[3][0] - 5, y + h)])
    pk.fill_pattern(ctx, pk.texture("#6a4428", "wood", 51, strength=0.9))
    poly(ctx, hole)
    vgrad(ctx, 0, y, 0, y + h, [(0, "#2a1c14"), (0.35, "#0c0808"), (1, "#040304")])
    # the lid, thrown back onto the floor behind the hole
    lid = [(x + 4, y - 3), (x + w, y - 3), (x + w - 4, y - 16), (x + 10, y - 16)]
    poly(ctx, lid)
    pk.fill_pattern(ctx, pk.texture("#7a5030", "wood", 52, strength=0.9))
    for k in range(1, 5):
        t = k / 5
        ctx.move_to(x + 4 + (w - 4) * t, y - 3)
        ctx.line_to(x + 10 + (w - 14) * t, y - 16)
    stroke(ctx, "#2a180c", 0.6)
    ctx.move_to(x + 12, y - 9)
    ctx.line_to(x + w - 8, y - 9)
    stroke(ctx, "#2a2628", 1.4)
    ctx.arc((x + w / 2 + 2), y - 9, 2, 0, 2 * math.pi)
    stroke(ctx, "#2a2628", 0.8)
    # the ladder standing in the hole, its rails sticking up
    for lx in (x + 24, x + 44):
        ctx.rectangle(lx, y - 26, 3.2, h + 26)
        vgrad(ctx, lx, 0, lx + 3.2, 0, [(0, "#d8a868"), (1, "#6a4420")])
    for ry in range(int(y - 20), int(y + h), 8):
        ctx.rectangle(x + 26, ry, 19, 2.2)
        vgrad(ctx, 0, ry, 0, ry + 2.2, [(0, "#c89858"), (1, "#5a3818")])
    # the hole swallows the ladder's foot
    poly(ctx, [(x - 2, y + h - 10), (x + w + 6, y + h - 10), (x + w + 6, y + h), (x - 2, y + h)])
    vgrad(ctx, 0, y + h - 10, 0, y + h, [(0, "#040304", 0.0), (1, "#040304", 0.9)])
    return c.rgba()


def sacks_layer():
    """A heap of grain sacks and a broom in the front right corner."""
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    rnd = random.Random(61)
    for cx, cy, rx, ry, col in ((300, 226, 22, 18, "#b8a078"), (262, 232, 24, 16, "#a89068"),
                                (284, 206, 18, 15, "#c8b088"), (310, 196, 14, 16, "#b09870")):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.move_to(-rx, ry * 0.6)
        ctx.curve_to(-rx * 1.1, -ry * 0.6, -rx * 0.4, -ry * 1.1, 0, -ry)
        ctx.curve_to(rx * 0.4, -ry * 1.2, rx * 1.1, -ry * 0.5, rx, ry * 0.6)
        ctx.curve_to(rx * 0.4, ry * 1.0, -rx * 0.4, ry * 1.0, -rx, ry * 0.6)
        ctx.close_path()
        ctx.restore()
        pk.fill_pattern(ctx, pk.texture(col, "cloth", 62 + int(cx), strength=1.0), keep=True)
        pk.shade_path(ctx, cx - rx, cy - ry, cx + rx, cy + ry,
                      [(0, "#fff4dc", 0.25), (0.5, "#000000", 0.0), (1, "#1a100a", 0.5)])
        # the tied neck of the sack
        ctx.move_to(cx - 3, cy - ry + 1)
        ctx.line_to(cx + 3, cy - ry + 1)
        stroke(ctx, "#5a4228", 1.4)
        ctx.move_to(cx - 1, cy - ry)
        ctx.curve_to(cx - 3, cy - ry - 4, cx + 2, cy - ry - 6, cx + 1, cy - ry - 2)
        stroke(ctx, "#8a7048", 1.2)
        # a painted mark
        if rnd.random() < 0.7:
            ctx.arc(cx + rnd.uniform(-4, 4), cy + 2, 3, 0, 2 * math.pi)
            stroke(ctx, "#8a2a1c", 0.8, 0.7)
    # spilled grain
    for _ in range(40):
        ctx.arc(rnd.uniform(236, 290), rnd.uniform(234, 240), 0.6, 0, 2 * math.pi)
        fill(ctx, "#e0c880")
    # a birch broom leaning on the heap
    ctx.move_to(240, 236)
    ctx.line_to(262, 186)
    stroke(ctx, "#8a6034", 2.0)
    poly(ctx, [(232, 240), (250, 240), (246, 224), (238, 222)])
    fill(ctx, "#8a7a48")
    for k in range(8):
        ctx.move_to(239 + k, 222)
        ctx.line_to(233 + k * 2.2, 240)
    stroke(ctx, "#5a4a28", 0.5)
    return c.rgba()


# ---- The bear ------------------------------------------------------------------------------

def bear_frames(cast):
    fur, muz, nose = pf.BROWN_FUR, pf.MUZZLE, pf.NOSE
    cw, ch = 128, 136
    sx, sy = BEAR_SEAT

    def sitting(**kw):
        cell = np.zeros((ch, cw, 4), np.uint8)
        s = cast.rgba(pf.bear_sitting(cast, fur, muz, nose, (48, 64), (24, 56), **kw))
        return pk.over(cell, s, sx - 24, sy - 56)

    def on_all_fours(x, y, f=0, direction="R"):
        cell = np.zeros((ch, cw, 4), np.uint8)
        s = cast.rgba(pf.bear_walk_frame(cast, fur, muz, nose, direction, f, 8))
        return pk.over(cell, s, x, y)

    wx, wy = BEAR_WALK_START[0] - BEAR_CELL[0], BEAR_WALK_START[1] - BEAR_CELL[1]
    frames = [
        sitting(),                       # 0 still
        sitting(sway=-1.6),              # 1, 2 swaying
        sitting(sway=1.6),
        sitting(paw=0.7),                # 3, 4 licking a paw
        sitting(paw=1.0, lick=True),
        sitting(lean=3.0),               # 5 leaning forward to get up
        on_all_fours(sx - 26, sy - 40, 0),            # 6 up on the lid, turned to the right
        on_all_fours(sx + 2, sy - 30, 3),             # 7 over the chest's right edge
        on_all_fours(wx, wy, 0),                      # 8 down on the floor
    ]
    return pk.strip(frames)


def bear_walk(cast, direction):
    return pk.strip([cast.rgba(pf.bear_walk_frame(cast, pf.BROWN_FUR, pf.MUZZLE, pf.NOSE, direction, f, 8))
                     for f in range(8)])


# ---- Output -----------------------------------------------------------------------------------

def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    base = room()
    hatch = hatch_layer()
    sacks = sacks_layer()
    pk.ek.save(os.path.join(out, "room.png"), base)
    pk.ek.save(os.path.join(out, "chest.png"),
               pk.stack([pk.cut(room(chest_open=o), R["chest"]) for o in (False, True)]))
    pk.ek.save(os.path.join(out, "tar.png"), pk.stack([pk.cut(room(tar_present=p), R["tar"]) for p in (True, False)]))
    pk.ek.save(os.path.join(out, "grid.png"), pk.stack([pk.cut(room(grid_open=o), R["grid"]) for o in (False, True)]))
    pk.ek.save(os.path.join(out, "hatch.png"), pk.cut(pk.finish(hatch, 3.0, 24, 0), R["hatch"]))
    pk.ek.save(os.path.join(out, "sacks.png"), pk.cut(pk.finish(sacks, 3.0, 25, 0), R["sacks"]))
    cast = pf.Cast()
    pk.ek.save(os.path.join(out, "BRA.png"), bear_frames(cast))
    for name, d in (("BRU", "U"), ("BRR", "R"), ("BRD", "D"), ("BRL", "L")):
        pk.ek.save(os.path.join(out, name + ".png"), bear_walk(cast, d))
    if "--preview" in argv:
        from PIL import Image
        whole = base.copy()
        bear = bear_frames(cast)[:, :128]
        pk.over(whole, bear, *BEAR_CELL)
        pk.over(whole, hatch)
        pk.over(whole, sacks)
        Image.fromarray(pk.ek.opaque(whole)[..., :3]).resize((960, 720), Image.NEAREST).save(
            argv[argv.index("--preview") + 1])


if __name__ == "__main__":
    main(sys.argv)
