#include <zorui/controls/hyperlink.h>

using namespace zorui;

WindowClass CZorHyperLink::GetWindowClass() const {
    return {.name = L"ZorHyperLink"};
}

UINT CZorHyperLink::LabelFormat() const {
    const bool oneLine = IsOfClass(WC_STATICW) && !(GetHyperLinkExtendedStyle() & HLINK_WORDWRAP);
    return oneLine ? Alignment() | DT_SINGLELINE | DT_END_ELLIPSIS : CHyperLinkBase::LabelFormat();
}
