#!/usr/bin/python3
"""Paints the Tsar's dining room (RES03.VOL / SZ25.SZN): a vaulted room of deep red
walls with gold vines, laid for dinner - a long table under a white cloth with a
red border, a roast swan, pies, pickles, a loaf and goblets, and at its right end
a pot of honey; a candlestick of three candles on the table; a gilded double door
at the left back to the empty room and a low servants' door in the back wall; at
the front right a carved sideboard with silver plates.
usage: dining_room.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys

import ending_kit as ek
import palace_inner_kit as pk
import scene_manifest
from palace_inner_kit import fill, poly, stroke, vgrad

R = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES03.VOL", "SZ25.SZN"))
ROOM = pk.Room(back=(40, 44, 280, 150), vp=(160, 100))
WALL, GOLD = "#7a1e18", "#e0b050"
TABLE = (62, 118, 178, 12, 18)   # x, y of the top's back edge, length, top's depth, apron's height
HONEY = (222, 127)               # the pot's foot, centre
CANDLES = 104                    # the candlestick's x on the table


def vault(ctx):
    path = pk.barrel_vault(ctx, ROOM, 62, 20, "#2a3a6a", "#b88a30", seed=251, ribs=9, soot="#0a0a18")
    rnd = random.Random(250)
    for _ in range(60):   # gold stars on the blue
        x, y = rnd.uniform(0, 320), rnd.uniform(0, 60)
        ctx.save()
        ctx.rectangle(0, 0, 320, 240)
        ctx.clip()
        pk.flower(ctx, x, y, rnd.uniform(0.8, 1.5), "#f0d070", "#fff8d0")
        ctx.restore()
    return path


def walls(ctx, arch_path):
    x0, y1, x1 = ROOM.x0, ROOM.y1, ROOM.x1
    for pts, seed, dark in ((ROOM.left_wall(), 252, 0.35), (ROOM.right_wall(), 253, 0.2), (None, 254, 0.0)):
        ctx.save()
        if pts is None:
            arch_path()
            ctx.line_to(x1, y1)
            ctx.line_to(x0, y1)
            ctx.close_path()
        else:
            poly(ctx, pts)
        ctx.clip()
        ctx.rectangle(0, 0, 320, 240)
        pk.fill_pattern(ctx, pk.texture(WALL, "plaster", seed, strength=0.6))
        # a gold lattice with a flower at every crossing and a leaf in every diamond
        for k in range(-20, 40):
            ctx.move_to(k * 14, 0)
            ctx.line_to(k * 14 + 150, 150)
            ctx.move_to(k * 14, 0)
            ctx.line_to(k * 14 - 150, 150)
        stroke(ctx, "#c89a40", 0.6, 0.8)
        for r, y in enumerate(range(0, 150, 7)):
            for x in range((r % 2) * 7, 330, 14):
                pk.flower(ctx, x, y, 1.3, GOLD, "#fff0b0")
        ctx.rectangle(0, 0, 320, 240)
        fill(ctx, "#000000", dark)
        ctx.restore()
    # the dado of carved panels round the room
    ctx.rectangle(x0, 128, x1 - x0, y1 - 128)
    pk.fill_pattern(ctx, pk.texture("#4a2414", "wood", 255, strength=0.7))
    ctx.rectangle(x0, 127, x1 - x0, 1.4)
    fill(ctx, GOLD)


def doors(ctx):
    """The gilded double door in the left wall, open on the empty room, and the low
    servants' door in the back wall."""
    frame = ROOM.side_quad(-1, 0.3, 0.85, 0.0, 0.72)
    poly(ctx, frame)
    pk.fill_pattern(ctx, pk.texture("#c8902c", "wood", 256, strength=0.6))
    inner = ROOM.side_quad(-1, 0.35, 0.8, 0.0, 0.66)
    poly(ctx, inner)
    vgrad(ctx, 0, inner[0][1], 0, inner[2][1], [(0, "#b08a78"), (0.62, "#c8a08a"), (0.63, "#8a6a4a"), (1, "#6a5038")])
    leaf = ROOM.side_quad(-1, 0.8, 0.95, 0.0, 0.66)
    poly(ctx, leaf)
    pk.fill_pattern(ctx, pk.texture("#7a3a1c", "wood", 257, strength=0.8))
    panel = ROOM.side_quad(-1, 0.82, 0.93, 0.3, 0.6)
    poly(ctx, panel)
    fill(ctx, GOLD)
    # the servants' door
    x, y, w, h = 246, 104, 20, 46
    pk.arch(ctx, x - 3, y - 4, w + 6, h + 4, (w + 6) / 2)
    fill(ctx, "#3a1a0e")
    pk.arch(ctx, x, y, w, h, w / 2)
    pk.fill_pattern(ctx, pk.texture("#5a3420", "wood", 258, strength=0.9))
    for k in (1, 2, 3):
        ctx.move_to(x + w * k / 4, y + 4)
        ctx.line_to(x + w * k / 4, y + h)
    stroke(ctx, "#2a160c", 0.6)
    ctx.arc(x + w - 4, y + h * 0.55, 1.2, 0, 2 * math.pi)
    stroke(ctx, "#1a1210", 0.7)


