// Preloaded into the editor by scripts/bench.sh: times the frames at the buffer swap, the main thread's
// processor time and the resident memory, and how long a released key takes to reach the screen.
// Settings come from the environment:
//   FRAMEPROBE_OUT    file the figures are written to, one "name value" a line
//   FRAMEPROBE_SKIP   frames left alone before measuring (default 30)
//   FRAMEPROBE_COUNT  frames measured; then the figures are written and the process ends (default 120)
//   FRAMEPROBE_KEYUP  when set, measuring waits for a key release, and ends at the first frame after it
//                     (keyup_to_frame_ms), once the main thread has flushed standard output after that frame
//                     (keyup_to_output_flushed_ms): the lines the release printed, the scene line among them, are out
//   FRAMEPROBE_IDLE   when set, the main thread's processor time is measured over this many seconds, from one
//                     second after the first frame, however many frames are drawn meanwhile
//   FRAMEPROBE_NUDGE  when set, before every SDL_PumpEvents the pointer is put a pixel off the window's centre,
//                     left and right in turn, so that the view turns by a hair and every frame is drawn; the busy
//                     time of a frame runs from the first SDL_PumpEvents after the last swap to its own swap's end
#define _GNU_SOURCE
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double startSeconds;
static long frames;
static long skip = 30;
static long count = 120;
static int waitForKeyUp;
static double measureStart;
static double cpuStart;
static double* periods;
static double lastSwap;
static double keyUpSeen = -1;
static double keyUpFrameEnd = -1;
static double outputFlushed = -1;
static int awaitingFlush;
static long keyUpFrame = -1;
static double idleSeconds;
static pthread_t mainThread;
static int nudges;
static long nudged;
static double* busy;
static double frameStart = -1;

