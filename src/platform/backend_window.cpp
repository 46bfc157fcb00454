// The window backend: an SDL2 window showing the frame with its palette,
// scaled by a whole factor to suit the screen, resizable with the aspect kept
// (letterboxed).  Keys and mouse events go to the keyboard buffer and the
// mouse driver; the system pointer stands for the driver's pointer.
#include "platform/platform.h"
#include "platform/platform_internal.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {
struct window_state {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool shown = false;             // false while hidden (text mode)
    bool must_present = false;      // exposed or resized: show the frame again
    bool cursor_shown = true;       // what SDL was last told
    bool swallow_text = false;      // the last key press was taken as a control or Alt code
    bool close_pending = false;     // the close button was pressed
    bool in_close_handler = false;  // close_request_handler is running
    Uint64 last_poll = 0;           // SDL_GetTicks64 of the last event pump
    Uint64 last_present = 0;        // ... of the last frame shown
    std::chrono::steady_clock::time_point next_frame{};  // when the next frame of an animation is due
    std::uint32_t shown_palette[16] = {};
    std::vector<std::uint32_t> pixels;
};

window_state win;
std::string error_text;

constexpr Uint64 poll_interval_ms = 4;       // work loops poll at most this often
constexpr Uint64 progress_interval_ms = 40;  // work loops show a changed frame at most this often
constexpr int wait_timeout_ms = 25;          // a waiting loop wakes at least this often

// PC scan codes of the letters a to z, for Alt+letter.
constexpr int letter_scan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Scan codes of the extended keys the program reads; 0 for other keys.
int extended_scan(SDL_Keycode k) {
    switch (k) {
        case SDLK_UP:
            return 72;
        case SDLK_DOWN:
            return 80;
        case SDLK_LEFT:
            return 75;
        case SDLK_RIGHT:
            return 77;
        case SDLK_PAGEUP:
            return 73;
        case SDLK_PAGEDOWN:
            return 81;
        case SDLK_HOME:
            return 71;
        case SDLK_END:
            return 79;
        default:
            break;
    }
    if (k >= SDLK_F1 && k <= SDLK_F10) return 59 + static_cast<int>(k - SDLK_F1);
    return 0;
}

// Codes of the plain keys that bring no text; 0 for other keys.
int control_code(SDL_Keycode k) {
    switch (k) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return 13;
        case SDLK_ESCAPE:
            return 27;
        case SDLK_BACKSPACE:
            return 8;
        case SDLK_TAB:
            return 9;
        default:
            return 0;
    }
}

// Control and Alt letters, arrows, function keys and the control keys come from
// key presses; every other character comes from the text the key produced.
void key_down(const SDL_Keysym& key) {
    win.swallow_text = false;
    bool letter = key.sym >= SDLK_a && key.sym <= SDLK_z;
    if (letter && (key.mod & KMOD_ALT)) {
        key_push_extended(letter_scan[key.sym - SDLK_a]);
        win.swallow_text = true;
    } else if (letter && (key.mod & KMOD_CTRL)) {
        key_push(static_cast<int>(key.sym - SDLK_a) + 1);
        win.swallow_text = true;
    } else if (int scan = extended_scan(key.sym)) {
        key_push_extended(scan);
    } else if (int code = control_code(key.sym)) {
        key_push(code);
    }
}

// Text as typed: ASCII and Latin-1 characters become their codes.
void text_input(const char* text) {
    if (win.swallow_text) {
        win.swallow_text = false;
        return;
    }
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    while (*s) {
        if (*s < 0x80) {
            key_push(*s++);
        } else if ((*s & 0xE0) == 0xC0 && (s[1] & 0xC0) == 0x80) {
            int c = (*s & 0x1F) << 6 | (s[1] & 0x3F);
            if (c < 256) key_push(c);
            s += 2;
        } else {
            ++s;  // outside Latin-1: no key code
        }
    }
}

int mouse_button(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Renderer positions are already in frame pixels; the letterbox lies outside.
void pointer_at(int x, int y) {
    mouse_driver_move(std::clamp(x, 0, screen_width - 1), std::clamp(y, 0, screen_height - 1));
}

void handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            win.close_pending = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                win.close_pending = true;
            else
                win.must_present = true;  // exposed, resized, restored: draw again
            break;
        case SDL_KEYDOWN:
            key_down(e.key.keysym);
            break;
        case SDL_TEXTINPUT:
            text_input(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            pointer_at(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            pointer_at(e.button.x, e.button.y);
            mouse_driver_button(mouse_button(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        default:
            break;
    }
}

// The system pointer shows while the driver's counter says so.
void sync_cursor() {
    bool want = mouse_driver_counter() >= 0;
    if (want == win.cursor_shown) return;
    SDL_ShowCursor(want ? SDL_ENABLE : SDL_DISABLE);
    win.cursor_shown = want;
}

void pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    win.last_poll = SDL_GetTicks64();
    sync_cursor();
}

bool palette_changed() {
    bool changed = false;
    for (int i = 0; i < 16; ++i) {
        std::uint8_t rgb[3];
        palette_rgb(i, rgb);
        std::uint32_t c = std::uint32_t{rgb[0]} << 16 | std::uint32_t{rgb[1]} << 8 | rgb[2];
        if (c != win.shown_palette[i]) changed = true;
        win.shown_palette[i] = c;
    }
    return changed;
}

void present() {
    frame_to_rgb(win.pixels.data());
    SDL_UpdateTexture(win.texture, nullptr, win.pixels.data(), screen_width * 4);
    SDL_SetRenderDrawColor(win.renderer, 0, 0, 0, 255);
    SDL_RenderClear(win.renderer);
    SDL_RenderCopy(win.renderer, win.texture, nullptr, nullptr);
    SDL_RenderPresent(win.renderer);
    frame_changed = false;
    win.must_present = false;
    win.last_present = SDL_GetTicks64();
}

// The largest whole factor that leaves the window comfortably inside the usable screen.
int initial_scale() {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) return 1;
    int k = std::min(r.w * 9 / 10 / screen_width, r.h * 9 / 10 / screen_height);
    return std::max(k, 1);
}

bool fail(const char* what) {
    error_text = std::string(what) + ": " + SDL_GetError();
    window_close();
    return false;
}

// Starts SDL's video on a real display.  Unless the user names a driver
// (SDL_VIDEODRIVER), only drivers that show a window are tried, so that with no
// display the program says so instead of drawing into an invisible screen.
bool start_video() {
    if (std::getenv("SDL_VIDEODRIVER")) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        error_text = SDL_GetError();
        return false;
    }
    struct candidate {
        const char* driver;
        const char* needs;  // environment variable that tells the display is there, or null
    };
    constexpr candidate candidates[] = {
        {"x11", "DISPLAY"}, {"wayland", "WAYLAND_DISPLAY"}, {"KMSDRM", nullptr}};
    error_text = "no display (DISPLAY is not set); use --script to run without a window";
    for (const candidate& c : candidates) {
        if (c.needs && !std::getenv(c.needs)) continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, c.driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        if (c.needs) error_text = std::string(c.driver) + ": " + SDL_GetError();
    }
    return false;
}

