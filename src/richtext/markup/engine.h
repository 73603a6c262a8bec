// Everything that a CZorUIHtmlDrawer holds.
#pragma once

#include "richtext/markup/document.h"
#include "richtext/markup/layout.h"
#include "richtext/markup/links.h"
#include "richtext/markup/resources.h"
#include "richtext/markup/selection.h"
#include "richtext/markup/style_sheet.h"

#include <zorui/richtext/html_drawer.h>
#include <zorui/toolkit/lifetime.h>

namespace zorui::markup {

/// Where one kind of message to the host goes.
struct Notifier {
    HWND window = nullptr;
    UINT message = 0;
    LPARAM lParam = 0;

    static Notifier To(HWND window, UINT message, LPARAM lParam) {
        return window ? Notifier{window, message, lParam} : Notifier{};
    }

    /// Nothing without a receiver. The receiver may delete the engine.
    std::optional<LRESULT> Send(WPARAM wParam) const {
        if (!window || message == 0) {
            return std::nullopt;
        }
        return ::SendMessageW(window, message, wParam, lParam);
    }
};

/// The pieces of text of one draw.
class DrawnTexts {
public:
    void Add(std::wstring_view piece) {
        m_characters += piece;
        m_lengths.push_back(piece.size());
    }

    void Clear() {
        m_characters.clear();
        m_lengths.clear();
    }

    /// In drawing order, each once.
    std::vector<std::wstring_view> Distinct() const;

private:
    std::wstring m_characters;
    std::vector<std::size_t> m_lengths;
};

/// What the last measure was asked, and what it answered.
struct Measurement {
    std::wstring markup;
    int pixelsPerInch = 0;
    SIZE size{};
};

struct Engine {
    // Settings
    StyleSheet styleSheet = StyleSheet::BuiltIn();
    Palette palette;
    Resources resources;
    int maxWidth = 0;
    bool controlCharsAsTags = true;
    bool selectionEnabled = false;
    bool linkFocusRects = false;
    HWND owner = nullptr;
    HCURSOR linkCursor = nullptr;
    Notifier redrawNotifier;
    Notifier linkNotifier;
    Notifier positionNotifier;
    /// The image index of each `objid`.
    std::map<int, int> objectImages;

    // From the last measure. There is no document when it found nothing to draw.
    std::shared_ptr<const Document> document;
    Layout layout;
    /// Dropped when a setting changes that the layout depends on.
    std::optional<Measurement> measurement;

    // From the draws since then
    Links links;
    Selection selection;
    DrawnTexts drawnTexts;

    // From the mouse
    int hotLink = ZOR_HTML_NO_HOT_LINK;
    /// Set while a selection is being dragged.
    std::optional<POINT> dragAnchor;

    Lifetime lifetime;

    /// Replaces the document and all that was derived from it.
    SIZE Measure(HDC dc, std::wstring_view markup);
    void Draw(HDC dc, const RECT& rect);

    void SetStyleSheet(StyleSheet sheet);
    void RequestRepaint(int cause = 0) const { redrawNotifier.Send(static_cast<WPARAM>(cause)); }
    LifeWatch Watch() const { return LifeWatch{lifetime}; }
};

} // namespace zorui::markup
