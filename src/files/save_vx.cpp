// Writing the native network file: vx_text makes the file's text from a graph
// (count line, node lines, line matrix, trailer), save_vexlo writes it for the
// current graph through openok and clears its changed flag once it is saved.
#include "files/files.h"

#include <algorithm>
#include <cstdio>

#include "draw/draw.h"
#include "ui/dialog.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\0';
}

// A text as one word of the file: the reader splits at white space, so a blank
// inside a name would make its rest a value and shift every value after it.
std::string word(std::string_view text) {
    if (text.empty()) return "_";
    std::string w(text);
    for (char& c : w)
        if (is_space(c)) c = '_';
    return w;
}

std::string opt_word(const std::optional<std::string>& text) {
    return text ? word(std::string_view(*text)) : "_";
}

// The name as the display shows it in label mode `mode`: its position on the
// chain (1), its first character (2), else the whole name.
std::string shown_name(const graph& g, const node* n, int mode) {
    if (mode == 1) {
        int i = 1;
        for (const node* m = g.nodes; m && m != n; m = m->next) ++i;
        return std::to_string(i);
    }
    if (mode == 2 && !n->name.empty()) {
        // The first character, with the rest of its UTF-8 sequence.
        std::size_t len = 1;
        while (len < n->name.size() && (static_cast<unsigned char>(n->name[len]) & 0xC0) == 0x80) ++len;
        return word(std::string_view(n->name).substr(0, len));
    }
    return word(n->name);
}

// The value name of n in field f, "_" when the index names no value.
std::string value_of(const graph& g, const node* n, int f) {
    const int t = n->type[f];
    if (t < 0 || t >= max_values) return "_";
    return opt_word(g.types[f][t]);
}

// The strength of the first line from r to c, 0 when there is none.
int strength(const node* r, const node* c) {
    for (const nodelist* l = r->children; l; l = l->next)
        if (l->node == c) return l->strength;
    return 0;
}

void append(std::string& out, const char* fmt, long a, long b, const std::string& s) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    out += buf;
    out += s;
}

}  // namespace

int vx_strengths_out_of_range(const graph& g) {
    int count = 0;
    for (const nodelist* r = g.saveorder; r; r = r->next) {
        if (!r->node->isin) continue;
        for (const nodelist* l = r->node->children; l; l = l->next)
            if (l->node->isin && (l->strength < 1 || l->strength > 9) &&
                strength(r->node, l->node) == l->strength)
                ++count;
    }
    return count;
}

std::string vx_text(const graph& g, std::string_view file, int h, int names_mode) {
    std::string out = std::to_string(g.size) + " FILE = " + std::string(file) + "\n";
    for (const nodelist* r = g.saveorder; r; r = r->next) {
        const node* n = r->node;
        if (!n->isin) continue;
        if (g.numfields > 0) {
            append(out, "%3ld %3ld ", n->x, static_cast<long>(h) - n->y,
                   shown_name(g, n, names_mode) + "   ");
            for (int f = 0; f < g.numfields && f < max_fields; ++f) out += value_of(g, n, f) + " ";
            out += "\n";
        } else {
            append(out, "%3ld %3ld ", n->x, static_cast<long>(h) - n->y, word(n->name) + "\n");
        }
    }
    for (const nodelist* r = g.saveorder; r; r = r->next) {
        if (!r->node->isin) continue;
        for (const nodelist* c = g.saveorder; c; c = c->next) {
            if (!c->node->isin) continue;
            const int s = strength(r->node, c->node);
            // One digit per cell: a strength beyond 1 to 9 is written as the nearer of 1 and 9
            // (save_vexlo asks first), never as two characters that would shift the matrix.
            out += static_cast<char>('0' + (s == 0 ? 0 : std::clamp(s, 1, 9)));
        }
        out += "\n";
    }
    out += arrows ? "arrows=y\n" : "arrows=n\n";
    if (g.numfields > 0) {
        out += "fields = ";
        for (int f = 0; f < g.numfields && f < max_fields; ++f)
            out += (g.fieldnames[f] ? word(*g.fieldnames[f]) : "Attrib_" + std::to_string(f)) + " ";
        out += "\n";
        if (g.colchanged) {
            for (int f = 0; f < g.numfields && f < max_fields; ++f) {
                const std::string field =
                    g.fieldnames[f] ? word(*g.fieldnames[f]) : "Attrib_" + std::to_string(f);
                for (int v = 0; v < max_values && g.types[f][v]; ++v)
                    out += field + " " + word(*g.types[f][v]) + " = " +
                           colormap[std::clamp<int>(g.colours[f][v], 0, 15)] + "\n";
            }
        }
    }
    return out;
}

void save_vexlo(const char* file) {
    graph* g = current_graph;
    if (const int odd = vx_strengths_out_of_range(*g); odd > 0) {
        const std::string ask = std::to_string(odd) +
                                (odd == 1 ? " line has a strength" : " lines have strengths") +
                                " outside 1 to 9; save as the nearer of 1 and 9?";
        if (y_or_n_dialog(ask.c_str(), 1) != 1) return;
    }
    save_file out = openok(file);
    if (!out) return;
    set_graph_viewport();
    const int h = curmaxy;
    unset_graph_viewport();
    const std::string text = vx_text(*g, file, h, screen_names ? shownames : 3);
    std::fwrite(text.data(), 1, text.size(), out.fp());
    if (close_saved(out)) g->changed = 0;
}
