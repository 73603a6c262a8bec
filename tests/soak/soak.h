// The table of all window classes. Each file in subjects/ enters those of one layer: how a host sets
// one up, and what a host may call on it at any time, with any arguments.
//
//     const Subject<CZorClock> clock{"CZorClock",
//                                    [](CZorClock& c, HWND parent, Dice& d) { c.Create(parent, kBounds, d.Text()); },
//                                    [](CZorClock& c, Dice& d) { Pick(d, [&] { c.SetTime(d.Number()); }, ...); }};
//
// A mixin or a contained control enters as a small host class around it. Links get no target, so that
// no click starts a browser.
#pragma once

#include "support/canvas.h"

#include <zorui/toolkit/window_impl.h>

#include <initializer_list>
#include <memory>
#include <random>
#include <vector>

namespace soak {

inline constexpr RECT kBounds{20, 20, 260, 140};

/// Seeded chance, and arguments from ordinary to absurd. Handles stay valid as long as the dice do.
class Dice {
public:
    explicit Dice(unsigned seed);

    int Between(int first, int last);
    bool OneIn(int chances) { return Between(1, chances) == 1; }
    BOOL Flag() { return OneIn(2); }

    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[Between(0, static_cast<int>(choices.size()) - 1)];
    }

    /// Mostly one of the first few, sometimes negative or far past any end.
    int Index();
    /// A length, position or amount: mostly small, sometimes 0, negative or some thousands.
    int Number();
    COLORREF Color() { return static_cast<COLORREF>(Between(0, 0xFFFFFF)); }
    RECT Rect();
    /// Empty, short, long or marked up, but never null.
    const wchar_t* Text();
    const wchar_t* TextOrNull() { return OneIn(6) ? nullptr : Text(); }

    // Sometimes null, sometimes 1 x 1.
    HBITMAP Bitmap();
    HIMAGELIST Images();
    HFONT Font();

    /// For setting up: ten images of 16 x 16.
    HBITMAP Strip() const { return m_strip.get(); }
    HIMAGELIST Icons() const { return m_icons.get(); }

private:
    std::minstd_rand m_random;
    zorui::UniqueBitmap m_strip;
    zorui::UniqueBitmap m_dot;
    zorui::UniqueImageList m_icons;
    zorui::UniqueImageList m_dots;
    zorui::UniqueFont m_largeFont;
};

/// Does one of the actions.
template <class... Action>
void Pick(Dice& dice, Action... actions) {
    int countdown = dice.Between(0, sizeof...(actions) - 1);
    ((countdown-- == 0 ? static_cast<void>(actions()) : void()), ...);
}

/// One object of a window class.
class Specimen {
public:
    virtual ~Specimen() = default;
    virtual zorui::CWindow Window() const = 0;
    /// Creates the window, visible and with some content.
    virtual void SetUp(HWND parent, Dice& dice) = 0;
    /// Calls one operation.
    virtual void Poke(Dice& dice) = 0;
};

class AnySubject {
public:
    explicit AnySubject(const char* name);
    virtual ~AnySubject() = default;
    const char* Name() const { return m_name; }
    virtual std::unique_ptr<Specimen> Make() const = 0;

private:
    const char* m_name;
};

/// All of them, or those whose name contains the text of the variable ZORUI_SOAK_CLASS.
std::vector<const AnySubject*> Subjects();

template <class Control>
class Subject : public AnySubject {
public:
    using SetUpFunction = void (*)(Control&, HWND parent, Dice&);
    using PokeFunction = void (*)(Control&, Dice&);

    Subject(const char* name, SetUpFunction setUp, PokeFunction poke)
        : AnySubject(name), m_setUp(setUp), m_poke(poke) {}

    std::unique_ptr<Specimen> Make() const override { return std::make_unique<Instance>(*this); }

private:
    class Instance : public Specimen {
    public:
        explicit Instance(const Subject& subject) : m_subject(subject) {}
        zorui::CWindow Window() const override { return m_control.m_hWnd; }
        void SetUp(HWND parent, Dice& dice) override { m_subject.m_setUp(m_control, parent, dice); }
        void Poke(Dice& dice) override { m_subject.m_poke(m_control, dice); }

    private:
        const Subject& m_subject;
        Control m_control;
    };

    SetUpFunction m_setUp;
    PokeFunction m_poke;
};

/// A visible parent that reflects notifications and records nothing.
class Stage : public zorui::CWindowImpl<> {
public:
    Stage();
    ~Stage() override;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
};

/// Paints the window and lets the mouse hover over it and leave.
void PaintAndHover(zorui::CWindow window);

/// Creates, paints, hovers and destroys one object. Returns whether it got a window.
bool LiveOnce(const AnySubject& subject, HWND parent, Dice& dice);

} // namespace soak
