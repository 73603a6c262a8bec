#include "framed_window.h"

#include "support/picture_files.h"

#include <zorui/access/keyboard_hook.h>
#include <zorui/c_api.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/skin_manager.h>
#include <zorui/frames/message_box.h>
#include <zorui/toolkit/gdi.h>

namespace {

constexpr int kOk = ZOR_IDC_MESSAGE_OK;
constexpr int kCancel = ZOR_IDC_MESSAGE_CANCEL;
constexpr int kYes = ZOR_IDC_MESSAGE_YES;
constexpr int kNo = ZOR_IDC_MESSAGE_NO;

struct ModelessBox : CZorMessageBox {
    explicit ModelessBox(const std::wstring& text, UINT style = MB_OK, int defaultButton = kOk) {
        SetMessage(text.c_str());
        SetStyle(style);
        SetDefaultButton(defaultButton);
        REQUIRE(Create(nullptr));
        ShowWindow(SW_SHOW);
    }
    ~ModelessBox() override { DestroyWindow(); }

    CWindow Label() const { return GetDlgItem(ZOR_IDC_MESSAGE_TEXT); }
    HICON Symbol() const { return GetDlgItem(ZOR_IDC_MESSAGE_ICON).Send<HICON>(STM_GETICON); }

    SIZE Extent(std::wstring_view text) const {
        const ClientDC dc{Label()};
        const ScopedSelect font{dc, Label().GetFont()};
        return TextExtent(dc, text);
    }
};

/// The owner of modal boxes; it acts on the next one from inside its loop.
struct BoxOwner : HostWindow {
    void WhenOpen(const std::function<void(CWindow box)>& act) {
        On(WM_APP, [=, this](Message&) {
            const CWindow box = ::GetLastActivePopup(m_hWnd);
            box.ShowWindow(SW_SHOW); // The loop shows it only when the queue is empty.
            act(box);
            return 0;
        });
        Post(WM_APP);
    }
};

} // namespace

TEST_CASE("message box: the style's bits choose the buttons, their places and the default") {
    const struct {
        UINT style;
        int asked;
        int focused;
        std::map<int, int> offsets;
    } cases[] = {{MB_OK, kNo, kOk, {{kOk, -34}}},
                 {MB_ABORTRETRYIGNORE, kOk, kOk, {{kOk, -34}}},
                 {MB_OKCANCEL, kCancel, kCancel, {{kOk, -71}, {kCancel, 5}}},
                 {MB_YESNO, kCancel, kYes, {{kYes, -71}, {kNo, 5}}},
                 {MB_RETRYCANCEL, kNo, kNo, {{kYes, -71}, {kNo, 5}}},
                 {MB_YESNOCANCEL, kOk, kYes, {{kYes, -108}, {kNo, -32}, {kCancel, 44}}}};
    for (const auto& row : cases) {
        CAPTURE(row.style);
        const ModelessBox box{L"Word", row.style, row.asked};
        const RECT client = box.ClientRect();
        CHECK(::GetDlgCtrlID(::GetFocus()) == row.focused);
        for (const int item : {kOk, kCancel, kYes, kNo}) {
            const CWindow button = box.GetDlgItem(item);
            REQUIRE(button.HasStyle(WS_VISIBLE) == row.offsets.contains(item));
            if (row.offsets.contains(item)) {
                const POINT place{client.right / 2 + row.offsets.at(item), client.bottom - 35};
                CHECK(button.RectInParent() == RectAt(place, {68, 25}));
            }
        }
    }
}

TEST_CASE("message box: its size follows the text") {
    const auto sizeFor = [](const std::wstring& text) { return SizeOf(ModelessBox{text}.WindowRect()); };
    const ModelessBox box{L"Word"};
    const RECT frame = box.GetFrameMetrics();
    const int line = box.Extent(L"A").cy;
    const auto heightFor = [&](int lines) { return frame.top + frame.bottom + line * lines + line * 3 / 2 + 5 + 77; };

    CHECK(SizeOf(box.WindowRect()) == SIZE{240, heightFor(1)});
    CHECK(box.Label().RectInParent() == Deflated(box.ClientRect(), {10, 16, 10, 61}));
    CHECK(box.Label().HasStyle(SS_LEFTNOWORDWRAP | SS_EDITCONTROL));

    const std::pair<const wchar_t*, int> texts[] = {{L"", 0},       {L"a\n", 1},    {L"a\nb", 2},      {L"a\r\nb", 2},
                                                    {L"a\n\rb", 2}, {L"a\n\nb", 3}, {L"a\r\n\r\nb", 3}};
    for (const auto& [text, lines] : texts) {
        CHECK(sizeFor(text).cy == heightFor(lines));
    }
    CHECK(sizeFor(std::wstring(100, L'\n')).cy == 480);

    const std::wstring medium(40, L'M');
    CHECK(sizeFor(medium).cx == frame.left + frame.right + box.Extent(medium).cx + 25);

    const std::wstring wide(200, L'M');
    const ModelessBox wrapped{wide};
    CHECK(SizeOf(wrapped.WindowRect()) == SIZE{640, heightFor(1 + box.Extent(wide).cx / 620)});
    CHECK((wrapped.Label().GetStyle() & SS_TYPEMASK) == SS_LEFT);
    CHECK(ModelessBox{std::wstring(2000, L'x')}.Label().Text().size() == 1023);
}

