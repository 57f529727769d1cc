// xprobe pixels WINDOW X,Y...   prints "R G B" of each window pixel, one line per point
// xprobe close WINDOW           asks the window to close, as a window manager's close button does
// xprobe frames WINDOW COUNT    returns once the program has taken its input COUNT more times (COUNT even)
// xprobe hold WINDOW KEY COUNT  holds the key (an X key name: d, space, Control_L) for COUNT frames (even) and
//                               releases it at once, so the program sees it down for that many frames
// xprobe repeat WINDOW MS       keys held on the window's display repeat after MS milliseconds, every MS
// xprobe drop WINDOW PATH      drops the file on the window as a file manager does, through XDND; returns once
//                               the window has taken it or refused it
// xprobe compare WINDOW FILE    compares the window with an image file pixel by pixel: prints the number of
//                               differing pixels, their bounding box, and both colours at the box's centre
// Lets the end-to-end tests look at and close the real editor window through the X server, and count its frames.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

int channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1) == 0) {
        shift++;
    }
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long maximum = mask >> shift;
    return static_cast<int>(value * 255 / maximum);
}

struct Rgb {
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
};

Rgb windowPixel(XImage* image, int x, int y)
{
    const unsigned long pixel = XGetPixel(image, x, y);
    return { channel(pixel, image->red_mask), channel(pixel, image->green_mask), channel(pixel, image->blue_mask) };
}

XImage* readWindow(Display* display, Window window, XWindowAttributes& attributes)
{
    if (!XGetWindowAttributes(display, window, &attributes)) {
        std::fprintf(stderr, "xprobe: no such window\n");
        return nullptr;
    }
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "xprobe: can't read the window\n");
    }
    return image;
}

int printPixels(Display* display, Window window, int count, char** points)
{
    XWindowAttributes attributes;
    XImage* image = readWindow(display, window, attributes);
    if (!image) {
        return 1;
    }
    int status = 0;
    for (int index = 0; index < count; index++) {
        int x = 0;
        int y = 0;
        if (std::sscanf(points[index], "%d,%d", &x, &y) != 2 || x < 0 || y < 0 || x >= attributes.width
            || y >= attributes.height) {
            std::fprintf(stderr, "xprobe: bad point %s\n", points[index]);
            status = 1;
            continue;
        }
        const Rgb pixel = windowPixel(image, x, y);
        std::printf("%d %d %d\n", pixel.red, pixel.green, pixel.blue);
    }
    XDestroyImage(image);
    return status;
}

Rgb filePixel(SDL_Surface* surface, int x, int y)
{
    const auto* pixel = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + 4 * x;
    return { pixel[0], pixel[1], pixel[2] };
}

