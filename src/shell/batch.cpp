// Batch runs: `vexlo [--seed N] [--set S]... [--field NAME] [--layout L]...
// [--measures] [--morph SECOND] [--export FILE]... NETWORK` runs the
// program's own commands without a window and without anyone to answer:
// the checks of the command line (batch_usage_error), then run_batch.
// Sets the unattended switches of the screen services and the files while it runs.
#include "shell/shell.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "draw/draw.h"
#include "draw/morph.h"
#include "files/files.h"
#include "layout/layout.h"
#include "measures/measures.h"
#include "model/model.h"
#include "platform/platform.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"
#include "ui/unattended.h"

namespace {

// ------------------------------------------------------------------- layouts

// A --layout name, the command it runs, and the answer it gives the
// question of a file without coordinates (-1: it doesn't place nodes).
struct layout_name {
    const char* name;
    void (*run)();
    int placement;  // choose_coords: 0 MDS, 1 Anneal, 2 Circle, 3 Random
};

void fit() {
    fit_to_area();
    display_graph(current_graph);
}

constexpr layout_name layout_names[] = {
    {"circle", do_circle, 2},  {"random", do_rand, 3}, {"anneal", do_anneal, 1},
    {"jiggle", do_jiggle, -1}, {"mds", do_mds, 0},     {"user", do_user, -1},
    {"lr", do_lr, -1},         {"ud", do_ud, -1},      {"fit", fit, -1},
};

constexpr std::string_view rotate_prefix = "rotate=";

const layout_name* find_layout(std::string_view name) {
    for (const layout_name& l : layout_names)
        if (name == l.name) return &l;
    return nullptr;
}

// The angle of "rotate=DEG" as the rotation prompt reads it (a whole number), or nothing.
std::optional<long> rotate_angle(std::string_view name) {
    if (!name.starts_with(rotate_prefix)) return std::nullopt;
    const std::string text(name.substr(rotate_prefix.size()));
    char* end = nullptr;
    errno = 0;
    const long angle = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || angle < -36000 || angle > 36000)
        return std::nullopt;
    return angle;
}

void run_layout(std::string_view name) {
    if (const std::optional<long> angle = rotate_angle(name)) {
        answer_next_prompt(std::to_string(*angle));  // typed at "Clockwise angle in degrees:"
        do_rotate();
        return;
    }
    find_layout(name)->run();
}

// ------------------------------------------------------------------ settings

// A table of option rows that --set reaches, with the word that picks it when
// an earlier table has a row of the same name ("hpgl: Font size = 10").
struct option_table {
    const char* word;
    const optstruct* rows;
    unsigned size;
};

const option_table option_tables[] = {
    {"ps", Psopts, psopts_size},
    {"hpgl", Hpgopts, hpgopts_size},
    {"anneal", annealopts, annealopts_size},
    {"morph", morphOptions, 1},
};