TEST_CASE("message box: the symbol is the host's, else the skin's, else the system's") {
    const std::pair<UINT, HICON> symbols[] = {{MB_ICONWARNING, CZorSkinMgrUILib::GetWarningIcon()},
                                              {MB_ICONERROR, CZorSkinMgrUILib::GetErrorIcon()},
                                              {MB_ICONQUESTION, CZorSkinMgrUILib::GetQuestionIcon()},
                                              {MB_ICONINFORMATION, CZorSkinMgrUILib::GetInfoIcon()}};
    for (const auto& [style, icon] : symbols) {
        const ModelessBox box{L"Word", style};
        REQUIRE(icon);
        CHECK(box.Symbol() == icon);
        CHECK(box.GetDlgItem(ZOR_IDC_MESSAGE_ICON).RectInParent() == RECT{16, 16, 48, 48});
        CHECK(box.Label().RectInParent().left == 74);
    }

    MadeUpSkin skin;
    skin.Load();
    const HICON own = ::CopyIcon(::LoadIconW(nullptr, IDI_APPLICATION));
    {
        ModelessBox box{L"Word", MB_ICONERROR};
        CHECK(box.Symbol() == ::LoadIconW(nullptr, IDI_ERROR));
        box.SetSymbolIcon(own);
        box.SetSymbolIcon(own);
        const CZorMessageBox copy = box;
        box.Send(WM_SIZE);
        CHECK(box.Symbol() == own);
        CHECK(UniqueIcon{::CopyIcon(own)});
    }
    CHECK_FALSE(UniqueIcon{::CopyIcon(own)});
}

TEST_CASE("message box: a modeless box hides when it is answered, and ignores ESC") {
    ModelessBox box{L"Word", MB_YESNO};
    CHECK(box.Text() == L"Zorvane Infomation");
    CHECK(CZorMessageBox::GetCount() == 0);
    box.Send(WM_COMMAND, IDCANCEL);
    CHECK(box.IsWindowVisible());
    Click(box.GetDlgItem(kNo), {30, 12});
    CHECK(box.GetResult() == IDNO);
    CHECK_FALSE(box.IsWindowVisible());
}

TEST_CASE("message box: the call returns the command of the button, of closing, or 0 for CloseAll") {
    BoxOwner owner;
    for (const auto& [item, command] :
         std::map<int, int>{{kOk, IDOK}, {kCancel, IDCANCEL}, {kYes, IDYES}, {kNo, IDNO}}) {
        owner.WhenOpen([item = item](CWindow box) { box.Send(WM_COMMAND, item); });
        CHECK(CZorMessageBox::MessageBox(owner, L"Text", L"Caption", MB_YESNOCANCEL) == command);
    }
    owner.WhenOpen([](CWindow box) {
        CHECK(box.Text().empty());
        box.Send(WM_CLOSE);
    });
    CHECK(CZorMessageBox::MessageBox(owner, nullptr, nullptr, MB_YESNO) == IDCANCEL);

    owner.WhenOpen([](CWindow) {
        CHECK(CZorMessageBox::GetCount() == 1);
        CZorMessageBox::CloseAll();
    });
    CHECK(CZorMessageBox::MessageBox(owner, L"Text") == 0);
    CHECK(CZorMessageBox::GetCount() == 0);
}

TEST_CASE("message box: the keyboard reaches every button") {
    const struct {
        std::vector<WORD> keys;
        int command;
    } cases[] = {{{VK_RETURN}, IDNO},
                 {{VK_SPACE}, IDNO},
                 {{VK_TAB, VK_RETURN}, IDCANCEL},
                 {{VK_LEFT, VK_SPACE}, IDYES},
                 {{'Y'}, IDYES}};
    BoxOwner owner;
    for (const auto& row : cases) {
        owner.WhenOpen([&](CWindow) {
            for (const WORD key : row.keys) {
                QueueKey(key, true);
                QueueKey(key, false);
            }
        });
        CHECK(CZorMessageBox::MessageBox(owner, L"Text", L"", MB_YESNOCANCEL, nullptr, {}, kNo) == row.command);
        PumpMessages();
    }
}

