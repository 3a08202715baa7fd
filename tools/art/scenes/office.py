#!/usr/bin/python3
"""Paints the clerk's office (RES04.VOL / SZ27.SZN): the Tsar's chancellery under a
painted vault. At the back the clerk sits at a desk heaped with scrolls, seals and
an inkpot; a cabinet of pigeonholes stuffed with rolls stands behind him, a green
tiled stove warms the left corner, an icon with its lamp hangs high on the wall.
The low door in the left wall stands open on the suitors' hall; the tall gilded
door in the right wall leads to the Tsar's hall (shut; open on its golden light).
A carpet lies on the tiled floor. The characters, from the figure generator: the
clerk writing with his goose quill (set 8: four frames of writing), the deacon in
his cassock with the fat book (two frames: standing, reading), and the guard of
the Tsar's door with his halberd (two frames: at ease, shifting his weight).
usage: office.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys

import ending_kit as ek
import palace_figures_kit as pf
import palace_inner_kit as pk
import scene_manifest
from palace_figures_kit import Pose
from palace_inner_kit import fill, poly, stroke, vgrad

R = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES04.VOL", "SZ27.SZN"))
ROOM = pk.Room(back=(50, 40, 262, 140), vp=(152, 96))
SPRING, CROWN = 40, 4
WALL = "#e0c898"
DESK = (92, 108, 108, 42, 12)       # the desk's front: x, y, w, h; the top recedes by depth
STOVE = (56, 58, 26, 80)            # x, y, w, h of the stove's body
CABINET = (206, 58, 48, 74)
INNER_DOOR = (0.24, 0.8, 0.0, 0.66)  # on the right wall: depths and heights
LEFT_DOOR = (0.34, 0.78, 0.0, 0.6)
CLERK_AT, DEACON_AT, GUARD_AT = (120, 56), (40, 104), (256, 92)   # the characters' cells on the screen


# ---- The room -------------------------------------------------------------------------

def vault(ctx):
    """A painted vault: deep blue between gilded ribs, sown with flowers and stars."""
    arch_path = pk.barrel_vault(ctx, ROOM, SPRING + 30, CROWN, "#34508a", "#c89a38", seed=271, ribs=9,
                                soot="#0c1020")
    rnd = random.Random(272)
    ctx.save()
    ctx.rectangle(0, 0, 320, SPRING + 30)
    ctx.clip()
    for _ in range(90):
        x, y = rnd.uniform(0, 320), rnd.uniform(0, SPRING + 28)
        if rnd.random() < 0.6:
            ctx.arc(x, y, 0.7, 0, 2 * math.pi)
            fill(ctx, "#f8e080", 0.9)
        else:
            pk.flower(ctx, x, y, rnd.uniform(1.3, 2.0), rnd.choice(["#d8483a", "#f0c050", "#e8e0d0"]), "#f8e080")
    ctx.restore()
    return arch_path


def back_wall(ctx, arch_path):
    x0, y1, x1 = ROOM.x0, ROOM.y1, ROOM.x1
    ctx.save()
    arch_path()
    ctx.line_to(x1, y1)
    ctx.line_to(x0, y1)
    ctx.close_path()
    ctx.clip()
    ctx.rectangle(0, 0, 320, 240)
    pk.fill_pattern(ctx, pk.texture(WALL, "plaster", 273, strength=0.9))
    # a painted trellis of vines over the plaster
    for x in range(int(x0) - 10, int(x1) + 10, 20):
        pk.vine(ctx, x, 116, x + 10, 74, "#3e7a4a", 274 + x, "#7aa860")
    pk.ornament_band(ctx, x0, x1, 70, 7, "#8a2a1c", "#f0c050", "#2e6a44", step=12)
    ctx.rectangle(x0, 118, x1 - x0, y1 - 118)
    pk.fill_pattern(ctx, pk.texture("#7a3a22", "wood", 275, strength=0.8))
    for x in range(int(x0) + 2, int(x1) - 10, 18):
        ctx.rectangle(x, 121, 15, y1 - 124)
        stroke(ctx, "#3a1a0c", 0.7)
    ctx.rectangle(0, 0, 320, 240)
    pk.shade_path(ctx, 0, 60, 0, y1, [(0, "#1a100a", 0.3), (0.5, "#1a100a", 0.0), (1, "#1a100a", 0.35)])
    ctx.restore()
    arch_path()
    stroke(ctx, "#6a4a20", 1.2)


def side_wall(ctx, side):
    wall = ROOM.left_wall() if side < 0 else ROOM.right_wall()
    poly(ctx, wall)
    pk.fill_pattern(ctx, pk.texture(pk.shade(WALL, -0.1), "plaster", 276 + side, strength=0.9))
    ctx.save()
    poly(ctx, ROOM.side_quad(side, 0.0, 1.0, 0.3, 0.62))
    ctx.clip()
    for d in range(0, 10):
        a = ROOM.side_point(side, d / 10, 0.3)
        b = ROOM.side_point(side, d / 10 + 0.05, 0.6)
        pk.vine(ctx, a[0], a[1], b[0], b[1], "#3e7a4a", 278 + d + side, "#7aa860")
    ctx.restore()
    wainscot = ROOM.side_quad(side, 0.0, 1.0, 0.0, 0.22)
    poly(ctx, wainscot)
    pk.fill_pattern(ctx, pk.texture("#6a3220", "wood", 280 + side, strength=0.8))
    poly(ctx, wall)
    pk.shade_path(ctx, ROOM.x0 if side < 0 else ROOM.x1, 0, 0 if side < 0 else 320, 0,
                  [(0, "#000000", 0.08), (1, "#140c08", 0.4)])


def left_door(ctx):
    """The low door to the suitors' hall, standing open: warm light beyond."""
    d0, d1, h0, h1 = LEFT_DOOR
    frame = ROOM.side_quad(-1, d0 - 0.04, d1 + 0.04, h0, h1 + 0.06)
    poly(ctx, frame)
    pk.fill_pattern(ctx, pk.texture("#c8902c", "wood", 282, strength=0.6))
    poly(ctx, frame)
    stroke(ctx, "#4a2a0c", 0.9)
    inner = ROOM.side_quad(-1, d0, d1, h0, h1)
    ys = [p[1] for p in inner]
    ctx.save()
    poly(ctx, inner)
    ctx.clip()
    ctx.rectangle(0, min(ys), 60, max(ys) - min(ys))
    vgrad(ctx, 0, min(ys), 0, max(ys), [(0, "#7a2a1c"), (0.55, "#c86a3a"), (0.56, "#8a5a30"), (1, "#5a3a1c")])
    for k in range(3):   # the suitors' bench and a far window
        ctx.rectangle(4 + 14 * k, min(ys) + 12, 6, 10)
        fill(ctx, "#f8e8b0", 0.8)
    ctx.restore()
    leaf = ROOM.side_quad(-1, d1, d1 + 0.16, h0, h1)
    poly(ctx, leaf)
    pk.fill_pattern(ctx, pk.texture("#7a3a1c", "wood", 283, strength=0.8))
    poly(ctx, leaf)
    stroke(ctx, "#24140a", 0.7)
    a, b = inner[3], inner[2]
    poly(ctx, [a, b, (b[0] + 40, b[1] + 16), (a[0] + 56, a[1] + 6)])
    fill(ctx, "#ffd890", 0.14)


