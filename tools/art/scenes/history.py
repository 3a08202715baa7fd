#!/usr/bin/python3
"""The history's text panel: a black lacquered board with a gold border and a
painted miniature at its head, set in a summer landscape (sky, birches either
side, the road below), three clouds (four frames each, drifting shapes), and two
parties of travellers on the road, as 4-frame walking strips: pilgrims far off
("SMALL", 60 x 32 cells) and a boyar with his guard ("BIG", 76 x 41 cells).
usage: history.py OUTDIR"""
import math
import os
import random
import sys

import cairo
import numpy as np
from PIL import Image

import figure
import scene_manifest
import opening_art as art
from opening_art import hexrgb as C

W, H = 320, 240
# The layer rectangles, by the names the manifest gives them.
RECTS = scene_manifest.layer_rects(scene_manifest.scene_manifest("BEGIN.VOL", "SZ01.SZN"))
PANEL = RECTS["panel"]


def landscape():
    """The whole landscape behind the panel; the pieces are cut from it."""
    cv = art.Canvas(W, H)
    ctx = cv.ctx
    ctx.rectangle(0, 0, W, 200)
    art.vgrad(ctx, 0, 200, [(0, C("#2e5aa8")), (0.5, C("#6f9ad6")), (0.85, C("#cfe0ee")), (1, C("#e8eedc"))])
    ctx.fill()
    art.hills(ctx, 0, W, 178, 8, 41, 240, [(0, C("#8aa6c0")), (1, C("#7a98b0"))])
    art.hills(ctx, 0, W, 190, 6, 42, 240, [(0, C("#7ea85a")), (1, C("#5c8a40"))])
    # the road along the bottom
    ctx.rectangle(0, 196, W, 44)
    art.vgrad(ctx, 196, 240, [(0, C("#6c9a48")), (1, C("#3e6a2e"))])
    ctx.fill()
    ctx.new_path()
    ctx.move_to(0, 214)
    ctx.curve_to(100, 210, 220, 212, 320, 214)
    ctx.line_to(320, 236)
    ctx.curve_to(220, 234, 100, 236, 0, 236)
    ctx.close_path()
    art.vgrad(ctx, 210, 236, [(0, C("#c8a878")), (1, C("#9a7a52"))])
    ctx.fill()
    rnd = random.Random(5)
    for _ in range(90):  # ruts and pebbles
        x, y = rnd.uniform(0, W), rnd.uniform(216, 234)
        ctx.rectangle(x, y, rnd.uniform(1, 5), 0.6)
        art.fill(ctx, C("#7a5e3e"), 0.7)
    for _ in range(160):  # grass and flowers on the verges
        x = rnd.uniform(0, W)
        y = rnd.choice([rnd.uniform(198, 212), rnd.uniform(236, 240)])
        ctx.arc(x, y, 0.6, 0, 2 * math.pi)
        art.fill(ctx, rnd.choice([C("#f4e27a"), C("#f5f0f0"), C("#d2466a"), C("#2f5a30")]))
    leaf, light, dark = C("#5e9a42"), C("#acd468"), C("#2a5230")
    for x, h, lean, s in ((10, 150, 4, 11), (30, 120, -3, 12), (290, 150, -4, 13), (312, 122, 3, 14),
                          (20, 96, 2, 15), (300, 90, -2, 16)):
        art.birch(ctx, x, 204, h, lean, s, leaf, light, dark)
    return cv


