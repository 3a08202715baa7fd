#!/usr/bin/python3
"""Paints the wine cellar (RES02.VOL / SZ20.SZN): a long brick vault under the
left wing lit by a smoking oil lamp; the Tsar's great casks with brass taps on
their cradles along the back wall, a stack of small casks in the middle, the
stone stairs up to the wing at the back right, a low iron-grid door in the left
wall standing open on a dark passage, barrels in front, and the cellar guard
asleep on his bench with the heavy key at his belt.
usage: wine_cellar.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys

import numpy as np

import ending_kit as ek
import palace_figures_kit as pf
import palace_inner_kit as pk
import scene_manifest
from palace_figures_kit import Pose
from palace_inner_kit import fill, poly, stroke, vgrad

R = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES02.VOL", "SZ20.SZN"))
SPRING, CROWN = 82, 34
ROOM = pk.Room(back=(60, SPRING, 300, 152), vp=(176, 112))
BRICK = "#8a4230"
GREAT_CASKS = ((90, 120), (148, 120), (206, 120))    # centres of the great casks' heads
GREAT_R = 26
SMALL_R = 8
STACK = ((138, 170), (154, 170), (170, 170), (146, 155), (162, 155), (154, 140))  # the last is taken
LAMP = (146, 44)
GUARD_CELL = (264, 142)
STAIRS = (242, 296)        # the stairwell's sides at the floor


def brick_wall(ctx, shape, seed, base=BRICK, course=5, brick=12):
    """Brickwork over a shape: the texture, the joints, a little lime wash left."""
    ctx.save()
    shape()
    ctx.clip()
    ctx.rectangle(0, 0, 320, 240)
    pk.fill_pattern(ctx, pk.texture(base, "stone", seed, strength=0.8))
    pk.brick_courses(ctx, 0, 0, 320, 240, mortar="#2a1810", course=course, brick=brick, alpha=0.7)
    rnd = random.Random(seed)
    for _ in range(40):   # lime wash and saltpetre in patches
        x, y = rnd.uniform(0, 320), rnd.uniform(0, 200)
        pk.glow(ctx, x, y, rnd.uniform(4, 14), "#e8dcc8", rnd.uniform(0.05, 0.2))
    ctx.restore()


def vault(ctx):
    arch = pk.barrel_vault(ctx, ROOM, SPRING, CROWN, "#8a5038", "#7a3a26", seed=31, ribs=12, soot="#0e0806")
    # brick courses along the vault's haunches
    return arch


def back_wall(ctx, arch_path):
    def shape():
        arch_path()
        ctx.line_to(ROOM.x1, ROOM.y1)
        ctx.line_to(ROOM.x0, ROOM.y1)
        ctx.close_path()
    brick_wall(ctx, shape, 32)
    ctx.save()
    shape()
    ctx.clip()
    ctx.rectangle(0, 0, 320, 240)
    pk.shade_path(ctx, 0, CROWN, 0, ROOM.y1, [(0, "#0e0806", 0.6), (0.4, "#0e0806", 0.15), (1, "#0e0806", 0.45)])
    ctx.restore()
    arch_path()
    stroke(ctx, "#3a1c10", 1.2, 0.9)


def side_walls(ctx):
    for side in (-1, 1):
        wall = ROOM.left_wall() if side < 0 else ROOM.right_wall()
        brick_wall(ctx, lambda w=wall: poly(ctx, w), 33 + side, base="#7a3a28")
        poly(ctx, wall)
        pk.shade_path(ctx, ROOM.x0 if side < 0 else ROOM.x1, 0, 0 if side < 0 else 320, 0,
                      [(0, "#000000", 0.2), (1, "#0a0604", 0.55)])


def stairs(ctx):
    """Stone stairs at the back right climbing to an arched door up to the wing."""
    x0, x1 = STAIRS
    top_y, bottom_y = 92, 152
    n = 9
    # the stairwell: a deep recess in the back wall
    pk.arch(ctx, x0 - 4, 50, x1 - x0 + 8, bottom_y - 50, (x1 - x0 + 8) / 2)
    fill(ctx, "#1a0e0a")
    # the door at the top, candlelight beyond
    pk.arch(ctx, x0 + 14, 56, x1 - x0 - 28, top_y - 56 + 2, (x1 - x0 - 28) / 2)
    vgrad(ctx, 0, 56, 0, top_y, [(0, "#f8d890"), (0.6, "#d89a50"), (1, "#8a5a2a")])
    for k in range(n):
        t0, t1 = k / n, (k + 1) / n
        y0 = bottom_y - (bottom_y - top_y) * t1
        y1 = bottom_y - (bottom_y - top_y) * t0
        inset = 10 * t1
        tread = [(x0 + inset, y0), (x1 - inset, y0), (x1 - inset + 1, y0 + 2.2), (x0 + inset - 1, y0 + 2.2)]
        poly(ctx, tread)
        fill(ctx, pk.mix("#b8a084", "#5a4a3a", t0 * 0.4))
        riser = [(x0 + inset - 1, y0 + 2.2), (x1 - inset + 1, y0 + 2.2), (x1 - inset + 2, y1), (x0 + inset - 2, y1)]
        poly(ctx, riser)
        fill(ctx, pk.mix("#6a5442", "#2a1e16", t0 * 0.5))
    # light spilling down the steps from the door
    poly(ctx, [(x0 + 14, top_y), (x1 - 14, top_y), (x1 - 2, bottom_y), (x0 + 2, bottom_y)])
    fill(ctx, "#ffd890", 0.12)
    # the stairwell's arch, in brick
    pk.arch(ctx, x0 - 4, 50, x1 - x0 + 8, bottom_y - 50, (x1 - x0 + 8) / 2)
    stroke(ctx, "#4a2214", 3.0)
    pk.arch(ctx, x0 - 4, 50, x1 - x0 + 8, bottom_y - 50, (x1 - x0 + 8) / 2)
    stroke(ctx, "#a8603c", 0.8, 0.6)


def floor(ctx):
    pk.stone_floor(ctx, ROOM, "#6a5444", seed=34, variation=0.22)
    # spilt wine, sawdust
    ctx.save()
    ctx.translate(120, 196)
    ctx.scale(1.0, 0.28)
    ctx.arc(0, 0, 12, 0, 2 * math.pi)
    ctx.restore()
    fill(ctx, "#4a0c18", 0.55)
    rnd = random.Random(9)
    for _ in range(90):
        ctx.arc(rnd.uniform(0, 320), rnd.uniform(158, 240), 0.5, 0, 2 * math.pi)
        fill(ctx, "#c8a070", 0.7)


def great_casks(ctx):
    for i, (cx, cy) in enumerate(GREAT_CASKS):
        # the cradle under the cask
        poly(ctx, [(cx - 24, 152), (cx - 20, 140), (cx + 20, 140), (cx + 24, 152)])
        pk.fill_pattern(ctx, pk.texture("#4a2a16", "wood", 40 + i, strength=0.8))
        # the cask's belly seen past the head, in shadow
        ctx.arc(cx + 3, cy - 2, GREAT_R + 2, 0, 2 * math.pi)
        fill(ctx, "#2a160c")
        pk.cask_head(ctx, cx, cy, GREAT_R, wood="#8a5430", hoop="#2a2222", tap=True, seed=41 + i, lit=0.35)
        # a carved date and the Tsar's eagle burnt into the head
        ctx.arc(cx, cy - 8, 5, 0, 2 * math.pi)
        stroke(ctx, "#3a1c0c", 0.8, 0.8)
        ctx.move_to(cx - 4, cy - 8)
        ctx.line_to(cx + 4, cy - 8)
        ctx.move_to(cx, cy - 12)
        ctx.line_to(cx, cy - 4)
        stroke(ctx, "#3a1c0c", 0.7, 0.8)
        # a tin cup hanging on the tap and a drip
        ctx.rectangle(cx + 3, cy + 17, 4, 4)
        vgrad(ctx, cx + 3, 0, cx + 7, 0, [(0, "#e0e0e0"), (1, "#6a6a70")])
        ctx.arc(cx, cy + GREAT_R * 0.72 + 3, 0.9, 0, 2 * math.pi)
        fill(ctx, "#8a1020")


def small_cask_stack(ctx, taken):
    casks = STACK[:-1] if taken else STACK
    for i, (cx, cy) in enumerate(casks):
        pk.cask_head(ctx, cx, cy, SMALL_R, wood="#a06a3a", hoop="#2a2424", tap=False, seed=50 + i, lit=0.4)
        ctx.arc(cx, cy, 1.2, 0, 2 * math.pi)   # the bung
        fill(ctx, "#3a1c0c")
    if taken:   # where the top cask lay: a ring in the dust
        ctx.save()
        ctx.translate(154, 148)
        ctx.scale(1.0, 0.35)
        ctx.arc(0, 0, 6, 0, math.pi)
        ctx.restore()
        stroke(ctx, "#3a2a1c", 0.7, 0.6)


def bench(ctx):
    """The guard's bench along the right, a jug and a crust of bread beside him."""
    poly(ctx, [(258, 196), (320, 194), (320, 202), (258, 204)])
    pk.fill_pattern(ctx, pk.texture("#6a4428", "wood", 61, strength=0.9))
    for lx in (262, 312):
        ctx.rectangle(lx, 202, 3, 12)
        fill(ctx, "#3a2414")
    # a jug on the floor, tipped over
    ctx.save()
    ctx.translate(250, 214)
    ctx.rotate(-1.2)
    ctx.rectangle(-4, -6, 8, 12)
    ctx.restore()
    vgrad(ctx, 240, 0, 258, 0, [(0, "#d8a070"), (1, "#6a3a1a")])
    ctx.save()
    ctx.translate(242, 218)
    ctx.scale(1.0, 0.3)
    ctx.arc(0, 0, 7, 0, 2 * math.pi)
    ctx.restore()
    fill(ctx, "#5a0c18", 0.7)


