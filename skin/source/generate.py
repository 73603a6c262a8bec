#!/usr/bin/env python3
"""Draws the default skin into the folder above this one. Run it after a change and commit the pictures.

The library stretches a picture by repeating the two columns or rows in its middle, so middles are flat.
"""

from pathlib import Path

from canvas import Canvas, arc, bitmap_file, box, disc, grown, icon_file, outline, polygon, rgb, scaled
from canvas import side_by_side, stacked, stroke, union, without

WHITE = rgb(0xFFFFFF)
BACKGROUND = rgb(0xE7E7E7)  # Of dialogs; soft edges are blended into it.
INK = rgb(0x333333)
MUTED_INK = rgb(0x5F6B76)
FIELD_BORDER = rgb(0x757575)
BORDER = rgb(0xA9B0B7)
FAINT_BORDER = rgb(0xCFD3D7)
FACE = rgb(0xFCFCFD)
DISABLED_FACE = rgb(0xF4F4F4)
DISABLED_INK = rgb(0xB4B9BE)

ACCENT = rgb(0x2A7DBA)
DARK_ACCENT = rgb(0x1F6396)
SOFT_ACCENT = rgb(0x7DB1D8)
TINT = rgb(0xE4F0FA)
DEEP_TINT = rgb(0xC6DFF3)

CAPTION = rgb(0x24476B)
INACTIVE_CAPTION = rgb(0x74869A)
RED = rgb(0xD1453B)
DARK_RED = rgb(0xA5342C)
AMBER = rgb(0xF2B233)


# The window frame. Each picture holds the active look and then the inactive one.

FRAME_COLORS = (CAPTION, INACTIVE_CAPTION)
CAPTION_HEIGHT = 30
BORDER_WIDTH = 4  # One pixel shows; the rest has the dialog's colour and is there to be grabbed.


def caption_band(color):
    return Canvas(32, CAPTION_HEIGHT).fill(box(0, 0, 32, 2 * CAPTION_HEIGHT, 6), color).flatten()


def side_border(color, line_x):
    return Canvas(BORDER_WIDTH, 8, BACKGROUND).fill(box(line_x, 0, line_x + 1, 8), color)


def bottom_border(color):
    return Canvas(32, BORDER_WIDTH).plate(box(0, -8, 32, BORDER_WIDTH, 3), BACKGROUND, color).flatten()


def cross(center_x, center_y, reach, width):
    left, top, right, bottom = center_x - reach, center_y - reach, center_x + reach, center_y + reach
    return union(stroke([(left, top), (right, bottom)], width), stroke([(left, bottom), (right, top)], width))


def caption_buttons():
    """Rows: close, unused, maximize, restore, minimize. Columns: normal, hot, pressed, disabled, inactive."""
    front_window = box(10, 9, 18, 17)
    restore = union(outline(front_window), without(outline(box(12, 7, 20, 15)), front_window))
    nothing = disc(0, 0, -1)

    def cell(glyph, ink, plate=None, backdrop=CAPTION):
        canvas = Canvas(30, 24)
        if plate:
            canvas.fill(box(1, 0, 29, 24, 3), plate)
        return canvas.fill(glyph, ink).flatten(backdrop)

    def row(glyph, hot=rgb(0x3D6389), pressed=rgb(0x17314C)):
        enabled = [cell(glyph, WHITE), cell(glyph, WHITE, hot), cell(glyph, WHITE, pressed)]
        return side_by_side(enabled + [cell(glyph, rgb(0x5A7591)), cell(glyph, rgb(0xE3E8ED), None, INACTIVE_CAPTION)])

    close = row(cross(15, 12, 4.4, 1.1), RED, DARK_RED)
    return stacked([close, row(nothing), row(outline(box(10, 7, 20, 17))), row(restore), row(box(10, 12, 20, 13))])


# Buttons, as (face, border, border width): normal, pressed, focused, hovered, disabled.
# A pressed button's text is white.

BUTTON_LOOKS = [
    (FACE, BORDER, 1),
    (ACCENT, DARK_ACCENT, 1),
    (FACE, ACCENT, 2),
    (TINT, ACCENT, 1),
    (DISABLED_FACE, FAINT_BORDER, 1),
]
CHECKED_BUTTON_LOOKS = [
    (DEEP_TINT, SOFT_ACCENT, 1),
    (DARK_ACCENT, DARK_ACCENT, 1),
    (DEEP_TINT, ACCENT, 2),
    (rgb(0xB3D4EE), ACCENT, 1),
    (rgb(0xEBF0F5), rgb(0xBCCAD6), 1),
]


