#include <zorui/frames/float_bar_button.h>

#include <zorui/core/drawing/shapes.h>
#include <zorui/core/drawing/stretch.h>
#include <zorui/core/drawing/text.h>
#include <zorui/core/resource_module.h>
#include <zorui/frames/float_bar.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;

namespace {

constexpr int kFlashPaints = 6;
constexpr UINT kFlashPeriodMs = 1000;

constexpr int kTextIndent = 10;
constexpr int kTextMargin = 2;
constexpr std::size_t kFewestReadableCharacters = 3;
constexpr int kShapeCorner = 5;
constexpr int kFrameCorner = 6;
constexpr int kFrameWidth = 2;

constexpr COLORREF kFaceColor = RGB(247, 247, 247);
constexpr COLORREF kFlashColor = RGB(255, 0, 0);
constexpr COLORREF kHotTextColor = RGB(0, 140, 219);
constexpr COLORREF kLitTextColor = RGB(255, 255, 255);
constexpr COLORREF kFrameColor = RGB(125, 145, 166);

enum FaceImage : int { kNormalFace, kHotFace, kPushedFace, kLitFace, kDisabledFace };
enum IconImage : int { kNormalIcon, kLitIcon, kDisabledIcon };

HIMAGELIST g_faces = nullptr;

int CaptionRoom(int buttonWidth) {
    return buttonWidth - kTextIndent - CZorFBButton::kIconWidth;
}

RECT Nudged(const RECT& bounds, bool pushed) {
    return pushed ? Offset(bounds, 1, 1) : bounds;
}

} // namespace

CZorFBButton::Fonts::Fonts() : normal(GetDefaultUIFont()), bold(GetDefaultUIFont(TRUE)) {}

CZorFBButton::CZorFBButton(CZorFloatBar* bar, UINT id, HIMAGELIST images, const wchar_t* text, DWORD_PTR data,
                           BOOL hidden, int look, const wchar_t* rightText)
    : CZorMouseHover(this), m_bar(bar), m_id(id), m_images(images), m_rightText(ViewOf(rightText)), m_data(data),
      m_hidden(hidden != FALSE), m_look(look) {
    if (text) {
        m_caption = text;
    }
    SetHoverUpdateNow(FALSE);
}

CZorFBButton::CZorFBButton(const CZorFBButton& other) : CZorFBButton(nullptr, 0, nullptr, nullptr, 0, FALSE, 0) {
    *this = other;
}

BOOL CZorFBButton::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                        DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorMouseHover>()
        .On(WM_CREATE, &CZorFBButton::OnCreate)
        .On(WM_DESTROY, [this] { KillTimer(kFlashTimer); })
        .On(WM_TIMER, [this] { Invalidate(); })
        .On(WM_MOUSEHOVER, [this] { RepaintUnlessFlashing(TRUE); })
        .On(WM_MOUSELEAVE, [this] { RepaintUnlessFlashing(FALSE); })
        .On(ZOR_UM_FBBUTTON_SETTEXT, &CZorFBButton::OnSetText)
        .Chain<COwnerDraw>()
        .Handled();
}

