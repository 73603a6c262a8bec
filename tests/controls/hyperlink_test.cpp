#include "support/testing.h"

#include <zorui/controls/hyperlink.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/shell.h>

#include <memory>

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr wchar_t kBrowserSettings[] = L"Software\\Microsoft\\Internet Explorer\\Settings";

/// Heavy enough to show its exact colour under smoothing.
UniqueFont LargeFont() {
    LOGFONTW font{};
    ::GetObjectW(DefaultGuiFont(), sizeof font, &font);
    font.lfHeight = -24;
    font.lfQuality = NONANTIALIASED_QUALITY;
    return UniqueFont{::CreateFontIndirectW(&font)};
}

LOGFONTW Description(HFONT font) {
    LOGFONTW description{};
    ::GetObjectW(font, sizeof description, &description);
    return description;
}

/// Gives the current user an empty registry with these two values, until the end of the scope.
class ScopedAnchorColors : Pinned {
public:
    ScopedAnchorColors(const std::wstring& link, const std::wstring& visited) {
        ::RegCreateKeyExW(HKEY_CURRENT_USER, kScratchKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr,
                          &m_root, nullptr);
        HKEY settings = nullptr;
        ::RegCreateKeyExW(m_root, kBrowserSettings, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &settings,
                          nullptr);
        for (const auto& [name, text] : {std::pair{L"Anchor Color", link}, {L"Anchor Color Visited", visited}}) {
            ::RegSetKeyValueW(settings, nullptr, name, REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        }
        ::RegCloseKey(settings);
        ::RegOverridePredefKey(HKEY_CURRENT_USER, m_root);
    }
    ~ScopedAnchorColors() {
        ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        ::RegCloseKey(m_root);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kScratchKey);
    }

private:
    static constexpr wchar_t kScratchKey[] = L"Software\\ZorUITests";
    HKEY m_root = nullptr;
};

} // namespace

TEST_CASE("hyperlink: only a web address reaches the shell") {
    const struct {
        const wchar_t* target;
        std::wstring opened;
    } cases[] = {{L"example.org", L"http://example.org"},
                 {L"https://example.org", L"https://example.org"},
                 {L"HTTP://a", L"HTTP://a"},
                 {L"file:///C:/x.exe#http://", L"http://file:///C:/x.exe#http://"},
                 {L"http", L"http://http"},
                 {L"", L""}};
    for (const auto& [target, opened] : cases) {
        CHECK(ToWebAddress(target) == opened);
    }
    CZorHyperLink withoutTarget{0};
    CHECK_FALSE(withoutTarget.Navigate());
    CHECK_FALSE(withoutTarget.IsVisited());
}

TEST_CASE("hyperlink: a click on the label, Enter and Space are reported as the style says") {
    HostWindow host;
    CZorHyperLink link;
    link.Create(host, {0, 0, 300, 40}, L"Settings");
    const POINT onLabel = CenterOf(link.GetLabelRect());

    Click(link, {290, 35});
    MouseDown(link, onLabel);
    MouseUp(link, {290, 35});
    CHECK(host.TakeCommands().empty());

    Click(link, onLabel);
    PressKey(VK_RETURN);
    PressKey(VK_SPACE);
    PressKey('A');
    CHECK(host.TakeCommands() == std::vector<WORD>(3, BN_CLICKED));

    link.SetHyperLinkExtendedStyle(HLINK_NOTIFYBUTTON);
    CHECK(link.Navigate());
    CHECK(host.TakeNotifications() == std::vector<UINT>{NM_CLICK});
    CHECK(host.TakeCommands().empty());
    CHECK_FALSE(link.IsVisited());
}

TEST_CASE("hyperlink: the parent may delete it in the click") {
    HostWindow host;
    auto link = std::make_unique<CZorHyperLink>();
    const HWND window = link->Create(host, {0, 0, 300, 40}, L"Settings");
    link->SetHyperLink(L"example.org");
    host.On(WM_COMMAND, [&](Message&) {
        link.reset();
        return 0;
    });
    Click(window, {5, 5});
    CHECK(link == nullptr);
}

