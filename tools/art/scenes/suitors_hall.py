#!/usr/bin/python3
"""Paints the suitors' hall (RES03.VOL / SZ26.SZN): a long hall under painted
vaults - vines and firebirds on ochre - with a green tiled stove in the right
corner, carved doors in the side walls to the two wings and, at the back in the
middle, the tall inner door to the office (shut; open); a blue runner down the
tiled floor and an empty carved bench at the front (near). The suitors wait on a
bench at the left as one actor - a turbaned sultan, a knight in armour, a dandy
chewing gum - and the deacon in his black cassock keeps the inner door with a
fat book under his arm.
usage: suitors_hall.py OUTDIR [--preview PNG]"""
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

R = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES03.VOL", "SZ26.SZN"))
ROOM = pk.Room(back=(70, 40, 250, 156), vp=(160, 112))
WALL, GOLD = "#c89a4a", "#e8c060"
DOOR = (148, 100, 28, 56)       # the inner door's opening: x, y, w, h
DOOR_LOOK = dict(frame="#c8902c", frame_dark="#6a3a10", leaf="#6a2a14", panel="#8a1e1a", iron="#2a2224",
                 paint="#2e6a44", beyond="#3a2418")
SIDE_LOOK = dict(DOOR_LOOK, panel="#2e5a8a", leaf="#7a3a1c")
GUESTS_AT = (8, 64)             # the guests' cell's corner on the screen


def vault(ctx):
    path = pk.barrel_vault(ctx, ROOM, 64, 16, "#d8a850", "#8a3a1a", seed=261, ribs=11, soot="#2a140a")
    rnd = random.Random(262)
    ctx.save()
    poly(ctx, ROOM.ceiling())
    ctx.clip()
    for _ in range(26):
        x, y = rnd.uniform(0, 320), rnd.uniform(0, 58)
        pk.vine(ctx, x - 10, y, x + 10, y + rnd.uniform(-4, 4), "#2e6a44", rnd.randrange(999), "#5a9a5a")
        pk.flower(ctx, x, y, rnd.uniform(1.2, 2.2), "#c8302a", "#ffe8a0")
    for k, (bx, by) in enumerate(((60, 20), (160, 12), (260, 20))):
        pk.bird(ctx, bx, by, 1.1, facing=1 if k % 2 == 0 else -1)
    ctx.restore()
    return path


def walls(ctx, arch_path):
    x0, y1, x1 = ROOM.x0, ROOM.y1, ROOM.x1
    for pts, seed, dark in ((ROOM.left_wall(), 263, 0.3), (ROOM.right_wall(), 264, 0.18), (None, 265, 0.0)):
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
        rnd = random.Random(seed)
        for r, y in enumerate(range(4, 150, 12)):   # painted scrolls and flowers
            for x in range((r % 2) * 12, 330, 24):
                pk.flower(ctx, x + rnd.uniform(-2, 2), y, 2.0, "#b8302a", "#f8e0a0")
                ctx.arc(x + 6, y + 6, 4, math.pi, 1.8 * math.pi)
                stroke(ctx, "#2e6a44", 0.8, 0.8)
        ctx.rectangle(0, 0, 320, 240)
        fill(ctx, "#000000", dark)
        ctx.restore()
    # the red dado with gold along the back wall
    ctx.rectangle(x0, 128, x1 - x0, y1 - 128)
    pk.fill_pattern(ctx, pk.texture("#8a2a1a", "wood", 266, strength=0.7))
    pk.ornament_band(ctx, x0, x1, 126, 4, "#4a1a0c", GOLD, "#2e6a44", step=10)
    for pts in (ROOM.side_quad(-1, 0.0, 1.0, 0.0, 0.26), ROOM.side_quad(1, 0.0, 1.0, 0.0, 0.26)):
        poly(ctx, pts)
        pk.fill_pattern(ctx, pk.texture("#6a2014", "wood", 267, strength=0.7))


def side_doors(ctx):
    """The doors to the wings in the side walls, seen at a slant."""
    for side in (-1, 1):
        frame = ROOM.side_quad(side, 0.32, 0.62, 0.0, 0.6)
        poly(ctx, frame)
        pk.fill_pattern(ctx, pk.texture("#c8902c", "wood", 268 + side, strength=0.6))
        leaf = ROOM.side_quad(side, 0.36, 0.58, 0.0, 0.54)
        poly(ctx, leaf)
        pk.fill_pattern(ctx, pk.texture(SIDE_LOOK["leaf"], "wood", 270 + side, strength=0.8))
        panel = ROOM.side_quad(side, 0.4, 0.54, 0.14, 0.46)
        poly(ctx, panel)
        fill(ctx, SIDE_LOOK["panel"])
        top = ROOM.side_quad(side, 0.3, 0.64, 0.6, 0.66)
        poly(ctx, top)
        fill(ctx, GOLD)


