// Static text, links, edit boxes, progress bars and the move bar.
#include "gallery.h"
#include "sample_icons.h"

#include <zorui/c_api.h>
#include <zorui/controls/edit_box.h>
#include <zorui/controls/hyperlink.h>
#include <zorui/controls/in_place_edit.h>
#include <zorui/controls/move_bar.h>
#include <zorui/controls/progress_bar.h>
#include <zorui/controls/static_text.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/pixel_buffer.h>

#include <array>

using namespace zorui;
using gallery::kMargin;

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr int kColumnWidth = 192;
constexpr int kCellWidth = 172;
constexpr int kRenameId = 100;
constexpr int kLinkId = 101;
constexpr COLORREF kWhite = RGB(255, 255, 255);

/// A grip for each state of a move bar; the stretch repeats the dot in its two middle rows.
UniqueBitmap MakeGrips() {
    constexpr SIZE kGrip{12, 12};
    constexpr COLORREF kFaces[] = {RGB(116, 134, 154), RGB(42, 125, 186), RGB(31, 99, 150), RGB(180, 185, 190)};
    PixelBuffer strip{{kGrip.cx * 4, kGrip.cy}};
    {
        const BitmapDC dc{strip.Bitmap()};
        FillSolid(dc, RectOf(strip.Size()), ZOR_COLOR_KEY);
        RECT cell = RectOf(kGrip);
        for (const COLORREF face : kFaces) {
            FillSolid(dc, Deflated(cell, 1, 0), face);
            FillSolid(dc, Deflated(cell, 0, 1), face);
            FillSolid(dc, RectAt({cell.left + 4, 5}, {1, 1}), kWhite);
            FillSolid(dc, RectAt({cell.left + 7, 5}, {1, 1}), kWhite);
            cell = Offset(cell, kGrip.cx, 0);
        }
    }
    return strip.TakeBitmap();
}

class FieldsPage : public gallery::Page {
public:
    void Populate() override {
        AddStatics(kMargin);
        AddLinks(144);
        AddEdits(236);
        AddProgressBars(386);
        AddMoveBars(472);
    }

    void Pose() override { Rename(); }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnCommand(kLinkId, [this] { Report(L"A link was clicked."); })
            .OnCommand(kRenameId, &FieldsPage::Rename)
            .OnNotify(ZOR_NM_INPLACEEDIT_ENDEDIT, &FieldsPage::OnRenamed)
            .Chain<Page>()
            .Handled();
    }

