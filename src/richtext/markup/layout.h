// What a measure finds out for the draws that follow it.
#pragma once

#include "richtext/markup/style.h"
#include "richtext/markup/table_layout.h"

#include <map>
#include <vector>

namespace zorui::markup {

struct Line {
    int width = 0;
    /// Until the line is closed, only the part above the baseline.
    int height = 0;
    int descent = 0;
    /// The summed widths of the rules that are given in percent; each counts 1 pixel in `width`.
    int percent = 0;
    /// That of the last item on the line.
    TextAlign alignment = TextAlign::kLeft;
    int spaces = 0;
    /// The spaces at the line's end, which justification leaves out.
    int trailingSpaces = 0;
    int trailingWidth = 0;
    /// The line ended because the next item did not fit. Only such lines are justified.
    bool wrapped = false;
};

struct FlowLayout {
    /// The width at which the lines were broken; 0 for none.
    int wrapWidth = 0;
    std::vector<Line> lines;
};

struct Animation {
    int frame = 0;
    int frameCount = 0;
    int ticksPerFrame = 0;
    int tick = 0;

    /// True when another frame is to be shown.
    bool Tick() {
        if (frameCount <= 0 || ++tick < ticksPerFrame) {
            return false;
        }
        tick = 0;
        const int shown = frame;
        frame = frame < frameCount - 1 ? frame + 1 : 0;
        return frame != shown;
    }
};

struct Layout {
    // Both in reading order.
    std::vector<FlowLayout> flows;
    std::vector<TableLayout> tables;
    /// By the image's tag.
    std::map<const Token*, Animation> animations;
};

} // namespace zorui::markup
