// vexlo: draws and analyses social networks.
#include <cstdio>

int main() {
    std::printf("Vexlo %s\n", VEXLO_VERSION);
    return 0;
}
