"""The people of the scenes around the palace, from the figure generator: the
priest of the cathedral with his censer, the pretty maid of the backyard, the
two matrons on their bench and the two girls on the swing of the courtyard, and
the old stableman with his pitchfork. Each is a Figure with colours of its own
(ending_kit's ramps), rendered into RGBA cells; the things they hold that the
generator does not know (a censer, a pitchfork, linen) are drawn on the cells,
placed by the figure's own hand."""
import math

import numpy as np
from PIL import Image, ImageDraw

import ending_kit as ek
import figure

COLOURS = ek.Colours()

_build = figure.Rig.build


def _build_with_sleeves(rig):
    """A figure may wear its shirt's material on its arms (fig.sleeves)."""
    parts = _build(rig)
    sleeves = getattr(rig.fig, "sleeves", None)
    if sleeves:
        for part in parts:
            if part["name"] in ("upperL", "upperR", "foreL", "foreR"):
                part["mat"] = sleeves
    return parts


figure.Rig.build = _build_with_sleeves


def rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5)) + (255,)


# ---- Rig helpers ------------------------------------------------------------------

def pose(action, f, n):
    return figure.pose_for(action, f, n)


def cell(fig, direction, p):
    """The RGBA cell of one frame."""
    return COLOURS.rgba(figure.render_frame(fig, direction, p))


def hand(fig, direction, p, side="R"):
    """Where the figure's hand is in its cell for a frame: (x, y)."""
    cam = figure.Camera(fig)
    rig = figure.Rig(fig, figure.YAW[direction], p)
    rig.build()
    x, y, _ = cam.project(rig.W(getattr(rig, "hand" + side)))
    return x, y


def draw(img):
    return ImageDraw.Draw(img)


def to_image(rgba):
    return Image.fromarray(rgba, "RGBA")


def to_array(img):
    return np.array(img)


def behind(rgba, img_under):
    """Puts the figure's pixels over a picture of things behind it."""
    under = np.array(img_under)
    mask = rgba[..., 3] > 0
    under[mask] = rgba[mask]
    return under


def clear_like(rgba):
    return Image.new("RGBA", (rgba.shape[1], rgba.shape[0]), (0, 0, 0, 0))


# ---- The priest -----------------------------------------------------------------------

PRIEST_CELL = (40, 56)
BLACK_ROBE = ("#5a5262", "#35303c", "#201c26", "#0a080c")
PRIEST_SKIN = ("#f0c8a4", "#d4a07c", "#a87454", "#5a3422")


def priest():
    return ek.person(COLOURS, cell=PRIEST_CELL, scale=0.95, clothes="dress", hat="fur_hat", hair="long",
                     beard="long", belt=False, girth=1.12,
                     materials=dict(skin=PRIEST_SKIN, hair=ek.GREY_BEARD, coat=BLACK_ROBE, trim=BLACK_ROBE,
                                    legs=BLACK_ROBE, boots=ek.BOOT_BLACK, hat=BLACK_ROBE, hat_trim=BLACK_ROBE),
                     outline="#08060a")


def pectoral_cross(rgba, fig, direction):
    """A gold cross on a chain at his chest, found from where his beard ends."""
    img = to_image(rgba)
    d = draw(img)
    # The chest: below the head, at the middle of the body's columns.
    cols = np.where(rgba[..., 3].any(axis=0))[0]
    cx = int(round(fig.feet[0])) + (1 if direction == "DR" else -1 if direction == "DL" else 0)
    y = int(fig.feet[1] - 30)
    gold, dark = rgb("#f4d060"), rgb("#7a5010")
    d.line([(cx, y - 2), (cx, y + 3)], fill=gold)
    d.line([(cx - 1, y), (cx + 1, y)], fill=gold)
    d.point([(cx + 1, y + 1), (cx + 1, y + 3)], fill=dark)
    return to_array(img)