def floor(ctx):
    pk.tile_floor(ctx, ROOM, ("#7a3424", "#b08c58"), seed=259, cols=16)


def table(ctx):
    """The long table under its cloth, and the dinner on it."""
    x, y, length, depth, apron = TABLE
    # the top, foreshortened, and the cloth hanging over the front with its border
    poly(ctx, [(x + 4, y), (x + length - 4, y), (x + length, y + depth), (x, y + depth)])
    vgrad(ctx, 0, y, 0, y + depth, [(0, "#e8e0d0"), (1, "#fffaf0")])
    ctx.rectangle(x, y + depth, length, apron)
    vgrad(ctx, 0, y + depth, 0, y + depth + apron, [(0, "#f4eee0"), (1, "#c8c0b0")])
    for k in range(int(length / 6)):
        ctx.move_to(x + k * 6 + 3, y + depth)
        ctx.line_to(x + k * 6 + 3, y + depth + apron)
    stroke(ctx, "#b8b0a0", 0.4, 0.7)
    ctx.rectangle(x, y + depth + apron - 5, length, 3)
    fill(ctx, "#b8302a")
    for k in range(int(length / 8)):
        pk.flower(ctx, x + 4 + k * 8, y + depth + apron - 3.5, 1.2, "#f0d060", "#b8302a")
    # legs showing below the cloth
    for lx in (x + 6, x + length - 10):
        ctx.rectangle(lx, y + depth + apron, 4, 150 + 12 - (y + depth + apron))
        fill(ctx, "#4a2414")
    top = y + depth * 0.55
    # the roast swan on a silver dish, in the middle
    cx = x + length * 0.5
    ctx.save()
    ctx.translate(cx, top + 2)
    ctx.scale(1.0, 0.32)
    ctx.arc(0, 0, 20, 0, 2 * math.pi)
    ctx.restore()
    pk.rgrad(ctx, cx - 4, top, 22, [(0, "#ffffff"), (0.6, "#c8ccd4"), (1, "#7a8090")])
    ctx.save()
    ctx.translate(cx, top - 3)
    ctx.scale(1.0, 0.55)
    ctx.arc(0, 0, 12, 0, 2 * math.pi)
    ctx.restore()
    pk.rgrad(ctx, cx - 3, top - 6, 13, [(0, "#f8e0b0"), (0.6, "#d89a50"), (1, "#8a4a1a")])
    ctx.move_to(cx + 8, top - 4)
    ctx.curve_to(cx + 16, top - 8, cx + 8, top - 20, cx + 13, top - 24)
    stroke(ctx, "#c88040", 3.0)
    ctx.arc(cx + 13.5, top - 24.5, 2.2, 0, 2 * math.pi)
    fill(ctx, "#c88040")
    ctx.move_to(cx + 15, top - 24.5)
    ctx.line_to(cx + 18, top - 23.5)
    stroke(ctx, "#e05020", 1.2)
    # pies, a loaf, pickles, goblets and a jug along the table
    for px in (x + 22, x + 40, x + length * 0.66, x + length * 0.76):
        ctx.save()
        ctx.translate(px, top)
        ctx.scale(1.0, 0.5)
        ctx.arc(0, 0, 6, 0, 2 * math.pi)
        ctx.restore()
        pk.rgrad(ctx, px - 2, top - 2, 7, [(0, "#f8d890"), (0.6, "#d8963a"), (1, "#8a4a14")])
    ctx.save()
    ctx.translate(x + 58, top - 1)
    ctx.scale(1.0, 0.6)
    ctx.arc(0, 0, 8, math.pi, 2 * math.pi)
    ctx.restore()
    pk.rgrad(ctx, x + 56, top - 5, 9, [(0, "#e8b070"), (1, "#6a3410")])
    for bx in (x + length * 0.6, x + 14):
        ctx.save()
        ctx.translate(bx, top + 1)
        ctx.scale(1.0, 0.45)
        ctx.arc(0, 0, 5, 0, 2 * math.pi)
        ctx.restore()
        fill(ctx, "#d8d0c0")
        for k in range(4):
            ctx.arc(bx - 3 + 2 * k, top, 1.2, 0, 2 * math.pi)
            fill(ctx, "#4a7a2a")
    for gx in (x + 30, x + 70, x + length * 0.7, x + length * 0.86):
        poly(ctx, [(gx - 2, top - 9), (gx + 2, top - 9), (gx + 0.6, top - 4), (gx + 0.6, top - 1),
                   (gx + 2, top), (gx - 2, top), (gx - 0.6, top - 1), (gx - 0.6, top - 4)])
        vgrad(ctx, gx - 2, 0, gx + 2, 0, [(0, "#fff0a0"), (0.5, "#d8a030"), (1, "#6a4a10")])
    jx = x + length * 0.38
    poly(ctx, [(jx - 3, top - 14), (jx + 3, top - 14), (jx + 5, top - 6), (jx + 3, top), (jx - 3, top), (jx - 5, top - 6)])
    vgrad(ctx, jx - 5, 0, jx + 5, 0, [(0, "#e8e8f0"), (0.5, "#a0a8b8"), (1, "#4a5060")])


