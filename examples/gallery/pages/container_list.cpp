/*
 * Fills three list views: tasks that can be grouped, sorted and edited, a table of cell kinds, and
 * a short list without a header. SetUp gives each its window, style and columns; the contents then
 * arrive as ZorListCellInfo values that start out in Cell. Task rows are keyed by the address of
 * their task and the rows of the other two lists by position. The pictures are drawn once into
 * members of the page, and the lists receive bare handles to them, so the page has to keep them
 * alive.
 */
#include "gallery.h"

#include <zorui/c_api.h>
#include <zorui/lists/container_list.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/pixel_buffer.h>
#include <zorui/toolkit/strings.h>

#include <functional>
#include <span>

using namespace zorui;

namespace {

constexpr COLORREF kInk = RGB(51, 51, 51);
constexpr COLORREF kMuted = RGB(120, 128, 138);
constexpr COLORREF kBlue = RGB(42, 114, 200);
constexpr COLORREF kGreen = RGB(62, 165, 92);
constexpr COLORREF kAmber = RGB(235, 165, 45);
constexpr COLORREF kRed = RGB(214, 72, 62);

// The values double as indexes, both into kColors in DrawLight and into the image list m_lights,
// so the three orders must agree.
enum Light { kGreenLight, kAmberLight, kRedLight };

/// Draws `count` images of 12 x 12 pixels, each with a pen and brush of the colour that `draw` sets.
UniqueImageList DrawImages(int count, const std::function<void(HDC, int)>& draw) {
    constexpr SIZE kSize{12, 12};
    // ILC_MASK gives the list a mask, which ImageList_AddMasked fills from the key colour: pixels
    // still in that colour become transparent.
    UniqueImageList images{::ImageList_Create(kSize.cx, kSize.cy, ILC_COLOR24 | ILC_MASK, count, 0)};
    for (int index = 0; index < count; ++index) {
        const PixelBuffer pixels{kSize};
        {
            // The inner block ends the DC before the bitmap goes to the image list, since a bitmap
            // can be selected into one DC at a time.
            const BitmapDC dc{pixels.Bitmap()};
            // DC_PEN and DC_BRUSH take their colours from the DC, so a drawing function just sets
            // colours and has no GDI objects to create or delete.
            const ScopedSelect pen{dc, ::GetStockObject(DC_PEN)};
            const ScopedSelect brush{dc, ::GetStockObject(DC_BRUSH)};
            // Whatever `draw` leaves uncovered keeps the key colour and turns transparent.
            FillSolid(dc, RectOf(kSize), ZOR_COLOR_KEY);
            draw(dc, index);
        }
        ::ImageList_AddMasked(images.get(), pixels.Bitmap(), ZOR_COLOR_KEY);
    }
    return images;
}

// Sets pen and brush alike, so the outline of a shape does not stand out from its face.
void UseColor(HDC dc, COLORREF color) {
    ::SetDCPenColor(dc, color);
    ::SetDCBrushColor(dc, color);
}

// `light` must be 0 to 2, as it indexes kColors unchecked. GDI leaves out the right and bottom
// edges, so the circle covers pixels 1 to 10 and one pixel stays free on each side of the 12.
void DrawLight(HDC dc, int light) {
    constexpr COLORREF kColors[] = {kGreen, kAmber, kRed};
    UseColor(dc, kColors[light]);
    ::Ellipse(dc, 1, 1, 11, 11);
}

// Image 0 points down, for an expanded group, and image 1 points right, for a collapsed one.
void DrawExpandButton(HDC dc, int collapsed) {
    constexpr POINT kArrows[2][3] = {{{2, 4}, {10, 4}, {6, 8}}, {{4, 2}, {4, 10}, {8, 6}}};
    UseColor(dc, kMuted);
    ::Polygon(dc, kArrows[collapsed], 3);
}

// Image 0 points down, for descending order. In image 1 the tip is at y = 5 above a base at y = 8,
// so it points up, for ascending.
void DrawSortMark(HDC dc, int ascending) {
    constexpr POINT kArrows[2][3] = {{{0, 5}, {6, 5}, {3, 8}}, {{0, 8}, {6, 8}, {3, 5}}};
    UseColor(dc, kBlue);
    ::Polygon(dc, kArrows[ascending], 3);
}

struct Column {
    const wchar_t* title;
    int width;
};

/// The list view inside takes the focus: WS_EX_CONTROLPARENT makes TAB look for it there. A list view shows
/// no window text; screen readers read it as the list's name.
void SetUp(CZorListViewCtrl& list, HWND parent, const RECT& bounds, const wchar_t* name,
           std::span<const Column> columns) {
    // The container comes first and the list view is created inside it; ListHandle, used for the
    // name below, has nothing to return before that.
    list.Create(parent, bounds, nullptr, 0, WS_EX_CONTROLPARENT);
    list.CreateListCtrl(0, WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, 1);
    ::SetWindowTextW(list.ListHandle(), name);
    list.SetListStyle();
    list.SubclassListCtrl();
    list.SetRowHeight(22);
    list.SetSelectionColor(kBlue);
    // An empty span, as AddHeaderless passes, adds no columns here. The index moves on in
    // SetColumnWidth, after InsertColumn has used the same value.
    for (int index = 0; const Column& column : columns) {
        ZorListColumnInfo info;
        CopyTruncated(info.text, column.title);
        info.textColor = kInk;
        list.InsertColumn(index, &info);
        list.SetColumnWidth(index++, column.width);
    }
}

// Starts a cell with the colours and margin that most of the page shares. Position, key and images
// are left to the caller, which has to set them before the cell goes into a list.
ZorListCellInfo Cell(UINT kind, const wchar_t* text, int margin = 6) {
    ZorListCellInfo cell;
    cell.kind = kind;
    cell.margin = margin;
    cell.textColor = kInk;
    cell.secondTextColor = kMuted;
    CopyTruncated(cell.text, text);
    return cell;
}

// `group` must be one of the ids given to AddGroup, `light` picks the first cell's image, and
// `texts` fill the first three columns in order.
struct Task {
    int group;
    Light light;
    const wchar_t* texts[3];
};

// The addresses of these entries serve as row keys, so the array needs static storage that
// outlasts the list.
constexpr Task kTasks[] = {
    {1, kAmberLight, {L"Book the room", L"Priya", L"Twelve seats"}},
    {1, kGreenLight, {L"Draft the agenda", L"Mara", L"Click a note to edit it"}},
    {1, kRedLight, {L"Send invitations", L"Jonas", L""}},
    {2, kAmberLight, {L"Collect slides", L"Wen", L"Two are missing"}},
    {2, kGreenLight, {L"Test the projector", L"Aiko", L""}},
    {3, kGreenLight, {L"Write the minutes", L"Mara", L""}},
};

/// Groups, sorting, links and editing. A row's key is the address of its task.
class TaskList : public CZorListViewCtrl {
public:
    // Used both as column numbers of the list and as indexes into the cells in AddTask, so the
    // order must match kColumns in AddTasks.
    enum : int { kTaskColumn, kOwnerColumn, kNoteColumn, kLinkColumn };

