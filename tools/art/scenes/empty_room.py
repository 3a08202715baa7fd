#!/usr/bin/python3
"""Paints the empty room (RES03.VOL / SZ24.SZN): a state room of the palace that
nobody uses. Its walls are painted with a pattern of red and green herbs on
faded rose above dark panels; a cold stove of green glazed tiles stands in the
back corner; a mica window in the back wall lets a grey light fall across the
dusty boards; a low door at the left leads back to the court and a gilded
double door at the right, ajar, to the dining room with its candles. At the
front, a drift of dust with an old broom and a cobweb.
usage: empty_room.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys

import ending_kit as ek
import palace_inner_kit as pk
import scene_manifest
from palace_inner_kit import fill, poly, stroke, vgrad

R = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES03.VOL", "SZ24.SZN"))
ROOM = pk.Room(back=(52, 50, 268, 150), vp=(160, 100))
ROSE, HERB, PANEL = "#c8a08a", "#3e6a3a", "#5a3a2a"
WINDOW = (102, 70, 34, 40)       # the mica window in the back wall: x, y, w, h
STOVE = (226, 56, 34, 90)        # the stove's body: x, y, w, h


def ceiling(ctx):
    """A flat painted ceiling of boards on beams, in perspective."""
    poly(ctx, ROOM.ceiling())
    pk.fill_pattern(ctx, pk.texture("#8a6a4a", "wood", 241, strength=0.7))
    for k in range(-6, 13):
        xb = ROOM.x0 + (ROOM.x1 - ROOM.x0) * k / 6
        ctx.move_to(xb, ROOM.y0)
        ctx.line_to(ROOM.ceil_point(xb, 0), 0)
    stroke(ctx, "#3a2416", 1.6)
    poly(ctx, ROOM.ceiling())
    pk.shade_path(ctx, 0, 0, 0, ROOM.y0, [(0, "#1a0e08", 0.5), (1, "#1a0e08", 0.1)])


def painted_wall(ctx, pts, seed, light):
    """A wall of faded rose plaster painted with herbs, a frieze and a dark dado."""
    ctx.save()
    poly(ctx, pts)
    ctx.clip()
    ctx.rectangle(0, 0, 320, 240)
    pk.fill_pattern(ctx, pk.texture(ROSE, "plaster", seed, strength=0.8))
    rnd = random.Random(seed)
    xs = [p[0] for p in pts]
    # the herbs in rows, every other row shifted, as a painter's stencil would go
    for r, y in enumerate(range(8, 124, 13)):
        for x in range(int(min(xs)) - 8 + (r % 2) * 7, int(max(xs)) + 8, 14):
            jx, jy = x + rnd.uniform(-0.6, 0.6), y + rnd.uniform(-0.6, 0.6)
            pk.vine(ctx, jx, jy + 8, jx + (2 if r % 2 else -2), jy, HERB, seed * 7 + r * 31 + x, "#6a9a50")
            pk.flower(ctx, jx, jy, 1.5, "#b8382a" if (r + x // 14) % 3 else "#d8a040", "#f0d070")
    ctx.restore()
    ctx.save()
    poly(ctx, pts)
    ctx.clip()
    ctx.rectangle(0, 0, 320, 240)
    pk.shade_path(ctx, 0, 0, 0, 240, [(0, "#000000", 0.2), (1, "#000000", 0.0)])
    ctx.rectangle(0, 0, 320, 240)
    fill(ctx, "#000000" if light < 0 else "#fff4e0", abs(light))
    ctx.restore()


def walls(ctx):
    x0, y0, x1, y1 = ROOM.x0, ROOM.y0, ROOM.x1, ROOM.y1
    painted_wall(ctx, ROOM.left_wall(), 242, -0.25)
    painted_wall(ctx, ROOM.right_wall(), 243, -0.12)
    painted_wall(ctx, [(x0, y0), (x1, y0), (x1, y1), (x0, y1)], 244, 0.0)
    # the frieze under the ceiling and the dado along the floor, round all three walls
    pk.ornament_band(ctx, x0, x1, y0, 6, "#2a4a3a", "#d8a040", "#b8382a", step=10)
    ctx.rectangle(x0, 122, x1 - x0, y1 - 122)
    pk.fill_pattern(ctx, pk.texture(PANEL, "wood", 245, strength=0.7))
    for x in range(int(x0) + 4, int(x1) - 10, 24):
        ctx.rectangle(x, 126, 20, y1 - 130)
        stroke(ctx, "#2a1a10", 0.8)
        ctx.rectangle(x + 1, 127, 18, 1)
        fill(ctx, "#8a6a4a", 0.7)
    for side in (-1, 1):
        quad = ROOM.side_quad(side, 0.0, 1.0, 0.0, 0.28)
        poly(ctx, quad)
        pk.fill_pattern(ctx, pk.texture(PANEL, "wood", 246 + side, strength=0.7))
        poly(ctx, quad)
        fill(ctx, "#000000", 0.25 if side < 0 else 0.12)
    # the corners of the room in shadow
    for x in (x0, x1):
        ctx.rectangle(x - 3, y0, 6, y1 - y0)
        pk.shade_path(ctx, x - 3, 0, x + 3, 0, [(0, "#000000", 0.0), (0.5, "#000000", 0.3), (1, "#000000", 0.0)])


def marks(ctx):
    """Where a cupboard and an icon once stood: paler paint, and the icon's hook."""
    for x, y, w, h in ((180, 72, 30, 50), (66, 60, 12, 16)):
        ctx.rectangle(x, y, w, h)
        fill(ctx, "#f4e4d0", 0.22)
        ctx.rectangle(x, y, w, h)
        stroke(ctx, "#8a6a5a", 0.4, 0.5)
    ctx.arc(72, 58, 0.9, 0, 2 * math.pi)
    fill(ctx, "#2a2220")


