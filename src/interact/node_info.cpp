// The node inspector (node_info): a box at the pointer with a node's name,
// degrees and field values, whose rows rename the node or set a value.  Sets
// the dialog settings for the time of the box, `changed` when the node changes,
// and canvas_action for the row chosen.
#include "interact/interact.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "draw/draw.h"
#include "files/files.h"
#include "platform/platform.h"
#include "ui/dialog.h"
#include "ui/status.h"

namespace {

constexpr std::size_t text_buffer = 80;              // each label and prompt: 80 characters with the end
constexpr std::size_t text_limit = text_buffer - 1;  // so at most 79 characters of text
constexpr int name_row = 0;
constexpr int first_field_row = 3;

// Cuts the texts in *parts, longest first, until they and `fixed` other
// characters fit in text_limit: a long name is shortened at its end and the
// label or prompt keeps its form (brackets, colon) whole.
void fit(std::vector<std::string*> parts, std::size_t fixed) {
    auto total = [&] {
        std::size_t n = fixed;
        for (const std::string* p : parts) n += p->size();
        return n;
    };
    while (total() > text_limit) {
        std::string* longest = *std::max_element(
            parts.begin(), parts.end(),
            [](const std::string* a, const std::string* b) { return a->size() < b->size(); });
        if (longest->empty()) return;
        longest->pop_back();
    }
}

std::string value_name(const graph* g, int field, int value) {
    if (value < 0 || value >= max_values) return "";
    const auto& v = g->types[field][value];
    return v ? *v : "";
}

std::string field_name(const graph* g, int field) {
    const auto& f = g->fieldnames[field];
    return f ? *f : "";
}

// The inspector's rows: labels and the values shown after them.
struct rows {
    std::vector<std::string> labels, values;
};

bool fill_rows(const node* n, const graph* g, rows* r) {
    try {
        r->labels = {"Name: ", "In degree: ", "Out degree: "};
        r->values = {n->name, std::to_string(list_length(n->parents)),
                     std::to_string(list_length(n->children))};
        for (int f = 0; f < g->numfields; ++f) {
            std::string name = field_name(g, f);
            fit({&name}, 2);
            r->labels.push_back(name + ": ");
            r->values.push_back(value_name(g, f, n->type[f]));
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Asks for the name on the status line; a new name that is not empty replaces it.
void rename_node(node* n, graph* g) {
    std::string shown = n->name;
    fit({&shown}, 9);  // "Name [" and "]: "
    const std::optional<std::string> answer = bargets("Name [" + shown + "]: ", text_limit);
    if (!answer || answer->empty()) return;
    try {
        n->name = *answer;
    } catch (const std::bad_alloc&) {
        barmsg("Not enough memory for node name.");
        wait_for_key();
        return;
    }
    // A new name is a change the network file must keep: quitting offers to save it.
    g->changed = 1;
    display_graph(g);
}

// Asks for the node's value in field f; an unknown value name joins the field.
void set_value(node* n, graph* g, int f) {
    std::string name = n->name, field = field_name(g, f), value = value_name(g, f, n->type[f]);
    fit({&name, &field, &value}, 22);  // "Node ", ", value for ", " [" and "]: "
    const std::optional<std::string> answer =
        bargets("Node " + name + ", value for " + field + " [" + value + "]: ", text_limit);
    if (!answer || answer->empty()) return;
    const int index = find_or_add_field(f, *answer, g);
    // A field that already has all its values takes no new one: the node keeps its value.
    if (index < 0 || index >= max_values || value_name(g, f, index) != *answer) return;
    n->type[f] = static_cast<std::int16_t>(index);
    g->changed = 1;
    display_graph(g);
}

}  // namespace

void node_info(node* n, int click) {
    graph* g = current_graph;
    rows r;
    if (!fill_rows(n, g, &r)) {
        barmsg("Not enough memory for node info.");
        return;
    }
    std::vector<const char*> labels, values;
    for (const std::string& s : r.labels) labels.push_back(s.c_str());
    for (const std::string& s : r.values) values.push_back(s.c_str());

    settextstyle(font, horiz_dir, size);
    const int saved_minwidth = menu_minwidth;
    menu_pos = 1;
    menu_sticky = 0;
    menu_down = click;
    menu_minwidth = 10;
    buttons_in = 1;
    const int def = g->numfields > 0 ? g->curfield + first_field_row : -1;
    const int chosen =
        dialog_m_box(nullptr, 0, labels.data(), static_cast<int>(labels.size()), values.data(), def);
    menu_minwidth = saved_minwidth;
    buttons_in = 0;
    menu_pos = 0;
    menu_sticky = 1;

    if (chosen == name_row) {
        canvas_action = "Rename node";
        rename_node(n, g);
    } else if (chosen >= first_field_row && chosen < first_field_row + g->numfields) {
        canvas_action = "Set value";
        set_value(n, g, chosen - first_field_row);
    }
}
