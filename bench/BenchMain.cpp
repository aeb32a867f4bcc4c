// Runs the benchmarks, then sums up the bunnymark: for every sprite size and count measured
// both ways, the engine's frame over the raw SDL frame, in wall time (CPU and the GPU's work)
// and in the main thread's CPU time (what the engine layer itself adds). With repetitions the
// medians are compared.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace {

struct Times {
    double wall = 0, cpu = 0;
};

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a saved log reads cleanly.
    SummaryReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const Times t{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            if (run.run_type == Run::RT_Iteration) single_[run.run_name.str()] = t;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                median_[run.run_name.str()] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const {
        const std::string engine = "bunny/engine/";
        bool header = false;
        std::set<std::string> names;
        for (const auto* runs : {&single_, &median_})
            for (const auto& entry : *runs) names.insert(entry.first);
        for (const std::string& name : names) {
            if (name.rfind(engine, 0) != 0) continue;
            const std::string rest = name.substr(engine.size());
            const Times* e = find(name);
            const Times* r = find("bunny/raw/" + rest);
            if (!e || !r || r->wall <= 0 || r->cpu <= 0) continue;
            if (!header) {
                std::printf("\nengine overhead: scene-graph frame / raw SDL_RenderGeometry frame\n");
                std::printf("  %-22s %10s %10s %6s %10s %10s %6s\n", "sprites", "wall", "raw wall", "ratio",
                            "cpu", "raw cpu", "ratio");
            }
            header = true;
            std::printf("  %-22s %10.2f %10.2f %6.2f %10.2f %10.2f %6.2f\n", rest.c_str(), e->wall, r->wall,
                        e->wall / r->wall, e->cpu, r->cpu, e->cpu / r->cpu);
        }
    }

private:
    const Times* find(const std::string& name) const {
        if (auto it = median_.find(name); it != median_.end()) return &it->second;
        if (auto it = single_.find(name); it != single_.end()) return &it->second;
        return nullptr;
    }
    std::map<std::string, Times> single_, median_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
