// The readers of Vexlo's pictures as the tests run them (readers.h):
// Ghostscript, hp2xx and giflib, and the HP-GL/2 syntax check.
#include "support/readers.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "support/session.h"

// POSIX leaves it to the program to declare this variable. It is handed to posix_spawnp so that
// the tools run with the environment of the tests.
extern char** environ;

namespace {

// A scratch file that goes away with the record.
struct scratch {
    std::string path;
    scratch() {
        char name[] = "/tmp/vexlo_reader_XXXXXX";
        // mkstemp creates the file and writes the final name into the array. Only the path is
        // needed, so the descriptor is closed at once. The file must exist beforehand because
        // run_program opens it for the child without O_CREAT.
        const int fd = ::mkstemp(name);
        if (fd >= 0) ::close(fd);
        path = name;
    }
    ~scratch() { ::unlink(path.c_str()); }
};

// Uses the first place where the key occurs and wants four numbers right after it; "(atend)" in
// their place gives false. Because the key includes the leading "%%", "%%BoundingBox:" does not
// match inside "%%HiResBoundingBox:".
bool parse_box(const std::string& text, const char* key, ps_box* box) {
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return false;
    std::istringstream in(text.substr(at + std::strlen(key)));
    return static_cast<bool>(in >> (*box)[0] >> (*box)[1] >> (*box)[2] >> (*box)[3]);
}

// The number after `key` in each line of text that holds it, summed; -1 when none does.
long sum_after(const std::string& text, const char* key) {
    long sum = -1;
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        // The max drops the starting -1 at the first hit, so -1 still means "no such line" while a
        // reported 0 stays 0. Lines with 12 and 30 give 12 and then 42.
        sum = std::max(sum, 0L) + std::strtol(text.c_str() + at + std::strlen(key), nullptr, 10);
    }
    return sum;
}

// With -q Ghostscript leaves out its usual messages, which is why ghostscript_clean can treat
// other output as a complaint. -dBATCH and -dNOPAUSE make it run through all pages and exit
// without waiting for a key.
const std::vector<std::string> gs_base = {"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE"};

}  // namespace

// Output goes to scratch files instead of pipes, so a child that writes a lot cannot block on a
// full pipe while the parent waits for it. Standard input is /dev/null, so a tool that tries to
// read gets end of file instead of hanging the test. argv must hold at least the program's name.
run_result run_program(const std::vector<std::string>& argv) {
    run_result result;
    scratch out, err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.path.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.path.c_str(), O_WRONLY | O_TRUNC, 0);
    std::vector<char*> args;
    // posix_spawnp wants pointers to non-const char, ended by a null pointer. They point into
    // argv's own strings, so argv must stay unchanged until the call returns.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The error number is the return value and errno is not used. No child exists in this case, so
    // there is nothing to wait for.
    if (spawned != 0) {
        result.err = argv[0] + ": cannot be started (" + std::strerror(spawned) +
                     "); scripts/install-deps installs it";
        return result;
    }
    int status = 0;
    // A signal may interrupt the wait before the child has ended, so the call is repeated for
    // EINTR alone.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit code and gets -1, so callers that test for 0 see it as
    // a failure.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The files are complete only after the wait, and they must be read before out and err go out
    // of scope and are unlinked.
    result.out = read_file(out.path);
    result.err = read_file(err.path);
    // posix_spawnp may report a failed exec through the child's exit status 127 instead of its
    // return value, so the hint is added here as well.
    if (result.status == 127 && result.out.empty())
        result.err += "\n" + argv[0] + ": not found? scripts/install-deps installs it";
    return result;
}

bool declared_box(const std::string& text, ps_box* box) {
    return parse_box(text, "%%BoundingBox:", box);
}