def horse(ctx, x, y, coat, mane):
    """A small galloping horse facing right, its body centred on (x, y)."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(1.35, 1.35)
    ctx.save()
    ctx.scale(1.0, 0.55)
    ctx.arc(0, 0, 5.5, 0, 2 * math.pi)  # body
    ctx.restore()
    art.fill(ctx, coat)
    ctx.move_to(3, -2)  # neck and head
    ctx.line_to(7, -7)
    ctx.line_to(10.5, -5.5)
    ctx.line_to(10, -4.2)
    ctx.line_to(7.4, -4.6)
    ctx.line_to(5.5, -0.5)
    ctx.close_path()
    art.fill(ctx, coat)
    ctx.set_line_width(1.0)
    ctx.set_source_rgb(*coat)
    for ax, ay, bx, by in ((3.5, 1.5, 8, 4), (2.5, 1.5, 5, 5.5), (-3.5, 1.5, -7, 5), (-2.5, 1.5, -4.5, 5.5)):
        ctx.move_to(ax, ay)  # legs stretched out in the gallop
        ctx.line_to(bx, by)
    ctx.stroke()
    ctx.set_source_rgb(*mane)
    ctx.move_to(-5.5, -1)  # tail
    ctx.curve_to(-8, -2, -9, 1, -10, 2)
    ctx.move_to(6.5, -6.5)  # mane
    ctx.line_to(3.5, -2.5)
    ctx.stroke()
    ctx.restore()


def miniature(ctx, x, y, w, h):
    """A lacquer miniature at the panel's head: a troika racing past a white town."""
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    ctx.rectangle(x, y, w, h)
    art.vgrad(ctx, y, y + h, [(0, C("#1a1420")), (1, C("#2a2030"))])
    ctx.fill()
    art.hills(ctx, x, x + w, y + h - 12, 4, 51, y + h, [(0, C("#3a5a38")), (1, C("#223624"))])
    art.church(ctx, x + w * 0.72, y + h - 12, 0.6, C("#ece0d0"), C("#a89484"), C("#e0aa3c"),
               C("#fff0a0"), C("#7a5014"), C("#3a2a2a"), C("#f2c84a"))
    art.church(ctx, x + w * 0.88, y + h - 11, 0.45, C("#ece0d0"), C("#a89484"), C("#d04a3a"),
               C("#f08a6a"), C("#6a1a1a"), C("#3a2a2a"), C("#f2c84a"))
    # the troika: three horses abreast pulling a sledge, in the lacquer painters' white, gold and red
    bx, by = x + w * 0.3, y + h - 14
    for dx, dy, col, mane in ((-3, -2, "#d8ccb8", "#8a7a62"), (3, 1, "#f4ece0", "#c8962c"),
                              (-1, 3, "#c8643c", "#5a2a18")):
        horse(ctx, bx + dx, by + dy, C(col), C(mane))
    ctx.set_line_width(0.8)  # the shaft bow over the middle horse
    ctx.arc(bx + 5, by - 4, 4.5, math.pi, 0)
    ctx.set_source_rgb(*C("#f2c84a"))
    ctx.stroke()
    ctx.move_to(bx - 6, by + 1)  # traces
    ctx.line_to(bx - 14, by + 3)
    ctx.stroke()
    ctx.new_path()  # the sledge and its driver
    ctx.move_to(bx - 26, by + 6)
    ctx.line_to(bx - 12, by + 6)
    ctx.curve_to(bx - 9, by + 6, bx - 9, by + 1, bx - 12, by + 1)
    ctx.line_to(bx - 24, by - 1)
    ctx.close_path()
    art.fill(ctx, C("#b82a2a"))
    ctx.rectangle(bx - 26, by + 6, 16, 1)
    art.fill(ctx, C("#f2c84a"))
    ctx.arc(bx - 19, by - 4, 2.6, 0, 2 * math.pi)
    art.fill(ctx, C("#2a3a8a"))
    ctx.arc(bx - 18.6, by - 7.6, 1.4, 0, 2 * math.pi)
    art.fill(ctx, C("#f0c8a0"))
    ctx.rectangle(bx - 20.2, by - 9.6, 3.2, 1.4)
    art.fill(ctx, C("#5a2a18"))
    rnd = random.Random(7)
    for _ in range(18):
        ctx.rectangle(x + rnd.uniform(0, w), y + rnd.uniform(1, h * 0.5), 0.6, 0.6)
        art.fill(ctx, C("#f2d890"))
    ctx.restore()