def honey_pot(ctx):
    x, y = HONEY
    ctx.save()
    ctx.translate(x, y - 6)
    ctx.scale(1.0, 1.05)
    ctx.arc(0, 0, 7, 0, 2 * math.pi)
    ctx.restore()
    pk.rgrad(ctx, x - 3, y - 9, 9, [(0, "#e8a870"), (0.6, "#a8582a"), (1, "#4a2410")])
    ctx.rectangle(x - 5, y - 15, 10, 3)
    fill(ctx, "#6a3418")
    # the honey over its rim, and a cloth tied over the top
    ctx.move_to(x - 5, y - 13)
    ctx.curve_to(x - 2, y - 17, x + 2, y - 17, x + 5, y - 13)
    fill(ctx, "#f4c040")
    ctx.move_to(x + 3, y - 13)
    ctx.curve_to(x + 4, y - 10, x + 3, y - 8, x + 4, y - 6)
    stroke(ctx, "#f0b030", 1.2)
    pk.glow(ctx, x - 2, y - 8, 4, "#fff0c0", 0.4)


def sticky_ring(ctx):
    x, y = HONEY
    ctx.save()
    ctx.translate(x, y - 1)
    ctx.scale(1.0, 0.3)
    ctx.arc(0, 0, 6, 0, 2 * math.pi)
    ctx.restore()
    stroke(ctx, "#d8a040", 0.9, 0.8)


