#!/usr/bin/python3
"""Paints the chest room (RES04.VOL / SZ28.SZN): a small storeroom of the palace
under a painted vault, lit by one narrow mica window high in the back wall. Two
heavy iron-bound chests stand against the wall, left and right; dusty shelves, a
rolled carpet and a broken chair crowd the corners, cobwebs hang from the vault,
and the light of the open door behind the viewer falls across the boards. The
chests' states are cut from whole pictures of the room: the left chest shut and
open (empty), the right one shut, open with a key in it, and open and empty.
usage: chest_room.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys

import palace_inner_kit as pk
import scene_manifest
from palace_inner_kit import fill, poly, stroke, vgrad

R = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES04.VOL", "SZ28.SZN"))
ROOM = pk.Room(back=(40, 66, 280, 152), vp=(160, 102))
SPRING, CROWN = 66, 18           # the vault springs from the walls at 66 and rises to 18
PLASTER = "#d6bc8e"
WINDOW = (151, 40, 18, 46)       # the narrow window: x, y, w, h
LEFT_CHEST = (48, 126, 62, 30, 11)    # x, y of the front's top-left, w, h, depth
RIGHT_CHEST = (210, 126, 62, 30, 11)


# ---- The room -------------------------------------------------------------------------

def vault(ctx):
    """The barrel vault, painted: ochre with ribs of brick, and on the back wall's
    lunette a pair of firebirds about a flowering vine."""
    arch_path = pk.barrel_vault(ctx, ROOM, SPRING, CROWN, "#d8b070", "#8a3a24", seed=281, ribs=10)
    rnd = random.Random(282)
    ctx.save()
    ctx.rectangle(0, 0, 320, SPRING)
    ctx.clip()
    for _ in range(70):   # painted flowers scattered over the vault
        x, y = rnd.uniform(0, 320), rnd.uniform(0, SPRING - 4)
        pk.flower(ctx, x, y, rnd.uniform(1.2, 1.9), rnd.choice(["#b8302a", "#2e6a44", "#2a4a8a"]), "#f0d070")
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
    pk.fill_pattern(ctx, pk.texture(PLASTER, "plaster", 283, strength=1.0))
    # the lunette's painting: a vine rising from a pot, a firebird either side
    for side in (-1, 1):
        pk.vine(ctx, 160, 60, 160 + side * 40, 30, "#2e6a44", 284 + side, "#6a9a50")
        pk.bird(ctx, 160 + side * 52, 44, 1.1, facing=-side)
    for x in range(60, 262, 16):
        pk.flower(ctx, x, 92, 2.0, "#b8302a" if x % 32 else "#2a4a8a", "#f0d070")
    # a frieze under the springing and a dark wainscot of boards below
    pk.ornament_band(ctx, x0, x1, SPRING - 1, 6, "#7a2a1c", "#f0c050", "#2e6a44", step=11)
    ctx.rectangle(x0, 116, x1 - x0, y1 - 116)
    pk.fill_pattern(ctx, pk.texture("#6a4428", "wood", 285, strength=0.8))
    for x in range(int(x0), int(x1), 9):
        ctx.move_to(x, 116)
        ctx.line_to(x, y1)
    stroke(ctx, "#2a180c", 0.6, 0.8)
    ctx.rectangle(x0, 115, x1 - x0, 2)
    fill(ctx, "#3a2214")
    # soot under the vault, damp along the floor
    ctx.rectangle(0, 0, 320, 240)
    pk.shade_path(ctx, 0, CROWN, 0, y1, [(0, "#2a1c14", 0.45), (0.4, "#2a1c14", 0.05), (1, "#1a100a", 0.4)])
    ctx.restore()
    arch_path()
    stroke(ctx, "#5a3a28", 1.2, 0.8)


def side_walls(ctx):
    for side, light in ((-1, 0.4), (1, 0.3)):
        wall = ROOM.left_wall() if side < 0 else ROOM.right_wall()
        poly(ctx, wall)
        pk.fill_pattern(ctx, pk.texture(pk.shade(PLASTER, -0.12), "plaster", 286 + side, strength=1.0))
        wainscot = ROOM.side_quad(side, 0.0, 1.0, 0.0, 0.42)
        poly(ctx, wainscot)
        pk.fill_pattern(ctx, pk.texture("#5a3a22", "wood", 288 + side, strength=0.8))
        for d in range(1, 12):
            a, b = ROOM.side_point(side, d / 12, 0.0), ROOM.side_point(side, d / 12, 0.42)
            ctx.move_to(*a)
            ctx.line_to(*b)
        stroke(ctx, "#22140a", 0.6, 0.8)
        ctx.save()
        poly(ctx, ROOM.side_quad(side, 0.0, 1.0, 0.45, 1.0))
        ctx.clip()
        rnd = random.Random(290 + side)
        for d in range(1, 9):
            for hgt in (0.55, 0.75, 0.95):
                p = ROOM.side_point(side, d / 9 + rnd.uniform(-0.02, 0.02), hgt)
                pk.flower(ctx, p[0], p[1], 1.6 + d * 0.25, "#b8302a" if (d + int(hgt * 10)) % 3 else "#2a4a8a",
                          "#f0d070")
        ctx.restore()
        poly(ctx, wall)
        ex = 0 if side < 0 else 320
        pk.shade_path(ctx, ROOM.x0 if side < 0 else ROOM.x1, 0, ex, 0,
                      [(0, "#000000", 0.1), (1, "#140c08", light)])


def floor(ctx):
    pk.plank_floor(ctx, ROOM, "#8a6844", seed=291, boards=20)
    # the light of the open door behind the viewer, between the chests
    poly(ctx, [(118, 240), (202, 240), (184, 196), (134, 196)])
    vgrad(ctx, 0, 196, 0, 240, [(0, "#ffe8b0", 0.0), (1, "#ffe8b0", 0.22)])
    # dust
    rnd = random.Random(292)
    for _ in range(120):
        x, y = rnd.uniform(0, 320), rnd.uniform(ROOM.y1, 240)
        ctx.arc(x, y, rnd.uniform(0.3, 1.0), 0, 2 * math.pi)
        fill(ctx, "#d8ccb0", rnd.uniform(0.15, 0.5))


def window(ctx):
    """The narrow window: an arched slit glazed with mica, deep in the wall, and
    its pale light falling on the floor between the chests."""
    x, y, w, h = WINDOW
    pk.arch(ctx, x - 5, y - 5, w + 10, h + 9, (w + 10) / 2)
    fill(ctx, "#8a3a24")
    pk.arch(ctx, x - 3, y - 3, w + 6, h + 5, (w + 6) / 2)
    fill(ctx, "#5a4434")
    pk.mica_window(ctx, x, y, w, h, frame="#3a2418", light="#fbf2d8", dark="#b0a084", seed=293)
    ctx.rectangle(x - 6, y + h + 1, w + 12, 3)
    fill(ctx, "#6a4a30")
    poly(ctx, [(x, y + h + 4), (x + w, y + h + 4), (196, 200), (128, 200)])
    vgrad(ctx, 0, y + h, 0, 200, [(0, "#fff4d8", 0.26), (1, "#fff4d8", 0.06)])
    pk.glow(ctx, 162, 186, 40, "#fff0c8", 0.2, sy=0.35)
    rnd = random.Random(294)
    for _ in range(20):   # dust in the light
        t = rnd.random()
        px = x + w / 2 + (2 * t) + rnd.uniform(-12, 12) * t
        ctx.arc(px, y + h + t * (196 - y - h), 0.5, 0, 2 * math.pi)
        fill(ctx, "#fff8e8", 0.8)
    pk.cobweb(ctx, x + w + 5, y - 4, 8, "tr")


def shelf(ctx):
    """A shelf on the back wall, left of the window: dusty jugs and a bolt of cloth."""
    ctx.rectangle(112, 100, 34, 3)
    fill(ctx, "#5a3a22")
    ctx.rectangle(112, 103, 34, 1)
    fill(ctx, "#1a100a", 0.6)
    for bx in (115, 140):
        poly(ctx, [(bx, 103), (bx + 3, 103), (bx + 1, 109)])
        fill(ctx, "#4a2e1a")
    rnd = random.Random(295)
    x = 114
    for _ in range(2):
        w, h = rnd.uniform(7, 9), rnd.uniform(9, 13)
        col = rnd.choice(["#a86a3a", "#7a8a6a", "#c8a070"])
        ctx.move_to(x, 100)
        ctx.curve_to(x - 2, 100 - h * 0.6, x + 1, 100 - h, x + w / 2, 100 - h)
        ctx.curve_to(x + w - 1, 100 - h, x + w + 2, 100 - h * 0.6, x + w, 100)
        ctx.close_path()
        vgrad(ctx, x, 0, x + w, 0, [(0, pk.shade(col, 0.3)), (0.5, col), (1, pk.shade(col, -0.5))])
        x += w + 3
    ctx.rectangle(134, 93, 11, 7)
    vgrad(ctx, 0, 93, 0, 100, [(0, "#6a8ac0"), (1, "#2a4a84")])
    ctx.rectangle(134, 93, 11, 7)
    stroke(ctx, "#1a2a4a", 0.5)
    ctx.rectangle(112, 86, 34, 14)
    fill(ctx, "#d8d0c0", 0.12)   # the dust on it all


def corners(ctx):
    """A rolled carpet leaning in the right corner, a broken chair in the left one,
    and cobwebs where the vault meets the walls."""
    # carpet: a tall roll, its end a spiral
    ctx.save()
    ctx.translate(287, 100)
    ctx.rotate(math.radians(-12))
    ctx.rectangle(-7, 0, 14, 70)
    vgrad(ctx, -7, 0, 7, 0, [(0, "#b04030"), (0.45, "#d86a40"), (1, "#5a1a10")])
    for yy in range(4, 70, 8):
        ctx.rectangle(-7, yy, 14, 2)
        fill(ctx, "#e8c060", 0.8)
    ctx.save()
    ctx.scale(1.0, 0.4)
    ctx.arc(0, 0, 7, 0, 2 * math.pi)
    ctx.restore()
    fill(ctx, "#8a2a1c")
    for r in (5, 3, 1.5):
        ctx.save()
        ctx.scale(1.0, 0.4)
        ctx.arc(0, 0, r, 0, 2 * math.pi)
        ctx.restore()
        stroke(ctx, "#e8c060", 0.5)
    ctx.restore()
    # a broken chair on its side
    ctx.rectangle(12, 150, 22, 3)
    fill(ctx, "#6a4026")
    for lx, ly in ((13, 153), (31, 153)):
        ctx.move_to(lx, ly)
        ctx.line_to(lx - 1, ly + 14)
    stroke(ctx, "#4a2a16", 2.0)
    ctx.move_to(33, 150)
    ctx.line_to(40, 128)
    ctx.move_to(26, 150)
    ctx.line_to(33, 128)
    stroke(ctx, "#5a3420", 1.6)
    for yy in (134, 142):
        ctx.move_to(31 + (150 - yy) * 0.0, yy)
        ctx.line_to(38 - (yy - 134) * 0.3, yy - 1)
    stroke(ctx, "#5a3420", 1.2)
    pk.cobweb(ctx, 0, 0, 30, "tl")
    pk.cobweb(ctx, 320, 0, 26, "tr")
    pk.cobweb(ctx, ROOM.x0, ROOM.y1 - 30, 14, "tl")
    pk.cobweb(ctx, ROOM.x1, SPRING, 16, "tr")


def key_in_chest(ctx, x, y, w, depth):
    """An old iron key lying on a scrap of cloth in the chest."""
    cx, cy = x + w * 0.5, y - depth * 0.45
    ctx.rectangle(cx - 16, cy - 3, 30, 7)
    fill(ctx, "#6a2a22", 0.9)
    ctx.arc(cx - 9, cy, 3.2, 0, 2 * math.pi)
    stroke(ctx, "#d8c8a0", 1.6)
    ctx.move_to(cx - 6, cy)
    ctx.line_to(cx + 9, cy)
    stroke(ctx, "#d8c8a0", 1.6)
    for kx in (cx + 6, cx + 9):
        ctx.move_to(kx, cy)
        ctx.line_to(kx, cy + 3)
    stroke(ctx, "#d8c8a0", 1.4)
    ctx.move_to(cx - 6, cy - 0.6)
    ctx.line_to(cx + 9, cy - 0.6)
    stroke(ctx, "#fffff0", 0.5)


def straw(ctx, x, y, w, depth):
    """Nothing but a few wisps of straw at the bottom."""
    rnd = random.Random(int(x))
    for _ in range(10):
        sx, sy = x + rnd.uniform(8, w - 8), y - rnd.uniform(1, depth - 2)
        ctx.move_to(sx, sy)
        ctx.line_to(sx + rnd.uniform(-5, 5), sy + rnd.uniform(-1.5, 1.5))
    stroke(ctx, "#8a7440", 0.5, 0.8)


def chests(ctx, left, right):
    """left: shut or open; right: shut, key (open, the key in it) or open."""
    x, y, w, h, d = LEFT_CHEST
    pk.chest(ctx, x, y, w, h, d, wood="#6a3a22", iron="#2e2a2c", paint="#2a5a8a", state=left, seed=296,
             contents=straw if left == "open" else None)
    x, y, w, h, d = RIGHT_CHEST
    pk.chest(ctx, x, y, w, h, d, wood="#704026", iron="#2e2a2c", paint="#b8302a",
             state="shut" if right == "shut" else "open", seed=297,
             contents=key_in_chest if right == "key" else straw)


def contact_shadows(rgba):
    def shape(ctx):
        for x, y, w, h, d in (LEFT_CHEST, RIGHT_CHEST):
            ctx.save()
            ctx.translate(x + w / 2 + 5, y + h + 1)
            ctx.scale(1.0, 0.16)
            ctx.arc(0, 0, w * 0.62, 0, 2 * math.pi)
            ctx.restore()
    return pk.soft_shadow(rgba, shape, 2.5, 0.55)


def room(left="shut", right="shut"):
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    arch_path = vault(ctx)
    back_wall(ctx, arch_path)
    side_walls(ctx)
    floor(ctx)
    window(ctx)
    shelf(ctx)
    corners(ctx)
    img = contact_shadows(c.rgba())
    c2 = pk.Canvas(320, 240)
    chests(c2.ctx, left, right)
    pk.over(img, c2.rgba())
    c3 = pk.Canvas(320, 240)
    for x in (0, 320):   # the corners fall into shadow
        pk.glow(c3.ctx, x, 110, 90, "#140a08", 0.5)
    pk.glow(c3.ctx, 160, 120, 110, "#fff0c8", 0.08, sy=0.6)
    pk.over(img, c3.rgba())
    return pk.finish(img, 3.0, 298, 0.45)


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    base = room()
    pk.ek.save(os.path.join(out, "room.png"), base)
    pk.ek.save(os.path.join(out, "left_chest.png"),
               pk.stack([pk.cut(room(left=s), R["leftChest"]) for s in ("shut", "open")]))
    pk.ek.save(os.path.join(out, "right_chest.png"),
               pk.stack([pk.cut(room(right=s), R["rightChest"]) for s in ("shut", "key", "open")]))
    if "--preview" in argv:
        from PIL import Image
        whole = room(left="open", right="key")
        Image.fromarray(pk.ek.opaque(whole)[..., :3]).resize((960, 720), Image.NEAREST).save(
            argv[argv.index("--preview") + 1])


if __name__ == "__main__":
    main(sys.argv)