void CZorFBButton::OnCreate() {
    m_flash.paintsLeft = 0;
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

LRESULT CZorFBButton::OnSetText(const Message& message) {
    const auto* text = message.As<const wchar_t>();
    if (!text) {
        return 1;
    }
    if (message.wParam == ZOR_FBBUTTON_CAPTION) {
        m_caption = text;
    } else if (message.wParam == ZOR_FBBUTTON_RIGHTTEXT) {
        m_rightText = text;
    }
    Invalidate();
    return 0;
}

/// Each paint counts towards the end of the blinking.
void CZorFBButton::RepaintUnlessFlashing(BOOL erase) const {
    if (!m_flash.on) {
        Invalidate(erase);
    }
}

void CZorFBButton::SetFlash(BOOL on, BOOL restart) {
    if (m_flash.on != (on != FALSE)) {
        m_flash.on = !m_flash.on;
        Invalidate();
    }
    if (!on) {
        KillTimer(kFlashTimer);
    } else if (restart) {
        m_flash.paintsLeft = kFlashPaints;
        SetTimer(kFlashTimer, kFlashPeriodMs);
    }
}

void CZorFBButton::SetCompact(BOOL compact) {
    if (m_compact != (compact != FALSE)) {
        m_compact = !m_compact;
        Invalidate();
    }
}

void CZorFBButton::SetFaces(HIMAGELIST faces) {
    g_faces = faces;
}

// Layout

/// Whether a button of that width would show too little of the caption to be told from others.
bool CZorFBButton::IsCaptionUnreadable(HDC dc, int width) const {
    if (!m_caption) {
        return true;
    }
    const int room = CaptionRoom(width);
    if (TextExtent(dc, *m_caption).cx < room) {
        return false;
    }
    return m_caption->size() <= kFewestReadableCharacters ||
           TextExtent(dc, m_caption->substr(0, kFewestReadableCharacters) + L"...").cx > room;
}

bool CZorFBButton::IsCaptionCut(HDC dc) const {
    return !IsWindow() || (m_caption && TextExtent(dc, *m_caption).cx >= CaptionRoom(m_width));
}

RECT CZorFBButton::CaptionBounds(const RECT& client) const {
    if (m_look == ZOR_FLOATBAR_PLAIN) {
        return Deflated(client, {kTextIndent, kTextMargin, kIconWidth, kTextMargin});
    }
    if (m_look == ZOR_FLOATBAR_FRAMED && !m_compact) {
        return Deflated(client, {kIconWidth, kTextMargin, kTextIndent, kTextMargin});
    }
    return {};
}

RECT CZorFBButton::IconCell(const RECT& client) const {
    const SIZE size{kIconWidth, Height(client)};
    if (m_look == ZOR_FLOATBAR_PLAIN) {
        return RectAt({client.right - kIconWidth, client.top}, size);
    }
    if (m_look == ZOR_FLOATBAR_FRAMED) {
        return RectAt({m_compact ? Width(client) / 2 - kIconWidth / 2 : client.left, client.top}, size);
    }
    return {};
}

// Painting

void CZorFBButton::DrawItem(DRAWITEMSTRUCT* item) {
    const State state{.pushed = (GetState() & BST_PUSHED) != 0,
                      .disabled = !IsWindowEnabled(),
                      .hot = IsHovering() != FALSE,
                      .lit = m_flash.on && m_flash.paintsLeft % 2 == 0};
    const HDC dc = item->hDC;
    const RECT client = ClientRect();
    const ScopedBkMode transparent{dc, TRANSPARENT};
    PaintBackground(dc, client, state);
    if (m_caption && m_width != kIconWidth && m_width > Height(client)) {
        PaintTexts(dc, client, state);
    }
    PaintIcon(dc, client, state);

    const auto alive = Watch();
    if (m_bar) {
        ZorPaintBkgndNotify painted{{}, dc, client};
        SendNotify(m_hWnd, m_bar->m_hWnd, ZOR_NM_PAINTBKGND, painted);
    }
    if (!alive) {
        return;
    }
    if (m_flash.paintsLeft > 0) {
        --m_flash.paintsLeft;
    } else {
        KillTimer(kFlashTimer);
    }
}

void CZorFBButton::PaintBackground(HDC dc, const RECT& client, State state) const {
    const auto [left, top, right, bottom] = client;
    if (g_faces) {
        const FaceImage face = state.lit        ? kLitFace
                               : state.pushed   ? kPushedFace
                               : state.disabled ? kDisabledFace
                               : state.hot      ? kHotFace
                                                : kNormalFace;
        DrawImageListThreePart(dc, g_faces, face, left, top, right, bottom);
    } else if (m_flash.on) {
        const UniqueBrush brush{::CreateSolidBrush(kFlashColor)};
        const ScopedSelect selectedBrush{dc, brush.get()};
        const int corner = Height(client) / 3;
        ::RoundRect(dc, left, top, right, bottom, corner, corner);
    } else {
        FillBackgroundRect(dc, left, top, right, bottom, kFaceColor);
    }
}

void CZorFBButton::PaintTexts(HDC dc, const RECT& client, State state) const {
    RECT captionBounds = Nudged(CaptionBounds(client), state.pushed);
    RECT rightBounds{};
    if (!m_rightText.empty()) {
        captionBounds.right = client.right - kTextIndent - TextExtent(dc, m_rightText).cx;
        rightBounds = {captionBounds.right, captionBounds.top, client.right, captionBounds.bottom};
    }
    if (IsEmpty(captionBounds)) {
        return;
    }
    const COLORREF unlitColor = state.hot && !state.pushed ? kHotTextColor : ::GetTextColor(dc);
    const ScopedTextColor color{dc, state.lit ? kLitTextColor : unlitColor};
    const UINT format =
        DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | (m_look == ZOR_FLOATBAR_FRAMED ? DT_CENTER : DT_LEFT);
    DrawTextCore(dc, m_caption->c_str(), -1, &captionBounds, format, m_fonts.normal.get());
    if (!m_rightText.empty()) {
        DrawTextCore(dc, m_rightText.c_str(), -1, &rightBounds, format, m_fonts.bold.get());
    }
}

void CZorFBButton::PaintIcon(HDC dc, const RECT& client, State state) const {
    const int count = ImageCount(m_images);
    const RECT cell = IconCell(client);
    if (count == 0 || IsEmpty(cell)) {
        return;
    }
    const IconImage wanted = state.disabled ? kDisabledIcon : state.lit ? kLitIcon : kNormalIcon;
    const RECT icon = Nudged(Centered(ImageSize(m_images), cell), state.pushed);
    ::ImageList_Draw(m_images, wanted < count ? wanted : kNormalIcon, dc, icon.left, icon.top, ILD_TRANSPARENT);
}

void CZorFBButton::DrawRoundFrame(HDC dc) {
    const auto [left, top, right, bottom] = ClientRect();
    SetWindowRgn(UniqueRegion{::CreateRoundRectRgn(left, top, right, bottom, kShapeCorner, kShapeCorner)}, FALSE);
    const UniquePen pen{::CreatePen(PS_INSIDEFRAME, kFrameWidth, kFrameColor)};
    const ScopedSelect selectedPen{dc, pen.get()};
    ::RoundRect(dc, left, top, right, bottom, kFrameCorner, kFrameCorner);
}
