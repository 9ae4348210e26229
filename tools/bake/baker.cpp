/*
 * Turns the SVGs of an art tree into PNGs at three sizes, redoing only what changed. bakeTree
 * loads the palette, the parts and the old manifest, lists the sources as jobs and has worker
 * threads run bakeOne on them. A worker writes only to its own job; everything else the workers
 * share is read-only. Afterwards a single thread gathers the results in source order, deletes the
 * outputs of sources that are gone and writes the new manifest last, so that it describes files
 * already on disk.
 */
#include "bake/baker.h"

#include "bake/art_source.h"
#include "bake/bake_error.h"
#include "bake/palette.h"
#include "bake/part_library.h"
#include "bake/pixels.h"
#include "bake/worker_pool.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace bake {

namespace fs = std::filesystem;

namespace {

/// Changes whenever the baker would draw the same source differently, so that everything is redone.
constexpr const char* kBakerVersion = "2";
constexpr const char* kManifestName = ".bake-manifest.json";

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(fmt::format("{}: cannot read", file.string()));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// FNV-1a, 64 bits: enough to tell two versions of a source apart, and the same on every machine.
std::string contentHash(std::initializer_list<std::string_view> parts) {
    std::uint64_t h = 14695981039346656037ull;
    for (std::string_view part : parts) {
        for (unsigned char c : part) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0xffu) * 1099511628211ull; // keeps "ab"+"c" apart from "a"+"bc"
    }
    // Padded to 16 digits, so a hash is never empty and cannot match the empty one recorded for a
    // failed file.
    return fmt::format("{:016x}", h);
}

/// Writes beside the target and renames, so an interrupted bake never leaves half a file.
void writeAtomically(const fs::path& file, const std::function<void(const fs::path&)>& write) {
    fs::path temporary = file;
    // The temporary file lies in the target's own folder, `stool.png.part` for `stool.png`, so the
    // rename stays on one file system. If `write` throws, the old target is untouched.
    temporary += ".part";
    write(temporary);
    fs::rename(temporary, file);
}

// One source on its way through a bake. `result` starts as Failed and changes only at the two
// successful ends of bakeOne, so an exception anywhere in between leaves the job counted as
// failed.
struct Job {
    fs::path source;
    std::string name;  ///< relative to the art root, with forward slashes
    std::string label; ///< the name in messages: from the art folder's own name, `art/home/stool.svg`
    enum class Result { Baked, Unchanged, Failed } result = Result::Failed;
    std::string hash;
    std::vector<std::string> outputs;
    std::string error;
    std::vector<std::string> warnings;
};

struct ManifestEntry {
    std::string hash;
    std::vector<std::string> outputs;
};

std::map<std::string, ManifestEntry> readManifest(const fs::path& file) {
    std::map<std::string, ManifestEntry> entries;
    std::ifstream in(file);
    if (!in) return entries;
    // Parsed without exceptions: broken JSON comes back as a discarded value. That, another baker
    // version or a missing list of files gives an empty map, so every source is baked again.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || doc.value("baker", "") != kBakerVersion || !doc.contains("files"))
        return entries;
    for (auto& [name, entry] : doc["files"].items()) {
        ManifestEntry e;
        e.hash = entry.value("hash", "");
        for (auto& output : entry.value("outputs", nlohmann::json::array())) e.outputs.push_back(output);
        entries.emplace(name, std::move(e));
    }
    return entries;
}

void writeManifest(const fs::path& file, const std::map<std::string, ManifestEntry>& entries) {
    nlohmann::ordered_json doc;
    doc["baker"] = kBakerVersion;
    doc["files"] = nlohmann::ordered_json::object();
    for (const auto& [name, entry] : entries)
        doc["files"][name] = {{"hash", entry.hash}, {"outputs", entry.outputs}};
    writeAtomically(file, [&](const fs::path& path) { std::ofstream(path) << doc.dump(1) << "\n"; });
}

