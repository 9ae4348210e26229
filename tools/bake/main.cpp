// art-baker: turns the art tree's SVGs into the game's pictures, or draws a contact sheet of a folder.
//
//   art-baker [--jobs N] ART_FOLDER OUT_FOLDER
//   art-baker [--jobs N] [--columns N] [--zoom Z] --sheet FOLDER OUT.png
#include "bake/bake_error.h"
#include "bake/baker.h"
#include "bake/contact_sheet.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

int usage() {
    std::fputs("usage: art-baker [--jobs N] ART_FOLDER OUT_FOLDER\n"
               "       art-baker [--jobs N] [--columns N] [--zoom Z] --sheet FOLDER OUT.png\n",
               stderr);
    // Tells a wrong command line apart from a failed bake or sheet, which exits with 1.
    return 2;
}

// Accepts a whole number from 0 up and nothing after it: `4x` fails because parsing stops before
// the `x`, and `-1` fails the last test. Zero is let through, since for threads and columns it
// means an automatic choice.
bool readCount(std::string_view text, int& value) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() && value >= 0;
}

void print(const std::vector<std::string>& lines, const char* kind) {
    for (const auto& line : lines) fmt::print(stderr, "{}: {}\n", kind, line);
}

} // namespace

int main(int argc, char** argv) {
    int jobs = 0, columns = 0;
    double zoom = 1;
    bool sheet = false;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // An option that needs a value but comes last fails the `i + 1` test, falls through to the
        // check for a leading dash and ends in the usage text. Options and paths may be mixed in
        // any order.
        if ((arg == "--jobs" || arg == "-j") && i + 1 < argc) {
            if (!readCount(argv[++i], jobs)) return usage();
        } else if (arg == "--columns" && i + 1 < argc) {
            if (!readCount(argv[++i], columns)) return usage();
        } else if (arg == "--zoom" && i + 1 < argc) {
            std::string_view text = argv[++i];
            auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), zoom);
            // Written as a negation so that `nan`, which from_chars accepts, is refused as well.
            if (ec != std::errc() || ptr != text.data() + text.size() || !(zoom > 0)) return usage();
        } else if (arg == "--sheet") {
            sheet = true;
        } else if (arg.starts_with("-")) {
            return usage();
        } else {
            paths.emplace_back(arg);
        }
    }
    if (paths.size() != 2) return usage();

    try {
        if (sheet) {
            // The empty art root makes makeContactSheet look for it above the folder.
            bake::SheetSummary summary =
                bake::makeContactSheet({paths[0], {}, paths[1], jobs, columns, zoom});
            print(summary.warnings, "warning");
            print(summary.errors, "error");
            fmt::print("sheet of {} pictures: {}\n", summary.pictures, paths[1]);
            // Failed pictures give exit code 1 even though the sheet has been written; warnings
            // alone do not.
            return summary.errors.empty() ? 0 : 1;
        }
        bake::BakeSummary summary = bake::bakeTree({paths[0], paths[1], jobs});
        print(summary.warnings, "warning");
        print(summary.errors, "error");
        fmt::print("{}\n", summary.line());
        return summary.failed == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        fmt::print(stderr, "error: {}\n", e.what());
        return 1;
    }
}