def inner_door(ctx, is_open):
    """The tall door to the Tsar's hall: a gilded portal with a painted pediment,
    two leaves of red with gold panels; open, a blaze of golden light."""
    d0, d1, h0, h1 = INNER_DOOR
    portal = ROOM.side_quad(1, d0 - 0.05, d1 + 0.05, h0, h1 + 0.1)
    poly(ctx, portal)
    pk.fill_pattern(ctx, pk.texture("#d8a838", "wood", 284, strength=0.5))
    poly(ctx, portal)
    stroke(ctx, "#5a3a08", 1.0)
    # the pediment: a kokoshnik arch over the door
    top_l, top_r = ROOM.side_point(1, d0 - 0.05, h1 + 0.1), ROOM.side_point(1, d1 + 0.05, h1 + 0.1)
    mid = ((top_l[0] + top_r[0]) / 2, (top_l[1] + top_r[1]) / 2 - 12)
    ctx.move_to(*top_l)
    ctx.curve_to(top_l[0], top_l[1] - 8, mid[0] - 4, mid[1] + 4, *mid)
    ctx.curve_to(mid[0] + 4, mid[1] + 4, top_r[0], top_r[1] - 8, *top_r)
    ctx.close_path()
    vgrad(ctx, top_l[0], 0, top_r[0], 0, [(0, "#f8d868"), (1, "#a87a1c")])
    pk.flower(ctx, mid[0], mid[1] + 7, 2.4, "#c8302a", "#f8e080")
    inner = ROOM.side_quad(1, d0, d1, h0, h1)
    if is_open:
        poly(ctx, inner)
        vgrad(ctx, 0, inner[0][1], 0, inner[2][1], [(0, "#fff4c0"), (0.6, "#f8d070"), (1, "#c8902c")])
        leaf = ROOM.side_quad(1, d1 - 0.02, d1 + 0.14, h0, h1)
        poly(ctx, leaf)
        pk.fill_pattern(ctx, pk.texture("#8a2018", "wood", 285, strength=0.7))
        return
    for k, (a0, a1) in enumerate(((d0, (d0 + d1) / 2), ((d0 + d1) / 2, d1))):
        leaf = ROOM.side_quad(1, a0, a1, h0, h1)
        poly(ctx, leaf)
        pk.fill_pattern(ctx, pk.texture("#9a2a1c", "wood", 286 + k, strength=0.7))
        poly(ctx, leaf)
        stroke(ctx, "#3a0a06", 0.8)
        for p0, p1 in ((0.1, 0.42), (0.52, 0.9)):
            panel = ROOM.side_quad(1, a0 + 0.04, a1 - 0.04, h1 * p0, h1 * p1)
            poly(ctx, panel)
            fill(ctx, "#e0b040")
            panel = ROOM.side_quad(1, a0 + 0.06, a1 - 0.06, h1 * p0 + 0.03, h1 * p1 - 0.03)
            poly(ctx, panel)
            fill(ctx, "#7a1a12")
            c = ROOM.side_point(1, (a0 + a1) / 2, h1 * (p0 + p1) / 2)
            pk.flower(ctx, c[0], c[1], 2.2, "#f0c050", "#c8302a")
        ring = ROOM.side_point(1, a1 - 0.03 if k == 0 else a0 + 0.03, h1 * 0.47)
        ctx.arc(ring[0], ring[1], 1.6, 0, 2 * math.pi)
        stroke(ctx, "#f8e080", 0.8)