TEST_CASE("hyperlink: colours come from the user's settings, unless they do not parse or it is disabled") {
    HostWindow host;
    const UniqueFont font = LargeFont();
    const ScopedAnchorColors colors{L"0,255,0", L"a,b,c"};
    CZorHyperLink link;
    link.Create(host, {0, 0, 300, 40}, L"Settings");
    link.SetFont(font.get());
    CHECK(link.GetVisitedColor() == RGB(128, 0, 128));
    CHECK(Canvas::AsShown(link).Count(kGreen) > 0);

    link.EnableWindow(FALSE);
    CHECK(Canvas::AsShown(link).Count(kGreen) == 0);
    CHECK(Canvas::AsShown(link).Count(0x99A8AC) > 0);
}

TEST_CASE("hyperlink: the label is aligned, and stays on one line only in a STATIC") {
    HostWindow host;
    const UniqueFont font = LargeFont();
    CStatic system;
    system.Create(host, {0, 0, 100, 200}, L"One two three four five six", kChild);
    system.SetFont(font.get());
    CZorHyperLink link;
    REQUIRE(link.SubclassWindow(system));
    link.SetLinkColor(kRed);
    const int line = link.GetIdealSize().cy;

    CHECK(link.HasStyle(SS_NOTIFY));
    CHECK(link.GetIdealSize().cx > 100);
    CHECK(link.GetLabelRect().right <= 100);
    CHECK(Canvas::AsShown(link).BoundsOf(kRed).bottom <= line);
    link.SetHyperLinkExtendedStyle(HLINK_WORDWRAP, HLINK_WORDWRAP);
    CHECK(Canvas::AsShown(link).BoundsOf(kRed).bottom > line);

    link.SetLabel(nullptr);
    CHECK_FALSE(link.CalcLabelRect());
    link.SetHyperLink(L"a.b");
    const int width = link.GetIdealSize().cx;
    for (const auto& [style, left] : {std::pair{SS_LEFT, 0}, {SS_CENTER, (100 - width) / 2}, {SS_RIGHT, 100 - width}}) {
        link.ModifyStyle(SS_TYPEMASK, style);
        link.CalcLabelRect();
        CHECK(link.GetLabelRect() == RectAt({left, 0}, {width, line}));
    }
}

TEST_CASE("hyperlink: tags mark the part that looks like a link") {
    HostWindow host;
    const UniqueFont font = LargeFont();
    CZorHyperLink link{HLINK_COMMANDBUTTON | HLINK_USETAGSBOLD};
    link.Create(host, {0, 0, 400, 40}, L"Read <A>this</a> now");
    link.SetFont(font.get());
    link.SetLinkColor(kRed);
    CHECK(Description(link.GetLinkFont()).lfWeight == FW_BOLD);

    const Canvas shown = Canvas::AsShown(link);
    const ScopedSelect selected{shown, font.get()};
    CHECK(shown.BoundsOf(kRed).left == TextExtent(shown, L"Read ").cx);
    CHECK(shown.BoundsOf(kRed).right == link.GetLabelRect().right - TextExtent(shown, L" now").cx);
    CHECK(shown.BoundsOf(kBlack).right > shown.BoundsOf(kRed).right);
}

TEST_CASE("hyperlink: the underline can follow the mouse") {
    HostWindow host;
    const UniqueFont font = LargeFont();
    CZorHyperLink link{HLINK_COMMANDBUTTON | HLINK_UNDERLINEHOVER};
    link.Create(host, {0, 0, 300, 40}, L"Here");
    link.SetFont(font.get());
    const auto ink = [&] { return Canvas::AsShown(link).Count(link.GetLinkColor()); };
    const int plain = ink();

    MoveMouse(link, {5, 5});
    CHECK(ink() > plain);
    ParkCursor();
    CHECK(WaitUntil([&] { return ink() == plain; }));
}

TEST_CASE("hyperlink: a copy has the texts, and a font and a tooltip of its own") {
    HostWindow host;
    const int windows = CountWindows();
    auto link = std::make_unique<CZorHyperLink>();
    link->Create(host, {0, 0, 300, 40}, L"Label");
    link->SetHyperLink(L"example.org");
    CHECK(CountWindows() > windows);

    const CZorHyperLink copy = *link;
    CHECK(copy.GetLinkFont() != link->GetLinkFont());
    link.reset();
    CHECK(CountWindows() == windows);
    CHECK_FALSE(copy.IsWindow());
    CHECK(copy.GetLabel() == L"Label");
    CHECK(copy.GetToolTipText() == L"example.org");
    CHECK(Description(copy.GetLinkFont()).lfUnderline);
}