def censer(rgba, hx, hy, angle, smoke=0):
    """The censer on its chains from the hand at (hx, hy), swung by `angle`
    (radians from hanging straight down, positive forward to the viewer's right)."""
    img = to_image(rgba)
    d = draw(img)
    length = 9.0
    cx = hx + math.sin(angle) * length
    cy = hy + math.cos(angle) * length
    chain, gold, gold_hi, gold_sh, line = rgb("#c89a40"), rgb("#e8b840"), rgb("#fff0a0"), rgb("#8a5a14"), rgb("#3a2208")
    d.line([(hx, hy + 1), (cx, cy - 2)], fill=chain)
    d.line([(hx + 1, hy + 1), (cx + 1, cy - 2)], fill=gold_sh)
    x, y = int(round(cx)), int(round(cy))
    d.ellipse([x - 2, y - 1, x + 2, y + 3], fill=gold, outline=line)
    d.point([(x - 1, y), (x, y)], fill=gold_hi)
    d.point([(x + 1, y + 2)], fill=gold_sh)
    d.line([(x - 1, y - 2), (x + 1, y - 2)], fill=gold_sh)
    if smoke:
        grey, pale = rgb("#b8b4c0"), rgb("#e8e4ee")
        for k in range(smoke):
            sx = x + (-1, 1, 0, -1)[k % 4] - (2 if angle > 0.2 else 0)
            d.point([(sx, y - 3 - 2 * k)], fill=pale if k % 2 else grey)
    return to_array(img)


# Frames of set 8: standing with the censer at rest, the swing (three frames), and
# the sign of the cross (two frames).
PRIEST_FRAMES = [("stand", 0, 1, 0.05, 1), ("reach", 1, 6, 0.55, 2), ("reach", 2, 6, 1.0, 3),
                 ("reach", 1, 6, -0.35, 2), ("talk", 2, 5, None, 0), ("talk", 1, 5, None, 0)]


def priest_strip(direction="DR"):
    fig = priest()
    frames = []
    for action, f, n, angle, smoke in PRIEST_FRAMES:
        p = pose(action, f, n)
        c = pectoral_cross(cell(fig, direction, p), fig, direction)
        if angle is not None:
            hx, hy = hand(fig, direction, p)
            c = censer(c, hx, hy, angle, smoke)
        else:
            # crossing himself: the censer hangs from the other hand
            hx, hy = hand(fig, direction, p, "L")
            c = censer(c, hx, hy, 0.0, 0)
        frames.append(c)
    return frames


# ---- The pretty maid of the backyard ------------------------------------------------------

MAID_CELL = (28, 54)
SKY_SARAFAN = ("#a8d0f0", "#5a90d0", "#34609c", "#142848")
MAID_SHIRT = ("#ffffff", "#e8e4ec", "#b8b0c4", "#5a5068")
CHESTNUT = ("#b06a3a", "#7a4220", "#52280e", "#2a1206")
PEARL = ("#ffffff", "#f0e8f0", "#c8b8d0", "#6a5a78")
KOKOSHNIK_RED = ("#f07060", "#c8302a", "#8a1818", "#400808")
RED_SHOES = ("#b04a3a", "#803024", "#561a14", "#2a0a08")


def maid():
    fig = ek.person(COLOURS, cell=MAID_CELL, scale=0.86, clothes="dress", hat="crown", hair="braid",
                    belt=False, girth=0.98,
                    materials=dict(skin=("#fbe0c8", "#eebc98", "#c88c6c", "#6a3a2a"), hair=CHESTNUT,
                                   coat=SKY_SARAFAN, trim=MAID_SHIRT, legs=MAID_SHIRT, boots=RED_SHOES,
                                   hat=KOKOSHNIK_RED, hat_trim=PEARL),
                    outline="#1a1020")
    fig.sleeves = "trim"      # a sarafan without sleeves over a white shirt
    return fig


def blush(rgba):
    """Rosy cheeks under the eyes (the eyes are the darkest pixels of the face)."""
    out = rgba.copy()
    eye = np.array(rgb("#1c1410")[:3])
    ys, xs = np.nonzero(np.all(rgba[..., :3] == eye, axis=2) & (rgba[..., 3] > 0))
    for y, x in zip(ys, xs):
        if y + 2 < out.shape[0] and out[y + 2, x, 3] and not np.all(out[y + 2, x, :3] == eye):
            out[y + 2, x] = rgb("#f08080")
    return out


MAID_SETS = [("GIU", "U", 7), ("GIR", "R", 9), ("GID", "D", 7), ("GIL", "L", 9)]


def maid_walk(direction, frames):
    fig = maid()
    return [blush(cell(fig, direction, pose("walk", f, frames))) for f in range(frames)]


def maid_actions():
    """Set 8: smiling at the viewer, then reaching up to the line (three frames)."""
    fig = maid()
    return [blush(cell(fig, "DR", pose("stand", 0, 1))),
            cell(fig, "UR", pose("reach", 1, 4)),
            cell(fig, "UR", pose("reach", 2, 5)),
            cell(fig, "UR", pose("reach", 1, 4))]


# ---- The stableman ------------------------------------------------------------------------

