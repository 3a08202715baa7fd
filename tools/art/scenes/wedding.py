#!/usr/bin/python3
"""Paints the wedding (RES05.VOL / SZ32.SZN): the couple, the Tsar and the priest
under the palace arches; a great window that bursts into festive light when the
ceremony is done; the bells and sparkles the scene keeps at hand.
usage: wedding.py OUTDIR"""
import dataclasses
import math
import os
import sys

import numpy as np

import characters
import ending_kit as k
import scene_manifest
from ending_kit import fill, poly, stroke, vgrad, rgrad

W, H = 320, 240
ORIGIN = (56, 83)          # where the four characters stand; their cells start here
CELL = (160, 124)
BIG = (214, 56, 106, 108)  # the great window: two frames of 11448 bytes


def arches(ctx):
    # The hall beyond: warm light, a back wall with icons and candles.
    ctx.rectangle(0, 0, W, H)
    vgrad(ctx, 0, 0, 0, H, [(0, "#5a1e18"), (0.45, "#c8743a"), (1, "#7a3a1e")])
    ctx.rectangle(0, 150, W, 90)
    vgrad(ctx, 0, 150, 0, 240, [(0, "#8a5a30"), (1, "#4a2a14")])
    for x in range(50, 210, 26):
        ctx.rectangle(x, 70, 16, 22)
        fill(ctx, "#f0c050")
        ctx.rectangle(x + 2, 72, 12, 18)
        vgrad(ctx, 0, 72, 0, 90, [(0, "#6a3a1c"), (1, "#a06030")])
        ctx.arc(x + 8, 79, 3, 0, 2 * math.pi)
        fill(ctx, "#f4d8a8")
        ctx.arc(x + 8, 79, 4.5, math.pi, 2 * math.pi)
        stroke(ctx, "#ffe880", 0.8)
    for x in range(44, 220, 13):
        ctx.rectangle(x, 104, 2, 10)
        fill(ctx, "#f8f0dc")
        ctx.arc(x + 1, 102, 3, 0, 2 * math.pi)
        rgrad(ctx, x + 1, 102, 3, [(0, "#fff8c0"), (1, "#ffb040", 0.0)])
    # The arches in front: three openings in a painted wall.
    ctx.rectangle(0, 0, W, 56)
    vgrad(ctx, 0, 0, 0, 56, [(0, "#6a1c14"), (1, "#a83a24")])
    for x in range(6, 320, 18):
        k.flower(ctx, x, 10, 3.0, "#f0c040", "#2e6a44")
    for x0, w in ((40, 80), (120, 100), (220, 80)):
        k.arch(ctx, x0, 24, w, 36, 30)
        fill(ctx, "#f0c050")
        k.arch(ctx, x0 + 3, 27, w - 6, 33, 27)
        vgrad(ctx, 0, 27, 0, 60, [(0, "#3a1410"), (1, "#8a4424")])
    ctx.rectangle(0, 52, W, 6)
    fill(ctx, "#e0a838")
    # Floor tiles.
    for r in range(6):
        y0, y1 = 150 + r * r * 3 + r * 6, 150 + (r + 1) * (r + 1) * 3 + (r + 1) * 6
        for c in range(-8, 24):
            x0 = 160 + (c * 20 - 160) * (0.6 + r * 0.12)
            x1 = 160 + ((c + 1) * 20 - 160) * (0.6 + r * 0.12)
            x2 = 160 + ((c + 1) * 20 - 160) * (0.6 + (r + 1) * 0.12)
            x3 = 160 + (c * 20 - 160) * (0.6 + (r + 1) * 0.12)
            poly(ctx, [(x0, y0), (x1, y0), (x2, y1), (x3, y1)])
            fill(ctx, "#d8b070" if (r + c) % 2 else "#7a2a1c", 0.85)


def front(ctx):
    # The carpet and steps in front.
    ctx.rectangle(0, 204, W, 36)
    vgrad(ctx, 0, 204, 0, 240, [(0, "#a01c1c"), (1, "#5a0a0a")])
    ctx.rectangle(0, 204, W, 2)
    fill(ctx, "#f0c850")
    for x in range(8, 320, 24):
        k.flower(ctx, x, 222, 4.0, "#f0c040", "#2e6a44")


