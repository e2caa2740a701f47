# Every dependency is a Debian package installed by scripts/setup; nothing is downloaded.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(glm REQUIRED)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)

# Window, GL context, audio and the text/debug overlay.
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(OpenGL REQUIRED)
pkg_check_modules(GLEW REQUIRED IMPORTED_TARGET glew)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)  # its Libs bring -lstb
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Dear ImGui's SDL2 and OpenGL3 backends ship as example sources, not in the library.
# Newer releases name the SDL one imgui_impl_sdl2.
find_path(IMGUI_BACKEND_SOURCES imgui_impl_opengl3.cpp
  PATHS /usr/share/doc/libimgui-dev/examples/backends REQUIRED NO_DEFAULT_PATH)
find_file(IMGUI_SDL_BACKEND NAMES imgui_impl_sdl2.cpp imgui_impl_sdl.cpp
  PATHS ${IMGUI_BACKEND_SOURCES} REQUIRED NO_DEFAULT_PATH)
add_library(curbside_imgui_backends STATIC ${IMGUI_SDL_BACKEND} ${IMGUI_BACKEND_SOURCES}/imgui_impl_opengl3.cpp)
target_include_directories(curbside_imgui_backends PUBLIC /usr/include/imgui/backends)
# GL functions come from GLEW, as in the engine: the backend's own bundled loader writes past
# its function table.
set_source_files_properties(${IMGUI_BACKEND_SOURCES}/imgui_impl_opengl3.cpp PROPERTIES
  COMPILE_DEFINITIONS IMGUI_IMPL_OPENGL_LOADER_CUSTOM COMPILE_OPTIONS "-include;GL/glew.h")
target_link_libraries(curbside_imgui_backends PUBLIC PkgConfig::IMGUI SDL2::SDL2 PkgConfig::GLEW OpenGL::GL)

# The remote configuration is fetched through libcurl (Debian's OpenSSL flavour). cpp-httplib is
# the test server only, linked into no game target; its pkg-config Cflags turn on OpenSSL, zlib
# and brotli support, and every file that includes httplib.h must see the same macros. The tests
# make their servers' certificates with OpenSSL.
find_package(CURL REQUIRED)
if(CURBSIDE_TESTS)
  find_package(OpenSSL REQUIRED)
  pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()

# Navigation. Recast, Detour and DetourCrowd ship neither CMake nor pkg-config files; their
# headers sit under recastnavigation/ in the include path.
find_path(RECAST_INCLUDE_DIR recastnavigation/DetourCrowd.h REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(curbside_recast INTERFACE)
target_include_directories(curbside_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(curbside_recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

# Physics (engine/physics). Bullet's CMake file gives relative include paths; pkg-config is exact.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# Models (engine/render): glTF 2.0. Debian builds the reader (and the stb image code it decodes
# embedded textures with) into a shared library, so nothing here defines its implementation.
find_package(TinyGLTF REQUIRED)
