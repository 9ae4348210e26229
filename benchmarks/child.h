#pragma once
/// Figures that need a process of their own (start-up, peak memory, a game left running minimised)
/// are measured in child processes: the benchmarks program started again in a role, or the empty
/// window beside it. A child tells its figures as "key value" lines on descriptor 3.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// What a child told, and when.
struct ChildRun {
    std::map<std::string, double> values;    ///< the last value told for each key
    std::map<std::string, double> arrivedMs; ///< milliseconds from the start of the child to each key
    int exitCode = -1;                       ///< -1: it did not end by itself in time
    /// The value of `key`; throws when the child did not tell it.
    double at(const std::string& key) const;
};

/// Runs `program` with `args` to its end (killed after `timeoutSeconds`).
ChildRun runChild(const std::string& program, const std::vector<std::string>& args, double timeoutSeconds);
/// This program, and the empty window beside it.
std::string benchmarksProgram();
std::string emptyWindowProgram();

/// Runs this program in the role `name` (see `Role`), to its end.
ChildRun runRole(const std::string& name, const std::vector<std::string>& args = {},
                 double timeoutSeconds = 300);

/// An X display of the run's own (Xvfb, 24 bits, OpenGL through GLX), started when there is no display
/// and Xvfb is installed, and stopped with the run. The offscreen video driver's OpenGL never gives
/// back the memory of deleted textures, which would make every memory figure wrong.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    /// ":N", or empty when none was started.
    const std::string& name() const { return name_; }
    int process() const { return pid_; }

private:
    int pid_ = 0;
    std::string name_;
};

// ---- inside a child --------------------------------------------------------------------------------

/// Tells the parent one figure.
void tell(const std::string& key, double value);
/// The process's resident memory now, and its high-water mark, in MB (10^6 bytes).
double residentMb();
double peakResidentMb();

/// A role this program can be started in: `benchmarks --child NAME ARGS…`.
struct Role {
    using Main = std::function<int(const std::vector<std::string>& args)>;
    Role(std::string name, Main main);
};
/// Runs the role named in `argv` when the program was started as a child; otherwise returns false.
bool runAsChild(int argc, char** argv, int& exitCode);

} // namespace bench