int compareWithFile(Display* display, Window window, const char* path)
{
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded) {
        std::fprintf(stderr, "xprobe: %s\n", IMG_GetError());
        return 1;
    }
    SDL_Surface* file = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    XWindowAttributes attributes;
    XImage* image = readWindow(display, window, attributes);
    if (!image || !file || file->w != attributes.width || file->h != attributes.height) {
        std::fprintf(stderr, "xprobe: the window and %s differ in size\n", path);
        return 1;
    }
    long differing = 0;
    int left = file->w, top = file->h, right = -1, bottom = -1;
    for (int y = 0; y < file->h; y++) {
        for (int x = 0; x < file->w; x++) {
            if (!(windowPixel(image, x, y) == filePixel(file, x, y))) {
                differing++;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    std::printf("differing %ld\n", differing);
    if (differing > 0) {
        const int x = (left + right) / 2;
        const int y = (top + bottom) / 2;
        const Rgb shown = windowPixel(image, x, y);
        const Rgb saved = filePixel(file, x, y);
        std::printf("box %d %d %d %d\n", left, top, right, bottom);
        std::printf("centre window %d %d %d file %d %d %d\n", shown.red, shown.green, shown.blue, saved.red,
                    saved.green, saved.blue);
    }
    XDestroyImage(image);
    SDL_FreeSurface(file);
    return 0;
}

int askToClose(Display* display, Window window)
{
    XEvent event;
    std::memset(&event, 0, sizeof(event));
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

// The program measures the pointer's distance from the window centre once a frame and puts it back there. A
// push one pixel off the centre is therefore back once a later frame has taken its input; the pushes go down
// and up in turn, so the view tilts by a degree and back and ends where it was.
bool parseFrameCount(const char* countText, long& count)
{
    char* end = nullptr;
    count = std::strtol(countText, &end, 10);
    if (*end != '\0' || count < 0 || count % 2 != 0) {
        std::fprintf(stderr, "xprobe: the count of frames must be even: %s\n", countText);
        return false;
    }
    return true;
}

bool countFrames(Display* display, Window window, long count)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        std::fprintf(stderr, "xprobe: no such window\n");
        return false;
    }
    const int centreX = attributes.width / 2;
    const int centreY = attributes.height / 2;
    for (long frame = 0; frame < count; frame++) {
        XWarpPointer(display, None, window, 0, 0, 0, 0, centreX, centreY + (frame % 2 == 0 ? 1 : -1));
        XSync(display, False);
        for (;;) {
            Window root = 0;
            Window child = 0;
            int rootX = 0;
            int rootY = 0;
            int x = 0;
            int y = 0;
            unsigned int buttons = 0;
            XQueryPointer(display, window, &root, &child, &rootX, &rootY, &x, &y, &buttons);
            if (x == centreX && y == centreY) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return true;
}

int waitForFrames(Display* display, Window window, const char* countText)
{
    long count = 0;
    return parseFrameCount(countText, count) && countFrames(display, window, count) ? 0 : 1;
}

// A key held with xdotool stays down while xprobe starts and after it ends, a few frames more on a busy machine;
// pressed and released from here it is down for the counted frames, give or take one, so that a held key moves
// the camera a known distance.
int holdKey(Display* display, Window window, const char* keyName, const char* countText)
{
    long count = 0;
    if (!parseFrameCount(countText, count)) {
        return 1;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "xprobe: the display has no XTEST extension\n");
        return 1;
    }
    const KeySym symbol = XStringToKeysym(keyName);
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (code == 0) {
        std::fprintf(stderr, "xprobe: no such key: %s\n", keyName);
        return 1;
    }
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    const bool counted = countFrames(display, window, count);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XSync(display, False);
    return counted ? 0 : 1;
}

// The server's own delay (most of a second) is longer than many a test holds a key.
int setKeyRepeat(Display* display, const char* millisecondsText)
{
    char* end = nullptr;
    const long milliseconds = std::strtol(millisecondsText, &end, 10);
    if (*end != '\0' || milliseconds < 1 || milliseconds > 1000) {
        std::fprintf(stderr, "xprobe: the repeat takes 1 to 1000 milliseconds: %s\n", millisecondsText);
        return 1;
    }
    const auto rate = static_cast<unsigned int>(milliseconds);
    if (!XkbSetAutoRepeatRate(display, XkbUseCoreKbd, rate, rate)) {
        std::fprintf(stderr, "xprobe: the display does not take a key repeat rate\n");
        return 1;
    }
    XSync(display, False);
    return 0;
}

// The file's entry in a text/uri-list: every byte but the unreserved ones and slashes escaped.
std::string fileUri(const std::string& path)
{
    std::string uri = "file://";
    for (const unsigned char byte : path) {
        if (std::isalnum(byte) || std::strchr("-._~/", byte)) {
            uri += static_cast<char>(byte);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof(escaped), "%%%02X", byte);
            uri += escaped;
        }
    }
    return uri + "\r\n";
}

void sendXdnd(Display* display, Window target, Atom type, long second, long third, long fourth, long fifth,
              Window source)
{
    XEvent event;
    std::memset(&event, 0, sizeof(event));
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(source);
    event.xclient.data.l[1] = second;
    event.xclient.data.l[2] = third;
    event.xclient.data.l[3] = fourth;
    event.xclient.data.l[4] = fifth;
    XSendEvent(display, target, False, NoEventMask, &event);
    XFlush(display);
}

// The source's side of XDND, version 5: enter, a position at the window's centre, the drop once the target
// accepts, the selection's text/uri-list when the target asks for it, until the target has finished.
int dropFile(Display* display, Window target, const std::string& path)
{
    const auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
    const Atom uriList = atom("text/uri-list");
    const Atom selection = atom("XdndSelection");
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* aware = nullptr;
    if (XGetWindowProperty(display, target, atom("XdndAware"), 0, 1, False, AnyPropertyType, &type, &format, &count,
                           &left, &aware)
            != Success
        || count == 0) {
        std::fprintf(stderr, "xprobe: the window takes no drops\n");
        return 1;
    }
    XFree(aware);
    const Window source = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, selection, source, CurrentTime);

    XWindowAttributes attributes;
    XGetWindowAttributes(display, target, &attributes);
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, target, DefaultRootWindow(display), attributes.width / 2, attributes.height / 2,
                          &rootX, &rootY, &child);
    sendXdnd(display, target, atom("XdndEnter"), 5L << 24, static_cast<long>(uriList), 0, 0, source);
    sendXdnd(display, target, atom("XdndPosition"), 0, (static_cast<long>(rootX) << 16) | rootY, CurrentTime,
             static_cast<long>(atom("XdndActionCopy")), source);
    const std::string uri = fileUri(path);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionRequest) {
            XSelectionRequestEvent& request = event.xselectionrequest;
            XEvent reply;
            std::memset(&reply, 0, sizeof(reply));
            reply.xselection.type = SelectionNotify;
            reply.xselection.requestor = request.requestor;
            reply.xselection.selection = request.selection;
            reply.xselection.target = request.target;
            reply.xselection.time = request.time;
            reply.xselection.property = None;
            if (request.target == uriList) {
                XChangeProperty(display, request.requestor, request.property, uriList, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(uri.data()), static_cast<int>(uri.size()));
                reply.xselection.property = request.property;
            }
            XSendEvent(display, request.requestor, False, NoEventMask, &reply);
            XFlush(display);
        } else if (event.type == ClientMessage && event.xclient.message_type == atom("XdndStatus")) {
            if (!(event.xclient.data.l[1] & 1)) {
                std::fprintf(stderr, "xprobe: the window refuses the file\n");
                sendXdnd(display, target, atom("XdndLeave"), 0, 0, 0, 0, source);
                return 1;
            }
            sendXdnd(display, target, atom("XdndDrop"), 0, CurrentTime, 0, 0, source);
        } else if (event.type == ClientMessage && event.xclient.message_type == atom("XdndFinished")) {
            return 0;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: xprobe pixels WINDOW X,Y... | xprobe close WINDOW | xprobe frames WINDOW COUNT | "
                             "xprobe hold WINDOW KEY COUNT | xprobe compare WINDOW FILE | xprobe repeat WINDOW MS | "
                             "xprobe drop WINDOW PATH\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xprobe: can't open the display\n");
        return 1;
    }
    const std::string command = argv[1];
    const Window window = std::strtoul(argv[2], nullptr, 0);
    int status = 2;
    if (command == "pixels") {
        status = printPixels(display, window, argc - 3, argv + 3);
    } else if (command == "compare" && argc == 4) {
        status = compareWithFile(display, window, argv[3]);
    } else if (command == "close") {
        status = askToClose(display, window);
    } else if (command == "frames" && argc == 4) {
        status = waitForFrames(display, window, argv[3]);
    } else if (command == "hold" && argc == 5) {
        status = holdKey(display, window, argv[3], argv[4]);
    } else if (command == "drop" && argc == 4) {
        status = dropFile(display, window, argv[3]);
    } else if (command == "repeat" && argc == 4) {
        status = setKeyRepeat(display, argv[3]);
    } else {
        std::fprintf(stderr, "xprobe: unknown command %s\n", command.c_str());
    }
    XCloseDisplay(display);
    return status;
}
