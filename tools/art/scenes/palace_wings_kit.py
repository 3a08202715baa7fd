"""What the palace's two wings (SZ17, the painted gallery; SZ18, the arcade round
the court) share: the nine carved doors along the back wall at the same places,
the balustrade at the front with the stairhead going down to the square, the
floor, and the two guards of each wing's posts (a patrolling guard who walks the
gallery, a guard at the stair-head) with their poleaxes. Each wing paints these
in its own colours and its own architecture around them, so the twins share
their structure without looking alike.

    scheme = WingScheme(...)
    doors(ctx, scheme, open_doors={2})      # the nine doors, door 2 open
    layer = balustrade(scheme)              # RGBA, the near layer
"""
import math
import random
from dataclasses import dataclass, field

import numpy as np

import ending_kit as ek
import palace_figures_kit as pf
import palace_inner_kit as pk
from palace_figures_kit import Pose
from palace_inner_kit import fill, poly, stroke, vgrad

WALL_BASE = 155          # where the back wall meets the floor
DOOR_TOP = 98            # the top of a door's opening
DOOR_W = 18
STAIR_GAP = (130, 202)   # the stairhead's opening in the balustrade
RAIL_Y = 204             # the balustrade's handrail
ROOM = pk.Room(back=(-40, 10, 360, WALL_BASE), vp=(160, 120))


def door_x(n):
    """The centre of door n (1..9), where the hero stands to use it."""
    return 22 + 32 * (n - 1)


def door_rect(n):
    """The layer rectangle of door n: the portal and the threshold."""
    return (door_x(n) - 14, DOOR_TOP - 12, 28, WALL_BASE - DOOR_TOP + 14)


@dataclass
class WingScheme:
    door: dict                      # carved_door's scheme
    rail: str                       # the balustrade's colour
    rail_dark: str
    rail_paint: str                 # its painted ornament
    floor: str                      # the floor's base
    floor_kind: str = "planks"      # planks or tiles
    tiles: tuple = ()
    runner: str = None              # a carpet along the gallery
    stair: str = "#a89880"
    guard_coat: tuple = ek.RED
    guard_trim: tuple = ek.GOLD
    guard_legs: tuple = ek.BLUE
    guard_hat: tuple = ek.STEEL
    sergeant_coat: tuple = ek.CRIMSON
    sergeant_fur: tuple = ek.DARK_FUR
    panels: tuple = ()              # the doors' panel colours, in turn


# ---- The doors --------------------------------------------------------------------

def doors(ctx, scheme, open_doors=(), lit=1.0):
    for n in range(1, 10):
        x = door_x(n)
        look = dict(scheme.door)
        if scheme.panels:
            look["panel"] = scheme.panels[(n - 1) % len(scheme.panels)]
        pk.carved_door(ctx, x - DOOR_W / 2, DOOR_TOP, DOOR_W, WALL_BASE - DOOR_TOP, look, n in open_doors,
                       seed=70 + n, lit=lit)


def door_frames(paint, rect, door_numbers, n):
    """The frames of door n's layer: shut, and open when it opens at all;
    paint(open_doors) paints the whole wing."""
    frames = [pk.cut(paint(()), rect)]
    if n in door_numbers:
        frames.append(pk.cut(paint((n,)), rect))
    return pk.stack(frames)


# ---- The floor and the stairhead -------------------------------------------------------

def floor(ctx, scheme):
    if scheme.floor_kind == "tiles":
        pk.tile_floor(ctx, ROOM, scheme.tiles, seed=81, cols=18)
    else:
        pk.plank_floor(ctx, ROOM, scheme.floor, seed=81, boards=30)
    if scheme.runner:
        # a long carpet down the gallery, with a border
        y0, y1 = 168, 190
        ctx.rectangle(0, y0, 320, y1 - y0)
        pk.fill_pattern(ctx, pk.texture(scheme.runner, "cloth", 82, strength=0.9))
        for y in (y0 + 2, y1 - 4):
            ctx.rectangle(0, y, 320, 2)
            fill(ctx, "#e8c060", 0.85)
        for x in range(6, 320, 16):
            pk.flower(ctx, x, (y0 + y1) / 2, 3.2, "#e8c060", "#2a4a7a")
        ctx.rectangle(0, y0, 320, y1 - y0)
        pk.shade_path(ctx, 0, y0, 0, y1, [(0, "#000000", 0.15), (1, "#000000", 0.05)])


def stairhead(ctx, scheme):
    """The top of the stairs going down toward the square, seen through the gap in
    the balustrade: the first steps, then darkness and light from below."""
    x0, x1 = STAIR_GAP
    top = RAIL_Y + 6
    ctx.rectangle(x0, top, x1 - x0, 240 - top)
    vgrad(ctx, 0, top, 0, 240, [(0, pk.shade(scheme.stair, -0.2)), (1, "#1a120c")])
    for k in range(5):
        y = top + 5 + k * 6
        ctx.rectangle(x0, y, x1 - x0, 1.6)
        fill(ctx, pk.shade(scheme.stair, 0.25 - 0.12 * k))
        ctx.rectangle(x0, y + 1.6, x1 - x0, 4.4)
        fill(ctx, pk.shade(scheme.stair, -0.35 - 0.1 * k))


