#include "soak/soak.h"

#include "support/input.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace testing;
using namespace zorui;

namespace soak {
namespace {

const std::vector<COLORREF> kTenColors{kRed, kGreen, kBlue, kYellow, kCyan, kGray, kBlack, kWhite, kRed, kGreen};
const std::wstring kLongText(700, L'W');

std::vector<const AnySubject*>& Table() {
    static std::vector<const AnySubject*> table;
    return table;
}

} // namespace

Dice::Dice(unsigned seed)
    : m_random(seed), m_strip(MakeStrip({16, 16}, kTenColors, 255)), m_dot(MakeStrip({1, 1}, {kRed})),
      m_icons(MakeImageList({16, 16}, kTenColors)), m_dots(MakeImageList({1, 1}, {kRed})),
      m_largeFont(::CreateFontW(-40, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma")) {}

int Dice::Between(int first, int last) {
    return first + static_cast<int>(m_random() % static_cast<unsigned>(last - first + 1));
}

int Dice::Index() {
    return OneIn(6) ? OneOf({-1, -2, 9, 1000}) : Between(0, 4);
}

int Dice::Number() {
    return OneIn(5) ? OneOf({0, 1, -1, -300, 3000}) : Between(2, 120);
}

RECT Dice::Rect() {
    return OneIn(5) ? RECT{Number(), Number(), Number(), Number()}
                    : RectAt({Between(0, 60), Between(0, 60)}, {Between(0, 300), Between(0, 200)});
}

const wchar_t* Dice::Text() {
    return OneOf<const wchar_t*>({L"", L"a", L"Open &file", L"two\r\nlines\tand; a, tab", L"%s%n \U0001F600",
                                  L"<b>bold</b> <a msg=m>link</a><br><table><td>cell", kLongText.c_str()});
}

HBITMAP Dice::Bitmap() {
    return OneOf<HBITMAP>({nullptr, m_dot.get(), Strip(), Strip()});
}

HIMAGELIST Dice::Images() {
    return OneOf<HIMAGELIST>({nullptr, m_dots.get(), Icons(), Icons()});
}

HFONT Dice::Font() {
    return OneOf<HFONT>({nullptr, m_largeFont.get(), static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))});
}

AnySubject::AnySubject(const char* name) : m_name(name) {
    Table().push_back(this);
}

std::vector<const AnySubject*> Subjects() {
    const char* wanted = std::getenv("ZORUI_SOAK_CLASS");
    const auto nameOf = [](const AnySubject* subject) { return std::string_view{subject->Name()}; };
    std::vector<const AnySubject*> subjects = Table();
    std::erase_if(subjects, [&](auto* subject) { return wanted && nameOf(subject).find(wanted) == std::string::npos; });
    std::ranges::sort(subjects, {}, nameOf);
    return subjects;
}

Stage::Stage() {
    ParkCursor();
    Create(nullptr, {40, 40, 540, 440}, L"Stage", WS_POPUP | WS_VISIBLE);
    ::SetForegroundWindow(m_hWnd);
    PumpMessages();
}

Stage::~Stage() {
    DestroyWindow();
    PumpMessages();
}

BOOL Stage::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId).ReflectNotifications().Handled();
}

void PaintAndHover(CWindow window) {
    const LPARAM inside = PackPoint({8, 8});
    window.RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    window.Send(WM_MOUSEMOVE, 0, inside);
    window.Send(WM_MOUSEHOVER, 0, inside);
    window.UpdateWindow();
    window.Send(WM_MOUSELEAVE);
}

bool LiveOnce(const AnySubject& subject, HWND parent, Dice& dice) {
    auto specimen = subject.Make();
    specimen->SetUp(parent, dice);
    const CWindow window = specimen->Window();
    PaintAndHover(window);
    window.DestroyWindow();
    specimen.reset();
    PumpMessages();
    return window != nullptr;
}

} // namespace soak
