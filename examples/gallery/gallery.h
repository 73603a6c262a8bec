// What a gallery page is. Each file in pages/ derives one and lists it:
//
//     const gallery::Listing<ButtonsPage> listing{gallery::Section::kControls, L"buttons", L"Buttons"};
#pragma once

#include <zorui/access/navigation_container.h>
#include <zorui/toolkit/window_impl.h>

#include <memory>
#include <string>
#include <vector>

namespace gallery {

/// The room that a page has; its content keeps `kMargin` from the edges.
constexpr SIZE kPageSize{800, 640};
constexpr int kMargin = 24;

/// A child window in the skin's background colour that reflects its controls' notifications.
/// A page with a map of its own ends it with `.Chain<Page>()`.
class Page : public zorui::CWindowImpl<> {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Creates the page's controls, once its window exists.
    virtual void Populate() = 0;

    /// Makes the page's controls the stops of the TAB key, in the order of their creation. Past the last
    /// one, TAB leaves the page for the gallery's index.
    virtual void ListTabStops();

    /// What F6 and CTRL+TAB visit for this page: the page, and windows of its own that are not inside it.
    virtual std::vector<HWND> Panes() { return {m_hWnd}; }

    /// The frame whose menu bar ALT and F10 open while the page is shown; null for the gallery's system menu.
    virtual HWND MenuFrame() const { return nullptr; }

    /// Before a screenshot: opens the menus, tips and popups that a user would have to ask for.
    /// It may run a menu's or a dialog's loop; the picture is taken meanwhile.
    virtual void Pose() {}

    static HFONT Font();
    static COLORREF BackgroundColor();

protected:
    /// A bold title with a rule that runs `width` pixels, or to the right margin. It is 24 pixels high.
    void AddHeading(POINT at, std::wstring text, int width = 0);

    /// One line of muted text, 16 pixels high.
    void AddCaption(POINT at, std::wstring text);

    /// The same in a window of its own, to be created just before a control that has no name of its own,
    /// such as an edit: screen readers name the control by it.
    void AddLabel(POINT at, const wchar_t* text);

    /// Tells the user, at the foot of the page, what a control has reported.
    void Report(std::wstring text);

    /// For pages that draw something themselves.
    virtual void Paint(HDC) {}

    /// For a window that lies above others but comes after them for TAB.
    void MoveTabStopAfter(HWND stop, HWND after);

private:
    struct Text {
        RECT bounds;
        std::wstring text;
        bool isHeading;
    };

    void OnPaint(zorui::Message& message);
    LRESULT OnEraseBackground(zorui::Message& message);
    LRESULT OnControlColor(zorui::Message& message);

    CZorUIKeyboardNavigateContainerTABMap m_tabStops{this};
    std::vector<Text> m_texts;
    std::wstring m_report;
};

/// The order of the pages in the index.
enum class Section { kControls, kRichText, kMenus, kBars, kLists, kFrames, kCore };

struct PageInfo {
    Section section;
    std::wstring name; ///< For the command line and the screenshot's file.
    std::wstring title;
    std::unique_ptr<Page> (*make)();
};

const std::vector<PageInfo>& Pages();
void AddPage(PageInfo page);

template <class PageClass>
struct Listing {
    Listing(Section section, const wchar_t* name, const wchar_t* title) {
        AddPage({section, name, title, []() -> std::unique_ptr<Page> { return std::make_unique<PageClass>(); }});
    }
};

} // namespace gallery
