// What a CZorPanelContainerEx is told, by its host and by its title bar, and what it reports.
#pragma once

#include <zorui/export.h>

// From the title bar.

/// The user drags a floating container by its caption. lParam: the point.
inline constexpr UINT ZOR_UM_PANELCONTAINER_STARTDRAG = WM_USER + 2601;
inline constexpr UINT ZOR_UM_PANELCONTAINER_TRAILINGCLICK = WM_USER + 2602;
inline constexpr UINT ZOR_UM_PANELCONTAINER_EXTRACLICK = WM_USER + 2625;

// Collapsing.

inline constexpr UINT ZOR_UM_PANELCONTAINER_COLLAPSE = WM_USER + 2603;
inline constexpr UINT ZOR_UM_PANELCONTAINER_EXPAND = WM_USER + 2604;
/// Sends one of the two above. lParam: one of the three values below; any other toggles too.
inline constexpr UINT ZOR_UM_PANELCONTAINER_EXPANDCOLLAPSE = WM_USER + 2605;
inline constexpr LPARAM ZOR_PANELCONTAINER_EXPAND = 1;
inline constexpr LPARAM ZOR_PANELCONTAINER_COLLAPSE = 2;
inline constexpr LPARAM ZOR_PANELCONTAINER_TOGGLE = 3;
inline constexpr UINT ZOR_UM_PANELCONTAINER_ISCOLLAPSED = WM_USER + 2610;
/// lParam: BOOL.
inline constexpr UINT ZOR_UM_PANELCONTAINER_SETCOLLAPSIBLE = WM_USER + 2612;
inline constexpr UINT ZOR_UM_PANELCONTAINER_GETCOLLAPSIBLE = WM_USER + 2613;
/// lParam: BOOL. Only the flag changes: for a host that sizes the container itself.
inline constexpr UINT ZOR_UM_PANELCONTAINER_SETEXPANDEDFLAG = WM_USER + 2628;
inline constexpr UINT ZOR_UM_PANELCONTAINER_GETCOLLAPSEDHEIGHT = WM_USER + 2630;
/// lParam: a RECT* with the height that expanding gives.
inline constexpr UINT ZOR_UM_PANELCONTAINER_SETEXPANDEDRECT = WM_USER + 2632;

// Floating.

/// wParam nonzero floats. wParam 0 docks a floating container in the window in lParam, or answers 1 if there is
/// none, and floats a docked one. The position keeps its numbers: the host moves the container afterwards.
inline constexpr UINT ZOR_UM_PANELCONTAINER_FLOAT = WM_USER + 2618;
inline constexpr UINT ZOR_UM_PANELCONTAINER_ISFLOATING = WM_USER + 2619;

// Settings.

/// For both, lParam: a RECT* of that size. The second returns whether it was given one.
inline constexpr UINT ZOR_UM_PANELCONTAINER_SETMINSIZE = WM_USER + 2611;
inline constexpr UINT ZOR_UM_PANELCONTAINER_GETMINSIZE = WM_USER + 2629;
/// lParam: the window; null is ignored.
inline constexpr UINT ZOR_UM_PANELCONTAINER_SETNOTIFYWND = WM_USER + 2621;
inline constexpr UINT ZOR_UM_PANELCONTAINER_GETNOTIFYWND = WM_USER + 2622;
/// Passed to the title bar as ZOR_UM_PANELTITLE_SETHIGHLIGHT.
inline constexpr UINT ZOR_UM_PANELCONTAINER_SETTITLEHIGHLIGHT = WM_USER + 2623;
/// lParam: a RECT* with the four margins, for the next layout.
inline constexpr UINT ZOR_UM_PANELCONTAINER_SETMARGINS = WM_USER + 2627;
inline constexpr UINT ZOR_UM_PANELCONTAINER_GETTITLEWND = WM_USER + 2631;

// Notifications: WM_NOTIFY with a plain NMHDR, to the notify window only.

inline constexpr UINT ZOR_NM_PANELCONTAINER_TRAILINGCLICK = 3626;
inline constexpr UINT ZOR_NM_PANELCONTAINER_EXPANDING = 3630; ///< A nonzero answer vetoes.
inline constexpr UINT ZOR_NM_PANELCONTAINER_EXPANDED = 3631;
inline constexpr UINT ZOR_NM_PANELCONTAINER_COLLAPSING = 3632; ///< A nonzero answer vetoes.
inline constexpr UINT ZOR_NM_PANELCONTAINER_COLLAPSED = 3633;
inline constexpr UINT ZOR_NM_PANELCONTAINER_FLOATCHANGED = 3644;
inline constexpr UINT ZOR_NM_PANELCONTAINER_EXTRACLICK = 3650;
