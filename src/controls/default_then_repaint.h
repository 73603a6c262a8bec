#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

/// A handler for messages that a system control answers by painting at once, in its own way.
inline LRESULT DefaultThenRepaint(const Message& message) {
    const LRESULT result = message.Default();
    CWindow{message.window}.Invalidate();
    return result;
}

} // namespace zorui