def left_door(ctx):
    """A low door in the left wall, standing open on the sunny court."""
    jamb = ROOM.side_quad(-1, 0.35, 0.8, 0.0, 0.62)
    poly(ctx, jamb)
    pk.fill_pattern(ctx, pk.texture("#6a4026", "wood", 247, strength=0.8))
    inner = ROOM.side_quad(-1, 0.4, 0.75, 0.0, 0.56)
    ys = [p[1] for p in inner]
    ctx.save()
    poly(ctx, inner)
    ctx.clip()
    ctx.rectangle(0, min(ys), 80, max(ys) - min(ys))
    vgrad(ctx, 0, min(ys), 0, max(ys), [(0, "#f4ecd4"), (0.55, "#e8d8b0"), (0.56, "#c89a58"), (1, "#5e7040")])
    for k in range(4):   # the arcade's white arches across the court
        pk.arch(ctx, 2 + 12 * k, min(ys) + 10, 8, 30, 4)
        fill(ctx, "#a8a08a")
    ctx.restore()
    poly(ctx, jamb)
    stroke(ctx, "#24140a", 0.8)
    a, b = inner[3], inner[2]
    poly(ctx, [a, b, (b[0] + 44, b[1] + 14), (a[0] + 60, a[1] + 6)])
    fill(ctx, "#fff0c0", 0.14)


def right_door(ctx):
    """The gilded double door to the dining room in the right wall, ajar, with
    candlelight beyond."""
    frame = ROOM.side_quad(1, 0.25, 0.85, 0.0, 0.78)
    poly(ctx, frame)
    pk.fill_pattern(ctx, pk.texture("#c8902c", "wood", 248, strength=0.6))
    poly(ctx, frame)
    stroke(ctx, "#5a3a10", 1.0)
    for d0, d1, seed in ((0.3, 0.52, 249), (0.58, 0.8, 250)):
        leaf = ROOM.side_quad(1, d0, d1, 0.0, 0.72)
        poly(ctx, leaf)
        pk.fill_pattern(ctx, pk.texture("#7a3a1c", "wood", seed, strength=0.8))
        panel = ROOM.side_quad(1, d0 + 0.04, d1 - 0.04, 0.36, 0.66)
        poly(ctx, panel)
        fill(ctx, "#c8902c")
        panel = ROOM.side_quad(1, d0 + 0.06, d1 - 0.06, 0.4, 0.62)
        poly(ctx, panel)
        fill(ctx, "#8a2a1a")
        knob = ROOM.side_point(1, d1 - 0.03 if d0 < 0.5 else d0 + 0.03, 0.32)
        ctx.arc(knob[0], knob[1], 1.2, 0, 2 * math.pi)
        fill(ctx, "#f0d060")
    gap = ROOM.side_quad(1, 0.52, 0.58, 0.0, 0.72)
    poly(ctx, gap)
    vgrad(ctx, 0, gap[0][1], 0, gap[2][1], [(0, "#3a1a0a"), (0.5, "#e8a040"), (1, "#6a3010")])
    p = ROOM.side_point(1, 0.55, 0.2)
    pk.glow(ctx, p[0], p[1], 26, "#ffd890", 0.3, sy=0.6)


def floor(ctx):
    pk.plank_floor(ctx, ROOM, "#9a7a56", seed=251, boards=26)
    # a grey film of dust, thicker toward the walls and the corners
    rnd = random.Random(252)
    poly(ctx, ROOM.floor())
    fill(ctx, "#c8c0b0", 0.22)
    for _ in range(160):
        x, y = rnd.uniform(0, 320), rnd.uniform(ROOM.y1, 240)
        ctx.arc(x, y, rnd.uniform(0.3, 1.2), 0, 2 * math.pi)
        fill(ctx, "#d8d0c0", rnd.uniform(0.2, 0.6))


