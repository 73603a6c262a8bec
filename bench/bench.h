// A row of the benchmark compares our code with a reference in the same process:
//
//     double RepaintButton() {
//         ...
//         return bench::Ratio([&] { bench::Repaint(ours); }, [&] { bench::Repaint(theirs); });
//     }
//
//     const bench::Row repaint{"button: repaint / BUTTON", 2.0, RepaintButton};
//
// Rows may use tests/support, all but testing.h; leaks.h counts heap bytes.
#pragma once

#include <zorui/toolkit/window_impl.h>

#include <functional>

namespace bench {

/// `measure` returns a ratio, or an amount in the unit that the name gives; `target` is its upper limit.
struct Row {
    Row(const char* name, double target, std::function<double()> measure);
};

/// Something to time. `prepare`, if any, runs before each `run` and is not timed.
struct Work {
    template <class Run>
    Work(Run timed, std::function<void()> untimed = {}) : run(std::move(timed)), prepare(std::move(untimed)) {}

    std::function<void()> run;
    std::function<void()> prepare;
};

/// The median time of `ours` over that of `reference`; the two take turns.
double Ratio(const Work& ours, const Work& reference);

/// Erases and paints a window and its children now.
void Repaint(HWND window);

/// A visible top-level window that reflects notifications and, unlike the tests' host, records nothing.
class Parent : public zorui::CWindowImpl<> {
public:
    explicit Parent(SIZE size = {1100, 800});
    ~Parent() override;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
};

} // namespace bench
