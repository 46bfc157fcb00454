// Writing the native network file: vx_text makes the file's text from a graph
// (count line, node lines, line matrix, trailer), save_vexlo writes it for the
// current graph through openok and clears its changed flag once it is saved
// (and tells network_saved).
#include "files/files.h"
#include "files/files_internal.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "draw/draw.h"
#include "ui/dialog.h"
#include "ui/screen.h"
#include "ui/settings.h"

void (*network_saved)(graph* g) = nullptr;

namespace {

std::string opt_word(const std::optional<std::string>& text) {
    return text ? file_word(std::string_view(*text)) : "_";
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

std::string file_word(std::string_view text) {
    if (text.empty()) return "_";
    std::string w(text);
    for (char& c : w)
        if (file_space(c)) c = '_';
    return w;
}

std::string shown_word(const node* n, int mode, int position) {
    if (mode == 1) return std::to_string(position);
    if (mode == 2 && !n->name.empty()) {
        // The first character, with the rest of its UTF-8 sequence.
        std::size_t len = 1;
        while (len < n->name.size() && (static_cast<unsigned char>(n->name[len]) & 0xC0) == 0x80) ++len;
        return file_word(std::string_view(n->name).substr(0, len));
    }
    return file_word(n->name);
}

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
    // Each shown node's column in the matrix, and (for the number labels) its
    // position on the chain, found once: looking them up per cell made the
    // writer's time grow with the square of the lines.
    std::unordered_map<const node*, int> column;
    int columns = 0;
    for (const nodelist* c = g.saveorder; c; c = c->next)
        if (c->node->isin) column.emplace(c->node, columns++);
    std::unordered_map<const node*, int> position;
    if (names_mode == 1 && g.numfields > 0) {
        int i = 0;
        for (const node* m = g.nodes; m; m = m->next) position.emplace(m, ++i);
    }

    std::string out = std::to_string(g.size) + " FILE = " + std::string(file) + "\n";
    out.reserve(out.size() + static_cast<std::size_t>(columns) * (columns + 24));  // matrix and node lines
    for (const nodelist* r = g.saveorder; r; r = r->next) {
        const node* n = r->node;
        if (!n->isin) continue;
        if (g.numfields > 0) {
            const auto at = position.find(n);
            append(out, "%3ld %3ld ", n->x, static_cast<long>(h) - n->y,
                   shown_word(n, names_mode, at == position.end() ? 0 : at->second) + "   ");
            for (int f = 0; f < g.numfields && f < max_fields; ++f) out += value_of(g, n, f) + " ";
            out += "\n";
        } else {
            append(out, "%3ld %3ld ", n->x, static_cast<long>(h) - n->y, file_word(n->name) + "\n");
        }
    }
    std::string row;
    std::vector<char> set;
    for (const nodelist* r = g.saveorder; r; r = r->next) {
        if (!r->node->isin) continue;
        row.assign(static_cast<std::size_t>(columns), '0');
        set.assign(static_cast<std::size_t>(columns), false);
        for (const nodelist* l = r->node->children; l; l = l->next) {
            const auto at = column.find(l->node);
            // The first line from r to a node gives its cell, as a lookup of the strength would.
            if (at == column.end() || set[at->second]) continue;
            set[at->second] = true;
            // One digit per cell: a strength beyond 1 to 9 is written as the nearer of 1 and 9
            // (save_vexlo asks first), never as two characters that would shift the matrix.
            const int st = l->strength;
            row[at->second] = static_cast<char>('0' + (st == 0 ? 0 : std::clamp(st, 1, 9)));
        }
        out += row;
        out += "\n";
    }
    out += arrows ? "arrows=y\n" : "arrows=n\n";
    if (g.numfields > 0) {
        out += "fields = ";
        for (int f = 0; f < g.numfields && f < max_fields; ++f)
            out += (g.fieldnames[f] ? file_word(*g.fieldnames[f]) : "Attrib_" + std::to_string(f)) + " ";
        out += "\n";
        if (g.colchanged) {
            for (int f = 0; f < g.numfields && f < max_fields; ++f) {
                const std::string field =
                    g.fieldnames[f] ? file_word(*g.fieldnames[f]) : "Attrib_" + std::to_string(f);
                for (int v = 0; v < max_values && g.types[f][v]; ++v)
                    out += field + " " + file_word(*g.types[f][v]) + " = " +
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
    if (close_saved(out)) {
        g->changed = 0;
        if (network_saved) network_saved(g);
    }
}
