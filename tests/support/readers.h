// The real programs that read what Vexlo writes, as the tests call them:
// Ghostscript for PostScript (errors, ink against the bounding box, text,
// pixels), hp2xx for HP-GL/2, giflib for GIF, and a checker of the HP-GL
// command syntax.  A reader that is missing makes the check fail.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What a program run gave: its exit status (-1: it could not be started or
// was killed) and everything it wrote.
struct run_result {
    int status = -1;
    std::string out, err;
};

// Runs argv (looked up on PATH) with no standard input.
run_result run_program(const std::vector<std::string>& argv);

// ----------------------------------------------------------- PostScript

// A rectangle in points: llx, lly, urx, ury.
using ps_box = std::array<double, 4>;

// The %%BoundingBox comment of a PostScript text; false when there is none.
bool declared_box(const std::string& text, ps_box* box);

// Ghostscript (-dSAFER) renders the file without an error, and all its ink
// (the bbox device) lies inside the file's %%BoundingBox.  *ink gets the ink's
// extent when given.
testing::AssertionResult ghostscript_clean(const std::string& path, ps_box* ink = nullptr);

// The text Ghostscript finds on the page (txtwrite), as UTF-8.
std::string ghostscript_text(const std::string& path);

// The page rendered at 72 dpi in RGB, row by row (612 by 792 points of a
// letter page); empty when rendering fails.
std::vector<std::uint8_t> ghostscript_pixels(const std::string& path, unsigned* width, unsigned* height);

// -------------------------------------------------------------- SVG, PDF

// The SVG file as librsvg draws it (rsvg-convert, white behind) at zoom
// pixels a point, RGB row by row; empty (and a test failure) when it can't.
std::vector<std::uint8_t> rsvg_pixels(const std::string& path, double zoom, unsigned* width,
                                      unsigned* height);

// The PDF file's first page as poppler draws it (pdftoppm) at dpi, RGB row by
// row; empty (and a test failure) when it can't.
std::vector<std::uint8_t> poppler_pixels(const std::string& path, int dpi, unsigned* width, unsigned* height);

// --------------------------------------------------------------- HP-GL/2

// Checks the syntax of an HP-GL/2 file as Vexlo writes it: the PCL switch
// ESC%0B first and the reset ESC E last; between them commands of two capital
// letters with comma-separated numeric parameters (whole numbers; only SI takes
// real ones), each ended by ';' or by the end of its line; LB's label ended by
// ETX and holding no control byte.  On success *count is the number of commands.
testing::AssertionResult hpgl_well_formed(const std::string& text, int* count = nullptr);

// hp2xx reads the file (rendering it as EPS): exit status 0, no warning, no
// command ignored or unexpected, and as many commands read as `commands`.
testing::AssertionResult hp2xx_clean(const std::string& path, int commands);

// ------------------------------------------------------------------ GIF

// A GIF file as giflib decodes it.
struct gif_picture {
    std::string version;                      // "GIF87a" or "GIF89a"
    int width = 0, height = 0;                // logical screen
    std::vector<std::array<int, 3>> colours;  // global colour table
    int background = -1;                      // background colour index
    int transparent = -1;                     // transparent index of the first image, -1 for none
    int images = 0;                           // number of images
    int left = -1, top = -1;                  // the first image's place
    int image_width = 0, image_height = 0;    // the first image's size
    bool interlaced = false;                  // the first image's row order
    std::vector<int> pixels;                  // the first image's colour indices, row by row
    std::vector<int> delays;                  // each image's delay, hundredths of a second (0 without one)
    bool loops = false;                       // an application extension asks for the images to repeat
};

// Decodes path with giflib; false (and a test failure) when giflib refuses it.
bool read_gif(const std::string& path, gif_picture* gif);