def button_faces(width, looks):
    return side_by_side(Canvas(width, 25).plate(box(0, 0, width, 25, 3), *look).flatten(BACKGROUND) for look in looks)


def choice_boxes(shape, mark, mixed_mark=None):
    """On, off, on and pressed, off and pressed or disabled, on and disabled; then mixed, mixed and disabled."""

    def marked(glyph, color):
        return Canvas(16, 16).fill(shape, color).fill(glyph, WHITE)

    def empty(face, border):
        return Canvas(16, 16).plate(shape, face, border)

    cells = [marked(mark, ACCENT), empty(WHITE, FIELD_BORDER), marked(mark, DARK_ACCENT)]
    cells += [empty(rgb(0xE0E2E5), DISABLED_INK), marked(mark, DISABLED_INK)]
    if mixed_mark:
        cells += [marked(mixed_mark, ACCENT), marked(mixed_mark, DISABLED_INK)]
    return side_by_side(cells).flatten(BACKGROUND)


def radio_buttons():
    return choice_boxes(disc(8, 8, 7.5), disc(8, 8, 3))


def check_boxes(with_mixed=True):
    tick = stroke([(4.5, 8.3), (7, 10.7), (11.5, 5.5)], 1.7)
    return choice_boxes(box(1, 1, 15, 15, 2.5), tick, box(4, 7, 12, 9) if with_mixed else None)


def check_list_boxes():
    """Unchecked, checked, indeterminate. Square, because they are drawn without a key on any background."""
    plate = box(0, 0, 13, 13)
    marks = [stroke([(3.2, 6.8), (5.5, 9), (9.8, 4.2)], 1.7), box(3, 5.5, 10, 7.5)]
    marked = [Canvas(13, 13, ACCENT).fill(mark, WHITE) for mark in marks]
    return side_by_side([Canvas(13, 13).plate(plate, WHITE, FIELD_BORDER), *marked])


def combo_arrows():
    chevron = stroke([(4.5, 6.5), (8, 10), (11.5, 6.5)], 1.4)
    looks = [(WHITE, MUTED_INK), (ACCENT, WHITE), (TINT, ACCENT), (DEEP_TINT, DARK_ACCENT), (WHITE, FAINT_BORDER)]
    plate = box(0, 0, 16, 16, 2)
    return side_by_side(Canvas(16, 16, WHITE).fill(plate, face).fill(chevron, ink) for face, ink in looks)


def group_frame():
    return Canvas(24, 24).fill(outline(box(0, 0, 24, 24, 4)), rgb(0xBCC2C8)).flatten(BACKGROUND)


def progress_bar():
    """Track and fill. Both are opaque: the fill is tiled without a key."""
    track = Canvas(16, 10).plate(box(0, 0, 16, 10), FACE, BORDER)
    return side_by_side([track, Canvas(16, 10, BORDER).fill(box(0, 1, 16, 9), ACCENT)])


def submenu_arrows():
    """Disabled, normal, selected."""
    arrow = polygon([(3, 0.2), (7.3, 4.5), (3, 8.8)])
    return side_by_side(Canvas(9, 9).fill(arrow, ink).flatten() for ink in (DISABLED_INK, MUTED_INK, WHITE))


# Panels

PANEL_TITLE = rgb(0xF3F6F9)


def panel_titles():
    """Normal and highlighted."""

    def cell(face, border):
        return Canvas(24, 26).plate(box(0, 0, 24, 52, 3), face, border).fill(box(0, 25, 24, 26), border)

    return side_by_side([cell(PANEL_TITLE, FAINT_BORDER), cell(DEEP_TINT, SOFT_ACCENT)]).flatten(BACKGROUND)


def panel_close_buttons():
    """Normal, pressed, hot."""
    glyph, plate = cross(9, 9, 3.4, 1.3), box(0, 0, 18, 18, 3)
    cells = [Canvas(18, 18).fill(glyph, MUTED_INK)]
    cells += [Canvas(18, 18).fill(plate, color).fill(glyph, WHITE) for color in (DARK_ACCENT, ACCENT)]
    return side_by_side(cells).flatten(PANEL_TITLE)


