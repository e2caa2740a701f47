#!/usr/bin/env python3
"""Paints the UI's sprites into assets/resources/Sprites/UI/: the rounded panel, button and bar
skins (drawn sliced: tools/scenes/ui_style.py keeps their borders, which must cover the corner
radii painted here), the touch joystick, the crosshair, the guidance arrow and the coin, level,
clock and trash icons; the settings switches (Sprites/Settings), the daily reward tiles
(Sprites/DailyReward) and the bag icons of the bag views (Sprites/Bags).

Skins are light grey: a UI image multiplies its colour in, so one skin serves every tint, and its
rim, a little lighter than the face, still shows on a dark panel. Everything is drawn four times
too big and scaled down, which smooths the edges."""
import math
import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
# The suite paints into a temp folder of its own and compares.
ASSETS = os.environ.get("CURBSIDE_ASSETS_OUT") or os.path.join(ROOT, "assets")
SPRITES = os.path.join(ASSETS, "resources", "Sprites")
OUT = os.path.join(SPRITES, "UI")
FONT = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
SS = 4  # supersampling


def canvas(size):
    return Image.new("RGBA", (size * SS, size * SS) if isinstance(size, int) else (size[0] * SS, size[1] * SS),
                     (0, 0, 0, 0))


def done(image, name, folder=OUT):
    small = image.resize((image.width // SS, image.height // SS), Image.LANCZOS)
    os.makedirs(folder, exist_ok=True)
    small.save(os.path.join(folder, f"{name}.png"), optimize=True)


def grey(value, alpha=255):
    v = int(round(value * 255))
    return (v, v, v, alpha)


def vertical_gradient(size, top, bottom):
    """A size[0] x size[1] image that fades from `top` to `bottom` (RGBA tuples)."""
    width, height = size
    strip = Image.new("RGBA", (1, height))
    for y in range(height):
        t = y / max(1, height - 1)
        strip.putpixel((0, y), tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom)))
    return strip.resize((width, height))


def rounded_mask(size, box, radius):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(box, radius=radius, fill=255)
    return mask


def paste_shape(image, fill, mask):
    """Lays `fill` (a colour or an image) over `image` where `mask` (L) is set, its alpha scaled by the mask."""
    layer = fill.copy() if isinstance(fill, Image.Image) else Image.new("RGBA", image.size, fill)
    layer.putalpha(ImageChops.multiply(layer.getchannel("A"), mask))
    image.alpha_composite(layer)


# ---- Skins ---------------------------------------------------------------------------------------

def panel():
    """96 x 96, corners of radius 26: a light rim around a slightly darker face."""
    size, radius, rim = 96 * SS, 26 * SS, 3 * SS
    image = canvas(96)
    paste_shape(image, grey(1.0), rounded_mask(image.size, (0, 0, size - 1, size - 1), radius))
    face = vertical_gradient(image.size, grey(0.90), grey(0.80))
    paste_shape(image, face, rounded_mask(image.size, (rim, rim, size - 1 - rim, size - 1 - rim), radius - rim))
    done(image, "Panel")


