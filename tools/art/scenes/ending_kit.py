"""Shared painting helpers of the palace scenes (the Tsar's hall, the wedding, the
punishment yard): a cairo canvas that hands back RGBA arrays, painted-wall
ornaments, perspective floors, and the figure generator's characters turned into
RGBA cells with their own flat colours."""
import math
import random

import cairo
import numpy as np
from PIL import Image

import figure
from palette import BASE
from pixelkit import Ramp


# ---- Canvas ---------------------------------------------------------------------

class Canvas:
    """A cairo surface of w x h pixels; ctx draws, rgba() reads it back."""

    def __init__(self, w, h, antialias=True):
        self.w, self.h = w, h
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
        self.ctx = cairo.Context(self.surface)
        if not antialias:
            self.ctx.set_antialias(cairo.ANTIALIAS_NONE)

    def rgba(self):
        self.surface.flush()
        buf = np.frombuffer(self.surface.get_data(), np.uint8).reshape(self.h, self.surface.get_stride() // 4, 4)
        bgra = buf[:, :self.w, :].astype(np.float32)
        a = bgra[..., 3:4]
        rgb = np.where(a > 0, bgra[..., 2::-1] * 255.0 / np.maximum(a, 1), 0)
        out = np.concatenate([np.clip(rgb, 0, 255), a], axis=2).astype(np.uint8)
        return out


def hexrgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def fill(ctx, colour, alpha=1.0):
    r, g, b = hexrgb(colour)
    ctx.set_source_rgba(r, g, b, alpha)
    ctx.fill()


def stroke(ctx, colour, width=1.0, alpha=1.0):
    r, g, b = hexrgb(colour)
    ctx.set_source_rgba(r, g, b, alpha)
    ctx.set_line_width(width)
    ctx.stroke()


def vgrad(ctx, x0, y0, x1, y1, stops):
    """Fills the current path with a gradient from (x0, y0) to (x1, y1)."""
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for off, colour, *a in stops:
        r, gg, b = hexrgb(colour)
        g.add_color_stop_rgba(off, r, gg, b, a[0] if a else 1.0)
    ctx.set_source(g)
    ctx.fill()


def rgrad(ctx, cx, cy, r, stops):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    for off, colour, *a in stops:
        rr, gg, b = hexrgb(colour)
        g.add_color_stop_rgba(off, rr, gg, b, a[0] if a else 1.0)
    ctx.set_source(g)
    ctx.fill()


def poly(ctx, pts):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def arch(ctx, x, y, w, h, rise=None):
    """An arch opening: sides from the bottom (y + h) up to y + rise, a round top."""
    rise = w / 2 if rise is None else rise
    ctx.move_to(x, y + h)
    ctx.line_to(x, y + rise)
    ctx.curve_to(x, y + rise * 0.2, x + w * 0.2, y, x + w / 2, y)
    ctx.curve_to(x + w * 0.8, y, x + w, y + rise * 0.2, x + w, y + rise)
    ctx.line_to(x + w, y + h)
    ctx.close_path()


def flower(ctx, cx, cy, r, petal, centre):
    """A painted five-petal flower, as on palace vaults."""
    for k in range(5):
        a = k * 2 * math.pi / 5 - math.pi / 2
        ctx.arc(cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55, r * 0.45, 0, 2 * math.pi)
        fill(ctx, petal)
    ctx.arc(cx, cy, r * 0.3, 0, 2 * math.pi)
    fill(ctx, centre)


def vine(ctx, x0, y0, x1, y1, colour, seed, leaf):
    """A curling painted vine between two points, with leaves."""
    rnd = random.Random(seed)
    n = 6
    pts = [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n + (rnd.random() - 0.5) * 4) for i in range(n + 1)]
    ctx.move_to(*pts[0])
    for i in range(1, len(pts)):
        px, py = pts[i - 1]
        x, y = pts[i]
        ctx.curve_to(px + (x - px) / 2, py - 3, px + (x - px) / 2, y + 3, x, y)
    stroke(ctx, colour, 0.9)
    for x, y in pts[1:-1]:
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(rnd.random() * 3)
        ctx.scale(2.2, 1.0)
        ctx.arc(0, 0, 1.2, 0, 2 * math.pi)
        ctx.restore()
        fill(ctx, leaf)


def noise(rgba, amount, seed, mask=None):
    """Painterly grain: a little random light and dark in the colour."""
    rng = np.random.default_rng(seed)
    n = rng.normal(0, amount, rgba.shape[:2])[..., None]
    out = rgba.copy().astype(np.float32)
    out[..., :3] = np.clip(out[..., :3] + n, 0, 255)
    if mask is not None:
        out[~mask] = rgba[~mask]
    return out.astype(np.uint8)


