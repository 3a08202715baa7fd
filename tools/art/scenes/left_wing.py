#!/usr/bin/python3
"""Paints the palace's left wing (RES02.VOL / SZ17.SZN): a long gallery on the
upper floor under painted vaults - firebirds and flowers on ochre, red panels with
gold, candles in sconces between nine carved doors - a blue runner along the
boards, and a carved red balustrade in front with the stairhead going down to
the square; the wing's two guards in red kaftans. The doors, the balustrade and
the guards come from palace_wings_kit, shared with the other wing.
usage: left_wing.py OUTDIR [--preview PNG]"""
import math
import os
import random
import sys

import numpy as np

import ending_kit as ek
import palace_figures_kit as pf
import palace_inner_kit as pk
import palace_wings_kit as wk
import scene_manifest
from palace_inner_kit import fill, poly, stroke, vgrad

R = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES02.VOL", "SZ17.SZN"))
OPEN_DOORS = (2, 5, 7)     # to the cellar, the suitors' hall, the chest room
SCHEME = wk.WingScheme(
    door=dict(frame="#c8902c", frame_dark="#6a3a10", leaf="#7a3a1c", panel="#2e5a8a", iron="#2a2224",
              paint="#d83a2a", beyond="#4a2a18"),
    rail="#b0402a", rail_dark="#5a1c12", rail_paint="#2e6a44", floor="#8a5a34", runner="#2a4a8a",
    stair="#b09878",
    guard_coat=ek.RED, guard_trim=ek.GOLD, guard_legs=ek.BLUE, guard_hat=ek.STEEL,
    sergeant_coat=ek.CRIMSON, sergeant_fur=ek.DARK_FUR, panels=("#2e5a8a", "#2e6a44", "#2e5a8a", "#6a2a6a"))
OCHRE, RED_PANEL, GREEN = "#d8a456", "#9a2a1c", "#2e6a44"
LUNETTES = [(-12 + 64 * k, 64) for k in range(6)]   # left end and width of each lunette over the doors
SPRING = 86                                           # where the vault meets the wall


def vault(ctx):
    """The ceiling: the gallery's barrel vault seen from below, painted with vines
    on deep green, and a lunette over every pair of doors with a firebird in it."""
    ctx.rectangle(0, 0, 320, SPRING)
    pk.fill_pattern(ctx, pk.texture("#24503a", "plaster", 101, strength=0.6))
    rnd = random.Random(17)
    # painted vines and flowers scattered over the vault
    for k in range(26):
        x, y = rnd.uniform(0, 320), rnd.uniform(2, 40)
        pk.vine(ctx, x, y, x + rnd.uniform(14, 30), y + rnd.uniform(-6, 6), "#c8a040", k, "#7ab060")
    pk.scatter_flowers(ctx, [(rnd.uniform(0, 320), rnd.uniform(2, 42)) for _ in range(30)],
                       [("#d83a2a", "#f4d060"), ("#f0e0b0", "#d83a2a"), ("#e8b040", "#6a2a14")], r=2.4, seed=18)
    # the lunettes: ochre, each with a firebird among flowers and a small mica window
    for i, (x, w) in enumerate(LUNETTES):
        pk.arch(ctx, x, 26, w, SPRING - 26, w / 2)
        pk.fill_pattern(ctx, pk.texture(OCHRE, "plaster", 102 + i, strength=0.5))
        pk.arch(ctx, x, 26, w, SPRING - 26, w / 2)
        stroke(ctx, "#7a3a14", 2.2)
        pk.arch(ctx, x + 2.5, 28.5, w - 5, SPRING - 28.5, (w - 5) / 2)
        stroke(ctx, "#f4d878", 0.7)
        cx = x + w / 2
        pk.mica_window(ctx, cx - 6, 40, 12, 16, frame="#7a3a14", light="#fff4d0", dark="#c8a070")
        pk.glow(ctx, cx, 48, 26, "#fff0c8", 0.25)
        pk.bird(ctx, cx - 17, 66, 0.9, body="#c8302a", wing=GREEN, facing=1)
        pk.bird(ctx, cx + 17, 66, 0.9, body="#2a5aa0", wing="#c8302a", facing=-1)
        pk.scatter_flowers(ctx, [(cx - 22, 52), (cx + 22, 52), (cx, 78), (cx - 10, 80), (cx + 10, 80)],
                           [(GREEN, "#f4d060"), ("#d83a2a", "#f4d060")], r=2.4, seed=20 + i)
    # the ribs falling between the lunettes onto the pilasters
    for i in range(1, len(LUNETTES)):
        x = LUNETTES[i][0]
        ctx.move_to(x, SPRING)
        ctx.curve_to(x, 50, x - 6, 20, x - 14, 0)
        ctx.move_to(x, SPRING)
        ctx.curve_to(x, 50, x + 6, 20, x + 14, 0)
        stroke(ctx, "#7a3a14", 3.0)
    ctx.rectangle(0, 0, 320, SPRING)
    pk.shade_path(ctx, 0, 0, 0, SPRING, [(0, "#140806", 0.55), (0.45, "#140806", 0.15), (1, "#140806", 0.0)])


