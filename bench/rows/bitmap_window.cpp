// The picture mixin by itself: the floor under every skinned button.
#include "bench.h"

#include <zorui/core/mixins/bitmap_window_map.h>
#include <zorui/toolkit/basic_controls.h>

#include "support/canvas.h"

using namespace zorui;

namespace {

class Face : public CWindowImpl<>, public CZorBmpWndMap {
public:
    Face() : CZorBmpWndMap(this, ZOR_BMPWND_SKINNED) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return CZorBmpWndMap::ProcessWindowMessage(window, id, wParam, lParam, result, mapId);
    }
};

double AgainstButton(void (*work)(Face&)) {
    bench::Parent parent;
    const UniqueImageList images = testing::MakeImageList({88, 25}, {testing::kGray, testing::kBlue});
    Face face;
    face.SetImageList(images.get());
    face.Create(parent, {10, 10, 130, 40});
    CButton button;
    button.Create(parent, {10, 50, 130, 80}, L"Button", WS_CHILD | WS_VISIBLE);

    return bench::Ratio([&] { work(face); }, [&] { bench::Repaint(button); });
}

void RepaintFace(Face& face) {
    bench::Repaint(face);
}

void ChangeFace(Face& face) {
    face.SetCurImage(face.GetCurImage() + 1);
    face.UpdateWindow();
}

const bench::Row repaint{"bitmap window: repaint / BUTTON", 2.0, [] { return AgainstButton(RepaintFace); }};
const bench::Row change{"bitmap window: next picture and repaint / BUTTON", 4.0,
                        [] { return AgainstButton(ChangeFace); }};

} // namespace
