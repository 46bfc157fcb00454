// The PostScript picture: a golden file, the lines each setting gives, the
// escaping of texts, and Ghostscript's view of what is written (no error,
// ink inside the bounding box, the labels as text, nodes where the screen
// has them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw/draw.h"
#include "files/files.h"
#include "shell/shell.h"
#include "support/netbuild.h"
#include "support/readers.h"
#include "support/session.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

// Builds small networks from one-line descriptions, turns them into PostScript with ps_text under
// a fixed date, and checks the result as text and as Ghostscript reads, prints or rasterises it.
// Tables of cases drive the tests of settings, escaping and fit. The settings are globals, so the
// loops that change them for each case reset the program state first, then apply the settings,
// then build the network. The last test goes the other way: it groups the rendered ink into blobs
// and fits their centres against the screen coordinates.
constexpr const char* fixed_date = "Thu Jan  1 00:00:00 1970";

class save_ps_test : public net_test {
  protected:
    // g's picture written to a scratch file; its path.
    std::string picture(graph* g, const std::string& name) {
        // The picture is rendered afresh here, so it matches a text the test already holds only
        // while the graph and the settings stay the same. A second picture under the same name
        // replaces the first.
        const std::string p = dir_.path(name.c_str());
        write_file(p, ps_text(g, fixed_date));
        return p;
    }
    temp_dir dir_{"vexlo_ps"};
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    // An empty line in the middle is kept, but a final newline adds no empty line at the end:
    // "a\n\nb" gives "a", "" and "b", while "a\n" gives just "a".
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

bool has_line(const std::string& text, const std::string& line) {
    // Whole lines are compared, so an absent entry such as showpage is not tripped by a longer
    // line that merely contains the word.
    const std::vector<std::string> lines = lines_of(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(save_ps_test, a_tiny_network_byte_for_byte) {
    // The curve from b to a and the two field values bring control points and node types into the
    // golden file as well as plain lines. The fixed date is what makes a comparison of every byte
    // repeatable.
    graph* g = net("fields=f; a b; a.f=x b.f=y; a@100,100 b@300,200; a>b:2 b>a~.2,.1,.8,.9");
    const std::string golden = read_file(std::string(VEXLO_SOURCE_DIR) + "/tests/files/golden/tiny.ps");
    EXPECT_EQ(ps_text(g, fixed_date), golden);
    EXPECT_TRUE(ghostscript_clean(picture(g, "tiny.ps")));
}

struct setting_case {
    const char* what;
    const char* net;
    // A plain function pointer, so a case's lambda can capture nothing and works on the global
    // settings alone.
    void (*settings)();
    std::vector<std::string> present;    // whole lines the file holds
    std::vector<std::string> absent;     // whole lines it does not
    void (*adjust)(graph* g) = nullptr;  // what the description can't say
};

// Expected numbers follow from the coordinates. In the defaults, a@10,10 and b@50,60 span 40 by
// 50; x is written as it is and y is turned over from the lowest node, so a gets 60 - 10 = 50 and
// b gets 0. Landscape maps y to 612 - y across the page, so 72 to 432 becomes 540 to 180. Control
// points are fractions of the span: from a@10,20 to b@110,220, .25,.5 gives x 10 + 25 = 35 and y
// 200 - 100 = 100.
const setting_case setting_cases[] = {
    {"defaults",
     "a b; a@10,10 b@50,60; a>b",
     [] {},
     {"%!PS-Adobe-3.0", "%%BoundingBox: 72 72 432 432", "/vxwidth 360 def", "/vxheight 360 def",
      "/vxleft 72 def", "/vxbottom 72 def", "/vxdotitle false def", "/vxdofilename false def", "showpage",
      "/vxtx 10 (a) stringwidth pop sub def",
      "/vxscalex vxwidth 40 (a) stringwidth pop add (b) stringwidth pop add div def",
      "/vxscaley vxheight 50 vxfontsize 4 mul add div def", "/n_1 { 10  50 (a) /type0_vxn} def",
      "/n_2 { 50   0 (b) /type0_vxn} def", "n_1 n_2 1 vxline"},
     {"90 rotate 0 -612 translate"}},
    {"left 1.5", "a", [] { left = 1.5f; }, {"%%BoundingBox: 108 72 468 432", "/vxleft 108 def"}, {}},
    {"encapsulated", "a", [] { encapsulated = 1; }, {"%!PS-Adobe-3.0 EPSF-3.0"}, {"showpage"}},
    {"landscape",
     "a",
     [] { landscape = 1; },
     {"%%BoundingBox: 180 72 540 432", "90 rotate 0 -612 translate"},
     {}},
    {"no fields", "a", [] {}, {"type /type0_vxn eq {0 /Shapeless} if % (No types)"}, {}},
    {"values and colours",
     "fields=f; a b c; a.f=x b.f=y c.f=z",
     [] { colour = 1; },
     {"type /type0_vxn eq {1 /Shapeless} if % (x)", "type /type1_vxn eq {4 /Box} if % (y)",
      "type /type2_vxn eq {2 /Ellipse} if % (z)", "  [0.600000 0.600000 1.000000]", " [0.0 0.0 0.0]",
      " shape /Box eq {Boxshow} if"},
     {"type /type3_vxn eq {0 /Diamond} if % (No types)"}},
    {"a value index beyond the field's values",
     "fields=f; a; a.f=x",
     [] {},
     {"/n_1 {  0   0 (a) /type0_vxn} def"},
     {},
     [](graph* g) { g->nodes->type[0] = 5; }},
    {"hidden nodes",
     "a b c d e; !b !c !d; a>b a>e b>e",
     [] {},
     {"/n_1 {  0   0 (a) /type0_vxn} def", "/n_5 {  0   0 (e) /type0_vxn} def", "n_1 n_5 1 vxline",
      "n_5 nodeshow"},
     {"n_1 n_2 1 vxline", "n_2 n_5 1 vxline", "n_2 nodeshow"}},
    {"title and file name",
     "a",
     [] {
         // Both texts hold a backslash, the file name through the "dir\\net" that the test gives
         // each graph, and both must come out with forward slashes.
         dotitle = 1;
         dofilename = 1;
         set_text_buffer(titlespace, "C:\\TEMP\\X");
     },
     {"/vxtitle (C:/TEMP/X) def", "/vxdotitle true def", "/vxfilename (dir/net) def",
      "/vxdofilename true def"},
     {}},
    {"dotted lines",
     "a b; a@0,0 b@100,0; a>b:3 b>a:2",
     [] { dotted = 1; },
     {"[2] 0 setdash", "n_1 n_2 1 vxline", "[] 0 setdash", "n_2 n_1 3 vxline"},
     {}},
    {"dotted strengths beyond the tables",
     "a b; a@0,0 b@100,0; a>b:20 b>a:-3",
     [] { dotted = 1; },
     {"[4] 0 setdash", "n_1 n_2 3 vxline", "[2] 0 setdash", "n_2 n_1 1 vxline"},
     {}},
    {"lines coloured by strength",
     "a b; a@0,0 b@100,0; a>b:7",
     [] {
         // With coloured lines the number before vxline is the strength itself, 7; the dotted case
         // without colour expects 1 there for strength 3.
         colour = 1;
         linecolour = 1;
         dotted = 1;
     },
     {"/vxlinecolour true def", "/vxlinecols [ 1 4 2 9 7 6 5 3 10 14 ] def", "[4] 0 setdash",
      "n_1 n_2 7 vxline"},
     {}},
    {"coloured lines need colour", "a b; a>b:7", [] { linecolour = 1; }, {"/vxlinecolour false def"}, {}},
    {"names as numbers",
     "Anna Bert; Anna@0,0 Bert@9,9",
     [] {
         // The label becomes the number, yet vxtx is still measured with the whole name, Anna.
         screen_names = 1;
         shownames = 1;
     },
     {"/n_1 {  0   9 (1) /type0_vxn} def", "/n_2 {  9   0 (2) /type0_vxn} def",
      "/vxtx 0 (Anna) stringwidth pop sub def"},
     {}},
    {"names as initials",
     "Anna; Anna@0,0",
     [] {
         screen_names = 1;
         shownames = 2;
     },
     {"/n_1 {  0   0 (A) /type0_vxn} def"},
     {}},
    {"whole names unless as on screen",
     "Anna; Anna@0,0",
     [] {
         // With screen_names off, shownames must have no effect: the same value 2 gives the
         // initial A in the case before.
         screen_names = 0;
         shownames = 2;
     },
     {"/n_1 {  0   0 (Anna) /type0_vxn} def"},
     {}},
    {"a curve's control points",
     "a b; a@10,20 b@110,220; a>b~.25,.5,-.5,1.5",
     [] {},
     {"n_1 n_2 1 35 100 -40 -100 vxcurve"},
     {}},
    {"empty extreme names are measured as M",
     "a b; a@5,5 b@5,5; a>b",
     [] {},
     {"/vxscalex vxwidth 0 (M) stringwidth pop add (M) stringwidth pop add div def"},
     {},
     [](graph* g) {
         // The names are emptied after the network is built. Both nodes stand at 5,5, so the span
         // is 0, and two empty names would add nothing to it: without the M the scale would divide
         // by zero and Ghostscript would stop with an error.
         g->nodes->name.clear();
         g->nodes->next->name.clear();
     }},
    {"comments keep to their line",
     "fields=f; a; a.f=x",
     [] {},
     {"type /type0_vxn eq {0 /Shapeless} if % (a?b?)"},
     {},
     [](graph* g) { *g->types[0][0] = "a\nb\r"; }},
};

TEST_F(save_ps_test, settings_give_their_lines) {
    for (const setting_case& c : setting_cases) {
        SCOPED_TRACE(c.what);
        // The settings outlive a case, so colour or dotted left on by one would change the lines
        // of the next. The reset has to come before the case's own settings, or it would undo
        // them.
        reset_program_state();
        c.settings();
        graph* g = net(c.net);
        g->name = "dir\\net";
        // This runs on the finished graph, just before the text is made, because it alters nodes
        // and values that net has already set up.
        if (c.adjust) c.adjust(g);
        const std::string text = ps_text(g, fixed_date);
        for (const std::string& line : c.present) EXPECT_TRUE(has_line(text, line)) << line;
        for (const std::string& line : c.absent) EXPECT_FALSE(has_line(text, line)) << line;
        EXPECT_TRUE(ghostscript_clean(picture(g, "settings.ps")));
    }
}

TEST_F(save_ps_test, the_date_is_fixed_by_source_date_epoch) {
    ::setenv("SOURCE_DATE_EPOCH", "1000000000", 1);
    // The expected text is that many seconds after the epoch in UTC, so the time zone of the
    // machine must not enter into it.
    EXPECT_EQ(picture_date(), "Sun Sep  9 01:46:40 2001");
    ::setenv("SOURCE_DATE_EPOCH", "soon", 1);
    // A value that is not a number counts as if the variable were not set.
    EXPECT_EQ(picture_date(), config_date());
    ::unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(picture_date(), config_date());
}

struct escape_case {
    const char* label;    // the node's name
    const char* written;  // inside the parentheses
};

// Parentheses and the backslash get a backslash before them, and bytes outside printable ASCII
// become a backslash and three octal digits: 0xE9 is 351, 0x1F is 037. Three digits are needed
// because a shorter escape would swallow a digit that follows it. The percent sign and quotes stay
// as they are, having no special meaning inside a PostScript string.
const escape_case escape_cases[] = {
    {"a(b", "a\\(b"},
    {")", "\\)"},
    {"\\", "\\\\"},
    {") show (x", "\\) show \\(x"},
    {"%", "%"},
    {"it's `q`", "it's `q`"},
    {"caf\xe9", "caf\\351"},
    {"\x01x\x1fy\x7f", "\\001x\\037y\\177"},
};

// Latin-1 bytes as UTF-8, as Ghostscript's text output gives them.
std::string utf8(const std::string& latin1) {
    std::string out;
    for (const char ch : latin1) {
        // Where char is signed, 0xE9 is a negative number and would pass the test below as ASCII;
        // the cast prevents that.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // Two bytes are enough for all of Latin-1: 0xE9 gives 0xC0 | 3 = 0xC3 and then 0x80 |
            // 0x29 = 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

TEST_F(save_ps_test, every_text_stays_one_string) {
    graph* g = net("");
    int y = 0;
    for (const escape_case& c : escape_cases) {
        // The nodes are made by hand so that each name goes in byte for byte. They share one x and
        // stand 50 apart in y, which puts the labels below one another on the page.
        node* n = newnode();
        n->name = c.label;
        n->x = 300;
        n->y = y;
        y += 50;
        append_node(g, n);
    }
    dotitle = 1;
    dofilename = 1;
    set_text_buffer(titlespace, "C:\\TEMP\\X");
    g->name = "(net)";
    const std::string text = ps_text(g, fixed_date);
    // The search takes in the closing parenthesis and what follows it, so it proves where the
    // string ends. Unescaped, the label ") show (x" would close its string at once and leave show
    // to be run as an operator.
    for (const escape_case& c : escape_cases)
        EXPECT_NE(text.find(std::string("(") + c.written + ") /type0_vxn} def"), std::string::npos)
            << c.written;
    EXPECT_TRUE(has_line(text, "/vxfilename (\\(net\\)) def"));

    EXPECT_STREQ(titlespace, "C:\\TEMP\\X");  // the stored title keeps its backslashes

    const std::string p = picture(g, "escaped.ps");
    ASSERT_TRUE(ghostscript_clean(p));
    // The texts of the page: the title, the labels and the file name, each
    // whole (a wide gap parts two texts that share a line).
    std::vector<std::string> seen;
    for (std::string line : lines_of(ghostscript_text(p))) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (std::size_t at = 0; at < line.size();) {
            const std::size_t start = line.find_first_not_of(' ', at);
            if (start == std::string::npos) break;
            // Three blanks end a text, while the single blanks inside ") show (x" do not. For "abc
            // de" the first pass takes 0 to 3, and the next starts at 7, as the blanks at the new
            // position are skipped. Each pass moves on, since the character at start is never a
            // blank.
            std::size_t end = line.find("   ", start);
            if (end == std::string::npos) end = line.size();
            std::string text = line.substr(start, end - start);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            seen.push_back(text);
            at = end;
        }
    }
    // The title is expected with forward slashes, as it is printed, and the file name without the
    // backslashes that only the PostScript source carries.
    std::vector<std::string> expected = {"C:/TEMP/X", "(net)"};
    for (const escape_case& c : escape_cases) expected.push_back(utf8(c.label));
    // Sorting both lists leaves the order on the page out of the comparison, but a text that is
    // missing, split or printed twice still makes them differ.
    std::sort(seen.begin(), seen.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected);
}

// Networks whose marks reach beyond the Part's margins: outer shapes, loops,
// curve bulges, long names and texts; each must stay inside the bounding box.
struct fit_case {
    const char* name;
    const char* net;
    void (*settings)();
};

// Coordinates 0 and 632 across, 0 and 451 down, put nodes on the edges of the area, where shapes
// and names have least room. The curves go much further: from a@10,10 to b@600,30 the span in y is
// 20, so a fraction of -10 puts the control points at 10 - 200 = -190, far above both nodes.
const fit_case fit_cases[] = {
    {"wide spread", "a b c d; a@0,0 b@632,0 c@0,451 d@632,451; a>b c>d a>d", [] {}},
    {"diamonds",
     "fields=f; a b c d; a.f=0 a.f=1 a.f=2 a.f=3 b.f=3 c.f=3 d.f=3; a@0,0 b@632,0 c@0,451 d@632,451; a>b c>d",
     [] {}},
    {"shapes at the edges",
     "fields=f; a b c d; a.f=0 b.f=1 c.f=2 d.f=3; a@0,0 b@632,0 c@0,451 d@632,451; a>b c>d a>d d>a",
     [] { arrows = 1; }},
    {"long names",
     "fields=f; Averyveryverylongnameforanodethatgoesonandonandonandonandonandonandonxyzxyzx b c d; "
     "Averyveryverylongnameforanodethatgoesonandonandonandonandonandonandonxyzxyzx.f=0 b.f=1 c.f=2 d.f=3; "
     "Averyveryverylongnameforanodethatgoesonandonandonandonandonandonandonxyzxyzx@0,200 "
     "b@632,0 c@316,451 d@600,451",
     [] {}},
    {"loops", "fields=f; a b c; a.f=0 b.f=1 c.f=2; a@10,0 b@600,0 c@300,451; a>a b>b c>c a>b", [] {}},
    {"curves", "a b c; a@10,10 b@600,30 c@300,440; a>b~.2,-10,.8,-10 b>c~2,.5,2,.5 c>a~-1,1,-1,1", [] {}},
    {"title and file name", "a b; a@0,0 b@632,451; a>b",
     [] {
         dotitle = 1;
         dofilename = 1;
         // The text is longer than the rectangle is wide and ends in letters that hang below the
         // baseline, so it tries the box sideways and downwards.
         set_text_buffer(
             titlespace,
             "A title of some length that runs well beyond the width of the page rectangle, gjpqy");
     }},
    {"landscape",
     "fields=f; a b c d; a.f=0 b.f=1 c.f=2 d.f=3; a@0,0 b@632,0 c@0,451 d@632,451; a>b~.5,-1,.5,-1",
     [] {
         landscape = 1;
         dotitle = 1;
         dofilename = 1;
         set_text_buffer(titlespace, "Landscape");
     }},
    {"big font in a small rectangle", "fields=f; a b; a.f=box b.f=diamond; a@0,0 b@632,451; a>b",
     [] {
         // Index 1 is the second value met, b's "diamond"; the word itself chooses no shape.
         node_shape[1] = shape_diamond;
         fontsize = 60;
         width = 1.0f;
         height = 0.5f;
         dotitle = 1;
         set_text_buffer(titlespace, "Title");
     }},
    {"fat lines", "a b c; a@0,0 b@632,0 c@0,451; a>b:9 a>c:-40 b>c~.5,2,.5,2", [] { linewidth = 3; }},
    {"coloured", "fields=f; a b c; a.f=0 b.f=1 c.f=2; a@0,0 b@632,0 c@0,451; a>b:3 b>c:12 c>a",
     [] {
         // Strength 12 lies beyond the ten entries of the line colour table seen in the settings
         // cases.
         colour = 1;
         linecolour = 1;
     }},
    {"one column", "fields=f; a b; a.f=box b.f=box; a@300,0 b@300,400; a>b", [] {}},
    {"one node", "a; a@300,200", [] {}},
};

TEST_F(save_ps_test, ink_stays_inside_the_bounding_box) {
    for (const fit_case& c : fit_cases) {
        SCOPED_TRACE(c.name);
        reset_program_state();
        c.settings();
        graph* g = net(c.net);
        g->name = "netname_gjy";
        EXPECT_TRUE(ghostscript_clean(picture(g, "fit.ps")));
    }
}

// The mapping a picture ends with, as Ghostscript computes it: the scales after
// the fit, the Part's scales from the same names, and the mark scale.
struct mapping {
    double scalex, scaley, partx, party, mark;
};

mapping mapping_of(const std::string& path, const std::string& left_name, const std::string& right_name,
                   int dx, int dy) {
    // Ghostscript runs this after the picture, in the same interpreter, so the names the file
    // defined and its font are still there. Each = prints one number. The Part's scales are worked
    // out again from dx, dy and the two names, which must therefore be the network's real spans
    // and its leftmost and rightmost nodes. The names go in unescaped, so they must hold no
    // parenthesis or backslash.
    const std::string query = "vxscalex = vxscaley = vxwidth " + std::to_string(dx) + " (" + left_name +
                              ") stringwidth pop add (" + right_name +
                              ") stringwidth pop add div = vxheight " + std::to_string(dy) +
                              " vxfontsize 4 mul add div = vxmark =";
    const run_result r =
        run_program({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dNODISPLAY", path, "-c", query});
    EXPECT_EQ(r.status, 0) << r.err;
    // The fields start at zero, so if Ghostscript prints fewer than five numbers the mark stays 0
    // and the callers' check for 1 fails.
    mapping m{};
    std::sscanf(r.out.c_str(), "%lf %lf %lf %lf %lf", &m.scalex, &m.scaley, &m.partx, &m.party, &m.mark);
    return m;
}

TEST_F(save_ps_test, a_picture_that_fits_keeps_the_mapping_and_one_that_does_not_is_narrowed) {
    // Names wider than their shapes' reach past the margin: all fits as placed.
    graph* fits = net("Abcdefghij Klmnopqrst; Abcdefghij@100,100 Klmnopqrst@300,300");
    const mapping kept = mapping_of(picture(fits, "fits.ps"), "Abcdefghij", "Klmnopqrst", 200, 200);
    // Equality can be exact here: if the fit leaves the scale alone, both numbers come from the
    // same formula and are printed the same way.
    EXPECT_DOUBLE_EQ(kept.scalex, kept.partx);
    EXPECT_DOUBLE_EQ(kept.scaley, kept.party);
    EXPECT_EQ(kept.mark, 1);
    // Short names at the edges of the area: the shapes would cross, so the scale is lowered.
    graph* wide = net("a b; a@0,0 b@632,451");
    const mapping narrowed = mapping_of(picture(wide, "wide.ps"), "a", "b", 632, 451);
    EXPECT_LT(narrowed.scalex, narrowed.partx);
    // The lower bound keeps the narrowing modest: shapes that cross the edge by a little must not
    // cost a tenth of the scale.
    EXPECT_GT(narrowed.scalex, narrowed.partx * 0.9);
    EXPECT_EQ(narrowed.mark, 1);  // the marks keep their print size
}

// Groups of dark pixels: connected runs, merged while their boxes overlap (a label inside its outline).
struct blob {
    // Both ends are inclusive, so a single pixel has x0 equal to x1.
    int x0, y0, x1, y1;
};

std::vector<blob> blobs(const std::vector<std::uint8_t>& rgb, unsigned w, unsigned h) {
    std::vector<int> mark(static_cast<std::size_t>(w) * h, 0);
    std::vector<blob> found;
    const auto dark = [&](unsigned x, unsigned y) {
        const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
        // One channel below 128 is enough, so a pure red or blue mark counts as ink, while the
        // pale grey of smoothed edges does not.
        return rgb[i] < 128 || rgb[i + 1] < 128 || rgb[i + 2] < 128;
    };
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) {
            if (!dark(x, y) || mark[y * w + x]) continue;
            blob b{static_cast<int>(x), static_cast<int>(y), static_cast<int>(x), static_cast<int>(y)};
            std::vector<std::pair<unsigned, unsigned>> todo = {{x, y}};
            // A pixel is marked when it is put on the list, not when it is taken off, so it never
            // enters twice. The list stands in for recursion, which could run out of stack on a
            // large filled area.
            mark[y * w + x] = 1;
            while (!todo.empty()) {
                const auto [px, py] = todo.back();
                todo.pop_back();
                b = {std::min(b.x0, static_cast<int>(px)), std::min(b.y0, static_cast<int>(py)),
                     std::max(b.x1, static_cast<int>(px)), std::max(b.y1, static_cast<int>(py))};
                // Diagonal neighbours count too, so a thin slanting outline stays one group.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        // Signed arithmetic lets a step left of column 0 give -1, which the test
                        // below rejects; unsigned, it would wrap round to a huge number.
                        const long nx = static_cast<long>(px) + dx, ny = static_cast<long>(py) + dy;
                        if (nx < 0 || ny < 0 || nx >= static_cast<long>(w) || ny >= static_cast<long>(h))
                            continue;
                        const auto ux = static_cast<unsigned>(nx), uy = static_cast<unsigned>(ny);
                        if (dark(ux, uy) && !mark[uy * w + ux]) {
                            mark[uy * w + ux] = 1;
                            todo.push_back({ux, uy});
                        }
                    }
            }
            found.push_back(b);
        }
    // The search starts again after each merge, because the grown box may now overlap one that was
    // passed over before. It ends because every merge removes a blob.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < found.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < found.size() && !merged; ++j) {
                const blob& a = found[i];
                const blob& b = found[j];
                if (a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1) {
                    found[i] = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1),
                                std::max(a.y1, b.y1)};
                    // The references a and b are not to be used after this: the erase moves the
                    // later blobs down. Setting merged ends both loops at once.
                    found.erase(found.begin() + static_cast<long>(j));
                    merged = true;
                }
            }
    }
    return found;
}

