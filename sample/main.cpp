/*
 * Writes the disc into the folder given as the sole argument; returns 2 for wrong usage, 1 after
 * an exception.
 */
#include <cstdio>
#include <exception>

#include "sample/sampleDisc.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_disc FOLDER\n");
        return 2;
    }
    try {
        sample::writeDisc(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_disc: %s\n", error.what());
        return 1;
    }
    return 0;
}