def inner_door(ctx, is_open):
    x, y, w, h = DOOR
    pk.carved_door(ctx, x, y, w, h, DOOR_LOOK, is_open, seed=272)
    # the double-headed eagle over the Tsar's door
    pk.bird(ctx, x + w / 2, y - 14, 0.7, body="#e8c040", wing="#b08418", beak="#c8302a")


def floor(ctx):
    pk.tile_floor(ctx, ROOM, ("#6a4a32", "#c8a878"), seed=273, cols=18)
    # the blue runner from the inner door to the front
    x, w = DOOR[0] + DOOR[2] / 2, 20
    poly(ctx, [(x - w / 2, ROOM.y1), (x + w / 2, ROOM.y1), (x + w * 1.9, 240), (x - w * 1.9, 240)])
    pk.fill_pattern(ctx, pk.texture("#2a4a8a", "cloth", 274, strength=0.6))
    for s in (-1, 1):
        ctx.move_to(x + s * (w / 2 - 2), ROOM.y1)
        ctx.line_to(x + s * (w * 1.9 - 6), 240)
    stroke(ctx, "#e0b050", 1.2)


def stove(ctx):
    pk.tiled_stove(ctx, 216, 70, 32, 84, seed=275)


def back_bench(ctx):
    """The guests' bench along the left, where the suitors wait."""
    x0, x1, y = 10, 100, 152
    ctx.rectangle(x0, y - 12, x1 - x0, 5)
    pk.fill_pattern(ctx, pk.texture("#7a3a1c", "wood", 276, strength=0.8))
    for lx in (x0 + 4, x1 - 8):
        ctx.rectangle(lx, y - 7, 4, 9)
        fill(ctx, "#4a2010")
    ctx.rectangle(x0, y - 34, x1 - x0, 22)
    pk.fill_pattern(ctx, pk.texture("#8a4a22", "wood", 277, strength=0.8))
    pk.ornament_band(ctx, x0, x1, y - 32, 5, "#3a1a0c", GOLD, "#b8302a", step=9)


def front_bench():
    """The near layer: an empty carved bench at the front right, its back to us."""
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    bx, by, bw = R["bench"][0] + 6, R["bench"][1] + 10, R["bench"][2] - 10
    ctx.rectangle(bx, by, bw, 14)
    pk.fill_pattern(ctx, pk.texture("#7a3a1c", "wood", 278, strength=0.9))
    pk.ornament_band(ctx, bx, bx + bw, by + 2, 6, "#3a1a0c", GOLD, "#2e6a44", step=10)
    ctx.rectangle(bx - 4, by - 3, bw + 8, 4)
    fill(ctx, "#5a2410")
    ctx.rectangle(bx, by + 14, bw, 6)
    fill(ctx, "#3a1a0c")
    for lx in (bx + 4, bx + bw / 2 - 3, bx + bw - 10):
        ctx.rectangle(lx, by + 20, 6, 240 - by - 20)
        pk.fill_pattern(ctx, pk.texture("#6a3018", "wood", 279, strength=0.8))
    ctx.rectangle(bx - 4, by - 4, bw + 8, 240 - by + 4)
    pk.shade_path(ctx, bx, 0, bx + bw, 0, [(0, "#fff0d0", 0.12), (0.6, "#000000", 0.0), (1, "#000000", 0.35)])
    return pk.finish(c.rgba(), 3.0, 280, 0)


def hall(door_open=False):
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    arch_path = vault(ctx)
    walls(ctx, arch_path)
    side_doors(ctx)
    floor(ctx)
    inner_door(ctx, door_open)
    img = c.rgba()

    def stove_shadow(ctx):
        ctx.rectangle(212, 150, 40, 8)
    img = pk.soft_shadow(img, stove_shadow, 2.5, 0.5)
    t = pk.Canvas(320, 240)
    stove(t.ctx)
    back_bench(t.ctx)
    for sx in (40, 120, 200, 280):
        pk.sconce(t.ctx, sx, 70 if 70 < sx < 250 else 80)
    pk.over(img, t.rgba())
    light = pk.Canvas(320, 240)
    pk.glow(light.ctx, 160, 110, 100, "#ffe0a0", 0.18, sy=0.7)
    for cx in (0, 320):
        pk.glow(light.ctx, cx, 140, 90, "#0a0608", 0.4)
    pk.over(img, light.rgba())
    return pk.finish(img, 3.0, 281, 0.4)


# ---- The people ----------------------------------------------------------------------

def sultan(cast):
    return cast.person(clothes="long_coat", hat="turban", hair="short", beard="long", girth=1.3,
                       materials=dict(skin=ek.SKIN_DARK, hair=ek.BLACK_HAIR, coat=pf.SAFFRON, trim=pf.RUBY,
                                      legs=pf.PURPLE, boots=ek.BOOT_RED, hat=pf.WHITE_SILK, hat_trim=pf.RUBY, jewel=ek.GOLD))


