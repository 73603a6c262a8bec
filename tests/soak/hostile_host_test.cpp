#include "soak/scale.h"
#include "soak/soak.h"
#include "support/crash_report.h"
#include "support/testing.h"

#include <zorui/controls/combo_box.h>
#include <zorui/controls/edit_box.h>
#include <zorui/controls/list_box.h>

using namespace soak;

namespace {

constexpr int kDeepestMischief = 2;
constexpr UINT kPatienceMilliseconds = 15;
constexpr UINT kHighestOwnCode = 0xFFFF;

/// A menu, a dialog or a drag waits for a user who is not there. This timer fires in their loops.
class ImpatientUser : Pinned {
public:
    ImpatientUser() : m_timer(::SetTimer(nullptr, 0, kPatienceMilliseconds, Interrupt)) {}
    ~ImpatientUser() { ::KillTimer(nullptr, m_timer); }

    static void NoteProgress() { s_ticksWithoutProgress = 0; }

private:
    static void CALLBACK Interrupt(HWND, UINT, UINT_PTR, DWORD) {
        if (++s_ticksWithoutProgress > 2) {
            NoteProgress();
            ::EndMenu();
            QueueMouseButton(Button::kLeft, false);
            QueueKey(VK_ESCAPE, true);
            QueueKey(VK_ESCAPE, false);
        }
    }

    static inline int s_ticksWithoutProgress = 0;
    UINT_PTR m_timer;
};

/// Wine's single-line edit without ES_AUTOHSCROLL writes before its text when an edit at its start leaves too much.
bool MightOverrunWineField(CEdit field, WORD key) {
    const bool edits = key == VK_BACK || key == VK_DELETE || ::MapVirtualKeyW(key, MAPVK_VK_TO_CHAR) >= L' ';
    const bool isEdit = field.Send(EM_GETLIMITTEXT) != 0; // Also the library's own classes over EDIT.
    if (!edits || !isEdit || (field.GetStyle() & (ES_MULTILINE | ES_AUTOHSCROLL)) != 0) {
        return false;
    }
    int start = 0;
    int end = 0;
    field.GetSel(start, end);
    RECT format{};
    field.Send(EM_GETRECT, 0, &format);
    const ClientDC dc{field};
    const ScopedSelect font{dc, field.GetFont()};
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    // What stays after the selection, and one character more, drawn at the font's widest.
    const int widest = (::GetWindowTextLengthW(field) - end + 1) * metrics.tmMaxCharWidth;
    // Backspace deletes the character before an empty selection.
    const int first = key == VK_BACK && start == end ? start - 1 : start;
    return first == 0 && widest > Width(format);
}

/// Wine's list box reads an item that is not there when Space toggles one in an empty LBS_MULTIPLESEL list.
bool TogglesNoWineItem(CWindow list, WORD key) {
    return key == VK_SPACE && list.HasStyle(LBS_MULTIPLESEL) && ::GetListBoxInfo(list) != 0 &&
           list.Send(LB_GETCOUNT) == 0;
}

/// Throws input, new sizes and calls at one object, and does the worst that an owner can do while the
/// object is waiting for its answer.
class Storm : public Stage {
public:
    Storm(const AnySubject& subject, unsigned seed) : m_dice(seed), m_specimen(subject.Make()) {}

    ~Storm() override {
        m_raging = false;
        QueueMouseButton(Button::kLeft, false);
        m_specimen->Window().DestroyWindow();
        PumpMessages();
    }

    void Step() {
        ImpatientUser::NoteProgress();
        if (!m_specimen->Window()) {
            m_raging = false;
            m_specimen->Poke(m_dice); // Every operation must cope without a window.
            m_specimen->SetUp(m_hWnd, m_dice);
            m_raging = true;
        }
        const auto mouse = [this] { UseMouse(); };
        const auto poke = [this] { m_specimen->Poke(m_dice); };
        Pick(
            m_dice, mouse, mouse, mouse, poke, poke, poke, [this] { UseKeys(); }, [this] { ChangeWindow(); });
        PumpMessages();
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnIf(m_raging, &Storm::MakeMischief)
            .Chain<Stage>()
            .Handled();
    }

private:
    /// The system's own controls are not ours to harden, so their notifications are left in peace.
    static bool IsFromLibrary(const Message& message) {
        if (message.id == WM_NOTIFY) {
            return message.lParam && message.As<NMHDR>()->code <= kHighestOwnCode;
        }
        if (message.id == WM_COMMAND) {
            return !IsSystemComboBox(message.Control()) && !IsFatalToWine(message);
        }
        return message.id == WM_HSCROLL || message.id >= WM_USER;
    }

