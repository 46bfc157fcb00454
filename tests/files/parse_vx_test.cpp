// Parsing native network files from memory: count line, header directives,
// node lines, matrix layouts, trailer lines and the failures with their lines.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "files/files.h"

namespace {

// A settings parser that takes lines beginning with "arrows" or "colour", as
// parse_option would, and remembers them.
std::vector<std::string> settings_seen;
// Stands in for the parser's settings callback: 1 means the line was taken and 0 leaves it to the
// parser. The list it fills belongs to the whole file and outlives a single test, so a test that
// looks at the list must clear it first.
int fake_setting(std::string_view line) {
    // A line of blanks gives npos, and substr would throw on that; the minimum with the size turns
    // it into an empty view instead.
    std::string_view s = line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
    if (!s.starts_with("arrows") && !s.starts_with("colour")) return 0;
    // Stores a copy of the complete line, leading blanks included, because the view refers to text
    // owned by the caller.
    settings_seen.emplace_back(line);
    return 1;
}

// The network in one line: names (with coordinates and values), lines, fields.
std::string summary(const vx_network& net) {
    // Builds the parts in a fixed order so that a single string comparison covers the network:
    // nodes, a slash, lines, then fields if there are any, and last the remark on coordinates.
    std::string s;
    for (const vx_node& n : net.nodes) {
        if (!s.empty()) s += ' ';
        s += n.name;
        // The flag belongs to the network, so positions are printed for all nodes or for none.
        if (net.coords) {
            char xy[64];
            // The %g format drops trailing zeros, so the input -2e1 shows as -20 and 5 as 5 in the
            // expected strings.
            std::snprintf(xy, sizeof xy, "@%g,%g", n.ux, n.uy);
            s += xy;
        }
        if (net.numfields > 0) {
            s += '[';
            // Prints the index of the node's value in each field; the text of the values follows
            // once, after the lines.
            for (int f = 0; f < net.numfields; ++f) s += (f ? "," : "") + std::to_string(n.type[f]);
            s += ']';
        }
    }
    // Written even when there are no nodes or lines, so the summary of an empty network is " /".
    s += " /";
    for (const vx_line& l : net.lines)
        s += " " + std::to_string(l.from) + ">" + std::to_string(l.to) + "=" + std::to_string(l.strength);
    if (net.numfields > 0) {
        s += " /";
        for (int f = 0; f < net.numfields; ++f) {
            s += " " + net.fieldnames[f] + ":";
            // Values fill a field from index 0, and the first empty slot ends them. The bound is
            // tested first, since a field with all its places taken has no empty slot to stop at.
            for (int v = 0; v < max_values && !net.types[f][v].empty(); ++v)
                s += (v ? "," : "") + net.types[f][v];
        }
    }
    if (!net.coords) s += " / no coordinates";
    return s;
}

struct read_case {
    const char* what;
    std::string_view text;
    // Lines use node indexes from 0, whereas nodes without a name are numbered from 1 in the name
    // part.
    const char* network;  // summary() of the result
};

// Unnamed nodes have a counter of their own: with only the second node named, the third is called
// 2 and not 3. A node without a value shares index 0 with the first value, so both a and b show
// [0] although only b has "x". The matrix is read as a run of digits, so "0110", "01" and "10" on
// two lines, or digits parted by blanks and commas give the same lines. The NUL case passes the
// length 22 itself, because a view made from a plain literal would end at the NUL.
const read_case read_cases[] = {
    {"no names, no coordinates: nodes 1 to N in a cycle", "3\n!nc!nl\n010 001 100\n",
     "1 2 3 / 0>1=1 1>2=1 2>0=1 / no coordinates"},
    {"directives in capitals", "2\n!NC!NL\n0110", "1 2 / 0>1=1 1>0=1 / no coordinates"},
    {"names off alone changes nothing", "1\n!nl\n5 6 a\n0\n", "a@5,6 /"},
    {"coordinates off: names only", "2\n!nc\na\nb x\n00 00\n", "a[0] b[0] / / Attrib_0:x / no coordinates"},
    {"other directives and punctuation are skipped", "1\n!x!nq, ;\n5 6 a\n0\n", "a@5,6 /"},
    {"unnamed nodes counted apart from named ones", "3\n10 20\n30 40 b\n50 60\n000\n000\n000\n",
     "1@10,20 b@30,40 2@50,60 /"},
    {"attribute values make Attrib_ fields", "2\n5 5 a x y\n6 6 b z\n00\n00\n",
     "a@5,5[0,0] b@6,6[1,0] / / Attrib_0:x,z Attrib_1:y"},
    {"matrix in rows with blanks", "2\n1 1 a\n2 2 b\n0 1\n1 0\n", "a@1,1 b@2,2 / 0>1=1 1>0=1"},
    {"matrix as one row", "2\n1 1 a\n2 2 b\n0110\n", "a@1,1 b@2,2 / 0>1=1 1>0=1"},
    {"matrix spread over lines with separators", "2\n1 1 a\n2 2 b\n0\n1\n\n1,0\n",
     "a@1,1 b@2,2 / 0>1=1 1>0=1"},
    {"a NUL inside the matrix is a separator", std::string_view("2\n1 1 a\n2 2 b\n0\0 1\n10\n", 22),
     "a@1,1 b@2,2 / 0>1=1 1>0=1"},
    {"strengths 1 to 9 and a loop", "2\n1 1 a\n2 2 b\n59\n30\n", "a@1,1 b@2,2 / 0>0=5 0>1=9 1>0=3"},
    {"count line with blanks, blank lines and its file name; CR LF ends",
     "  \n\n 2 FILE = x.vx\r\n1 1 a\r\n2 2 b\r\n01\r\n10\r\n", "a@1,1 b@2,2 / 0>1=1 1>0=1"},
    {"signed count", "+1\n1 1 a\n0\n", "a@1,1 /"},
    {"real coordinates", "1\n1.5 -2e1 a\n0\n", "a@1.5,-20 /"},
    {"the first node keeps a negative coordinate", "2\n-5 3 a\n-.5 -3 b\n00\n00\n", "a@-5,3 b@-0.5,-3 /"},
    {"an empty network", "0\n", " /"},
    {"no line end at the end of the file", "1\n1 1 a\n1", "a@1,1 / 0>0=1"},
    {"names beyond 79 characters are kept whole",
     "1\n1 1 abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz0123456789\n0\n",
     "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz0123456789@1,1 /"},
    {"a fields line names the fields", "1\n1 1 a x y\n0\nfields = Sex Age\n", "a@1,1[0,0] / / Sex:x Age:y"},
    {"a short fields line keeps the other names", "1\n1 1 a x y\n0\nfields=Sex\n",
     "a@1,1[0,0] / / Sex:x Attrib_1:y"},
    {"a fields line only in the first column", "1\n1 1 a x\n0\n fields = Sex\n", "a@1,1[0] / / Attrib_0:x"},
};

// Unlike the tests of the other formats this one has its own loop, because parse_vx takes a
// settings callback and reports through vx_notice.
TEST(parse_vx, reads_the_network) {
    for (const read_case& c : read_cases) {
        vx_network net;
        const vx_result res = parse_vx(c.text, net, fake_setting);
        // The notice is added to the message so that an unexpected failure shows its reason next
        // to the case.
        EXPECT_EQ(res.error, vx_error::none) << c.what << ": " << vx_notice(res, "f.vx");
        EXPECT_EQ(summary(net), c.network) << c.what;
        // These texts are all within the limits, so a warning would mean that something was
        // dropped without need.
        EXPECT_TRUE(net.warnings.empty()) << c.what;
    }
}

// Kept separate from read_case because the expected text is a notice, made by vx_notice from the
// result and a file name.
struct fail_case {
    const char* what;
    std::string_view text;
    const char* notice;  // vx_notice for the file "net.vx"
};

// For missing node info the number is that of the last line read successfully, not of the line at
// fault: in "2", "1 1 a", blank, the blank line is the third and the notice says 2. A coordinate
// that is not finite or does not fit a float counts as missing node info too. Without any count
// there is no line to name, so that notice has neither file nor line. A matrix that stops early
// names the last line of the text and repeats the size expected from the count.
const fail_case fail_cases[] = {
    {"an empty file", "", "I can't find the number of nodes at the top of the file."},
    {"a file without a count", "a b c\n", "I can't find the number of nodes at the top of the file."},
    {"a count followed by the end of the file", "2",
     "Error in file net.vx, line 1: not enough node info (expecting 2 nodes)"},
    {"fewer node lines than nodes", "2\n1 1 a\n",
     "Error in file net.vx, line 2: not enough node info (expecting 2 nodes)"},
    {"a blank node line", "2\n1 1 a\n\n2 2 b\n",
     "Error in file net.vx, line 2: not enough node info (expecting 2 nodes)"},
    {"one number with coordinates on", "1\n5 a\n0\n",
     "Error in file net.vx, line 1: not enough node info (expecting 1 nodes)"},
    {"coordinates that are not finite numbers", "1\nnan 1 a\n0\n",
     "Error in file net.vx, line 1: not enough node info (expecting 1 nodes)"},
    {"a coordinate beyond float", "1\n1e99 1 a\n0\n",
     "Error in file net.vx, line 1: not enough node info (expecting 1 nodes)"},
    {"a negative count", "-3\n", "Error in file net.vx, line 1: the number of nodes (-3) is negative"},
    {"a count beyond 16 bits", "40000\n",
     "Error in file net.vx, line 1: too many nodes (40000; at most 32767)"},
    {"the matrix ends early", "2\n1 1 a\n2 2 b\n01\n1\n",
     "Error in file net.vx, line 5: the line matrix ends early (expecting 2 rows of 2 digits)"},
    {"numbered nodes whose matrix is missing", "30000\n!nc!nl\n01\n",
     "Error in file net.vx, line 3: the line matrix ends early (expecting 30000 rows of 30000 digits)"},
};

TEST(parse_vx, failures_name_their_line) {
    for (const fail_case& c : fail_cases) {
        vx_network net;
        // Tests before this one may have left lines in the shared list, and the check for an empty
        // list below would then fail for the wrong case.
        settings_seen.clear();
        const vx_result res = parse_vx(c.text, net, fake_setting);
        EXPECT_NE(res.error, vx_error::none) << c.what;
        EXPECT_EQ(vx_notice(res, "net.vx"), c.notice) << c.what;
        EXPECT_TRUE(settings_seen.empty()) << c.what;
    }
}

// Each expected member names a field and a value by index: f0 holds male (0) and female (1), f1
// holds ab (0) and a (1).
struct style_case {
    const char* what;
    const char* trailer;  // after "2\n1 1 a male ab\n2 2 b female a\n00 00\n" (values male, female; ab, a)
    // A colour of -1 means that none was set, while a shape starts at 0, so 0 here also stands for
    // a shape line that had no effect.
    int colour_f0v0, colour_f0v1, colour_f1v1, shape_f0v1;
    // True only where a colour was applied; the row that sets a shape leaves it false.
    bool colchanged;
};

// A line that does not fit is skipped without an error, so these rows expect the starting values.
// The order of lines matters: after "fields = Sex Class" a style line must use Sex, and Attrib_0
// no longer matches. For "Attrib_1 a = green" the values are ab, then a; a prefix match would
// colour index 0, so the expected 2 at index 1 proves that whole words are compared.
const style_case style_cases[] = {
    {"a value colour", "Attrib_0 male = red\n", 4, -1, -1, 0, true},
    {"blanks and '=' around the colour", "Attrib_0 female==  lightred\n", -1, 12, -1, 0, true},
    {"a value shape", "Attrib_0 female = Diamond\n", -1, -1, -1, 2, false},
    {"shape names are case-sensitive", "Attrib_0 female = diamond\n", -1, -1, -1, 0, false},
    {"a line without '=' is ignored", "Attrib_0 male red\n", -1, -1, -1, 0, false},
    {"a value that no node has", "Attrib_0 other = red\n", -1, -1, -1, 0, false},
    {"an unknown field", "Sex male = red\n", -1, -1, -1, 0, false},
    {"field names in force when the line is read", "fields = Sex Class\nSex female = blue\n", -1, 1, -1, 0,
     true},
    {"the old names no longer match", "fields = Sex Class\nAttrib_0 male = blue\n", -1, -1, -1, 0, false},
    {"a value that begins another is matched whole", "Attrib_1 a = green\n", -1, -1, 2, 0, true},
    {"neither colour nor shape", "Attrib_0 male = purple\n", -1, -1, -1, 0, false},
};

TEST(parse_vx, value_style_lines) {
    for (const style_case& c : style_cases) {
        vx_network net;
        // The same two nodes and zero matrix open each text, so a difference in the result can
        // come only from the trailer.
        const std::string text = std::string("2\n1 1 a male ab\n2 2 b female a\n00 00\n") + c.trailer;
        // Style lines that have no effect must still leave the parse successful.
        ASSERT_EQ(parse_vx(text, net, fake_setting).error, vx_error::none) << c.what;
        EXPECT_EQ(net.colours[0][0], c.colour_f0v0) << c.what;
        EXPECT_EQ(net.colours[0][1], c.colour_f0v1) << c.what;
        EXPECT_EQ(net.colours[1][1], c.colour_f1v1) << c.what;
        EXPECT_EQ(net.shapes[0][1], c.shape_f0v1) << c.what;
        EXPECT_EQ(net.colchanged, c.colchanged) << c.what;
    }
}

TEST(parse_vx, fields_and_values_are_matched_as_whole_words) {
    // Values 'a' then 'ab': "F ab = red" styles 'ab' (matched as a prefix it would
    // style 'a' and leave "b = red", losing the colour the writer saved).
    vx_network net;
    ASSERT_EQ(
        parse_vx("2\n1 1 p a x\n2 2 q ab y\n00 00\nfields = F Flag\nF ab = red\nFlag y = blue\nF a=green\n",
                 net, fake_setting)
            .error,
        vx_error::none);
    EXPECT_EQ(net.colours[0][0], 2);  // "a=green": the value may touch the '='
    EXPECT_EQ(net.colours[0][1], 4);  // 'ab'
    EXPECT_EQ(net.colours[1][1], 1);  // field 'Flag', not 'F'
    // No line names the value x, so it stays unset and shows that "Flag y" touched its own value
    // alone.
    EXPECT_EQ(net.colours[1][0], -1);
}

// The style line begins with the letters of the word "fields". Were it taken for a fields line,
// the field would lose its name and the colour would be lost, so both are checked.
TEST(parse_vx, a_field_named_fieldsize_can_be_styled) {
    vx_network net;
    ASSERT_EQ(parse_vx("1\n1 1 p big\n0\nfields = fieldsize\nfieldsize big = red\n", net, fake_setting).error,
              vx_error::none);
    EXPECT_EQ(net.fieldnames[0], "fieldsize");
    EXPECT_EQ(net.colours[0][0], 4);
}

// Both lines style the same value. The list keeps an entry for each line in file order, while the
// shapes table holds the result of the last one, 3 for Shapeless.
TEST(parse_vx, shape_lines_are_kept_in_order) {
    vx_network net;
    ASSERT_EQ(parse_vx("1\n1 1 p a\n0\nAttrib_0 a = Box\nAttrib_0 a = Shapeless\n", net, fake_setting).error,
              vx_error::none);
    // Asserted because the next checks index into the list.
    ASSERT_EQ(net.shape_sets.size(), 2u);
    EXPECT_EQ(net.shape_sets[1][0], 0);
    EXPECT_EQ(net.shape_sets[1][1], 3);
    EXPECT_EQ(net.shapes[0][0], 3);
}

TEST(parse_vx, settings_lines_come_before_value_styles) {
    // A field named after a setting cannot be styled: its lines are setting lines.
    settings_seen.clear();
    vx_network net;
    // The callback sees "colour x = red" first and takes it, so the line does not reach the field
    // of the same name even though its value x exists.
    ASSERT_EQ(parse_vx("1\n1 1 p x\n0\nfields = colour\ncolour x = red\narrows=n\n", net, fake_setting).error,
              vx_error::none);
    EXPECT_EQ(net.colours[0][0], -1);
    // Two entries mean that the fields line itself was not recorded, although it contains the word
    // colour: the callback looks at how a line begins.
    ASSERT_EQ(settings_seen.size(), 2u);
    EXPECT_EQ(settings_seen[0], "colour x = red");
    EXPECT_EQ(settings_seen[1], "arrows=n");
}

// Gives 18 nodes a value each, v0 to v17, so the last two find the field's 16 places taken.
TEST(parse_vx, a_seventeenth_value_is_refused_with_a_warning) {
    std::string text = "18\n";
    for (int i = 0; i < 18; ++i) text += "1 1 n" + std::to_string(i) + " v" + std::to_string(i) + "\n";
    // A matrix of 18 by 18 zeros as one run of 324 digits; line breaks between rows are not
    // needed.
    text += std::string(18 * 18, '0');
    vx_network net;
    // A null callback is allowed, and there are no settings lines to offer it in this text.
    ASSERT_EQ(parse_vx(text, net, nullptr).error, vx_error::none);
    EXPECT_EQ(net.types[0][15], "v15");
    EXPECT_EQ(net.nodes[15].type[0], 15);
    EXPECT_EQ(net.nodes[16].type[0], 0);  // refused: the field's first value
    EXPECT_EQ(net.nodes[17].type[0], 0);
    // One warning for each refused value, v16 and v17, where the GraphML parser sums them up in
    // one.
    ASSERT_EQ(net.warnings.size(), 2u);
    EXPECT_EQ(net.warnings[0], "Warning: v16 is too many values for field 0 (only 16 allowed).");
}

TEST(parse_vx, more_than_sixteen_fields_are_cut_with_a_warning) {
    std::string values, names;
    // Each word carries its own leading blank, so the strings can be appended directly to the node
    // name and to "fields =".
    for (int i = 0; i < 18; ++i) values += " v" + std::to_string(i), names += " F" + std::to_string(i);
    vx_network net;
    ASSERT_EQ(parse_vx("1\n1 1 a" + values + "\n0\nfields =" + names + "\n", net, nullptr).error,
              vx_error::none);
    // Values and names are cut separately, and both must stop at the same 16 for the sixteenth
    // name, F15, to go with the sixteenth value, v15.
    EXPECT_EQ(net.numfields, 16);
    EXPECT_EQ(net.types[15][0], "v15");
    EXPECT_EQ(net.fieldnames[15], "F15");
    ASSERT_EQ(net.warnings.size(), 2u);
    EXPECT_EQ(net.warnings[0], "Warning: node line 1 has more than 16 values; the rest are ignored.");
    EXPECT_EQ(net.warnings[1], "Warning: line 4 names more than 16 fields; the rest are ignored.");
}

// A call is described by the number of words to pass over, the word it should copy and the text it
// should return.
struct step_case {
    const char* line;
    int words;
    const char* copied;
    const char* rest;
};

// A count of 0 skips only the leading blanks and copies an empty word. Asking for 3 words of "one
// two" stops at the end: the rest is empty and the copy is "two", the last word there was.
const step_case step_cases[] = {
    {"  one two  three", 0, "", "one two  three"},
    {"  one two  three", 1, "one", "two  three"},
    {"one\ttwo  three", 2, "two", "three"},
    {"one two", 3, "two", ""},
    {"", 1, "", ""},
};

TEST(step_over, skips_words_and_copies_the_last) {
    for (const step_case& c : step_cases) {
        // Starts with other text so that a call which finds no word must be seen to empty the copy
        // and not merely leave it alone.
        std::string cpy = "stale";
        EXPECT_EQ(step_over(c.line, &cpy, c.words), c.rest) << c.line << " / " << c.words;
        EXPECT_EQ(cpy, c.copied) << c.line << " / " << c.words;
    }
}

// The position belongs to the caller and moves on with each call. What comes back is the character
// '1', not the number 1; the letter, the blank and the minus sign are passed over, so "-2" yields
// '2'. At the end -1 is returned, and again on a further call.
TEST(adj_get, returns_digits_and_the_end) {
    const std::string_view text = "a1 -2\n";
    std::size_t pos = 0;
    EXPECT_EQ(adj_get(text, &pos), '1');
    EXPECT_EQ(adj_get(text, &pos), '2');
    EXPECT_EQ(adj_get(text, &pos), -1);
    EXPECT_EQ(adj_get(text, &pos), -1);
}

}  // namespace
