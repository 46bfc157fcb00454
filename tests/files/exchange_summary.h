// The network an exchange parser made, in one comparable line, for the case
// tables of the Pajek, DL, GraphML and CSV parser tests, and the loops that
// run those tables:
//   names (@x,y when the coordinates count) [value per field] / lines from>to=strength
//   / field:value,value (a value's colour c and shape s when the file set them)
//   / "no coordinates" / the warnings, each in brackets
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "files/files.h"

inline std::string summary(const vx_network& net) {
    std::string s;
    for (const vx_node& n : net.nodes) {
        if (!s.empty()) s += ' ';
        s += n.name;
        if (net.coords) {
            char xy[64];
            std::snprintf(xy, sizeof xy, "@%g,%g", n.ux, n.uy);
            s += xy;
        }
        if (net.numfields > 0) {
            s += '[';
            for (int f = 0; f < net.numfields; ++f) s += (f ? "," : "") + std::to_string(n.type[f]);
            s += ']';
        }
    }
    s += " /";
    for (const vx_line& l : net.lines)
        s += " " + std::to_string(l.from) + ">" + std::to_string(l.to) + "=" + std::to_string(l.strength);
    if (net.numfields > 0) {
        s += " /";
        for (int f = 0; f < net.numfields; ++f) {
            s += " " + net.fieldnames[f] + ":";
            for (int v = 0; v < max_values && !net.types[f][v].empty(); ++v) {
                s += (v ? "," : "") + net.types[f][v];
                if (net.colours[f][v] >= 0) s += "(c" + std::to_string(net.colours[f][v]) + ")";
                for (const auto& [value, shape] : net.shape_sets)
                    if (value == v) s += "(s" + std::to_string(shape) + ")";
            }
        }
    }
    if (!net.coords) s += " / no coordinates";
    for (const std::string& w : net.warnings) s += " [" + w + "]";
    return s;
}

// Each case {what, text, network} parses without failure to summary() network.
template <typename Cases, typename Parse>
void expect_networks(const Cases& cases, Parse parse, std::string_view file) {
    for (const auto& c : cases) {
        vx_network net;
        const exchange_result res = parse(c.text, net);
        EXPECT_FALSE(res.failed) << c.what << ": " << exchange_notice(res, file);
        EXPECT_EQ(summary(net), c.network) << c.what;
    }
}

// Each case {what, text, notice} fails with that notice for the file.
template <typename Cases, typename Parse>
void expect_notices(const Cases& cases, Parse parse, std::string_view file) {
    for (const auto& c : cases) {
        vx_network net;
        const exchange_result res = parse(c.text, net);
        EXPECT_TRUE(res.failed) << c.what;
        EXPECT_EQ(exchange_notice(res, file), c.notice) << c.what;
    }
}
