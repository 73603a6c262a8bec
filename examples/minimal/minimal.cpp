#include <zorui/zorui.h>

class MainWindow : public zorui::CWindowImpl<>, public CZorPaintBkgnd {
public:
    MainWindow() : CZorPaintBkgnd(this) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return zorui::MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Chain<CZorPaintBkgnd>()
            .Observe(WM_CREATE, &MainWindow::AddButton)
            .OnCommand(IDCLOSE, [this] { DestroyWindow(); })
            .Observe(WM_DESTROY, [] { PostQuitMessage(0); })
            .Handled();
    }

private:
    void AddButton() {
        m_button.Create(m_hWnd, {20, 20, 120, 45}, L"Close", 0, 0, IDCLOSE);
        m_button.SetImageList(CZorSkinMgrUILib::GetButtonBkImageList());
    }

    CZorButtonEx m_button;
};

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* arguments, int) {
    MainWindow window;
    window.Create(nullptr, {100, 100, 400, 220}, L"Hello", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    if (std::wstring_view{arguments} == L"--click") {
        window.GetDlgItem(IDCLOSE).Post(WM_KEYDOWN, VK_RETURN);
    }
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