def canopy(ctx):
    poly(ctx, [(112, 0), (208, 0), (208, 30), (196, 40), (160, 44), (124, 40), (112, 30)])
    vgrad(ctx, 112, 0, 208, 0, [(0, "#6a0a10"), (0.5, "#d8302c"), (1, "#6a0a10")])
    for x in range(116, 206, 8):
        ctx.move_to(x, 30)
        ctx.curve_to(x + 2, 36, x + 6, 36, x + 8, 30)
        stroke(ctx, "#f0c040", 1.2)
    ctx.rectangle(112, 0, 96, 4)
    fill(ctx, "#f0c040")


def column(ctx):
    ctx.rectangle(0, 0, 34, 240)
    vgrad(ctx, 0, 0, 34, 0, [(0, "#4a1c10"), (0.35, "#e8a858"), (0.6, "#f8d890"), (1, "#6a2c18")])
    for y in range(8, 240, 18):
        ctx.move_to(0, y)
        ctx.curve_to(10, y + 6, 24, y - 6, 34, y)
        stroke(ctx, "#2e6a44", 2.0)
        k.flower(ctx, 17, y + 9, 3.2, "#c8302a", "#f4d060")


def big_window(festive):
    x, y, w, h = BIG
    c = k.Canvas(w, h)
    ctx = c.ctx
    ctx.rectangle(0, 0, w, h)
    vgrad(ctx, 0, 0, 0, h, [(0, "#7a2a18"), (1, "#4a1a10")])
    k.arch(ctx, 10, 4, w - 20, h - 8, 40)
    fill(ctx, "#f0c050")
    k.arch(ctx, 14, 8, w - 28, h - 14, 36)
    if festive:
        vgrad(ctx, 0, 8, 0, h, [(0, "#10204a"), (0.6, "#4a3a8a"), (1, "#f09050")])
    else:
        vgrad(ctx, 0, 8, 0, h, [(0, "#1a2a5a"), (0.7, "#6a5a8a"), (1, "#c08060")])
    # Domes of the town beyond.
    for dx, dh in ((24, 20), (46, 30), (70, 18)):
        ctx.rectangle(dx - 5, h - 14 - dh, 10, dh)
        fill(ctx, "#e8dcc8")
        ctx.arc(dx, h - 14 - dh, 6, math.pi, 2 * math.pi)
        fill(ctx, "#e0a830" if festive else "#8a7a50")
    if festive:
        for (fx, fy, col) in ((32, 30, "#ffe060"), (66, 24, "#ff6060"), (50, 48, "#80ff90"), (78, 50, "#a0c0ff")):
            for a in range(12):
                ang = a * math.pi / 6
                ctx.move_to(fx + math.cos(ang) * 2, fy + math.sin(ang) * 2)
                ctx.line_to(fx + math.cos(ang) * 9, fy + math.sin(ang) * 9)
            stroke(ctx, col, 1.0)
            ctx.arc(fx, fy, 2, 0, 2 * math.pi)
            fill(ctx, "#ffffff")
    # Mullions.
    for i in (1, 2):
        ctx.move_to(14 + i * (w - 28) / 3, 30)
        ctx.line_to(14 + i * (w - 28) / 3, h - 6)
    stroke(ctx, "#5a3418", 1.2)
    return k.noise(c.rgba(), 2.5, 5 + festive)


def background():
    c = k.Canvas(W, H)
    ctx = c.ctx
    arches(ctx)
    front(ctx)
    canopy(ctx)
    column(ctx)
    return k.noise(c.rgba(), 3.0, 32)


COLOURS = k.Colours()


def people():
    tsar = k.person(COLOURS, cell=(40, 74), scale=1.3, clothes="long_coat", hat="crown", hair="long",
                    beard="long", held="staff", girth=1.15,
                    materials=dict(skin=k.SKIN, hair=k.GREY_BEARD, coat=k.CRIMSON, trim=k.WHITE_FUR,
                                   legs=k.CRIMSON, boots=k.BOOT_RED, hat=k.GOLD, hat_trim=k.WHITE_FUR,
                                   held=k.GOLD, held_trim=k.GOLD))
    bride = k.person(COLOURS, cell=(40, 74), scale=1.2, clothes="dress", hat="kokoshnik", hair="braid",
                     materials=dict(skin=k.SKIN, hair=k.BROWN_HAIR, coat=k.IVORY, trim=k.GOLD, legs=k.IVORY,
                                    boots=k.BOOT_RED, hat=k.GOLD, hat_trim=k.RED))
    priest = k.person(COLOURS, cell=(40, 74), scale=1.3, clothes="long_coat", hat="fur_hat", hair="long",
                      beard="long", held="staff",
                      materials=dict(skin=k.SKIN, hair=k.GREY_BEARD, coat=k.BLACK_CLOTH, trim=k.GOLD, legs=k.BLACK_CLOTH,
                                     boots=k.BOOT_BLACK, hat=k.BLACK_CLOTH, hat_trim=k.BLACK_CLOTH,
                                     held=k.GOLD, held_trim=k.GOLD))
    return tsar, bride, priest