def lamp(ctx, phase):
    """A lantern of iron and mica hanging on a chain from the vault."""
    x, y = LAMP
    pk.glow(ctx, x, y, 130, "#ffc870", 0.18 + 0.03 * phase)
    ctx.move_to(x, 0)
    ctx.line_to(x, y - 9)
    stroke(ctx, "#2a2220", 0.9)
    poly(ctx, [(x - 6, y - 6), (x + 6, y - 6), (x, y - 11)])
    fill(ctx, "#2a2220")
    ctx.rectangle(x - 5, y - 6, 10, 12)
    fill(ctx, "#ffe8a8")
    pk.glow(ctx, x, y, 8, "#fff4c0", 0.6)
    pk.flame(ctx, x, y + 3, phase * 2 + 1, 0.7, halo=0)
    for bx in (x - 5, x - 0.5, x + 4):
        ctx.rectangle(bx, y - 6, 1.1, 12)
        fill(ctx, "#2a2220")
    ctx.rectangle(x - 6, y + 6, 12, 2)
    fill(ctx, "#2a2220")


def grid_door(ctx):
    """The low iron-grid door in the left wall, standing open on the dark passage."""
    q = ROOM.side_quad(-1, 0.52, 0.98, 0.0, 0.62)
    poly(ctx, q)
    fill(ctx, "#2a1610")
    inner = ROOM.side_quad(-1, 0.58, 0.94, 0.0, 0.56)
    poly(ctx, inner)
    ys = [p[1] for p in inner]
    vgrad(ctx, 0, min(ys), 0, max(ys), [(0, "#020204"), (0.7, "#0c0a10"), (1, "#1a1418")])
    pk.glow(ctx, (inner[0][0] + inner[1][0]) / 2, max(ys) - 14, 8, "#5a6a9a", 0.25)
    # the grid swung back against the wall toward the viewer
    leaf = ROOM.side_quad(-1, 0.94, 1.08, 0.0, 0.55)
    for k in range(7):
        t = k / 6
        a = (leaf[3][0] + (leaf[2][0] - leaf[3][0]) * t, leaf[3][1] + (leaf[2][1] - leaf[3][1]) * t)
        b = (leaf[0][0] + (leaf[1][0] - leaf[0][0]) * t, leaf[0][1] + (leaf[1][1] - leaf[0][1]) * t)
        ctx.move_to(*a)
        ctx.line_to(*b)
    stroke(ctx, "#3a3634", 1.2)
    for t in (0.15, 0.5, 0.85):
        a = (leaf[3][0] + (leaf[0][0] - leaf[3][0]) * t, leaf[3][1] + (leaf[0][1] - leaf[3][1]) * t)
        b = (leaf[2][0] + (leaf[1][0] - leaf[2][0]) * t, leaf[2][1] + (leaf[1][1] - leaf[2][1]) * t)
        ctx.move_to(*a)
        ctx.line_to(*b)
    stroke(ctx, "#2a2624", 1.4)
    # the grid leaf, swung half into the cellar about the back jamb
    hinge_top, hinge_bot = inner[1], inner[2]
    w = 16
    leaf = [hinge_top, (hinge_top[0] + w, hinge_top[1] + 4), (hinge_bot[0] + w, hinge_bot[1] + 3), hinge_bot]
    for k in range(6):
        t = k / 5
        a = (leaf[0][0] + (leaf[1][0] - leaf[0][0]) * t, leaf[0][1] + (leaf[1][1] - leaf[0][1]) * t)
        b = (leaf[3][0] + (leaf[2][0] - leaf[3][0]) * t, leaf[3][1] + (leaf[2][1] - leaf[3][1]) * t)
        ctx.move_to(*a)
        ctx.line_to(*b)
    stroke(ctx, "#6a6460", 1.3)
    for t in (0.08, 0.45, 0.9):
        a = (leaf[0][0] + (leaf[3][0] - leaf[0][0]) * t, leaf[0][1] + (leaf[3][1] - leaf[0][1]) * t)
        b = (leaf[1][0] + (leaf[2][0] - leaf[1][0]) * t, leaf[1][1] + (leaf[2][1] - leaf[1][1]) * t)
        ctx.move_to(*a)
        ctx.line_to(*b)
    stroke(ctx, "#4a4442", 1.5)
    poly(ctx, q)
    stroke(ctx, "#140a06", 1.0)