// Reports through `job` alone; a failure leaves as an exception for bakeTree to catch. The source
// is expanded even when its own file is unchanged, since an edit to a part or the palette shows
// only in the expanded text that is hashed.
void bakeOne(Job& job, const BakeOptions& options, const PartLibrary& parts, const Palette& palette,
             const std::map<std::string, ManifestEntry>& manifest) {
    ArtSource art = expandArt(readFile(job.source), job.label, parts, palette);
    job.warnings = art.warnings;
    std::string sidecar = art.sidecarJson();
    job.hash = contentHash({kBakerVersion, art.svg, sidecar});

    std::string stem = fs::path(job.name).replace_extension().generic_string();
    job.outputs = {stem + ".png", stem + "@2.png", stem + "@4.png"};
    if (!sidecar.empty()) job.outputs.push_back(stem + ".json");

    if (auto it = manifest.find(job.name); it != manifest.end() && it->second.hash == job.hash) {
        bool present = std::all_of(job.outputs.begin(), job.outputs.end(),
                                   [&](const std::string& out) { return fs::exists(options.outRoot / out); });
        if (present) {
            job.result = Job::Result::Unchanged;
            return;
        }
    }

    Pixels full = renderSvg(art.svg, job.label, 1.0, job.source);
    if (std::size_t black = art.writesBlack ? 0 : countBlack(full))
        job.warnings.push_back(
            fmt::format("{}: {} pixels of pure black (an unfilled shape? use {{ink}})", job.label, black));
    // Both halvings come before the loop, because it converts each level to straight alpha in
    // place and halving would then start from different pixels.
    Pixels half = halve(full);
    Pixels quarter = halve(half);

    fs::path base = options.outRoot / stem;
    fs::create_directories(base.parent_path());
    Pixels* levels[] = {&full, &half, &quarter};
    for (int level = 0; level < 3; ++level) {
        toStraightBled(*levels[level]);
        writeAtomically(options.outRoot / job.outputs[static_cast<std::size_t>(level)],
                        [&](const fs::path& path) { writePng(*levels[level], path); });
    }
    // A source that no longer sets a pivot or border must not keep its old sidecar. Removing one
    // that was never there is not an error.
    fs::path json = options.outRoot / (stem + ".json");
    if (!sidecar.empty())
        writeAtomically(json,
                        [&](const fs::path& path) { std::ofstream(path, std::ios::binary) << sidecar; });
    else
        fs::remove(json);
    job.result = Job::Result::Baked;
}

} // namespace

std::string BakeSummary::line() const {
    std::string text = fmt::format("baked {}, unchanged {}, failed {}", baked, unchanged, failed);
    if (removed) text += fmt::format(", removed {}", removed);
    return text;
}

std::vector<fs::path> findArt(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_regular_file(folder, ec)) return {folder};
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (it->is_directory() && (name.starts_with("_") || name.starts_with("."))) {
            // Without this the iterator would enter the folder on its next step, and the parts
            // under `_shared` would be baked as pictures of their own.
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

fs::path findArtRoot(const fs::path& path) {
    std::error_code ec;
    // Made absolute first, since a relative path such as `stool.svg` runs out of parents too
    // early. A file has no `_shared` below it, so the climb simply goes on to its folder.
    for (fs::path at = fs::absolute(path, ec); !at.empty(); at = at.parent_path()) {
        if (fs::is_directory(at / "_shared", ec)) return at;
        if (at == at.parent_path()) break;
    }
    return {};
}

BakeSummary bakeTree(const BakeOptions& options) {
    if (!fs::is_directory(options.artRoot))
        throw BakeError(fmt::format("{}: no such art folder", options.artRoot.string()));
    Palette palette = Palette::load(options.artRoot / "_shared" / "palette.json");
    PartLibrary parts = PartLibrary::loadArt(options.artRoot);
    fs::create_directories(options.outRoot);
    const fs::path manifestFile = options.outRoot / kManifestName;
    std::map<std::string, ManifestEntry> manifest = readManifest(manifestFile);

    fs::path artName = fs::absolute(options.artRoot).lexically_normal();
    // `/game/art/` ends in a slash and so has no file name; its parent is `/game/art`, which gives
    // `art`.
    if (!artName.has_filename()) artName = artName.parent_path();
    artName = artName.filename();
    std::vector<Job> jobs;
    for (const auto& file : findArt(options.artRoot)) {
        Job job;
        job.source = file;
        job.name = fs::relative(file, options.artRoot).generic_string();
        job.label = (artName / job.name).generic_string();
        jobs.push_back(std::move(job));
    }
    // The vector is complete before the threads start and is not resized while they run, so each
    // one can hold a reference to its own job without a lock.
    forEachInParallel(jobs.size(), options.jobs, [&](std::size_t i) {
        Job& job = jobs[i];
        try {
            bakeOne(job, options, parts, palette, manifest);
        } catch (const BakeError& e) {
            job.error = e.what();
        } catch (const std::exception& e) {
            job.error = fmt::format("{}: {}", job.label, e.what());
        }
    });

    BakeSummary summary;
    std::map<std::string, ManifestEntry> next;
    for (Job& job : jobs) {
        for (auto& warning : job.warnings) summary.warnings.push_back(std::move(warning));
        switch (job.result) {
        case Job::Result::Baked:
            ++summary.baked;
            break;
        case Job::Result::Unchanged:
            ++summary.unchanged;
            break;
        case Job::Result::Failed:
            ++summary.failed;
            summary.errors.push_back(job.error);
            // Its old pictures stay until it bakes again, but it is not marked as done.
            if (auto it = manifest.find(job.name); it != manifest.end())
                next[job.name] = {"", it->second.outputs};
            // Skips the line after the switch, which would record whatever hash and outputs the
            // job had when it failed.
            continue;
        }
        next[job.name] = {job.hash, job.outputs};
    }
    for (const auto& [name, entry] : manifest) {
        // Every source that baked or was unchanged is in `next`, and so is a failed one the
        // manifest knew, so what is left belongs to sources that are gone. The count is of
        // sources, not of deleted files.
        if (next.count(name)) continue;
        for (const auto& output : entry.outputs) fs::remove(options.outRoot / output);
        ++summary.removed;
    }
    writeManifest(manifestFile, next);
    return summary;
}

} // namespace bake