def over(dst, src, x=0, y=0):
    """Alpha-composites src onto dst at (x, y) (both RGBA uint8); returns dst."""
    h, w = src.shape[:2]
    x0, y0 = max(x, 0), max(y, 0)
    x1, y1 = min(x + w, dst.shape[1]), min(y + h, dst.shape[0])
    if x1 <= x0 or y1 <= y0:
        return dst
    s = src[y0 - y:y1 - y, x0 - x:x1 - x].astype(np.float32)
    d = dst[y0:y1, x0:x1].astype(np.float32)
    a = s[..., 3:4] / 255.0
    d[..., :3] = s[..., :3] * a + d[..., :3] * (1 - a)
    d[..., 3:4] = np.maximum(d[..., 3:4], s[..., 3:4])
    dst[y0:y1, x0:x1] = d.astype(np.uint8)
    return dst


def crop(rgba, x, y, w, h):
    return rgba[y:y + h, x:x + w].copy()


def opaque(rgba):
    """Every pixel fully opaque or fully clear (the game has no half-transparency)."""
    out = rgba.copy()
    out[..., 3] = np.where(rgba[..., 3] >= 128, 255, 0)
    out[out[..., 3] == 0] = 0
    return out


def save(path, rgba):
    Image.fromarray(opaque(rgba), "RGBA").save(path)


def stack(frames):
    """Frames one under another: the layout of a picture with several frames."""
    return np.concatenate(frames, axis=0)


def strip(frames):
    """Frames side by side: the layout of a sprite strip."""
    return np.concatenate(frames, axis=1)


# ---- Characters ----------------------------------------------------------------------

class Colours:
    """Local palette indices for figure ramps, turned back into RGB afterwards."""

    def __init__(self):
        self.table = {0: (0, 0, 0)}

    def index(self, colour):
        rgb = tuple(int(v * 255) for v in hexrgb(colour))
        for i, c in self.table.items():
            if i and c == rgb:
                return i
        i = len(self.table)
        self.table[i] = rgb
        return i

    def ramp(self, hi, mid, sh, line):
        return Ramp(self.index(hi), self.index(mid), self.index(sh), self.index(line))

    def rgba(self, indices):
        lut = np.zeros((256, 4), np.uint8)
        for i, c in self.table.items():
            lut[i] = (*c, 255 if i else 0)
        return lut[np.asarray(indices)]


def base_rgba(indices):
    """RGBA of an array of the fixed palette's indices (the hero's own colours)."""
    pal = np.array(BASE.flat_palette(), np.uint8).reshape(-1, 3)
    idx = np.asarray(indices)
    out = np.zeros(idx.shape + (4,), np.uint8)
    out[..., :3] = pal[idx]
    out[..., 3] = np.where(idx > 0, 255, 0)
    return out


def person(colours, cell=(28, 52), scale=0.93, **kw):
    """A Figure with ramps made from hex colours: kw materials=dict(name=(hi, mid, sh, line))."""
    mats = {k: colours.ramp(*v) for k, v in kw.pop("materials").items()}
    outline = colours.index(kw.pop("outline", "#1c1410"))
    eye = colours.index(kw.pop("eye", "#1c1410"))
    feet = (cell[0] / 2.0, cell[1] - 2.4 * cell[1] / 52.0)
    return figure.Figure(materials=mats, outline=outline, eye=eye, cell=cell, scale=scale, feet=feet, **kw)


def frame(fig, direction, action, f, n):
    return figure.render_frame(fig, direction, figure.pose_for(action, f, n))


# Colour ramps: highlight, middle, shadow, contour.
SKIN = ("#f2c9a0", "#dba57a", "#b07850", "#5a3422")
SKIN_DARK = ("#e0b088", "#c48a60", "#94603c", "#4a2a18")
GREY_BEARD = ("#f0ece4", "#c8c2b8", "#908a80", "#4a4640")
BROWN_HAIR = ("#a06a3a", "#7a4a24", "#553014", "#2a1608")
BLACK_HAIR = ("#4a4038", "#2e2620", "#1c1612", "#0c0806")
GOLD = ("#fff0a0", "#e8c040", "#b08418", "#5a3e08")
RED = ("#e86050", "#b82a24", "#801414", "#400808")
CRIMSON = ("#d04860", "#a01c38", "#6c0c24", "#360410")
GREEN = ("#70b060", "#3c8040", "#245228", "#102810")
BLUE = ("#6a8ad0", "#34509c", "#1e3268", "#0c1634")
WHITE_FUR = ("#ffffff", "#e8e4dc", "#b8b0a4", "#5a5650")
DARK_FUR = ("#8a6a4a", "#5e4430", "#3e2a1c", "#1c120a")
STEEL = ("#e8eef4", "#a8b4c0", "#6c7886", "#2c323a")
BOOT_RED = ("#c05a3a", "#8a3420", "#5a1e10", "#2a0c06")
BOOT_BLACK = ("#5a5048", "#38302a", "#221c18", "#0c0806")
WOOD = ("#b8884c", "#8a6030", "#5e3e1c", "#2a1a0a")
BLACK_CLOTH = ("#4c4450", "#2c2630", "#1a161c", "#08060a")
IVORY = ("#fffaf0", "#eee4d0", "#c8baa0", "#6a5e4a")
GREY_CLOTH = ("#9a948c", "#6e6860", "#4a4640", "#22201c")
LINEN = ("#f0e8d4", "#d0c4a8", "#a0947a", "#4c4434")
