#pragma once

#include <zorui/toolkit/window.h>

#include <optional>

namespace zorui {

/// The colour of the brush with which the parent answers WM_CTLCOLORSTATIC. Hollow and pattern brushes have none.
inline std::optional<COLORREF> AskParentForBackground(CWindow control) {
    const CWindow parent = control.GetParent();
    if (!parent) {
        return std::nullopt;
    }
    const ClientDC dc{control};
    const auto brush = parent.Send<HBRUSH>(WM_CTLCOLORSTATIC, HDC{dc}, control.m_hWnd);
    LOGBRUSH description{};
    if (::GetObjectType(brush) != OBJ_BRUSH || !::GetObjectW(brush, sizeof description, &description) ||
        (description.lbStyle != BS_SOLID && description.lbStyle != BS_HATCHED)) {
        return std::nullopt;
    }
    return description.lbColor;
}

} // namespace zorui
