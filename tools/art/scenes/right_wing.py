#!/usr/bin/python3
"""Paints the palace's other wing (RES02.VOL / SZ18.SZN): the open arcade round the
inner court by day. Whitewashed cross-vaults painted with green herbs spring from
pilasters faced with glazed tiles; nine carved doors of dark oak stand in the
bays; sunlight falls in through the arcade's open arches across a floor of ochre
and green tiles; at the front, a white stone balustrade with the stairhead, and
the near arches meeting on a carved hanging keystone. The wing's guards wear
green kaftans, their sergeant a blue coat with a white fur cap. The doors, the
balustrade and the guards come from palace_wings_kit, shared with the left wing.
usage: right_wing.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys

import ending_kit as ek
import palace_figures_kit as pf
import palace_inner_kit as pk
import palace_wings_kit as wk
import scene_manifest
from palace_inner_kit import fill, poly, stroke, vgrad

R = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES02.VOL", "SZ18.SZN"))
OPEN_DOORS = (3, 5, 8)     # to the bear's chamber, the suitors' hall, the empty room
SCHEME = wk.WingScheme(
    door=dict(frame="#e4dcc6", frame_dark="#7a7060", leaf="#4e3420", panel="#3a7a4a", iron="#1e1a1c",
              paint="#c83a2a", beyond="#3a2a1c"),
    rail="#e8e0cc", rail_dark="#8a8270", rail_paint="#3a7a4a", floor="#b08a50", floor_kind="tiles",
    tiles=("#c89a58", "#5e7040"), stair="#c8c0aa",
    guard_coat=ek.GREEN, guard_trim=ek.GOLD, guard_legs=ek.RED, guard_hat=ek.STEEL,
    sergeant_coat=ek.BLUE, sergeant_fur=ek.WHITE_FUR, panels=("#3a7a4a", "#b8862c", "#3a7a4a", "#a83a2a"))
LIME, HERB, BRICK = "#ece4d0", "#3e7a3a", "#a84a2e"
BAYS = [(-26 + 64 * k, 64) for k in range(6)]   # each cross-vault bay: its left end (between two doors), width
SPRING = 88                                      # where the vaults meet the wall


def vaults(ctx):
    """The ceiling: a row of whitewashed cross-vaults, their groins and arches
    outlined in brick red, the cells painted with green herbs and red flowers."""
    ctx.rectangle(0, 0, 320, SPRING)
    pk.fill_pattern(ctx, pk.texture(LIME, "plaster", 201, strength=0.45))
    rnd = random.Random(18)
    for i, (x, w) in enumerate(BAYS):
        cx = x + w / 2
        # the wall arch of the bay, a round arch over its two doors
        pk.arch(ctx, x + 3, 30, w - 6, SPRING - 30, (w - 6) / 2)
        pk.fill_pattern(ctx, pk.texture("#f4eee0", "plaster", 202 + i, strength=0.35))
        # herbs climbing the arch's field, and a round window onto the court
        for k in range(5):
            a = math.pi * (0.15 + 0.7 * k / 4)
            pk.vine(ctx, cx, SPRING - 4, cx - math.cos(a) * 24, SPRING - 4 - math.sin(a) * 26, HERB, 40 + 5 * i + k,
                    "#6aa050")
        ctx.arc(cx, 52, 7, 0, 2 * math.pi)
        vgrad(ctx, 0, 45, 0, 59, [(0, "#f8f4e0"), (1, "#c8d4d8")])
        ctx.arc(cx, 52, 7, 0, 2 * math.pi)
        stroke(ctx, BRICK, 1.6)
        for a in range(0, 360, 45):
            ctx.move_to(cx, 52)
            ctx.line_to(cx + 7 * math.cos(math.radians(a)), 52 + 7 * math.sin(math.radians(a)))
        stroke(ctx, "#5a4a3a", 0.5)
        pk.glow(ctx, cx, 52, 20, "#fffbe8", 0.3)
        pk.scatter_flowers(ctx, [(cx - 20, 70), (cx + 20, 70), (cx - 12, 44), (cx + 12, 44), (cx, 34)],
                           [("#c83a2a", "#f4d060"), ("#e8a030", "#a83a2a")], r=2.2, seed=30 + i)
        pk.arch(ctx, x + 3, 30, w - 6, SPRING - 30, (w - 6) / 2)
        stroke(ctx, BRICK, 2.4)
        pk.arch(ctx, x + 6, 33, w - 12, SPRING - 33, (w - 12) / 2)
        stroke(ctx, "#d8b070", 0.7)
        # the groins of the vault, from the bay's corners to its crown
        ctx.move_to(x, SPRING - 2)
        ctx.curve_to(x + 6, 22, cx - 14, 8, cx, 2)
        ctx.move_to(x + w, SPRING - 2)
        ctx.curve_to(x + w - 6, 22, cx + 14, 8, cx, 2)
        stroke(ctx, BRICK, 1.8)
        # herbs along the groins
        for t in (0.25, 0.5, 0.75):
            for side in (-1, 1):
                gx = cx + side * (w / 2) * (1 - t) * 0.9
                gy = 2 + (SPRING - 30) * (1 - t) * 0.6
                pk.flower(ctx, gx, gy, 1.6, HERB, "#c83a2a")
    for k in range(18):
        x, y = rnd.uniform(0, 320), rnd.uniform(2, 22)
        pk.vine(ctx, x, y, x + rnd.uniform(10, 22), y + rnd.uniform(-4, 4), HERB, 60 + k, "#6aa050")
    ctx.rectangle(0, 0, 320, SPRING)
    pk.shade_path(ctx, 0, 0, 0, SPRING, [(0, "#3a2a20", 0.45), (0.5, "#3a2a20", 0.1), (1, "#3a2a20", 0.0)])


def wall(ctx):
    """The wall of the doors: whitewash over brick, a frieze of glazed tiles, and
    pilasters faced with green tiles between the bays."""
    ctx.rectangle(0, SPRING, 320, wk.WALL_BASE - SPRING)
    pk.fill_pattern(ctx, pk.texture(LIME, "plaster", 211, strength=0.55))
    # brick showing where the whitewash has worn, low on the wall
    pk.brick_courses(ctx, 0, 138, 320, wk.WALL_BASE, mortar="#8a7a68", course=4, brick=10, alpha=0.18)
    # the tile frieze: ochre and green squares with flowers
    for k, x in enumerate(range(0, 320, 8)):
        ctx.rectangle(x + 0.4, SPRING + 0.4, 7.2, 6.2)
        fill(ctx, "#3e7a4a" if k % 2 else "#c89a48")
        pk.flower(ctx, x + 4, SPRING + 3.5, 1.6, "#f0e8d0", "#a83a2a")
    ctx.rectangle(0, SPRING + 7, 320, 1.2)
    fill(ctx, BRICK)
    # the tiled pilasters, one between each bay, carrying the vaults' springing
    for i in range(len(BAYS) + 1):
        px = BAYS[0][0] + 64 * i
        if px < -4 or px > 324:
            continue
        ctx.rectangle(px - 3, SPRING + 8, 6, wk.WALL_BASE - SPRING - 8)
        fill(ctx, "#2e6a40")
        for y in range(SPRING + 9, wk.WALL_BASE - 2, 5):
            ctx.rectangle(px - 2.6, y, 5.2, 4.4)
            fill(ctx, "#3e8a52")
            pk.flower(ctx, px, y + 2.2, 1.3, "#f0e0a0", "#c83a2a")
        ctx.rectangle(px - 5, SPRING + 6, 10, 3)
        fill(ctx, "#e4dcc6")
        ctx.rectangle(px - 3, SPRING + 8, 6, wk.WALL_BASE - SPRING - 8)
        pk.shade_path(ctx, px - 3, 0, px + 3, 0, [(0, "#ffffff", 0.2), (0.5, "#000000", 0.0), (1, "#000000", 0.35)])
    # a dado of brick-red paint with a white line along the floor
    ctx.rectangle(0, 148, 320, wk.WALL_BASE - 148)
    fill(ctx, "#8a3a24")
    ctx.rectangle(0, 147, 320, 1.2)
    fill(ctx, "#f4eee0")
    # daylight from the court: bright low on the wall, cooler under the vaults
    ctx.rectangle(0, SPRING, 320, wk.WALL_BASE - SPRING)
    pk.shade_path(ctx, 0, SPRING, 0, wk.WALL_BASE, [(0, "#2a3040", 0.25), (0.6, "#000000", 0.0), (1, "#000000", 0.2)])


def sunlight(img):
    """The open arches of the arcade throw patches of sun across the floor and the
    foot of the wall, between the shadows of their piers."""
    light = pk.Canvas(320, 240)
    ctx = light.ctx
    for k in range(-1, 6):
        x = 20 + 64 * k
        ctx.move_to(x, 240)
        ctx.line_to(x + 44, 240)
        ctx.line_to(x + 70, wk.WALL_BASE + 2)
        ctx.line_to(x + 40, wk.WALL_BASE + 2)
        ctx.close_path()
        vgrad(ctx, 0, wk.WALL_BASE, 0, 240, [(0, "#fff4d0", 0.10), (0.5, "#fff4d0", 0.28), (1, "#fff4d0", 0.1)])
    pk.over(img, light.rgba())
    return img


def lantern(ctx, x, y):
    """An iron lantern with mica panes hanging on a chain from the crown of a vault."""
    ctx.move_to(x, 0)
    ctx.line_to(x, y - 6)
    stroke(ctx, "#2a2220", 0.8)
    poly(ctx, [(x - 4, y - 6), (x + 4, y - 6), (x + 5, y + 6), (x - 5, y + 6)])
    fill(ctx, "#f4e2a8")
    for dx in (-4.5, 0, 4.5):
        ctx.move_to(x + dx * 0.85, y - 6)
        ctx.line_to(x + dx, y + 6)
    stroke(ctx, "#241c1a", 0.8)
    poly(ctx, [(x - 6, y - 6), (x, y - 11), (x + 6, y - 6)])
    fill(ctx, "#2a2220")
    ctx.rectangle(x - 5.5, y + 6, 11, 2)
    fill(ctx, "#2a2220")


def gallery(open_doors=()):
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    vaults(ctx)
    wall(ctx)
    wk.doors(ctx, SCHEME, open_doors, lit=1.4)
    wk.floor(ctx, SCHEME)
    wk.stairhead(ctx, SCHEME)
    for x in (112, 240):
        lantern(ctx, x, 30)
    img = c.rgba()

    def foot(ctx):
        ctx.rectangle(0, wk.WALL_BASE, 320, 3)
    img = pk.soft_shadow(img, foot, 2.0, 0.35)
    return pk.finish(sunlight(img), 3.0, 180, 0.3)


def front_arcade(img):
    """The near arches of the arcade: two white arches meeting on a carved hanging
    keystone in the middle, on pot-bellied columns at the screen's edges."""
    c = pk.Canvas(320, 240)
    ctx = c.ctx

    def opening(ctx):
        ctx.move_to(0, 64)
        ctx.curve_to(0, 22, 60, 12, 150, 20)
        ctx.line_to(160, 26)
        ctx.line_to(170, 20)
        ctx.curve_to(260, 12, 320, 22, 320, 64)

    ctx.move_to(0, 0)
    ctx.line_to(320, 0)
    ctx.line_to(320, 64)
    ctx.curve_to(320, 22, 260, 12, 170, 20)
    ctx.line_to(160, 26)
    ctx.line_to(150, 20)
    ctx.curve_to(60, 12, 0, 22, 0, 64)
    ctx.close_path()
    pk.fill_pattern(ctx, pk.texture("#d8ceb4", "stone", 221, strength=0.6))
    # the underside of the arches, in shade, seen below their faces
    opening(ctx)
    stroke(ctx, "#8a8068", 7.0)
    opening(ctx)
    stroke(ctx, "#6a6050", 2.0)
    ctx.save()
    ctx.translate(0, -3.5)
    opening(ctx)
    ctx.restore()
    stroke(ctx, BRICK, 1.6)
    # a row of red and green painted diamonds along the arches' faces
    for k in range(20):
        t = (k + 0.5) / 20
        x = t * 320
        y = 10 - 4 * math.sin(t * math.pi * 2) ** 2
        poly(ctx, [(x, y - 2.5), (x + 2.5, y), (x, y + 2.5), (x - 2.5, y)])
        fill(ctx, BRICK if k % 2 else HERB)
    # the hanging keystone (a carved weight with a knob) where the arches meet
    poly(ctx, [(154, 18), (166, 18), (164, 34), (160, 38), (156, 34)])
    vgrad(ctx, 154, 0, 166, 0, [(0, "#fffaf0"), (0.5, "#e0d8c0"), (1, "#8a8270")])
    ctx.arc(160, 41, 3.2, 0, 2 * math.pi)
    pk.rgrad(ctx, 159, 40, 3.5, [(0, "#fff4c0"), (0.6, "#c8902c"), (1, "#6a4a10")])
    for y in (22, 27, 31):
        ctx.move_to(156, y)
        ctx.line_to(164, y)
    stroke(ctx, BRICK, 0.8)
    # the pot-bellied columns at the edges, carrying the arches
    for x0, flip in ((0, 1), (320, -1)):
        ctx.move_to(x0, 40)
        ctx.line_to(x0 + flip * 5, 40)
        ctx.curve_to(x0 + flip * 5, 80, x0 + flip * 11, 110, x0 + flip * 10, 140)
        ctx.curve_to(x0 + flip * 9, 165, x0 + flip * 6, 180, x0 + flip * 6, 192)
        ctx.line_to(x0, 192)
        ctx.close_path()
        vgrad(ctx, x0, 0, x0 + flip * 11, 0, [(0, "#fffaf0"), (0.6, "#e0d8c0"), (1, "#7a7260")])
        for y in (60, 124, 150):
            ctx.rectangle(min(x0, x0 + flip * 11), y, 11, 2.4)
            fill(ctx, BRICK)
    pk.over(img, c.rgba())
    return img


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    base = gallery()
    ek.save(os.path.join(out, "arcade.png"), base)
    for n in range(1, 10):
        ek.save(os.path.join(out, "door%d.png" % n), wk.door_frames(gallery, R["door%d" % n], OPEN_DOORS, n))
    rail = pk.finish(wk.balustrade(SCHEME), 3.0, 181, 0)
    arches = pk.finish(front_arcade(pk.blank()), 3.0, 182, 0)
    ek.save(os.path.join(out, "front.png"), pk.cut(rail, R["front"]))
    ek.save(os.path.join(out, "arches.png"), pk.cut(arches, R["arches"]))
    cast = pf.Cast()
    patrol = wk.patrol_guard(cast, SCHEME)
    for name, strip in wk.patrol_sets(cast, patrol, prefix="GC").items():
        ek.save(os.path.join(out, name + ".png"), strip)
    sergeant = wk.stair_guard(cast, SCHEME)
    poses = wk.stair_guard_poses(cast, sergeant)
    ek.save(os.path.join(out, "GDA.png"), poses)
    if "--preview" in argv:
        from PIL import Image
        whole = base.copy()
        pk.over(whole, cast.still(patrol, "R"), 100, 122)
        pk.over(whole, poses[:, :32], 206, 148)
        pk.over(whole, rail)
        pk.over(whole, arches)
        Image.fromarray(ek.opaque(whole)[..., :3]).resize((960, 720), Image.NEAREST).save(
            argv[argv.index("--preview") + 1])


if __name__ == "__main__":
    main(sys.argv)
