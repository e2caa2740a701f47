# The browser build's libraries, under the same target names as the desktop's so the engine, kits
# and game link them unchanged. scripts/web builds SDL2, SDL2_mixer, Bullet, Recast and SQLite from
# Debian's source packages into CURBSIDE_WEB_PREFIX; the header-only libraries come from the
# machine's Debian packages; Dear ImGui is compiled from its source package here.
set(CURBSIDE_WEB_PREFIX "" CACHE PATH "Where scripts/web installed the wasm libraries")
set(CURBSIDE_IMGUI_SOURCES "" CACHE PATH "Dear ImGui's unpacked source package")
if(NOT CURBSIDE_WEB_PREFIX OR NOT CURBSIDE_IMGUI_SOURCES)
  message(FATAL_ERROR "The browser build is made by scripts/web, which sets CURBSIDE_WEB_PREFIX and CURBSIDE_IMGUI_SOURCES")
endif()

# Header-only libraries: only their own folders of /usr/include, never the machine's C library.
set(web_headers ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(entry nlohmann glm CLI fmt stb tiny_gltf.h)
  file(CREATE_LINK /usr/include/${entry} ${web_headers}/${entry} SYMBOLIC)
endforeach()

function(curbside_web_interface name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  cmake_parse_arguments(arg "" "" "INCLUDES;LIBS;DEFINES;OPTIONS" ${ARGN})
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${arg_LIBS}"
    INTERFACE_COMPILE_DEFINITIONS "${arg_DEFINES}"
    INTERFACE_LINK_OPTIONS "${arg_OPTIONS}")
endfunction()

set(web_lib ${CURBSIDE_WEB_PREFIX}/lib)
set(web_include ${CURBSIDE_WEB_PREFIX}/include)

# fmt compiled into each user instead of a library of its own.
curbside_web_interface(fmt::fmt INCLUDES ${web_headers} DEFINES FMT_HEADER_ONLY)
curbside_web_interface(nlohmann_json::nlohmann_json INCLUDES ${web_headers})
curbside_web_interface(CLI11::CLI11 INCLUDES ${web_headers})
curbside_web_interface(glm::glm INCLUDES ${web_headers})
# The browser build has no threads: nothing to link.
curbside_web_interface(Threads::Threads)
curbside_web_interface(PkgConfig::SQLITE3 INCLUDES ${web_include} LIBS ${web_lib}/libsqlite3.a)
curbside_web_interface(SDL2::SDL2 INCLUDES ${web_include}/SDL2 LIBS ${web_lib}/libSDL2.a)
curbside_web_interface(SDL2_mixer::SDL2_mixer INCLUDES ${web_include}/SDL2 LIBS "${web_lib}/libSDL2_mixer.a;SDL2::SDL2")
# WebGL 2 is OpenGL ES 3.0, linked directly; web/include/GL/glew.h stands in for the loader.
curbside_web_interface(OpenGL::GL INCLUDES ${PROJECT_SOURCE_DIR}/web/include
  OPTIONS "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")
curbside_web_interface(PkgConfig::GLEW LIBS OpenGL::GL)
curbside_web_interface(PkgConfig::STB INCLUDES "${web_headers};${web_headers}/stb")
curbside_web_interface(TinyGLTF::TinyGLTF INCLUDES ${web_headers})
curbside_web_interface(PkgConfig::BULLET INCLUDES ${web_include}/bullet
  LIBS "${web_lib}/libBulletDynamics.a;${web_lib}/libBulletCollision.a;${web_lib}/libLinearMath.a")
curbside_web_interface(curbside_recast INCLUDES ${web_include}
  LIBS "${web_lib}/libDetourCrowd.a;${web_lib}/libDetour.a;${web_lib}/libRecast.a")
# The browser fetches the remote configuration itself: no TLS library, no test server.
curbside_web_interface(OpenSSL::SSL)
curbside_web_interface(PkgConfig::CPP_HTTPLIB)

set(imgui_dir ${CURBSIDE_IMGUI_SOURCES})
add_library(curbside_web_imgui STATIC ${imgui_dir}/imgui.cpp ${imgui_dir}/imgui_draw.cpp
  ${imgui_dir}/imgui_tables.cpp ${imgui_dir}/imgui_widgets.cpp)
target_include_directories(curbside_web_imgui PUBLIC ${imgui_dir})
add_library(PkgConfig::IMGUI ALIAS curbside_web_imgui)
add_library(curbside_imgui_backends STATIC ${imgui_dir}/backends/imgui_impl_sdl.cpp
  ${imgui_dir}/backends/imgui_impl_opengl3.cpp)
target_include_directories(curbside_imgui_backends PUBLIC ${imgui_dir}/backends)
target_link_libraries(curbside_imgui_backends PUBLIC curbside_web_imgui SDL2::SDL2 OpenGL::GL)

# What the Debian packages build into their shared libraries: the image and glTF readers.
add_library(curbside_web_readers STATIC ${PROJECT_SOURCE_DIR}/web/glue/ImageAndModelReaders.cpp)
target_link_libraries(curbside_web_readers PRIVATE nlohmann_json::nlohmann_json PkgConfig::STB TinyGLTF::TinyGLTF)
set_property(TARGET TinyGLTF::TinyGLTF APPEND PROPERTY INTERFACE_LINK_LIBRARIES curbside_web_readers)

# The fonts the game reads from the system's font folders, packed at the same paths.
set(CURBSIDE_WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)

# The sources quiet a few of g++'s warnings by name; clang knows some of them by no name.
target_compile_options(curbside_warnings INTERFACE -Wno-unknown-warning-option)
# Clang finds a few more things to say than g++ about code that is fine; those stay warnings.
target_compile_options(curbside_warnings INTERFACE -Wno-error=shadow -Wno-error=unused-lambda-capture
  -Wno-error=potentially-evaluated-expression -Wno-deprecated-experimental-coroutine)
add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/web/include/WebCompat.h")
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/include)
