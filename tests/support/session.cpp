// The session helpers of the tests (session.h): script text handed to the
// headless runner, the per-test scratch directory, and files read back.
#include "support/session.h"

#include <png.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include "interact/interact.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "ui/mouse.h"

// The text is parsed whole before the runner is touched, so on a syntax error nothing is started
// and the parser's message becomes the failure text.
testing::AssertionResult replay(std::string_view text, const char* name, int exhausted_status) {
    std::vector<script_action> actions;
    std::string error;
    if (!parse_script(text, name, &actions, &error)) return testing::AssertionFailure() << error;
    headless_start(std::move(actions), exhausted_status);
    return testing::AssertionSuccess();
}

testing::AssertionResult replay_with_mouse(std::string_view text) {
    testing::AssertionResult started = replay(text, "test", 1);
    if (!started) return started;
    set_video_mode(18);
    create_mouse();
    return started;
}

std::vector<std::string> read_lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::uint8_t> read_png_rgb(const std::string& path, unsigned* width, unsigned* height) {
    png_image image;
    // libpng's simplified reader needs the struct zeroed and the version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE depends on the format, so the format has to be chosen first. RGB takes three
    // bytes a pixel: a 640 by 480 picture gives 921600 bytes.
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    if (width) *width = image.width;
    if (height) *height = image.height;
    return rgb;
}

std::vector<int> screenshot_entries(const std::string& path) {
    const std::vector<std::uint8_t> rgb = read_png_rgb(path);
    if (rgb.empty()) return {};
    std::uint8_t colours[16][3];
    // The colours are those the palette holds at this call, so a palette changed since the
    // screenshot was written gives other entries or -1.
    for (int e = 0; e < 16; ++e) palette_rgb(e, colours[e]);
    std::vector<int> entries(rgb.size() / 3, -1);
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (int e = 0; e < 16; ++e)
            if (std::memcmp(&rgb[i * 3], colours[e], 3) == 0) {
                // When several entries share a colour, the lowest one is reported.
                entries[i] = e;
                break;
            }
    return entries;
}

temp_dir::temp_dir(const std::string& prefix) {
    // current_test_info() is null outside a running test, so the object must be made inside one.
    const std::string id =
        std::to_string(::getpid()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = std::filesystem::temp_directory_path() / (prefix + "_" + id);
    // Clears leftovers under the same name. A second temp_dir with the same prefix in one test
    // would therefore empty the first.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

temp_dir::~temp_dir() {
    // The overload taking an error code keeps a failed removal from throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

testing::AssertionResult in_order(const std::vector<std::string>& lines,
                                  const std::vector<std::string>& expected) {
    std::size_t at = 0;
    for (const std::string& e : expected) {
        while (at < lines.size() && lines[at] != e) ++at;
        if (at == lines.size()) return testing::AssertionFailure() << "no \"" << e << "\" (in order)";
        // Steps past the matched line, so a line expected twice must occur twice: a, b does not
        // satisfy a, a.
        ++at;
    }
    return testing::AssertionSuccess();
}

file_size_limit::file_size_limit(unsigned long bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    saved_cur_ = limit.rlim_cur;
    // The signal is ignored before the limit drops, so no write can meet the new limit while the
    // old handling is in force.
    saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes; the hard one stays, which lets the destructor raise it again.
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

file_size_limit::~file_size_limit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The limit goes back before the handler, the reverse of the constructor's order.
    limit.rlim_cur = saved_cur_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, saved_handler_);
}