std::string_view trim(std::string_view s) {
    s = skip_blanks(s);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

bool same_words(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// A dialog row's name as --set writes it: the prompt without its ':', '?' and blanks at the end.
std::string_view row_word(const optstruct& row) {
    std::string_view name = row.name ? row.name : "";
    while (!name.empty() && (name.back() == ':' || name.back() == '?' || is_blank(name.back())))
        name.remove_suffix(1);
    return name;
}

// The row of the option tables named name (the qualifying word first, when given).
const optstruct* find_row(std::string_view name, const option_table** table) {
    std::string_view word;
    if (const std::size_t colon = name.find(':'); colon != std::string_view::npos) {
        word = trim(name.substr(0, colon));
        name = trim(name.substr(colon + 1));
    }
    for (const option_table& t : option_tables) {
        if (!word.empty() && !same_words(word, t.word)) continue;
        for (unsigned i = 0; i < t.size; ++i)
            if (same_words(row_word(t.rows[i]), name)) {
                *table = &t;
                return &t.rows[i];
            }
    }
    return nullptr;
}

// The row of the settings table opts that parse_option would take for line, or null.
const optstruct* find_setting(std::string_view line) {
    const std::string_view name = skip_blanks(line);
    for (const optstruct& row : opts)
        if (name.starts_with(row.name)) return &row;
    return nullptr;
}

bool starts_yes_or_no(std::string_view v) {
    return !v.empty() && (v[0] == 'y' || v[0] == 'Y' || v[0] == 'n' || v[0] == 'N');
}

// Whether value can set row: what parse_option or the option dialog could read.
bool readable(const optstruct& row, std::string_view value) {
    float f;
    std::int16_t i;
    switch (row.readtype) {
        case opt_yesno:
            return starts_yes_or_no(value);
        case opt_colour:
            for (const char* name : colormap)
                if (value.starts_with(name)) return true;
            return false;
        case opt_real:
            return scan_real(value, &f);
        case opt_int:
            return scan_int(value, &i);
        case opt_text:
            return row.textcap > 0 && value.size() < row.textcap;
        default:
            return false;
    }
}

}  // namespace

std::string set_problem(std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return "--set needs \"NAME = VALUE\", not \"" + std::string(line) + "\"";
    const std::string_view value = skip_blanks(line.substr(eq + 1));
    const optstruct* row = find_setting(line);
    const option_table* table = nullptr;
    if (!row) row = find_row(trim(line.substr(0, eq)), &table);
    if (!row) return "--set: no setting or option is named \"" + std::string(trim(line.substr(0, eq))) + "\"";
    if (!readable(*row, table && row->readtype == opt_text ? line.substr(eq + 1) : value))
        return "--set: \"" + std::string(value) + "\" is no value for " +
               std::string(trim(line.substr(0, eq)));
    return "";
}

void apply_set(std::string_view line) {
    if (find_setting(line)) {
        apply_config_text(line);  // a colour line resets the screen colours, as in the configuration file
        return;
    }
    const std::size_t eq = line.find('=');
    const option_table* table = nullptr;
    const optstruct& row = *find_row(trim(line.substr(0, eq)), &table);
    const std::string_view value = skip_blanks(line.substr(eq + 1));
    switch (row.readtype) {
        case opt_yesno:
            *row.ival = value[0] == 'y' || value[0] == 'Y' ? 1 : 0;
            break;
        case opt_int:
            scan_int(value, row.ival);
            break;
        case opt_real: {
            float f = 0;
            scan_real(value, &f);
            // The annealing dialog shows weights divided by their divisors while
            // normalise is set, and takes a typed value in those units.
            if (table->rows == annealopts && normalise) {
                const auto i = static_cast<std::size_t>(&row - annealopts);
                if (const float* div = normopts[i].fval; div && *div != 0 && std::isfinite(f * *div))
                    f *= *div;
            }
            *row.fval = f;
            break;
        }
        case opt_text: {
            const std::string_view text = line.substr(eq + 1);
            const std::string_view typed = text.empty() || text[0] != ' ' ? text : text.substr(1);
            typed.copy(row.text, typed.size());
            row.text[typed.size()] = '\0';
            break;
        }
        default:
            break;
    }
}

namespace {

// ------------------------------------------------------------------ measures

// A real that reads back as the same double.
std::string real_text(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

void print_measure(const char* name, const std::optional<double>& value) {
    std::printf("%s\t%s\n", name, value ? real_text(*value).c_str() : "NA");
}

// The measures of the Analyze menu, one "name<TAB>value" line each; NA where
// the measure has no value (no reachable pairs, no lines...).
void print_measures() {
    graph* g = current_graph;
    if (g->size == 0) write_notice("Graph has no nodes.");
    const int f = g->curfield;
    const std::optional<std::string>& field_name = g->fieldnames[static_cast<std::size_t>(f & 15)];
    std::printf("field\t%s\n", field_name ? field_name->c_str() : std::to_string(f).c_str());
    std::optional<double> reach, sparse, hier, deferred, ei;
    if (g->size > 0) {
        reach = connectedness(g);
        std::int64_t total = 0, possible = 0;
        sparse = sparseness(g, &total, &possible);
        oneway = 1;
        if (const auto sets = make_reach_sets(g, reach_along)) {
            const hierarchy_counts h = count_hierarchy(*sets);
            if (h.reachable != 0)
                hier = 1.0 - static_cast<double>(h.symmetric) / static_cast<double>(h.reachable);
        }
        dfs(g);
        oneway = deference;
        if (const auto sets = make_reach_sets(g, deference == 2 ? reach_along : reach_against)) {
            const std::optional<deference_counts> d = count_deference(g, *sets, deference);
            if (d && d->possible != 0)
                deferred = 1.0 - static_cast<double>(d->violations) / static_cast<double>(d->possible);
        }
        const ei_counts e = count_ei(g);
        if (e.internal + e.external != 0)
            ei = static_cast<double>(e.external - e.internal) / static_cast<double>(e.external + e.internal);
    }
    print_measure("connectedness", reach);
    print_measure("sparseness", sparse);
    print_measure("hierarchy", hier);
    print_measure("common deference", deferred);
    std::printf("deference sense\t%s\n",
                deference == 2 ? "i -> j => i Defers to j" : "i -> j => j Defers to i");
    print_measure("E-I index", ei);
    std::fflush(stdout);
}

// ----------------------------------------------------------------- the film

film* recording = nullptr;  // the frames of the morph being filmed, or null

void film_frame() {
    if (recording) add_film_frame(*recording);
}

constexpr int film_delay_cs = 2;  // hundredths of a second a frame: the display's pace, about 60 a second

// Films the morph from morph1 to morph2 into f.
void film_morph(film& f) {
    recording = &f;
    frame_watcher = film_frame;
    do_morph();
    frame_watcher = nullptr;
    recording = nullptr;
}

// Writes bytes to file through the safe save (replacing what is there).
void write_bytes(const std::string& file, const std::optional<std::string>& bytes) {
    save_file out = openok(file.c_str());
    if (!out) return;
    if (!bytes) {
        write_notice("Cannot write file " + file + ".");
        return;
    }
    std::fwrite(bytes->data(), 1, bytes->size(), out.fp());
    close_saved(out);
}

bool is_gif(std::string_view file) {
    return export_writer(file) == save_gif;
}

// --------------------------------------------------------------- start-up

// The start-up of the window without the window: seed, configuration (no
// questions: without a file the screen is in colour, as a start from the
// desktop has it), the tables, the headless screen and an empty network.
bool batch_startup(std::uint32_t seed) {
    install_screen_hooks();
    headless_without_input();
    unattended = true;
    replace_without_asking = true;
    fixed_picture_dates = true;
    vx_srand(seed);
    set_text_buffer(cur_file, "");
    default_file = cur_file;
    read_config(false);  // without a file nothing is asked: the colour screen, as from the desktop
    if (const int code = start_screen(); code != gr_ok) {
        write_notice(std::string("Graphics init error: ") + grapherrormsg(code));
        return false;
    }
    initscreen();
    cleartop();
    settextstyle(font, horiz_dir, size);
    save_question = nullptr;  // no one to ask: a batch saves only what --export names
    destroy_graph(current_graph);
    current_graph = newgraph();
    return true;
}

// Loads file as the start-up does; a file without coordinates is placed by
// placement (a choose_coords answer).  True when it was read; *placed says
// whether the answer was taken.
bool load(const std::string& file, int placement, bool* placed) {
    load_type = 0;
    coords_choice = placement;
    const graph* g = read_file(network_path(file, installed_examples_dir()).c_str(), 1);
    *placed = coords_choice == -1;
    coords_choice = -1;
    return g != nullptr;
}

// Makes the field named name (or numbered so, when none is named so) the current one.
void choose_field(const std::string& name) {
    graph* g = current_graph;
    for (int f = 0; f < max_fields; ++f)
        if (g->fieldnames[static_cast<std::size_t>(f)] == name) {
            g->curfield = static_cast<std::int16_t>(f);
            return;
        }
    char* end = nullptr;
    const long f = std::strtol(name.c_str(), &end, 10);
    if (!name.empty() && *end == '\0' && f >= 0 && f < std::max<int>(g->numfields, 1)) {
        g->curfield = static_cast<std::int16_t>(f);
        return;
    }
    write_notice("The network has no field " + name + ".");
}

}  // namespace

bool is_batch(const command_line& c) {
    return !c.layouts.empty() || c.measures || !c.exports.empty() || c.morph.has_value();
}

std::string window_usage_error(const command_line& c) {
    if (c.field) return "--field works in a batch run (with --layout, --measures, --export or --morph)";
    if (c.png_scale)
        return "--png-scale works in a batch run (with --layout, --measures, --export or --morph)";
    for (const std::string& s : c.sets)
        if (std::string problem = set_problem(s); !problem.empty()) return problem;
    return "";
}

std::string batch_usage_error(const command_line& c) {
    if (c.network.empty()) return "a batch run needs a NETWORK file";
    for (const std::string& l : c.layouts)
        if (!find_layout(l) && !rotate_angle(l))
            return l.starts_with(rotate_prefix)
                       ? "--layout " + l + ": the angle must be a whole number of degrees"
                       : "--layout " + l + ": no such layout";
    for (const std::string& e : c.exports)
        if (!export_writer(e))
            return "--export " + e + ": the extension must be one of " + export_extensions();
    if (c.png_scale) {
        float scale = 0;
        const std::string_view v = *c.png_scale;
        if (!scan_real(v, &scale) || scale <= 0 || scale > 100 ||
            v.find_first_not_of("0123456789.") != v.npos)
            return "--png-scale needs a number above 0, at most 100";
    }
    if (c.field && c.field->empty()) return "--field needs a field name";
    // Settings are checked against the start-up values; checking reads them, it does not set them.
    for (const std::string& s : c.sets)
        if (std::string problem = set_problem(s); !problem.empty()) return problem;
    return "";
}

int run_batch(const command_line& c) {
    if (const std::string problem = batch_usage_error(c); !problem.empty()) {
        std::fprintf(stderr, "vexlo: %s\n", problem.c_str());
        return 2;
    }
    // Without --seed the same seed every time: a batch is for repeating.
    if (!batch_startup(c.seed.value_or(1))) return 1;
    for (const std::string& s : c.sets) apply_set(s);
    if (c.png_scale) scan_real(*c.png_scale, &png_scale);

    // The network, placed by the first layout when it has no coordinates, else by annealing.
    const layout_name* first = c.layouts.empty() ? nullptr : find_layout(c.layouts.front());
    const int placement = first && first->placement >= 0 ? first->placement : 1;
    bool placed = false;
    bool loaded = load(c.network, placement, &placed);
    if (loaded) {
        if (c.field) choose_field(*c.field);
        for (std::size_t i = placed && first && first->placement >= 0 ? 1 : 0; i < c.layouts.size(); ++i)
            run_layout(c.layouts[i]);
    }

    film frames;
    if (loaded && c.morph) {
        morph_first();
        graph* first_graph = copy_graph(current_graph);
        bool second_placed = false;
        if (load(*c.morph, 1, &second_placed)) {
            if (c.field) choose_field(*c.field);
            morph_second();
            film_morph(frames);
        }
        // The exports other than the film are of the network, not of the second file.
        first_graph->changed = 0;
        current_graph->changed = 0;
        destroy_graph(current_graph);
        current_graph = first_graph;
        display_graph(current_graph);
    }

    if (loaded && c.measures) print_measures();
    if (loaded) {
        display_graph(current_graph);  // the screen the .gif and .png exports take
        cleartop();
        for (const std::string& file : c.exports) {
            if (c.morph && is_gif(file)) {
                write_bytes(file, film_gif(frames, film_delay_cs));
                continue;
            }
            export_writer(file)(file.c_str());
        }
    }
    const int status = notices_given > 0 || !loaded ? 1 : 0;
    std::fflush(stdout);
    reset_program_state();  // the networks, snapshots and caches are released
    return status;
}
