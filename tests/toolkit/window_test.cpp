/*
 * Checks how window objects and their windows live and die together: creation, subclassing,
 * copying, dialogs, and destruction or deletion in the middle of a handler. Most cases use a
 * Probe, whose replaceable handler sees a message first and whose log records whether the walk
 * went on and when the final message came. The order of the log entries is therefore the actual
 * assertion in many cases. The last two cases cover centring and the removal of queued characters.
 */
#include "support/dialog_template.h"
#include "support/testing.h"

#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/dialog_impl.h>

namespace {

constexpr UINT kAsk = WM_APP;
constexpr UINT kAskAgain = WM_APP + 1;
constexpr RECT kBounds{0, 0, 80, 24};

using Log = std::vector<std::wstring>;

/// An object whose first handler the test supplies. Its second one shows whether the walk went on.
template <class Base>
class Probe : public Base {
public:
    using Base::Base;

    std::function<LRESULT(Message&)> handler = [](Message& message) { return message.PassOn(); };
    Log* log = nullptr;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        // Calls a copy of the handler, because a handler may replace itself or delete the probe
        // while it runs, and its captures must outlive that. Observe runs only if the handler
        // passed kAsk on and the walk was not ended.
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnIf(true, [this](Message& message) { return std::function{handler}(message); })
            .Observe(kAsk, [this] { Note(L"walked on"); })
            .Handled();
    }

    void OnFinalMessage(HWND) override { Note(L"final"); }

    // Replaces the whole handler, so a probe answers one id at a time and an earlier call to On no
    // longer counts.
    void On(UINT id, std::function<LRESULT(Message&)> action) {
        handler = [id, action](Message& message) { return message.id == id ? action(message) : message.PassOn(); };
    }

private:
    void Note(const wchar_t* event) {
        if (log) {
            log->push_back(event);
        }
    }
};

using PlainProbe = Probe<CWindowImpl<>>;
using ButtonProbe = Probe<CWindowImpl<CButton>>;
using DialogProbe = Probe<CDialogImpl>;

LONG_PTR ProcedureOf(HWND window) {
    return ::GetWindowLongPtrW(window, GWLP_WNDPROC);
}

} // namespace

TEST_CASE("the handle is set from the first message to the last, and the object can create again") {
    HostWindow host;
    PlainProbe probe;
    std::vector<UINT> seen;
    // Compares the handle for each message, WM_NCCREATE included, so the object must know its
    // window before Create returns.
    probe.handler = [&](Message& message) {
        CHECK(probe.m_hWnd == message.window);
        seen.push_back(message.id);
        return message.PassOn();
    };

    // The second round repeats the checks on the same object, which shows that destruction left
    // nothing behind that blocks a new window.
    for (int round = 0; round < 2; ++round) {
        REQUIRE(probe.Create(host, kBounds));
        // An object that already has a window refuses to create another, and the first one stays
        // in place.
        CHECK(probe.Create(host, kBounds) == nullptr);
        CHECK(probe.GetStyle() == kChildWindowStyle);
        CHECK(probe.GetDlgCtrlID() == 0);
        // The user data slot stays free for the program; the object does not keep its own pointer
        // there.
        CHECK(::GetWindowLongPtrW(probe, GWLP_USERDATA) == 0);
        probe.DestroyWindow();
        CHECK(probe.m_hWnd == nullptr);
        CHECK(seen.front() == WM_NCCREATE);
        CHECK(seen.back() == WM_NCDESTROY);
        seen.clear();
    }
}

TEST_CASE("a superclass behaves as its control, and the default procedure takes the right message under nesting") {
    HostWindow host;
    ButtonProbe button;
    REQUIRE(button.Create(host, kBounds, L"Old", kChildWindowStyle | BS_CHECKBOX));
    button.SetCheck(BST_CHECKED);
    // Both checks send other messages while WM_SETTEXT is still being handled. The DefWindowProc
    // without arguments must afterwards pass on WM_SETTEXT, not the last nested message. The
    // length is 3 because the text is still "Old" at this point.
    button.On(WM_SETTEXT, [&](Message&) {
        CHECK(button.GetCheck() == BST_CHECKED);
        CHECK(button.DefWindowProc(WM_GETTEXTLENGTH, 0, 0) == 3);
        return button.DefWindowProc();
    });

    CHECK(button.SetWindowText(L"Newer"));
    CHECK(button.Text() == L"Newer");
}

