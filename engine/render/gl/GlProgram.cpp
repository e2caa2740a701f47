/*
 * Compiles and links a pair of shaders into a program and sets its uniforms by name. A failure at
 * any stage is logged and leaves the program at 0, which the other methods accept. The setters
 * write to whichever program GL has in use, so Use has to come before any Set.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/core/Log.h"

#include <GL/glew.h>
#include <glm/gtc/type_ptr.hpp>

#include <string>

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
// WebGL 2 takes GLSL ES 3.00: the same shaders under its header, with the precisions ES asks for.
std::string ForThisGl(const char* source) {
    constexpr std::string_view kDesktopHeader = "#version 330 core";
    std::string_view text = source;
    // GLSL wants the version line first, so the desktop one is cut off and the ES one put in its
    // place; the rest of the text stays as it is.
    if (text.starts_with(kDesktopHeader)) text.remove_prefix(kDesktopHeader.size());
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
           "precision highp sampler2DShadow;\n" + std::string(text);
}
#else
std::string ForThisGl(const char* source) { return source; }
#endif

// Returns 0 on failure, after logging the driver's message cut to fit the buffer.
GLuint Compile(std::string_view name, GLenum stage, const char* desktopSource) {
    const std::string shaderText = ForThisGl(desktopSource);
    // Points into the string above, which has to live until glShaderSource has copied the text.
    const char* source = shaderText.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[2048] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        Log::Error("Shader '{}' ({}) does not compile: {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // Compiled even if the vertex shader failed, so one run reports the errors of both.
    GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            char text[2048] = {};
            glGetProgramInfoLog(program, sizeof text, nullptr, text);
            Log::Error("Shader '{}' does not link: {}", name, text);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // A linked program keeps working without these names: GL holds attached shaders until the
    // program itself is deleted.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
    if (program) glDeleteProgram(program);
}

void GlProgram::Use() const { glUseProgram(program); }

// Asks the driver once per name and remembers the answer, including the -1 for a uniform the
// program lacks. GL ignores values sent to -1, so setting a uniform that a variant has no use for
// does nothing.
int GlProgram::Location(const char* uniform) {
    auto it = locations.find(uniform);
    if (it == locations.end()) it = locations.emplace(uniform, program ? glGetUniformLocation(program, uniform) : -1).first;
    return it->second;
}

void GlProgram::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void GlProgram::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void GlProgram::Set(const char* uniform, const Vector2& value) { glUniform2f(Location(uniform), value.x, value.y); }
void GlProgram::Set(const char* uniform, const Vector3& value) { glUniform3f(Location(uniform), value.x, value.y, value.z); }
void GlProgram::Set(const char* uniform, const Color& value) {
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}
void GlProgram::Set(const char* uniform, const glm::mat3& value) {
    // No transpose, as glm stores matrices by column just as GL expects.
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::Set(const char* uniform, const glm::mat4* values, int count) {
    // With a count of 0 there may be no first element to take the address of, so nothing is sent.
    if (count > 0) glUniformMatrix4fv(Location(uniform), count, GL_FALSE, glm::value_ptr(values[0]));
}

}  // namespace engine
