/* The C functions need no C++ and no particular compiler. */
#include <zorui/c_api.h>

int main(void) {
    const RECT square = {0, 0, 8, 8};
    HDC dc = CreateCompatibleDC(NULL);
    HBITMAP bitmap = CreateBitmap(square.right, square.bottom, 1, 32, NULL);
    COLORREF painted;

    SelectObject(dc, bitmap);
    ZorUI_FillSolidRect(dc, &square, RGB(38, 112, 200), TRUE);
    painted = GetPixel(dc, 4, 4);

    DeleteDC(dc);
    DeleteObject(bitmap);
    return painted == RGB(38, 112, 200) ? 0 : 1;
}
