/*
 * Checks the DIB class from its memory layout to its drawing. DIBs are made from sizes, bitmaps,
 * files and resources, then drawn onto a canvas whose coloured areas show whether the pixels
 * arrived in the right place. Failed creation has to leave an object that is empty and refuses to
 * draw.
 */
#include "menu_testing.h"

#include "support/picture_files.h"

#include <zorui/menus/dib.h>

#include <climits>

TEST_CASE("a DIB's depth is rounded up, and its block holds header, colour table and rows") {
    // Rows are padded to a multiple of 4 bytes. Nine pixels take 9 bits at depth 1, so 4 bytes; 36
    // bits at depth 4, so 8; 9 bytes at depth 8, so 12; and 27 bytes at depth 24, so 28.
    const struct {
        WORD asked, depth, paletteEntries;
        DWORD rowBytes;
    } cases[] = {{0, 1, 2, 4}, {2, 4, 16, 8}, {5, 8, 256, 12}, {9, 24, 0, 28}, {32, 24, 0, 28}};
    for (const auto& [asked, depth, paletteEntries, rowBytes] : cases) {
        CDib dib;
        REQUIRE(dib.Create(9, 3, asked));
        CHECK(dib.GetBitCount() == depth);
        CHECK(dib.GetPaletteEntries() == paletteEntries);
        CHECK(dib.GetRowBytes() == rowBytes);
        // The header takes 40 bytes and a colour 4. Asking for 5 bits gives depth 8 and 40 + 1024
        // + 36 = 1100 bytes.
        CHECK(dib.GetSize() == 40 + 4 * paletteEntries + 3 * rowBytes);
    }
}

TEST_CASE("a DIB that cannot be made is left empty and draws nothing") {
    // 0x10000 by 0x10000 pixels at one byte each come to 2^32, which wraps to 0 in 32 bits, so the
    // size has to be checked before it is used.
    const std::function<BOOL(CDib&)> failures[] = {
        [](CDib& dib) { return dib.Create(0, 5, 24); },
        [](CDib& dib) { return dib.Create(5, -1, 24); },
        [](CDib& dib) { return dib.Create(0x10000, 0x10000, 8); },
        [](CDib& dib) { return dib.Create(INT_MAX, INT_MAX, 24); },
        [](CDib& dib) { return dib.CreateFromBitmap(nullptr, 24); },
        [](CDib& dib) { return dib.LoadFile(L"missing.bmp"); },
        [](CDib& dib) { return dib.LoadFile(nullptr); },
        [](CDib& dib) { return dib.LoadResource(9999, ::GetModuleHandleW(nullptr)); },
    };
    const Canvas canvas{SIZE{4, 4}};
    for (const auto& fail : failures) {
        CDib dib;
        // Starts from a valid DIB, so a failure must also drop what the object held before.
        dib.Create(2, 2, 24);
        CHECK_FALSE(fail(dib));
        CHECK(dib.IsEmpty());
        CHECK_FALSE(dib.Draw(canvas, 0, 0));
        CHECK_FALSE(dib.StretchRect(canvas, 0, 0, 4, 4));
    }
}

TEST_CASE("a copy of a DIB draws and stretches the bitmap that the original was made from") {
    const UniqueBitmap bitmap = MakeStrip({2, 3}, {kRed, kBlue});
    for (const WORD depth : {4, 8, 24}) {
        CDib original;
        REQUIRE(original.CreateFromBitmap(bitmap.get(), depth));
        const CDib copy = original;
        // Freeing the original first shows that the copy has pixels of its own.
        original.Free();

        const Canvas canvas{SIZE{30, 10}};
        CHECK(copy.Draw(canvas, 1, 1));
        CHECK(canvas.BoundsOf(kRed) == RECT{1, 1, 3, 4});
        // The 4 by 3 picture becomes 20 wide, five times its width, so blue moves from x = 2 to x
        // = 10.
        CHECK(copy.StretchRect(canvas, 0, 0, 20, 8));
        CHECK(canvas.BoundsOf(kBlue) == RECT{10, 0, 20, 8});
    }
}

TEST_CASE("a DIB loads from a file with its pixels") {
    const TempFolder folder;
    MadeUpSkin pictures;
    pictures.AddStrip(ZOR_IDB_BORDER_LEFT, {3, 2}, {kRed, kBlue}).WriteDirectory(folder);

    CDib dib;
    // The skin manager supplies the name under which the picture for this ID was written.
    REQUIRE(dib.LoadFile((folder / GetSkinMgr()->TryGetFileName(ZOR_IDB_BORDER_LEFT)).c_str()));
    CHECK(dib.GetBitCount() == 24);
    const Canvas canvas{SIZE{10, 4}};
    dib.Draw(canvas, 0, 0);
    CHECK(canvas.BoundsOf(kRed) == RECT{0, 0, 3, 2});
    CHECK(canvas.BoundsOf(kBlue) == RECT{3, 0, 6, 2});
}

TEST_CASE("a DIB from a corrupt file stays empty") {
    const TempFolder folder;
    for (const auto& [what, bytes] : CorruptPictureFiles()) {
        // Names the kind of corruption when a check in this pass fails.
        INFO(what);
        folder.Write(L"corrupt.bmp", bytes);
        CDib dib;
        CHECK_FALSE(dib.LoadFile((folder / L"corrupt.bmp").c_str()));
        CHECK(dib.IsEmpty());
    }
}

TEST_CASE("a DIB loads from a resource with 24 bits") {
    CDib dib;
    REQUIRE(dib.LoadResource32(ZOR_IDB_MENU_ARROW, GetUILibResModule()));
    CHECK(dib.GetBitCount() == 24);
    CHECK(dib.GetWidth() > 0);
}
