#!/usr/bin/python3
"""Paints the punishment yard (RES01.VOL / SZ16A.SZN): a yard by the guardhouse
under a grey sky, the whipping post, the scribe's little desk, the fence in
front; the whipper with his knout and the scribe writing.
usage: punishment.py OUTDIR"""
import math
import os
import random
import sys

import numpy as np

import ending_kit as k
from ending_kit import fill, poly, stroke, vgrad, rgrad

W, H = 320, 240
GROUND_Y = 112
WHIPPER = (184, 56, 48, 108)   # origin and cell; feet near the post
SCRIBE = (76, 72, 40, 72)


def sky_and_houses(ctx):
    ctx.rectangle(0, 0, W, GROUND_Y)
    vgrad(ctx, 0, 0, 0, GROUND_Y, [(0, "#5a6470"), (0.6, "#9aa2a8"), (1, "#c4c2b8")])
    rnd = random.Random(16)
    for i in range(9):
        x, y, r = rnd.uniform(0, 320), rnd.uniform(8, 40), rnd.uniform(14, 30)
        ctx.arc(x, y, r, 0, 2 * math.pi)
        fill(ctx, "#b8bec4", 0.35)
    # The guardhouse: a log house with a steep roof.
    poly(ctx, [(200, 48), (250, 20), (300, 48)])
    vgrad(ctx, 0, 20, 0, 48, [(0, "#5a4a3a"), (1, "#3a2e24")])
    ctx.rectangle(206, 48, 88, 66)
    fill(ctx, "#7a5434")
    for y in range(50, 114, 6):
        ctx.move_to(206, y)
        ctx.line_to(294, y)
        stroke(ctx, "#4a321e", 1.0)
        ctx.arc(206, y + 3, 3, 0, 2 * math.pi)
        ctx.arc(294, y + 3, 3, 0, 2 * math.pi)
        fill(ctx, "#a07a50")
    ctx.rectangle(236, 60, 18, 14)
    fill(ctx, "#2a2018")
    ctx.rectangle(238, 62, 14, 10)
    fill(ctx, "#c8b070")
    ctx.rectangle(262, 74, 20, 40)
    fill(ctx, "#3a2616")
    # A wall of the town behind, left.
    ctx.rectangle(0, 52, 200, 60)
    vgrad(ctx, 0, 52, 0, 112, [(0, "#8a8478"), (1, "#6a6458")])
    for x in range(0, 200, 20):
        ctx.rectangle(x, 44, 12, 10)
        fill(ctx, "#8a8478")
    for y in range(58, 112, 8):
        for x in range(-((y // 8) % 2) * 8, 200, 16):
            ctx.rectangle(x, y, 15, 7)
            stroke(ctx, "#5a5448", 0.6)


def ground(ctx):
    ctx.rectangle(0, GROUND_Y, W, H - GROUND_Y)
    vgrad(ctx, 0, GROUND_Y, 0, H, [(0, "#8a7458"), (1, "#5a4a34")])
    rnd = random.Random(7)
    for _ in range(260):
        x, y = rnd.uniform(0, 320), rnd.uniform(GROUND_Y, 240)
        ctx.arc(x, y, rnd.uniform(0.5, 1.6), 0, 2 * math.pi)
        fill(ctx, rnd.choice(["#a08a68", "#6a5840", "#9a9078"]), 0.8)
    # Tufts of grass by the wall.
    for x in range(4, 200, 9):
        ctx.move_to(x, GROUND_Y + 2)
        ctx.line_to(x + 2, GROUND_Y - 4)
        ctx.move_to(x + 3, GROUND_Y + 2)
        ctx.line_to(x + 5, GROUND_Y - 3)
        stroke(ctx, "#5a6a34", 1.0)


def post(ctx):
    # The whipping post, with its iron ring and the rope.
    ctx.rectangle(171, 80, 9, 90)
    vgrad(ctx, 171, 0, 180, 0, [(0, "#4a3018"), (0.4, "#9a7040"), (1, "#3a2410")])
    ctx.rectangle(168, 78, 15, 5)
    fill(ctx, "#5a3a1c")
    ctx.arc(175.5, 100, 3, 0, 2 * math.pi)
    stroke(ctx, "#2a2a2e", 1.4)
    ctx.move_to(175, 103)
    ctx.curve_to(170, 112, 182, 118, 176, 126)
    stroke(ctx, "#c8b080", 1.0)
    poly(ctx, [(164, 170), (188, 170), (184, 174), (168, 174)])
    fill(ctx, "#3a2a1a", 0.6)


def desk(ctx):
    # The scribe's little desk with an inkpot, a scroll and a candle.
    poly(ctx, [(84, 126), (130, 126), (134, 134), (80, 134)])
    vgrad(ctx, 0, 126, 0, 134, [(0, "#b08050"), (1, "#7a5430")])
    ctx.rectangle(82, 134, 50, 4)
    fill(ctx, "#5a3a1c")
    for x in (84, 126):
        ctx.rectangle(x, 138, 4, 18)
        fill(ctx, "#4a2e14")
    ctx.rectangle(96, 123, 22, 5)
    fill(ctx, "#f0e4c4")
    ctx.arc(97, 125.5, 2.5, 0, 2 * math.pi)
    ctx.arc(117, 125.5, 2.5, 0, 2 * math.pi)
    fill(ctx, "#d8c8a0")
    ctx.rectangle(122, 121, 5, 6)
    fill(ctx, "#2a2a36")
    ctx.move_to(124, 121)
    ctx.line_to(128, 113)
    stroke(ctx, "#f8f8f0", 0.8)


def fence(ctx):
    # Sharpened stakes along the front.
    for i, x in enumerate(range(-4, 324, 9)):
        top = 200 + (i * 7) % 5
        poly(ctx, [(x, 240), (x, top + 6), (x + 4, top), (x + 8, top + 6), (x + 8, 240)])
        vgrad(ctx, x, 0, x + 8, 0, [(0, "#4a3420"), (0.45, "#9a7a52"), (1, "#3a2816")])
        poly(ctx, [(x, 240), (x, top + 6), (x + 4, top), (x + 8, top + 6), (x + 8, 240)])
        stroke(ctx, "#2a1a0c", 0.6)
    ctx.rectangle(0, 214, W, 4)
    fill(ctx, "#5a4028")
    ctx.rectangle(0, 230, W, 4)
    fill(ctx, "#5a4028")


COLOURS = k.Colours()


def whipper():
    return k.person(COLOURS, cell=(32, 60), scale=1.05, clothes="tunic", hat=None, hair="bald", beard="short",
                    held="staff", girth=1.3,
                    materials=dict(skin=k.SKIN_DARK, hair=k.BLACK_HAIR, coat=k.RED, trim=k.BLACK_CLOTH,
                                   legs=k.BLACK_CLOTH, boots=k.BOOT_BLACK, held=k.BLACK_CLOTH,
                                   held_trim=k.WOOD))


def scribe():
    return k.person(COLOURS, cell=(28, 52), scale=0.93, clothes="kaftan", hat="cap", hair="long", beard="long",
                    materials=dict(skin=k.SKIN, hair=k.BROWN_HAIR, coat=k.GREY_CLOTH, trim=k.LINEN,
                                   legs=k.GREY_CLOTH, boots=k.BOOT_BLACK, hat=k.BLACK_CLOTH,
                                   hat_trim=k.BLACK_CLOTH))


def in_cell(spec, fig, fig_cell, feet):
    ox, oy, cw, ch = spec
    out = np.zeros((ch, cw, 4), np.uint8)
    return k.over(out, fig_cell, int(round(feet[0] - ox - fig.feet[0])), int(round(feet[1] - oy - fig.feet[1])))


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    c = k.Canvas(W, H)
    sky_and_houses(c.ctx)
    ground(c.ctx)
    post(c.ctx)
    desk(c.ctx)
    yard = k.noise(c.rgba(), 3.5, 16)
    k.save(os.path.join(out, "f0.png"), yard)
    f = k.Canvas(W, 44)
    f.ctx.translate(0, -196)
    fence(f.ctx)
    k.save(os.path.join(out, "f1.png"), k.noise(f.rgba(), 3.0, 17, mask=f.rgba()[..., 3] > 0))
    w = whipper()
    frames = [in_cell(WHIPPER, w, COLOURS.rgba(k.frame(w, "L", "reach", i, 6)), (210, 162)) for i in range(6)]
    k.save(os.path.join(out, "WHA.png"), k.strip(frames))
    s = scribe()
    d = k.Canvas(W, H)
    desk(d.ctx)
    desk_rgba = d.rgba()
    frames = []
    for i in range(2):
        cell = in_cell(SCRIBE, s, COLOURS.rgba(k.frame(s, "D", "talk", i, 2)), (106, 132))
        ox, oy, cw, ch = SCRIBE
        front = desk_rgba[oy:oy + ch, ox:ox + cw]
        hide = (cell[..., 3] > 0) & (front[..., 3] > 0)
        cell[hide] = front[hide]
        frames.append(cell)
    k.save(os.path.join(out, "SCA.png"), k.strip(frames))


if __name__ == "__main__":
    main(sys.argv)
