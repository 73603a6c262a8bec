// Where the links were drawn.
#pragma once

#include "richtext/markup/placed_list.h"
#include "richtext/markup/style.h"

namespace zorui::markup {

/// One piece of text or one image of a link. Its texts belong to the document.
struct Link {
    RECT rect{};
    LinkKind kind = LinkKind::kNone;
    int number = 0;
    /// The `href` or `msg` value.
    std::wstring_view text;
    std::wstring_view tips;
    bool focused = false;
};

class Links : public PlacedList<Link> {
public:
    /// Does nothing outside a link.
    void Record(const RECT& rect, const LinkStyle& link) {
        if (link.kind != LinkKind::kNone && !Find(rect, link.target)) {
            Add({rect, link.kind, link.number, link.target, link.tips});
        }
    }

    int HitTest(const POINT* point) const {
        if (!point) {
            return -1;
        }
        // Right and bottom are inclusive here, unlike those of selectable runs.
        return IndexWhere([point](const Link& link) { return Contains(Deflated(link.rect, {0, 0, -1, -1}), *point); });
    }

    const Link* At(const POINT* point) const {
        const int index = HitTest(point);
        return index < 0 ? nullptr : &(*this)[index];
    }
};

} // namespace zorui::markup