def window(ctx):
    """The mica window: small panes in a lead lattice, a grey-gold light falling in."""
    x, y, w, h = WINDOW
    pk.arch(ctx, x - 4, y - 6, w + 8, h + 10, (w + 8) / 2)
    fill(ctx, "#6a4a30")
    pk.mica_window(ctx, x, y, w, h, frame="#3a2418", light="#f4ecd0", dark="#a89a80", seed=253)
    ctx.rectangle(x - 6, y + h + 2, w + 12, 3)
    fill(ctx, "#5a3a22")
    poly(ctx, [(x, y + h), (x + w, y + h), (x + w + 70, 240), (x - 10, 240)])
    vgrad(ctx, 0, y + h, 0, 240, [(0, "#fff4d8", 0.22), (1, "#fff4d8", 0.05)])
    rnd = random.Random(254)
    for _ in range(24):   # dust in the light
        t = rnd.random()
        px = x + w / 2 + t * 30 + rnd.uniform(-10, 10) * t
        ctx.arc(px, y + h + t * (240 - y - h), 0.5, 0, 2 * math.pi)
        fill(ctx, "#fff8e8", 0.8)


def stove(ctx):
    """The cold stove of green glazed tiles in the back corner, its mouth dark."""
    x, y, w, h = STOVE
    pk.tiled_stove(ctx, x, y, w, h, tile="#3e7a5a", tile_hi="#b8dcc0", frame="#e0d8c4", seed=255)
    ctx.rectangle(x + w / 2 - 6, y + h - 22, 12, 12)
    fill(ctx, "#1a1210")
    ctx.rectangle(x + w / 2 - 7, y + h - 23, 14, 1.5)
    fill(ctx, "#2a2220")
    # cobweb between the stove and the wall
    pk.cobweb(ctx, x + w + 6, y - 4, 10, "tr")


def contact_shadow(rgba):
    x, y, w, h = STOVE

    def shape(ctx):
        ctx.rectangle(x - 3, y + h - 2, w + 8, 5)
    return pk.soft_shadow(rgba, shape, 2.0, 0.45)


def room():
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    ceiling(ctx)
    walls(ctx)
    marks(ctx)
    left_door(ctx)
    right_door(ctx)
    floor(ctx)
    window(ctx)
    img = c.rgba()
    s = pk.Canvas(320, 240)
    stove(s.ctx)
    img = contact_shadow(img)
    pk.over(img, s.rgba())
    return pk.finish(img, 3.0, 24, 0.45)


def front():
    """The near layer: a drift of dust and fluff along the front, an old broom left
    against it, and a cobweb in the corner."""
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    rnd = random.Random(256)
    # the drift: soft grey fluff heaped in the corner, thinning out to the right
    for _ in range(260):
        t = rnd.random() ** 1.6
        x = t * 110
        y = 240 - rnd.uniform(0, 22 * (1 - t) + 2)
        ctx.arc(x, y, rnd.uniform(0.8, 2.4) * (1.2 - t), 0, 2 * math.pi)
        fill(ctx, rnd.choice(["#b8b0a0", "#9a9282", "#d0c8b8", "#7a7266"]), 0.55 + 0.4 * (1 - t))
    # the old broom leant in the corner: a birch handle and a bundle of twigs on the floor
    ctx.move_to(14, 176)
    ctx.line_to(34, 222)
    stroke(ctx, "#6a5030", 2.8)
    ctx.move_to(14, 176)
    ctx.line_to(34, 222)
    stroke(ctx, "#c8b080", 1.6)
    for k in range(11):
        ctx.move_to(32 + k * 0.3, 220)
        ctx.curve_to(34, 228, 30 + k * 2.2, 234, 24 + k * 2.6, 239)
    stroke(ctx, "#6a4a24", 0.9)
    ctx.rectangle(30, 219, 7, 3)
    fill(ctx, "#4a3418")
    pk.cobweb(ctx, 0, 192, 16, "tl")
    return pk.finish(c.rgba(), 3.0, 257, 0)


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    base = room()
    ek.save(os.path.join(out, "room.png"), base)
    ek.save(os.path.join(out, "stove.png"), pk.cut(base, R["stove"]))
    ek.save(os.path.join(out, "window.png"), pk.cut(base, R["window"]))
    near = front()
    ek.save(os.path.join(out, "dust.png"), pk.cut(near, R["dust"]))
    if "--preview" in argv:
        from PIL import Image
        whole = base.copy()
        pk.over(whole, near)
        Image.fromarray(ek.opaque(whole)[..., :3]).resize((960, 720), Image.NEAREST).save(
            argv[argv.index("--preview") + 1])


if __name__ == "__main__":
    main(sys.argv)
