#include <zorui/bars/tab_ctrl_ex.h>

namespace {

constexpr std::size_t kMaxTitleLength = 255;

} // namespace

int CZorTabCtrlExItem::SetTitle(const wchar_t* title) {
    if (title) {
        m_title = std::wstring_view{title}.substr(0, kMaxTitleLength);
    }
    return static_cast<int>(m_title.size());
}

void CZorTabCtrlExItem::SetToolTip(const wchar_t* text) {
    if (text) {
        m_toolTip = text;
    }
}

void CZorTabCtrlExItem::SetItem(const CZorTabCtrlExItem& other) {
    auto ownToolTip = m_toolTip;
    *this = other;
    m_toolTip = std::move(ownToolTip);
}
