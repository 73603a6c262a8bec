/*
 * Puts pictures into markup with bmp, ilst and icon tags, then checks the size the drawer reports
 * and the pixels on the fixture's canvas. Draw and Measure lay the markup out again, while Repaint
 * shows what a mouse, timer or setter call has changed since. Pictures that cannot be used stand
 * beside a good one or are compared with a missing file, so a test notices both room wrongly taken
 * and damage to a neighbour.
 */
#include "markup_fixture.h"

#include "support/picture_files.h"
#include "support/skins.h"

#include <zorui/core/resource_module.h>
#include <zorui/richtext/rich_static.h>

TEST_CASE_FIXTURE(MarkupFixture, "markup: bitmaps come from resources, modules, files and handles") {
    const UniqueBitmap strip = MakeStrip({2, 2}, {kRed, kBlue});
    const TempFolder folder;
    // A bitmap resource begins at its info header, so the 14 bytes of file header are put in front
    // by hand. The length is passed because the bytes contain nulls, the first of which would end
    // the string after three characters.
    std::string file{"BM\x56\0\0\0\0\0\0\0\x36\0\0\0", 14};
    const HRSRC resource = ::FindResourceW(nullptr, MAKEINTRESOURCEW(300), RT_BITMAP);
    file.append(static_cast<const char*>(::LoadResource(nullptr, resource)), ::SizeofResource(nullptr, resource));
    folder.Write(L"a picture.bmp", file);
    drawer.LoadResourceModule(kPicturesModule, LOAD_LIBRARY_AS_DATAFILE);

    for (const std::wstring& source : {
             std::wstring{L"idres=300"},
             std::wstring{L"iddll=300"},
             L"file='" + (folder / L"a picture.bmp") + L"'",
             L"handle=" + Number(strip.get()),
             L"handle=" + std::to_wstring(HandleToULong(strip.get())),
         }) {
        CAPTURE(source);
        // The strip is 4 by 2, so 500% gives 20 while the plain 6 is taken as pixels. Its right
        // half is blue and lands on 10 to 20.
        CHECK(Draw(L"<bmp " + source + L" width=500% height=6>") == SIZE{20, 6});
        CHECK(canvas.BoundsOf(kBlue) == RECT{10, 0, 20, 6});
        CHECK(Draw(L"<ilst " + source + L" index=1>") == SIZE{2, 2});
        CHECK(canvas.Count(kBlue) == 4);
    }

    // Red turns transparent, which leaves just the blue columns 2 and 3 on the white canvas.
    Draw(L"<bmp idres=300 mask=red>");
    CHECK(canvas.BoundsOfAllBut(kWhite) == RECT{2, 0, 4, 2});
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: an image that cannot be had takes no room") {
    const UniqueFont font = BodyFont();
    // Some of these are near misses. 65836 is 65536 + 300 and would find bitmap 300 if cut to 16
    // bits, and the font is a live GDI handle of the wrong kind. Index 3 is one past the three
    // images, index 2 one past the strip's two cells, and a cx of 5 or 9 is wider than the whole
    // strip.
    for (const std::wstring& tag : std::vector<std::wstring>{
             L"<bmp>", L"<bmp idres=301>", L"<bmp idres=65836>", L"<bmp iddll=300>", L"<bmp file=missing.bmp>",
             L"<bmp idres=300 style=a cx=5>", L"<icon idres=1>", L"<icon handle=12345>", L"<ilst index=3>",
             L"<ilst handle=12345>", L"<ilst handle=" + Number(font.get()) + L">", L"<ilst idres=300 index=2>",
             L"<ilst idres=300 cx=9>", L"<ilst idres=300 index=99999 objid=1>"}) {
        CAPTURE(tag);
        CHECK(Draw(L"<ilst>" + tag) == SIZE{10, 10});
    }
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: a module's unsound bitmaps and icons take no room, its sound ones do") {
    const TempFolder folder;
    const std::wstring module = folder / L"pictures.dll";
    MadeUpSkin pictures;
    const std::vector<CorruptFile> bitmaps = UnsoundBitmapResources();
    const std::vector<CorruptFile> icons = UnsoundIconImages();
    for (UINT id = 0; id < bitmaps.size(); ++id) {
        pictures.AddResource(RT_BITMAP, 400 + id, bitmaps[id].bytes);
    }
    for (UINT id = 0; id < icons.size(); ++id) {
        pictures.AddIcon(500 + id, icons[id].bytes);
    }
    pictures.AddBitmap(300, {4, 2}, kBlue).AddIcon(600, IconFileOf(16, kCyan)).WriteModule(module);
    // This ends with the closing bracket, so other attributes must come before it.
    const std::wstring from = L" srcdll='" + module + L"'>";

    for (UINT id = 0; id < bitmaps.size(); ++id) {
        CAPTURE(bitmaps[id].what);
        const std::wstring number = std::to_wstring(400 + id);
        CHECK(Draw(L"<ilst><bmp iddll=" + number + from) == SIZE{10, 10});
        CHECK(Draw(L"<ilst><ilst iddll=" + number + from) == SIZE{10, 10});
    }
    for (UINT id = 0; id < icons.size(); ++id) {
        CAPTURE(icons[id].what);
        CHECK(Draw(L"<ilst><icon iddll=" + std::to_wstring(500 + id) + from) == SIZE{10, 10});
    }
    // The sound pictures come from the same module, which shows that the refusals above were due
    // to the resources and not to a module that failed to load.
    CHECK(Draw(L"<bmp iddll=300" + from) == SIZE{4, 2});
    CHECK(canvas.Count(kBlue) == 8);
    CHECK(Draw(L"<icon iddll=600 width=16 height=16" + from) == SIZE{16, 16});
    CHECK(canvas.Count(kCyan) == 16 * 16);
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: icons are loaded at the size asked for, and a shadow takes room") {
    const std::wstring icon = L"<icon iddll=203 srcdll='" + GetUILibResPath() + L"' width=16 height=50%";
    CHECK(Draw(icon + L">") == SIZE{16, 16});
    CHECK(canvas.Count(kWhite, area) < 200);
    // The shadow adds 4 pixels each way, 16 + 4 = 20, although no link is hot: its room is part of
    // the layout from the start.
    CHECK(Measure(icon + L" hotstyle=s>") == SIZE{20, 20});

    const UniqueIcon given{::ImageList_GetIcon(images.get(), 1, ILD_NORMAL)};
    Draw(L"<icon handle=" + Number(given.get()) + L">");
    CHECK(canvas.BoundsOf(kGreen) == RECT{0, 0, 10, 10});
}

