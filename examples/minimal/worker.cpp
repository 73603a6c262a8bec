// A host whose work runs on a thread of its own. A window belongs to the thread that made it, so the worker
// touches none: it posts its progress, and the window's thread moves the bar.
#include <zorui/zorui.h>

#ifdef _GLIBCXX_HAS_GTHREADS
#include <thread>
#else
#include <process.h>
#endif

namespace {

constexpr UINT kProgressMessage = WM_APP;
constexpr int kSteps = 100;

void Work(HWND window) {
    for (int step = 1; step <= kSteps; ++step) {
        PostMessageW(window, kProgressMessage, step, 0);
    }
}

#ifdef _GLIBCXX_HAS_GTHREADS
// The compilers of the posix thread model have std::thread.
using WorkerThread = std::jthread;
#else
// Those of the win32 thread model have none: the C runtime starts the thread. Joined when it goes.
class WorkerThread {
public:
    WorkerThread(void (*work)(HWND), HWND window) : m_work(work), m_window(window) {
        m_thread.reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, Run, this, 0, nullptr)));
    }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    ~WorkerThread() { WaitForSingleObject(m_thread.get(), INFINITE); }

private:
    static unsigned __stdcall Run(void* self) {
        const auto* worker = static_cast<WorkerThread*>(self);
        worker->m_work(worker->m_window);
        return 0;
    }

    void (*m_work)(HWND);
    HWND m_window;
    zorui::UniqueKernelHandle m_thread;
};
#endif

class MainWindow : public zorui::CWindowImpl<>, public CZorPaintBkgnd {
public:
    MainWindow() : CZorPaintBkgnd(this) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return zorui::MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Chain<CZorPaintBkgnd>()
            .Observe(WM_CREATE, &MainWindow::AddProgressBar)
            .On(kProgressMessage, &MainWindow::OnProgress)
            .Observe(WM_DESTROY, [] { PostQuitMessage(0); })
            .Handled();
    }

    bool IsFinished() const { return m_finished; }

private:
    void AddProgressBar() {
        m_progress.Create(m_hWnd, {20, 20, 270, 30});
        m_progress.SetRange(0, kSteps);
    }

    void OnProgress(const zorui::Message& message) {
        const int step = static_cast<int>(message.wParam);
        m_progress.SetPos(step);
        m_finished = step == kSteps;
        if (m_finished) {
            DestroyWindow();
        }
    }

    CZorProgressBar m_progress;
    bool m_finished = false;
};

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    MainWindow window;
    window.Create(nullptr, {100, 100, 400, 180}, L"Working", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const WorkerThread worker{Work, window.m_hWnd};
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return window.IsFinished() ? 0 : 1;
}