static double seconds(clockid_t clock)
{
    struct timespec now;
    clock_gettime(clock, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

static long envNumber(const char* name, long fallback)
{
    const char* text = getenv(name);
    return text ? atol(text) : fallback;
}

__attribute__((constructor)) static void start(void)
{
    startSeconds = seconds(CLOCK_MONOTONIC);
    skip = envNumber("FRAMEPROBE_SKIP", skip);
    count = envNumber("FRAMEPROBE_COUNT", count);
    waitForKeyUp = getenv("FRAMEPROBE_KEYUP") != NULL;
    idleSeconds = getenv("FRAMEPROBE_IDLE") ? atof(getenv("FRAMEPROBE_IDLE")) : 0;
    mainThread = pthread_self();
    periods = calloc((size_t)count + 1, sizeof(double));
    busy = calloc((size_t)count + 1, sizeof(double));
    nudges = getenv("FRAMEPROBE_NUDGE") != NULL;
}

static long residentKilobytes(void)
{
    long pages = 0, resident = 0;
    FILE* statm = fopen("/proc/self/statm", "r");
    if (statm) {
        if (fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

static int byValue(const void* a, const void* b)
{
    double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static void report(long measured, double now)
{
    const char* path = getenv("FRAMEPROBE_OUT");
    FILE* out = path ? fopen(path, "a") : stderr;
    if (!out) {
        _exit(3);
    }
    double total = 0;
    for (long index = 0; index < measured; index++) {
        total += periods[index];
    }
    qsort(periods, (size_t)measured, sizeof(double), byValue);
    fprintf(out, "frames %ld\n", measured);
    if (measured > 0) {
        fprintf(out, "period_mean_ms %.2f\n", total / (double)measured * 1e3);
        fprintf(out, "period_median_ms %.2f\n", periods[measured / 2] * 1e3);
        fprintf(out, "period_max_ms %.2f\n", periods[measured - 1] * 1e3);
        if (nudges) {
            qsort(busy, (size_t)measured, sizeof(double), byValue);
            fprintf(out, "busy_median_ms %.2f\n", busy[measured / 2] * 1e3);
        }
        fprintf(out, "main_thread_cpu_percent %.1f\n",
            (seconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart) / (now - measureStart) * 100);
    }
    fprintf(out, "resident_kb %ld\n", residentKilobytes());
    if (keyUpFrameEnd >= 0) {
        fprintf(out, "keyup_to_frame_ms %.2f\n", (keyUpFrameEnd - keyUpSeen) * 1e3);
    }
    if (outputFlushed >= 0) {
        fprintf(out, "keyup_to_output_flushed_ms %.2f\n", (outputFlushed - keyUpSeen) * 1e3);
    }
    fclose(out);
    _exit(0);
}

static double mainThreadSeconds(void)
{
    clockid_t clock;
    return pthread_getcpuclockid(mainThread, &clock) == 0 ? seconds(clock) : 0;
}

static void sleepSeconds(double duration)
{
    struct timespec pause = {(time_t)duration, (long)((duration - (double)(time_t)duration) * 1e9)};
    nanosleep(&pause, NULL);
}

// Measures from a thread of its own: an idle editor may draw no frame at all.
static void* measureIdle(void* unused)
{
    (void)unused;
    sleepSeconds(1);
    measureStart = seconds(CLOCK_MONOTONIC);
    double cpu = mainThreadSeconds();
    sleepSeconds(idleSeconds);
    double now = seconds(CLOCK_MONOTONIC);
    const char* path = getenv("FRAMEPROBE_OUT");
    FILE* out = path ? fopen(path, "a") : stderr;
    if (!out) {
        _exit(3);
    }
    fprintf(out, "main_thread_cpu_percent %.1f\n", (mainThreadSeconds() - cpu) / (now - measureStart) * 100);
    fprintf(out, "frames_drawn_while_idle %ld\n", frames - 1);
    fprintf(out, "resident_kb %ld\n", residentKilobytes());
    fclose(out);
    _exit(0);
}

void SDL_PumpEvents(void)
{
    static void (*next)(void);
    if (!next) {
        next = (void (*)(void))dlsym(RTLD_NEXT, "SDL_PumpEvents");
    }
    if (frameStart < 0) {
        frameStart = seconds(CLOCK_MONOTONIC);
    }
    SDL_Window* window = nudges && frames > 0 ? SDL_GetMouseFocus() : NULL;
    if (window) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        SDL_WarpMouseInWindow(window, width / 2 + (nudged++ % 2 ? -1 : 1), height / 2);
    }
    next();
}

int SDL_PollEvent(SDL_Event* event)
{
    static int (*next)(SDL_Event*);
    if (!next) {
        next = (int (*)(SDL_Event*))dlsym(RTLD_NEXT, "SDL_PollEvent");
    }
    int result = next(event);
    if (result && event && event->type == SDL_KEYUP && keyUpSeen < 0 && waitForKeyUp) {
        // SDL stamps the event with its tick count when it took it from the X server.
        keyUpSeen = seconds(CLOCK_MONOTONIC) - (double)(SDL_GetTicks() - event->key.timestamp) / 1e3;
        keyUpFrame = frames;
    }
    return result;
}

void SDL_GL_SwapWindow(SDL_Window* window)
{
    static void (*next)(SDL_Window*);
    if (!next) {
        next = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    }
    next(window);
    double now = seconds(CLOCK_MONOTONIC);
    if (frames == 0) {
        FILE* first = getenv("FRAMEPROBE_OUT") ? fopen(getenv("FRAMEPROBE_OUT"), "w") : NULL;
        if (first) {
            fprintf(first, "first_frame_ms %.1f\n", (now - startSeconds) * 1e3);
            fclose(first);
        }
    }
    frames++;
    if (idleSeconds > 0) {
        pthread_t measurer;
        if (frames == 1 && pthread_create(&measurer, NULL, measureIdle, NULL) != 0) {
            _exit(4);
        }
        return;
    }
    if (waitForKeyUp) {
        if (keyUpFrame >= 0 && frames > keyUpFrame && !awaitingFlush) {
            keyUpFrameEnd = now;
            awaitingFlush = 1;
        }
        return;
    }
    if (frames == skip) {
        measureStart = now;
        cpuStart = seconds(CLOCK_THREAD_CPUTIME_ID);
    } else if (frames > skip) {
        periods[frames - skip - 1] = now - lastSwap;
        busy[frames - skip - 1] = now - frameStart;
        if (frames - skip >= count) {
            report(count, now);
        }
    }
    lastSwap = now;
    frameStart = -1;
}

int fflush(FILE* stream)
{
    static int (*next)(FILE*);
    if (!next) {
        next = (int (*)(FILE*))dlsym(RTLD_NEXT, "fflush");
    }
    int result = next(stream);
    if (awaitingFlush && stream == stdout && pthread_equal(pthread_self(), mainThread)) {
        outputFlushed = seconds(CLOCK_MONOTONIC);
        report(0, outputFlushed);
    }
    return result;
}