STABLEMAN_CELL = (44, 56)
GREEN_SHIRT = ("#a8c080", "#6e8a4a", "#4a6030", "#1e2a12")
BLUE_TROUSERS = ("#7a8ab0", "#4a5a80", "#30385a", "#141a2a")
BAST = ("#d8c088", "#b09058", "#7a6030", "#3a2c14")


def stableman():
    return ek.person(COLOURS, cell=STABLEMAN_CELL, scale=0.92, clothes="tunic", hat=None, hair="bald",
                     beard="long", girth=1.1,
                     materials=dict(skin=("#f0c0a0", "#d09474", "#a06848", "#4a2a1a"), hair=ek.GREY_BEARD,
                                    coat=GREEN_SHIRT, trim=("#e05a40", "#b03a28", "#7a2018", "#3a0c08"),
                                    legs=BLUE_TROUSERS, boots=BAST),
                     outline="#140c08")


def pitchfork(rgba, hx, hy, angle, hay=False):
    """A wooden pitchfork held at (hx, hy): the shaft through the hand at `angle`
    (radians from straight up, positive leaning to the viewer's left), three iron
    tines at the far end, a wisp of hay on them when tossing."""
    img = to_image(rgba)
    d = draw(img)
    wood, wood_sh, iron, line_c = rgb("#c89a5a"), rgb("#7a5430"), rgb("#a8b0bc"), rgb("#2a2a30")
    ux, uy = -math.sin(angle), -math.cos(angle)
    top = (hx + ux * 15, hy + uy * 15)
    butt = (hx - ux * 9, hy - uy * 9)
    d.line([butt, top], fill=wood_sh, width=1)
    d.line([(butt[0] + 0.6, butt[1]), (top[0] + 0.6, top[1])], fill=wood)
    px, py = -uy, ux           # across the shaft
    for k in (-1, 0, 1):
        base = (top[0] + px * k * 1.6, top[1] + py * k * 1.6)
        tip = (base[0] + ux * 5, base[1] + uy * 5)
        d.line([base, tip], fill=iron)
        d.point([tip], fill=line_c)
    d.line([(top[0] - px * 1.8, top[1] - py * 1.8), (top[0] + px * 1.8, top[1] + py * 1.8)], fill=line_c)
    if hay:
        straw, straw_hi = rgb("#d8b050"), rgb("#f4dc88")
        cx, cy = top[0] + ux * 4, top[1] + uy * 4
        d.ellipse([cx - 4, cy - 2.5, cx + 4, cy + 2.5], fill=straw, outline=rgb("#8a6a28"))
        d.point([(cx - 1, cy - 1), (cx + 2, cy)], fill=straw_hi)
    # the hand over the shaft again
    out = to_array(img)
    return out


# Set 8: holding the fork upright, then one forkful: tines down in the hay,
# lifting, tossing.
STABLEMAN_FRAMES = [("stand", 0, 1, -0.12, False), ("reach", 1, 4, 2.3, False), ("reach", 2, 5, 0.95, True),
                    ("reach", 1, 4, 0.5, True)]


def stableman_strip(direction="DL"):
    fig = stableman()
    frames = []
    for action, f, n, angle, hay in STABLEMAN_FRAMES:
        p = pose(action, f, n)
        c = cell(fig, direction, p)
        hx, hy = hand(fig, direction, p)
        if action == "stand":      # held upright before him
            frames.append(pitchfork(c, hx, hy + 2, angle, hay))
        else:                      # swung out beside him: the body hides the shaft's end
            frames.append(behind(c, to_image(pitchfork(np.zeros_like(c), hx, hy, angle, hay))))
    return frames


# ---- The matrons of the courtyard -----------------------------------------------------------

MATRON_CELL = (32, 56)
MATRONS_CELL = (60, 46)       # the two of them on their bench
PLUM_SARAFAN = ("#c070a0", "#8a3a6e", "#5e2048", "#2a0a20")
MUSTARD_SARAFAN = ("#f0c860", "#c8902a", "#8a5e18", "#3a2808")
BLOUSE = ("#fff8f0", "#ece0d4", "#c0b0a4", "#5a4a44")
HEADDRESS_GREEN = ("#80c090", "#3a8a5a", "#245a3a", "#0e2a18")
HEADDRESS_BLUE = ("#90a8e8", "#4a64c0", "#2e3e86", "#101a40")
GOLD_BRAID = ("#fff0a0", "#e8c040", "#b08418", "#5a3e08")


