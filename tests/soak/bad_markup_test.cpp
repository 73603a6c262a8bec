#include "soak/scale.h"
#include "soak/soak.h"
#include "support/crash_report.h"
#include "support/testing.h"

#include <zorui/richtext/html_drawer.h>

#include <array>
#include <string>

using namespace soak;

namespace {

constexpr SIZE kCanvasSize{360, 240};

/// Texts that use every part of the language, for the mutations to start from.
constexpr std::array kMarkups{
    L"<h1>Weekly meeting</h1><br><b>Agenda</b> for <i>today</i>: <u>one</u>, <s>two</s> &amp; three&nbsp;&bull;",
    L"<font face=Tahoma size=5 color=#336699 weight=700 bkgnd=yellow style=bi-u>Styled</font><t>tab<br=3>end",
    L"<center>centred <right>right</right></center><justify>a b c d e f g h i j k l m n o p</justify>",
    L"<table border=1 cellpadding=2 cellspacing=1 bgcolor=#eeeeee><tr><td colspan=2>wide</td></tr>"
    L"<tr><td rowspan=2 width=40>tall</td><td valign=bottom>x</td></tr><tr><td bgeffect=hgradient>y</td></tr></table>",
    L"<a msg=join tips=\"Starts at 10:00\">Join now</a> or <a msg=leave selcopy=false>leave</a> <<not a tag>",
    L"<span class=note>noted</span> <code>code</code> <pre>pre</pre> <big>big</big> <small>small</small> "
    L"x<sub>2</sub> y<sup>3</sup>",
    L"<hr width=50% size=3 color=red><top>top</top><middle>mid</middle><bottom>bottom</bottom><baseline>b</baseline>",
    L"<ilst index=0><ilst index=1 style=g hotstyle=l><ilst index=99999 objid=7><icon idres=5 style=s>"
    L"<bmp idres=1 width=200% height=10 mask=#ff00ff><string idres=1>",
    L"<table><tr><td><table><tr><td>nested</td></tr></table></td><td align=right>&copy;&euro;&reg;</td></tr></table>",
};

constexpr std::array kStyleSheets{
    L"body {font-size: 13px; font-family: Tahoma; color: #333333}",
    L".note {color: red; text-decoration: underline; font-weight: bold}",
    L"a:link {color: blue} a:hover {color: red; text-decoration: underline}",
    L"td {border-width: 1px; border-style: solid; border-color: gray; margin: 2px; padding: 1px}",
    L"h1 {font-size: 2em; text-transform: uppercase; text-align: center; vertical-align: middle}",
};

/// Fragments that the mutations put in: parts of tags, entities, absurd numbers and stray punctuation.
constexpr std::array kFragments{
    L"<",         L">",          L"</",          L"<<",        L"&",        L"&nbsp;",    L"&#",      L"\"",
    L"'",         L"=",          L" ",           L"{",         L"}",        L";",         L":",       L"<b>",
    L"</b>",      L"<br>",       L"<t>",         L"<table>",   L"</table>", L"<tr>",      L"</tr>",   L"<td>",
    L"</td>",     L"colspan=40", L"rowspan=-3",  L"width=0",   L"<br=999>", L"size=2000", L"size=-9", L"weight=99",
    L"color=#zz", L"<hr>",       L"width=9999%", L"<a msg=x>", L"</a>",     L"<font>",    L"</font>", L"index=-1",
    L"<ilst>",    L"%",          L"em",          L"\x0D\x0A",  L"\x09",     L"\xFFFF",    L"\xD800",  L"2147483647",
};

class Mutator {
public:
    explicit Mutator(Dice& dice) : m_dice{dice} {}

    template <std::size_t N>
    std::wstring Mutated(const std::array<const wchar_t*, N>& corpus) {
        std::wstring text = m_dice.OneOf<const wchar_t*>({corpus[Pick(N)], corpus[Pick(N)]});
        for (int edits = m_dice.Between(1, 8); edits > 0; --edits) {
            Edit(text, corpus);
        }
        return text;
    }

private:
    std::size_t Pick(std::size_t count) {
        return static_cast<std::size_t>(m_dice.Between(0, static_cast<int>(count) - 1));
    }

    std::size_t Place(const std::wstring& text) { return Pick(text.size() + 1); }

