// The library's hyperlink. Create it, or subclass a dialog's STATIC, where the label stays on one line.
#pragma once

#include <zorui/controls/hyperlink_base.h>

class ZORUI_API CZorHyperLink : public zorui::CHyperLinkBase {
public:
    /// By default a click is only reported, as WM_COMMAND; with style 0 it opens the target.
    explicit CZorHyperLink(DWORD extendedStyle = HLINK_COMMANDBUTTON) : CHyperLinkBase(extendedStyle) {}

    zorui::WindowClass GetWindowClass() const override;

protected:
    UINT LabelFormat() const override;
};