    // Has to be set before a link can be clicked: calling an empty std::function throws.
    std::function<void(std::wstring)> report;

    // `summary` is plain text that nobody counts, so a change to kTasks has to be repeated in the
    // calls.
    void AddGroup(int id, const wchar_t* title, const wchar_t* summary, BOOL expanded) {
        ZorListGroupInfo group;
        group.groupId = id;
        group.kind = ZOR_GROUP_TWO_TEXTS;
        CopyTruncated(group.text, title);
        CopyTruncated(group.secondText, summary);
        group.font = GetBoldFont();
        group.textColor = kInk;
        group.secondTextColor = kMuted;
        group.background = RGB(243, 246, 250);
        group.rightTextColumn = kLinkColumn;
        group.rightTextMargin = 6;
        group.expanded = expanded;
        InsertGroup(-1, &group);
    }

    void AddTask(const Task& task) {
        // One cell for each column, in the order of the enum, since the loop below numbers them by
        // position.
        ZorListCellInfo cells[] = {Cell(ZOR_CELL_TEXT_RIGHT_IMAGE, task.texts[0], 24),
                                   Cell(ZOR_CELL_TEXT, task.texts[1]), Cell(ZOR_CELL_TEXT, task.texts[2]),
                                   Cell(ZOR_CELL_TEXT, L"Open", ZOR_LIST_MARGIN_RIGHT)};
        cells[kTaskColumn].image1 = task.light;
        cells[kNoteColumn].editable = TRUE;
        cells[kLinkColumn].link = TRUE;
        cells[kLinkColumn].textColor = RGB(20, 60, 150);
        for (int column = 0; ZorListCellInfo & cell : cells) {
            // The same key in all four cells makes them one row, and SortItems later hands it to
            // Compare.
            cell.rowKey = reinterpret_cast<UINT_PTR>(&task);
            cell.column = column++;
            // The first cell creates the row inside its group, and the others are then added to it
            // by key. The task column therefore has to come first.
            if (cell.column == kTaskColumn) {
                InsertGroupItem(task.group, &cell);
            } else {
                UpdateCell(cell.rowKey, cell.column, &cell);
            }
        }
    }