def candlestick(ctx, phase):
    """A branched brass candlestick with three candles on the table."""
    x = CANDLES
    base = TABLE[1] + TABLE[3] * 0.5
    poly(ctx, [(x - 5, base), (x + 5, base), (x + 1.5, base - 5), (x + 1, base - 22), (x - 1, base - 22),
               (x - 1.5, base - 5)])
    vgrad(ctx, x - 5, 0, x + 5, 0, [(0, "#fff0a0"), (0.5, "#c8902c"), (1, "#5a3a10")])
    ctx.move_to(x - 10, base - 26)
    ctx.curve_to(x - 10, base - 18, x + 10, base - 18, x + 10, base - 26)
    stroke(ctx, "#c8902c", 1.6)
    for k, cx in enumerate((x - 10, x, x + 10)):
        top = base - (30 if cx == x else 26)
        ctx.rectangle(cx - 2.5, top, 5, 1.5)
        fill(ctx, "#c8902c")
        pk.candle(ctx, cx, top, 8, phase=(phase + k) % 3, big=1.0)


def sideboard():
    """The near layer: a carved sideboard at the front right with silver plates on
    its shelves and a painted door below."""
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    x, y, w = 262, 120, 58
    ctx.rectangle(x, y, w, 240 - y)
    pk.fill_pattern(ctx, pk.texture("#6a3a1c", "wood", 260, strength=0.9))
    poly(ctx, [(x - 4, y), (x + w + 4, y), (x + w + 4, y - 6), (x + w / 2, y - 16), (x - 4, y - 6)])
    pk.fill_pattern(ctx, pk.texture("#8a4a22", "wood", 261, strength=0.8))
    pk.ornament_band(ctx, x, x + w, y - 5, 5, "#3a1a0c", GOLD, "#b8302a", step=9)
    for sy in (y + 22, y + 44):
        ctx.rectangle(x + 4, sy - 20, w - 8, 20)
        fill(ctx, "#2a140a")
        pk.shelf_of_plates(ctx, x + 6, sy, w - 12, 4)
    ctx.rectangle(x + 4, y + 52, w - 8, 240 - y - 56)
    fill(ctx, "#8a2a1a")
    for k in range(3):
        pk.flower(ctx, x + 12 + k * 17, y + 80, 4, GOLD, "#2e6a44")
    ctx.rectangle(x, y - 16, w + 4, 256 - y)
    pk.shade_path(ctx, x, 0, x + w, 0, [(0, "#fff0d0", 0.15), (0.6, "#000000", 0.0), (1, "#000000", 0.4)])
    return pk.finish(c.rgba(), 3.0, 262, 0)


def room(honey=True, phase=0):
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    arch_path = vault(ctx)
    walls(ctx, arch_path)
    doors(ctx)
    floor(ctx)
    img = c.rgba()
    x, y, length, depth, apron = TABLE

    def table_shadow(ctx):
        ctx.rectangle(x - 2, y + depth + apron - 2, length + 8, 8)
    img = pk.soft_shadow(img, table_shadow, 2.5, 0.5)
    t = pk.Canvas(320, 240)
    table(t.ctx)
    (honey_pot if honey else sticky_ring)(t.ctx)
    candlestick(t.ctx, phase)
    pk.over(img, t.rgba())
    light = pk.Canvas(320, 240)
    pk.glow(light.ctx, CANDLES, 100, 90, "#ffd890", 0.22, sy=0.7)
    for cx in (0, 320):
        pk.glow(light.ctx, cx, 130, 90, "#0a0608", 0.4)
    pk.over(img, light.rgba())
    return pk.finish(img, 3.0, 25, 0.4)


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    base = room()
    ek.save(os.path.join(out, "room.png"), base)
    ek.save(os.path.join(out, "table.png"), pk.cut(base, R["table"]))
    ek.save(os.path.join(out, "honey.png"), pk.stack([pk.cut(base, R["honey"]), pk.cut(room(honey=False), R["honey"])]))
    ek.save(os.path.join(out, "candles.png"), pk.stack([pk.cut(room(phase=p), R["candles"]) for p in range(3)]))
    near = sideboard()
    ek.save(os.path.join(out, "sideboard.png"), pk.cut(near, R["sideboard"]))
    if "--preview" in argv:
        from PIL import Image
        whole = base.copy()
        pk.over(whole, near)
        Image.fromarray(ek.opaque(whole)[..., :3]).resize((960, 720), Image.NEAREST).save(
            argv[argv.index("--preview") + 1])


if __name__ == "__main__":
    main(sys.argv)
