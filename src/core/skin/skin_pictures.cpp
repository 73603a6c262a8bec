// The pictures of the library's skin, by name.
#include <zorui/core/skin_manager.h>

#include <zorui/core/settings.h>

#include <algorithm>

namespace {

constexpr int kFaceCount = 5;
constexpr int kExtendedCheckCount = 7;
constexpr int kProgressImageCount = 2;

struct SkinFile {
    UINT id;
    const wchar_t* name;
};

constexpr SkinFile kSkinFiles[] = {
    {ZOR_IDB_CAPTION_BUTTONS, L"capbuttons.bmp"},
    {ZOR_IDB_BORDER_TOP, L"border_top.bmp"},
    {ZOR_IDB_BORDER_LEFT, L"border_left.bmp"},
    {ZOR_IDB_BORDER_RIGHT, L"border_right.bmp"},
    {ZOR_IDB_BORDER_BOTTOM, L"border_bot.bmp"},
    {ZOR_IDB_DIALOG_BUTTON_HIGH, L"buttons_dialog_backgroundonly_high.bmp"},
    {ZOR_IDB_DIALOG_BUTTON_LOW, L"buttons_dialog_backgroundonly_low.bmp"},
    {ZOR_IDB_PANEL_RESIZE, L"panel_resize.bmp"},
    {ZOR_IDB_BUTTON, L"\\fit\\newfit_def_btn_bk.bmp"},
    {ZOR_IDB_BUTTON_CHECKED, L"\\fit\\newfit_def_btn_bk_checked.bmp"},
    {ZOR_IDB_RADIO, L"\\fit\\btn_radio.bmp"},
    {ZOR_IDB_CHECK, L"\\fit\\btn_check.bmp"},
    {ZOR_IDB_GROUP_BOX, L"\\fit\\newfit_def_group_bk.bmp"},
    {ZOR_IDB_COMBO_ARROW, L"\\fit\\newfit_def_combobox_arrow.bmp"},
};

HBITMAP SkinBitmap(UINT id, BOOL asDIB = FALSE) {
    CZorSkinMgr* const skins = GetSkinMgr();
    return skins ? skins->GetSkinBitmap(id, asDIB) : nullptr;
}

HBITMAP SkinDib(UINT id) {
    return SkinBitmap(id, TRUE);
}

HIMAGELIST SkinImages(UINT id, int count) {
    CZorSkinMgr* const skins = GetSkinMgr();
    return skins ? skins->GetSkinImageList(id, count) : nullptr;
}

HICON SkinIcon(UINT id) {
    CZorSkinMgr* const skins = GetSkinMgr();
    return skins ? skins->GetSkinIcon(id) : nullptr;
}

} // namespace

const WCHAR* CZorSkinMgrUILib::TryGetFileName(UINT id) {
    const auto file = std::ranges::find(kSkinFiles, id, &SkinFile::id);
    return file == std::end(kSkinFiles) ? nullptr : file->name;
}

HBITMAP CZorSkinMgrUILib::GetCapButtonsBitmap() {
    return SkinDib(ZOR_IDB_CAPTION_BUTTONS);
}

HBITMAP CZorSkinMgrUILib::GetBorderTopBitmap() {
    return SkinDib(ZOR_IDB_BORDER_TOP);
}

HBITMAP CZorSkinMgrUILib::GetBorderLeftBitmap() {
    return SkinDib(ZOR_IDB_BORDER_LEFT);
}

HBITMAP CZorSkinMgrUILib::GetBorderRightBitmap() {
    return SkinDib(ZOR_IDB_BORDER_RIGHT);
}

HBITMAP CZorSkinMgrUILib::GetBorderBottomBitmap() {
    return SkinDib(ZOR_IDB_BORDER_BOTTOM);
}

HBITMAP CZorSkinMgrUILib::GetDlgButtonBkLowBitmap() {
    return SkinBitmap(ZOR_IDB_DIALOG_BUTTON_LOW);
}

HBITMAP CZorSkinMgrUILib::GetDlgButtonBkHighBitmap() {
    return SkinBitmap(ZOR_IDB_DIALOG_BUTTON_HIGH);
}

HBITMAP CZorSkinMgrUILib::GetGroupBoxBkBitmap() {
    return SkinBitmap(ZOR_IDB_GROUP_BOX);
}

HBITMAP CZorSkinMgrUILib::GetPanelResizeBitmap() {
    return SkinBitmap(ZOR_IDB_PANEL_RESIZE);
}

HBITMAP CZorSkinMgrUILib::GetMenuArrowBitmap() {
    return SkinBitmap(ZOR_IDB_MENU_ARROW);
}

HIMAGELIST CZorSkinMgrUILib::GetButtonBkImageList() {
    return SkinImages(ZOR_IDB_BUTTON, kFaceCount);
}

HIMAGELIST CZorSkinMgrUILib::GetDlgButtonImageList() {
    return SkinImages(ZOR_IDB_DIALOG_BUTTON_HIGH, kFaceCount);
}

HIMAGELIST CZorSkinMgrUILib::GetCheckedButtonBkImageList() {
    return SkinImages(ZOR_IDB_BUTTON_CHECKED, kFaceCount);
}

HIMAGELIST CZorSkinMgrUILib::GetProgressImageList() {
    return SkinImages(ZOR_IDB_PROGRESS, kProgressImageCount);
}

HIMAGELIST CZorSkinMgrUILib::GetRadioImageList() {
    return SkinImages(ZOR_IDB_RADIO, kFaceCount);
}

HIMAGELIST CZorSkinMgrUILib::GetCheckImageList() {
    return SkinImages(ZOR_IDB_CHECK, IsUISystemStyleAlways() ? kExtendedCheckCount : kFaceCount);
}

HIMAGELIST CZorSkinMgrUILib::GetComboArrowImageList() {
    return SkinImages(ZOR_IDB_COMBO_ARROW, kFaceCount);
}

HICON CZorSkinMgrUILib::GetWarningIcon() {
    return SkinIcon(ZOR_IDI_WARNING);
}

HICON CZorSkinMgrUILib::GetErrorIcon() {
    return SkinIcon(ZOR_IDI_ERROR);
}

HICON CZorSkinMgrUILib::GetQuestionIcon() {
    return SkinIcon(ZOR_IDI_QUESTION);
}

HICON CZorSkinMgrUILib::GetInfoIcon() {
    return SkinIcon(ZOR_IDI_INFO);
}
