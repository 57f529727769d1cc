// The floor the editor's frames are held against, run by scripts/bench.sh: the same block of SIDE cubes in
// cells (6.., 0.., 0..) drawn from one vertex buffer of the faces no neighbour covers, with one draw, the editor's
// projection and starting camera, shaded as the editor shades them (each side by the way it faces, each corner by
// the three cubes round it that the face looks at, worked out once before the first frame), into an off-screen
// 4-sample frame of the editor's window size that is resolved into the window. The view turns by a degree and back
// every frame, as the frame probe turns the editor's.
//   floor SIDE [FRAMES, default 120]
// Prints "busy_median_ms X": from the start of a frame's work to the end of its buffer swap.
#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <math.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct {
    float position[3];
    unsigned char colour[4];
    float light;
} Vertex;

static int side;

static int inBlock(int x, int y, int z) { return x >= 0 && y >= 0 && z >= 0 && x < side && y < side && z < side; }

// The light of a face's corner: of the cells in the layer the face looks into, the two beside the corner along
// the face's edges and the one diagonal to it; both beside it make it as dark as three.
static float cornerLight(const int* cell, int face, const int* offset)
{
    static const float lights[4] = { 1.0f, 0.78f, 0.62f, 0.48f };
    const int axis = face / 2;
    int layer[3] = { cell[0], cell[1], cell[2] };
    layer[axis] += face % 2 ? 1 : -1;
    const int first = (axis + 1) % 3, second = (axis + 2) % 3;
    int along[3], across[3], diagonal[3];
    for (int index = 0; index < 3; index++) {
        along[index] = across[index] = diagonal[index] = layer[index];
    }
    const int stepFirst = offset[first] ? 1 : -1, stepSecond = offset[second] ? 1 : -1;
    along[first] += stepFirst;
    across[second] += stepSecond;
    diagonal[first] += stepFirst;
    diagonal[second] += stepSecond;
    const int a = inBlock(along[0], along[1], along[2]), b = inBlock(across[0], across[1], across[2]);
    const int c = inBlock(diagonal[0], diagonal[1], diagonal[2]);
    return lights[a && b ? 3 : a + b + c];
}

static double now(void)
{
    struct timespec time;
    clock_gettime(CLOCK_MONOTONIC, &time);
    return (double)time.tv_sec + (double)time.tv_nsec / 1e9;
}