def panel():
    """The lacquered board: black, gold border with a leaf scroll, the miniature on top;
    text rows 64..160 (local) stay plain black for the cream lines."""
    pw, ph = PANEL[2], PANEL[3]
    cv = art.Canvas(pw, ph)
    ctx = cv.ctx
    ctx.rectangle(0, 0, pw, ph)
    art.vgrad(ctx, 0, ph, [(0, C("#1c1418")), (0.5, C("#120c10")), (1, C("#1c1418"))])
    ctx.fill()
    ctx.set_source(art.rgrad(pw * 0.35, ph * 0.45, pw * 0.7, [(0, C("#3a2a30"), 0.55), (1, C("#000000"), 0)]))
    ctx.rectangle(0, 0, pw, ph)
    ctx.fill()
    # gold frame: outer bar, inner line, corner rosettes
    ctx.set_line_width(3)
    ctx.rectangle(3, 3, pw - 6, ph - 6)
    ctx.set_source_rgb(*C("#c8962c"))
    ctx.stroke()
    ctx.set_line_width(1)
    ctx.rectangle(7.5, 7.5, pw - 15, ph - 15)
    ctx.set_source_rgb(*C("#f2c84a"))
    ctx.stroke()
    ctx.rectangle(2, 2, pw - 4, ph - 4)
    ctx.set_source_rgb(*C("#6a4414"))
    ctx.stroke()
    for cx, cy in ((8, 8), (pw - 8, 8), (8, ph - 8), (pw - 8, ph - 8)):
        for k in range(8):
            a = k * math.pi / 4
            ctx.new_path()
            ctx.arc(cx + 3.2 * math.cos(a), cy + 3.2 * math.sin(a), 1.8, 0, 2 * math.pi)
            art.fill(ctx, C("#f2c84a"))
        ctx.arc(cx, cy, 2, 0, 2 * math.pi)
        art.fill(ctx, C("#b82a2a"))
    # the miniature in its own gold frame
    mx, my, mw, mh = 16, 12, pw - 32, 46
    miniature(ctx, mx, my, mw, mh)
    ctx.set_line_width(1.2)
    ctx.rectangle(mx, my, mw, mh)
    ctx.set_source_rgb(*C("#f2c84a"))
    ctx.stroke()
    # leaf scrolls down both sides of the text and along the foot
    for side in (14, pw - 14):
        for i in range(8):
            cy = 68 + i * 12
            ctx.new_path()
            ctx.move_to(side, cy - 5)
            ctx.curve_to(side + 4, cy - 2, side + 4, cy + 2, side, cy + 5)
            ctx.curve_to(side - 4, cy + 2, side - 4, cy - 2, side, cy - 5)
            art.fill(ctx, C("#c8962c"))
    for i in range(11):
        cx = 28 + i * 18
        ctx.new_path()
        ctx.move_to(cx - 6, ph - 14)
        ctx.curve_to(cx - 3, ph - 18, cx + 3, ph - 18, cx + 6, ph - 14)
        ctx.curve_to(cx + 3, ph - 10, cx - 3, ph - 10, cx - 6, ph - 14)
        art.fill(ctx, C("#c8962c"))
        ctx.arc(cx, ph - 14, 1.1, 0, 2 * math.pi)
        art.fill(ctx, C("#b82a2a"))
    return cv


def piece(full, rect):
    x, y, w, h = rect
    return full[y:y + h, x:x + w]


def save_rgba(path, rgba):
    Image.fromarray(rgba, "RGBA").save(path)


# ---- clouds: four frames that swell and drift ----------------------------------

CLOUD_COLOURS = [(252, 252, 246), (226, 232, 240), (190, 204, 222), (150, 168, 196)]


def cloud_strip(w, h, seed):
    frames = []
    for f in range(4):
        cv = art.Canvas(w, h)
        art.cloud(cv.ctx, w / 2 + f * 0.8, h * 0.62, w * 0.82, h * 0.75, seed, C("#fcfcf6"),
                  C("#dfe6ef"), C("#9aaecb"))
        frames.append(art.posterise(cv.rgba(), CLOUD_COLOURS))
    return np.concatenate(frames, axis=1)


# ---- travellers ----------------------------------------------------------------

def walker(fc, coat, trim, legs, hat, hat_kind, held=None, beard=None, clothes="kaftan", scale=0.6,
           cell=(24, 32), feet=(12, 30.5)):
    mats = dict(
        skin=fc.ramp("#f4c8a0", "#e0a47c", "#b87858", "#5a3020"),
        hair=fc.ramp("#9a6a3a", "#6e4626", "#4a2e18", "#2a180c"),
        coat=fc.ramp(*coat), trim=fc.ramp(*trim), legs=fc.ramp(*legs),
        boots=fc.ramp("#7a4a2a", "#5a321c", "#3a2012", "#1c0e08"),
    )
    if hat_kind:
        mats["hat"] = fc.ramp(*hat)
        mats["hat_trim"] = fc.ramp("#f0e0c0", "#d8c49c", "#a8946c", "#4a3a20")
    if held:
        mats["held"] = fc.ramp("#b08050", "#8a5c34", "#643c1e", "#2a180a")
        mats["held_trim"] = fc.ramp("#d8d8e0", "#a8a8b8", "#787888", "#303040")
    return figure.Figure(materials=mats, outline=fc.index((28, 16, 20)), eye=fc.index((28, 16, 20)),
                         clothes=clothes, hat=hat_kind, hair="short", beard=beard, held=held, scale=scale,
                         cell=cell, feet=feet)