TEST_CASE("a window destroyed in its own handler ends the walk, and the final message waits for the outermost") {
    HostWindow host;
    Log log;
    PlainProbe probe;
    probe.log = &log;
    REQUIRE(probe.Create(host, kBounds));
    // kAskAgain sends kAsk from within its handler, and that nested message destroys the window.
    // The log then lacks "walked on", although kAsk was passed on, and "final" follows "gone"
    // because the outer message is still running when the window goes.
    probe.handler = [&](Message& message) {
        if (message.id == kAskAgain) {
            // The watch turns false with the window, even though the probe object itself still
            // exists.
            const auto alive = probe.Watch();
            probe.Send(kAsk);
            log.push_back(alive ? L"alive" : L"gone");
        } else if (message.id == kAsk) {
            probe.DestroyWindow();
        }
        return message.PassOn();
    };

    probe.Send(kAskAgain);
    CHECK(log == Log{L"gone", L"final"});
}

TEST_CASE("an object deleted in its own handler leaves a working control behind") {
    HostWindow host;
    Log log;
    // The button does not know kAsk and answers 0, while BM_GETCHECK must still get the control's
    // real answer after the object is gone.
    for (const UINT id : {kAsk, UINT{BM_GETCHECK}}) {
        auto probe = std::make_unique<ButtonProbe>();
        probe->log = &log;
        // Keeps a plain handle to the window, since the probe will not be there to ask later.
        const CButton button = probe->Create(host, kBounds, L"", kChildWindowStyle | BS_CHECKBOX);
        button.SetCheck(BST_CHECKED);
        probe->On(id, [&](Message& message) {
            const auto alive = probe->Watch();
            // Deletes the object whose handler is running. PassOn below must then reach the
            // button's own procedure without touching the probe.
            probe.reset();
            CHECK_FALSE(alive.ObjectExists());
            return message.PassOn();
        });

        CHECK(button.Send(id) == (id == BM_GETCHECK ? BST_CHECKED : 0));
        CHECK(button.GetCheck() == BST_CHECKED);
        button.DestroyWindow();
    }
    // A deleted object gets neither the rest of the walk nor a final message, even when the window
    // is destroyed later.
    CHECK(log.empty());
}

TEST_CASE("a failed creation leaves the object as it was") {
    HostWindow host;
    Log log;
    PlainProbe probe;
    probe.log = &log;

    CHECK(probe.Create(nullptr, kBounds) == nullptr); // A child needs a parent.
    // WM_NCCREATE refuses with FALSE and WM_CREATE with -1. Either way the object ends without a
    // handle, and the log stays empty because no final message is due for a window that was never
    // handed out.
    for (const auto& [id, refusal] : {std::pair<UINT, LRESULT>{WM_NCCREATE, FALSE}, {WM_CREATE, -1}}) {
        probe.On(id, [answer = refusal](Message&) { return answer; });
        CHECK(probe.Create(host, kBounds) == nullptr);
        CHECK(probe.m_hWnd == nullptr);
    }
    CHECK(log.empty());

    // Replaces the refusing handler, so the same object can now succeed.
    probe.On(kAsk, [](Message&) { return 0; });
    CHECK(probe.Create(host, kBounds) != nullptr);
}

TEST_CASE("several objects subclass one window and leave in any order") {
    HostWindow host;
    CEdit edit;
    edit.Create(host, kBounds, L"text", kChildWindowStyle);
    const LONG_PTR original = ProcedureOf(edit);

    // Starts sorted, so that next_permutation goes through all six orders and reports found as
    // false when it wraps round.
    std::array<int, 3> order{0, 1, 2};
    do {
        std::array<PlainProbe, 3> probes;
        std::vector<int> present;
        std::vector<int> reached;
        for (int index = 0; index < 3; ++index) {
            probes[index].On(WM_GETTEXTLENGTH, [&reached, index](Message& message) {
                reached.push_back(index);
                // Probe 1 asks for default handling where the others pass on. Both must lead to
                // the objects beneath it, or probe 0 would be missing from the trail.
                return index == 1 ? message.Default() : message.PassOn();
            });
            REQUIRE(probes[index].SubclassWindow(edit));
            // The latest subclasser is reached first, so the list grows at its front and reads 2,
            // 1, 0 once all have joined.
            present.insert(present.begin(), index);
        }
        // With the order 1, 0, 2 the trail shrinks from 2, 1, 0 to 2, 0, then to 2, then to
        // nothing. The edit answers 4, the length of "text", each time.
        for (const int leaving : order) {
            CHECK(probes[leaving].UnsubclassWindow() == edit.m_hWnd);
            std::erase(present, leaving);
            CHECK(edit.Send(WM_GETTEXTLENGTH) == 4);
            // The exchange also empties the trail for the next round.
            CHECK(std::exchange(reached, {}) == present);
        }
        // Once the last object has left, the window must have its first procedure back.
        CHECK(ProcedureOf(edit) == original);
    } while (std::ranges::next_permutation(order).found);
}