def knight(cast):
    return cast.person(clothes="tunic", hat="plumed", hair="short", beard=None, limb=1.2,
                       materials=dict(skin=ek.SKIN, hair=ek.BROWN_HAIR, coat=ek.STEEL, trim=ek.RED, legs=ek.STEEL,
                                      boots=ek.STEEL, hat=ek.STEEL, hat_trim=ek.RED))


def dandy(cast):
    return cast.person(clothes="tunic", hat="beret", hair="long", beard=None, girth=0.85,
                       materials=dict(skin=ek.SKIN, hair=pf.OCHRE, coat=pf.AZURE, trim=pf.WHITE_SILK,
                                      legs=pf.GREEN_KAFTAN, boots=ek.BOOT_BLACK, hat=pf.PURPLE, hat_trim=pf.WHITE_SILK))


def guests(cast, cell):
    """Set 8: the three suitors sitting on the bench in one cell - 0 still, 1 and 2
    the dandy chewing, 3 the knight shifting, 4 the sultan stroking his beard."""
    figs = (sultan(cast), knight(cast), dandy(cast))
    places = (6, 34, 62)
    poses = [
        (Pose(sit=1.0), Pose(sit=1.0), Pose(sit=1.0)),
        (Pose(sit=1.0), Pose(sit=1.0), Pose(sit=1.0, paw=0.6, talk=0.3)),
        (Pose(sit=1.0), Pose(sit=1.0), Pose(sit=1.0, talk=-0.4)),
        (Pose(sit=1.0), Pose(sit=0.8, lean=-6.0), Pose(sit=1.0)),
        (Pose(sit=1.0, paw=1.0), Pose(sit=1.0), Pose(sit=1.0, lean=4.0)),
    ]
    frames = []
    for f, pose_row in enumerate(poses):
        out = pf.blank_cell(*cell)
        for fig, x, pose in zip(figs, places, pose_row):
            dirn = "D" if fig is figs[1] else "DR"
            one = cast.still(fig, dirn, pose)
            pf.over_cell(out, one, x, cell[1] - one.shape[0] - 4)
        if f in (1, 2):      # the dandy's jaw at work: a pink bubble now and then
            if f == 2:
                ctx_img = pk.Canvas(cell[0], cell[1])
                ctx_img.ctx.arc(places[2] + 19, cell[1] - 52 + 16, 2.2, 0, 2 * math.pi)
                fill(ctx_img.ctx, "#f080b0")
                pk.over(out, ctx_img.rgba())
        frames.append(out)
    return ek.strip(frames)


def deacon(cast):
    return cast.person(clothes="long_coat", hat="skufia", hair="long", beard="long", held="book",
                       materials=dict(skin=ek.SKIN, hair=ek.BROWN_HAIR, coat=pf.CASSOCK, trim=pf.CASSOCK,
                                      legs=pf.CASSOCK, boots=ek.BOOT_BLACK, hat=ek.BLACK_CLOTH,
                                      hat_trim=ek.BLACK_CLOTH, held=pf.RUSSET, held_trim=pf.PAPER))


def deacon_poses(cast, fig):
    """Set 8: 0 standing, 1 and 2 turning a page (head bent over the book), 3 talking."""
    return ek.strip([
        cast.still(fig, "D"),
        cast.still(fig, "D", Pose(nod=0.6, paw=0.4)),
        cast.still(fig, "DL", Pose(nod=0.7, paw=0.8)),
        cast.still(fig, "DL", Pose(talk=0.8)),
    ])


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    base = hall()
    ek.save(os.path.join(out, "hall.png"), base)
    ek.save(os.path.join(out, "door.png"), pk.stack([pk.cut(base, R["door"]), pk.cut(hall(door_open=True), R["door"])]))
    near = front_bench()
    ek.save(os.path.join(out, "bench.png"), pk.cut(near, R["bench"]))
    cast = pf.Cast()
    ek.save(os.path.join(out, "GUA.png"), guests(cast, (96, 100)))
    d = deacon(cast)
    for k, v in {"DC" + dn: cast.walk_set(d, dn, 9) for dn in ("U", "R", "D", "L")}.items():
        ek.save(os.path.join(out, k + ".png"), v)
    ek.save(os.path.join(out, "DCA.png"), deacon_poses(cast, d))
    if "--preview" in argv:
        from PIL import Image
        whole = base.copy()
        g = guests(cast, (96, 100))[:, :96]
        pk.over(whole, pf.over_cell(pf.blank_cell(320, 240), g, *GUESTS_AT))
        pk.over(whole, pf.over_cell(pf.blank_cell(320, 240), cast.still(d, "D"), 180, 106))
        pk.over(whole, near)
        Image.fromarray(ek.opaque(whole)[..., :3]).resize((960, 720), Image.NEAREST).save(
            argv[argv.index("--preview") + 1])


if __name__ == "__main__":
    main(sys.argv)