// The largest distance of the points from the best straight line through them.
double affine_misfit(const std::vector<double>& from, const std::vector<double>& to, double* slope) {
    // Least squares, with the misfit measured along the second axis, in the units of "to". For 0,
    // 1, 2 against 1, 3, 5 the sums are 3, 9, 5 and 13, so the slope is (39 - 27) / (15 - 9) = 2,
    // the offset 1 and the misfit 0. At least two different values are needed in "from", or the
    // slope divides by zero.
    const double n = static_cast<double>(from.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < from.size(); ++i) {
        sx += from[i];
        sy += to[i];
        sxx += from[i] * from[i];
        sxy += from[i] * to[i];
    }
    *slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double offset = (sy - *slope * sx) / n;
    double worst = 0;
    for (std::size_t i = 0; i < from.size(); ++i)
        worst = std::max(worst, std::fabs(*slope * from[i] + offset - to[i]));
    return worst;
}

TEST_F(save_ps_test, nodes_stand_where_the_screen_has_them) {
    // Boxes, ellipses and diamonds at distinct columns, wide names at the edges, no lines.
    node_shape[0] = shape_box;
    // The words box, ellipse and diamond in the description are only field values; each is drawn
    // by its index, in the order the values are first met, so these lines make the shapes agree
    // with them.
    node_shape[1] = shape_ellipse;
    node_shape[2] = shape_diamond;
    graph* g = net(
        "fields=f; Leftmost b c d e f Rightmost; Leftmost.f=box b.f=ellipse c.f=diamond d.f=box e.f=ellipse "
        "f.f=diamond Rightmost.f=diamond; "
        "Leftmost@3,200 b@90,20 c@200,440 d@310,100 e@420,300 f@520,5 Rightmost@629,250");
    const std::string p = picture(g, "places.ps");
    ASSERT_TRUE(ghostscript_clean(p));
    unsigned w = 0, h = 0;
    const std::vector<std::uint8_t> rgb = ghostscript_pixels(p, &w, &h);
    ASSERT_FALSE(rgb.empty());
    std::vector<blob> found = blobs(rgb, w, h);
    // One blob per node, which holds only because no lines join the outlines. The loop below
    // indexes the blobs by node, so a wrong count has to stop the test here.
    ASSERT_EQ(found.size(), 7u);
    // The nodes are listed by rising x, from 3 to 629, so sorting the blobs by centre pairs each
    // with its node. Comparing x0 + x1 compares twice the centre.
    std::sort(found.begin(), found.end(),
              [](const blob& a, const blob& b) { return a.x0 + a.x1 < b.x0 + b.x1; });
    std::vector<double> sx, sy, px, py;
    int i = 0;
    for (const node* n = g->nodes; n; n = n->next, ++i) {
        sx.push_back(n->x);
        sy.push_back(n->y);
        // The 1 allows for the inclusive right edge: pixels 10 to 19 cover 10 to 20, whose centre
        // is (10 + 19 + 1) / 2 = 15.
        px.push_back((found[static_cast<std::size_t>(i)].x0 + found[static_cast<std::size_t>(i)].x1 + 1) /
                     2.0);
        py.push_back((found[static_cast<std::size_t>(i)].y0 + found[static_cast<std::size_t>(i)].y1 + 1) /
                     2.0);
    }
    double ax = 0, ay = 0;
    // The axes are fitted apart because each has its own scale. The slope and offset are left
    // free, so only the relative places are tested, to within two pixels.
    EXPECT_LE(affine_misfit(sx, px, &ax), 2.0);
    EXPECT_LE(affine_misfit(sy, py, &ay), 2.0);
    EXPECT_GT(ax, 0);
    EXPECT_GT(ay, 0);  // down the screen is down the page: the picture's y is turned over
}

}  // namespace
