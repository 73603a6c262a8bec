#include "gallery.h"
#include "sample_icons.h"

#include <zorui/c_api.h>
#include <zorui/core/window_helpers.h>
#include <zorui/frames/panel.h>
#include <zorui/frames/panel_container.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

#include <array>
#include <deque>

using namespace gallery;
using namespace zorui;

namespace {

constexpr SIZE kPanelSize{236, 170};
constexpr int kColumnWidth = 258;
constexpr WORD kFloatCommand = 1;
constexpr COLORREF kWhite = RGB(255, 255, 255);

RECT Cell(int column, int top) {
    return RectAt({kMargin + column * kColumnWidth, top}, kPanelSize);
}

/// A small framed square, which the containers stretch.
PixelBuffer MakeBackground() {
    PixelBuffer picture{{16, 16}};
    const BitmapDC dc{picture.Bitmap()};
    FillSolid(dc, RectOf(picture.Size()), Page::BackgroundColor());
    FrameSolid(dc, RectOf(picture.Size()), kDisabledInk);
    return picture;
}

/// A panel leaves the layout of its content to the host.
class NotePanel : public CZorPanel {
public:
    void AddNote(const wchar_t* text) {
        SetContentWnd(m_content.Create(m_hWnd));
        m_note.Create(m_content, {}, text, WS_CHILD | WS_VISIBLE | ES_MULTILINE);
        m_note.SetFont(Page::Font());
        PlaceContent();
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Observe(WM_SIZE, &NotePanel::PlaceContent)
            .Chain<CZorPanel>()
            .Handled();
    }

private:
    void PlaceContent() const {
        m_content.MoveWindow(Deflated(ClientRect(), {0, GetTitleHeight(), 0, 0}));
        m_note.MoveWindow(Deflated(m_content.ClientRect(), 8, 8));
    }

    CZorPanelChildWnd m_content{this};
    CEdit m_note;
};

class PanelsPage : public Page {
public:
    void Populate() override {
        AddHeading({kMargin, 20}, L"CZorPanelContainerEx");
        AddCaptions(54, L"Collapsed, with a highlighted title");
        AddTitleItems(AddContainer(Cell(0, 78), L"People", L"A title bar with items. The last one is disabled."));
        CZorPanelContainerEx& collapsed = AddContainer(Cell(1, 78), L"Chat", L"Double-click a title to collapse it.");
        collapsed.Send(ZOR_UM_PANELCONTAINER_SETTITLEHIGHLIGHT, TRUE, kAccentInk);
        collapsed.Send(ZOR_UM_PANELCONTAINER_COLLAPSE);
        AddContainer(Cell(2, 78), L"Notes", L"Drag the title, or size it by its edges.").SetShowGrip(TRUE);
        for (const CZorPanelContainerEx& container : m_containers) {
            // The title bars' parts have their names now, from NameTitlePart.
            zorui::Send(container.GetTitleWnd(), ZOR_UM_ACC_UPDATENAME);
        }

        AddHeading({kMargin, 280}, L"CZorPanel, with a CZorPanelChildWnd as content");
        AddCaptions(314, L"Rolled up, with a highlighted button");
        AddPanel(Cell(0, 338), L"Documents", L"The left button rolls it up, the right one hides it.");
        CZorPanel& rolled = AddPanel(Cell(1, 338), L"Messages", L"Rolling down ends the highlight.");
        rolled.SetPanelState(ZOR_PANEL_ROLLED_UP);
        rolled.SetRolledHighlight(TRUE);
        AddPanel(Cell(2, 338), L"Favourites", L"While it floats, drag it by its title.");

        m_floatButton.Create(m_hWnd, RectAt(TopLeft(Cell(2, 530)), {120, 25}), L"Float or dock",
                             kChildWindowStyle | WS_TABSTOP, 0, kFloatCommand);
    }

    /// The panels on the right float, and F6 takes the focus to them then.
    std::vector<HWND> Panes() override { return {m_hWnd, m_containers.back(), m_panels.back()}; }

    void Pose() override { ToggleFloating(); }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnNotify(ZOR_NM_PANELTITLE_GETIMAGE, &PanelsPage::ChooseImage)
            .On(ZOR_UM_ACC_GETTOOLTIPTEXT, &PanelsPage::NameTitlePart)
            .OnNotify(ZOR_NM_PANELTITLE_ITEMCLICK, [this] { Report(L"An item was clicked"); })
            .OnNotify(ZOR_NM_PANELCONTAINER_TRAILINGCLICK, [this] { Report(L"The close button was clicked"); })
            .OnCommand(kFloatCommand, &PanelsPage::ToggleFloating)
            .Observe(WM_DESTROY, &PanelsPage::DestroyFloatingPanels)
            .Chain<Page>()
            .Handled();
    }

private:
    void AddCaptions(int top, const wchar_t* middle) {
        AddCaption(TopLeft(Cell(0, top)), L"Docked");
        AddCaption(TopLeft(Cell(1, top)), middle);
        AddCaption(TopLeft(Cell(2, top)), L"Floats and docks");
    }

    CZorPanelContainerEx& AddContainer(const RECT& bounds, std::wstring_view caption, const wchar_t* text) {
        CZorPanelContainerEx& container = m_containers.emplace_back();
        container.Create(m_hWnd, bounds);
        container.ModifyStyleEx(0, WS_EX_CONTROLPARENT); // TAB looks inside, for the title bar.
        container.SetNotifyWnd(m_hWnd);
        container.SetBitmap(m_background.Bitmap(), 1);
        container.SetMargins(5, 5, 5, 5);

        const CWindow title = container.GetTitleWnd();
        title.Send(ZOR_UM_PANELTITLE_SETNOTIFYWND, m_hWnd);
        title.Send(ZOR_UM_PANELTITLE_SETLEADINGIMAGES, m_arrows.get());
        title.Send(ZOR_UM_PANELTITLE_SETTEXT, caption.data(), caption.size());

        CEdit content;
        content.Create(container, {}, text, WS_CHILD | ES_MULTILINE);
        content.SetFont(Font());
        content.SetMargins(6, 6);
        container.SetContentWnd(content);
        return container;
    }

