// Mixins for controls that draw their own items. The parent must reflect notifications.
#pragma once

#include <zorui/toolkit/message_map.h>

namespace zorui {

/// Turns the four reflected owner-draw messages into calls.
class ZORUI_API COwnerDraw {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId);

    virtual void DrawItem(DRAWITEMSTRUCT* item) = 0;
    /// Gives the text height of the control's font.
    virtual void MeasureItem(MEASUREITEMSTRUCT* item);
    /// Answers 0: equal.
    virtual int CompareItem(COMPAREITEMSTRUCT* items);
    virtual void DeleteItem(DELETEITEMSTRUCT* item);

protected:
    COwnerDraw() = default;
    COwnerDraw(const COwnerDraw&) = default;
    COwnerDraw& operator=(const COwnerDraw&) = default;
    ~COwnerDraw() = default;

private:
    BOOL OnDrawItem(Message& message);
    BOOL OnMeasureItem(Message& message);
    int OnCompareItem(Message& message);
    BOOL OnDeleteItem(Message& message);

    HWND m_measuredControl = nullptr; ///< WM_MEASUREITEM does not carry it.
};

/// Turns the stages of a reflected NM_CUSTOMDRAW into calls, which all answer CDRF_DODEFAULT here.
class ZORUI_API CCustomDraw {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId);

    virtual DWORD OnPrePaint(int controlId, NMCUSTOMDRAW* draw);
    virtual DWORD OnPostPaint(int controlId, NMCUSTOMDRAW* draw);
    virtual DWORD OnItemPrePaint(int controlId, NMCUSTOMDRAW* draw);
    virtual DWORD OnItemPostPaint(int controlId, NMCUSTOMDRAW* draw);
    virtual DWORD OnSubItemPrePaint(int controlId, NMCUSTOMDRAW* draw);

protected:
    CCustomDraw() = default;
    CCustomDraw(const CCustomDraw&) = default;
    CCustomDraw& operator=(const CCustomDraw&) = default;
    ~CCustomDraw() = default;

private:
    DWORD OnCustomDraw(Message& message);
};

} // namespace zorui