private:
    /// Writes a caption and returns the room below it.
    RECT Cell(int column, int top, int height, const wchar_t* caption) {
        const int left = kMargin + column * kColumnWidth;
        AddCaption({left, top}, caption);
        return RectAt({left, top + 20}, {kCellWidth, height});
    }

    void AddStatics(int top) {
        AddHeading({kMargin, top}, L"Static text");
        top += 32;
        auto& [banner, wrapped, cut, picture] = m_statics;
        banner.Create(m_hWnd, Cell(0, top, 48, L"Centred on a colour"), L"Recording",
                      kChild | SS_CENTER | SS_CENTERIMAGE);
        banner.SetBkColor(gallery::kAccentInk);
        banner.SetTextColor(kWhite);
        wrapped.Create(m_hWnd, Cell(1, top, 48, L"Wrapped"), L"A longer text goes on in the next line.", kChild);
        wrapped.SetBkColor(kWhite);
        cut.Create(m_hWnd, Cell(2, top, 48, L"One line"), L"A longer text ends in an ellipsis here.",
                   kChild | SS_LEFTNOWORDWRAP);
        cut.SetBkColor(BackgroundColor());
        picture.Create(m_hWnd, Cell(3, top, 48, L"Bitmap with a key colour"), nullptr, kChild);
        picture.SetTransparent(TRUE);
        picture.SetBitmap(m_picture.get(), ZOR_COLOR_KEY);
        for (CZorStatic& text : m_statics) {
            text.SetTextFont(Font());
        }
    }

    void AddLinks(int top) {
        AddHeading({kMargin, top}, L"Hyperlinks");
        top += 32;
        const struct {
            const wchar_t* caption;
            const wchar_t* label;
            DWORD style;
        } kinds[] = {{L"Command", L"Open the settings", 0},
                     {L"Underlined under the mouse", L"Show all participants", HLINK_UNDERLINEHOVER},
                     {L"Part of a sentence", L"Read the <A>terms</A> first.", HLINK_USETAGSBOLD},
                     {L"Disabled", L"Sign out", 0}};
        int column = 0;
        for (const auto& [caption, label, style] : kinds) {
            CZorHyperLink& link = m_links[column];
            link.Create(m_hWnd, Cell(column++, top, 20, caption), label, kChild | WS_TABSTOP, 0, kLinkId);
            link.SetHyperLinkExtendedStyle(HLINK_COMMANDBUTTON | style);
            link.SetFont(Font());
        }
        m_links.front().SetToolTipText(L"Sends WM_COMMAND to the page");
        m_links.back().EnableWindow(FALSE);
    }

    void AddEdits(int top) {
        AddHeading({kMargin, top}, L"Edit boxes");
        top += 32;
        const wchar_t* captions[] = {L"Normal", L"Own frame colours", L"Read-only", L"Disabled"};
        for (int column = 0; CZorEditBox & edit : m_edits) {
            edit.Create(m_hWnd, Cell(column, top, 22, captions[column]), L"Quarterly report",
                        kChild | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
            edit.SetFont(Font());
            ++column;
        }
        m_edits[1].SetTopLeftColor(RGB(209, 69, 59));
        m_edits[1].SetBottomRightColor(RGB(165, 52, 44));
        m_edits[2].SetReadOnly();
        m_edits[3].EnableWindow(FALSE);

        m_name.Create(m_hWnd, Cell(0, top + 52, 22, L"In place: click to rename"), L"Untitled", kChild | WS_TABSTOP, 0,
                      kRenameId);
        m_name.SetFont(Font());
    }

    void Rename() {
        const std::wstring name = m_name.GetLabel();
        auto* edit = new CZorInPlaceEdit{0, name.c_str(), m_hWnd}; // It deletes itself.
        edit->Create(m_hWnd, m_name.RectInParent(), name.c_str(), kChild | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
        edit->SetWindowPos(HWND_TOP, {}, SWP_NOMOVE | SWP_NOSIZE);
        edit->SetFont(Font());
        edit->SetSelAll();
        edit->SetFocus();
    }

    void OnRenamed(const Message& message) {
        if (const wchar_t* name = message.As<ZorInPlaceEditNotify>()->text; *name) {
            m_name.SetLabel(name);
        }
    }

    void AddProgressBars(int top) {
        AddHeading({kMargin, top}, L"Progress bars");
        const int percents[] = {0, 35, 70, 100};
        for (int column = 0; CZorProgressBar & bar : m_bars) {
            const std::wstring caption = std::to_wstring(percents[column]) + L" %";
            bar.Create(m_hWnd, Cell(column, top + 32, 10, caption.c_str()));
            bar.SetPos(percents[column++]);
        }
    }

    void AddMoveBars(int top) {
        AddHeading({kMargin, top}, L"Move bar");
        const UniqueBitmap grips = MakeGrips();
        const wchar_t* captions[] = {L"Normal", L"Hover", L"Pressed", L"The host's fourth state"};
        for (int state = ZOR_MOVEBAR_NORMAL; CZorMoveBar & grip : m_grips) {
            const RECT cell = Cell(state, top + 32, 40, captions[state]);
            grip.Create(m_hWnd, cell);
            grip.SetMoveBarBitmap(grips.get(), 4);
            grip.MoveWindow(RectAt(TopLeft(cell), {Width(grip.ClientRect()), Height(cell)}));
            grip.SetMoveBarState(state++);
        }
    }

    UniqueBitmap m_picture = gallery::MakeIconStrip({gallery::Icon::kStar, gallery::Icon::kMail, gallery::Icon::kChat},
                                                    {gallery::kAccentInk}, {24, 16});
    std::array<CZorStatic, 4> m_statics;
    std::array<CZorHyperLink, 4> m_links;
    std::array<CZorEditBox, 4> m_edits;
    CZorHyperLink m_name;
    std::array<CZorProgressBar, 4> m_bars;
    std::array<CZorMoveBar, 4> m_grips;
};

const gallery::Listing<FieldsPage> listing{gallery::Section::kControls, L"fields", L"Text, links and edits"};

} // namespace
