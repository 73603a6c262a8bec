// Text, shapes and backgrounds of the drawing API.
#include "gallery.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/shapes.h>
#include <zorui/core/drawing/text.h>

using namespace zorui;

namespace {

constexpr COLORREF kInk = RGB(51, 51, 51);
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kRule = RGB(160, 160, 160);
constexpr COLORREF kAccent = RGB(42, 125, 186);
constexpr COLORREF kPale = RGB(214, 233, 246);
constexpr COLORREF kWarm = RGB(222, 110, 40);

constexpr int kTextRow = 24;
constexpr int kTurnedRow = 160;
constexpr int kFaceRow = 298;
constexpr int kGradientRow = 404;
constexpr int kLineRow = 510;

/// The room of one of the six samples of a row.
RECT Slot(int row, int column, int height = 40) {
    // A step of 127 with a width of 117 leaves 10 pixels between samples. The height given here
    // has to match the one given to AddRow, or captions and samples drift apart.
    return RectAt({gallery::kMargin + column * 127, row + 32}, {117, height});
}

// Populate writes the headings and captions once, and Paint draws the samples between them. The
// two share nothing but Slot and the row constants, so a sample belongs to a caption by its column
// number alone.
class DrawingPage : public gallery::Page {
    void Populate() override {
        AddHeading({gallery::kMargin, kTextRow}, L"Text");
        // The height of 70 is repeated in PaintTurnedText. With it the slot ends at 160 + 32 + 70
        // = 262, and the captions at 266 still fit above the next row at 298.
        AddRow(kTurnedRow, L"Turned text", {L"30°", L"90°", L"135°", L"180°", L"270°", L"330°"}, 70);
        AddRow(kFaceRow, L"Faces and frames", {L"Small", L"Dialog", L"Plain", L"3D", L"Inset", L"Arrows"});
        AddRow(kGradientRow, L"Gradients",
               {L"Horizontal", L"Vertical", L"Mirrored", L"Mirrored", L"Three colours", L"Three colours"});
        AddRow(kLineRow, L"Lines and borders",
               {L"Solid", L"Dashed", L"Dotted", L"Dash-dot", L"Dash-dot-dot", L"Double"});
    }

    void AddRow(int row, const wchar_t* heading, std::initializer_list<const wchar_t*> captions, int height = 40) {
        AddHeading({gallery::kMargin, row}, heading);
        for (int column = 0; const wchar_t* caption : captions) {
            const RECT slot = Slot(row, column++, height);
            AddCaption({slot.left, slot.bottom + 4}, caption);
        }
    }

    void Paint(HDC dc) override {
        PaintText(dc);
        PaintTurnedText(dc);
        PaintFaces(dc);
        for (int column = 0; column < 6; ++column) {
            const RECT gradient = Slot(kGradientRow, column);
            // The modes are reached by counting up from the first, so the captions in Populate
            // must follow the order of the constants, and the six values must be consecutive. The
            // line styles below work the same way.
            DrawGradientByMode(dc, kGradientHorizontal + column, &gradient, kAccent, kPaper,
                               column < 4 ? kPale : kWarm);

            // Takes one pixel off the right and bottom alone, so a slot of 117 by 40 becomes 116
            // by 39.
            const RECT border = Deflated(Slot(kLineRow, column), {0, 0, 1, 1});
            const int middle = CenterOf(border).y;
            DrawStyledBorderRect(dc, &border, kAccent, kAccent, kLineSolid + column, 1);
            DrawStyledLine(dc, border.left + 12, middle, border.right - 12, middle, kInk, kLineSolid + column, 1);
        }
    }

    static RECT Field(HDC dc, int line, int column) {
        const RECT field = RectAt({gallery::kMargin + column * 254, kTextRow + 32 + line * 32}, {244, 24});
        ZorUI_FillSolidRect(dc, &field, kPaper, TRUE);
        return field;
    }

