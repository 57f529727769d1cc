# The libraries of the browser build (scripts/build-web.sh): the SDL libraries built from third_party/ into
# VOXMERE_WEB_DEPS, the header-only ones linked there from the system, and GL from Emscripten itself.
set(VOXMERE_WEB_DEPS "" CACHE PATH "Where scripts/build-web.sh installed the SDL libraries")
if(NOT EMSCRIPTEN OR NOT VOXMERE_WEB_DEPS)
  message(FATAL_ERROR "VOXMERE_WEB is for an Emscripten build with VOXMERE_WEB_DEPS set: run scripts/build-web.sh")
endif()

# Emscripten throws no C++ exception that can be caught unless asked to.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(SDL2_DIR ${VOXMERE_WEB_DEPS}/lib/cmake/SDL2)
set(SDL2_image_DIR ${VOXMERE_WEB_DEPS}/lib/cmake/SDL2_image)
set(SDL2_ttf_DIR ${VOXMERE_WEB_DEPS}/lib/cmake/SDL2_ttf)
find_package(SDL2 REQUIRED CONFIG)
# Built with its own PNG decoder; its package still asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
add_library(SDL2_image::SDL2_image ALIAS SDL2_image::SDL2_image-static)

# Emscripten links its WebGL and the GLEW calls by itself.
add_library(OpenGL::GL INTERFACE IMPORTED)
add_library(GLEW::GLEW INTERFACE IMPORTED)
# The headers are the system's, seen through folders of their own: /usr/include would take libc's headers too.
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE ${VOXMERE_WEB_DEPS}/system-headers)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${VOXMERE_WEB_DEPS}/system-headers)