// Compares the box the file declares with the ink Ghostscript measures. The file passes if gs
// exits with 0, says nothing beyond the box report, and finds ink that lies wholly inside the
// declared box.
testing::AssertionResult ghostscript_clean(const std::string& path, ps_box* ink) {
    ps_box declared{};
    if (!declared_box(read_file(path), &declared))
        return testing::AssertionFailure() << path << ": no %%BoundingBox";
    std::vector<std::string> argv = gs_base;
    argv.insert(argv.end(), {"-sDEVICE=bbox", path});
    const run_result r = run_program(argv);
    if (r.status != 0)
        return testing::AssertionFailure() << "gs exit " << r.status << ":\n" << r.out << r.err;
    // The bbox device reports on standard error, hence r.err. The HiRes line carries fractions,
    // while the plain one is rounded to whole points and could seem to stick out of a tight box.
    ps_box found{};
    if (!parse_box(r.err, "%%HiResBoundingBox:", &found))
        return testing::AssertionFailure() << "gs gave no bounding box:\n" << r.out << r.err;
    // The device's own report lines start with "%%"; any other non-empty line is a message and
    // fails the file even when the exit status is 0.
    std::istringstream lines(r.err + r.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.rfind("%%", 0) != 0)
            return testing::AssertionFailure() << "gs said: " << line << "\n" << r.err;
    // Stored before the comparison, so the caller also gets the measured box when it lies outside.
    if (ink) *ink = found;
    // An empty page reports no ink at all (0 0 0 0), which is inside nothing; it is a fault too.
    if (found[0] < declared[0] || found[1] < declared[1] || found[2] > declared[2] ||
        found[3] > declared[3] || found[2] <= found[0])
        return testing::AssertionFailure() << "ink " << found[0] << " " << found[1] << " " << found[2] << " "
                                           << found[3] << " outside the bounding box " << declared[0] << " "
                                           << declared[1] << " " << declared[2] << " " << declared[3];
    return testing::AssertionSuccess();
}