def walk_frames(fig, n=4):
    return [figure.render_frame(fig, "R", figure.Pose(phase=2 * math.pi * f / n, walking=True)) for f in range(n)]


def party(cell, members):
    """members: (figure, x offset, phase shift); four frames of the party walking right."""
    w, h = cell
    frames = []
    for f in range(4):
        cel = np.zeros((h, w), np.uint8)
        for fig, dx, shift in members:
            img = figure.render_frame(fig, "R", figure.Pose(phase=2 * math.pi * ((f + shift) % 4) / 4,
                                                             walking=True))
            fh, fw = img.shape
            y0 = h - fh
            region = cel[y0:y0 + fh, dx:dx + fw]  # every member's cell fits the party's
            region[img > 0] = img[img > 0]
        frames.append(cel)
    return np.concatenate(frames, axis=1)


def travellers(out):
    fc = art.FlatColours()
    monk = walker(fc, ("#6a5a52", "#4a3c36", "#30262a", "#181014"), ("#8a7a62", "#6a5a44", "#4a3c2c", "#201810"),
                  ("#5a4a40", "#3e3028", "#2a201a", "#140c08"), ("#4a3c36", "#30262a", "#201a1c", "#100808"),
                  "fur_hat", held="staff", beard="long", clothes="long_coat")
    pilgrim = walker(fc, ("#8a9a6a", "#6a7a4c", "#4a5a34", "#202a14"), ("#c8a060", "#a07a40", "#7a5a2a", "#302010"),
                     ("#d8d0b8", "#b0a890", "#888068", "#302c20"), ("#c8b088", "#a08a64", "#786444", "#302414"),
                     "fur_hat", held="bag", clothes="kaftan")
    small = party((60, 32), [(monk, 8, 0), (pilgrim, 32, 2)])
    boyar = walker(fc, ("#e0584a", "#b8302c", "#821c20", "#340a0c"), ("#f2c84a", "#c8962c", "#8a5c18", "#3a240a"),
                   ("#3c5aa0", "#2a4078", "#1c2c54", "#0c1224"), ("#7a4a2a", "#5a321c", "#3a2012", "#1c0e08"),
                   "fur_hat", beard="long", clothes="long_coat", scale=0.78, cell=(32, 41), feet=(16, 39.5))
    guard = walker(fc, ("#4a6ab0", "#30508c", "#203660", "#0c1428"), ("#d8d8e0", "#a8a8b8", "#787888", "#303040"),
                   ("#8a3a30", "#6a2620", "#4a1814", "#1c0806"), ("#d8d8e0", "#a8a8b8", "#787888", "#303040"),
                   "helmet", held="spear", beard="short", scale=0.78, cell=(32, 41), feet=(16, 39.5))
    big = party((76, 41), [(guard, 4, 1), (boyar, 38, 0)])
    save_rgba(os.path.join(out, "small.png"), fc.to_rgba(small))
    save_rgba(os.path.join(out, "big.png"), fc.to_rgba(big))


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    full = landscape().rgba()
    full[..., 3] = 255
    save_rgba(os.path.join(out, "up.png"), piece(full, RECTS["sky"]))
    save_rgba(os.path.join(out, "left.png"), piece(full, RECTS["birchesLeft"]))
    save_rgba(os.path.join(out, "right.png"), piece(full, RECTS["birchesRight"]))
    save_rgba(os.path.join(out, "down.png"), piece(full, RECTS["road"]))
    board = panel().rgba()
    board[..., 3] = 255
    save_rgba(os.path.join(out, "middle.png"), board)
    save_rgba(os.path.join(out, "cloud1.png"), cloud_strip(164, 51, 61))
    save_rgba(os.path.join(out, "cloud2.png"), cloud_strip(112, 42, 62))
    save_rgba(os.path.join(out, "cloud3.png"), cloud_strip(136, 44, 63))
    travellers(out)


if __name__ == "__main__":
    main(sys.argv)