    /// Wine's goes on using its memory when it is destroyed inside one of its notifications.
    static bool IsSystemComboBox(HWND window) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        return window && ::GetComboBoxInfo(window, &info);
    }

    /// Wine's edit and list box go on with their memory when the host changes them inside these.
    static bool IsFatalToWine(const Message& message) {
        const WORD code = message.CommandCode();
        return code == EN_UPDATE || (code == LBN_SETFOCUS && ::GetListBoxInfo(message.Control()) != 0);
    }

    LRESULT MakeMischief(Message& message) {
        if (!IsFromLibrary(message) || m_mischiefDepth == kDeepestMischief || !m_dice.OneIn(3)) {
            return message.PassOn();
        }
        const ScopedValue deeper{m_mischiefDepth, m_mischiefDepth + 1};
        const CWindow window = m_specimen->Window();
        const auto poke = [this] { m_specimen->Poke(m_dice); };
        Pick(
            m_dice, poke, poke, poke, PumpMessages, [&] { window.SetWindowText(m_dice.Text()); },
            [&] { window.DestroyWindow(); });
        return message.id == WM_NOTIFY && m_dice.OneIn(4) ? TRUE : message.PassOn();
    }

    /// Mostly near the top left corner, where the items are.
    POINT PointOn(CWindow window) {
        const RECT client = window.ClientRect();
        const int lowest = m_dice.OneIn(2) ? std::min<int>(client.bottom, 40) : client.bottom;
        return {m_dice.Between(-4, client.right + 4), m_dice.Between(-4, lowest + 4)};
    }

    /// The object's window, or one of the popups that it has opened.
    CWindow Target() {
        const CWindow popup = ::GetTopWindow(nullptr);
        const bool usable = popup.IsWindowVisible() && popup != m_hWnd && !IsEmpty(popup.ClientRect());
        return usable && m_dice.OneIn(2) ? popup : m_specimen->Window();
    }

    void UseMouse() {
        const CWindow window = Target();
        const POINT point = PointOn(window);
        const auto drag = [&] {
            MouseDown(window, point);
            MoveMouse(window, PointOn(window));
            MouseUp(window, PointOn(window));
        };
        const auto hover = [&] {
            MoveMouse(window, point);
            window.Send(WM_MOUSEHOVER, 0, PackPoint(point));
        };
        const auto turnWheel = [&] {
            ::mouse_event(MOUSEEVENTF_WHEEL, 0, 0, m_dice.OneOf({WHEEL_DELTA, -WHEEL_DELTA}), 0);
        };
        Pick(
            m_dice, drag, hover, turnWheel, [&] { Click(window, point); }, [&] { Click(window, point); },
            [&] { DoubleClick(window, point); }, [&] { Click(window, point, Button::kRight); });
    }

    void UseKeys() {
        if (m_dice.OneIn(2)) {
            m_specimen->Window().SetFocus();
        }
        const auto key = m_dice.OneOf<WORD>({VK_RETURN, VK_SPACE, VK_ESCAPE, VK_TAB, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN,
                                             VK_HOME, VK_END, VK_NEXT, VK_BACK, VK_DELETE, VK_F2, 'A', 'C', VK_OEM_1});
        if (MightOverrunWineField(::GetFocus(), key) || TogglesNoWineItem(::GetFocus(), key)) {
            return;
        }
        Pick(
            m_dice, [&] { PressKey(key); }, [&] { PressKey(key); }, [&] { PressKey(key, {VK_SHIFT}); },
            [&] { PressKey(key, {VK_CONTROL}); });
    }

    void ChangeWindow() {
        const CWindow window = m_specimen->Window();
        const auto restore = [&] {
            window.MoveWindow(kBounds);
            window.EnableWindow(TRUE);
            window.ShowWindow(SW_SHOWNA);
        };
        const auto shrink = [&] {
            window.MoveWindow(RectAt(TopLeft(kBounds), {m_dice.Between(0, 2), m_dice.Between(0, 2)}));
        };
        Pick(
            m_dice, restore, restore, restore, restore, shrink, [&] { window.MoveWindow(m_dice.Rect()); },
            [&] { window.EnableWindow(FALSE); }, [&] { window.ShowWindow(SW_HIDE); },
            [&] { window.SetWindowText(m_dice.Text()); }, [&] { window.SetFont(m_dice.Font()); },
            [&] { window.Send(WM_GETOBJECT, 0, 0); }, [&] { SetFocus(); });
    }

