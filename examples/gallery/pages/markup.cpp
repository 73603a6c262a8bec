// CZorUIHtmlDrawer drawing straight into a window, which forwards its mouse and timer to it.
#include "gallery.h"

#include <zorui/core/resource_module.h>
#include <zorui/richtext/html_drawer.h>

using namespace zorui;

namespace {

constexpr UINT kRepaintRequest = WM_APP + 1;
constexpr UINT kLinkActivated = WM_APP + 2;
constexpr UINT_PTR kAnimationTimer = 1;

constexpr int kColumnWidth = 364;
constexpr int kLeft = gallery::kMargin;
constexpr int kRight = gallery::kPageSize.cx - gallery::kMargin - kColumnWidth;
constexpr int kHeadingHeight = 30;

constexpr wchar_t kStyleSheet[] = L"body {font-size:12pt; color:#333333; font-family:Tahoma}"
                                  L"h1 {font-size:18pt; font-weight:bold; color:#1f5f9f}"
                                  L"hr {color:silver}"
                                  L"sub {font-size:75%; vertical-align:bottom}"
                                  L"sup {font-size:75%; vertical-align:top}"
                                  L"code {color:#990000; background-color:#fbedbb}"
                                  L"a:link {color:#0066cc}"
                                  L"a:hover {color:#0066cc; text-decoration:underline}"
                                  L".note {color:green; font-style:italic; text-transform:capitalize}";

constexpr wchar_t kStyles[] =
    L"<h1>Weekly meeting</h1>\n"
    L"<b>Bold</b>, <i>italic</i>, <u>underlined</u>, <s>struck out</s> and <font style=o>overlined</font>\n"
    L"<font color=crimson>Named</font> and <font color=#008080>numbered</font> colours, "
    L"<code>code</code>, H<sub>2</sub>O, x<sup>2</sup>\n"
    L"<span class=note>a class from the style sheet</span>\n"
    L"Entities:\t&copy; &reg; &trade; &euro; &bull; &lt;tag&gt;";

constexpr wchar_t kAlignment[] = L"Left\n<center>Centred</center>\n<right>Right</right>\n<hr>\n"
                                 L"<justify>A justified paragraph stretches the spaces of every line that wraps, "
                                 L"<b>whatever its styles</b>, until it reaches the right edge. Its last line keeps "
                                 L"its natural width.</justify>";

constexpr wchar_t kLinks[] = L"<a msg=join>Join the meeting</a> or <a msg=agenda>read the agenda</a> first.\n"
                             L"Drag over this text to select it, or double-click a line.\n"
                             L"<b>This line is selected.</b>";

constexpr wchar_t kImages[] = L"<middle><icon iddll=203> plain  <icon iddll=203 style=g> grey  "
                              L"<icon iddll=203 style=d> darker  <icon iddll=203 style=s> shadow\n"
                              L"<a msg=icon><icon iddll=202 style=g hotstyle=''> colours under the mouse</a>    "
                              L"<ilst iddll=32113 mask=magenta speed=2> animated";

constexpr wchar_t kTable[] =
    L"<table border=1 bordercolor=#b8c4d0 cellpadding=5 bgcolor=white>"
    L"<tr bgeffect=vgradient bgcolor=#f4f8fc bgendcolor=#cfe0f2>"
    L"<td width=50><b>Day</b></td><td><b>Topic</b></td><td align=right><b>Minutes</b></td></tr>"
    L"<tr><td rowspan=2 valign=middle>Mon</td><td>Roadmap</td><td align=right>30</td></tr>"
    L"<tr><td><a msg=review>Design review</a></td><td align=right>45</td></tr>"
    L"<tr><td>Tue</td><td colspan=2><table borderstyle=dotted cellspacing=2 cellpadding=3>"
    L"<tr align=center><td>a table</td><td>in a cell</td></tr></table></td></tr></table>";

constexpr wchar_t kDisabled[] = L"<middle><ilst iddll=32113 mask=magenta> <font color=crimson>Text</font>, "
                                L"<a msg=off>links</a> and images in <code>one colour</code>";

class MarkupPage : public gallery::Page {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Observe(WM_MOUSEMOVE, [this] { TrackMouseLeave(); })
            .On(WM_MOUSEMOVE, &MarkupPage::Forward<&CZorUIHtmlDrawer::OnMouseMove>)
            .On(WM_MOUSELEAVE, &MarkupPage::OnMouseLeave)
            .On(WM_LBUTTONDOWN, &MarkupPage::Forward<&CZorUIHtmlDrawer::OnLButtonDown>)
            .On(WM_LBUTTONUP, &MarkupPage::Forward<&CZorUIHtmlDrawer::OnLButtonUp>)
            .On(WM_LBUTTONDBLCLK, &MarkupPage::Forward<&CZorUIHtmlDrawer::OnLButtonDblClk>)
            .On(WM_SETCURSOR, &MarkupPage::OnSetCursor)
            .On(WM_TIMER, &MarkupPage::OnTimer)
            .On(kRepaintRequest, &MarkupPage::OnRepaintRequest)
            .On(kLinkActivated, &MarkupPage::OnLink)
            .Chain<Page>()
            .Handled();
    }