TEST_CASE_FIXTURE(MarkupFixture,
                  "markup: an image in the hot link takes its hot style, an alpha strip its middle cell") {
    const UniqueBitmap strip = MakeStrip({10, 10}, {kBlack, kBlue}, 128);
    Draw(L"<a msg=m><ilst style=d hotstyle=''><bmp style=a cx=10 handle=" + Number(strip.get()) +
         L"></a><ilst style=d hotstyle=g>");
    CHECK(canvas.At(5, 5) == RGB(191, 0, 0));
    // Black at alpha 128 over white leaves 255 - 128 = 127 in each channel.
    CHECK(canvas.At(15, 5) == RGB(127, 127, 127));

    const POINT onLink{5, 5};
    drawer.OnSetCursor(&onLink);
    Repaint();
    CHECK(canvas.At(5, 5) == kRed);
    CHECK(canvas.At(15, 5) == RGB(127, 127, 254));
    // This image has a hot style too, but it stands outside the link and so keeps style d.
    CHECK(canvas.At(25, 5) == RGB(191, 0, 0));
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: the host switches an image by its object id") {
    HostWindow host;
    drawer.SetRedrawNotify(host, WM_APP, 0);
    const std::wstring markup = L"<ilst index=99999 objid=7>";
    Draw(markup);
    CHECK(drawer.GetImageIndex(7) == 0);

    // No object 8 has been drawn, so the call changes nothing and sends no message, and the getter
    // answers with the constant instead of an index.
    drawer.SetImageIndex(8, 1);
    CHECK(drawer.GetImageIndex(8) == ZOR_HTML_INDEX_BY_OBJECT);
    CHECK(host.Take(WM_APP).empty());
    CHECK(drawer.SetImageIndex(7, 2) == 2);
    CHECK(host.Take(WM_APP).size() == 1);
    Draw(markup);
    CHECK(canvas.At(5, 5) == kBlue);

    drawer.Reset();
    CHECK(drawer.GetImageIndex(7) == ZOR_HTML_INDEX_BY_OBJECT);
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: animations advance on the timer until the next measure") {
    const wchar_t* markup = L"<ilst index=1 speed=2>";
    Draw(markup);
    SIZE size{};
    // At speed 2 the image changes on every second tick, so OnTimer answers false, then true. From
    // index 1 the frames run 2, 0, 1, 2, wrapping after the third image.
    for (const COLORREF frame : {kBlue, kRed, kGreen, kBlue}) {
        CHECK_FALSE(drawer.OnTimer());
        CHECK(drawer.OnTimer());
        drawer.MeasureIfChanged(canvas, markup, &size);
        Repaint();
        CHECK(canvas.At(5, 5) == frame);
    }
    // A new width forces a fresh measure, which puts the animation back to index 1, green, from
    // the blue it had reached.
    drawer.SetMaxWidth(50);
    drawer.MeasureIfChanged(canvas, markup, &size);
    Repaint();
    CHECK(canvas.At(5, 5) == kGreen);

    // The list is looked up when painting, so an image measured without one still appears in full,
    // 10 * 10 pixels, once a list is set.
    drawer.SetImageList(nullptr);
    Measure(L"<top>x<ilst index=2 speed=1>");
    drawer.SetImageList(images.get());
    Repaint();
    CHECK(canvas.Count(kBlue) == 100);
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: copies keep the image list and the module alive, and the host's list wins") {
    const UniqueBitmap strip = MakeStrip({4, 4}, {kMagenta, kYellow});
    {
        CZorUIHtmlDrawer original;
        original.SetImageList(strip.get(), 4, 4, 2, kMagenta);
        // Loading without flags makes this an ordinary module that GetModuleHandleW can find while
        // it is held; the last check relies on that.
        original.LoadResourceModule(kPicturesModule, 0);
        drawer = CZorUIHtmlDrawer{original};
        original.Reset();
        CHECK(original.GetImageList() == nullptr);
    }
    CHECK(Canvas{strip.get()}.At(0, 0) == kMagenta);
    // Two 4 by 4 cells and the module's 4 by 2 bitmap make 12 by 4. The first cell is all mask
    // colour, so painting starts at x = 4.
    CHECK(Draw(L"<ilst><ilst index=1><bmp iddll=300>") == SIZE{12, 4});
    CHECK(canvas.BoundsOfAllBut(kWhite).left == 4);

    drawer.SetImageList(images.get());
    // Though set later, the list from the resource gives way to the host's and comes into use once
    // that is taken away.
    drawer.SetImageList(300, 2, 2, 2, kMagenta);
    CHECK(Measure(L"<ilst>") == SIZE{10, 10});
    drawer.SetImageList(nullptr);
    CHECK(Measure(L"<ilst>") == SIZE{2, 2});

    drawer.SetResourceModule(nullptr);
    CHECK(::GetModuleHandleW(kPicturesModule) == nullptr);
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: a corrupt picture file takes no room, as a missing one, beside sound ones") {
    const TempFolder folder;
    folder.Write(L"blue.bmp", RleBitmapFileOf({4, 2}, kBlue, kBlue));
    folder.Write(L"green.ico", IconFileOf(16, kGreen));
    folder.Write(L"shared.ico", ManyEntriesSharingOnePng(kGreen));
    // One file serves as table background, bitmap, strip and icon inside a link. The sound
    // blue.bmp follows outside it, to show that drawing carries on.
    const auto markupOf = [&](const std::wstring& name) {
        const std::wstring file = folder / name;
        return L"<a msg=m><table background='file:" + file + L"'><tr><td width=40 height=10></td></tr></table>" +
               L"<bmp file='" + file + L"'><ilst file='" + file + L"' cx=2><icon file='" + file +
               L"' width=16 height=16>x</a><bmp file='" + (folder / L"blue.bmp") + L"'>";
    };
    // As a rich static text shows it, with the mouse on the link.
    const auto hovered = [](const std::wstring& markup) {
        HostWindow host;
        host.Answer(WM_CTLCOLORSTATIC, ToParam(StockBrush(WHITE_BRUSH)));
        CZorUIRichStatic text;
        text.Create(host, {0, 0, 200, 60}, markup.c_str(), kChildWindowStyle);
        MoveMouse(text, {2, 2});
        const Canvas shown = Canvas::OfClient(text);
        const std::span<const Pixel> pixels = shown.Buffer().Pixels();
        return std::vector<Pixel>{pixels.begin(), pixels.end()};
    };

    const std::wstring missing = markupOf(L"missing.bmp");
    Draw(missing);
    CHECK(canvas.Count(kBlue) == 8);
    Draw(markupOf(L"blue.bmp"));
    CHECK(canvas.Count(kBlue, {0, 0, 40, 10}) == 40 * 10);
    // Shows that the comparison can tell a found picture from a missing one; otherwise the loop
    // over corrupt files would prove nothing.
    CHECK_FALSE(LooksAlike(markupOf(L"blue.bmp"), missing));
    for (const wchar_t* name : {L"green.ico", L"shared.ico"}) {
        CAPTURE(Describe(name));
        CHECK(Draw(L"<icon file='" + (folder / name) + L"' width=16 height=16>") == SIZE{16, 16});
        CHECK(canvas.Count(kGreen) == 16 * 16);
    }

    const std::vector<Pixel> missingShown = hovered(missing);
    for (const auto& [what, bytes] : CorruptPictureFiles()) {
        INFO(what);
        folder.Write(L"corrupt", bytes);
        const std::wstring corrupt = markupOf(L"corrupt");
        CHECK(Measure(corrupt) == Measure(missing));
        CHECK(LooksAlike(corrupt, missing));
        CHECK(hovered(corrupt) == missingShown);
    }
}
