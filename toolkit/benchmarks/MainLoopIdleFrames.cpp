// Runs the real main loop for 10 seconds with a controller whose frames do nothing, then prints the
// processor time the loop took and the spread of the frame periods, and ends the process.
// Usage: MainLoopIdleFrames [seconds]

#include <VostrelEngineGameToolkit/GameController.h>
#include <VostrelEngineGameToolkit/MainGameController.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

using VostrelEngine::GameToolkit::GameController;
using VostrelEngine::GameToolkit::MainGameController;
using Clock = std::chrono::system_clock;

namespace {

// Overrides takeScreenshot because it is pure virtual; the other drawing hooks already do nothing
// in the base.
class NoRenderer : public DrovikRenderer {
public:
    std::shared_ptr<VostrelEngine::CommonTraits::Image> takeScreenshot() override { return nullptr; }
};

// Adds user and system time of the whole process, all threads included, so only the difference
// between two calls measures a stretch of work.
double processorSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class IdleController : public GameController {
public:
    explicit IdleController(double seconds)
        : runFor(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)))
    {
        // Room for 70 frames a second plus 16, or 716 entries for 10 seconds, keeps the vector
        // from reallocating while frames are being timed.
        frameStarts.reserve(static_cast<size_t>(seconds * 70) + 16);
    }

    void step() override
    {
        auto start = getGameController()->lastStepTime;
        if (frameStarts.empty()) {
            // Sampled on the first frame, so that start-up work stays out of the measured
            // processor time.
            processorAtStart = processorSeconds();
        }
        frameStarts.push_back(start);
        // The difference is zero on the first frame, so a run time above zero guarantees two
        // starts, and thus one period, before report() runs.
        if (start - frameStarts.front() >= runFor) {
            report();
            exit(0);
        }
    }

private:
    void report()
    {
        double processor = processorSeconds() - processorAtStart;
        double wall = std::chrono::duration<double>(frameStarts.back() - frameStarts.front()).count();

        std::vector<double> periods;
        // Starts at 1 because each period needs the frame before it: 600 starts give 599 periods.
        for (size_t frame = 1; frame < frameStarts.size(); frame++) {
            periods.push_back(
                std::chrono::duration<double, std::milli>(frameStarts[frame] - frameStarts[frame - 1]).count());
        }
        auto [shortest, longest] = std::minmax_element(periods.begin(), periods.end());
        double total = 0;
        size_t outside = 0;
        std::map<int, size_t> histogram; // by quarter milliseconds
        for (double period : periods) {
            total += period;
            // The comparison adds 0 or 1; periods of exactly 16 or 18 ms count as inside.
            outside += period < 16.0 || period > 18.0;
            // Truncation picks the quarter: 16.7 ms times 4 is 66.8, so it lands in bucket 66,
            // printed as 16.50 - 16.75.
            histogram[static_cast<int>(period * 4)]++;
        }

        printf("frames: %zu over %.3f s of wall time\n", periods.size(), wall);
        printf("processor time: %.3f s = %.2f%% of one core\n", processor, 100 * processor / wall);
        printf("frame period: min %.3f ms, mean %.3f ms, max %.3f ms; outside 16-18 ms: %zu\n", *shortest,
               total / periods.size(), *longest, outside);
        for (auto [quarter, count] : histogram) {
            printf("  %6.2f - %6.2f ms: %zu\n", quarter / 4.0, (quarter + 1) / 4.0, count);
        }
        fflush(stdout);
    }

    Clock::duration runFor;
    std::vector<Clock::time_point> frameStarts;
    double processorAtStart = 0;
};

} // namespace

int main(int argc, char** argv)
{
    double seconds = argc > 1 ? atof(argv[1]) : 10.0;
    auto ioSystem = std::make_shared<DrovikIOSystem>();
    ioSystem->renderer = std::make_shared<NoRenderer>();

    auto main = std::make_shared<MainGameController>();
    // The 1 here must match the state passed to initializeGameFromState below.
    main->setControllerForState(std::make_shared<IdleController>(seconds), 1);
    main->setIOSystem(ioSystem);
    main->initializeGameFromState(1);
    main->startGameLoop();
    return 1; // the controller ends the process
}