TEST_CASE("leaving from under a foreign subclasser keeps that one working") {
    HostWindow host;
    CEdit edit;
    edit.Create(host, kBounds, L"text", kChildWindowStyle);
    // Static, so that the lambda can use it without a capture; one with a capture would not
    // convert to a WNDPROC.
    static WNDPROC beneath;
    {
        // The probe ends with this block while the foreign procedure still calls the one it found
        // there, so that procedure must keep working without the probe.
        PlainProbe probe;
        probe.SubclassWindow(edit);
        const WNDPROC foreign = [](HWND window, UINT id, WPARAM wParam, LPARAM lParam) CALLBACK -> LRESULT {
            return ::CallWindowProcW(beneath, window, id, wParam, lParam) + (id == WM_GETTEXTLENGTH ? 100 : 0);
        };
        beneath = FromParam<WNDPROC>(::SetWindowLongPtrW(edit, GWLP_WNDPROC, ToParam(foreign)));
    }
    // 4 from the edit plus 100 from the foreign procedure: neither was cut out of the chain.
    CHECK(edit.Send(WM_GETTEXTLENGTH) == 104);
}

TEST_CASE("a handle given with other upper bits still names the same window to its objects") {
    // Only the low 32 bits of a handle count; a 64-bit system hands out both extensions of one window.
    constexpr auto kUpperHalf = static_cast<ULONG_PTR>(~ULONGLONG{0xFFFFFFFF});
    HostWindow host;
    CEdit edit;
    edit.Create(host, kBounds, L"text", kChildWindowStyle);
    // Flips the upper 32 bits, so zeros there become ones and the reverse. In a 32-bit build the
    // mask is 0 and both forms are equal.
    const auto otherForm = FromParam<HWND>(static_cast<LPARAM>(ToParam(edit.m_hWnd) ^ kUpperHalf));
    Log log;
    PlainProbe probe;
    probe.log = &log;
    bool reached = false;
    probe.On(WM_GETTEXTLENGTH, [&](Message& message) {
        reached = true;
        return message.PassOn();
    });

    REQUIRE(probe.SubclassWindow(otherForm));
    // The object keeps the window's usual form, not the one it was given, so comparing handles
    // still works.
    CHECK(probe.m_hWnd == edit.m_hWnd);
    CHECK(edit.Send(WM_GETTEXTLENGTH) == 4);
    CHECK(reached);
    edit.DestroyWindow();
    CHECK(log == Log{L"final"});
    CHECK(probe.m_hWnd == nullptr);
}

TEST_CASE("every object on a window gets its last message, even if one above handles it") {
    HostWindow host;
    Log log;
    PlainProbe own;
    PlainProbe above;
    own.log = above.log = &log;
    // Messages reach above first and then own.
    above.SubclassWindow(own.Create(host, kBounds));
    own.On(WM_NCDESTROY, [&](Message&) {
        log.push_back(L"last");
        return 0;
    });
    // Handles the message without passing it on. Even so, own must run its handler and both
    // objects must get their final message, which gives "last" and two times "final".
    above.On(WM_NCDESTROY, [](Message&) { return 0; });

    own.DestroyWindow();
    CHECK(log == Log{L"last", L"final", L"final"});
    CHECK(above.m_hWnd == nullptr);
}

TEST_CASE("a copy has no window, shares nothing uncopied, and keeps its mixins on itself") {
    struct Control : PlainProbe {
        Control() = default;
        // Starts from the default constructor so that host is bound to the new object, and only
        // then assigns the settings.
        Control(const Control& other) : Control() { *this = other; }
        Control& operator=(const Control&) = default;

        HostRef host{this};
        int setting = 0;
        // A brush has one owner, so the copy starts without one instead of sharing the handle.
        Uncopied<UniqueBrush> brush;
    };
    HostWindow host;
    Control original;
    original.Create(host, kBounds);
    original.setting = 7;
    original.brush.reset(::CreateSolidBrush(kRed));

    Control copy = original;
    CHECK(copy.setting == 7);
    CHECK(copy.m_hWnd == nullptr);
    CHECK_FALSE(copy.brush);

    const HWND second = copy.Create(host, kBounds);
    // Assigning to an object that has a window changes its settings only: it keeps its own window,
    // and host still leads there and not to the original's window.
    copy = original;
    CHECK(copy.m_hWnd == second);
    CHECK(HWND{copy.host} == second);
}

