#!/usr/bin/env python3
"""Draws the legends' portraits, medallions and share pictures into assets/pictures/legends/.

Each legend is a person of its own: a setting, a dress, a headdress and an emblem, put together
from the parts below. Run it again after changing a part; the pictures are committed.
"""

from __future__ import annotations

import math
import re
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "pictures" / "legends"
FIGURES = ROOT / "assets" / "pictures" / "figures"

W, H = 720, 500
CX = 360

INDIGO, CREAM, LATERITE, GOLD, PALM, SKY = "#22306B", "#FFF6E3", "#B8431F", "#F2B233", "#2A7549", "#BFE6F2"


def shade(colour: str, factor: float) -> str:
    """Lighter above 1, darker below."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor >= 1:
        mix = factor - 1
        r, g, b = (round(c + (255 - c) * mix) for c in (r, g, b))
    else:
        r, g, b = (round(c * factor) for c in (r, g, b))
    return "#{:02X}{:02X}{:02X}".format(*(max(0, min(255, c)) for c in (r, g, b)))


class Picture:
    def __init__(self, title: str):
        self.title = title
        self.defs: list[str] = []
        self.body: list[str] = []
        self.ids: set[str] = set()

    def gradient(self, colour: str, angle: str = "down") -> str:
        """A soft top-lit gradient of one colour, as every shape here is shaded."""
        name = f"g{colour[1:]}{angle}"
        if name not in self.ids:
            self.ids.add(name)
            x2, y2 = {"down": ("0.3", "1"), "side": ("1", "0.4")}[angle]
            self.defs.append(
                f'<linearGradient id="{name}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
                f'<stop offset="0" stop-color="{shade(colour, 1.25)}"/>'
                f'<stop offset="1" stop-color="{shade(colour, 0.8)}"/></linearGradient>')
        return f"url(#{name})"

    def sky(self, top: str, bottom: str) -> None:
        self.defs.append(
            f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
        self.add(f'<rect width="{W}" height="{H}" fill="url(#sky)"/>')

    def glow(self, x: float, y: float, r: float, colour: str, opacity: float = 0.8) -> None:
        name = f"glow{len(self.ids)}"
        self.ids.add(name)
        self.defs.append(
            f'<radialGradient id="{name}" cx="{x}" cy="{y}" r="{r}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{colour}" stop-opacity="{opacity}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
        self.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#{name})"/>')

    def add(self, element: str) -> None:
        self.body.append(element)

    def svg(self, view: str = f"0 0 {W} {H}") -> str:
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}" stroke-linecap="round" '
                f'stroke-linejoin="round">\n  <title>{self.title}</title>\n  <defs>\n    '
                + "\n    ".join(self.defs) + "\n  </defs>\n  " + "\n  ".join(self.body) + "\n</svg>\n")


# Settings --------------------------------------------------------------------------------------

def hills(p: Picture, colour: str, y: float, bumps: int = 3, seed: int = 0) -> None:
    points = [f"M0 {H}", f"L0 {y}"]
    for i in range(bumps):
        x0 = W * i / bumps
        x1 = W * (i + 0.5) / bumps
        x2 = W * (i + 1) / bumps
        top = y - 50 - 30 * ((i + seed) % 3)
        points.append(f"Q{x1:.0f} {top} {x2:.0f} {y + 10 * ((i + seed) % 2)}")
    points.append(f"L{W} {H}Z")
    p.add(f'<path d="{" ".join(points)}" fill="{p.gradient(colour)}"/>')


def palm_tree(p: Picture, x: float, ground: float, height: float, flip: int = 1) -> None:
    top = (x + 30 * flip, ground - height)
    p.add(f'<path d="M{x} {ground}Q{x + 5 * flip} {ground - height / 2} {top[0]} {top[1]}" fill="none" '
          f'stroke="#7A4A24" stroke-width="12"/>')
    for angle in (-160, -120, -70, -30, 10, 200):
        a = math.radians(angle)
        ex, ey = top[0] + 80 * math.cos(a), top[1] + 50 * math.sin(a) + 30
        mx, my = top[0] + 45 * math.cos(a), top[1] + 40 * math.sin(a) - 15
        p.add(f'<path d="M{top[0]:.0f} {top[1]:.0f}Q{mx:.0f} {my:.0f} {ex:.0f} {ey:.0f}" fill="none" '
              f'stroke="{PALM}" stroke-width="14"/>')
    p.add(f'<circle cx="{top[0]}" cy="{top[1] + 6}" r="9" fill="#6B3D20"/>')


def baobab(p: Picture, x: float, ground: float) -> None:
    p.add(f'<path d="M{x - 30} {ground}C{x - 20} {ground - 60} {x - 25} {ground - 120} {x - 18} {ground - 150}'
          f'L{x + 18} {ground - 150}C{x + 25} {ground - 120} {x + 20} {ground - 60} {x + 30} {ground}Z" '
          f'fill="{p.gradient("#8A5A3A", "side")}"/>')
    for dx, dy, r in ((-50, -175, 40), (0, -195, 48), (50, -172, 40), (-20, -160, 30), (25, -160, 30)):
        p.add(f'<circle cx="{x + dx}" cy="{ground + dy}" r="{r}" fill="{p.gradient("#5E8A3A")}"/>')


def water(p: Picture, y: float, colour: str, waves: bool = True) -> None:
    p.add(f'<rect x="0" y="{y}" width="{W}" height="{H - y}" fill="{p.gradient(colour)}"/>')
    if waves:
        for row in range(3):
            yy = y + 18 + row * 26
            d = " ".join(f"Q{x + 20} {yy - 8} {x + 40} {yy}" for x in range(0, W, 40))
            p.add(f'<path d="M0 {yy} {d}" fill="none" stroke="{shade(colour, 1.5)}" stroke-width="4" '
                  f'opacity="0.7"/>')


def wall(p: Picture, y: float, colour: str, gate: bool = False) -> None:
    p.add(f'<rect x="0" y="{y}" width="{W}" height="{H - y}" fill="{p.gradient(colour)}"/>')
    for x in range(0, W, 60):
        p.add(f'<rect x="{x + 8}" y="{y - 24}" width="40" height="28" rx="6" fill="{p.gradient(colour)}"/>')
    if gate:
        p.add(f'<path d="M250 {H}V{y + 40}Q360 {y - 60} 470 {y + 40}V{H}Z" fill="{p.gradient("#4A2A18")}"/>')
        p.add(f'<path d="M270 {H}V{y + 50}Q360 {y - 30} 450 {y + 50}V{H}Z" fill="{p.gradient("#7A4A24")}"/>')
        for x in (300, 335, 370, 405):
            p.add(f'<circle cx="{x + 8}" cy="{y + 110}" r="6" fill="{GOLD}"/>')


def thatched_house(p: Picture, x: float, ground: float, size: float) -> None:
    p.add(f'<rect x="{x}" y="{ground - size * 0.6}" width="{size}" height="{size * 0.6}" rx="8" '
          f'fill="{p.gradient("#C9834E")}"/>')
    p.add(f'<path d="M{x - 20} {ground - size * 0.55}L{x + size / 2} {ground - size * 1.15}'
          f'L{x + size + 20} {ground - size * 0.55}Z" fill="{p.gradient("#D9A441")}"/>')
    p.add(f'<rect x="{x + size * 0.38}" y="{ground - size * 0.35}" width="{size * 0.24}" height="{size * 0.35}" '
          f'rx="6" fill="#4A2A18"/>')


def stars(p: Picture, count: int) -> None:
    for i in range(count):
        x = (i * 137) % W
        y = (i * 71) % 200 + 10
        p.add(f'<circle cx="{x}" cy="{y}" r="{2 + i % 3}" fill="{CREAM}" opacity="0.8"/>')


def lightning(p: Picture, x: float, y: float, scale: float = 1) -> None:
    s = scale
    p.add(f'<path d="M{x} {y}l{-30 * s} {70 * s}h{24 * s}l{-20 * s} {70 * s}l{58 * s} {-92 * s}h{-26 * s}'
          f'l{22 * s} {-48 * s}Z" fill="#FFE36A" stroke="#FFF6E3" stroke-width="3"/>')


def clouds(p: Picture, colour: str, y: float) -> None:
    for x in range(-40, W + 80, 130):
        p.add(f'<ellipse cx="{x}" cy="{y + (x % 3) * 8}" rx="95" ry="48" fill="{p.gradient(colour)}"/>')


# The person --------------------------------------------------------------------------------------

@dataclass
class Person:
    skin: str = "#8A5230"
    robe: str = LATERITE
    trim: str = GOLD
    under: str = CREAM
    dress: str = "agbada"   # agbada, wrapper, warrior, masquerade, smock
    head: str = "crown"      # crown, fila, gele, coral, warcap, eyo, horns, wrap, bare
    head_colour: str = GOLD
    beads: list[str] = field(default_factory=lambda: [GOLD])
    beard: bool = False
    veil: bool = False
    feminine: bool = False


def body(p: Picture, who: Person) -> None:
    top = 300
    if who.dress == "masquerade":
        p.add(f'<path d="M{CX - 150} {H}Q{CX - 160} {top} {CX} {top - 70}Q{CX + 160} {top} {CX + 150} {H}Z" '
              f'fill="{p.gradient("#FFFFFF")}" stroke="#D9D4C6" stroke-width="4"/>')
        for dx in (-100, -50, 0, 50, 100):
            p.add(f'<path d="M{CX + dx} {top - 30 + abs(dx) * 0.4}Q{CX + dx * 1.2} {top + 90} {CX + dx * 1.3} {H}" '
                  f'fill="none" stroke="#E6E1D3" stroke-width="5"/>')
        return
    width = 190 if who.dress == "agbada" else 150
    p.add(f'<path d="M{CX - width} {H}Q{CX - width + 10} {top + 10} {CX - 70} {top - 12}L{CX + 70} {top - 12}'
          f'Q{CX + width - 10} {top + 10} {CX + width} {H}Z" fill="{p.gradient(who.robe)}"/>')
    if who.dress == "agbada":
        # The wide robe over a plain shirt, its neck worked in thread.
        p.add(f'<path d="M{CX - 62} {top - 10}L{CX} {H - 40}L{CX + 62} {top - 10}Z" fill="{p.gradient(who.under)}"/>')
        p.add(f'<path d="M{CX - 70} {top - 12}Q{CX - 40} {top + 120} {CX} {top + 150}Q{CX + 40} {top + 120} '
              f'{CX + 70} {top - 12}" fill="none" stroke="{who.trim}" stroke-width="12"/>')
        for i in range(5):
            y = top + 30 + i * 24
            p.add(f'<circle cx="{CX - 52 + i * 6}" cy="{y}" r="7" fill="{who.trim}"/>')
            p.add(f'<circle cx="{CX + 52 - i * 6}" cy="{y}" r="7" fill="{who.trim}"/>')
    elif who.dress == "wrapper":
        p.add(f'<path d="M{CX - 140} {top + 90}Q{CX} {top + 60} {CX + 140} {top + 90}L{CX + 150} {H}H{CX - 150}Z" '
              f'fill="{p.gradient(who.under)}"/>')
        for i in range(6):
            p.add(f'<path d="M{CX - 150 + i * 55} {top + 110}l25 25l-25 25l-25 -25Z" fill="{who.trim}" '
                  f'opacity="0.85"/>')
        p.add(f'<path d="M{CX - 60} {top - 10}Q{CX} {top + 40} {CX + 60} {top - 10}" fill="none" '
              f'stroke="{who.trim}" stroke-width="10"/>')
    elif who.dress == "warrior":
        p.add(f'<path d="M{CX - 120} {top + 10}L{CX + 110} {H}" stroke="#5A3418" stroke-width="26"/>')
        p.add(f'<path d="M{CX - 120} {top + 10}L{CX + 110} {H}" stroke="{who.trim}" stroke-width="8" '
              f'stroke-dasharray="2 18"/>')
        p.add(f'<path d="M{CX - 70} {top - 12}Q{CX} {top + 30} {CX + 70} {top - 12}" fill="none" '
              f'stroke="{who.under}" stroke-width="12"/>')
    elif who.dress == "smock":
        for i in range(7):
            p.add(f'<path d="M{CX - 120 + i * 40} {top + 20}V{H}" stroke="{shade(who.robe, 0.75)}" stroke-width="8"/>')
        p.add(f'<path d="M{CX - 50} {top - 10}L{CX} {top + 70}L{CX + 50} {top - 10}" fill="none" '
              f'stroke="{who.trim}" stroke-width="10"/>')


def head(p: Picture, who: Person) -> None:
    hx, hy = CX, 200
    if who.dress == "masquerade":
        return
    p.add(f'<rect x="{hx - 30}" y="{hy + 40}" width="60" height="70" rx="20" fill="{p.gradient(who.skin)}"/>')
    for i, colour in enumerate(who.beads):
        p.add(f'<path d="M{hx - 60} {hy + 95 + i * 12}Q{hx} {hy + 150 + i * 14} {hx + 60} {hy + 95 + i * 12}" '
              f'fill="none" stroke="{colour}" stroke-width="10" stroke-dasharray="1 13"/>')
    if who.head == "gele" or who.head == "wrap":
        p.add(f'<ellipse cx="{hx}" cy="{hy - 10}" rx="86" ry="66" fill="{p.gradient(who.head_colour)}"/>')
    p.add(f'<ellipse cx="{hx - 66}" cy="{hy + 8}" rx="14" ry="20" fill="{shade(who.skin, 0.9)}"/>')
    p.add(f'<ellipse cx="{hx + 66}" cy="{hy + 8}" rx="14" ry="20" fill="{shade(who.skin, 0.9)}"/>')
    p.add(f'<ellipse cx="{hx}" cy="{hy}" rx="68" ry="78" fill="{p.gradient(who.skin)}"/>')
    # Eyes, brows, nose and a calm smile.
    for dx in (-26, 26):
        p.add(f'<ellipse cx="{hx + dx}" cy="{hy - 6}" rx="11" ry="12" fill="#FFFFFF"/>')
        p.add(f'<circle cx="{hx + dx + 1}" cy="{hy - 4}" r="7" fill="#2A150B"/>')
        p.add(f'<circle cx="{hx + dx + 3}" cy="{hy - 7}" r="2.5" fill="#FFFFFF"/>')
        p.add(f'<path d="M{hx + dx - 13} {hy - 26}Q{hx + dx} {hy - 33} {hx + dx + 13} {hy - 26}" fill="none" '
              f'stroke="#2A150B" stroke-width="5"/>')
    p.add(f'<path d="M{hx - 8} {hy + 20}Q{hx} {hy + 28} {hx + 8} {hy + 20}" fill="none" '
          f'stroke="{shade(who.skin, 0.6)}" stroke-width="5"/>')
    p.add(f'<path d="M{hx - 22} {hy + 40}Q{hx} {hy + 56} {hx + 22} {hy + 40}" fill="none" stroke="#5A1E12" '
          f'stroke-width="6"/>')
    for dx in (-44, 44):
        p.add(f'<circle cx="{hx + dx}" cy="{hy + 22}" r="11" fill="#E2624A" opacity="0.3"/>')
    if who.beard:
        p.add(f'<path d="M{hx - 56} {hy + 24}Q{hx - 50} {hy + 100} {hx} {hy + 104}Q{hx + 50} {hy + 100} {hx + 56} '
              f'{hy + 24}Q{hx + 40} {hy + 70} {hx} {hy + 68}Q{hx - 40} {hy + 70} {hx - 56} {hy + 24}Z" '
              f'fill="{p.gradient("#2B1E19")}"/>')
        p.add(f'<path d="M{hx - 22} {hy + 44}Q{hx} {hy + 54} {hx + 22} {hy + 44}" fill="none" stroke="#F6E7D8" '
              f'stroke-width="4"/>')
    headdress(p, who, hx, hy)


def headdress(p: Picture, who: Person, hx: float, hy: float) -> None:
    c = who.head_colour
    if who.head == "crown":
        # The beaded adé: a tall cone with faces of beads and a bird on top.
        p.add(f'<path d="M{hx - 66} {hy - 40}L{hx - 40} {hy - 170}Q{hx} {hy - 190} {hx + 40} {hy - 170}'
              f'L{hx + 66} {hy - 40}Q{hx} {hy - 58} {hx - 66} {hy - 40}Z" fill="{p.gradient(c)}"/>')
        for row in range(4):
            y = hy - 60 - row * 28
            half = 58 - row * 6
            p.add(f'<path d="M{hx - half} {y}Q{hx} {y - 12} {hx + half} {y}" fill="none" stroke="{INDIGO}" '
                  f'stroke-width="8" stroke-dasharray="1 12"/>')
        p.add(f'<path d="M{hx - 18} {hy - 110}l18 -22l18 22l-18 22Z" fill="{LATERITE}"/>')
        p.add(f'<path d="M{hx - 14} {hy - 184}q14 -26 34 -8q-6 14 -34 8Z" fill="{CREAM}"/>')
        if who.veil:
            for dx in range(-56, 60, 14):
                p.add(f'<path d="M{hx + dx} {hy - 42}V{hy - 6 + abs(dx) * 0.4}" stroke="{CREAM}" stroke-width="5" '
                      f'stroke-dasharray="1 9"/>')
    elif who.head == "fila":
        p.add(f'<path d="M{hx - 70} {hy - 38}Q{hx - 60} {hy - 110} {hx + 10} {hy - 112}Q{hx + 92} {hy - 108} '
              f'{hx + 110} {hy - 62}Q{hx + 40} {hy - 56} {hx + 70} {hy - 36}Q{hx} {hy - 52} {hx - 70} {hy - 38}Z" '
              f'fill="{p.gradient(c)}"/>')
        p.add(f'<path d="M{hx - 66} {hy - 42}Q{hx} {hy - 58} {hx + 68} {hy - 40}" fill="none" stroke="{who.trim}" '
              f'stroke-width="8"/>')
    elif who.head == "gele":
        for i, dy in enumerate((-60, -95, -128)):
            p.add(f'<path d="M{hx - 100 + i * 12} {hy + dy + 30}Q{hx} {hy + dy - 40} {hx + 100 - i * 12} '
                  f'{hy + dy + 30}Q{hx} {hy + dy - 5} {hx - 100 + i * 12} {hy + dy + 30}Z" fill="{p.gradient(c)}" '
                  f'stroke="{shade(c, 0.75)}" stroke-width="3"/>')
        p.add(f'<path d="M{hx + 60} {hy - 120}q50 -40 70 0q-30 10 -70 0Z" fill="{p.gradient(c)}"/>')
    elif who.head == "wrap":
        p.add(f'<path d="M{hx - 80} {hy - 20}Q{hx - 70} {hy - 120} {hx} {hy - 118}Q{hx + 74} {hy - 120} {hx + 82} '
              f'{hy - 20}Q{hx + 70} {hy + 40} {hx + 60} {hy + 70}Q{hx + 84} {hy + 10} {hx + 62} {hy - 44}'
              f'Q{hx} {hy - 70} {hx - 62} {hy - 40}Z" fill="{p.gradient(c)}"/>')
    elif who.head == "coral":
        # Benin's high collar and crown of red coral beads.
        p.add(f'<path d="M{hx - 70} {hy - 30}Q{hx - 80} {hy - 140} {hx} {hy - 150}Q{hx + 80} {hy - 140} {hx + 70} '
              f'{hy - 30}Z" fill="{p.gradient(c)}"/>')
        for row in range(6):
            y = hy - 40 - row * 18
            p.add(f'<path d="M{hx - 66 + row * 4} {y}H{hx + 66 - row * 4}" stroke="{shade(c, 1.5)}" '
                  f'stroke-width="6" stroke-dasharray="1 11"/>')
        p.add(f'<path d="M{hx - 12} {hy - 150}V{hy - 200}M{hx + 12} {hy - 150}V{hy - 190}" stroke="{c}" '
              f'stroke-width="12"/>')
        for i in range(4):
            y = hy + 70 + i * 16
            p.add(f'<path d="M{hx - 90} {y}Q{hx} {y + 26} {hx + 90} {y}" fill="none" stroke="{c}" stroke-width="14"/>')
    elif who.head == "warcap":
        p.add(f'<path d="M{hx - 72} {hy - 30}Q{hx - 72} {hy - 118} {hx} {hy - 118}Q{hx + 72} {hy - 118} {hx + 72} '
              f'{hy - 30}Z" fill="{p.gradient(c)}"/>')
        for dx in (-40, 0, 40):
            p.add(f'<path d="M{hx + dx} {hy - 110}q-6 -50 10 -70q10 30 -2 70Z" fill="{p.gradient(CREAM)}"/>')
        p.add(f'<path d="M{hx - 70} {hy - 36}H{hx + 70}" stroke="{who.trim}" stroke-width="10" '
              f'stroke-dasharray="8 8"/>')
    elif who.head == "horns":
        p.add(f'<path d="M{hx - 80} {hy - 20}Q{hx - 70} {hy - 120} {hx} {hy - 118}Q{hx + 74} {hy - 120} {hx + 82} '
              f'{hy - 20}Q{hx} {hy - 60} {hx - 80} {hy - 20}Z" fill="{p.gradient(c)}"/>')
        for side in (-1, 1):
            p.add(f'<path d="M{hx + side * 50} {hy - 96}Q{hx + side * 150} {hy - 110} {hx + side * 130} '
                  f'{hy - 200}Q{hx + side * 115} {hy - 130} {hx + side * 40} {hy - 115}Z" '
                  f'fill="{p.gradient("#EDE3CC")}" stroke="#9A8A66" stroke-width="3"/>')


def eyo_figure(p: Picture) -> None:
    """The white masquerade: a face veiled in white under the wide hat, with a palm-rib staff."""
    hx, hy = CX, 190
    p.add(f'<ellipse cx="{hx}" cy="{hy + 10}" rx="70" ry="80" fill="{p.gradient("#FFFFFF")}" stroke="#D9D4C6" '
          f'stroke-width="4"/>')
    p.add(f'<path d="M{hx - 70} {hy + 10}Q{hx} {hy + 140} {hx + 70} {hy + 10}" fill="none" stroke="#E6E1D3" '
          f'stroke-width="5"/>')
    for dx in (-26, 26):
        p.add(f'<ellipse cx="{hx + dx}" cy="{hy - 4}" rx="13" ry="7" fill="#2A150B" opacity="0.75"/>')
    # The hat (àgà): a wide disc with a crown of cloth, wrapped in the group's colour.
    p.add(f'<ellipse cx="{hx}" cy="{hy - 56}" rx="170" ry="34" fill="{p.gradient("#1E1E24")}"/>')
    p.add(f'<path d="M{hx - 66} {hy - 60}Q{hx - 70} {hy - 140} {hx} {hy - 142}Q{hx + 70} {hy - 140} {hx + 66} '
          f'{hy - 60}Z" fill="{p.gradient("#2C2C36")}"/>')
    p.add(f'<path d="M{hx - 68} {hy - 78}Q{hx} {hy - 96} {hx + 68} {hy - 78}" fill="none" stroke="{GOLD}" '
          f'stroke-width="14"/>')
    p.add(f'<ellipse cx="{hx}" cy="{hy - 140}" rx="24" ry="10" fill="{GOLD}"/>')


# Emblems, held at (x, y) -------------------------------------------------------------------------

def hand(p: Picture, who: Person, x: float, y: float) -> None:
    p.add(f'<path d="M{CX + (130 if x > CX else -130)} {H - 60}Q{x + (30 if x > CX else -30)} {y + 80} {x} {y + 18}" '
          f'fill="none" stroke="{p.gradient(who.robe)}" stroke-width="56"/>')
    p.add(f'<ellipse cx="{x}" cy="{y}" rx="26" ry="24" fill="{p.gradient(who.skin if who.dress != "masquerade" else "#FFFFFF")}"/>')


def emblem(p: Picture, kind: str, x: float, y: float) -> None:
    g = p.gradient
    if kind == "double-axe":
        p.add(f'<path d="M{x} {y + 120}V{y - 130}" stroke="#6B3D20" stroke-width="16"/>')
        p.add(f'<path d="M{x} {y - 130}q-70 -30 -70 -80q40 10 70 40q30 -30 70 -40q0 50 -70 80Z" fill="{g("#C9CED6")}" '
              f'stroke="#7A808A" stroke-width="4"/>')
        p.add(f'<circle cx="{x}" cy="{y - 150}" r="12" fill="{LATERITE}"/>')
    elif kind == "fan":
        p.add(f'<path d="M{x} {y + 10}V{y - 40}" stroke="{GOLD}" stroke-width="14"/>')
        p.add(f'<circle cx="{x}" cy="{y - 100}" r="70" fill="{g(GOLD)}" stroke="#B07A10" stroke-width="5"/>')
        p.add(f'<circle cx="{x}" cy="{y - 100}" r="46" fill="none" stroke="#FFF3B0" stroke-width="5"/>')
        for a in range(0, 360, 30):
            r = math.radians(a)
            p.add(f'<circle cx="{x + 58 * math.cos(r):.0f}" cy="{y - 100 + 58 * math.sin(r):.0f}" r="5" fill="#B07A10"/>')
        p.add(f'<path d="M{x - 18} {y - 110}q18 -24 36 0q-18 24 -36 0Z" fill="#FFF3B0"/>')
    elif kind == "torch":
        p.add(f'<path d="M{x - 16} {y - 20}L{x + 16} {y - 20}L{x + 8} {y + 130}H{x - 8}Z" fill="{g("#7A4A24")}"/>')
        p.add(f'<path d="M{x - 26} {y - 30}H{x + 26}L{x + 16} {y - 10}H{x - 16}Z" fill="{g(GOLD)}"/>')
        p.glow(x, y - 90, 120, "#FFD45E", 0.7)
        p.add(f'<path d="M{x} {y - 170}Q{x + 50} {y - 100} {x + 28} {y - 40}Q{x} {y - 20} {x - 28} {y - 40}'
              f'Q{x - 50} {y - 100} {x} {y - 170}Z" fill="{g("#F2762E")}"/>')
        p.add(f'<path d="M{x} {y - 120}Q{x + 24} {y - 80} {x + 12} {y - 46}Q{x} {y - 38} {x - 12} {y - 46}'
              f'Q{x - 24} {y - 80} {x} {y - 120}Z" fill="#FFE36A"/>')
    elif kind == "sword":
        p.add(f'<path d="M{x} {y - 20}L{x - 12} {y - 200}Q{x} {y - 230} {x + 12} {y - 200}Z" fill="{g("#D5DAE2")}" '
              f'stroke="#7A808A" stroke-width="3"/>')
        p.add(f'<path d="M{x - 40} {y - 14}H{x + 40}" stroke="{GOLD}" stroke-width="14"/>')
        p.add(f'<path d="M{x} {y - 10}V{y + 40}" stroke="#6B3D20" stroke-width="14"/>')
    elif kind == "spear-shield":
        p.add(f'<path d="M{x} {y + 140}V{y - 180}" stroke="#6B3D20" stroke-width="12"/>')
        p.add(f'<path d="M{x} {y - 240}l18 50l-18 14l-18 -14Z" fill="{g("#D5DAE2")}"/>')
        p.add(f'<ellipse cx="{x + 40}" cy="{y + 30}" rx="62" ry="92" fill="{g("#8A5A3A")}" stroke="#4A2A18" '
              f'stroke-width="6"/>')
        p.add(f'<path d="M{x + 40} {y - 50}V{y + 110}M{x - 10} {y + 30}H{x + 90}" stroke="{GOLD}" stroke-width="8"/>')
    elif kind == "bow":
        p.add(f'<path d="M{x} {y - 170}Q{x + 110} {y} {x} {y + 170}" fill="none" stroke="{g("#8A5A3A")}" stroke-width="14"/>')
        p.add(f'<path d="M{x} {y - 170}V{y + 170}" stroke="{CREAM}" stroke-width="3"/>')
        p.add(f'<path d="M{x - 40} {y}H{x + 110}" stroke="#6B3D20" stroke-width="6"/>')
        p.add(f'<path d="M{x + 110} {y}l-20 -12v24Z" fill="#7A808A"/>')
    elif kind == "whisk":
        p.add(f'<path d="M{x} {y + 40}V{y - 30}" stroke="{GOLD}" stroke-width="16"/>')
        for dx in range(-30, 34, 10):
            p.add(f'<path d="M{x} {y - 30}Q{x + dx} {y - 100} {x + dx * 1.8} {y - 170}" fill="none" stroke="{CREAM}" '
                  f'stroke-width="7"/>')
    elif kind == "okra":
        for i, (dx, dy, a) in enumerate(((0, 0, -20), (40, 20, 15), (-40, 24, -45))):
            p.add(f'<g transform="translate({x + dx} {y + dy - 80}) rotate({a})"><path d="M0 -70Q26 -20 12 60Q0 80 -12 60'
                  f'Q-26 -20 0 -70Z" fill="{g("#6FB04A")}"/><path d="M0 -60V60" stroke="#4E8A30" stroke-width="4"/>'
                  f'<path d="M-8 -76h16v14h-16Z" fill="#3E6E26"/></g>')
    elif kind == "net":
        p.add(f'<path d="M{x - 60} {y - 120}Q{x} {y - 160} {x + 60} {y - 120}L{x + 40} {y + 40}H{x - 40}Z" '
              f'fill="none" stroke="{CREAM}" stroke-width="5"/>')
        for i in range(1, 6):
            t = i / 6
            p.add(f'<path d="M{x - 60 + 20 * t} {y - 120 + 160 * t}H{x + 60 - 20 * t}" stroke="{CREAM}" stroke-width="3"/>')
            p.add(f'<path d="M{x - 60 + 120 * t} {y - 132}L{x - 40 + 80 * t} {y + 40}" stroke="{CREAM}" stroke-width="3"/>')
        p.add(f'<ellipse cx="{x}" cy="{y - 20}" rx="30" ry="12" fill="{g("#9FC2CF")}"/>')
    elif kind == "horn":
        p.add(f'<path d="M{x - 20} {y}Q{x + 40} {y - 120} {x + 120} {y - 170}L{x + 130} {y - 130}Q{x + 50} {y - 80} '
              f'{x + 20} {y + 10}Z" fill="{g("#EDE3CC")}" stroke="#9A8A66" stroke-width="4"/>')
        p.add(f'<path d="M{x + 10} {y - 50}l30 -20M{x + 50} {y - 100}l24 -16" stroke="{LATERITE}" stroke-width="8"/>')
    elif kind == "staff":
        p.add(f'<path d="M{x} {y + 140}V{y - 190}" stroke="{g("#6B3D20")}" stroke-width="16"/>')
        p.add(f'<circle cx="{x}" cy="{y - 200}" r="22" fill="{g(GOLD)}"/>')
        for i in range(3):
            p.add(f'<path d="M{x - 10} {y - 150 + i * 30}H{x + 10}" stroke="{GOLD}" stroke-width="8"/>')
    elif kind == "hen":
        p.add(f'<path d="M{x - 50} {y}Q{x - 60} {y - 70} {x} {y - 70}Q{x + 40} {y - 110} {x + 50} {y - 60}'
              f'Q{x + 70} {y - 20} {x + 30} {y}Z" fill="{g(CREAM)}" stroke="#C9B89A" stroke-width="3"/>')
        p.add(f'<path d="M{x + 40} {y - 100}q6 -18 16 -4q8 -14 14 4Z" fill="{LATERITE}"/>')
        p.add(f'<path d="M{x + 58} {y - 76}l18 6l-16 6Z" fill="{GOLD}"/>')
        p.add(f'<circle cx="{x + 44}" cy="{y - 80}" r="4" fill="#2A150B"/>')
        p.add(f'<path d="M{x - 50} {y - 30}q-40 -30 -30 -70q20 30 40 40Z" fill="{g("#6B8A3A")}"/>')
    elif kind == "chain":
        for i in range(7):
            p.add(f'<ellipse cx="{x}" cy="{y - 220 + i * 34}" rx="{10 if i % 2 else 16}" ry="20" fill="none" '
                  f'stroke="{GOLD}" stroke-width="7"/>')
    elif kind == "corn-snail":
        p.add(f'<path d="M{x} {y + 20}Q{x - 30} {y - 60} {x} {y - 130}Q{x + 30} {y - 60} {x} {y + 20}Z" fill="{g("#F2C94C")}"/>')
        for i in range(6):
            p.add(f'<path d="M{x - 12} {y - 100 + i * 18}H{x + 12}" stroke="#D9A02A" stroke-width="5"/>')
        p.add(f'<path d="M{x - 4} {y + 20}Q{x - 50} {y - 40} {x - 40} {y - 90}" fill="none" stroke="{PALM}" stroke-width="10"/>')
        p.add(f'<path d="M{x + 30} {y + 60}h80q-10 -20 -30 -20" fill="{g("#B89C7A")}"/>')
        p.add(f'<circle cx="{x + 70}" cy="{y + 30}" r="30" fill="{g("#A0663E")}"/>')
        p.add(f'<path d="M{x + 70} {y + 30}m-16 0a16 16 0 1 1 16 16a8 8 0 1 1 -8 -8" fill="none" stroke="#FFF6E3" stroke-width="4"/>')
    elif kind == "drum":
        p.add(f'<path d="M{x - 40} {y - 110}Q{x} {y - 50} {x - 40} {y + 10}H{x + 40}Q{x} {y - 50} {x + 40} {y - 110}Z" '
              f'fill="{g("#A0663E")}"/>')
        for i in range(7):
            p.add(f'<path d="M{x - 36 + i * 12} {y - 108}L{x - 30 + i * 10} {y + 8}" stroke="{CREAM}" stroke-width="3"/>')
        p.add(f'<ellipse cx="{x}" cy="{y - 110}" rx="40" ry="10" fill="{CREAM}"/>')
    elif kind == "coral-staff":
        p.add(f'<path d="M{x} {y + 140}V{y - 160}" stroke="#7A808A" stroke-width="12"/>')
        p.add(f'<path d="M{x} {y - 230}l30 60h-60Z" fill="{g("#C9CED6")}"/>')
        for i in range(4):
            p.add(f'<circle cx="{x}" cy="{y - 150 + i * 20}" r="10" fill="#D63B2F"/>')
    elif kind == "ear-scarf":
        pass


@dataclass
class Legend:
    name: str
    title: str
    person: Person
    setting: str
    emblem: str
    hand_at: tuple[float, float] = (560, 270)
    second: str | None = None
    second_at: tuple[float, float] = (150, 420)


def setting(p: Picture, kind: str) -> None:
    if kind == "ife-dawn":
        p.sky("#F6B26B", "#FFE7B3")
        p.glow(560, 300, 220, "#FFF2C4", 0.9)
        hills(p, "#7BA05B", 360, 3, 1)
        hills(p, "#4E7A3A", 420, 4, 2)
    elif kind == "okra-farm":
        p.sky("#9FD7EE", "#E4F5FA")
        hills(p, "#6FA04A", 340, 2)
        for x in range(20, W, 70):
            p.add(f'<path d="M{x} {H}V380" stroke="#3E6E26" stroke-width="8"/>')
            p.add(f'<ellipse cx="{x + 14}" cy="380" rx="22" ry="12" fill="{p.gradient("#5E9A3A")}"/>')
    elif kind == "earth-walls":
        p.sky("#F4C27A", "#FBE3B8")
        wall(p, 330, "#B8683A")
    elif kind == "city-gate":
        p.sky("#B9D9F0", "#EDF6FB")
        wall(p, 300, "#A65A34", gate=True)
    elif kind == "savanna":
        p.sky("#F7D28A", "#FFF0C8")
        p.glow(150, 140, 90, "#FFF6E3", 0.9)
        hills(p, "#D1A84E", 390, 2)
        baobab(p, 110, 420)
        baobab(p, 640, 410)
    elif kind == "seashore":
        p.sky("#8FD2EC", "#DDF3F8")
        water(p, 320, "#2E86B5")
        p.add(f'<path d="M0 430Q360 400 {W} 440V{H}H0Z" fill="{p.gradient("#F3D9A0")}"/>')
        p.add(f'<path d="M540 350h150l-20 24h-110Z" fill="{p.gradient("#7A4A24")}"/>')
        palm_tree(p, 80, 470, 240)
    elif kind == "lagoon-dusk":
        p.sky("#E9795B", "#FBC98A")
        p.glow(620, 300, 150, "#FFE7A3", 0.9)
        water(p, 330, "#3C5E9A")
        p.add(f'<ellipse cx="140" cy="335" rx="170" ry="30" fill="{p.gradient("#2F6A3E")}"/>')
        palm_tree(p, 120, 330, 150)
        palm_tree(p, 200, 330, 120, -1)
    elif kind == "opa-hills":
        p.sky("#A5D8F0", "#EAF7FB")
        hills(p, "#8FB060", 360, 3, 2)
        p.add(f'<path d="M560 460L576 120Q590 100 604 120L620 460Z" fill="{p.gradient("#9A9488", "side")}"/>')
        for y in range(160, 440, 40):
            p.add(f'<circle cx="590" cy="{y}" r="4" fill="#6E685C"/>')
    elif kind == "ife-night":
        p.sky("#1B2556", "#3A4A8A")
        stars(p, 24)
        p.add(f'<circle cx="110" cy="90" r="40" fill="{p.gradient(CREAM)}"/>')
        for x in (40, 220, 520):
            thatched_house(p, x, 470, 150)
    elif kind == "benin-palace":
        p.sky("#E7B77A", "#F8DDB2")
        p.add(f'<rect x="0" y="250" width="{W}" height="{H - 250}" fill="{p.gradient("#A24A26")}"/>')
        for x in range(20, W, 120):
            p.add(f'<rect x="{x}" y="280" width="80" height="100" rx="8" fill="{p.gradient("#C08A3E")}" '
                  f'stroke="#7A5220" stroke-width="4"/>')
            p.add(f'<circle cx="{x + 40}" cy="316" r="16" fill="{p.gradient("#8A6428")}"/>')
        p.add(f'<path d="M300 250L360 140L420 250Z" fill="{p.gradient("#7A3A1E")}"/>')
    elif kind == "oyo-court":
        p.sky("#BFE6F2", "#F0FAFC")
        p.add(f'<rect x="0" y="300" width="{W}" height="{H - 300}" fill="{p.gradient("#C97A46")}"/>')
        for x in range(0, W, 90):
            p.add(f'<rect x="{x + 14}" y="300" width="26" height="200" fill="{p.gradient("#8A4E2A")}"/>')
            p.add(f'<path d="M{x + 14} 320h26M{x + 14} 350h26" stroke="{GOLD}" stroke-width="5"/>')
        p.add(f'<path d="M-20 310L{CX} 180L{W + 20} 310Z" fill="{p.gradient("#D9A441")}"/>')
    elif kind == "storm":
        p.sky("#2C2F5A", "#5A4E7A")
        clouds(p, "#4A4E72", 70)
        lightning(p, 150, 110, 1.4)
        lightning(p, 610, 90, 1.1)
        hills(p, "#2A4A3A", 420, 3)
    elif kind == "olumo-rock":
        p.sky("#A9DCF0", "#EAF7FB")
        p.add(f'<path d="M0 {H}V300Q60 200 140 230Q180 140 250 200Q300 260 330 {H}Z" fill="{p.gradient("#9A8E7E")}"/>')
        p.add(f'<path d="M420 {H}Q460 300 560 280Q640 250 {W} 310V{H}Z" fill="{p.gradient("#8A7E6E")}"/>')
        hills(p, "#5E9A3A", 440, 3)
    elif kind == "whirlwind":
        p.sky("#5A2E4E", "#B5677A")
        for i in range(6):
            y = 80 + i * 55
            p.add(f'<path d="M{80 + i * 10} {y}Q{CX} {y - 50} {W - 80 - i * 10} {y}" fill="none" stroke="#F0C8D6" '
                  f'stroke-width="{10 - i}" opacity="0.6"/>')
        water(p, 410, "#6E4A3A")
    elif kind == "quiet-river":
        p.sky("#F4C6CE", "#FCE9EC")
        hills(p, "#7AA86A", 320, 2)
        water(p, 370, "#5B9EB5")
        for x, y in ((120, 420), (560, 450), (640, 400)):
            p.add(f'<ellipse cx="{x}" cy="{y}" rx="34" ry="12" fill="{p.gradient("#5E9A3A")}"/>')
            p.add(f'<circle cx="{x + 6}" cy="{y - 6}" r="9" fill="#F7A8C0"/>')
    elif kind == "sacred-grove":
        p.sky("#9BD0A0", "#E6F4DC")
        for x, r in ((60, 130), (200, 110), (540, 120), (680, 140)):
            p.add(f'<circle cx="{x}" cy="160" r="{r}" fill="{p.gradient("#3E8A4E")}"/>')
            p.add(f'<rect x="{x - 16}" y="200" width="32" height="200" fill="{p.gradient("#6B3D20")}"/>')
        water(p, 390, "#C9A23A")
    elif kind == "ibadan-hills":
        p.sky("#9FD0EA", "#E0F2F8")
        hills(p, "#6E9A4A", 300, 3, 1)
        hills(p, "#4E7A36", 380, 4, 0)
        for x in (60, 560):
            thatched_house(p, x, 430, 110)
    elif kind == "ibadan-town":
        p.sky("#F2C07A", "#FBE7C2")
        for x, s in ((0, 130), (110, 100), (480, 120), (600, 140)):
            thatched_house(p, x, 420, s)
        p.add(f'<rect x="0" y="420" width="{W}" height="80" fill="{p.gradient("#B8683A")}"/>')
    elif kind == "lagos-island":
        p.sky("#8FD2EC", "#DDF3F8")
        water(p, 340, "#2E86B5")
        p.add(f'<rect x="0" y="380" width="{W}" height="120" fill="{p.gradient("#E8D9B5")}"/>')
        for x in range(0, W, 80):
            p.add(f'<path d="M{x + 20} 380V300L{x + 40} 280L{x + 60} 300V380Z" fill="{p.gradient("#F6F1E4")}" '
                  f'stroke="#C9BFA4" stroke-width="3"/>')


def skin(tone: int) -> str:
    return ("#6B3D22", "#7E4A2A", "#8A5230", "#9A5E36", "#A56A40")[tone]


LEGENDS = [
    Legend("oduduwa", "Odùduwà, the father of the Yoruba, in a beaded crown with a veil and a white "
           "agbádá, holding a chain from the sky, a hen at his side, before the hills of Ilé-Ifẹ̀ at dawn",
           Person(skin(1), "#F6F1E4", GOLD, CREAM, "agbada", "crown", GOLD, [GOLD, LATERITE], True, True),
           "ife-dawn", "chain", (570, 300), "hen", (150, 470)),
    Legend("orangun", "Ọ̀ràngún of Ìlá in an indigo agbádá and a beaded crown, holding okra from the farms of Ìlá",
           Person(skin(2), "#2E4A9A", "#9FD7EE", CREAM, "agbada", "crown", "#3DA0D0", ["#9FD7EE"], False),
           "okra-farm", "okra", (560, 300)),
    Legend("olowu", "Olówu of Owu in a warrior's red tunic and feathered cap, with a spear and shield before "
           "the earth walls of Owu",
           Person(skin(0), "#B8431F", GOLD, "#F2D0A0", "warrior", "warcap", "#7A2A14", [CREAM], True),
           "earth-walls", "spear-shield", (560, 300)),
    Legend("alaketu", "Aláketu of Kétu in a purple agbádá and cap, before the great gate of Kétu, holding a staff",
           Person(skin(3), "#6A3A8A", GOLD, CREAM, "agbada", "fila", "#4A2A6A", [GOLD]),
           "city-gate", "staff", (570, 300)),
    Legend("onisabe", "Onísàbẹ́ of Sàbẹ́ in a hunter's smock, with a bow, among the baobab trees of the grasslands",
           Person(skin(2), "#A0663E", "#3E2A18", CREAM, "smock", "fila", "#6B3D20", ["#3E2A18", CREAM], True),
           "savanna", "bow", (560, 300)),
    Legend("onipopo", "Onípópó of Pópó in a sea-blue robe and crown, with a fishing net, on the shore by the lagoon",
           Person(skin(1), "#2E86B5", CREAM, CREAM, "agbada", "crown", "#5BC0DE", ["#FFFFFF", "#2E86B5"]),
           "seashore", "net", (560, 300)),
    Legend("olofin", "Olófin the hunter in a green smock and cap, with a hunter's horn, on the lagoon at dusk",
           Person(skin(0), "#3E7A4A", GOLD, CREAM, "smock", "fila", "#2A5A34", [LATERITE], True),
           "lagoon-dusk", "horn", (520, 320)),
    Legend("oranmiyan", "Ọ̀rànmíyàn the warrior prince in a red tunic and plumed cap, with a sword, beside his "
           "tall stone staff",
           Person(skin(2), "#C23A2A", GOLD, "#F2D0A0", "warrior", "warcap", "#2A2A30", [GOLD, "#C23A2A"], True),
           "opa-hills", "sword", (200, 330)),
    Legend("moremi", "Queen Mọ́remí in a gold wrapper and gèlè, holding a flaming torch by night in Ilé-Ifẹ̀",
           Person(skin(3), "#D9A02A", LATERITE, "#F6E0A0", "wrapper", "gele", GOLD, [LATERITE, GOLD], False,
                  feminine=True),
           "ife-night", "torch", (560, 300)),
    Legend("eweka", "Ewéka, the first Ọba of Benin, in a crown and high collar of red coral beads, before the "
           "palace's bronze plaques",
           Person(skin(1), "#F6F1E4", "#D63B2F", CREAM, "agbada", "coral", "#D63B2F", ["#D63B2F"]),
           "benin-palace", "coral-staff", (570, 300)),
    Legend("ajaka", "Àjàká, the gentle king of Ọ̀yọ́, in a white agbádá with a royal fly whisk, in the palace courtyard",
           Person(skin(2), "#FFFFFF", "#3DA0D0", "#E6F4FA", "agbada", "crown", "#F6F1E4", ["#3DA0D0", "#FFFFFF"],
                  True),
           "oyo-court", "whisk", (560, 290)),
    Legend("sango", "Ṣàngó, king of Ọ̀yọ́ and orìṣà of thunder, in red and white with a double axe, under a stormy "
           "sky split by lightning",
           Person(skin(0), "#C8102E", "#FFFFFF", "#FFFFFF", "agbada", "crown", "#C8102E", ["#FFFFFF", "#C8102E"],
                  True),
           "storm", "double-axe", (560, 320)),
    Legend("lisabi", "Lísàbí the Ẹ̀gbá farmer hero in an indigo smock, with a cutlass, before Olúmọ Rock",
           Person(skin(1), "#2E3E7A", "#BFE6F2", CREAM, "smock", "fila", "#1E2A5A", [CREAM], True),
           "olumo-rock", "sword", (560, 320)),
    Legend("oya", "Ọya, orìṣà of the wind, in deep red with a head wrap crowned by buffalo horns, holding a sword "
           "in a whirlwind over the river",
           Person(skin(2), "#7A1E2E", "#E9B0C0", "#A03A4E", "wrapper", "horns", "#5A1020", ["#E9B0C0", "#7A1E2E"],
                  feminine=True),
           "whirlwind", "sword", (560, 330)),
    Legend("oba", "Ọbà, orìṣà of the river Ọbà, in pink with a headscarf over one ear, on a quiet river bank",
           Person(skin(3), "#D96A8A", "#FFF6E3", "#F7B8C8", "wrapper", "wrap", "#C24E72", ["#FFF6E3"],
                  feminine=True),
           "quiet-river", "staff", (570, 320)),
    Legend("osun", "Ọ̀ṣun, orìṣà of the sweet river, in gold with a brass fan, in the sacred grove by the river",
           Person(skin(4), "#E8A41C", "#FFF3B0", "#FFE7A3", "wrapper", "gele", "#F2C94C", [GOLD, "#FFF3B0"],
                  feminine=True),
           "sacred-grove", "fan", (560, 300)),
    Legend("lagelu", "Lágelu the warrior founder of Ìbàdàn in a brown smock and cap, with corn and a snail, among "
           "the hills of Ìbàdàn",
           Person(skin(0), "#8A5A3A", GOLD, CREAM, "smock", "warcap", "#5A3418", [GOLD], True),
           "ibadan-hills", "corn-snail", (540, 330)),
    Legend("oluyole", "Olúyọ̀lé, chief of Ìbàdàn, in a rich green agbádá and cap, with a talking drum, in his busy town",
           Person(skin(2), "#2A7549", GOLD, CREAM, "agbada", "fila", "#1E5A36", [GOLD, LATERITE], True),
           "ibadan-town", "drum", (570, 330)),
    Legend("eyo", "The Ẹ̀yọ̀ masquerade all in white, with a wide black and gold hat and a palm staff, on Lagos Island",
           Person("#FFFFFF", "#FFFFFF", GOLD, "#FFFFFF", "masquerade", "eyo", "#1E1E24", []),
           "lagos-island", "staff", (560, 300)),
]


def portrait(legend: Legend) -> Picture:
    p = Picture(legend.title)
    setting(p, legend.setting)
    who = legend.person
    if legend.second:
        emblem(p, legend.second, *legend.second_at)
    body(p, who)
    if who.dress == "masquerade":
        eyo_figure(p)
    else:
        head(p, who)
    emblem(p, legend.emblem, *legend.hand_at)
    hand(p, who, *legend.hand_at)
    return p


# Whole pictures ----------------------------------------------------------------------------------

def inner(svg: str, prefix: str) -> tuple[str, str]:
    """The defs and the drawing of a picture, its ids prefixed so that two can share a file."""
    svg = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', svg)
    svg = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{prefix}{m.group(1)})', svg)
    svg = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', svg)
    defs = re.search(r"<defs>(.*?)</defs>", svg, re.S)
    body = re.sub(r"<defs>.*?</defs>", "", svg, flags=re.S)
    body = re.sub(r"<title>.*?</title>", "", body, flags=re.S)
    body = re.sub(r"^.*?<svg[^>]*>", "", body, flags=re.S).replace("</svg>", "")
    return (defs.group(1) if defs else ""), body


def view_of(svg: str) -> tuple[float, ...]:
    return tuple(float(v) for v in re.search(r'viewBox="([^"]+)"', svg).group(1).split())


def user_portrait(character: str, title: str) -> str:
    """The user as a legend: their own figure, arms raised, in a courtyard hung with bunting."""
    p = Picture(title)
    p.sky("#F9D98A", "#FFF1CC")
    p.glow(CX, 220, 260, "#FFFFFF", 0.9)
    p.add(f'<rect x="0" y="380" width="{W}" height="120" fill="{p.gradient("#C97A46")}"/>')
    for i in range(12):
        x = i * 64
        colour = (LATERITE, GOLD, PALM, INDIGO)[i % 4]
        p.add(f'<path d="M{x} 40L{x + 32} 90L{x + 64} 40Z" fill="{colour}"/>')
    p.add(f'<path d="M0 40H{W}" stroke="{CREAM}" stroke-width="4"/>')
    figure = (FIGURES / f"{character}-joy.svg").read_text()
    defs, body = inner(figure, f"{character}-")
    vx, vy, vw, vh = view_of(figure)
    scale = 470 / vh
    p.defs.append(defs)
    p.add(f'<g transform="translate({CX - vw * scale / 2:.1f} 20) scale({scale:.4f}) translate({-vx} {-vy})">'
          f'{body}</g>')
    return p.svg()


def final_tile() -> str:
    p = Picture("A golden beaded crown glowing above a talking drum, with fireworks in a night sky")
    p.sky("#141B45", "#3A2A6A")
    stars(p, 30)
    for x, y, colour in ((140, 120, GOLD), (590, 100, "#F7A8C0"), (360, 70, "#9FD7EE")):
        for a in range(0, 360, 30):
            r = math.radians(a)
            p.add(f'<path d="M{x} {y}l{60 * math.cos(r):.0f} {60 * math.sin(r):.0f}" stroke="{colour}" '
                  f'stroke-width="6"/>')
    p.glow(CX, 260, 220, "#FFD45E", 0.7)
    who = Person(head="crown", head_colour=GOLD, veil=True)
    p.add('<g transform="translate(0 120)">')
    headdress(p, who, CX, 200)
    p.add('</g>')
    emblem(p, "drum", CX, 470)
    return p.svg()


def medallion(legend: Legend) -> str:
    """A legend's face and headdress on a disc in a gold ring, for the final screen."""
    p = Picture(f"{legend.title}: the face in a gold ring")
    p.add(f'<circle cx="200" cy="200" r="196" fill="{p.gradient(GOLD)}"/>')
    p.add(f'<circle cx="200" cy="200" r="176" fill="{p.gradient(legend.person.robe)}"/>')
    p.add(f'<circle cx="200" cy="200" r="150" fill="{p.gradient(CREAM)}"/>')
    p.add(f'<g transform="translate(200 236) scale(0.9) translate({-CX} -200)">')
    if legend.person.dress == "masquerade":
        eyo_figure(p)
    else:
        head(p, legend.person)
    p.add("</g>")
    return p.svg("0 0 400 400")