def cellar(cask_taken=False, lamp_phase=0):
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    arch_path = vault(ctx)
    back_wall(ctx, arch_path)
    side_walls(ctx)
    floor(ctx)
    stairs(ctx)
    grid_door(ctx)
    great_casks(ctx)
    bench(ctx)
    img = c.rgba()

    def stack_shadow(ctx):
        ctx.save()
        ctx.translate(158, 178)
        ctx.scale(1.0, 0.2)
        ctx.arc(0, 0, 32, 0, 2 * math.pi)
        ctx.restore()

    def casks_shadow(ctx):
        for cx, _ in GREAT_CASKS:
            ctx.rectangle(cx - 26, 150, 56, 6)

    img = pk.soft_shadow(img, stack_shadow, 2.0, 0.55)
    img = pk.soft_shadow(img, casks_shadow, 2.0, 0.5)
    c2 = pk.Canvas(320, 240)
    small_cask_stack(c2.ctx, cask_taken)
    lamp(c2.ctx, lamp_phase)
    pk.over(img, c2.rgba())
    c3 = pk.Canvas(320, 240)
    pk.glow(c3.ctx, 150, 186, 90, "#ffd890", 0.16, sy=0.35)
    for x in (0, 320):
        pk.glow(c3.ctx, x, 130, 110, "#060304", 0.5)
    pk.over(img, c3.rgba())
    return pk.finish(img, 3.0, 20, 0.55)