static int byValue(const void* a, const void* b)
{
    double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

// Column-major 4 by 4 matrices, as GL reads them.
static void multiply(const float* a, const float* b, float* out)
{
    for (int column = 0; column < 4; column++) {
        for (int row = 0; row < 4; row++) {
            float sum = 0;
            for (int k = 0; k < 4; k++) {
                sum += a[k * 4 + row] * b[column * 4 + k];
            }
            out[column * 4 + row] = sum;
        }
    }
}

static void perspective(float fovy, float aspect, float near, float far, float* out)
{
    const float f = 1.0f / tanf(fovy / 2);
    for (int index = 0; index < 16; index++) {
        out[index] = 0;
    }
    out[0] = f / aspect;
    out[5] = f;
    out[10] = -(far + near) / (far - near);
    out[11] = -1;
    out[14] = -2 * far * near / (far - near);
}

// From the origin along the yaw (degrees, 0 = +x), y up: the editor's starting camera turned by yaw.
static void lookFromOrigin(float yaw, float* out)
{
    const float radians = yaw * 0.017453292f;
    const float forward[3] = { cosf(radians), 0, sinf(radians) };
    // right = forward x up, up' = right x forward
    const float right[3] = { -forward[2], 0, forward[0] };
    const float up[3] = { 0, 1, 0 };
    const float matrix[16] = { right[0], up[0], -forward[0], 0, right[1], up[1], -forward[1], 0,
                               right[2], up[2], -forward[2], 0, 0,        0,     0,           1 };
    for (int index = 0; index < 16; index++) {
        out[index] = matrix[index];
    }
}

static const char* vertexText = "#version 330 core\n"
                                "uniform mat4 matrix;\n"
                                "layout(location = 0) in vec3 position;\n"
                                "layout(location = 1) in vec4 colour;\n"
                                "layout(location = 2) in float light;\n"
                                "flat out vec4 shade;\n"
                                "out float cornerLight;\n"
                                "void main() {\n"
                                "    shade = colour;\n"
                                "    cornerLight = light;\n"
                                "    gl_Position = matrix * vec4(position, 1.0);\n"
                                "}\n";
static const char* fragmentText = "#version 330 core\n"
                                  "flat in vec4 shade;\n"
                                  "in float cornerLight;\n"
                                  "out vec4 fragment;\n"
                                  "void main() { fragment = vec4(shade.rgb * cornerLight, shade.a); }\n";

static GLuint compile(GLenum kind, const char* text)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, NULL);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        fprintf(stderr, "floor: shader does not compile\n");
        exit(1);
    }
    return shader;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: floor SIDE [FRAMES]\n");
        return 2;
    }
    side = atoi(argv[1]);
    const int frames = argc > 2 ? atoi(argv[2]) : 120;
    const int width = 1024, height = 576;
    static const unsigned char palette[8][3] = { { 255, 255, 255 }, { 255, 255, 0 }, { 0, 255, 255 }, { 0, 255, 0 },
                                                 { 255, 0, 255 },   { 255, 0, 0 },   { 0, 0, 255 },   { 0, 0, 0 } };
    // The corners of each side of a unit box, counter-clockwise from outside: -x, +x, -y, +y, -z, +z.
    // The editor's light of each side by the way it faces.
    static const float sideLights[6] = { 0.9f, 0.75f, 0.55f, 1.0f, 0.7f, 0.8f };
    static const int corners[6][4][3] = {
        { { 0, 0, 0 }, { 0, 0, 1 }, { 0, 1, 1 }, { 0, 1, 0 } }, { { 1, 0, 0 }, { 1, 1, 0 }, { 1, 1, 1 }, { 1, 0, 1 } },
        { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 0, 1 }, { 0, 0, 1 } }, { { 0, 1, 0 }, { 0, 1, 1 }, { 1, 1, 1 }, { 1, 1, 0 } },
        { { 0, 0, 0 }, { 0, 1, 0 }, { 1, 1, 0 }, { 1, 0, 0 } }, { { 0, 0, 1 }, { 1, 0, 1 }, { 1, 1, 1 }, { 0, 1, 1 } },
    };
    Vertex* vertices = malloc(sizeof(Vertex) * 6 * 6 * (size_t)side * (size_t)side);
    size_t count = 0;
    long n = 0;
    for (int x = 0; x < side; x++) {
        for (int y = 0; y < side; y++) {
            for (int z = 0; z < side; z++, n++) {
                const int cell[3] = { x, y, z };
                for (int face = 0; face < 6; face++) {
                    const int axis = face / 2, outward = face % 2;
                    // Only the block's outer sides are uncovered.
                    if (cell[axis] != (outward ? side - 1 : 0)) {
                        continue;
                    }
                    static const int triangle[6] = { 0, 1, 2, 0, 2, 3 };
                    for (int corner = 0; corner < 6; corner++) {
                        const int* offset = corners[face][triangle[corner]];
                        Vertex* vertex = &vertices[count++];
                        vertex->position[0] = (float)(6 + x + offset[0]);
                        vertex->position[1] = (float)(y + offset[1]);
                        vertex->position[2] = (float)(z + offset[2]);
                        for (int channel = 0; channel < 3; channel++) {
                            vertex->colour[channel] = (unsigned char)(palette[n % 8][channel] * sideLights[face]);
                        }
                        vertex->colour[3] = 255;
                        vertex->light = cornerLight(cell, face, offset);
                    }
                }
            }
        }
    }

    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        fprintf(stderr, "floor: no GL window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    glewExperimental = GL_TRUE;
    glewInit();
    GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, vertexText));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragmentText));
    glLinkProgram(program);
    glUseProgram(program);
    GLuint array, buffer;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, (GLsizeiptr)(count * sizeof(Vertex)), vertices, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)0);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), (void*)offsetof(Vertex, colour));
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, light));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // The editor's frame: four samples a pixel, off screen, with 24-bit depth.
    GLuint frameBuffer, colour, depth;
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        fprintf(stderr, "floor: no 4-sample frame\n");
        return 1;
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glViewport(0, 0, width, height);
    const GLint matrixLocation = glGetUniformLocation(program, "matrix");
    float projection[16], view[16], matrix[16];
    // The field of view is 45 radians, as the editor's.
    perspective(45.0f, (float)width / (float)height, 0.001f, 200.0f, projection);

    double* busy = calloc((size_t)frames, sizeof(double));
    for (int frame = -30; frame < frames; frame++) {
        const double start = now();
        SDL_PumpEvents();
        lookFromOrigin(frame % 2 ? 1.0f : 0.0f, view);
        multiply(projection, view, matrix);
        glUniformMatrix4fv(matrixLocation, 1, GL_FALSE, matrix);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameBuffer);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, (GLsizei)count);
        // Resolved into the window, as the editor shows its frame.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glFinish();
        SDL_GL_SwapWindow(window);
        if (frame >= 0) {
            busy[frame] = now() - start;
        }
    }
    qsort(busy, (size_t)frames, sizeof(double), byValue);
    printf("faces %zu\nbusy_median_ms %.2f\n", count / 6, busy[frames / 2] * 1e3);
    return 0;
}