def button():
    """128 x 128, radius 34: a face with a shine along its top over a darker lip, so it stands up
    from the screen like a key."""
    size, radius, lip = 128 * SS, 34 * SS, 10 * SS
    image = canvas(128)
    paste_shape(image, grey(0.52), rounded_mask(image.size, (0, lip, size - 1, size - 1), radius))
    face = vertical_gradient(image.size, grey(1.0), grey(0.80))
    paste_shape(image, face, rounded_mask(image.size, (0, 0, size - 1, size - 1 - lip), radius))
    inset = 6 * SS
    shine = Image.new("L", image.size, 0)
    ImageDraw.Draw(shine).rounded_rectangle((inset, inset, size - 1 - inset, size // 2 - lip),
                                            radius=radius - inset, fill=50)
    paste_shape(image, grey(1.0), shine)
    done(image, "Button")


def bar():
    """64 x 32, a pill: slider tracks and fills."""
    w, h = 64 * SS, 32 * SS
    image = canvas((64, 32))
    paste_shape(image, grey(0.86), rounded_mask(image.size, (0, 0, w - 1, h - 1), h // 2))
    paste_shape(image, vertical_gradient(image.size, grey(1.0), grey(0.9)),
                rounded_mask(image.size, (2 * SS, 2 * SS, w - 1 - 2 * SS, h - 1 - 3 * SS), h // 2 - 2 * SS))
    done(image, "Bar")


# ---- Touch controls and the view -----------------------------------------------------------------

def chevron(draw, centre, angle, reach, size, fill):
    """A small arrowhead at `reach` from `centre`, pointing outwards at `angle` (radians)."""
    cx, cy = centre
    tip = (cx + math.cos(angle) * (reach + size), cy + math.sin(angle) * (reach + size))
    side = angle + math.pi / 2
    back = (cx + math.cos(angle) * reach, cy + math.sin(angle) * reach)
    left = (back[0] + math.cos(side) * size, back[1] + math.sin(side) * size)
    right = (back[0] - math.cos(side) * size, back[1] - math.sin(side) * size)
    draw.polygon([tip, left, right], fill=fill)


def joystick_base():
    """256 x 256: a see-through disc with a bright ring and four arrowheads for the directions."""
    size = 256 * SS
    image = canvas(256)
    draw = ImageDraw.Draw(image)
    c = size / 2
    draw.ellipse((2 * SS, 2 * SS, size - 2 * SS, size - 2 * SS), fill=(20, 28, 44, 110), outline=grey(1.0, 230),
                 width=7 * SS)
    draw.ellipse((c - 70 * SS, c - 70 * SS, c + 70 * SS, c + 70 * SS), outline=grey(1.0, 70), width=3 * SS)
    for i in range(4):
        chevron(draw, (c, c), i * math.pi / 2, 92 * SS, 14 * SS, grey(1.0, 200))
    done(image, "JoystickBase")


def joystick_knob():
    """128 x 128: a lit ball with a soft shadow under it."""
    size = 128 * SS
    image = canvas(128)
    shadow = Image.new("L", image.size, 0)
    ImageDraw.Draw(shadow).ellipse((10 * SS, 14 * SS, size - 8 * SS, size - 4 * SS), fill=110)
    shadow = shadow.filter(ImageFilter.GaussianBlur(4 * SS))
    paste_shape(image, (0, 0, 0, 255), shadow)
    ball = Image.new("RGBA", image.size)
    r = size / 2 - 8 * SS
    cx, cy = size / 2, size / 2 - 2 * SS
    pixels = ball.load()
    for y in range(ball.height):
        for x in range(ball.width):
            dx, dy = (x - cx) / r, (y - cy) / r
            if dx * dx + dy * dy <= 1:
                # Light from the upper left.
                light = max(0.0, 1 - math.hypot(dx + 0.35, dy + 0.45) * 0.55)
                pixels[x, y] = grey(0.70 + 0.30 * light, 245)
    image.alpha_composite(ball)
    ImageDraw.Draw(image).ellipse((cx - r, cy - r, cx + r, cy + r), outline=grey(1.0, 255), width=3 * SS)
    done(image, "JoystickKnob")


def crosshair():
    """48 x 48: a dot in a thin ring, white edged with dark so it reads on sky and road."""
    size = 48 * SS
    image = canvas(48)
    draw = ImageDraw.Draw(image)
    c = size / 2
    for colour, grow in (((20, 24, 32, 170), 2 * SS), (grey(1.0, 240), 0)):
        draw.ellipse((c - 15 * SS - grow, c - 15 * SS - grow, c + 15 * SS + grow, c + 15 * SS + grow),
                     outline=colour, width=3 * SS + 2 * grow)
        draw.ellipse((c - 4 * SS - grow, c - 4 * SS - grow, c + 4 * SS + grow, c + 4 * SS + grow), fill=colour)
    done(image, "Crosshair")


def arrow():
    """96 x 128, pointing down: a white arrow with a dark edge; the scene tints it."""
    image = canvas((96, 128))
    shape = Image.new("L", image.size, 0)
    points = [(34, 14), (62, 14), (62, 62), (78, 62), (48, 104), (18, 62), (34, 62)]
    ImageDraw.Draw(shape).polygon([(x * SS, y * SS) for x, y in points], fill=255)
    edge = shape.filter(ImageFilter.MaxFilter(2 * 6 * SS + 1))
    paste_shape(image, (30, 26, 20, 255), edge)
    paste_shape(image, grey(1.0), shape)
    done(image, "Arrow")


# ---- Icons ---------------------------------------------------------------------------------------

def coin():
    """128 x 128: a gold coin with a rim and a stamped dollar sign."""
    size = 128 * SS
    image = canvas(128)
    draw = ImageDraw.Draw(image)
    draw.ellipse((4 * SS, 8 * SS, size - 4 * SS, size - 2 * SS), fill=(176, 110, 20, 255))  # the edge, below
    draw.ellipse((4 * SS, 2 * SS, size - 4 * SS, size - 8 * SS), fill=(255, 206, 60, 255))
    draw.ellipse((18 * SS, 16 * SS, size - 18 * SS, size - 22 * SS), fill=(240, 170, 30, 255))
    font = ImageFont.truetype(FONT, 64 * SS)
    draw.text((size / 2, size / 2 - 5 * SS), "$", font=font, anchor="mm", fill=(255, 226, 120, 255))
    draw.arc((12 * SS, 8 * SS, size - 12 * SS, size - 14 * SS), 200, 260, fill=(255, 246, 200, 255), width=5 * SS)
    done(image, "Coin")


def star_points(cx, cy, outer, inner, points=5):
    return [(cx + math.cos(-math.pi / 2 + i * math.pi / points) * (outer if i % 2 == 0 else inner),
             cy + math.sin(-math.pi / 2 + i * math.pi / points) * (outer if i % 2 == 0 else inner))
            for i in range(points * 2)]


def level():
    """128 x 128: a blue badge with a gold star."""
    size = 128 * SS
    image = canvas(128)
    draw = ImageDraw.Draw(image)
    draw.ellipse((4 * SS, 8 * SS, size - 4 * SS, size - 2 * SS), fill=(24, 60, 140, 255))
    draw.ellipse((4 * SS, 2 * SS, size - 4 * SS, size - 8 * SS), fill=(60, 130, 240, 255))
    draw.ellipse((14 * SS, 12 * SS, size - 14 * SS, size - 18 * SS), fill=(44, 100, 210, 255))
    c = size / 2
    draw.polygon(star_points(c, c - 2 * SS, 44 * SS, 19 * SS), fill=(150, 90, 10, 255))
    draw.polygon(star_points(c, c - 5 * SS, 40 * SS, 17 * SS), fill=(255, 214, 70, 255))
    done(image, "Level")


def clock():
    """128 x 128: a white clock face in a dark rim, its hands at ten past ten."""
    size = 128 * SS
    image = canvas(128)
    draw = ImageDraw.Draw(image)
    c = size / 2
    draw.ellipse((4 * SS, 4 * SS, size - 4 * SS, size - 4 * SS), fill=(40, 52, 80, 255))
    draw.ellipse((14 * SS, 14 * SS, size - 14 * SS, size - 14 * SS), fill=(250, 248, 240, 255))
    for i in range(12):
        a = i * math.pi / 6
        reach = 40 * SS if i % 3 else 36 * SS
        draw.line((c + math.cos(a) * reach, c + math.sin(a) * reach, c + math.cos(a) * 46 * SS,
                   c + math.sin(a) * 46 * SS), fill=(60, 70, 95, 255), width=4 * SS)
    for angle, length, width, colour in ((-60, 26, 8, (40, 52, 80, 255)), (-150, 36, 6, (230, 80, 60, 255))):
        a = math.radians(angle)
        draw.line((c, c, c + math.cos(a) * length * SS, c + math.sin(a) * length * SS), fill=colour,
                  width=width * SS)
    draw.ellipse((c - 6 * SS, c - 6 * SS, c + 6 * SS, c + 6 * SS), fill=(40, 52, 80, 255))
    done(image, "Clock")


def trash():
    """128 x 128: a green street bin with its lid, for the count of pieces picked."""
    image = canvas(128)
    draw = ImageDraw.Draw(image)
    dark, body, light = (22, 90, 48, 255), (52, 170, 88, 255), (120, 220, 140, 255)
    body_points = [(26, 40), (102, 40), (94, 120), (34, 120)]
    draw.polygon([(x * SS, y * SS) for x, y in body_points], fill=body, outline=dark, width=5 * SS)
    for x in (50, 64, 78):
        draw.line((x * SS, 54 * SS, x * SS, 106 * SS), fill=dark, width=5 * SS)
    draw.rounded_rectangle((16 * SS, 24 * SS, 112 * SS, 42 * SS), radius=7 * SS, fill=light, outline=dark, width=5 * SS)
    draw.rounded_rectangle((50 * SS, 12 * SS, 78 * SS, 26 * SS), radius=5 * SS, fill=light, outline=dark, width=5 * SS)
    done(image, "Trash")


# ---- Settings switches and daily reward tiles ---------------------------------------------------

def switch(on):
    """128 x 56: a rounded track with its knob right and green when on, left and grey when off."""
    w, h = 128 * SS, 56 * SS
    image = canvas((128, 56))
    track = (64, 190, 90, 255) if on else (96, 104, 120, 255)
    paste_shape(image, tuple(int(c * 0.7) for c in track[:3]) + (255,), rounded_mask(image.size, (0, 2 * SS, w - 1, h - 1), h // 2))
    paste_shape(image, track, rounded_mask(image.size, (0, 0, w - 1, h - 1 - 3 * SS), h // 2))
    knob = (w - h // 2 - 2 * SS) if on else (h // 2 + 2 * SS)
    r = h // 2 - 6 * SS
    draw = ImageDraw.Draw(image)
    draw.ellipse((knob - r, h / 2 - r + 1 * SS, knob + r, h / 2 + r + 1 * SS), fill=(0, 0, 0, 60))
    draw.ellipse((knob - r, h / 2 - r - 2 * SS, knob + r, h / 2 + r - 2 * SS), fill=(250, 250, 250, 255))
    done(image, "On" if on else "Off", os.path.join(SPRITES, "Settings"))


def day_tile(claimed):
    """160 x 160: a raised blue tile with a coin while the day waits, grey with a green tick once claimed."""
    size = 160 * SS
    image = canvas(160)
    face = (112, 120, 136, 255) if claimed else (64, 134, 240, 255)
    lip = tuple(int(c * 0.65) for c in face[:3]) + (255,)
    paste_shape(image, lip, rounded_mask(image.size, (4 * SS, 12 * SS, size - 4 * SS, size - 4 * SS), 26 * SS))
    paste_shape(image, face, rounded_mask(image.size, (4 * SS, 4 * SS, size - 4 * SS, size - 14 * SS), 26 * SS))
    draw = ImageDraw.Draw(image)
    if claimed:
        tick = [(46, 80), (70, 104), (116, 56)]
        draw.line([(x * SS, y * SS) for x, y in tick], fill=(70, 200, 100, 255), width=16 * SS, joint="curve")
    else:
        coin = Image.open(os.path.join(OUT, "Coin.png")).convert("RGBA").resize((84 * SS, 84 * SS), Image.LANCZOS)
        image.alpha_composite(coin, (38 * SS, 30 * SS))
    done(image, "Claimed" if claimed else "Day", os.path.join(SPRITES, "DailyReward"))


# The bags the player owns (tools/scenes/make_trash_scene.py names them), each in its colour.
BAGS = {"SmallBag": (64, 140, 217), "MediumBag": (217, 153, 51), "LargeBag": (89, 178, 89)}


def shade(rgb, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in rgb) + (255,)


def bag(name, rgb):
    """128 x 128: a full trash bag, wide at the bottom, gathered at the neck and tied off in a knot
    whose two ears stand up; folds run down from the neck. Read at a glance as a sack, not a flask."""
    image = canvas(128)
    def polygon(points):
        mask = Image.new("L", image.size, 0)
        ImageDraw.Draw(mask).polygon([(x * SS, y * SS) for x, y in points], fill=255)
        return mask
    body = Image.new("L", image.size, 0)
    body_draw = ImageDraw.Draw(body)
    body_draw.ellipse((14 * SS, 54 * SS, 114 * SS, 122 * SS), fill=255)
    body_draw.polygon([(x * SS, y * SS) for x, y in [(44, 40), (84, 40), (112, 86), (16, 86)]], fill=255)
    neck = polygon([(54, 42), (74, 42), (70, 26), (58, 26)])
    ears = ImageChops.lighter(polygon([(62, 28), (42, 4), (28, 6), (30, 18), (56, 32)]),
                              polygon([(66, 28), (86, 4), (100, 6), (98, 18), (72, 32)]))
    shape = ImageChops.lighter(ImageChops.lighter(body, neck), ears)
    paste_shape(image, (24, 22, 20, 255), shape.filter(ImageFilter.MaxFilter(2 * 4 * SS + 1)))
    paste_shape(image, shade(rgb, 1.0), shape)
    draw = ImageDraw.Draw(image)
    # Folds from the neck, and the shine of the plastic on the left.
    for x0, x1 in ((58, 40), (64, 64), (70, 90)):
        draw.line([(x0 * SS, 44 * SS), (x1 * SS, 108 * SS)], fill=shade(rgb, 0.72), width=3 * SS)
    draw.line([(34 * SS, 70 * SS), (28 * SS, 98 * SS)], fill=shade(rgb, 1.35), width=5 * SS)
    draw.rounded_rectangle((52 * SS, 24 * SS, 76 * SS, 34 * SS), radius=4 * SS, fill=(242, 196, 60, 255))
    done(image, name, os.path.join(SPRITES, "Bags"))


def main():
    os.makedirs(OUT, exist_ok=True)
    for paint in (panel, button, bar, joystick_base, joystick_knob, crosshair, arrow, coin, level, clock, trash):
        paint()
    for state in (True, False):
        switch(state)
        day_tile(state)  # after the coin, which it shows
    for name, rgb in BAGS.items():
        bag(name, rgb)


if __name__ == "__main__":
    main()
