// The rubber-band rectangle shared by the zoom and the block sweep: one corner
// fixed, the other following the pointer, drawn over saved strips of the
// screen (the rows and columns it covers) that go back as it moves.
#include "ui/mouse.h"

#include <cstdint>
#include <cstdio>
#include <new>
#include <vector>

#include "platform/platform.h"
#include "ui/screen.h"

void rubberband(int click, int colour) {
    // The result points into the mouse's one record, so the corner is passed on by value before
    // the next query overwrites it.
    const mstat_t* s = mouse ? mouse->getposition() : nullptr;
    if (!s) return;
    rubberband_from(s->x, s->y, click, colour);
}

void rubberband_from(int sx, int sy, int click, int colour) {
    unset_graph_viewport();
    std::vector<std::uint8_t> fixed_col, moving_col, fixed_row, moving_row;
    try {
        // Strips are two pixels thick, because getimage includes both of its corners.
        const unsigned col_bytes = imagesize(0, 0, 1, getmaxy());
        const unsigned row_bytes = imagesize(0, 0, getmaxx(), 1);
        fixed_col.resize(col_bytes);
        moving_col.resize(col_bytes);
        fixed_row.resize(row_bytes);
        moving_row.resize(row_bytes);
    } catch (const std::bad_alloc&) {
        std::fputs("Not enough memory to do rubber bands\n", stderr);
        // No band is drawn, but the release is still awaited, so the caller reads the pointer at
        // the sweep's end.
        wait_for_release(click);
        return;
    }
    if (!mouse) return;
    const int maxx = getmaxx(), maxy = getmaxy();
    auto save_row = [&](int y, std::vector<std::uint8_t>& buf) { getimage(0, y, maxx, y + 1, buf.data()); };
    auto save_col = [&](int x, std::vector<std::uint8_t>& buf) { getimage(x, 0, x + 1, maxy, buf.data()); };
    auto put_row = [](int y, const std::vector<std::uint8_t>& buf) { putimage(0, y, buf.data(), copy_put); };
    auto put_col = [](int x, const std::vector<std::uint8_t>& buf) { putimage(x, 0, buf.data(), copy_put); };

    const int saved_mode = getwritemode();
    setwritemode(copy_put);
    {
        // A visible pointer would be saved into the strips and painted back later.
        pointer_hidden hidden;
        save_row(sy, fixed_row);
        save_col(sx, fixed_col);
    }
    // The corner drawn last; while it equals the start, the moving strips may still be unfilled
    // and are not put back.
    int cx = sx, cy = sy;
    setcolor(colour);
    for (;;) {
        mstat_t* r = mouse->releasebutton(click);
        if (r && r->numpress != 0) break;
        mstat_t* p = mouse->getposition();
        if (!p) break;
        const int tx = p->x, ty = p->y;
        if (tx == cx && ty == cy) {
            wait_for_input();
            continue;
        }
        {
            pointer_hidden hidden;
            // The old band must go before the new strips are saved, or they would keep its pixels.
            // With start (100, 100), a move from (150, 120) to (160, 120) restores rows 100 and
            // 120 and columns 100 and 150, then saves row 120 and column 160.
            put_row(sy, fixed_row);
            put_col(sx, fixed_col);
            if (cx != sx || cy != sy) {
                put_row(cy, moving_row);
                put_col(cx, moving_col);
            }
            save_row(ty, moving_row);
            save_col(tx, moving_col);
            rectangle(sx, sy, tx, ty);
        }
        cx = tx;
        cy = ty;
        show_frame();
    }
    {
        pointer_hidden hidden;
        put_row(sy, fixed_row);
        put_col(sx, fixed_col);
        // A side on the start row or column is already restored by its fixed strip.
        if (cy != sy) put_row(cy, moving_row);
        if (cx != sx) put_col(cx, moving_col);
    }
    setwritemode(saved_mode);
    show_frame();
}
