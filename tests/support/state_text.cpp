// Writing the network and the display settings out as text for deep comparisons.
#include "support/state_text.h"

#include <bit>
#include <cstdio>
#include <unordered_map>

#include "draw/draw.h"
#include "edit/edit.h"
#include "platform/platform.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

std::string hex(std::uint64_t bits) {
    // Sixteen digits and the terminating null are the most a 64-bit value needs.
    char buf[24];
    std::snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(bits));
    return buf;
}

// Comparing bits tells 0.0 from -0.0 and lets a NaN equal itself, with no rounding in between. For
// example, 1.0f gives 3f800000.
std::string real(float v) {
    return hex(std::bit_cast<std::uint32_t>(v));
}

std::string real(double v) {
    return hex(std::bit_cast<std::uint64_t>(v));
}

// The quotes keep an absent text apart from an empty one: the first gives -, the second a pair of
// quotes.
std::string text(const std::optional<std::string>& t) {
    return t ? "'" + *t + "'" : "-";
}

// Turns node addresses into places in the graph's chain, counted from 1, so that two graphs built
// in different memory give the same text. The places are taken once, at construction; a chain
// changed later needs a new object.
class chain_positions {
  public:
    explicit chain_positions(const graph& g) {
        int i = 0;
        for (const node* n = g.nodes; n; n = n->next) at_.emplace(n, ++i);
    }
    std::string of(const node* n) const {
        if (!n) return "null";
        const auto it = at_.find(n);
        // A pointer to a node that is not in the chain is written as such instead of being
        // followed.
        return it == at_.end() ? "off-chain" : std::to_string(it->second);
    }

  private:
    std::unordered_map<const node*, int> at_;
};

// Writes each cell as the position of the line's other end and its strength, then its curve
// values, if it has a curve, each after a tilde. A line of strength 3 to the second node gives
// 2:3. List order is kept, so the same lines in another order compare as different.
std::string cells(const nodelist* list, const chain_positions& at) {
    std::string out;
    for (; list; list = list->next) {
        out += " " + at.of(list->node) + ":" + std::to_string(list->strength);
        if (list->bez)
            for (float f : *list->bez) out += "~" + real(f);
    }
    return out;
}

}  // namespace

std::string network_text(const graph& g) {
    const chain_positions at(g);
    std::string out = "size " + std::to_string(g.size) + " fullsize " + std::to_string(g.fullsize) +
                      " colchanged " + std::to_string(g.colchanged) + " curfield " +
                      std::to_string(g.curfield) + " numfields " + std::to_string(g.numfields) + "\n";
    out += "extent " + real(g.minx) + " " + real(g.miny) + " " + real(g.maxx) + " " + real(g.maxy) + "\n";
    out += "extremes " + at.of(g.left) + " " + at.of(g.top) + " " + at.of(g.right) + " " + at.of(g.bottom) +
           "\n";
    // Goes over every slot up to max_fields and max_values, not just the numfields in use, so a
    // stale value in an unused slot shows as a difference too.
    for (int f = 0; f < max_fields; ++f) {
        out += "field " + std::to_string(f) + " " + text(g.fieldnames[f]) + ":";
        for (int v = 0; v < max_values; ++v)
            out += " " + text(g.types[f][v]) + "/" + std::to_string(g.colours[f][v]) + "/" +
                   std::to_string(g.shapes[f][v]);
        out += "\n";
    }
    int i = 0;
    for (const node* n = g.nodes; n; n = n->next) {
        // This count runs along the same chain from 1, so the number here is the one that cells,
        // extremes and the save order use for the node.
        out += "node " + std::to_string(++i) + " '" + n->name + "' " + std::to_string(n->x) + "," +
               std::to_string(n->y) + " user " + real(n->ux) + "," + real(n->uy) + " isin " +
               std::to_string(n->isin) + " type";
        for (const std::int16_t t : n->type) out += " " + std::to_string(t);
        out += "\n  children" + cells(n->children, at) + "\n  parents" + cells(n->parents, at) + "\n";
    }
    out += "saveorder";
    for (const nodelist* c = g.saveorder; c; c = c->next) out += " " + at.of(c->node);
    return out + "\n";
}

std::string display_text() {
    std::string out = "shapes";
    for (const std::int16_t s : node_shape) out += " " + std::to_string(s);
    out += "\nline colours";
    for (const std::int16_t c : line_colours) out += " " + std::to_string(c);
    out += "\nshownames " + std::to_string(shownames) + " arrows " + std::to_string(arrows) + " linecolour " +
           std::to_string(linecolour) + " colourp " + std::to_string(colourp) + "\n";
    out += "screen " + std::to_string(main_bk) + " " + std::to_string(main_fore) + " " +
           std::to_string(top_bk) + " " + std::to_string(top_fore) + " " + std::to_string(top_highlight) +
           " " + std::to_string(scroll_bk) + " " + std::to_string(scroll_fore) + "\n";
    out += "fill " + std::to_string(mainpattern) + " isolates_hidden " + std::to_string(isolates_hidden) +
           " zoomed " + std::to_string(zoomed) + "\npalette";
    for (int e = 0; e < 16; ++e) {
        std::uint8_t rgb[3];
        // Asks for the colours in effect now, so the text must be taken before anything changes
        // the palette.
        palette_rgb(e, rgb);
        out += " " + std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," + std::to_string(rgb[2]);
    }
    return out + "\n";
}