def matron(sarafan, headdress):
    fig = ek.person(COLOURS, cell=MATRON_CELL, scale=0.9, clothes="dress", hat="kokoshnik", hair="short",
                    belt=False, girth=1.42,
                    materials=dict(skin=("#f8d0b0", "#e0a886", "#b87a5c", "#5a3424"), hair=ek.BROWN_HAIR,
                                   coat=sarafan, trim=BLOUSE, legs=BLOUSE, boots=ek.BOOT_BLACK,
                                   hat=headdress, hat_trim=GOLD_BRAID),
                    outline="#1a1014")
    fig.sleeves = "trim"
    return fig


def seated(rgba, seat_drop=0.36):
    """A standing figure sat down: the body from the head to the hips stays as it
    is, the skirt below is folded over the knees into a short lap (squashed to
    `seat_drop` of its height and widened a little), boots showing at its hem."""
    alpha = rgba[..., 3] > 0
    rows = np.where(alpha.any(axis=1))[0]
    top, bottom = rows[0], rows[-1]
    hips = top + int(round((bottom - top) * 0.5))
    upper = rgba[top:hips]
    lower = rgba[hips:bottom + 1]
    h = max(3, int(round(lower.shape[0] * seat_drop)))
    w = lower.shape[1]
    lap = np.array(Image.fromarray(lower, "RGBA").resize((w, h), Image.NEAREST))
    out = np.zeros_like(rgba)
    height = upper.shape[0] + h
    y0 = rgba.shape[0] - height
    out[y0:y0 + upper.shape[0]] = upper
    out[y0 + upper.shape[0]:y0 + height] = lap
    return out


def matrons_frames():
    """Set 8: two stout matrons side by side, the one at the left turned to her
    friend, the other to the viewer; four frames of gossip (the left one talks
    with her hands, then the right one, then both sigh)."""
    left, right = matron(PLUM_SARAFAN, HEADDRESS_GREEN), matron(MUSTARD_SARAFAN, HEADDRESS_BLUE)
    poses = [(("stand", 0, 1), ("stand", 0, 1)), (("talk", 1, 5), ("stand", 0, 1)),
             (("talk", 2, 5), ("stand", 0, 1)), (("stand", 0, 1), ("talk", 2, 5))]
    frames = []
    for lp, rp in poses:
        canvas = np.zeros((MATRONS_CELL[1], MATRONS_CELL[0], 4), np.uint8)
        for fig, direction, p, x in ((right, "DL", rp, 26), (left, "DR", lp, 2)):
            sat = seated(cell(fig, direction, pose(*p)))
            h = sat.shape[0]
            y = MATRONS_CELL[1] - h
            region = canvas[max(0, y):y + h, x:x + sat.shape[1]]
            src = sat[max(0, -y):, :region.shape[1]]
            mask = src[..., 3] > 0
            region[mask] = src[mask]
        frames.append(canvas)
    return frames


# ---- The girls on the swing ------------------------------------------------------------------

GIRL_CELL = (24, 50)
ROSE_SARAFAN = ("#f8a0b8", "#e05a80", "#a8305a", "#4a1028")
SUN_SARAFAN = ("#fff0a0", "#f0c040", "#b88a18", "#4a3808")
FLAX = ("#f8e8b0", "#e0c078", "#b08a48", "#5a4020")
RIBBON_BLUE = ("#a0c8f8", "#4a8ad8", "#2a5aa0", "#0e2448")


def swing_girl(sarafan, hair, ribbon):
    fig = ek.person(COLOURS, cell=GIRL_CELL, scale=0.74, clothes="dress", hat="crown", hair="braid",
                    belt=False, girth=0.92,
                    materials=dict(skin=("#fbe0c8", "#eebc98", "#c88c6c", "#6a3a2a"), hair=hair,
                                   coat=sarafan, trim=MAID_SHIRT, legs=MAID_SHIRT, boots=RED_SHOES,
                                   hat=ribbon, hat_trim=PEARL),
                    outline="#1a1020")
    fig.sleeves = "trim"
    return fig


def swing_girls():
    """The two girls standing face to face on the swing's board, holding the
    ropes: (the left girl's cell, the right girl's cell), each reaching up."""
    left = swing_girl(ROSE_SARAFAN, FLAX, RIBBON_BLUE)
    right = swing_girl(SUN_SARAFAN, CHESTNUT, KOKOSHNIK_RED)
    p = pose("reach", 1, 4)
    return blush(cell(left, "R", p)), blush(cell(right, "L", p))