def cell_with(fig_cell, fig, feet):
    """A CELL-sized RGBA with one figure's cell put so that its feet stand at `feet` (screen)."""
    out = np.zeros((CELL[1], CELL[0], 4), np.uint8)
    x = int(round(feet[0] - ORIGIN[0] - fig.feet[0]))
    y = int(round(feet[1] - ORIGIN[1] - fig.feet[1]))
    return k.over(out, fig_cell, x, y)


def main(argv):
    R = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES05.VOL", "SZ32.SZN"))
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    bg = background()
    k.save(os.path.join(out, "f0.png"), bg)
    k.save(os.path.join(out, "f1.png"), k.crop(bg, *R["floor"]))
    k.save(os.path.join(out, "pop.png"), k.crop(bg, *R["canopy"]))
    k.save(os.path.join(out, "two.png"), k.crop(bg, *R["columns"]))
    k.save(os.path.join(out, "bb.png"), k.stack([big_window(0), big_window(1)]))
    # The bells (seven swings) and the sparkles (five), kept for the feast.
    bells = []
    for f in range(7):
        c = k.Canvas(32, 28)
        ang = math.sin(f * math.pi / 3) * 0.5
        c.ctx.translate(16, 2)
        c.ctx.rotate(ang)
        poly(c.ctx, [(-4, 2), (4, 2), (9, 20), (-9, 20)])
        vgrad(c.ctx, -9, 0, 9, 0, [(0, "#8a5a14"), (0.4, "#ffe890"), (1, "#7a4a10")])
        c.ctx.arc(0, 22, 2.5, 0, 2 * math.pi)
        fill(c.ctx, "#5a3a08")
        bells.append(c.rgba())
    k.save(os.path.join(out, "b.png"), k.stack(bells))
    sparks = []
    for f in range(5):
        c = k.Canvas(20, 17)
        for a in range(8):
            ang = a * math.pi / 4 + f * 0.3
            c.ctx.move_to(10, 8)
            c.ctx.line_to(10 + math.cos(ang) * (3 + f * 1.5), 8 + math.sin(ang) * (3 + f * 1.5))
        stroke(c.ctx, "#fff0a0", 1.0)
        sparks.append(c.rgba())
    k.save(os.path.join(out, "s.png"), k.stack(sparks))
    # The four characters: the groom (Ned, seven steps of a bow), the bride (a bow),
    # the Tsar (a blessing) and the priest (raising his hand).
    tsar, bride, priest = people()
    base = characters.ned()
    ned = dataclasses.replace(base, scale=base.scale * 1.25, cell=(36, 68), feet=(18.0, 65.0))
    ned_cells = [k.base_rgba(k.frame(ned, "R", "bow", f, 7)) for f in range(7)]
    k.save(os.path.join(out, "dd.png"), k.strip([cell_with(c, ned, (134, 200)) for c in ned_cells]))
    k.save(os.path.join(out, "ll.png"), k.strip([cell_with(COLOURS.rgba(k.frame(bride, "L", "bow", f, 6)), bride, (162, 201)) for f in range(6)]))
    k.save(os.path.join(out, "rr.png"), k.strip([cell_with(COLOURS.rgba(k.frame(tsar, "DR", "talk", f, 6)), tsar, (88, 198)) for f in range(6)]))
    k.save(os.path.join(out, "uu.png"), k.strip([cell_with(COLOURS.rgba(k.frame(priest, "D", "reach", f, 6)), priest, (194, 194)) for f in range(6)]))


if __name__ == "__main__":
    main(sys.argv)
