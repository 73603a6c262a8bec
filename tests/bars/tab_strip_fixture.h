/*
 * Builds a tab strip inside a host window and turns what the host hears from it into short text.
 * The cell bitmaps have one flat colour per cell, so a single pixel tells which cell was painted.
 * Notifications reach Hear, which answers queries from `vetoed` and writes to `log`. A test acts
 * on the strip and then compares TakeLog, Row or Order with a literal. Points and rectangles are
 * in the strip's client coordinates.
 */
#pragma once

#include "support/skins.h"
#include "support/testing.h"

#include <zorui/bars/tab_strip.h>

namespace testing {

constexpr UINT kTabSelChange = static_cast<UINT>(TCN_SELCHANGE);

/// Cells tell their index by their colour.
inline COLORREF CellColor(int cell) {
    // Only green varies: cell 3 gives RGB(250, 60, 100). Green is one byte, so from cell 13 on
    // (260) it would wrap.
    return RGB(250, 20 * cell, 100);
}

inline UniqueBitmap MakeCells(int width, int count) {
    std::vector<COLORREF> colors;
    for (int cell = 0; cell < count; ++cell) {
        colors.push_back(CellColor(cell));
    }
    return MakeStrip({width, 24}, colors);
}

/// A strip with one tab for each letter, which is its title and its id. Capitals are default tabs.
struct Strip {
    explicit Strip(std::wstring_view letters, UIStyle uiStyle = UIStyle::kClassic, int cells = 10) : style(uiStyle) {
        ParkCursor();
        tabs.Create(host, {10, 10, 610, 60});
        // Default tabs come out 67 pixels wide and normal ones 119, so the tabs of "Habc" start at
        // 0, 67, 186 and 305. Tests have such positions written in as numbers.
        tabs.SetDefaultBitmap(MakeCells(67, cells).get(), cells);
        tabs.SetNormalBitmap(MakeCells(119, cells).get(), cells);
        for (const wchar_t letter : letters) {
            tabs.AddTab(std::wstring(1, letter).c_str(), letter, letter <= L'Z');
        }
        host.AnswerNotify(ZOR_NM_TABRX_QUERYACTIVE, TRUE);
        // Set after the tabs are added, so adding them leaves nothing in the log. The handlers
        // keep `this`, so a Strip must stay where it was built.
        for (const UINT code :
             {ZOR_NM_TABRX_QUERYSELECT, ZOR_NM_TABRX_QUERYCLOSE, ZOR_NM_TABRX_QUERYDRAG, ZOR_NM_TABRX_TABREMOVED,
              ZOR_NM_TABRX_RENAMED, ZOR_NM_TABRX_TABMOVED, ZOR_NM_TABRX_MENUSELECT, kTabSelChange}) {
            host.OnNotify(code, [this](Message& message) { return Hear(message); });
        }
    }

    /// Logs a notification, and refuses a query about a tab in `vetoed`.
    LRESULT Hear(const Message& message) {
        const NMHDR header = *message.As<NMHDR>();
        const bool refuses = vetoed.find(static_cast<wchar_t>(header.idFrom)) != std::wstring::npos;
        // The answer to a drag query goes into the structure and not through wParam, and the query
        // is not logged.
        if (header.code == ZOR_NM_TABRX_QUERYDRAG) {
            message.As<ZorTabRXQuery>()->allow = !refuses;
            return TRUE;
        }
        if (header.code == ZOR_NM_TABRX_QUERYSELECT || header.code == ZOR_NM_TABRX_QUERYCLOSE) {
            *message.WParamAs<BOOL*>() = !refuses;
        }
        // Every code that gets this far needs a name here, because at() throws for an unknown one.
        const std::map<UINT, const wchar_t*> names = {{ZOR_NM_TABRX_QUERYSELECT, L"select? "},
                                                      {ZOR_NM_TABRX_QUERYCLOSE, L"close? "},
                                                      {ZOR_NM_TABRX_TABREMOVED, L"removed "},
                                                      {ZOR_NM_TABRX_RENAMED, L"renamed "},
                                                      {ZOR_NM_TABRX_TABMOVED, L"moved "},
                                                      {ZOR_NM_TABRX_MENUSELECT, L"chosen "},
                                                      {kTabSelChange, L"selected "}};
        log.append(log.empty() ? L"" : L", ").append(names.at(header.code)) += static_cast<wchar_t>(header.idFrom);
        return 0;
    }

    std::wstring TakeLog() { return std::exchange(log, {}); }
    int Index(wchar_t letter) const { return tabs.GetIndexByID(letter); }
    // The letter must belong to a tab of the strip, as the pointer is dereferenced directly. The
    // reference is writable, so tests can set flags through it.
    CZorTabCtrlRXItem& Tab(wchar_t letter) const { return *tabs.GetTab(Index(letter)); }

    void Select(wchar_t letter) {
        tabs.SelectTab(Index(letter));
        // Drops the notifications of this setup step, so that a test sees only those it causes
        // afterwards.
        TakeLog();
    }

    RECT Rect(wchar_t letter) const {
        RECT bounds{};
        tabs.GetTabRect(Index(letter), &bounds);
        return bounds;
    }
    POINT On(wchar_t letter) const { return CenterOf(Rect(letter)); }
    POINT OnClose(wchar_t letter) const { return CenterOf(tabs.GetCloseRect(Rect(letter).left, Rect(letter).top)); }

    /// The letters in display order; a star follows the selected one.
    std::wstring Row() const {
        std::wstring row;
        for (int index = 0; index < tabs.GetTabCount(); ++index) {
            (row += static_cast<wchar_t>(tabs.GetTab(index)->id)) += index == tabs.GetCurSel() ? L"*" : L"";
        }
        return row;
    }

    /// The letters in logical order.
    std::wstring Order() const {
        std::wstring row;
        for (int order = 0; order < tabs.GetTabCount(); ++order) {
            const CZorTabCtrlRXItem* tab = tabs.GetTab(tabs.GetIndexByOrder(order));
            // A gap in the logical order shows as "?" and fails the comparison instead of
            // crashing.
            row += tab ? static_cast<wchar_t>(tab->id) : L'?';
        }
        return row;
    }

    // Members are destroyed in reverse order: the strip and its host go first, while the log that
    // the handlers write to and the UI style still exist.
    ScopedUIStyle style;
    std::wstring vetoed;
    std::wstring log;
    HostWindow host;
    CZorTabCtrlRX tabs;
};

} // namespace testing
