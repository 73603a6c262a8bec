#include "gallery.h"

#include <zorui/core/drawing/shapes.h>
#include <zorui/richtext/rich_static.h>
#include <zorui/richtext/rich_tooltip.h>

#include <deque>

using namespace gallery;
using namespace zorui;

namespace {

constexpr UINT kLinkClicked = WM_APP + 1;
constexpr int kColumnWidth = 256;
constexpr int kCellWidth = 236;
constexpr POINT kHintAnchor{kMargin + kColumnWidth + 60, 560};

RECT Cell(int column, int top, int height) {
    return RectAt({kMargin + column * kColumnWidth, top}, {kCellWidth, height});
}

/// The least that a rich window needs.
class Callout : public CZorUIRichWnd {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId).Chain<CZorUIRichWndMap>().Handled();
    }
};

class RichWindowsPage : public Page {
public:
    void Populate() override {
        AddHeading({kMargin, 20}, L"CZorUIRichStatic");
        AddStatics(56);
        AddHeading({kMargin, 170}, L"CZorUIRichWnd: callouts");
        AddCallout(Cell(0, 206, 80), ZOR_POINTER_TOP_LEFT, FALSE, L"A pointer on the <b>top</b> edge.");
        AddCallout(Cell(1, 206, 80), ZOR_POINTER_BOTTOM_CENTER, FALSE, L"A pointer on the <b>bottom</b> edge.");
        AddCallout(Cell(2, 206, 80), ZOR_POINTER_RIGHT_TOP, FALSE, L"A pointer on the <b>right</b> edge.");
        AddCallout(Cell(0, 306, 80), ZOR_POINTER_BOTTOM_RIGHT, TRUE, L"With a <b>soft shadow</b>.");
        AddCallout(Cell(1, 306, 80), ZOR_POINTER_LEFT_CENTER, TRUE, L"A <b>hard shadow</b>, the pointer on the left.")
            .SetShadowType(FALSE);
        AddCallout(Cell(2, 306, 80), ZOR_POINTER_NONE, FALSE, L"The <b>large</b> preset, without a pointer.");
        AddHeading({kMargin, 410}, L"CZorUIRichTooltip");
        AddTips(446);
    }

    void Pose() override { ShowHint(); }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(kLinkClicked, [this](Message& message) { Report(message.WParamAs<const wchar_t*>()); })
            .OnCommand(IDHELP, &RichWindowsPage::ShowHint)
            .Chain<Page>()
            .Handled();
    }

private:
    /// A text with links is a TAB stop: Enter follows the link.
    CZorUIRichStatic& AddStatic(const RECT& bounds, const wchar_t* markup, DWORD style = 0) {
        CZorUIRichStatic& text = m_statics.emplace_back();
        text.Create(m_hWnd, bounds, markup, style ? kChildWindowStyle | style : 0);
        text.SetLinkNotify(m_hWnd, kLinkClicked);
        return text;
    }

    void AddStatics(int top) {
        AddStatic(Cell(0, top, 90),
                  L"The window text is <b>markup</b>. It wraps, and its "
                  L"<a msg='The link was clicked' tips='Links have tips'>links</a> report clicks.",
                  WS_TABSTOP);
        AddStatic(Cell(1, top, 90), L"This text can be <font color=#1E7B34><b>selected</b></font> with the mouse "
                                    L"and copied with Ctrl+C or the context menu.")
            .EnableSelection(TRUE);

        CZorUIRichStatic& centered = AddStatic(Cell(2, top, 90), L"<center>Centred, with a frame</center>");
        centered.SetGradientColor(RGB(255, 250, 225));
        centered.SetFrameColor(RGB(222, 196, 120));
        centered.SetVCenter(TRUE);
    }

    Callout& AddCallout(const RECT& bounds, int pointer, BOOL shadow, const wchar_t* markup) {
        Callout& callout = m_callouts.emplace_back();
        callout.Create(m_hWnd, bounds);
        callout.SetHtmlText(markup);
        callout.SetStyle(ZOR_RICH_AUTOLAYOUT | ZOR_RICH_FILLBKGND);
        callout.SetBkColor(BackgroundColor());
        callout.SetCalloutStyle(TRUE, shadow, pointer);
        callout.SetPointerCode(pointer);
        callout.SetOption(ZOR_RICH_OPT_MARGIN_LEFT, 12);
        callout.SetOption(ZOR_RICH_OPT_MARGIN_TOP, 12);
        callout.SetGradientColor(RGB(255, 255, 255), RGB(214, 230, 246));
        callout.SetGradientMode(kGradientVertical);
        callout.SetFrameColor(RGB(130, 155, 185));
        return callout;
    }

    void AddTips(int top) {
        const CWindow tool = AddStatic(Cell(0, top, 40), L"<b>Point here</b> for a tool's tip.").m_hWnd;
        m_toolTip.Create(m_hWnd);
        m_toolTip.AddTool(tool, L"<b>Tool mode</b><br>The tip comes and goes by itself.");

        m_hintButton.Create(m_hWnd, RectAt({kHintAnchor.x - 60, kHintAnchor.y}, {120, 25}), L"Show a hint",
                            kChildWindowStyle | WS_TABSTOP, 0, IDHELP);
        m_hintButton.SetFont(Font());
        m_hint.Create(m_hWnd, TRUE, TRUE);
        m_hint.EnableClickHide(TRUE);
    }

    void ShowHint() {
        const POINT anchor = ToScreen(kHintAnchor);
        m_hint.ShowTip(TRUE, L"<b>Explicit mode</b><br>The host shows it; any click hides it.", ZOR_POINTER_BOTTOM_LEFT,
                       &anchor);
    }

    std::deque<CZorUIRichStatic> m_statics;
    std::deque<Callout> m_callouts;
    CZorUIRichTooltip m_toolTip;
    CZorUIRichTooltip m_hint;
    CButton m_hintButton;
};

const Listing<RichWindowsPage> listing{Section::kRichText, L"rich-windows", L"Rich windows"};

} // namespace