    static void PaintText(HDC dc) {
        // The field is a copy, which gives the text function an address to point to even when the
        // argument is a temporary.
        const auto line = [dc](RECT field, const wchar_t* text, int alignment) {
            ZorUI_DrawText(dc, text, &field, 6, alignment, kInk, nullptr, FALSE);
        };
        line(Field(dc, 0, 0), L"Left, with a &mnemonic", ZOR_ALIGN_LEFT);
        line(Field(dc, 0, 1), L"Centred", ZOR_ALIGN_CENTER);
        line(Field(dc, 0, 2), L"Right", ZOR_ALIGN_RIGHT);
        line(Field(dc, 1, 0), L"An ellipsis ends what would otherwise overflow the field", ZOR_ALIGN_LEFT);

        const RECT link = Field(dc, 1, 1);
        ZorUI_DrawHypeLinkText(dc, L"A link", &link, ZOR_ALIGN_LEFT, 6, kAccent);

        constexpr UINT kOneLine = DT_SINGLELINE | DT_VCENTER;
        // Stays selected to the end of the function, for the calls below that are given no font of
        // their own.
        const ScopedSelect font{dc, Font()};
        // There is no margin argument here, so the field itself is narrowed by the 6 pixels that
        // the other texts pass as a number.
        DrawShadowText(dc, L"With a shadow", -1, Deflated(Field(dc, 1, 2), 6, 0), kOneLine, kInk, RGB(200, 200, 200), 1,
                       1);
        // The two calls use the same search word and differ in the flag after the null pointers.
        // \"plan\" occurs twice in the sample, once inside \"Replan\" and once as a word, which is
        // what tells the two modes apart.
        ZorUI_DrawHighLightText(dc, L"Every match: Replan the plan", L"plan", Deflated(Field(dc, 2, 0), 6, 0), kInk,
                                kWarm, nullptr, nullptr, TRUE, kOneLine, L',');
        ZorUI_DrawHighLightText(dc, L"Whole word: Replan the plan", L"plan", Deflated(Field(dc, 2, 1), 6, 0), kInk,
                                kWarm, nullptr, nullptr, FALSE, kOneLine, L',');
        // The limit of 150 is well below the field's 244, so the text is already short when it is
        // drawn and the field's own ellipsis is not needed.
        line(Field(dc, 2, 2), EllipsizeText(dc, L"Shortened beforehand, to a given width", 150, 0), ZOR_ALIGN_LEFT);
    }

    static void PaintTurnedText(HDC dc) {
        // The angles stand in the order of the captions in Populate, because the column is just
        // counted up.
        for (int column = 0; const int angle : {30, 90, 135, 180, 270, 330}) {
            RECT slot = Slot(kTurnedRow, column++, 70);
            ZorUI_FillSolidRect(dc, &slot, kPaper, TRUE);
            ZorUI_DrawRotateText(dc, &slot, L"Turned", angle, Font(), DT_SINGLELINE | DT_CENTER | DT_VCENTER, kInk,
                                 kPaper);
        }
    }

    static void PaintFaces(HDC dc) {
        // The constant also serves as the column number, so the three values have to be 0 to 2 to
        // land above their captions.
        for (const int face : {ZOR_BUTTONBK_SMALL, ZOR_BUTTONBK_DIALOG, ZOR_BUTTONBK_PLAIN}) {
            const RECT button = Centered({117, face == ZOR_BUTTONBK_SMALL ? 18 : 24}, Slot(kFaceRow, face));
            ZorUI_DrawButtonBK(dc, &button, face, kRule);
        }
        // Taking 8 off the top and bottom of 40 leaves 24, the height of the two larger buttons
        // beside it.
        const RECT raised = Deflated(Slot(kFaceRow, 3), 0, 8);
        ZorUI_Draw3DRect(dc, &raised, kPaper, kRule);
        DrawInsetFrame(dc, Deflated(Slot(kFaceRow, 4), 0, 7), kAccent);

        const RECT arrows = Slot(kFaceRow, 5);
        // The two arrows share one slot: each gets 20 pixels of width, the second starts where the
        // first ends, and the last argument is all that differs otherwise.
        ZorUI_DrawArrow(dc, arrows.left, arrows.top, arrows.left + 20, arrows.bottom + 5, kAccent, 5, TRUE);
        ZorUI_DrawArrow(dc, arrows.left + 20, arrows.top, arrows.left + 40, arrows.bottom + 5, kAccent, 5, FALSE);
    }
};

const gallery::Listing<DrawingPage> listing{gallery::Section::kCore, L"drawing", L"Text and shapes"};

} // namespace