// Writing to "-" sends the extracted text to standard output, which run_program captures in out.
std::string ghostscript_text(const std::string& path) {
    std::vector<std::string> argv = gs_base;
    argv.insert(argv.end(), {"-sDEVICE=txtwrite", "-sOutputFile=-", path});
    const run_result r = run_program(argv);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

// At 72 dpi one pixel is one PostScript point. One alpha bit for text and graphics turns
// antialiasing off, so edges keep their plain colours and pixels can be compared exactly. On
// failure the result is empty and width and height are not written.
std::vector<std::uint8_t> ghostscript_pixels(const std::string& path, unsigned* width, unsigned* height) {
    scratch png;
    std::vector<std::string> argv = gs_base;
    argv.insert(argv.end(), {"-sDEVICE=png16m", "-r72", "-dTextAlphaBits=1", "-dGraphicsAlphaBits=1",
                             "-sOutputFile=" + png.path, path});
    const run_result r = run_program(argv);
    EXPECT_EQ(r.status, 0) << r.err;
    if (r.status != 0) return {};
    return read_png_rgb(png.path, width, height);
}

std::vector<std::uint8_t> rsvg_pixels(const std::string& path, double zoom, unsigned* width,
                                      unsigned* height) {
    scratch png;
    // Both resolutions are fixed at 72 dpi, so zoom alone sets the scale. The white background
    // fills what the picture leaves transparent, which matters because the pixels are read back as
    // RGB without alpha.
    const run_result r = run_program({"rsvg-convert", "-d", "72", "-p", "72", "-z", std::to_string(zoom),
                                      "-b", "white", "-o", png.path, path});
    EXPECT_EQ(r.status, 0) << "rsvg-convert " << path << ": " << r.err;
    if (r.status != 0) return {};
    return read_png_rgb(png.path, width, height);
}

std::vector<std::uint8_t> poppler_pixels(const std::string& path, int dpi, unsigned* width,
                                         unsigned* height) {
    scratch png;
    // With -singlefile only one page is written and no page number is added to the name, so the
    // file to read is known beforehand.
    const run_result r =
        run_program({"pdftoppm", "-png", "-singlefile", "-r", std::to_string(dpi), path, png.path});
    EXPECT_EQ(r.status, 0) << "pdftoppm " << path << ": " << r.err;
    // This is a second file beside the scratch one, whose destructor knows only the bare name, so
    // it is unlinked by hand below.
    const std::string page = png.path + ".png";  // pdftoppm adds the extension to the name it is given
    std::vector<std::uint8_t> pixels;
    if (r.status == 0) pixels = read_png_rgb(page, width, height);
    ::unlink(page.c_str());
    return pixels;
}

// Walks the text once with i as the cursor and stop as the start of the closing sequence. Each
// round skips blanks, takes a two-letter name and then reads either a label or a list of numbers
// up to the end of the command. The count is what hp2xx_clean expects as its commands argument.
testing::AssertionResult hpgl_well_formed(const std::string& text, int* count) {
    const std::string start = "\x1b%0B";
    // The literal is split because E is a hex digit and "\x1bE" would be read as one escape.
    const std::string end =
        "\x1b"
        "E\n";
    if (text.rfind(start, 0) != 0) return testing::AssertionFailure() << "does not start with ESC%0B";
    // The length test comes first so that the subtraction cannot wrap below zero and the start and
    // end sequences cannot share bytes.
    if (text.size() < start.size() + end.size() ||
        text.compare(text.size() - end.size(), end.size(), end) != 0)
        return testing::AssertionFailure() << "does not end with ESC E";
    const std::size_t stop = text.size() - end.size();
    int commands = 0;
    std::size_t i = start.size();
    const auto fail = [&](const std::string& why) {
        return testing::AssertionFailure() << why << " at byte " << i << " (command " << commands + 1 << ")";
    };
    while (true) {
        while (i < stop && (text[i] == ' ' || text[i] == '\n')) ++i;
        if (i >= stop) break;
        if (i + 1 >= stop || !std::isupper(static_cast<unsigned char>(text[i])) ||
            !std::isupper(static_cast<unsigned char>(text[i + 1])))
            return fail("no two-letter command");
        const std::string name = text.substr(i, 2);
        i += 2;
        ++commands;
        // A label runs to the ETX byte and not to a ';', so its text may contain semicolons and
        // commas. Bytes from 128 up are accepted; those below 32 and 127 are not.
        if (name == "LB") {
            const std::size_t etx = text.find('\x03', i);
            if (etx == std::string::npos || etx >= stop) return fail("label without ETX");
            for (std::size_t j = i; j < etx; ++j)
                if (static_cast<unsigned char>(text[j]) < 32 || text[j] == 127)
                    return fail("control byte in a label");
            i = etx + 1;
            continue;
        }
        while (i < stop && text[i] == ' ') ++i;
        bool first = true;
        // In "PA10,-20;" the first round reads 10, the second requires and skips the comma and
        // reads -20, and the ';' ends the loop. "PU;" never enters it. In "PA10,;" the comma leads
        // to a round without digits, which fails.
        while (i < stop && text[i] != ';' && text[i] != '\n') {
            if (!first) {
                if (text[i] != ',') return fail("parameters not separated by commas");
                ++i;
            }
            first = false;
            std::size_t j = i;
            if (j < stop && text[j] == '-') ++j;
            const std::size_t digits = j;
            while (j < stop && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            if (j == digits) return fail("a parameter that is no number");
            if (j < stop && text[j] == '.') {
                // Only SI may have a decimal point, so "SI0.19,0.27;" passes and "PA1.5,2;" fails.
                if (name != "SI") return fail("a real parameter of " + name);
                ++j;
                while (j < stop && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            }
            i = j;
        }
        if (i >= stop) return fail("command not ended");
        ++i;  // the ';' or the line end
    }
    if (count) *count = commands;
    return testing::AssertionSuccess();
}

// Exit status 0 is not enough here: the log is searched for complaints, and the number of commands
// hp2xx read is compared with the caller's count, so a command it dropped without a word shows up
// too.
testing::AssertionResult hp2xx_clean(const std::string& path, int commands) {
    scratch eps;
    const run_result r = run_program({"hp2xx", "-m", "eps", "-f", eps.path, path});
    if (r.status != 0) return testing::AssertionFailure() << "hp2xx exit " << r.status << ":\n" << r.err;
    const std::string log = r.out + r.err;
    // The first letter is left off the last two so that they match with a capital and without.
    for (const char* bad : {"Warning", "WARNING", "rror", "nknown"})
        if (log.find(bad) != std::string::npos)
            return testing::AssertionFailure() << "hp2xx complained:\n" << log;
    // The test is for not 0 instead of above 0, so a log without these summary lines, where
    // sum_after gives -1, fails as well.
    if (sum_after(log, "HPGL command(s) ignored:") != 0 || sum_after(log, "Unexpected event(s):") != 0)
        return testing::AssertionFailure() << "hp2xx ignored commands:\n" << log;
    // hp2xx counts the commands of each page; the page eject PG itself is not counted.
    const long read = sum_after(log, "HPGL commands read:");
    const std::string text = read_file(path);
    long pages = 0;
    for (std::size_t at = text.find("PG;"); at != std::string::npos; at = text.find("PG;", at + 1)) ++pages;
    // If the caller counted 40 commands and 2 of them are PG, hp2xx must report 38 in total over
    // its pages.
    if (read + pages != commands)
        return testing::AssertionFailure() << "hp2xx read " << read << " commands and " << pages
                                           << " page ejects, the check counted " << commands << ":\n"
                                           << log;
    return testing::AssertionSuccess();
}

// The picture is filled only after a complete decode; when giflib cannot open or decode the file,
// gif is left untouched, a test failure is added and the result is false.
bool read_gif(const std::string& path, gif_picture* gif) {
    const std::string bytes = read_file(path);
    int error = 0;
    GifFileType* file = DGifOpenFileName(path.c_str(), &error);
    if (!file) {
        ADD_FAILURE() << path << ": giflib cannot open it: " << GifErrorString(error);
        return false;
    }
    const bool slurped = DGifSlurp(file) == GIF_OK;
    if (!slurped) ADD_FAILURE() << path << ": giflib cannot decode it: " << GifErrorString(file->Error);
    if (slurped) {
        // The signature, such as GIF89a, is taken from the raw bytes of the file.
        gif->version = bytes.substr(0, 6);
        gif->width = file->SWidth;
        gif->height = file->SHeight;
        gif->background = file->SBackGroundColor;
        gif->colours.clear();
        if (file->SColorMap)
            for (int i = 0; i < file->SColorMap->ColorCount; ++i) {
                const GifColorType c = file->SColorMap->Colors[i];
                gif->colours.push_back({c.Red, c.Green, c.Blue});
            }
        gif->images = file->ImageCount;
        if (file->ImageCount > 0) {
            const SavedImage& image = file->SavedImages[0];
            gif->left = image.ImageDesc.Left;
            gif->top = image.ImageDesc.Top;
            gif->image_width = image.ImageDesc.Width;
            gif->image_height = image.ImageDesc.Height;
            gif->interlaced = image.ImageDesc.Interlace;
            // The raster holds one colour index per pixel in a byte. It belongs to giflib and is
            // freed by DGifCloseFile, so it is copied here.
            gif->pixels.assign(image.RasterBits,
                               image.RasterBits + static_cast<std::size_t>(image.ImageDesc.Width) *
                                                      static_cast<std::size_t>(image.ImageDesc.Height));
            GraphicsControlBlock gcb;
            // -1 stands for no transparent colour; giflib gives the same value for a control block
            // whose transparency flag is off.
            gif->transparent = DGifSavedExtensionToGCB(file, 0, &gcb) == GIF_OK ? gcb.TransparentColor : -1;
        }
        gif->delays.clear();
        gif->loops = false;
        for (int i = 0; i < file->ImageCount; ++i) {
            GraphicsControlBlock gcb;
            // One entry per image keeps delays in step with the frames; an image without a control
            // block gets 0. The unit is hundredths of a second.
            gif->delays.push_back(DGifSavedExtensionToGCB(file, i, &gcb) == GIF_OK ? gcb.DelayTime : 0);
            const SavedImage& image = file->SavedImages[i];
            for (int e = 0; e < image.ExtensionBlockCount; ++e)
                if (image.ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE) gif->loops = true;
        }
        // giflib attaches an extension to the image that follows it and keeps those after the last
        // image with the file, so both places are searched. Any application extension counts, as
        // its identifier is not compared.
        for (int e = 0; e < file->ExtensionBlockCount; ++e)
            if (file->ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE) gif->loops = true;
    }
    // Reached after a failed decode as well, so the handle is released on both paths, and only
    // after the last use of file.
    DGifCloseFile(file, &error);
    return slurped;
}
