#pragma once

#include <zorui/export.h>

namespace testing {

/// An in-memory template of a dialog without controls; its size is in dialog units.
struct alignas(DWORD) EmptyDialogTemplate {
    explicit EmptyDialogTemplate(DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU, short width = 200,
                                 short height = 120)
        : header{style, 0, 0, 20, 20, width, height} {}

    DLGTEMPLATE header;
    WORD noMenuClassOrTitle[3]{};
};

} // namespace testing