    void OnClickLink(int item, int, BOOL) override { report(L"Link clicked: " + GetCellText(item, kTaskColumn)); }
    // A click on a header and a later re-sort take the same path, so both leave the rows in the
    // order that Compare defines.
    void OnHeaderClickSort(int, BOOL, int) override { SortItems(Compare, ToParam(this)); }
    void ReSortItems(int, BOOL) override { SortItems(Compare, ToParam(this)); }

private:
    // The two numbers are row keys, not positions. The list arrives through the parameter because
    // a callback has to be static, and it supplies the texts as well as the sort column and
    // direction.
    static int CALLBACK Compare(UINT_PTR a, UINT_PTR b, LPARAM parameter) {
        const TaskList& list = *FromParam<const TaskList*>(parameter);
        ZorListCellInfo first;
        ZorListCellInfo second;
        list.GetCellInfo(a, list.GetSortColumn(), &first);
        list.GetCellInfo(b, list.GetSortColumn(), &second);
        // Compares without regard to case. \"Book the room\" against \"Draft the agenda\" gives a
        // negative number, so Book comes first; descending order flips the sign, and equal texts
        // stay at 0.
        const int order = ::lstrcmpiW(first.text, second.text);
        return list.IsSortAscending() ? order : -order;
    }
};

class ContainerListPage : public gallery::Page {
public:
    void Populate() override {
        AddHeading({gallery::kMargin, 16}, L"Groups, sorting, links and in-place editing");
        AddTasks({gallery::kMargin, 46, 776, 268});
        AddHeading({gallery::kMargin, 284}, L"Kinds of cell", 500);
        AddKinds({gallery::kMargin, 314, 524, 604});
        AddHeading({548, 284}, L"Without a header");
        AddHeaderless({548, 314, 776, 604});
    }

    void Pose() override {
        // EditSelectedItem works on the selection, so a row has to be selected first.
        m_tasks.SelectItem(2);
        m_tasks.EditSelectedItem(TaskList::kNoteColumn);
    }

private:
    void AddTasks(const RECT& bounds) {
        constexpr Column kColumns[] = {{L"Task", 240}, {L"Owner", 130}, {L"Note", 280}, {L"Details", 99}};
        // The callback holds a pointer to the page. The list is a member of that page, so it does
        // not outlive it.
        m_tasks.report = [this](std::wstring text) { Report(std::move(text)); };
        m_tasks.SetGrouping(TRUE);
        SetUp(m_tasks, m_hWnd, bounds, L"Tasks", kColumns);
        m_tasks.SetCellImages(m_lights.get());
        m_tasks.SetExpandButtonImages(m_expandButtons.get());
        m_tasks.SetExpandButtonPlacement(ZOR_LIST_BUTTON_AT_X, 12, 6);
        m_tasks.SetHandCursor(::LoadCursorW(nullptr, IDC_HAND));
        m_tasks.SetEditColumn(TaskList::kNoteColumn);
        m_tasks.SetSortColumn(TaskList::kTaskColumn);
        m_tasks.Header().SetSortMarkImages(m_sortMarks.get());
        m_tasks.Header().SetDrawSortMark(TRUE);

        m_tasks.AddGroup(1, L"This week", L"3 tasks", TRUE);
        m_tasks.AddGroup(2, L"Next week", L"2 tasks", TRUE);
        m_tasks.AddGroup(3, L"Afterwards", L"1 task", FALSE);
        // The reference matters: a copy would give AddTask the address of the loop variable, the
        // same for every row, instead of that of the entry in kTasks.
        for (const Task& task : kTasks) {
            m_tasks.AddTask(task);
        }
    }