def floor(ctx):
    pk.tile_floor(ctx, ROOM, ["#9a6a44", "#d0b084"], seed=287, cols=22)


def carpet(ctx):
    """A long carpet across the floor: a red field with a blue border."""
    pts = [(64, 168), (258, 168), (292, 226), (30, 226)]
    poly(ctx, pts)
    pk.fill_pattern(ctx, pk.texture("#24305a", "cloth", 288, strength=0.8))
    inner = [(74, 172), (250, 172), (278, 221), (44, 221)]
    poly(ctx, inner)
    pk.fill_pattern(ctx, pk.texture("#8a2a1e", "cloth", 289, strength=0.9))
    for k in range(5):
        t = (k + 0.5) / 5
        cx = 74 + (250 - 74) * t + (t - 0.5) * 20
        ctx.save()
        ctx.translate(cx, 196)
        ctx.scale(1.0, 0.45)
        poly(ctx, [(0, -14), (14, 0), (0, 14), (-14, 0)])
        ctx.restore()
        fill(ctx, "#e8b848")
        pk.flower(ctx, cx, 196, 2.4, "#2a3a6a", "#f0d070")
    for y in (168, 226):
        for x in range(int(pts[3][0] if y > 200 else pts[0][0]), int(pts[2][0] if y > 200 else pts[1][0]), 4):
            ctx.move_to(x, y)
            ctx.line_to(x, y + (2 if y > 200 else -2))
    stroke(ctx, "#e8d8b0", 0.6)
    poly(ctx, pts)
    pk.shade_path(ctx, 0, 168, 0, 226, [(0, "#000000", 0.2), (1, "#000000", 0.0)])


def stove(ctx):
    x, y, w, h = STOVE
    pk.tiled_stove(ctx, x, y, w, h, tile="#3e8a6a", tile_hi="#c0e8c8", frame="#ece4d0", seed=290)


