"""A small anti-aliased painter, and the bitmap, icon and cursor file formats.

A shape is a function from a point to its signed distance from the outline: negative inside.
Pixel (x, y) covers the square from (x, y) to (x + 1, y + 1).
"""

import math
import struct

KEY = (255, 0, 255)


def rgb(value):
    return (value >> 16, value >> 8 & 255, value & 255)


# Shapes


def box(left, top, right, bottom, radius=0):
    def distance(x, y):
        dx = abs(x - (left + right) / 2) - (right - left) / 2 + radius
        dy = abs(y - (top + bottom) / 2) - (bottom - top) / 2 + radius
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius

    return distance


def disc(center_x, center_y, radius):
    return lambda x, y: math.hypot(x - center_x, y - center_y) - radius


def stroke(points, width):
    """A line through the points, with round ends and joints."""

    def to_segment(x, y, start, end):
        dx, dy = end[0] - start[0], end[1] - start[1]
        along = min(1, max(0, ((x - start[0]) * dx + (y - start[1]) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - start[0] - along * dx, y - start[1] - along * dy)

    return lambda x, y: min(to_segment(x, y, *segment) for segment in zip(points, points[1:])) - width / 2


def polygon(points):
    closed = points + points[:1]
    to_edge = stroke(closed, 0)

    def distance(x, y):
        crossings = sum(
            (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0)
            for (x0, y0), (x1, y1) in zip(closed, closed[1:])
        )
        return -to_edge(x, y) if crossings % 2 else to_edge(x, y)

    return distance


def arc(center_x, center_y, radius, start, end):
    """Points for `stroke`, clockwise from `start` to `end` degrees; 0 points to the right."""
    angles = (math.radians(angle) for angle in range(start, end + 1, 10))
    return [(center_x + radius * math.cos(angle), center_y + radius * math.sin(angle)) for angle in angles]


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def without(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def grown(shape, amount):
    return lambda x, y: shape(x, y) - amount


def outline(shape, width=1):
    """The band just inside a shape."""
    return without(shape, grown(shape, -width))


def scaled(shape, factor):
    return lambda x, y: shape(x / factor, y / factor) * factor


# Pictures


class Canvas:
    """Rows of (red, green, blue, alpha), top first. The colours are not premultiplied; alpha is 0 to 1."""

    def __init__(self, width, height, color=None):
        self.width, self.height = width, height
        pixel = (*color, 1) if color else (0, 0, 0, 0)
        self.rows = [[pixel] * width for _ in range(height)]

    def fill(self, shape, color):
        for y, row in enumerate(self.rows):
            for x, (*below, below_alpha) in enumerate(row):
                cover = min(1, 0.5 - shape(x + 0.5, y + 0.5))
                if cover > 0:
                    alpha = cover + below_alpha * (1 - cover)
                    row[x] = (*_mix(below, color, cover / alpha), alpha)
        return self

    def plate(self, shape, face, border, border_width=1):
        return self.fill(shape, border).fill(grown(shape, -border_width), face)

    def flatten(self, backdrop=None):
        """Makes every pixel opaque or clear, as a colour key needs.

        Soft edges are blended into the backdrop; where there is none to rely on, they are cut hard.
        """
        threshold = 0.1 if backdrop else 0.55
        for row in self.rows:
            for x, (*color, alpha) in enumerate(row):
                row[x] = (*_mix(backdrop or color, color, alpha), 1) if alpha > threshold else (0, 0, 0, 0)
        return self


def _mix(first, second, share):
    return [a + (b - a) * share for a, b in zip(first, second)]


def side_by_side(cells):
    cells = list(cells)
    strip = Canvas(sum(cell.width for cell in cells), cells[0].height)
    strip.rows = [sum(rows, []) for rows in zip(*(cell.rows for cell in cells))]
    return strip


def stacked(cells):
    cells = list(cells)
    stack = Canvas(cells[0].width, sum(cell.height for cell in cells))
    stack.rows = [row for cell in cells for row in cell.rows]
    return stack


# Files


def _info_header(width, height, depth):
    return struct.pack("<IiiHH6I", 40, width, height, 1, depth, 0, 0, 0, 0, 0, 0)


def _padded(row):
    return row + bytes(-len(row) % 4)


def _pixel_rows(canvas, depth, clear_color):
    def encode(pixel):
        red, green, blue = pixel[:3] if pixel[3] else clear_color
        return bytes(round(channel) for channel in (blue, green, red, pixel[3] * 255))[: depth // 8]

    return b"".join(_padded(b"".join(map(encode, row))) for row in reversed(canvas.rows))


def _mask_rows(canvas):
    def encode(row):
        bits = "".join("0" if pixel[3] >= 0.5 else "1" for pixel in row) + "0" * (-len(row) % 8)
        return _padded(int(bits, 2).to_bytes(len(bits) // 8, "big"))

    return b"".join(map(encode, reversed(canvas.rows)))


def bitmap_file(canvas, depth=24):
    """Clear pixels become the colour key."""
    header = _info_header(canvas.width, canvas.height, depth)
    pixels = _pixel_rows(canvas, depth, KEY)
    offset = 14 + len(header)
    return struct.pack("<2sIII", b"BM", offset + len(pixels), 0, offset) + header + pixels


def icon_file(canvases, hot_spot=None):
    """With a hot spot, a cursor file."""
    directory = struct.pack("<HHH", 0, 2 if hot_spot else 1, len(canvases))
    first_offset = len(directory) + 16 * len(canvases)
    images = b""
    for canvas in canvases:
        image = _info_header(canvas.width, canvas.height * 2, 32) + _pixel_rows(canvas, 32, (0, 0, 0))
        image += _mask_rows(canvas)
        details = hot_spot or (1, 32)
        offset = first_offset + len(images)
        directory += struct.pack("<BBHHHII", canvas.width, canvas.height, 0, *details, len(image), offset)
        images += image
    return directory + images
