#pragma once
// The browser build's stand-in for the GL loader: WebGL 2 is OpenGL ES 3.0, whose functions are
// linked directly, so there is nothing to load. The few desktop calls the renderer makes that
// ES lacks are given their ES form.
#include <GLES3/gl3.h>

#define GLEW_OK 0
inline GLboolean glewExperimental = GL_FALSE;
inline GLenum glewInit() { return GLEW_OK; }
inline const GLubyte* glewGetErrorString(GLenum) { return reinterpret_cast<const GLubyte*>("no loader"); }

// ES selects a framebuffer's colour outputs only through the list form.
inline void glDrawBuffer(GLenum buffer) { glDrawBuffers(1, &buffer); }

// Anisotropic filtering is an extension the renderer asks the loader about; in the browser it is
// left off.
#include <GLES2/gl2ext.h>
#define GLEW_EXT_texture_filter_anisotropic false
#define GLEW_ARB_texture_filter_anisotropic false
