// The adjacency matrix view (do_matrix): the matrix drawn over the picture in
// screen coordinates (draw_matrix), held until a key while mouse presses are
// read and dropped (check_matrix_mouse).  Sets the matrix settings.
#include "interact/interact.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "draw/draw.h"
#include "model/model.h"
#include "platform/platform.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"

int matrix_left = 120;
int matrix_top = 60;
int cell_size = 0;
int matrix_back = 15;
int matrix_fore = 0;
int symmetric = 0;

namespace {

constexpr int matrix_side = 400;   // pixels the squares share across and down
constexpr int header_height = 20;  // the strip of column initials above the matrix
constexpr int largest_size = 10;   // the largest character size the fonts have

// Past 400 shown nodes (0-pixel squares) each pixel is a block, node i at i * 400 / n; no names.
void draw_blocks(const std::vector<node*>& shown) {
    const int n = static_cast<int>(shown.size());
    std::unordered_map<const node*, int> index;
    index.reserve(shown.size());
    for (int i = 0; i < n; ++i) index.emplace(shown[i], i);
    std::vector<char> filled(static_cast<std::size_t>(matrix_side) * matrix_side, 0);
    for (int i = 0; i < n; ++i) {
        const node* u = shown[i];
        for (const nodelist* line = u->children; line; line = line->next) {
            if (!line->node->isin) continue;
            const auto at = index.find(line->node);
            if (at == index.end()) continue;
            const int j = at->second;
            const int row = i * matrix_side / n, column = j * matrix_side / n;
            filled[row * matrix_side + column] = 1;
            if (symmetric) filled[column * matrix_side + row] = 1;
        }
    }
    setfillstyle(solid_fill, matrix_back);
    bar(matrix_left, matrix_top, matrix_left + matrix_side - 1, matrix_top + matrix_side - 1);
    for (int row = 0; row < matrix_side; ++row)
        for (int column = 0; column < matrix_side; ++column)
            if (filled[row * matrix_side + column])
                putpixel(matrix_left + column, matrix_top + row, matrix_fore);
}

}  // namespace

void draw_matrix(graph* g) {
    symmetric = arrows == 0 ? 1 : 0;
    matrix_left = 120;
    matrix_top = 60;
    if (!g) return;
    // Hidden nodes do not appear: rows, columns, first name and margin come from the shown nodes.
    std::vector<node*> shown;
    for (node* n = g->nodes; n; n = n->next)
        if (n->isin) shown.push_back(n);
    if (shown.empty()) return;
    const int n = static_cast<int>(shown.size());
    cell_size = matrix_side / n;
    const pointer_hidden hidden;
    if (cell_size == 0) {
        draw_blocks(shown);
        settextstyle(font, horiz_dir, size);
        return;
    }
    setfillstyle(solid_fill, matrix_back);
    bar(matrix_left, matrix_top, matrix_left + n * cell_size, matrix_top + n * cell_size);

    const std::string& first = shown.front()->name;
    if (textheight(first) > cell_size) {
        int k = 1;
        for (; k < largest_size; ++k) {
            settextstyle(default_font, horiz_dir, k);
            if (textheight(first) >= cell_size) break;
        }
        settextstyle(default_font, horiz_dir, k - 1);
    }
    int margin = 0;
    for (const node* v : shown) margin = std::max(margin, textwidth(v->name));
    margin += 7;
    setcolor(main_fore);

    // Clears and squares include their edges, overlapping by a pixel: label, header, square, in that order.
    int y = matrix_top;
    bool first_row = true;
    for (const node* row : shown) {
        setfillstyle(solid_fill, main_bk);
        bar(matrix_left - margin, y, matrix_left, y + cell_size);
        outtextxy(matrix_left - textwidth(row->name) - 5, y + cell_size / 2 + textheight(row->name) / 2,
                  row->name);
        int x = matrix_left;
        for (const node* column : shown) {
            if (first_row) {
                setfillstyle(solid_fill, main_bk);
                bar(x, matrix_top - header_height, x + cell_size, matrix_top);
                const std::string initial = column->name.substr(0, 1);
                outtextxy(x + cell_size / 2 - textwidth(initial) / 2, matrix_top - 2, initial);
            }
            if (member(column, row->children) || (symmetric && member(column, row->parents))) {
                setfillstyle(solid_fill, matrix_fore);
                bar(x, y, x + cell_size, y + cell_size);
            }
            x += cell_size;
        }
        y += cell_size;
        first_row = false;
    }
    settextstyle(font, horiz_dir, size);
}

void check_matrix_mouse() {
    if (!mouse) return;  // no mouse: nothing to read
    const mstat_t* press = mouse->getbutton(0);
    if (!press || press->numpress == 0) press = mouse->getbutton(1);
    if (press && press->numpress != 0) mouse->getposition();  // the click changes nothing
}

void do_matrix() {
    draw_matrix(current_graph);
    barmsg("Adjacency matrix. Hit any key to continue");
    // Waits for input between polls, never spinning, so the window and a script's screenshot show it.
    while (!kbhit()) {
        check_matrix_mouse();
        if (!kbhit()) wait_for_input();
    }
    wait_for_key();
    display_graph(current_graph);
}

void reset_matrix_state() {
    matrix_left = 120;
    matrix_top = 60;
    cell_size = 0;
    matrix_back = 15;
    matrix_fore = 0;
    symmetric = 0;
}
