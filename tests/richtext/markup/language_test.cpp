/*
 * Pins down the markup language itself: how text is split into tags and entities, how styles,
 * colours and lengths are read, and how style sheets and resource modules are applied. Many tests
 * are tables of markup with an expected text, number or simpler markup that must look the same, so
 * a change in the parser shows up as one failing row. The last two push absurd sizes, deep nesting
 * and randomly damaged markup through measuring, drawing and mouse events.
 */
#include "markup_fixture.h"

#include <random>

TEST_CASE_FIXTURE(MarkupFixture, "markup: text is told from tags, and entities are decoded once") {
    // A space in the expected text separates pieces drawn one by one. A doubled < stands for one
    // literal <, entity names are case sensitive, and &amp;lt; is decoded once, to &lt;. A decoded
    // < opens no tag, but &gt; does end a tag that a literal < has opened.
    const struct {
        const wchar_t* markup;
        const wchar_t* pieces;
    } cases[] = {
        {L"a<<b", L"a< b"},
        {L"&lt;b&gt;", L"< b>"},
        {L"a<b", L"a b"},
        {L"a<>b", L"a >b"},
        {L"a<", L"a<"},
        {L"&amp;lt; &LT; &copy;&nbsp;&euro;", L"&lt; &LT; \u00A9 \u20AC"},
        {L"a<unknown x=1>b<br/>c", L"a b c"},
        {L"a\rb", L"ab"},
        {L"a<b&gt;c", L"a c"},
        {L"a<b>b</b>a", L"a b"},
    };
    for (const auto& [markup, pieces] : cases) {
        Draw(markup);
        CHECK(Drawn() == pieces);
    }

    // The tab moves to x = 32 whatever the width of b, so the second line is 32 plus the width of
    // c.
    CHECK(Measure(L"a\nb\tc") == SIZE{32 + TextWidth(L"c"), 2 * LineHeight()});
    drawer.EnableControlChars(FALSE);
    Draw(L"a\nb\tc");
    CHECK(Drawn() == L"abc");

    CHECK(drawer.EncodeEntities(L"<a b='&\">\u2122") == L"&lt;a&nbsp;b=&apos;&amp;&quot;&gt;&trade;");
    // A decoded < comes out doubled because the result is still markup, where a single one would
    // open a tag. The &gt; made from &amp;gt; is not decoded again.
    CHECK(drawer.DecodeEntities(L"&lt;&amp;gt;&bull;") == L"<<&gt;\u2022");
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: escaped text cannot break out of a quoted attribute") {
    const std::wstring hostile = L"\" href=\"evil' href='evil><b>&amp;";
    const POINT onLink{1, 1};
    for (const std::wstring quote : {L"\"", L"'"}) {
        Draw(L"<a msg=safe tips=" + quote + drawer.EncodeEntities(hostile) + quote + L">x</a>");
        CHECK(drawer.GetHref(&onLink) == L"safe");
        // The round trip must return the text exactly, with quotes, brackets and its own &amp;
        // intact.
        CHECK(drawer.GetLinkTips(&onLink) == hostile);
        CHECK(Drawn() == L"x");
    }
    // Around an unquoted value, decoded quotes do act as delimiters, which keeps the two words
    // together.
    Draw(L"<a msg=&quot;two words&quot;>x</a>");
    CHECK(drawer.GetHref(&onLink) == L"two words");
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: tags and font attributes change the style until their scope closes") {
    // The unknown tag z has no effect but to split the text, so that both sides are drawn in the
    // same pieces. It stands where a closing tag is ignored: </i> does not close <b>, and </b>
    // does nothing while <u> is innermost. Nested <u> tags toggle, so two cancel out.
    const struct {
        const wchar_t* markup;
        const wchar_t* sameAs;
    } cases[] = {
        {L"<B>x</B>", L"x"},
        {L"<b>x</i>y", L"<font weight=800>x<z>y"},
        {L"<i>x</em>y", L"<font style=i>x</font>y"},
        {L"<b><u>x</b>y</u>z", L"<b><u>x<z>y</u>z"},
        {L"<u><u>x", L"x"},
        {L"<strike>x", L"<font style='-+s'>x"},
        {L"<font style=biuo><font style='-?b-i-u-o'>x", L"x"},
        {L"<font face size color=Red>x", L"x"},
        {L"<font size=4 color = '#0000ff'>x", L"<font size=14px color=blue>x"},
        {L"<h1>x</h1>", L"<font size=18 weight=bold>x"},
        {L"<span class=CPP-comment>x", L"<font color=green style=i>x"},
        {L"<big>x", L"<font size=16>x"},
        {L"<pre>x", L"<font size=12 bkgnd=#fbedbb>x"},
        {L"<font bkgnd=red><font bkgnd=transparent>x", L"x"},
    };
    for (const auto& [markup, sameAs] : cases) {
        CAPTURE(std::wstring{markup});
        CHECK(LooksAlike(markup, sameAs));
    }
    // Guards the table above: if LooksAlike could not see these styles, its rows would pass for
    // nothing.
    for (const wchar_t* styled : {L"<b>xx", L"<i>xx", L"<u>xx", L"<s>xx", L"<font style=o>xx", L"<code>xx"}) {
        CHECK_FALSE(LooksAlike(styled, L"xx"));
    }
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: colour values") {
    constexpr COLORREF kFallback = RGB(1, 2, 3);
    // COLORREF keeps red in the low byte, so a plain 255 is red and 0xFF00 is green. A leading
    // zero means octal, making 010 equal 8. In #zz1234 the z's count for nothing, leaving red 0x12
    // and green 0x34. Names must be lower case here, so Red falls back.
    const struct {
        const wchar_t* value;
        COLORREF color;
    } cases[] = {
        {L"#ff8000", RGB(255, 128, 0)},
        {L"#f00", kFallback},
        {L"#zz1234", 0x3412},
        {L"255", kRed},
        {L"0xFF00", kGreen},
        {L"010", 8},
        {L"gold", 0x00D7FF},
        {L"Red", kFallback},
        {L"infobackground", ::GetSysColor(COLOR_INFOBK)},
        {L"grey", kFallback},
        {L"", kFallback},
    };
    for (const auto& [value, color] : cases) {
        CHECK(Color{drawer.ParseColor(value, kFallback)} == color);
    }
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: with colours off all ink is the disabled colour and backgrounds go") {
    drawer.EnableColor(FALSE);
    drawer.SetDisabledColor(kCyan);
    CHECK(drawer.GetColor(L"red", 0) == kCyan);
    CHECK(drawer.GetColor(nullptr, 5) == 5);

    Draw(L"<table border=1 bordercolor=red bgcolor=red><tr><td><ilst index=0><hr width=9 color=red>"
         L"<font color=red bkgnd=red style=u>____</font></td></tr></table>");
    CHECK(canvas.Count(kRed) == 0);
    CHECK(canvas.Count(kCyan) > 100);
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: lengths") {
    // The second argument, 16, is what a percentage refers to and what an empty value yields.
    // Physical units assume 96 pixels to the inch and drop the fraction: 10pt is 10 * 96 / 72 =
    // 13.3, hence 13, and 2cm is 75.6, hence 75. Signs are ignored, and overflow stops at INT_MAX.
    const struct {
        const wchar_t* value;
        int pixels;
    } cases[] = {
        {L"", 16},
        {L"150%", 24},
        {L"7px", 7},
        {L"-2", 2},
        {L"+2", 2},
        {L"10pt", 13},
        {L"1in", 96},
        {L"2cm", 75},
        {L"10mm", 37},
        {L"2pc", 32},
        {L"0x10", 16},
        {L"wide", 0},
        {L"2em", 2 * LineHeight()},
        {L"3ex", 3 * LineHeight()},
        {L"99999999999999999999999in", INT_MAX},
    };
    for (const auto& [value, pixels] : cases) {
        CHECK(drawer.GetLengthValue(value, 16) == pixels);
    }
    // With TRUE a small number is an HTML font size, so 4 means 14 pixels, while 8 lies beyond
    // that scale and stays 8.
    CHECK(drawer.GetLengthValue(L"4", 16, TRUE) == 14);
    CHECK(drawer.GetLengthValue(L"8", 16, TRUE) == 8);
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: a style sheet replaces all rules, and single rules can be changed") {
    const std::wstring builtIn = drawer.GetCssText();
    drawer.SetCssText(L"");
    CHECK(Measure(L"<h1>word") == TextSize(L"word", 16));

    drawer.SetCssText(L"BODY{font-size:13px} .a {Background-Color: RED; text-transform:capitalize}\n"
                      L".b{color: red } .c {text-decoration: underline,line-through} .d {font-size:30px");
    Draw(L"<span class=a>hELLO big-world");
    // Capitalising also lowers the remaining letters, and a hyphen does not start a new word.
    CHECK(Drawn() == L"Hello Big-world");
    CHECK(canvas.BoundsOf(kRed) == RectOf(TextSize(L"Hello Big-world")));
    // Class b has a space after its value and class d is never closed; neither changes the text.
    CHECK(LooksAlike(L"<span class=b><span class=d>x", L"x"));
    CHECK(LooksAlike(L"<span class=c>x", L"<u><s>x"));

    // The selector matches .a whatever its case, and the new rule replaces the old one whole, so
    // the red background goes too.
    drawer.SetTextStyle(L".A", L"text-transform:uppercase");
    Draw(L"<span class=a>x");
    CHECK(Drawn() == L"X");
    CHECK(canvas.Count(kRed) == 0);
    drawer.RemoveTextStyle(L".A");
    CHECK(LooksAlike(L"<span class=a>x", L"x"));

    drawer.SetCssText(nullptr);
    CHECK(drawer.GetCssText() == builtIn);
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: a module is read but never run, unless the host loads it to run") {
    // The module leaves its mark in the process environment when its code runs. The variable is
    // cleared first, as an earlier load in the same process could have set it.
    const auto hasRun = [] { return ::GetEnvironmentVariableW(L"MARKUP_PICTURES_RAN", nullptr, 0) != 0; };
    ::SetEnvironmentVariableW(L"MARKUP_PICTURES_RAN", nullptr);

    CHECK(Measure(L"<string iddll=10 srcdll=markup_pictures.dll>") == TextSize(L"from the module"));
    CHECK(Measure(L"<bmp iddll=300 srcdll=markup_pictures.dll>") == SIZE{4, 2});
    CHECK(Measure(L"<string iddll=10><string idres=10 srcdll=missing.dll>") == SIZE{});
    drawer.LoadCssFromResource(11, kPicturesModule);
    CHECK(drawer.GetCssText() == L"h1 {color:lime}");
    drawer.LoadCssFromResource(12, kPicturesModule);
    CHECK(drawer.GetCssText().empty());
    CHECK_FALSE(hasRun());

    drawer.LoadResourceModule(kPicturesModule);
    // The size is now 16 because the style sheets loaded above replaced the built-in rules.
    CHECK(Measure(L"<string iddll=10>") == TextSize(L"from the module", 16));
    CHECK(Measure(L"<bmp iddll=300>") == SIZE{4, 2});
    CHECK_FALSE(hasRun());

    // This must come last: once the module has run, the variable stays set and the checks above
    // could no longer hold.
    drawer.LoadResourceModule(kPicturesModule, 0);
    CHECK(hasRun());
    CHECK(Measure(L"<string iddll=10>") == TextSize(L"from the module", 16));
    CHECK(Measure(L"<string idres=10>") == SIZE{});
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: absurd numbers and depths saturate") {
    drawer.SetMaxWidth(100);
    // Each entry would overflow an int if simply added up: 40 breaks of 2147483647, or 5000 cells
    // spanning 999999 columns, nearly 5 billion. A sum that wrapped could turn negative, so
    // positive sizes are demanded. The 20,000 tables are never closed and so test depth as well.
    for (const std::wstring& markup : {
             Repeated(L"x<br=2147483647>", 40),
             Repeated(L"<t=2147483647>", 40) + L"x",
             Repeated(L"<big>", 200) + L"x",
             Repeated(L"<hr width=2147483647% size=2147483647>", 40),
             Repeated(L"<bmp idres=300 width=2147483647% height=60000>", 40),
             Repeated(L"<table border=99999 cellspacing=99999999999><tr><td height=2147483647>x", 20'000),
             L"<table background=idres:300 cellpadding=2147483647><tr>" + Repeated(L"<td colspan=999999></td>", 5000),
         }) {
        const SIZE size = Draw(markup);
        CHECK(size.cx > 0);
        CHECK(size.cy > 0);
    }
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: mutated markup measures alike twice and leaves the DC as it was") {
    const std::wstring seed =
        L"<center><h2>Title &amp; more</h2></center><justify>some words, that wrap \U0001F600 again<t=2>"
        L"<a msg='m' tips=\"t&quot;\">link <ilst index=1 speed=2 style=s></a></justify><hr width=50% size=3><br=2>"
        L"<table border=2 borderstyle=double bgeffect=3><tr><td rowspan=2 width=40 valign=middle>a b c d</td>"
        L"<td colspan=2><table><tr><td><sub>x</sub></td></tr></table></td></tr><tr><td><ilst idres=300 cx=2></td></tr>"
        L"</table><font size=5 style=bo>end<bmp idres=300 style=a cx=1>";
    constexpr std::wstring_view kSyntax = L"<>/='\" &;%-0199\n";

    HostWindow host;
    drawer.SetOwnerWnd(host);
    drawer.EnableSelection(TRUE);
    const HGDIOBJ font = ::GetCurrentObject(canvas, OBJ_FONT);
    ::SetTextColor(canvas, kYellow);

    // The fixed seed and plain remainders give the same 300 markups on every run, so a failure can
    // be repeated.
    std::minstd_rand random{6};
    for (int round = 0; round < 300; ++round) {
        std::wstring markup = seed;
        for (int edit = 0; edit < 8; ++edit) {
            const std::size_t at = random() % markup.size();
            // At most 11 characters go per edit, 88 in eight edits, which is less than the seed
            // holds, so the remainder by size never divides by zero.
            const std::size_t length = random() % 12;
            const std::wstring inserts[] = {
                L"", {kSyntax[random() % kSyntax.size()]}, seed.substr(random() % seed.size(), 30)};
            markup.replace(at, length, inserts[random() % 3]);
        }
        CAPTURE(markup);
        // Widths run from -10 to 189, so zero and negative ones are tried too.
        drawer.SetMaxWidth(static_cast<int>(random() % 200) - 10);
        const SIZE size = Measure(markup);
        REQUIRE(Draw(markup, static_cast<int>(random() % 200)) == size);

        const POINT from{static_cast<int>(random() % 200), static_cast<int>(random() % 100)};
        const POINT to{static_cast<int>(random() % 200), static_cast<int>(random() % 100)};
        // Events go to whatever layout the damaged markup produced, and their points may miss all
        // of it.
        drawer.OnSetCursor(&from);
        drawer.OnLButtonDown(&from);
        drawer.OnMouseMove(&to);
        drawer.OnLButtonUp(&to);
        drawer.OnTimer();
        Repaint();
    }
    // After all rounds the DC must hold what it held before the first, including the yellow set
    // above.
    CHECK(::GetCurrentObject(canvas, OBJ_FONT) == font);
    CHECK(::GetTextColor(canvas) == kYellow);
    CHECK(::GetBkMode(canvas) == OPAQUE);
}
