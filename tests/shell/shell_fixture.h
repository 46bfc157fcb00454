// Shared by the shell tests: a colour screen, a mouse, keys and mouse actions
// fed from script text through the headless runner, and the session
// transcript read back as text.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "draw/draw.h"
#include "interact/interact.h"
#include "model/model.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "support/netbuild.h"
#include "support/session.h"
#include "ui/mouse.h"
#include "ui/settings.h"

class shell_test : public testing::Test {
  protected:
    std::string log_path;

    void SetUp() override {
        colourp = 1;
        set_up_colours();
        log_path =
            (std::filesystem::temp_directory_path() / ("vexlo_shell_" + std::to_string(getpid()) + ".log"))
                .string();
        ASSERT_TRUE(transcript_open(log_path.c_str()));
        int driver = 0, mode = 0;
        initgraph(&driver, &mode, "");  // headless: the mouse then reports screen pixels
        create_mouse();
    }
    void TearDown() override {
        delete_mouse();
        reset_transcript_state();
        std::filesystem::remove(log_path);
    }

    // Replays script text (the --script language) from now on; a command left
    // waiting for more input than the script gives ends the test run with status 1.
    static void feed(std::string_view script) { ASSERT_TRUE(replay(script, "test.vxs", 1)); }

    // Runs the loop while keys are waiting.
    static void run_keys() {
        while (kbhit()) event_step();
    }

    // The transcript written so far.
    std::string log() const { return read_file(log_path); }
};

// Appends a shown node at pixel position (x, y) to the current graph.
inline node* place_node(const char* name, int x, int y) {
    node* n = newnode();
    n->name = name;
    n->x = x;
    n->y = y;
    return append_node(current_graph, n);
}
