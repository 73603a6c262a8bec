// A CZorUIRichEdit with margins around it and a picture behind it.
#pragma once

#include <zorui/controls/rich_edit.h>

/// Hands the edit's WM_COMMAND and WM_NOTIFY on to the notify window, or else the parent, and then reflects
/// them, so that the owner need not. The edit has the container's control id.
class ZORUI_API CZorUIRichEditCon : public zorui::CWindowImpl<>, public CZorBmpWndMap {
public:
    CZorUIRichEditCon() : CZorBmpWndMap(this, ZOR_BMPWND_SKINNED) {}
    CZorUIRichEditCon(const CZorUIRichEditCon& other) : CZorUIRichEditCon() { *this = other; }
    CZorUIRichEditCon& operator=(const CZorUIRichEditCon&) = default;
    ~CZorUIRichEditCon() override;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    void SetMargins(int left, int top, int right, int bottom);
    void GetMargins(RECT* margins) const { zorui::StoreIfAsked(margins, m_margins); }

    /// Returns the previous one.
    HWND SetNotifyWindow(HWND window) { return std::exchange(m_notifyWindow, window); }
    HWND GetNotifyWindow() const { return m_notifyWindow; }

    /// Null until the container has been created.
    CZorUIRichEdit* GetRichEdit() const { return m_edit.get(); }

protected:
    void OnSubclassed() override;

private:
    void CreateEdit();
    void DestroyEdit() const;
    void PlaceEdit() const;
    LRESULT ForwardThenReflect(const zorui::Message& message) const;

    zorui::Uncopied<std::unique_ptr<CZorUIRichEdit>> m_edit;
    RECT m_margins{};
    HWND m_notifyWindow = nullptr;
};
