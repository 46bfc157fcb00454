// vexlo: draws and analyses social networks.  For now main reads the command
// line, opens the screen (window or script), shows a test picture of the
// drawing primitives and both fonts, and ends at the first key.
#include <cstdio>
#include <string>

#include "interact/interact.h"
#include "platform/platform.h"
#include "shell/shell.h"

namespace {
void draw_test_picture() {
    cleardevice();
    setcolor(15);
    rectangle(0, 0, getmaxx(), getmaxy());
    setfillstyle(solid_fill, 1);
    bar(20, 40, 219, 139);          // a blue block
    for (int c = 0; c < 16; ++c) {  // every palette entry, left to right
        setfillstyle(solid_fill, c);
        bar(20 + c * 30, 400, 20 + c * 30 + 29, 459);
    }
    setcolor(14);
    line(240, 40, 440, 140);
    setlinestyle(dashed_line, 0, thick_width);
    line(240, 140, 440, 40);
    setlinestyle(solid_line, 0, norm_width);
    setcolor(10);
    circle(530, 90, 50);
    setfillstyle(solid_fill, 4);
    setcolor(12);
    fillellipse(120, 250, 80, 40);
    const int triangle[] = {300, 300, 380, 200, 460, 300};
    setfillstyle(solid_fill, 2);
    fillpoly(3, triangle);
    setcolor(15);
    settextjustify(left_text, top_text);
    settextstyle(default_font, horiz_dir, 1);
    outtextxy(20, 160, "Vexlo test picture: the 8x8 font");
    settextstyle(triplex_font, horiz_dir, 4);
    outtextxy(20, 320, "Stroked triplex");
    settextstyle(default_font, horiz_dir, 1);
    outtextxy(20, 10, "Hit any key to continue.");
    transcript("status: Hit any key to continue.");
}
}  // namespace

int main(int argc, char** argv) {
    command_line c;
    std::string error;
    if (!parse_args(argc, argv, &c, &error)) {
        std::fprintf(stderr, "vexlo: %s\n%s", error.c_str(), usage_text());
        return 2;
    }
    if (c.help) {
        std::fputs(usage_text(), stdout);
        return 0;
    }
    if (c.version) {
        std::printf("vexlo %s\n", VEXLO_VERSION);
        return 0;
    }
    if (!start_session_io(c, &error)) {
        std::fprintf(stderr, "vexlo: %s\n", error.c_str());
        return 2;
    }
    registerfarbgidriver();
    registerfarbgifont();
    int driver = 0, mode = 0;
    initgraph(&driver, &mode, "");
    if (int code = graphresult(); code != gr_ok) {
        std::printf("Graphics init error: %s\n", grapherrormsg(code));
        return 1;
    }
    draw_test_picture();
    if (!create_mouse()->initok()) std::printf("This system does not have a mouse.\n");
    mouse->showcursor();
    getch();
    delete_mouse();
    closegraph();
    return 0;
}