def cabinet(ctx):
    """A cabinet of pigeonholes, each stuffed with rolled scrolls."""
    x, y, w, h = CABINET
    ctx.rectangle(x - 2, y - 4, w + 4, h + 4)
    pk.fill_pattern(ctx, pk.texture("#6a3a1c", "wood", 291, strength=0.8))
    rnd = random.Random(292)
    cols, rows = 4, 6
    cw, ch = w / cols, (h - 4) / rows
    for r in range(rows):
        for c in range(cols):
            cx, cy = x + c * cw + 1, y + r * ch + 1
            ctx.rectangle(cx, cy, cw - 2, ch - 2)
            fill(ctx, "#1a0e08")
            for _ in range(rnd.randint(1, 3)):
                sx, sy = cx + rnd.uniform(1.5, cw - 5), cy + rnd.uniform(2.5, ch - 4)
                ctx.arc(sx, sy, 1.8, 0, 2 * math.pi)
                fill(ctx, rnd.choice(["#f0e4c8", "#e0d0a8", "#d8c090"]))
                ctx.arc(sx, sy, 0.6, 0, 2 * math.pi)
                fill(ctx, "#8a6a40")
                if rnd.random() < 0.3:
                    ctx.rectangle(sx - 0.6, sy + 1.6, 1.2, 3)
                    fill(ctx, "#c02a20")
    ctx.rectangle(x - 4, y - 7, w + 8, 4)
    fill(ctx, "#4a2410")
    ctx.rectangle(x - 2, y - 4, w + 4, h + 4)
    pk.shade_path(ctx, x, 0, x + w, 0, [(0, "#fff0d0", 0.12), (1, "#000000", 0.3)])


def icon(ctx):
    """An icon high in the left corner of the back wall, a red lamp before it."""
    x, y = 92, 48
    ctx.rectangle(x, y, 16, 20)
    fill(ctx, "#c89a38")
    ctx.rectangle(x + 2, y + 2, 12, 16)
    vgrad(ctx, 0, y, 0, y + 20, [(0, "#f0c860"), (1, "#a87a20")])
    ctx.arc(x + 8, y + 8, 3.2, 0, 2 * math.pi)
    fill(ctx, "#f8e8a0")
    ctx.arc(x + 8, y + 8.5, 2.0, 0, 2 * math.pi)
    fill(ctx, "#b07a50")
    ctx.rectangle(x + 5, y + 11, 6, 7)
    fill(ctx, "#7a1a18")
    ctx.move_to(x + 8, y - 8)
    ctx.line_to(x + 8, y + 24)
    stroke(ctx, "#3a2a1a", 0.5)
    ctx.arc(x + 8, y + 26, 2.5, 0, math.pi)
    fill(ctx, "#c02a20")
    pk.flame(ctx, x + 8, y + 25, 1, 0.4, halo=0.4)


def windows(ctx):
    """Two small mica windows high in the back wall, over the clerk's head, and their
    light."""
    for x in (120, 172):
        pk.arch(ctx, x - 3, 40, 18, 28, 9)
        fill(ctx, "#8a3a24")
        pk.mica_window(ctx, x, 43, 12, 22, frame="#3a2418", light="#fbf2d8", dark="#b0a084", seed=298 + x)
        ctx.rectangle(x - 4, 66, 20, 2.5)
        fill(ctx, "#5a3a22")
    pk.glow(ctx, 152, 80, 60, "#fff4d8", 0.18, sy=0.7)


