#!/usr/bin/python3
"""Paints the Tsar's hall (RES04.VOL / SZ29.SZN): a palace chamber under painted
vaults, the throne on its dais with the Tsar, the boyars in tall fur hats along
the left wall, the door on the right, and the two guards with halberds.
usage: tsar_hall.py OUTDIR"""
import math
import os
import sys

import numpy as np

import ending_kit as k
import scene_manifest
from ending_kit import fill, poly, stroke, vgrad, rgrad

W, H = 320, 240
FLOOR_Y = 126      # where the back wall meets the floor
VP = (160, 70)     # vanishing point of the floor


def side_walls(ctx):
    # Left wall: from the screen edge back to the back wall's corner.
    poly(ctx, [(0, 0), (40, 0), (40, FLOOR_Y), (0, 214)])
    vgrad(ctx, 0, 0, 40, 0, [(0, "#6a2a1c"), (1, "#a4532e")])
    poly(ctx, [(280, 0), (320, 0), (320, 226), (280, FLOOR_Y)])
    vgrad(ctx, 280, 0, 320, 0, [(0, "#a4532e"), (1, "#5e2416")])
    # Painted borders along the side walls.
    for x0, x1, s in ((0, 40, 1), (280, 320, -1)):
        for y in (30, 60):
            ctx.move_to(x0, y + (0 if s > 0 else 6))
            ctx.line_to(x1, y + (6 if s > 0 else 0))
            k.stroke(ctx, "#e2b04a", 1.2)


def back_wall(ctx):
    ctx.rectangle(40, 0, 240, FLOOR_Y)
    vgrad(ctx, 0, 0, 0, FLOOR_Y, [(0, "#8a3a22"), (0.35, "#c8763a"), (1, "#e0a458")])
    # A painted frieze under the vault, and a dado of panels above the floor.
    ctx.rectangle(40, 58, 240, 6)
    fill(ctx, "#2e5a3a")
    for x in range(44, 280, 12):
        k.flower(ctx, x + 2, 61, 2.6, "#d8402c", "#f4d060")
    ctx.rectangle(40, 98, 240, 28)
    fill(ctx, "#6e2a18")
    for x in range(46, 276, 20):
        ctx.rectangle(x, 102, 16, 20)
        fill(ctx, "#a8482a")
        ctx.rectangle(x + 1.5, 103.5, 13, 17)
        stroke(ctx, "#e8b850", 0.8)
        k.flower(ctx, x + 8, 112, 3.2, "#2e6a44", "#f4d060")
    # Tall windows with mica panes either side of the alcove.
    for x in (60, 236):
        k.arch(ctx, x, 68, 22, 30, 11)
        fill(ctx, "#3a1c10")
        k.arch(ctx, x + 2, 70, 18, 27, 9)
        vgrad(ctx, 0, 70, 0, 97, [(0, "#fff0c0"), (0.5, "#f0c878"), (1, "#b07840")])
        for i in range(1, 4):
            ctx.move_to(x + 2 + i * 4.5, 72)
            ctx.line_to(x + 2 + i * 4.5, 97)
        for j in range(0, 5):
            ctx.move_to(x + 2, 76 + j * 5)
            ctx.line_to(x + 20, 76 + j * 5)
        stroke(ctx, "#6a3c1c", 0.6)


def vault(ctx):
    # Two painted cross vaults, springing from the pillars and the middle.
    ctx.rectangle(40, 0, 240, 58)
    vgrad(ctx, 0, 0, 0, 58, [(0, "#3a1a2a"), (1, "#7a3424")])
    for x0 in (40, 160):
        k.arch(ctx, x0 + 4, 4, 112, 54, 40)
        vgrad(ctx, 0, 4, 0, 58, [(0, "#d89a4c"), (0.6, "#e8b868"), (1, "#c07a3a")])
        k.arch(ctx, x0 + 4, 4, 112, 54, 40)
        stroke(ctx, "#5a2414", 2.0)
        k.arch(ctx, x0 + 8, 8, 104, 50, 36)
        stroke(ctx, "#f4d878", 0.8)
        # Ribs from the corners to the crown, with painted vines.
        cx, cy = x0 + 60, 22
        for ex, ey in ((x0 + 6, 58), (x0 + 114, 58), (x0 + 20, 10), (x0 + 100, 10)):
            ctx.move_to(cx, cy)
            ctx.line_to(ex, ey)
            stroke(ctx, "#7a3420", 1.6)
            k.vine(ctx, cx, cy, ex, ey, "#2e6a3a", int(ex * 7 + ey), "#3c8a48")
        ctx.arc(cx, cy, 7, 0, 2 * math.pi)
        rgrad(ctx, cx - 2, cy - 2, 8, [(0, "#fff4b0"), (0.6, "#e0b040"), (1, "#8a5a14")])
        k.flower(ctx, cx, cy, 5, "#c8302a", "#fff0a0")
        for a in range(8):
            ang = a * math.pi / 4
            k.flower(ctx, cx + math.cos(ang) * 18, cy + math.sin(ang) * 11, 2.4, "#2e6a44", "#f4d060")