TEST_CASE("message box: ESC presses Cancel, or OK where that is alone, and does nothing in a Yes/No box") {
    const struct {
        UINT style;
        int command;
    } cases[] = {{MB_OK, IDOK},    {MB_ABORTRETRYIGNORE, IDOK}, {MB_OKCANCEL, IDCANCEL}, {MB_YESNOCANCEL, IDCANCEL},
                 {MB_YESNO, IDNO}, {MB_RETRYCANCEL, IDNO}};
    REQUIRE(InstallKeyboardHook());
    BoxOwner owner;
    // The dialog's loop goes idle only once it has handled the key; a box still open then is answered No.
    owner.On(WM_ENTERIDLE, [](Message& message) {
        CWindow{message.LParamAs<HWND>()}.Post(WM_COMMAND, kNo);
        return 0;
    });
    for (const auto& [style, command] : cases) {
        CAPTURE(style);
        owner.WhenOpen([](CWindow) {
            QueueKey(VK_ESCAPE, true);
            QueueKey(VK_ESCAPE, false);
        });
        CHECK(CZorMessageBox::MessageBox(owner, L"Text", L"", style) == command);
        PumpMessages();
    }
    UninstallKeyboardHook();
}

TEST_CASE("message box: the library's own styles and arguments") {
    BoxOwner owner;
    const HICON icon = ::LoadIconW(nullptr, IDI_APPLICATION);
    owner.WhenOpen([&](CWindow box) {
        CHECK(CZorMessageBox::GetCount() == 0);
        CZorMessageBox::CloseAll();
        CHECK(box.IsWindowVisible());
        CHECK(box.HasExStyle(WS_EX_TOPMOST));
        CHECK(box.GetDlgItem(ZOR_IDC_MESSAGE_TEXT).HasStyle(SS_NOPREFIX));
        CHECK(box.Send<HICON>(WM_GETICON, ICON_SMALL) == icon);
        CHECK(ZorUI_IsMagicWindow(box));
        box.Send(WM_COMMAND, kOk);
    });
    const UINT style = ZOR_MB_UNLISTED | ZOR_MB_TOPMOST | ZOR_MB_ICONHANDLE | ZOR_MB_NOPREFIX;
    CHECK(CZorMessageBox::MessageBox(owner, L"R&D", L"", style, nullptr, icon, kOk, FALSE) == IDOK);

    HICON loaded = nullptr;
    owner.WhenOpen([&](CWindow box) {
        loaded = box.Send<HICON>(WM_GETICON, ICON_SMALL);
        CHECK_FALSE(ZorUI_IsMagicWindow(box));
        box.Send(WM_COMMAND, kOk);
    });
    CZorMessageBox::MessageBox(owner, L"Text", L"", MB_OK, GetUILibResModule(), ZOR_IDI_INFO);
    REQUIRE(loaded);
    CHECK_FALSE(UniqueIcon{::CopyIcon(loaded)});
}

TEST_CASE("message box: a skin module that is read as data gives the symbol, the colours and the button faces") {
    constexpr COLORREF kSkinBackground = RGB(10, 200, 30);
    MadeUpSkin skin;
    skin.AddString(ZOR_IDS_COLOR_BACKGROUND, L"10,200,30").AddIcon(ZOR_IDI_WARNING, IconFileOf(32, kCyan));
    skin.AddStrip(ZOR_IDB_DIALOG_BUTTON_HIGH, {68, 25}, {kBlue, kRed, kYellow, kGreen, kGray});
    skin.Load(ModuleWithCode());

    REQUIRE(InstallKeyboardHook());
    BoxOwner owner;
    owner.WhenOpen([&](CWindow box) {
        box.UpdateWindow();
        const Canvas shown = Canvas::OfClient(box);
        CHECK(shown.Count(kCyan, {16, 16, 48, 48}) == 32 * 32);
        CHECK(shown.At(5, 5) == kSkinBackground);
        CHECK(shown.Count(kYellow, box.GetDlgItem(kOk).RectInParent()) > 68 * 25 / 2);
        CHECK(shown.Count(kBlue, box.GetDlgItem(kCancel).RectInParent()) > 68 * 25 / 2);
        QueueKey(VK_TAB, true);
        QueueKey(VK_TAB, false);
        QueueKey(VK_RETURN, true);
        QueueKey(VK_RETURN, false);
    });
    CHECK(CZorMessageBox::MessageBox(owner, L"Text", L"", MB_OKCANCEL | MB_ICONWARNING) == IDCANCEL);
    UninstallKeyboardHook();
    CHECK_FALSE(HasRun(skin.ModulePath()));
}