// A close request reaches the program only where it waits, never inside drawing.
void handle_close_request() {
    if (!win.close_pending || win.in_close_handler) return;
    win.close_pending = false;
    win.in_close_handler = true;
    close_request_handler();
    win.in_close_handler = false;
}
}  // namespace

bool window_open() {
    if (win.window) {
        window_show();
        return true;
    }
    // Ctrl+C and termination signals keep their usual meaning instead of becoming quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && !start_video()) return false;
    int k = initial_scale();
    win.window = SDL_CreateWindow("Vexlo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen_width * k,
                                  screen_height * k, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!win.window) return fail("cannot create the window");
    SDL_SetWindowMinimumSize(win.window, screen_width / 2, screen_height / 2);
    // A 640x480 frame scaled by a whole factor needs no graphics card: the
    // software renderer starts fast, brings no GL driver threads, and works everywhere.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // no trial GL context to pick the window surface
    win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_SOFTWARE);
    if (!win.renderer) win.renderer = SDL_CreateRenderer(win.window, -1, 0);
    if (!win.renderer) return fail("cannot draw in the window");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_RenderSetLogicalSize(win.renderer, screen_width, screen_height);
    win.texture = SDL_CreateTexture(win.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    screen_width, screen_height);
    if (!win.texture) return fail("cannot make the frame texture");
    win.pixels.assign(std::size_t{screen_width} * screen_height, 0);
    SDL_StartTextInput();
    SDL_ShowWindow(win.window);  // only now: making the renderer may have replaced the window
    win.shown = true;
    win.cursor_shown = true;
    sync_cursor();
    palette_changed();
    present();
    return true;
}

const char* window_error() {
    return error_text.c_str();
}

void window_close() {
    if (win.texture) SDL_DestroyTexture(win.texture);
    if (win.renderer) SDL_DestroyRenderer(win.renderer);
    if (win.window) SDL_DestroyWindow(win.window);
    // SDL's video stays initialised: opening the window again (after a shell
    // escape) is then quick, and the display connection ends with the process.
    win = window_state{};
}

void window_hide() {
    if (!win.window) return;
    SDL_HideWindow(win.window);
    win.shown = false;
}

void window_show() {
    if (!win.window) return;
    SDL_ShowWindow(win.window);
    win.shown = true;
    win.must_present = true;
    window_present();
}

bool window_showing() {
    return win.window && win.shown;
}

void window_poll() {
    if (!win.window) return;
    Uint64 now = SDL_GetTicks64();
    if (now - win.last_poll < poll_interval_ms) return;
    pump();
    if (win.shown && (frame_changed || win.must_present) && now - win.last_present >= progress_interval_ms)
        window_present();
}

void window_present() {
    if (!win.window || !win.shown) return;
    bool palette = palette_changed();
    if (frame_changed || win.must_present || palette) present();
}

namespace {
// The display's frame time: its refresh rate when SDL knows a likely one, else 60 a second.
std::chrono::steady_clock::duration frame_time() {
    SDL_DisplayMode mode;
    int rate = 60;
    if (SDL_GetWindowDisplayMode(win.window, &mode) == 0 && mode.refresh_rate >= 24 &&
        mode.refresh_rate <= 240)
        rate = mode.refresh_rate;
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / rate));
}
}  // namespace

bool window_present_frame() {
    if (!win.window) return false;
    pump();  // keys and the pointer come in; a close request stays pending (handle_close_request is not
             // called)
    if (!win.shown) return false;
    palette_changed();
    present();
    // The next frame is due one frame time after this one; after a pause (the
    // first frame, or drawing that took longer) the pace starts afresh from now.
    const auto now = std::chrono::steady_clock::now();
    const auto period = frame_time();
    if (win.next_frame + period < now) win.next_frame = now;
    win.next_frame += period;
    std::this_thread::sleep_until(win.next_frame);
    return true;
}

void window_wait() {
    if (!win.window) return;
    window_present();
    sync_cursor();
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, wait_timeout_ms)) handle(e);
    pump();
    handle_close_request();
}

void window_warp(int x, int y) {
    if (!win.window || !win.shown) return;
    int wx = 0, wy = 0;
    SDL_RenderLogicalToWindow(win.renderer, static_cast<float>(x), static_cast<float>(y), &wx, &wy);
    SDL_WarpMouseInWindow(win.window, wx, wy);
}