    void Populate() override {
        Add({kLeft, 24}, L"Styles", kStyles);
        Add({kRight, 24}, L"Alignment and wrapping", kAlignment);
        Add({kLeft, 220}, L"Images", kImages);
        Add({kRight, 220}, L"Links and selection", kLinks).EnableSelection(TRUE);
        Add({kLeft, 380}, L"Tables", kTable);
        Add({kRight, 380}, L"Colours off", kDisabled).EnableColor(FALSE);
        ::SetTimer(m_hWnd, kAnimationTimer, 200, nullptr);
    }

    void Pose() override {
        ::UpdateWindow(m_hWnd);
        Sample& links = m_samples[3];
        POINT onLink{links.bounds.left + 5, links.bounds.top + 5};
        const POINT onLastLine{links.bounds.left + 5, links.bounds.bottom - 5};
        links.drawer.OnLButtonDblClk(&onLastLine);
        links.drawer.OnSetCursor(&onLink);
        ::ClientToScreen(m_hWnd, &onLink);
        ::SetCursorPos(onLink.x, onLink.y);
    }

private:
    struct Sample {
        CZorUIHtmlDrawer drawer;
        RECT bounds{};
    };

    CZorUIHtmlDrawer& Add(POINT at, const wchar_t* heading, const wchar_t* markup) {
        AddHeading(at, heading, kColumnWidth);
        auto& [drawer, bounds] = m_samples.emplace_back();
        drawer.SetCssText(kStyleSheet);
        drawer.SetMaxWidth(kColumnWidth);
        drawer.LoadResourceModule(GetUILibResPath().c_str(), LOAD_LIBRARY_AS_DATAFILE);
        drawer.SetOwnerWnd(m_hWnd);
        drawer.SetRedrawNotify(m_hWnd, kRepaintRequest);
        drawer.SetLinkNotify(m_hWnd, kLinkActivated);

        SIZE size{};
        drawer.PreMeasure(ClientDC{m_hWnd}, markup, &size);
        bounds = RectAt({at.x, at.y + kHeadingHeight}, {kColumnWidth, size.cy});
        return drawer;
    }

    void Paint(HDC dc) override {
        for (Sample& sample : m_samples) {
            sample.drawer.DrawInRect(dc, &sample.bounds);
        }
    }

    template <void (CZorUIHtmlDrawer::*Event)(const POINT*)>
    void Forward(Message& message) {
        const POINT point = message.Point();
        for (Sample& sample : m_samples) {
            if (message.id != WM_LBUTTONDOWN || Contains(sample.bounds, point)) {
                (sample.drawer.*Event)(&point);
            }
        }
    }

    LRESULT OnSetCursor(Message&) {
        POINT point{};
        ::GetCursorPos(&point);
        ::ScreenToClient(m_hWnd, &point);
        bool set = false;
        for (Sample& sample : m_samples) {
            set |= sample.drawer.OnSetCursor(&point) && Contains(sample.bounds, point);
        }
        if (!set) {
            ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
        }
        return TRUE;
    }

    /// A hot link is hot no longer.
    void OnMouseLeave(Message&) {
        for (Sample& sample : m_samples) {
            sample.drawer.OnMouseLeave();
        }
    }

    void OnTimer(Message&) {
        for (Sample& sample : m_samples) {
            if (sample.drawer.OnTimer()) {
                ::InvalidateRect(m_hWnd, &sample.bounds, TRUE);
            }
        }
    }

    void OnRepaintRequest(Message&) { ::InvalidateRect(m_hWnd, nullptr, TRUE); }

    void OnLink(Message& message) {
        Report(L"Link: " + std::wstring{reinterpret_cast<const wchar_t*>(message.wParam)});
    }

    std::vector<Sample> m_samples;
};

const gallery::Listing<MarkupPage> listing{gallery::Section::kRichText, L"markup", L"Markup"};

} // namespace