    template <std::size_t N>
    void Edit(std::wstring& text, const std::array<const wchar_t*, N>& corpus) {
        const std::size_t at = Place(text);
        const std::size_t length = std::min(text.size() - at, static_cast<std::size_t>(m_dice.Between(0, 12)));
        soak::Pick(
            m_dice, [&] { text.erase(at, length); }, [&] { text.insert(at, text.substr(at, length)); },
            [&] { text.insert(at, kFragments[Pick(kFragments.size())]); }, [&] { text.insert(at, corpus[Pick(N)]); },
            [&] { text.resize(at); },
            [&] {
                if (at < text.size()) {
                    text[at] = static_cast<wchar_t>(m_dice.Between(1, 0x7F));
                }
            });
    }

    Dice& m_dice;
};

/// Measures, draws, hit-tests and selects one text, as the rich windows do with what a host gives them.
class Reader {
public:
    Reader(Dice& dice, HWND owner) : m_dice{dice} {
        m_drawer.SetImageList(dice.Icons());
        m_drawer.SetOwnerWnd(owner);
    }

    void Read(const std::wstring& markup, const std::wstring& styleSheet) {
        Configure(styleSheet);
        SIZE size{};
        m_drawer.PreMeasure(m_canvas, markup.c_str(), &size);
        const RECT area = m_dice.OneIn(4) ? m_dice.Rect() : RECT{0, 0, size.cx, size.cy};
        m_drawer.DrawInRect(m_canvas, &area);
        for (int event = m_dice.Between(1, 6); event > 0; --event) {
            Poke(RandomPoint(size));
        }
        CopyOut();
    }

private:
    void Configure(const std::wstring& styleSheet) {
        if (m_dice.OneIn(3)) {
            m_drawer.SetCssText(styleSheet.c_str());
        } else if (m_dice.OneIn(8)) {
            m_drawer.SetDefaultCss();
        }
        if (m_dice.OneIn(3)) {
            m_drawer.SetMaxWidth(m_dice.OneOf<int>({0, 1, 40, 200, kCanvasSize.cx, -5}));
        }
        m_drawer.EnableSelection(m_dice.Flag());
        m_drawer.EnableControlChars(m_dice.Flag());
        m_drawer.EnableLinkFocusRect(m_dice.Flag());
    }

    POINT RandomPoint(SIZE size) { return {m_dice.Between(-5, size.cx + 5), m_dice.Between(-5, size.cy + 5)}; }

    // Nothing here activates a link: a mutated one could name any target for the shell.
    void Poke(POINT point) {
        m_drawer.HitTestLink(&point);
        m_drawer.GetHref(&point);
        m_drawer.GetLinkTips(&point);
        const int run = m_drawer.HitTestRun(point.x, point.y);
        soak::Pick(
            m_dice, [&] { m_drawer.OnMouseMove(&point); }, [&] { m_drawer.OnLButtonDown(&point); },
            [&] {
                if (!m_drawer.IsOverLink(&point)) {
                    m_drawer.OnLButtonUp(&point);
                }
            },
            [&] { m_drawer.OnLButtonDblClk(&point); }, [&] { m_drawer.OnSetCursor(&point); },
            [&] { m_drawer.SelectRange(point.x, point.y, run, m_dice.Index(), m_dice.Index(), m_dice.Index()); },
            [&] { m_drawer.OnKeyDown(WM_KEYDOWN, VK_TAB); }, [&] { m_drawer.OnTimer(); },
            [&] { m_drawer.ClearSelection(); });
    }

    void CopyOut() {
        wchar_t text[64];
        m_drawer.GetSelectedText(text, m_dice.OneOf<int>({0, 1, static_cast<int>(std::size(text))}));
        wchar_t drawn[256];
        m_drawer.GetDrawnText(drawn, static_cast<int>(std::size(drawn)));
    }

    Dice& m_dice;
    CZorUIHtmlDrawer m_drawer;
    testing::Canvas m_canvas{kCanvasSize};
};

} // namespace

TEST_CASE("mutated markup and style sheets are measured, drawn, hit-tested and selected without harm") {
    const ScopedActivity activity{"bad markup"};
    HostWindow owner;
    Dice dice{Seed()};
    Mutator mutator{dice};
    Reader reader{dice, owner};
    for (int round = Amount(2000, 200000); round > 0; --round) {
        reader.Read(mutator.Mutated(kMarkups), mutator.Mutated(kStyleSheets));
    }
    CHECK(::IsWindow(owner));
}