def wall(ctx):
    """The wall of the doors: red panels with gold flowers, a painted frieze,
    pilasters between the doors, candles in sconces."""
    ctx.rectangle(0, SPRING, 320, wk.WALL_BASE - SPRING)
    pk.fill_pattern(ctx, pk.texture(RED_PANEL, "plaster", 111, strength=0.5))
    pk.ornament_band(ctx, 0, 320, SPRING, 7, "#2a4a78", "#f0c050", "#d83a2a", step=12)
    rnd = random.Random(4)
    for n in range(1, 10):
        x = wk.door_x(n)
        # the panel between this door and the next
        if n < 9:
            px = x + 16
            ctx.rectangle(px - 0.5, 100, 1, 50)
            ctx.rectangle(px - 2.5, SPRING + 7, 5, wk.WALL_BASE - SPRING - 7)
            vgrad(ctx, px - 2.5, 0, px + 2.5, 0, [(0, "#e8b860"), (0.5, "#c8902c"), (1, "#6a3a10")])
            for y in range(SPRING + 12, wk.WALL_BASE - 4, 9):
                pk.flower(ctx, px, y, 1.6, "#d83a2a", "#fff0a0")
    for n in range(1, 9):
        x = wk.door_x(n) + 16
        if n % 2 == 1:
            pk.sconce(ctx, x, 106, phase=n)
            pk.glow(ctx, x, 98, 18, "#ffd890", 0.3)
    # gold flowers scattered on the red
    pts = [(rnd.uniform(0, 320), rnd.uniform(96, 150)) for _ in range(70)]
    pk.scatter_flowers(ctx, pts, [("#e8b040", "#fff0a0"), ("#f0d890", "#d83a2a")], r=1.5, seed=5)
    # a dado of darker panels along the floor
    ctx.rectangle(0, 146, 320, wk.WALL_BASE - 146)
    fill(ctx, "#5a1a10")
    ctx.rectangle(0, 145, 320, 1.2)
    fill(ctx, "#e8b860")
    ctx.rectangle(0, SPRING, 320, wk.WALL_BASE - SPRING)
    pk.shade_path(ctx, 0, SPRING, 0, wk.WALL_BASE, [(0, "#000000", 0.2), (0.5, "#000000", 0.0), (1, "#000000", 0.3)])


def gallery(open_doors=()):
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    vault(ctx)
    wall(ctx)
    wk.doors(ctx, SCHEME, open_doors)
    wk.floor(ctx, SCHEME)
    wk.stairhead(ctx, SCHEME)
    img = c.rgba()

    def door_shadows(ctx):
        ctx.rectangle(0, wk.WALL_BASE, 320, 4)
    img = pk.soft_shadow(img, door_shadows, 2.0, 0.4)
    light = pk.Canvas(320, 240)
    for n in range(1, 9, 2):   # pools of candlelight on the floor
        pk.glow(light.ctx, wk.door_x(n) + 16, 166, 36, "#ffd890", 0.16, sy=0.4)
    pk.over(img, light.rgba())
    return pk.finish(img, 3.0, 170, 0.35)


def front_arch(img):
    """The near transverse arch of the vault framing the view, on the near layer."""
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    ctx.move_to(0, 0)
    ctx.line_to(320, 0)
    ctx.line_to(320, 60)
    ctx.curve_to(320, 18, 250, 10, 160, 10)
    ctx.curve_to(70, 10, 0, 18, 0, 60)
    ctx.close_path()
    pk.fill_pattern(ctx, pk.texture("#8a2a1a", "plaster", 121, strength=0.6))
    ctx.move_to(0, 60)
    ctx.curve_to(0, 18, 70, 10, 160, 10)
    ctx.curve_to(250, 10, 320, 18, 320, 60)
    stroke(ctx, "#f0c050", 1.4)
    for k in range(18):
        t = (k + 0.5) / 18
        x = t * 320
        y = 10 + 50 * (2 * t - 1) ** 4 - 3
        pk.flower(ctx, x, max(4, y - 2), 1.8, "#f0c050", "#2e6a44")
    # the pillars at the screen's edges, carrying the arch down to the balustrade
    for x0 in (0, 313):
        ctx.rectangle(x0, 40, 7, 150)
        vgrad(ctx, x0, 0, x0 + 7, 0, [(0, "#6a1a10"), (0.5, "#b0402a"), (1, "#4a120a")])
    pk.over(img, c.rgba())
    return img


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    base = gallery()
    ek.save(os.path.join(out, "gallery.png"), base)
    for n in range(1, 10):
        ek.save(os.path.join(out, "door%d.png" % n), wk.door_frames(gallery, R["door%d" % n], OPEN_DOORS, n))
    rail = pk.finish(wk.balustrade(SCHEME), 3.0, 171, 0)
    arch = pk.finish(front_arch(pk.blank()), 3.0, 172, 0)
    ek.save(os.path.join(out, "front.png"), pk.cut(rail, R["front"]))
    ek.save(os.path.join(out, "arch.png"), pk.cut(arch, R["arch"]))
    cast = pf.Cast()
    patrol = wk.patrol_guard(cast, SCHEME)
    for name, strip in wk.patrol_sets(cast, patrol).items():
        ek.save(os.path.join(out, name + ".png"), strip)
    sergeant = wk.stair_guard(cast, SCHEME)
    poses = wk.stair_guard_poses(cast, sergeant)
    ek.save(os.path.join(out, "GBA.png"), poses)
    if "--preview" in argv:
        from PIL import Image
        whole = base.copy()
        pk.over(whole, cast.still(patrol, "R"), 100, 122)
        pk.over(whole, poses[:, :32], 206, 148)
        pk.over(whole, rail)
        pk.over(whole, arch)
        Image.fromarray(ek.opaque(whole)[..., :3]).resize((960, 720), Image.NEAREST).save(
            argv[argv.index("--preview") + 1])


if __name__ == "__main__":
    main(sys.argv)
