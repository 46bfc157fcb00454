// The current field: choosing it or adding a new one ("Fields"), its legend
// in the top strip ("Types"), and the question for one of its values that
// the colour, shape and hiding commands ask.  Writes current_graph's
// curfield, numfields and fieldnames (and `changed` for a new field).
#include "edit/edit.h"

#include <optional>
#include <string>
#include <vector>

#include "draw/draw.h"
#include "edit/edit_internal.h"
#include "model/model.h"
#include "platform/platform.h"
#include "ui/dialog.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

constexpr int legend_gap = 20;    // pixels between two boxes of the legend, and before the first
constexpr int strip_middle = 10;  // y of the legend's centres in the top strip

// The value names of the current field, in value order up to the first missing one.
std::vector<const char*> value_names(const graph* g) {
    std::vector<const char*> names;
    for (const auto& v : g->types[field_in_force(g)]) {
        if (!v) break;
        names.push_back(v->c_str());
    }
    return names;
}

// Makes a new field named name the current one; every node takes its value 0.
void add_field(graph* g, const std::string& name) {
    const int f = g->numfields;
    g->fieldnames[f] = name;
    for (auto& v : g->types[f]) v.reset();
    for (node* n = g->nodes; n; n = n->next) n->type[f] = 0;
    g->curfield = static_cast<std::int16_t>(f);
    g->numfields = static_cast<std::int16_t>(f + 1);
    // The native file keeps its fields: quitting now offers to save the new one.
    g->changed = 1;
}

}  // namespace

int query_type(const char* question) {
    std::vector<const char*> labels = {"Cancel"};
    for (const char* name : value_names(current_graph)) labels.push_back(name);
    const int chosen = dialog_box(question, labels.data(), static_cast<int>(labels.size()), nullptr, 0);
    if (chosen < 0) return -2;
    return chosen - 1;
}

void show_fields() {
    graph* g = current_graph;
    const int fields = g->numfields >= 0 && g->numfields <= max_fields ? g->numfields : 0;
    std::vector<const char*> labels = {"Cancel"};
    for (int f = 0; f < fields; ++f) labels.push_back(g->fieldnames[f] ? g->fieldnames[f]->c_str() : "");
    labels.push_back("New field");
    const int new_field = fields + 1;
    const int current = g->curfield + 1;
    const int chosen = dialog_box("Select current field", labels.data(), static_cast<int>(labels.size()),
                                  nullptr, current >= 1 && current <= new_field ? current : 0);
    if (chosen <= 0) return;
    if (chosen == new_field) {
        // Sixteen fields fill every node's value table: the button stays and explains.
        if (fields >= max_fields) {
            info_box("A network holds at most 16 fields.");
            return;
        }
        const std::optional<std::string> name = bargets("Name for new field (escape to cancel): ");
        if (name && !name->empty()) add_field(g, *name);
        display_graph(g);
        return;
    }
    if (chosen == current) return;  // the field in force already: nothing to redraw
    g->curfield = static_cast<std::int16_t>(chosen - 1);
    display_graph(g);
}

void show_types() {
    const graph* g = current_graph;
    hide_pointer();
    cleartop();
    const std::vector<const char*> names = value_names(g);
    if (names.empty()) {
        barmsg("No type information for current field");
        show_pointer();
        wait_for_key();
        return;
    }
    unset_graph_viewport();
    setfillstyle(solid_fill, main_bk);
    bar(0, 0, getmaxx(), 20);
    const std::int16_t saved_shownames = shownames;
    shownames = 3;
    setviewport(0, 0, getmaxx(), 20, 1);
    settextstyle(default_font, horiz_dir, 1);
    settextjustify(center_text, 1);
    // Nodes of no network: each has a value's name and that value in the current field.
    node sample;
    const int f = field_in_force(g);
    int x = legend_gap;
    for (std::size_t v = 0; v < names.size(); ++v) {
        sample.name = names[v];
        sample.type[f] = static_cast<std::int16_t>(v);
        const int w = sample.width(), h = sample.height();
        x += w;
        sample.x = x;
        sample.y = h + 1 > strip_middle ? h + 1 : strip_middle;
        sample.draw();
        x += w + legend_gap;
    }
    unset_graph_viewport();
    show_pointer();
    shownames = saved_shownames;
    info_box("Node types");
}
