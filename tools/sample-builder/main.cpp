// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quillmoor_sample_builder <sample source folder> <runtime folder>
// Writes the sample collection beside the built program.
#include "BuildError.h"
#include "SampleBuild.h"

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: quillmoor_sample_builder <sample source folder> <runtime folder>\n",
                   stderr);
        return 2;
    }
    try {
        qm::sample::BuildSample(argv[1], argv[2]);
    } catch (const qm::sample::BuildError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "quillmoor_sample_builder: %s\n", error.what());
        return 1;
    }
    return 0;
}