    void AddTitleItems(const CZorPanelContainerEx& container) {
        const CWindow title = container.GetTitleWnd();
        title.Send(ZOR_UM_PANELTITLE_SETICONIMAGES, m_icons.get());
        for (ZorPanelTitleItem& item : m_items) {
            title.Send(ZOR_UM_PANELTITLE_ADDITEM, 0, &item);
        }
    }

    int ChooseImage(const Message& message) const {
        const auto& asked = *message.As<ZorPanelTitleImageNotify>();
        if (asked.images == m_arrows.get()) {
            return zorui::Send<int>(::GetParent(asked.hdr.hwndFrom), ZOR_UM_PANELCONTAINER_ISCOLLAPSED);
        }
        // The default close button: normal, pressed, hot.
        return asked.pressed ? 1 : asked.hot ? 2 : 0;
    }

    /// Screen readers read these for the title bars' buttons and items.
    static BOOL NameTitlePart(const Message& message) {
        auto& record = *message.LParamAs<ZorTooltipTextRecord*>();
        constexpr const wchar_t* kItemNames[] = {L"Mail", L"Add", L"Search"};
        const auto item = message.WParamAs<std::size_t>();
        const wchar_t* name = nullptr;
        switch (record.info.lParam) {
        case ZOR_PANELTITLE_LEADING:
            name = L"Collapse or expand";
            break;
        case ZOR_PANELTITLE_TRAILING:
            name = L"Close";
            break;
        case ZOR_PANELTITLE_ITEM:
            name = item < std::size(kItemNames) ? kItemNames[item] : nullptr;
            break;
        }
        if (name) {
            CopyTruncated(record.text, name);
        }
        return name != nullptr;
    }

    CZorPanel& AddPanel(const RECT& bounds, const wchar_t* title, const wchar_t* note) {
        NotePanel& panel = m_panels.emplace_back();
        panel.SetRollUpImageList(m_rollUpImages.get());
        panel.SetCloseImageList(m_closeImages.get());
        panel.SetTitleIcon(m_icons.get(), 1);
        panel.SetTitle(title);
        panel.SetTooltipText(L"Double-click to roll up");
        panel.Create(m_hWnd, bounds);
        panel.AddNote(note);
        return panel;
    }

    void ToggleFloating() {
        CZorPanel& panel = m_panels.back();
        const bool floating = !panel.IsFloating();
        panel.SetFloating(floating, TRUE, TRUE);

        const CZorPanelContainerEx& container = m_containers.back();
        const RECT onScreen = container.WindowRect();
        container.Send(ZOR_UM_PANELCONTAINER_FLOAT, floating, m_hWnd);
        container.SetWindowPos(floating ? HWND_TOPMOST : HWND_TOP, floating ? onScreen : ToClient(onScreen), 0);
    }

    void DestroyFloatingPanels() {
        m_containers.back().DestroyWindow();
        m_panels.back().DestroyWindow();
    }

    /// A panel's buttons have the shape of their pictures, so these are put on plates.
    static UniqueImageList MakePlates(const std::vector<std::pair<Icon, COLORREF>>& faces) {
        constexpr SIZE kPlate{16, 17};
        UniqueImageList plates{::ImageList_Create(kPlate.cx, kPlate.cy, ILC_COLOR24, 0, 1)};
        for (const auto& [icon, color] : faces) {
            const UniqueImageList glyph = MakeIconList({icon}, {kWhite}, kPlate);
            for (const COLORREF plate : {color, kAccentInk}) {
                const UniqueBitmap face{ZorUI_GetBmpFromImgList(glyph.get(), 0, plate)};
                ::ImageList_Add(plates.get(), face.get(), nullptr);
            }
        }
        return plates;
    }

    static constexpr COLORREF kNavy = RGB(38, 71, 107);
    static constexpr COLORREF kAmber = RGB(226, 140, 30);

    PixelBuffer m_background = MakeBackground();
    UniqueImageList m_arrows = MakeIconList({Icon::kChevron, Icon::kPlay});
    UniqueImageList m_icons = MakeIconList({Icon::kPerson, Icon::kFolder});
    UniqueImageList m_itemImages = MakeStateIconList({Icon::kMail, Icon::kPlus, Icon::kSearch});
    UniqueImageList m_rollUpImages = MakePlates({{Icon::kChevron, kNavy}, {Icon::kPlay, kNavy}, {Icon::kPlay, kAmber}});
    UniqueImageList m_closeImages = MakePlates({{Icon::kCross, kNavy}, {Icon::kCross, kNavy}, {Icon::kCross, kNavy}});
    std::array<ZorPanelTitleItem, 3> m_items{{{m_itemImages.get(), 1, ZOR_PANELITEM_DISABLED, 0, TRUE},
                                              {m_itemImages.get(), 2, ZOR_PANELITEM_NORMAL, 1, TRUE},
                                              {m_itemImages.get(), 3, ZOR_PANELITEM_NORMAL, 2, TRUE}}};
    CZorBmpButton m_floatButton;
    std::deque<CZorPanelContainerEx> m_containers;
    std::deque<NotePanel> m_panels;
};

const Listing<PanelsPage> listing{Section::kFrames, L"panels", L"Panels"};

} // namespace
