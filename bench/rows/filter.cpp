#include "bench.h"

#include <zorui/controls/rich_edit.h>

using namespace zorui;

namespace {

/// An owner that answers every query with a given number of suggestions.
class Suggester : public bench::Parent {
public:
    Suggester() {
        m_edit.Create(m_hWnd, {10, 10, 310, 35});
        m_edit.SetFocus();
    }

    void TypeWithSuggestions(int count) {
        m_count = count;
        m_edit.SetSelAll();
        m_edit.Send(WM_CHAR, L'a');
        CWindow{m_edit.Send<HWND>(ZOR_UM_FILTER_GETPOPUP)}.RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnNotify(ZOR_NM_FILTER_QUERY, &Suggester::Suggest)
            .Chain<Parent>()
            .Handled();
    }

private:
    void Suggest() {
        m_edit.ResetContent();
        for (int index = 0; index < m_count; ++index) {
            m_edit.AddString((L"Person " + std::to_wstring(index)).c_str());
        }
    }

    CZorUIRichEdit m_edit;
    int m_count = 0;
};

double RefillTenfold() {
    Suggester owner;
    return bench::Ratio([&] { owner.TypeWithSuggestions(1000); }, [&] { owner.TypeWithSuggestions(100); });
}

const bench::Row refill{"filter drop-down: keystroke with 1,000 entries / with 100", 12.0, RefillTenfold};

} // namespace
