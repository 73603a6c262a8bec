#include <zorui/toolkit/rich_edit_ctrl.h>

namespace zorui {
namespace {

constexpr UINT kUtf16CodePage = 1200;

} // namespace

int CRichEditCtrl::CharCount() const {
    const GETTEXTLENGTHEX request{GTL_NUMCHARS | GTL_PRECISE, kUtf16CodePage};
    return Send<int>(EM_GETTEXTLENGTHEX, &request);
}

std::wstring CRichEditCtrl::TextRange(CHARRANGE range) const {
    if (range.cpMin < 0 || range.cpMax <= range.cpMin) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(range.cpMax - range.cpMin), L'\0');
    TEXTRANGEW request{range, text.data()};
    text.resize(Send<std::size_t>(EM_GETTEXTRANGE, 0, &request));
    return text;
}

CHARRANGE CRichEditCtrl::Selection() const {
    CHARRANGE range{};
    Send(EM_EXGETSEL, 0, &range);
    return range;
}

CHARFORMAT2W CRichEditCtrl::SelectionFormat() const {
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    Send(EM_GETCHARFORMAT, SCF_SELECTION, &format);
    return format;
}

BOOL CRichEditCtrl::SetCharFormat(UINT scope, CHARFORMAT2W format) const {
    format.cbSize = sizeof format;
    return Send<BOOL>(EM_SETCHARFORMAT, scope, &format);
}

} // namespace zorui
