// Shared by the editing tests: a small network made the current graph, a
// colour screen, keys and mouse actions replayed by the headless runner (code
// that waits for more than its script gives ends the test process with
// status 1), the transcript read back, and the network summed up as one line.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "draw/draw.h"
#include "model/model.h"
#include "platform/platform.h"
#include "support/netbuild.h"
#include "support/session.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"

class edit_test : public testing::Test {
  protected:
    void SetUp() override {
        colourp = 1;
        set_up_colours();
        unset_graph_viewport();
        const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
        path_ = testing::TempDir() + "transcript_" + t->test_suite_name() + "_" + t->name() + ".txt";
        ASSERT_TRUE(transcript_open(path_.c_str()));
    }
    void TearDown() override {
        transcript_open("/dev/null");
        delete_mouse();
        EXPECT_TRUE(check_graph(*current_graph));
    }

    // Makes the network of description (support/netbuild.h) the current graph, unchanged.
    static graph* use(std::string_view description) {
        graph* g = build_net(description);
        current_graph->changed = 0;
        destroy_graph(current_graph);
        current_graph = g;
        components_old = 0;
        return g;
    }

    // Replays script (with a mouse) from now on.
    static void feed(const std::string& script) { ASSERT_TRUE(replay_with_mouse(script)); }

    // The transcript lines written so far.
    std::vector<std::string> recorded() const { return read_lines(path_); }
    // Whether line is one of them.
    bool said(const std::string& line) const {
        for (const std::string& l : recorded())
            if (l == line) return true;
        return false;
    }

  private:
    std::string path_;
};

// The script text of a click on n (its centre on the screen).
inline std::string click(const node* n) {
    const std::string at = std::to_string(n->x + graph_left) + " " + std::to_string(n->y + graph_top);
    return "move " + at + "\npress left\nrelease left\n";
}

// The network's lines as one line of text, in chain order and children
// order: "a>b:2 b>b:1 c>a:3~", a "~" after a curved line; hidden nodes as "!c".
inline std::string lines_of(const graph* g) {
    std::string out;
    for (const node* n = g->nodes; n; n = n->next) {
        if (!n->isin) out += (out.empty() ? "!" : " !") + n->name;
        for (const nodelist* c = n->children; c; c = c->next) {
            if (!out.empty()) out += ' ';
            out += n->name + ">" + c->node->name + ":" + std::to_string(c->strength);
            if (c->bez) out += '~';
        }
    }
    return out;
}

// The names of the chain in order, joined by blanks.
inline std::string chain_of(const graph* g) {
    std::string out;
    for (const node* n = g->nodes; n; n = n->next) out += (out.empty() ? "" : " ") + n->name;
    return out;
}