def front_barrels():
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    pk.cask_side(ctx, 30, 222, 58, 18, wood="#7a4a28", seed=71)
    pk.cask_side(ctx, 70, 232, 44, 14, wood="#8a5430", seed=72)
    pk.cask_side(ctx, 24, 196, 44, 12, wood="#6a3e22", seed=73)
    # a ladle and a tin mug on top
    ctx.move_to(10, 186)
    ctx.line_to(34, 180)
    stroke(ctx, "#8a6a4a", 1.4)
    img = c.rgba()
    dark = pk.Canvas(320, 240)
    dark.ctx.rectangle(0, 180, 100, 60)
    vgrad(dark.ctx, 0, 180, 0, 240, [(0, "#000000", 0.0), (1, "#000000", 0.4)])
    shadow = dark.rgba()
    shadow[..., 3] = np.minimum(shadow[..., 3], img[..., 3])
    pk.over(img, shadow)
    return pk.finish(img, 3.0, 21, 0)


# ---- The cellar guard ---------------------------------------------------------------------

def guard_figure(cast):
    return cast.person(cell=(48, 64), scale=0.95, clothes="kaftan", hat="fur_hat", hair="short", beard="long",
                       girth=1.45,
                       materials=dict(skin=ek.SKIN, hair=("#d8a868", "#b07a3a", "#7a4e20", "#3a2410"),
                                      coat=pf.RUSSET, trim=("#8a7a6a", "#5a4a3a", "#3a2e24", "#1a140e"),
                                      legs=ek.GREY_CLOTH, boots=ek.BOOT_BLACK, hat=ek.DARK_FUR, hat_trim=ek.DARK_FUR))