def share_picture(title: str, defs: str, body: str, view: tuple[float, ...]) -> str:
    """A square card to share: the portrait in a gold frame on indigo cloth, with the app's name."""
    p = Picture(title)
    p.add(f'<rect width="1000" height="1000" fill="{INDIGO}"/>')
    for x in range(0, 1000, 100):
        for y in (0, 900):
            p.add(f'<path d="M{x + 50} {y + 15}l35 35l-35 35l-35 -35Z" fill="{GOLD}" opacity="0.8"/>')
    p.add(f'<rect x="70" y="130" width="860" height="640" rx="40" fill="{p.gradient(GOLD)}"/>')
    p.add(f'<rect x="92" y="152" width="816" height="596" rx="26" fill="{CREAM}"/>')
    vx, vy, vw, vh = view
    scale = min(800 / vw, 580 / vh)
    p.defs.append(defs)
    p.add(f'<g transform="translate({500 - vw * scale / 2:.1f} {450 - vh * scale / 2:.1f}) scale({scale:.4f}) '
          f'translate({-vx} {-vy})">{body}</g>')
    p.add(f'<rect x="250" y="800" width="500" height="90" rx="45" fill="{LATERITE}"/>')
    p.add(f'<path d="M300 845h400" stroke="{CREAM}" stroke-width="10" stroke-dasharray="2 22"/>')
    return p.svg("0 0 1000 1000")


def main() -> None:
    (OUT / "share").mkdir(parents=True, exist_ok=True)
    for legend in LEGENDS:
        drawn = portrait(legend).svg()
        (OUT / f"{legend.name}.svg").write_text(drawn)
        (OUT / f"medallion-{legend.name}.svg").write_text(medallion(legend))
        defs, body = inner(drawn, "s-")
        (OUT / "share" / f"{legend.name}.svg").write_text(
            share_picture(legend.title + ", framed in gold", defs, body, (0, 0, W, H)))
    for character, who in (("boy", "a boy"), ("girl", "a girl"), ("mom", "a mother"), ("dad", "a father")):
        drawn = user_portrait(character, f"The user as a legend: {who} cheering in a courtyard hung with bunting")
        (OUT / f"user-{character}.svg").write_text(drawn)
        defs, body = inner(drawn, "s-")
        (OUT / "share" / f"{character}.svg").write_text(
            share_picture(f"The user as a legend, {who}, framed in gold", defs, body, (0, 0, W, H)))
    (OUT / "final.svg").write_text(final_tile())


if __name__ == "__main__":
    main()