    Dice m_dice;
    std::unique_ptr<Specimen> m_specimen;
    ImpatientUser m_user;
    bool m_raging = false;
    int m_mischiefDepth = 0;
};

} // namespace

TEST_CASE("every class survives a storm of input and calls under a hostile owner") {
    for (const AnySubject* subject : Subjects()) {
        const ScopedActivity activity{subject->Name()};
        const int windowsBefore = CountWindows();
        {
            Storm storm{*subject, Seed()};
            for (int step = Amount(100, 3000); step > 0; --step) {
                storm.Step();
            }
        }
        INFO(std::string{subject->Name()});
        CHECK(CountWindows() <= windowsBefore);
    }
    ExpectGdiGrowth(); // The growth test measures that, class by class.
}

TEST_CASE("the storm spares just the keys at which Wine's field would write before its text") {
    const std::wstring full(100, L'W');
    const int end = static_cast<int>(full.size());
    const struct {
        DWORD style;
        int width;
        const wchar_t* text;
        int selectionStart;
        int selectionEnd;
        WORD key;
        bool spared;
    } cases[] = {
        {CBS_DROPDOWN, 200, full.c_str(), 0, 0, 'A', true},
        {CBS_DROPDOWN, 200, full.c_str(), 0, 0, VK_DELETE, true},
        {CBS_DROPDOWN, 40, L"Open &file", 0, 5, VK_BACK, true},
        {CBS_DROPDOWN, 200, full.c_str(), 1, 1, VK_BACK, true},
        {CBS_DROPDOWN, 200, full.c_str(), 2, 2, VK_BACK, false},
        {CBS_DROPDOWN, 200, full.c_str(), 0, 0, VK_HOME, false},
        {CBS_DROPDOWN, 200, full.c_str(), 0, end, 'A', false},
        {CBS_DROPDOWN, 200, full.c_str(), end, end, 'A', false},
        {CBS_DROPDOWN, 200, L"a", 0, 0, 'A', false},
        {CBS_DROPDOWN | CBS_AUTOHSCROLL, 200, full.c_str(), 0, 0, 'A', false},
    };
    HostWindow host;
    for (const auto& [style, width, text, selectionStart, selectionEnd, key, spared] : cases) {
        CZorComboBox combo;
        combo.Create(host, RECT{10, 10, 10 + width, 200}, nullptr, WS_CHILD | WS_VISIBLE | style);
        combo.SetWindowText(text);
        combo.SetFocus();
        const CEdit field = ::GetFocus();
        field.SetSel(selectionStart, selectionEnd);
        INFO(Describe(text), " from ", selectionStart, " to ", selectionEnd, ", key ", key);
        REQUIRE(field.GetParent() == combo);
        CHECK(MightOverrunWineField(field, key) == spared);
        if (!spared) {
            PressKey(key);
            CHECK(combo.IsWindow());
        }
    }
}

TEST_CASE("the storm spares the library's own fields and empty lists where Wine would fail") {
    HostWindow host;
    CZorEditBox field;
    field.Create(host, RECT{10, 10, 110, 30}, std::wstring(100, L'W').c_str(), kChildWindowStyle | WS_BORDER);
    field.SetSel(0, 0);
    CHECK(MightOverrunWineField(field.m_hWnd, 'A'));

    for (const int entries : {0, 3}) {
        CZorListBox list;
        list.Create(host, RECT{10, 40, 110, 140}, nullptr, kChildWindowStyle | LBS_NOTIFY | LBS_MULTIPLESEL);
        for (int entry = 0; entry < entries; ++entry) {
            list.AddString(L"entry");
        }
        list.SetFocus();
        INFO(entries, " entries");
        CHECK(TogglesNoWineItem(list.m_hWnd, VK_SPACE) == (entries == 0));
        if (entries != 0) {
            PressKey(VK_SPACE);
            CHECK(list.GetSel(0) > 0);
        }
    }
}