def draw_key(cell, x, y, tilt=0):
    """The heavy iron key at the guard's belt: ring, shaft and bit."""
    iron, hi, line = ek.over, np.array([150, 150, 156, 255], np.uint8), np.array([30, 28, 30, 255], np.uint8)
    mid = np.array([96, 94, 100, 255], np.uint8)
    pts = [(0, 0, hi), (1, 0, mid), (2, 0, hi), (0, 1, mid), (2, 1, mid), (0, 2, hi), (1, 2, mid), (2, 2, mid)]
    for k in range(1, 7):
        pts.append((1 + (k * tilt) // 6, 2 + k, mid if k % 2 else hi))
    pts += [(2 + (6 * tilt) // 6, 7, mid), (3 + (6 * tilt) // 6, 7, mid), (2 + (6 * tilt) // 6, 8, mid)]
    out = cell.copy()
    for dx, dy, c in pts:
        xx, yy = x + dx, y + dy
        if 0 <= yy < out.shape[0] and 0 <= xx < out.shape[1]:
            out[yy, xx] = c
    # a dark edge round it
    for dx, dy, _ in pts:
        for ex, ey in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            xx, yy = x + dx + ex, y + dy + ey
            if 0 <= yy < out.shape[0] and 0 <= xx < out.shape[1] and out[yy, xx, 3] == 0:
                out[yy, xx] = line
    return out


def belt_point(cast, fig, indices):
    trim = set(fig.materials["trim"][:3])
    ys, xs = np.nonzero(np.isin(indices, list(trim)))
    if not len(ys):
        return 24, 36
    mid = np.median(ys)
    sel = np.abs(ys - mid) < 3
    return int(np.median(xs[sel])), int(mid)


def zzz(cell, x, y, big):
    """A sleeper's 'z' drawn above his head."""
    out = cell.copy()
    c = np.array([236, 228, 210, 255], np.uint8)
    n = 4 if big else 3
    pts = [(i, 0) for i in range(n)] + [(n - 1 - i, i) for i in range(1, n - 1)] + [(i, n - 1) for i in range(n)]
    for dx, dy in pts:
        if 0 <= y + dy < out.shape[0] and 0 <= x + dx < out.shape[1]:
            out[y + dy, x + dx] = c
    return out


def guard_sets(cast):
    fig = guard_figure(cast)
    asleep = []
    for key in range(3):
        for breath in range(2):
            pose = Pose(sit=1.0, lean=-14 - 2 * breath, nod=0.9)
            saved_eye = fig.eye
            fig.eye = fig.materials["skin"][2]   # closed eyes
            idx = pf.render(fig, "DL", pose)
            fig.eye = saved_eye
            cell = cast.rgba(idx)
            bx, by = belt_point(cast, fig, idx)
            if key == 0:
                cell = draw_key(cell, bx + 2, by + 1)
            elif key == 1:
                cell = draw_key(cell, bx + 3, by + 3, tilt=3)
            if breath:
                top = int(np.nonzero(cell[..., 3].any(axis=1))[0][0])
                cell = zzz(cell, 28, max(0, top - 6), False)
                cell = zzz(cell, 33, max(0, top - 12), True)
            asleep.append(cell)
    awake = [cast.still(fig, "DL", Pose(sit=1.0, talk=0.8)),
             cast.still(fig, "DL", Pose(reach=1.0, talk=1.0))]
    return pk.strip(asleep), pk.strip(awake)


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    base = cellar()
    front = front_barrels()
    ek.save(os.path.join(out, "vaults.png"), base)
    ek.save(os.path.join(out, "taps.png"), pk.cut(base, R["taps"]))
    ek.save(os.path.join(out, "casks.png"), pk.stack([pk.cut(cellar(cask_taken=t), R["casks"]) for t in (False, True)]))
    ek.save(os.path.join(out, "grid.png"), pk.cut(base, R["grid"]))
    ek.save(os.path.join(out, "lamp.png"), pk.stack([pk.cut(cellar(lamp_phase=p), R["lamp"]) for p in (0, 1)]))
    ek.save(os.path.join(out, "front.png"), pk.cut(front, R["front"]))
    cast = pf.Cast()
    asleep, awake = guard_sets(cast)
    ek.save(os.path.join(out, "CGA.png"), asleep)
    ek.save(os.path.join(out, "CGB.png"), awake)
    if "--preview" in argv:
        from PIL import Image
        whole = base.copy()
        pk.over(whole, asleep[:, :48], *GUARD_CELL)
        pk.over(whole, front)
        Image.fromarray(ek.opaque(whole)[..., :3]).resize((960, 720), Image.NEAREST).save(
            argv[argv.index("--preview") + 1])


if __name__ == "__main__":
    main(sys.argv)
