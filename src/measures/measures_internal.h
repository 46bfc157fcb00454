// Shared by the measures' commands: how they end (a message and a wait for a
// key) and the red marking of hierarchy and the E-I index.
#pragma once

#include <string_view>

// Shows msg on the status line and waits for a key.
void show_and_wait(std::string_view msg);

// On a colour screen, while it lives: drawing colour red (4) in the drawing
// area with the pointer hidden; afterwards the whole screen again.  On a
// monochrome screen it does nothing and marking() is false.
class red_marking {
  public:
    red_marking();
    ~red_marking();
    red_marking(const red_marking&) = delete;
    red_marking& operator=(const red_marking&) = delete;

    bool marking() const { return on_; }  // true on a colour screen: the measure draws what it counts

  private:
    bool on_;
};
