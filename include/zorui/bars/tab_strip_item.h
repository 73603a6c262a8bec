// One tab of a CZorTabCtrlRX.
#pragma once

#include <zorui/export.h>

#include <optional>
#include <string>

// Kinds.
inline constexpr UINT ZOR_TABRX_KIND_NORMAL = 0;  ///< Wide; goes into the more menu when there is no room.
inline constexpr UINT ZOR_TABRX_KIND_DEFAULT = 1; ///< Narrow; cannot be dragged, or closed with the mouse.
inline constexpr UINT ZOR_TABRX_KIND_MORE = 2;    ///< The control's own more button.

// Flags.
inline constexpr UINT ZOR_TABRX_SELECTED = 0x01;
inline constexpr UINT ZOR_TABRX_ENABLED = 0x02;
inline constexpr UINT ZOR_TABRX_HIDDEN = 0x04; ///< Takes no place, in the strip or in the menu.
inline constexpr UINT ZOR_TABRX_NOCLOSE = 0x08;
inline constexpr UINT ZOR_TABRX_BLOCKED = 0x10;     ///< Can be neither selected nor closed, like a disabled tab.
inline constexpr UINT ZOR_TABRX_FOCUSED = 0x20;     ///< Carries the focus mark.
inline constexpr UINT ZOR_TABRX_NOSUCCESSOR = 0x40; ///< Never takes over from a selected tab that is removed.

class ZORUI_API CZorTabCtrlRXItem {
public:
    static constexpr SIZE kDefaultTabSize{67, 16};
    static constexpr SIZE kNormalTabSize{119, 19};
    static constexpr int kMinWidth = 60;

    CZorTabCtrlRXItem() = default;
    /// A width below 1 means that of the kind.
    CZorTabCtrlRXItem(const wchar_t* title, UINT tabId, UINT tabKind, int tabWidth, BOOL enabled);

    /// Copies everything. FALSE for null.
    BOOL SetItem(const CZorTabCtrlRXItem* other);

    /// Null when it has none.
    const wchar_t* GetText() const { return text ? text->c_str() : nullptr; }
    /// Returns the length + 1. Null changes nothing and gives 0.
    int SetText(const wchar_t* title);

    BOOL IsDefault() const { return kind == ZOR_TABRX_KIND_DEFAULT; }
    BOOL IsNormal() const { return kind == ZOR_TABRX_KIND_NORMAL; }

    BOOL IsSelected() const { return Has(ZOR_TABRX_SELECTED); }
    BOOL IsEnabled() const { return Has(ZOR_TABRX_ENABLED); }
    BOOL IsHidden() const { return Has(ZOR_TABRX_HIDDEN); }
    BOOL IsClosable() const { return !Has(ZOR_TABRX_NOCLOSE); }
    BOOL IsAvailable() const { return !Has(ZOR_TABRX_BLOCKED); }
    BOOL IsFocused() const { return Has(ZOR_TABRX_FOCUSED); }
    /// Enabled and not blocked.
    BOOL IsUsable() const { return IsEnabled() && IsAvailable(); }

    void SetSelected(BOOL on) { Set(ZOR_TABRX_SELECTED, on); }
    void SetEnabled(BOOL on) { Set(ZOR_TABRX_ENABLED, on); }
    void SetHidden(BOOL on) { Set(ZOR_TABRX_HIDDEN, on); }
    void SetFocused(BOOL on) { Set(ZOR_TABRX_FOCUSED, on); }

    std::optional<std::wstring> text;
    UINT id = 0; ///< The host's; notifications name the tab by it.
    UINT kind = ZOR_TABRX_KIND_NORMAL;
    UINT flags = 0;
    int width = 0;
    int height = 0; ///< Tabs stand on the bottom of the bar.
    int order = 0;  ///< Its place in the logical order, which bringing a tab into view leaves alone.

private:
    bool Has(UINT flag) const { return (flags & flag) != 0; }
    void Set(UINT flag, BOOL on) { flags = on ? flags | flag : flags & ~flag; }
};
