#include "markup_fixture.h"

namespace {

/// Without padding, a cell is as large as its attributes say.
std::wstring Table(const std::wstring& rows, const std::wstring& attributes = L"") {
    return L"<table cellpadding=0 " + attributes + L">" + rows + L"</table>";
}

} // namespace

TEST_CASE_FIXTURE(MarkupFixture, "markup: a table is as large as its cells, padding, spacing and borders") {
    const std::wstring row = L"<tr><td><ilst></td><td><ilst width=20></td></tr>";
    const struct {
        const wchar_t* attributes;
        SIZE size;
    } cases[] = {
        {L"", {31, 10}},
        {L"width=200", {31, 10}},
        {L"cellpadding=2", {39, 14}},
        {L"cellspacing=3", {40, 16}},
        {L"border=2", {39, 16}},
        {L"border=5 borderstyle=double", {41, 18}},
        {L"borderstyle=solid border=0", {31, 10}},
    };
    for (const auto& [attributes, size] : cases) {
        CHECK(Measure(Table(row, attributes)) == size);
    }
    CHECK(Measure(L"<ilst>" + Table(row) + L"<ilst>") == SIZE{31, 30});
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: spare width goes to the columns without a width, else aligns the table") {
    Measure(Table(L"<tr><td bgcolor=red><ilst index=2></td><td bgcolor=lime><ilst index=2></td></tr>"));
    for (const int spare : {41, 5}) {
        area = {0, 0, 21 + spare, 10};
        Repaint();
        CHECK(canvas.BoundsOf(kRed).right == 10 + spare / 2);
        CHECK(canvas.BoundsOf(kGreen).right == 21 + spare);
    }

    Draw(Table(L"<tr><td width=10 height=5 bgcolor=red></td><td bgcolor=lime></td></tr>"), 100);
    CHECK(canvas.BoundsOf(kGreen) == RECT{11, 0, 100, 5});
    Draw(Table(L"<tr><td width=10 height=5></td></tr>", L"align=center bgcolor=red"), 100);
    CHECK(canvas.BoundsOf(kRed) == RECT{45, 0, 55, 5});
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: spans share what they need, and are cut at the edge of the grid") {
    const struct {
        const wchar_t* rows;
        RECT red;
    } cases[] = {
        {L"<tr><td colspan=2 width=21 height=5></td></tr><tr><td></td><td height=5 bgcolor=red></td></tr>",
         {11, 6, 22, 11}},
        {L"<tr><td rowspan=2 width=5 height=21></td><td width=5></td></tr><tr><td bgcolor=red></td></tr>",
         {6, 12, 11, 22}},
        {L"<tr><td rowspan=9 width=5 height=5 bgcolor=red></td></tr><tr><td bgcolor=red width=50></td></tr>",
         {0, 0, 5, 6}},
        {L"<tr><td colspan=0 width=5 height=5></td><td width=5 bgcolor=red></td></tr>", {6, 0, 11, 5}},
        {L"<tr><td colspan=2 rowspan=2 width=10></td><td></td></tr><tr><td width=5 height=5 bgcolor=red></td></tr>",
         {12, 1, 17, 6}},
        {L"<tr><td width=5></td><td rowspan=2></td></tr><tr><td></td><td></td></tr>"
         L"<tr><td rowspan=2></td><td width=5 height=5></td></tr><tr><td colspan=2 height=5 bgcolor=red></td></tr>",
         {6, 8, 11, 13}},
    };
    for (const auto& [rows, red] : cases) {
        Draw(Table(rows));
        CHECK(canvas.BoundsOf(kRed) == red);
    }
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: a cell aligns its content, and its style ends with it") {
    Draw(Table(L"<tr valign=middle><td width=30 height=30 align=right><ilst index=0></td>"
               L"<td valign=bottom><center><ilst index=1></td><td width=30><ilst index=2></td></tr>"));
    CHECK(canvas.BoundsOf(kRed) == RECT{20, 10, 30, 20});
    CHECK(canvas.BoundsOf(kGreen) == RECT{31, 20, 41, 30});
    CHECK(canvas.BoundsOf(kBlue) == RECT{42, 10, 52, 20});

    CHECK(Measure(Table(L"<tr><td>a&lt;</td><td>b</td></tr>")).cx == TextWidth(L"a<b") + 1);
    drawer.SetMaxWidth(200);
    CHECK(Measure(Table(L"<tr><td width=25>aaa bbb</td></tr>")).cy == 2 * LineHeight());
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: nested tables keep their own layouts") {
    const std::wstring inner =
        Table(L"<tr><td width=7 height=3 bgcolor=red></td></tr><tr><td height=4 bgcolor=lime></td></tr>");
    Draw(Table(L"<tr><td width=20></td><td>" + inner + L"<ilst index=2></td></tr>") + inner.substr(0, 21));
    CHECK(canvas.BoundsOf(kRed) == RECT{21, 0, 28, 3});
    CHECK(canvas.BoundsOf(kGreen) == RECT{21, 4, 28, 8});
    CHECK(canvas.BoundsOf(kBlue) == RECT{21, 8, 31, 18});

    CHECK(Measure(Repeated(L"<table cellpadding=0><tr><td>", 64) + L"<ilst>") == SIZE{10, 10});
    CHECK(Measure(Repeated(L"<table cellpadding=0><tr><td>", 65) + L"<ilst>") == SIZE{});
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: borders, gradients and background images of a table") {
    const std::wstring row = L"<tr><td width=64 height=20></td></tr>";
    Draw(Table(row, L"border=1 cellspacing=2 bordercolorlight=red bordercolordark=blue"));
    CHECK(canvas.At(0, 10) == kRed);
    CHECK(canvas.At(3, 10) == kBlue);
    CHECK(canvas.At(69, 10) == kRed);
    CHECK(canvas.At(72, 10) == kBlue);

    Draw(Table(row, L"bgeffect=3hgradient bgcolor=red bgmidcolor=lime bgendcolor=blue"));
    CHECK(GetRValue(canvas.At(0, 5).value) > 240);
    CHECK(GetGValue(canvas.At(32, 5).value) > 240);
    CHECK(GetBValue(canvas.At(63, 5).value) > 240);

    Measure(Table(row, L"background=idres:300"));
    area = {-6, 0, 58, 20};
    Repaint();
    CHECK(canvas.BoundsOf(kRed) == RECT{2, 0, 56, 20});
    CHECK(canvas.BoundsOf(kBlue) == RECT{0, 0, 58, 20});
}