def alcove(ctx):
    # The deep red alcove behind the throne, gold-edged.
    k.arch(ctx, 116, 22, 88, 104, 40)
    fill(ctx, "#f0c050")
    k.arch(ctx, 119, 25, 82, 101, 37)
    vgrad(ctx, 0, 25, 0, 126, [(0, "#5a0c14"), (0.5, "#8a1a20"), (1, "#6a1018")])
    for x in range(124, 198, 9):
        for y in range(48, 124, 11):
            k.flower(ctx, x + (4 if (y // 11) % 2 else 0), y, 1.8, "#c83a2a", "#e8b040")


def banners(ctx):
    for x in (96, 208):
        poly(ctx, [(x + 1, 20), (x + 15, 20), (x + 15, 54), (x + 8, 59), (x + 1, 54)])
        vgrad(ctx, x, 0, x + 16, 0, [(0, "#7a1010"), (0.4, "#c82a22"), (1, "#6a0c0c")])
        poly(ctx, [(x + 1, 20), (x + 15, 20), (x + 15, 54), (x + 8, 59), (x + 1, 54)])
        stroke(ctx, "#f0c040", 1.0)
        ctx.arc(x + 8, 36, 4, 0, 2 * math.pi)
        fill(ctx, "#f0c040")
        ctx.arc(x + 8, 36, 2, 0, 2 * math.pi)
        fill(ctx, "#a01818")
        ctx.rectangle(x - 1, 18, 18, 2.5)
        fill(ctx, "#c8962a")


def pillars(ctx):
    for x in (24, 264):
        ctx.rectangle(x, 0, 20, 126)
        vgrad(ctx, x, 0, x + 20, 0, [(0, "#5a2414"), (0.3, "#d08a48"), (0.55, "#f0c070"), (1, "#6a2c18")])
        for y in range(6, 118, 14):
            k.flower(ctx, x + 10, y, 3.2, "#2e6a44", "#f4d060")
            ctx.move_to(x, y + 7)
            ctx.line_to(x + 20, y + 7)
            stroke(ctx, "#7a3a1c", 0.8)
        ctx.rectangle(x - 2, 112, 24, 14)
        vgrad(ctx, x, 0, x + 20, 0, [(0, "#4a1c10"), (0.5, "#b86a34"), (1, "#4a1c10")])


def floor(ctx):
    poly(ctx, [(40, FLOOR_Y), (280, FLOOR_Y), (320, 226), (320, 240), (0, 240), (0, 214)])
    fill(ctx, "#3a2a1a")
    # Tiles in perspective: rows get deeper toward the viewer.
    rows = [FLOOR_Y]
    y, step = FLOOR_Y, 5.0
    while y < 240:
        y += step
        step *= 1.22
        rows.append(min(y, 240))

    def x_at(xb, y):  # a line through the back-wall point xb, toward the viewer
        t = (y - VP[1]) / (FLOOR_Y - VP[1])
        return VP[0] + (xb - VP[0]) * t

    cols = list(range(-200, 521, 20))
    for r in range(len(rows) - 1):
        y0, y1 = rows[r], rows[r + 1]
        for c in range(len(cols) - 1):
            pts = [(x_at(cols[c], y0), y0), (x_at(cols[c + 1], y0), y0),
                   (x_at(cols[c + 1], y1), y1), (x_at(cols[c], y1), y1)]
            poly(ctx, pts)
            fill(ctx, "#c89a5a" if (r + c) % 2 else "#3c5a44")
    # Shade toward the back, light from the windows.
    poly(ctx, [(40, FLOOR_Y), (280, FLOOR_Y), (320, 226), (320, 240), (0, 240), (0, 214)])
    vgrad(ctx, 0, FLOOR_Y, 0, 240, [(0, "#1a0c06", 0.55), (0.5, "#1a0c06", 0.1), (1, "#000000", 0.3)])
    # The red runner from the viewer to the dais.
    poly(ctx, [(x_at(142, 146), 146), (x_at(178, 146), 146), (x_at(178, 240), 240), (x_at(142, 240), 240)])
    vgrad(ctx, 0, 146, 0, 240, [(0, "#8a1418"), (1, "#b82a24")])
    for xb in (144, 176):
        ctx.move_to(x_at(xb, 146), 146)
        ctx.line_to(x_at(xb, 240), 240)
        stroke(ctx, "#e8b040", 1.2)


def dais(ctx):
    # Two steps up to the throne, carpeted, with gilded edges.
    for i, (y, w, hgt) in enumerate(((138, 112, 12), (126, 92, 12), (114, 72, 12))):
        x = 160 - w / 2
        ctx.rectangle(x, y, w, hgt)
        vgrad(ctx, 0, y, 0, y + hgt, [(0, "#c0302a"), (1, "#6a1010")])
        ctx.rectangle(x, y, w, 2)
        fill(ctx, "#f0c850")
        ctx.rectangle(x, y + hgt - 1, w, 1)
        fill(ctx, "#4a0a0a")


def throne(ctx):
    # A tall gilded back with a crest, arms, and a red cushion.
    poly(ctx, [(138, 118), (138, 58), (146, 46), (160, 38), (174, 46), (182, 58), (182, 118)])
    vgrad(ctx, 138, 0, 182, 0, [(0, "#8a5a14"), (0.35, "#ffe890"), (0.6, "#e0a830"), (1, "#7a4a10")])
    poly(ctx, [(143, 116), (143, 61), (149, 52), (160, 46), (171, 52), (177, 61), (177, 116)])
    vgrad(ctx, 0, 46, 0, 116, [(0, "#a01c24"), (1, "#5a0a10")])
    for y in range(60, 112, 8):
        k.flower(ctx, 160, y, 2.4, "#f0c040", "#fff4b0")
    # The crest: a golden sun.
    ctx.arc(160, 36, 6, 0, 2 * math.pi)
    rgrad(ctx, 158, 34, 7, [(0, "#fffcd0"), (0.5, "#f0c040"), (1, "#8a5a10")])
    for a in range(12):
        ang = a * math.pi / 6
        ctx.move_to(160 + math.cos(ang) * 6, 36 + math.sin(ang) * 6)
        ctx.line_to(160 + math.cos(ang) * 9, 36 + math.sin(ang) * 9)
    stroke(ctx, "#e8b030", 1.0)
    # Arms.
    for x in (134, 178):
        ctx.rectangle(x, 94, 8, 24)
        vgrad(ctx, x, 0, x + 8, 0, [(0, "#8a5a14"), (0.4, "#fff0a0"), (1, "#7a4a10")])
        ctx.arc(x + 4, 94, 4.5, 0, 2 * math.pi)
        fill(ctx, "#f8d860")


def candlesticks(ctx):
    for x in (124, 200):
        ctx.rectangle(x - 1, 84, 2, 30)
        fill(ctx, "#e0b040")
        poly(ctx, [(x - 5, 116), (x + 5, 116), (x + 2, 110), (x - 2, 110)])
        fill(ctx, "#c8962a")
        ctx.rectangle(x - 1.5, 80, 3, 5)
        fill(ctx, "#f8f0dc")


def flame(ctx, x, y, phase, big=1.0):
    """A candle flame whose shape flickers with phase 0..4."""
    lean = [-0.8, 0.0, 0.9, 0.3, -0.4][phase % 5]
    tall = [7.0, 8.0, 6.5, 7.5, 8.5][phase % 5] * big
    ctx.arc(x, y, 4.5 * big, 0, 2 * math.pi)
    rgrad(ctx, x, y, 4.5 * big, [(0, "#fff0a0", 0.55), (1, "#ffb040", 0.0)])
    ctx.move_to(x - 1.6 * big, y + 1)
    ctx.curve_to(x - 1.8 * big, y - tall * 0.4, x + lean, y - tall * 0.7, x + lean * 1.5, y - tall + 2)
    ctx.curve_to(x + lean + 1.2 * big, y - tall * 0.5, x + 1.8 * big, y - tall * 0.3, x + 1.6 * big, y + 1)
    ctx.close_path()
    vgrad(ctx, 0, y - tall + 2, 0, y + 1, [(0, "#ffd040"), (0.6, "#fff8d0"), (1, "#ff9020")])


def lampada(ctx, phase):
    # A hanging icon lamp on three chains, its flame in two shapes.
    for dx in (-4, 0, 4):
        ctx.move_to(234, 0)
        ctx.line_to(234 + dx, 48)
    stroke(ctx, "#8a6a2a", 0.6)
    poly(ctx, [(228, 48), (240, 48), (237, 55), (231, 55)])
    vgrad(ctx, 228, 0, 240, 0, [(0, "#6a0a10"), (0.5, "#e03a3a"), (1, "#6a0a10")])
    flame(ctx, 234, 48, phase * 2, 0.7)


def door(ctx, is_open):
    # A door in the right wall, seen at an angle: a tall parallelogram.
    outer = [(296, 108), (308, 104), (308, 174), (296, 172)]
    poly(ctx, [(294, 106), (309, 101), (309, 176), (294, 174)])
    fill(ctx, "#e0b050")
    poly(ctx, outer)
    if is_open:
        vgrad(ctx, 296, 0, 308, 0, [(0, "#1a0a06"), (1, "#f0c070")])
        poly(ctx, [(296, 108), (299, 107), (299, 173), (296, 172)])
        fill(ctx, "#5a3418")
    else:
        vgrad(ctx, 296, 0, 308, 0, [(0, "#5a3418"), (0.5, "#8a5a2a"), (1, "#4a2a10")])
        for y in (120, 140, 160):
            ctx.move_to(296, y)
            ctx.line_to(308, y - 4)
            stroke(ctx, "#2a2a2a", 1.6)
        ctx.arc(305, 138, 1.4, 0, 2 * math.pi)
        fill(ctx, "#f0d060")


def background(lamps=(0, 2), lamp_c=0, door_open=False):
    c = k.Canvas(W, H)
    ctx = c.ctx
    back_wall(ctx)
    vault(ctx)
    alcove(ctx)
    banners(ctx)
    side_walls(ctx)
    floor(ctx)
    pillars(ctx)
    dais(ctx)
    throne(ctx)
    candlesticks(ctx)
    flame(ctx, 124, 82, lamps[0])
    flame(ctx, 200, 81, lamps[1])
    lampada(ctx, lamp_c)
    door(ctx, door_open)
    return k.noise(c.rgba(), 3.0, 29)


# ---- People -----------------------------------------------------------------------------

COLOURS = k.Colours()


def tsar():
    return k.person(COLOURS, cell=(32, 60), scale=0.86, clothes="long_coat", hat="crown", hair="long",
                    beard="long", held="staff", girth=1.15,
                    materials=dict(skin=k.SKIN, hair=k.GREY_BEARD, coat=k.CRIMSON, trim=k.WHITE_FUR,
                                   legs=k.CRIMSON, boots=k.BOOT_RED, hat=k.GOLD, hat_trim=k.WHITE_FUR,
                                   held=k.GOLD, held_trim=k.GOLD))


def boyar(coat, fur, beard):
    return k.person(COLOURS, cell=(28, 52), scale=0.72, clothes="long_coat", hat="fur_hat", hair="long",
                    beard="long", girth=1.2,
                    materials=dict(skin=k.SKIN, hair=beard, coat=coat, trim=k.GOLD, legs=coat,
                                   boots=k.BOOT_RED, hat=fur, hat_trim=fur))


def guard():
    return k.person(COLOURS, cell=(28, 52), scale=0.93, clothes="kaftan", hat="helmet", hair="short",
                    beard="short",
                    materials=dict(skin=k.SKIN, hair=k.BROWN_HAIR, coat=k.RED, trim=k.GOLD, legs=k.BLUE,
                                   boots=k.BOOT_BLACK, hat=k.STEEL, hat_trim=k.GOLD,
                                   held=k.WOOD, held_trim=k.STEEL))


BOYARS = [  # figure, feet x, feet y, facing
    (boyar(k.GREEN, k.DARK_FUR, k.GREY_BEARD), 34, 128, "DR"),
    (boyar(k.BLUE, k.DARK_FUR, k.BROWN_HAIR), 52, 130, "DR"),
    (boyar(k.CRIMSON, k.DARK_FUR, k.BLACK_HAIR), 70, 131, "R"),
    (boyar(k.GREEN, k.DARK_FUR, k.GREY_BEARD), 86, 132, "DR"),
    (boyar(k.BLUE, k.DARK_FUR, k.BLACK_HAIR), 104, 133, "R"),
]
TSAR_FEET = (160, 113)


def person_rgba(fig, direction, action, f, n):
    return COLOURS.rgba(k.frame(fig, direction, action, f, n))


def rgb(c):
    return np.array([int(c[i:i + 2], 16) for i in (1, 3, 5)] + [255], np.uint8)


def tall_hat(cell, top_colour):
    """Puts a boyar's tall sable hat on the figure's head: a fur column widening
    upward, with a velvet crown showing at the top."""
    rows = np.where(cell[..., 3].any(axis=1))[0]
    if not len(rows):
        return cell
    top = rows[0]
    xs = np.where(cell[top:top + 3, :, 3].any(axis=0))[0]
    cx = int(round(xs.mean()))
    out = cell.copy()
    fur, fur_hi, fur_sh, line = rgb("#4a3020"), rgb("#7a5836"), rgb("#2e1c10"), rgb("#160c06")
    height = 7
    for i in range(height + 1):
        y = top + 3 - i
        half = 3 + (1 if i > height // 2 else 0)
        for x in range(cx - half, cx + half + 1):
            if 0 <= y < out.shape[0] and 0 <= x < out.shape[1]:
                edge = x in (cx - half, cx + half) or i == height
                shade = fur_hi if x < cx - 1 else (fur_sh if x > cx + 1 else fur)
                out[y, x] = line if edge else shade
    for x in range(cx - 2, cx + 3):  # the velvet crown
        y = top + 3 - height + 1
        if 0 <= y < out.shape[0]:
            out[y, x] = rgb(top_colour)
    return out


def halberd(cell, side, lift):
    """A halberd beside a standing guard: shaft, axe blade and spike, behind him."""
    out = cell.copy()
    h, w = out.shape[:2]
    x = w - 8 if side > 0 else 6
    wood, wood_sh = rgb("#8a6030"), rgb("#4a2e14")
    steel, steel_hi, line = rgb("#a8b4c0"), rgb("#eef2f6"), rgb("#2c323a")
    top = 1 + 0 - lift + 4
    for y in range(max(top, 0), h - 2 - lift):
        for dx, c in ((0, wood), (1, wood_sh)):
            if out[y, x + dx, 3] == 0:
                out[y, x + dx] = c
    # The blade: a crescent on the outer side, a spike on top.
    for dy in range(7):
        reach = [2, 3, 4, 4, 4, 3, 2][dy]
        y = top + 3 + dy
        for r in range(1, reach + 1):
            xx = x + 1 + r if side > 0 else x - r
            if 0 <= y < h and 0 <= xx < w and out[y, xx, 3] == 0:
                out[y, xx] = line if r == reach else (steel_hi if dy < 2 else steel)
    for y in range(max(top - 3, 0), top + 3):
        if out[y, x, 3] == 0 or y < top:
            out[y, x] = steel_hi if y < top else steel
    return out


def place(layer, cell, feet, fig):
    x = int(round(feet[0] - fig.feet[0]))
    y = int(round(feet[1] - fig.feet[1]))
    return k.over(layer, cell, x, y)


def boyars_layer(pose_a=0, pose_b=0):
    layer = np.zeros((H, W, 4), np.uint8)
    for i, (fig, fx, fy, d) in enumerate(BOYARS):
        if i == 1 and pose_a:
            cell = person_rgba(fig, d, "talk", 2, 4)
        elif i == 3 and pose_b:
            cell = person_rgba(fig, d, "bow", 1, 4)
        else:
            cell = person_rgba(fig, d, "stand", 0, 1)
        place(layer, tall_hat(cell, ("#a01c38", "#2e6a44", "#c89a2a", "#34509c", "#a01c38")[i]), (fx, fy), fig)
    return layer


def tsar_layer(pose):
    layer = np.zeros((H, W, 4), np.uint8)
    fig = tsar()
    cell = person_rgba(fig, "D", "talk", 2, 4) if pose else person_rgba(fig, "D", "stand", 0, 1)
    return place(layer, cell, TSAR_FEET, fig)


def compose(bg, *layers):
    out = bg.copy()
    for layer in layers:
        k.over(out, layer)
    return out


def main(argv):
    R = scene_manifest.layer_rects(scene_manifest.scene_manifest("RES04.VOL", "SZ29.SZN"))
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    bg = background()
    boyars = boyars_layer()
    full = compose(bg, boyars, tsar_layer(0))
    k.save(os.path.join(out, "f0.png"), full)
    k.save(os.path.join(out, "f1.png"), k.crop(full, *R["floor"]))
    k.save(os.path.join(out, "f2.png"), k.crop(full, *R["leftWall"]))
    k.save(os.path.join(out, "wr.png"), k.crop(full, *R["rightWall"]))
    k.save(os.path.join(out, "throne.png"), k.crop(bg, *R["throne"]))
    k.save(os.path.join(out, "tsar.png"), k.stack([k.crop(tsar_layer(p), *R["tsar"]) for p in (0, 1)]))
    k.save(os.path.join(out, "lampl.png"), k.stack([k.crop(background(lamps=(p, 0)), *R["lampLeft"]) for p in range(5)]))
    k.save(os.path.join(out, "lampr.png"), k.stack([k.crop(background(lamps=(0, p)), *R["lampRight"]) for p in range(5)]))
    k.save(os.path.join(out, "boyars.png"), k.crop(boyars, *R["boyars"]))
    k.save(os.path.join(out, "door.png"), k.stack([k.crop(background(door_open=o), *R["door"]) for o in (0, 1)]))
    k.save(os.path.join(out, "deta.png"), k.stack([k.crop(compose(bg, boyars_layer(pose_a=p)), *R["detailA"]) for p in (0, 1)]))
    k.save(os.path.join(out, "detb.png"), k.stack([k.crop(compose(bg, boyars_layer(pose_b=p)), *R["detailB"]) for p in (0, 1)]))
    k.save(os.path.join(out, "detc.png"), k.stack([k.crop(background(lamp_c=p), *R["detailC"]) for p in (0, 1)]))
    k.save(os.path.join(out, "banl.png"), k.crop(full, *R["bannerLeft"]))
    k.save(os.path.join(out, "banr.png"), k.crop(full, *R["bannerRight"]))
    k.save(os.path.join(out, "pill.png"), k.crop(full, *R["pillarLeft"]))
    k.save(os.path.join(out, "pilr.png"), k.crop(full, *R["pillarRight"]))
    # The guards: frame 0 standing, 1 and 2 the halberd's stamp.
    g = guard()
    for name, d in (("GR", "DR"), ("GL", "DL")):
        side = 1 if name == "GR" else -1
        stand = person_rgba(g, d, "stand", 0, 1)
        frames = [halberd(stand, side, 0), halberd(stand, side, 4), halberd(stand, side, 1)]
        k.save(os.path.join(out, name + ".png"), k.strip(frames))
    if "--preview" in argv:
        from PIL import Image
        prev = full.copy()
        for name, x in (("GR", 120), ("GL", 204)):
            side = 1 if name == "GR" else -1
            k.over(prev, halberd(person_rgba(g, "DR" if side > 0 else "DL", "stand", 0, 1), side, 0), x, 166)
        Image.fromarray(k.opaque(prev)).resize((960, 720), Image.NEAREST).save(argv[argv.index("--preview") + 1])


if __name__ == "__main__":
    main(sys.argv)
