#include "gallery.h"

#include <zorui/frames/message_box.h>

using namespace zorui;

namespace {

constexpr WORD kFirstCommand = 100;

constexpr struct Sample {
    const wchar_t* title;
    const wchar_t* text;
    UINT style;
    POINT place;
} kSamples[] = {
    {L"Information", L"The recording has been saved.", MB_OK | MB_ICONINFORMATION, {24, 96}},
    {L"Question", L"Save the changes to these notes?", MB_YESNOCANCEL | MB_ICONQUESTION, {412, 96}},
    {L"Warning", L"The file exists already.\nDo you want to replace it?", MB_YESNO | MB_ICONWARNING, {24, 274}},
    {L"Error", L"The connection was lost.\nShall it be tried again?", MB_OKCANCEL | MB_ICONERROR, {412, 274}},
    {L"Long text",
     L"A message that is too long for one line makes the box as wide as it may be, and then wraps at its words "
     L"to as many lines as it takes.",
     MB_OK,
     {24, 452}},
};

const wchar_t* NameOf(int command) {
    return command == IDOK ? L"IDOK" : command == IDYES ? L"IDYES" : command == IDNO ? L"IDNO" : L"IDCANCEL";
}

class MessageBoxesPage : public gallery::Page {
public:
    void Populate() override {
        AddHeading({24, 16}, L"CZorMessageBox");
        for (int i = 0; i < std::ssize(kSamples); ++i) {
            m_buttons[i].Create(m_hWnd, RectAt({24 + i * 112, 48}, {100, 25}), kSamples[i].title,
                                kChildWindowStyle | WS_TABSTOP, 0, kFirstCommand + i);
        }
    }

    // Modeless boxes, so that all can be seen at once.
    void Pose() override {
        for (int i = 0; i < std::ssize(kSamples); ++i) {
            CZorMessageBox& box = m_boxes[i];
            box.SetCaption(kSamples[i].title);
            box.SetMessage(kSamples[i].text);
            box.SetStyle(kSamples[i].style);
            box.Create(m_hWnd);
            box.SetWindowPos(nullptr, ToScreen(RectAt(kSamples[i].place, {})), SWP_NOSIZE | SWP_SHOWWINDOW);
        }
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnCommandCode(BN_CLICKED, &MessageBoxesPage::OnClick)
            .Chain<Page>()
            .Handled();
    }

private:
    void OnClick(const Message& message) {
        const int index = message.CommandId() - kFirstCommand;
        if (index >= 0 && index < std::ssize(kSamples)) {
            const Sample& sample = kSamples[index];
            const int answer = CZorMessageBox::MessageBox(GetParent(), sample.text, sample.title, sample.style);
            Report(std::wstring{L"The box answered "} + NameOf(answer));
        }
    }

    CZorBmpButton m_buttons[std::size(kSamples)];
    CZorMessageBox m_boxes[std::size(kSamples)];
};

const gallery::Listing<MessageBoxesPage> listing{gallery::Section::kFrames, L"message-boxes", L"Message boxes"};

} // namespace