    void AddKinds(const RECT& bounds) {
        constexpr Column kColumns[] = {{L"Kind", 170}, {L"Plain", 164}, {L"Coloured and marked", 164}};
        // Entries that name no margin get 6; the centred and right-aligned texts replace it with a
        // special value.
        constexpr struct {
            const wchar_t* name;
            UINT kind;
            int margin = 6;
        } kKinds[] = {{L"Text", ZOR_CELL_TEXT},
                      {L"Text, centred", ZOR_CELL_TEXT, ZOR_LIST_MARGIN_CENTER},
                      {L"Text, at the right", ZOR_CELL_TEXT, ZOR_LIST_MARGIN_RIGHT},
                      {L"Two texts", ZOR_CELL_TWO_TEXTS},
                      {L"Image", ZOR_CELL_IMAGE},
                      {L"Two images", ZOR_CELL_TWO_IMAGES},
                      {L"Three images", ZOR_CELL_THREE_IMAGES},
                      {L"Image and text", ZOR_CELL_IMAGE_TEXT},
                      {L"Text and image", ZOR_CELL_TEXT_IMAGE},
                      {L"Image at the right", ZOR_CELL_TEXT_RIGHT_IMAGE},
                      {L"Two images at the right", ZOR_CELL_TEXT_RIGHT_IMAGES},
                      {L"Framed bitmap", ZOR_CELL_BITMAP}};
        SetUp(m_kinds, m_hWnd, bounds, L"Kinds of cell", kColumns);
        m_kinds.SetCellImages(m_lights.get());
        m_kinds.SetAutoReSort(FALSE);
        // The temporary DC is gone at the end of the statement, which frees the bitmap for the
        // list to select when it draws.
        FillSolid(BitmapDC{m_progress.Bitmap()}, RectOf(m_progress.Size()), RGB(150, 205, 165));

        for (const auto& [name, kind, margin] : kKinds) {
            // Each kind gets the same texts, images and bitmap, so the rows differ just in what
            // the kind makes of them.
            ZorListCellInfo plain = Cell(kind, L"Report", margin);
            CopyTruncated(plain.secondText, L"12 pages");
            plain.image2 = kAmberLight;
            plain.image3 = kRedLight;
            plain.bitmap = m_progress.Bitmap();
            // In the plain column the framed bitmap alone has a mark colour. The copy below sets
            // amber for all kinds.
            plain.markColor = kind == ZOR_CELL_BITMAP ? kMuted : ZOR_LIST_NO_COLOR;
            ZorListCellInfo marked = plain;
            marked.background = RGB(255, 248, 225);
            marked.markColor = kAmber;
            AddRow(m_kinds, {Cell(ZOR_CELL_TEXT, name), plain, marked});
        }
    }

    void AddHeaderless(const RECT& bounds) {
        m_headerless.SetHeaderless(TRUE);
        m_headerless.SetHeaderlessColumnCount(2);
        // No columns are passed, as SetUp would insert them with titles for a header. They are
        // added below instead.
        SetUp(m_headerless, m_hWnd, bounds, L"Tasks without a header", {});
        // The qualified name reaches the plain list view's InsertColumn, which takes a title,
        // format and width instead of a ZorListColumnInfo. The widths add up to 226, the 228
        // pixels of the bounds less a border of one pixel on each side.
        m_headerless.CListControlWnd::InsertColumn(0, L"", LVCFMT_LEFT, 28);
        m_headerless.CListControlWnd::InsertColumn(1, L"", LVCFMT_LEFT, 198);
        m_headerless.SetCellImages(m_lights.get());
        for (const Task& task : kTasks) {
            ZorListCellInfo light = Cell(ZOR_CELL_IMAGE, L"");
            light.image1 = task.light;
            AddRow(m_headerless, {light, Cell(ZOR_CELL_TEXT, task.texts[0], 0)});
        }
        m_headerless.SetItemSelected(1, TRUE, TRUE);
    }

    static void AddRow(CZorListViewCtrl& list, std::initializer_list<ZorListCellInfo> cells) {
        const int item = list.InsertItem(list.GetItemCount());
        // Cells are taken by value because the elements of an initializer_list are const, and
        // position and key still have to be filled in.
        for (int column = 0; ZorListCellInfo cell : cells) {
            cell.item = item;
            cell.column = column++;
            // Keys start at 1, so the first row, item 0, does not get a key of zero.
            cell.rowKey = static_cast<UINT_PTR>(item) + 1;
            list.AddItemCell(&cell);
        }
    }

    // Declared before the lists, so these images and the bitmap are destroyed after the lists that
    // hold their handles.
    UniqueImageList m_lights = DrawImages(3, DrawLight);
    UniqueImageList m_expandButtons = DrawImages(2, DrawExpandButton);
    UniqueImageList m_sortMarks = DrawImages(2, DrawSortMark);
    PixelBuffer m_progress{SIZE{96, 15}};
    TaskList m_tasks;
    CZorListViewCtrl m_kinds;
    CZorListViewCtrl m_headerless;
};

const gallery::Listing<ContainerListPage> listing{gallery::Section::kLists, L"container-list", L"Container list"};

} // namespace