def desk(ctx):
    """The clerk's desk: a heavy table under a red cloth, scrolls heaped at both
    ends, an open scroll before him, an inkpot, a sand box and a seal."""
    x, y, w, h, d = DESK
    top = [(x, y), (x + w, y), (x + w - d * 0.5, y - d), (x + d * 0.5, y - d)]
    poly(ctx, top)
    pk.fill_pattern(ctx, pk.texture("#b03020", "cloth", 293, strength=0.7))
    ctx.rectangle(x, y, w, h)
    pk.fill_pattern(ctx, pk.texture("#a02a1c", "cloth", 294, strength=0.7))
    ctx.rectangle(x, y + h - 6, w, 6)
    fill(ctx, "#5a1a10")
    ctx.rectangle(x, y, w, 3)
    fill(ctx, "#e0b040")
    for fx in range(int(x) + 2, int(x + w), 4):     # the gold fringe
        ctx.move_to(fx, y + 3)
        ctx.line_to(fx, y + 7)
    stroke(ctx, "#e0b040", 0.8)
    pk.flower(ctx, x + w / 2, y + h / 2, 5, "#f0c050", "#2a3a6a")
    for fx in (x + w * 0.2, x + w * 0.8):
        pk.flower(ctx, fx, y + h / 2, 3.5, "#f0c050", "#2a3a6a")
    ctx.rectangle(x, y, w, h)
    pk.shade_path(ctx, x, 0, x + w, 0, [(0, "#fff0d0", 0.12), (0.5, "#000000", 0.0), (1, "#000000", 0.3)])
    rnd = random.Random(295)

    def scroll(sx, sy, length, angle, paper="#efe2c0"):
        ctx.save()
        ctx.translate(sx, sy)
        ctx.rotate(angle)
        ctx.rectangle(-length / 2, -2.4, length, 4.8)
        vgrad(ctx, 0, -2.4, 0, 2.4, [(0, "#fffaf0"), (0.5, paper), (1, "#a89060")])
        ctx.rectangle(-length / 2, -2.4, length, 4.8)
        stroke(ctx, "#6a5030", 0.4)
        ctx.arc(-length / 2, 0, 2.4, 0, 2 * math.pi)
        fill(ctx, "#d8c8a0")
        ctx.arc(-length / 2, 0, 0.8, 0, 2 * math.pi)
        fill(ctx, "#7a5a30")
        ctx.restore()

    # heaps of scrolls at both ends
    for cx, n in ((x + 16, 9), (x + w - 18, 11)):
        for k in range(n):
            row = k // 3
            scroll(cx + (k % 3 - 1) * 6 + rnd.uniform(-2, 2), y - 4 - row * 4.2 + rnd.uniform(-1, 1),
                   rnd.uniform(16, 22), rnd.uniform(-0.25, 0.25), rnd.choice(["#efe2c0", "#e4d2a8", "#f4ead0"]))
        ctx.rectangle(cx - 3, y - 6 - (n // 3) * 4.2, 4, 2)
        fill(ctx, "#c02a20")
    # the open scroll he writes on
    poly(ctx, [(x + 38, y - 2), (x + 70, y - 2), (x + 68, y - 10), (x + 40, y - 10)])
    fill(ctx, "#f4ead0")
    for k in range(4):
        ctx.move_to(x + 42, y - 8.5 + k * 1.8)
        ctx.line_to(x + 62 - (k % 2) * 5, y - 8.5 + k * 1.8)
    stroke(ctx, "#3a2a20", 0.4, 0.8)
    # the inkpot and a seal with its red wax
    ctx.rectangle(x + 74, y - 8, 6, 6)
    vgrad(ctx, x + 74, 0, x + 80, 0, [(0, "#5a5a6a"), (1, "#1a1a22")])
    ctx.rectangle(x + 73.5, y - 9, 7, 1.5)
    fill(ctx, "#2a2a30")
    ctx.arc(x + 30, y - 5, 2.6, 0, 2 * math.pi)
    fill(ctx, "#b02018")
    ctx.rectangle(x + 29, y - 12, 2, 7)
    fill(ctx, "#7a4a20")


def desk_layer():
    """The desk alone, on a clear ground: it stands in front of the clerk."""
    c = pk.Canvas(320, 240)
    desk(c.ctx)
    return pk.finish(c.rgba(), 3.0, 296, 0)


def contact_shadows(rgba):
    def shape(ctx):
        x, y, w, h, d = DESK
        ctx.rectangle(x - 2, y + h - 3, w + 10, 6)
        sx, sy, sw, sh = STOVE
        ctx.rectangle(sx - 3, sy + sh - 2, sw + 8, 5)
    return pk.soft_shadow(rgba, shape, 2.5, 0.5)


def room(door_open=False):
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    arch_path = vault(ctx)
    back_wall(ctx, arch_path)
    side_wall(ctx, -1)
    side_wall(ctx, 1)
    floor(ctx)
    carpet(ctx)
    left_door(ctx)
    inner_door(ctx, door_open)
    cabinet(ctx)
    icon(ctx)
    windows(ctx)
    img = contact_shadows(c.rgba())
    s = pk.Canvas(320, 240)
    stove(s.ctx)
    pk.over(img, s.rgba())
    c3 = pk.Canvas(320, 240)
    pk.glow(c3.ctx, 150, 110, 120, "#ffe0a0", 0.12, sy=0.6)
    for x in (0, 320):
        pk.glow(c3.ctx, x, 120, 80, "#140a08", 0.4)
    pk.over(img, c3.rgba())
    img = pk.finish(img, 3.0, 297, 0.4)
    return img


# ---- The characters ------------------------------------------------------------------------

def clerk(cast):
    """A grey-bearded clerk in a green kaftan and a fur-edged cap, his goose quill
    in hand."""
    return cast.person(clothes="kaftan", hat="cap", hair="short", beard="long", held="quill",
                       materials=dict(skin=ek.SKIN, hair=ek.GREY_BEARD, coat=pf.GREEN_KAFTAN, trim=ek.GOLD,
                                      legs=ek.BLUE, boots=ek.BOOT_RED, hat=pf.GREEN_KAFTAN, hat_trim=ek.DARK_FUR,
                                      held=pf.PAPER, held_trim=pf.PAPER))


def deacon(cast):
    """The deacon: a black cassock, a skufia, long hair and beard, the fat book."""
    return cast.person(clothes="long_coat", hat="skufia", hair="long", beard="long", held="book",
                       materials=dict(skin=ek.SKIN, hair=ek.BROWN_HAIR, coat=pf.CASSOCK, trim=pf.CASSOCK,
                                      legs=pf.CASSOCK, boots=ek.BOOT_BLACK, hat=ek.BLACK_CLOTH,
                                      hat_trim=ek.BLACK_CLOTH, held=pf.RUSSET, held_trim=ek.GOLD))


def guard(cast):
    """The guard of the Tsar's door: a crimson kaftan, a plumed helmet, a halberd."""
    return cast.person(cell=(32, 56), clothes="kaftan", hat="plumed", hair="short", beard="short", held="poleaxe",
                       girth=1.1,
                       materials=dict(skin=ek.SKIN, hair=ek.BLACK_HAIR, coat=ek.CRIMSON, trim=ek.GOLD,
                                      legs=ek.GREEN, boots=ek.BOOT_RED, hat=ek.STEEL, hat_trim=pf.WHITE_SILK,
                                      held=ek.WOOD, held_trim=ek.STEEL))


def clerk_frames(cast, fig):
    """Writing: the quill hand goes up to the line, along it and back, his head bent."""
    return pk.ek.strip([cast.still(fig, "D", Pose(sit=1.0, nod=n, reach=r, talk=t))
                        for n, r, t in ((0.55, 0.35, -0.4), (0.7, 1.0, -1.0), (0.6, 0.6, 1.0), (0.65, 1.0, -0.6))])


def deacon_frames(cast, fig):
    return pk.ek.strip([cast.still(fig, "DR"), cast.still(fig, "DR", Pose(nod=0.4))])


def guard_frames(cast, fig):
    return pk.ek.strip([cast.still(fig, "DL"), cast.still(fig, "D", Pose(lean=-2.0))])


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    base = room()
    opened = room(door_open=True)
    ek.save(os.path.join(out, "room.png"), base)
    ek.save(os.path.join(out, "door.png"), pk.stack([pk.cut(base, R["door"]), pk.cut(opened, R["door"])]))
    ek.save(os.path.join(out, "desk.png"), pk.cut(desk_layer(), R["desk"]))
    ek.save(os.path.join(out, "carpet.png"), pk.cut(base, R["carpet"]))
    cast = pf.Cast()
    sets = {"CLA": clerk_frames(cast, clerk(cast)), "DCA": deacon_frames(cast, deacon(cast)),
            "GWA": guard_frames(cast, guard(cast))}
    for name, strip in sets.items():
        ek.save(os.path.join(out, name + ".png"), strip)
    if "--preview" in argv:
        from PIL import Image
        whole = base.copy()
        pk.over(whole, sets["CLA"][:, :28], *CLERK_AT)
        pk.over(whole, desk_layer())
        pk.over(whole, sets["DCA"][:, :28], *DEACON_AT)
        pk.over(whole, sets["GWA"][:, :32], *GUARD_AT)
        Image.fromarray(ek.opaque(whole)[..., :3]).resize((960, 720), Image.NEAREST).save(
            argv[argv.index("--preview") + 1])


if __name__ == "__main__":
    main(sys.argv)