def balustrade(scheme):
    """The near layer: the balustrade along the front with the stairhead's newel
    posts; transparent elsewhere."""
    c = pk.Canvas(320, 240)
    ctx = c.ctx
    x0, x1 = STAIR_GAP
    for a, b in ((-2, x0), (x1, 322)):
        # the solid parapet below the balusters
        ctx.rectangle(a, RAIL_Y + 26, b - a, 240 - RAIL_Y - 26)
        pk.fill_pattern(ctx, pk.texture(scheme.rail_dark, "stone", 91, strength=0.7))
        # turned balusters
        for x in np.arange(a + 4, b - 2, 7.0):
            ctx.move_to(x - 1.6, RAIL_Y + 26)
            ctx.curve_to(x - 3.2, RAIL_Y + 18, x - 0.6, RAIL_Y + 12, x - 1.4, RAIL_Y + 5)
            ctx.line_to(x + 1.4, RAIL_Y + 5)
            ctx.curve_to(x + 0.6, RAIL_Y + 12, x + 3.2, RAIL_Y + 18, x + 1.6, RAIL_Y + 26)
            ctx.close_path()
            vgrad(ctx, x - 3, 0, x + 3, 0, [(0, pk.shade(scheme.rail, 0.35)), (0.45, scheme.rail),
                                             (1, pk.shade(scheme.rail, -0.5))])
        # the handrail
        ctx.rectangle(a, RAIL_Y, b - a, 5)
        vgrad(ctx, 0, RAIL_Y, 0, RAIL_Y + 5, [(0, pk.shade(scheme.rail, 0.4)), (0.5, scheme.rail),
                                                  (1, pk.shade(scheme.rail, -0.5))])
        ctx.rectangle(a, RAIL_Y + 26, b - a, 3)
        fill(ctx, pk.shade(scheme.rail, -0.2))
        # painted ornament on the parapet
        pk.ornament_band(ctx, a, b, RAIL_Y + 30, 7, scheme.rail_dark, scheme.rail_paint, "#f0d060", step=14)
    # newel posts at the stairhead, with carved caps
    for x in (x0 - 5, x1 - 1):
        ctx.rectangle(x, RAIL_Y - 8, 7, 240 - RAIL_Y + 8)
        vgrad(ctx, x, 0, x + 7, 0, [(0, pk.shade(scheme.rail, 0.4)), (0.5, scheme.rail), (1, pk.shade(scheme.rail, -0.5))])
        ctx.arc(x + 3.5, RAIL_Y - 11, 4, 0, 2 * math.pi)
        pk.rgrad(ctx, x + 2, RAIL_Y - 13, 5, [(0, "#fff4c0"), (0.5, scheme.rail_paint), (1, pk.shade(scheme.rail_paint, -0.5))])
        for y in range(int(RAIL_Y), 240, 8):
            ctx.rectangle(x, y, 7, 1.2)
            fill(ctx, pk.shade(scheme.rail, -0.4))
    img = c.rgba()
    # its foot in shadow
    sh = pk.Canvas(320, 240)
    sh.ctx.rectangle(0, RAIL_Y, 320, 240 - RAIL_Y)
    vgrad(sh.ctx, 0, RAIL_Y, 0, 240, [(0, "#000000", 0.0), (1, "#000000", 0.35)])
    s = sh.rgba()
    s[..., 3] = np.minimum(s[..., 3], img[..., 3])
    pk.over(img, s)
    return img


# ---- The guards -------------------------------------------------------------------------

def patrol_guard(cast, scheme):
    """The patrolling guard: kaftan, pointed helmet, poleaxe, short beard."""
    return cast.person(clothes="kaftan", hat="helmet", hair="short", beard="short", held="poleaxe",
                       materials=dict(skin=ek.SKIN, hair=ek.BROWN_HAIR, coat=scheme.guard_coat, trim=scheme.guard_trim,
                                      legs=scheme.guard_legs, boots=ek.BOOT_BLACK, hat=scheme.guard_hat,
                                      hat_trim=scheme.guard_trim, held=ek.WOOD, held_trim=ek.STEEL))


def stair_guard(cast, scheme):
    """The guard at the stair-head: a stout sergeant in a long coat and a fur cap,
    a long black beard, his poleaxe grounded beside him."""
    return cast.person(cell=(32, 56), clothes="long_coat", hat="fur_hat", hair="long", beard="long", held="poleaxe",
                       girth=1.25,
                       materials=dict(skin=ek.SKIN_DARK, hair=ek.BLACK_HAIR, coat=scheme.sergeant_coat,
                                      trim=scheme.guard_trim, legs=scheme.sergeant_coat, boots=ek.BOOT_RED,
                                      hat=scheme.sergeant_fur, hat_trim=scheme.sergeant_fur, held=ek.WOOD,
                                      held_trim=ek.STEEL))


PATROL_SETS = (("U", 9), ("R", 9), ("D", 9), ("L", 9))


def patrol_sets(cast, fig, prefix="GA"):
    """The patrol's four walking sets, named prefix + U, R, D, L."""
    return {prefix + d: cast.walk_set(fig, d, n) for d, n in PATROL_SETS}


def stair_guard_poses(cast, fig):
    """His set 8: 0 and 1 at ease (looking about), 2 wary (turned to the hero,
    hand on the poleaxe), 3 angry (the poleaxe levelled), 4 calling the guard."""
    return pk.strip([
        cast.still(fig, "DL"),
        cast.still(fig, "D"),
        cast.still(fig, "L", Pose(talk=0.6)),
        cast.still(fig, "L", Pose(hold_up=1.0)),
        cast.still(fig, "DL", Pose(reach=1.0, talk=1.0)),
    ])


def guard_shadow(rgba, feet, w=9):
    def shape(ctx):
        ctx.save()
        ctx.translate(*feet)
        ctx.scale(1.0, 0.3)
        ctx.arc(0, 0, w, 0, 2 * math.pi)
        ctx.restore()
    return pk.soft_shadow(rgba, shape, 1.5, 0.4)