TEST_CASE("a dialog's handlers answer as a window's do") {
    HostWindow host;
    const EmptyDialogTemplate layout;
    DialogProbe dialog{&layout.header};
    REQUIRE(dialog.Create(host));

    // A dialog procedure returns the answers to WM_CTLCOLORSTATIC and WM_VKEYTOITEM directly, but
    // for most messages returns only whether it handled them and stores the answer apart. The ids
    // cover both ways, and a handler just returns 42.
    for (const UINT id : {kAsk, UINT{WM_CTLCOLORSTATIC}, UINT{WM_VKEYTOITEM}}) {
        dialog.On(id, [](Message&) { return 42; });
        CHECK(dialog.Send(id) == 42);
    }
    dialog.DestroyWindow();
    CHECK(dialog.m_hWnd == nullptr);
    // A template that cannot be loaded makes DoModal return -1 instead of running.
    CHECK(DialogProbe{DialogTemplate{999}}.DoModal(host) == -1);
}

TEST_CASE("modal dialogs nest, and each gets its final message after its run") {
    HostWindow host;
    const EmptyDialogTemplate layout;
    Log log;
    DialogProbe outer{&layout.header};
    DialogProbe inner{&layout.header};
    outer.log = inner.log = &log;
    // The inner dialog runs entirely within the outer one's WM_INITDIALOG. The 5 is passed down to
    // it, it ends with 6, and the outer adds one more and ends with 7.
    inner.On(WM_INITDIALOG, [&](Message& message) { return inner.EndDialog(message.lParam + 1); });
    outer.On(WM_INITDIALOG,
             [&](Message& message) { return outer.EndDialog(inner.DoModal(outer, message.lParam) + 1); });

    CHECK(outer.DoModal(host, 5) == 7);
    CHECK(log == Log{L"final", L"final"});
}

TEST_CASE("centring follows the owner and stays on the screen") {
    HostWindow host;
    PlainProbe popup;
    popup.Create(host, {0, 0, 100, 60}, L"", WS_POPUP);
    popup.CenterWindow();
    CHECK(CenterOf(popup.WindowRect()) == CenterOf(host.WindowRect()));

    // Centred on the host's new place, the popup would lie beyond the top left corner of the
    // screen, so it stops at 0, 0.
    host.MoveWindow({-600, -400, 40, 80});
    popup.CenterWindow();
    CHECK(popup.WindowRect() == RECT{0, 0, 100, 60});
}

TEST_CASE("a key's action takes the one character that the key made out of the queue, and nothing else") {
    constexpr LPARAM kKeyData = 0x00390001;
    constexpr LPARAM kOtherKeyData = 0x00300001;
    // A character is taken only if it is next in the queue, fits the key and carries the same key
    // data. Of two spaces one stays, and a b in front keeps the space behind it from being taken.
    // Return accepts both \r and \n, and the down arrow makes no character, so it takes none.
    const struct {
        WPARAM key;
        std::vector<std::pair<wchar_t, LPARAM>> queued;
        std::wstring left;
    } cases[] = {
        {VK_SPACE, {{L' ', kKeyData}, {L' ', kKeyData}}, L" "},
        {VK_SPACE, {{L'b', kKeyData}, {L' ', kKeyData}}, L"b "},
        {VK_SPACE, {{L' ', kOtherKeyData}}, L" "},
        {VK_RETURN, {{L'\r', kKeyData}}, L""},
        {VK_RETURN, {{L'\n', kKeyData}}, L""},
        {VK_TAB, {{L'\t', kKeyData}}, L""},
        {VK_DOWN, {{L' ', kKeyData}}, L" "},
    };
    HostWindow host;
    for (const auto& [key, queued, left] : cases) {
        CAPTURE(key);
        for (const auto& [character, keyData] : queued) {
            host.Post(WM_CHAR, character, keyData);
        }
        RemoveCharactersOfKey(host, key, kKeyData);
        std::wstring pending;
        MSG message;
        // Collects what is left and also empties the queue, so that no character carries over into
        // the next case.
        while (::PeekMessageW(&message, host, WM_CHAR, WM_CHAR, PM_REMOVE)) {
            pending += static_cast<wchar_t>(message.wParam);
        }
        CHECK(pending == left);
    }
}