def resize_grip():
    dots = [box(x, y, x + 2, y + 2) for x in (0, 4, 8) for y in (0, 4, 8) if x + y >= 8]
    return Canvas(10, 10).fill(union(*dots), rgb(0x8C959E)).flatten()


# Icons, designed on a grid of 32

BADGE = disc(16, 16, 15)
WARNING_SIGN = grown(polygon([(16, 4.5), (28.5, 26.5), (3.5, 26.5)]), 2.5)
EXCLAMATION_MARK = union(stroke([(16, 11.5), (16, 18.5)], 2.8), disc(16, 23.7, 1.8))
QUESTION_MARK = union(stroke(arc(16, 12.5, 4.3, 190, 410) + [(16, 17.8), (16, 19)], 2.6), disc(16, 23.7, 1.8))
LETTER_I = union(disc(16, 9.3, 1.9), stroke([(16, 14.8), (16, 23)], 2.8))


def icon(shape, color, glyph, ink=WHITE):
    def at(size):
        return Canvas(size, size).fill(scaled(shape, size / 32), color).fill(scaled(glyph, size / 32), ink)

    return icon_file([at(32), at(48)])


def drag_cursor():
    """An arrow that carries a tab."""
    arrow = polygon([(1, 0.5), (13, 12.7), (8, 13), (10.6, 18.8), (7.4, 20.2), (4.9, 14.4), (1, 18)])
    canvas = Canvas(32, 32).plate(box(13, 18, 29, 28, 2), DEEP_TINT, ACCENT).plate(arrow, WHITE, INK)
    return icon_file([canvas], hot_spot=(1, 1))


def skin_files():
    def frame_file(canvas):
        return bitmap_file(canvas, depth=32)  # The layered frame shows only what has alpha.

    return {
        "border_top.bmp": frame_file(stacked(map(caption_band, FRAME_COLORS))),
        "border_left.bmp": frame_file(side_by_side(side_border(color, 0) for color in FRAME_COLORS)),
        "border_right.bmp": frame_file(side_by_side(side_border(color, BORDER_WIDTH - 1) for color in FRAME_COLORS)),
        "border_bot.bmp": frame_file(stacked(map(bottom_border, FRAME_COLORS))),
        "capbuttons.bmp": frame_file(caption_buttons()),
        "buttons_dialog_backgroundonly_high.bmp": bitmap_file(button_faces(68, BUTTON_LOOKS)),
        "buttons_dialog_backgroundonly_low.bmp": bitmap_file(Canvas(8, 19, FACE)),
        "fit/newfit_def_btn_bk.bmp": bitmap_file(button_faces(88, BUTTON_LOOKS)),
        "fit/newfit_def_btn_bk_checked.bmp": bitmap_file(button_faces(88, CHECKED_BUTTON_LOOKS)),
        "fit/btn_radio.bmp": bitmap_file(radio_buttons()),
        "fit/btn_check.bmp": bitmap_file(check_boxes()),
        "fit/btn_check_classic.bmp": bitmap_file(check_boxes(with_mixed=False)),
        "fit/newfit_def_group_bk.bmp": bitmap_file(group_frame()),
        "fit/newfit_def_combobox_arrow.bmp": bitmap_file(combo_arrows()),
        "progress.bmp": bitmap_file(progress_bar()),
        "menu_arrow.bmp": bitmap_file(submenu_arrows()),
        "panel_title.bmp": bitmap_file(panel_titles()),
        "panel_close.bmp": bitmap_file(panel_close_buttons()),
        "panel_resize.bmp": bitmap_file(resize_grip()),
        "warning.ico": icon(WARNING_SIGN, AMBER, EXCLAMATION_MARK, INK),
        "error.ico": icon(BADGE, RED, cross(16, 16, 5.2, 2.8)),
        "question.ico": icon(BADGE, ACCENT, QUESTION_MARK),
        "information.ico": icon(BADGE, ACCENT, LETTER_I),
        "tab_drag.cur": drag_cursor(),
        # Part of the library itself, not of the skin.
        "../src/controls/list_box/check_boxes.bmp": bitmap_file(check_list_boxes()),
    }


if __name__ == "__main__":
    for name, content in skin_files().items():
        (Path(__file__).resolve().parent.parent / name).write_bytes(content)
