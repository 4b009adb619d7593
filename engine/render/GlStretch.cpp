#include "engine/render/GlStretch.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include <SDL2/SDL_opengl.h>

#include "engine/core/Log.h"

namespace engine {

/// The OpenGL entry points used, taken from the driver through SDL.
struct GlStretch::Gl {
  void(APIENTRY* getIntegerv)(GLenum, GLint*);
  void(APIENTRY* getFloatv)(GLenum, GLfloat*);
  GLuint(APIENTRY* createShader)(GLenum);
  void(APIENTRY* shaderSource)(GLuint, GLsizei, const GLchar* const*, const GLint*);
  void(APIENTRY* compileShader)(GLuint);
  void(APIENTRY* getShaderiv)(GLuint, GLenum, GLint*);
  void(APIENTRY* deleteShader)(GLuint);
  GLuint(APIENTRY* createProgram)();
  void(APIENTRY* attachShader)(GLuint, GLuint);
  void(APIENTRY* linkProgram)(GLuint);
  void(APIENTRY* getProgramiv)(GLuint, GLenum, GLint*);
  void(APIENTRY* deleteProgram)(GLuint);
  void(APIENTRY* useProgram)(GLuint);
  GLint(APIENTRY* getUniformLocation)(GLuint, const GLchar*);
  void(APIENTRY* uniform1i)(GLint, GLint);
  void(APIENTRY* begin)(GLenum);
  void(APIENTRY* end)();
  void(APIENTRY* texCoord2f)(GLfloat, GLfloat);
  void(APIENTRY* vertex2f)(GLfloat, GLfloat);

  /// All of them, or false.
  bool load() {
    bool all = true;
    auto get = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_GL_GetProcAddress(name));
      all = all && fn;
    };
    get(getIntegerv, "glGetIntegerv");
    get(getFloatv, "glGetFloatv");
    get(createShader, "glCreateShader");
    get(shaderSource, "glShaderSource");
    get(compileShader, "glCompileShader");
    get(getShaderiv, "glGetShaderiv");
    get(deleteShader, "glDeleteShader");
    get(createProgram, "glCreateProgram");
    get(attachShader, "glAttachShader");
    get(linkProgram, "glLinkProgram");
    get(getProgramiv, "glGetProgramiv");
    get(deleteProgram, "glDeleteProgram");
    get(useProgram, "glUseProgram");
    get(getUniformLocation, "glGetUniformLocation");
    get(uniform1i, "glUniform1i");
    get(begin, "glBegin");
    get(end, "glEnd");
    get(texCoord2f, "glTexCoord2f");
    get(vertex2f, "glVertex2f");
    return all;
  }
};

namespace {

// The vertex stage of SDL's own texture shaders, so that the quad lands on the same pixels with the
// same texture coordinates; the fragment stage only samples.
const char* const kVertexShader =
    "varying vec2 v_texCoord;\n"
    "void main() {\n"
    "  gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;\n"
    "  v_texCoord = vec2(gl_MultiTexCoord0);\n"
    "}\n";
const char* const kFragmentShader =
    "uniform sampler2D tex0;\n"
    "varying vec2 v_texCoord;\n"
    "void main() {\n"
    "  gl_FragColor = vec4(texture2D(tex0, v_texCoord).rgb, 1.0);\n"
    "}\n";

}  // namespace

bool glShadesInSoftware(SDL_Renderer* sdl) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdl, &info) != 0 || !info.name || std::strcmp(info.name, "opengl") != 0) return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  if (!name) return false;
  const char* renderer = reinterpret_cast<const char*>(name);
  return std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe");
}

bool GlStretch::available(SDL_Renderer* sdl) {
  if (state_ == State::Unknown) {
    SDL_RendererInfo info{};
    const bool gl = SDL_GetRendererInfo(sdl, &info) == 0 && info.name && std::strcmp(info.name, "opengl") == 0;
    state_ = gl ? State::Usable : State::Unusable;
  }
  return state_ == State::Usable;
}

GlStretch::GlStretch() = default;
GlStretch::~GlStretch() = default;

bool GlStretch::load() {
  // Taken afresh for each renderer: SDL unloads the OpenGL library with the last window that used
  // it, and a window opened later may find it loaded at another address.
  if (!gl_) {
    auto gl = std::make_unique<Gl>();
    if (!gl->load()) return false;
    gl_ = std::move(gl);
  }
  const Gl& gl = *gl_;
  auto compile = [&](GLenum kind, const char* source) {
    const GLuint shader = gl.createShader(kind);
    gl.shaderSource(shader, 1, &source, nullptr);
    gl.compileShader(shader);
    GLint ok = 0;
    gl.getShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      gl.deleteShader(shader);
      return 0u;
    }
    return shader;
  };
  const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (vs && fs) {
    program_ = gl.createProgram();
    gl.attachShader(program_, vs);
    gl.attachShader(program_, fs);
    gl.linkProgram(program_);
    GLint ok = 0;
    gl.getProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      gl.deleteProgram(program_);
      program_ = 0;
    }
  }
  if (vs) gl.deleteShader(vs);
  if (fs) gl.deleteShader(fs);
  return program_ != 0;
}

bool GlStretch::draw(SDL_Renderer* sdl, SDL_Texture* view, int width, int height) {
  if (!available(sdl)) return false;
  // SDL sets up the screen's viewport, transform and clip, and turns blending off, when it draws:
  // a triangle without area has it do so and draws nothing.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(sdl, &mode);
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
  const SDL_Vertex nothing[3] = {{{-4, -4}, {0, 0, 0, 255}, {0, 0}},
                                 {{-4, -4}, {0, 0, 0, 255}, {0, 0}},
                                 {{-4, -4}, {0, 0, 0, 255}, {0, 0}}};
  SDL_RenderGeometry(sdl, nullptr, nothing, 3, nullptr, 0);
  SDL_SetRenderDrawBlendMode(sdl, mode);
  SDL_RenderFlush(sdl);
  float texW = 1, texH = 1;
  if (SDL_GL_BindTexture(view, &texW, &texH) != 0) return false;
  if (!program_ && !load()) {
    SDL_GL_UnbindTexture(view);
    Log::error("the 3-D view's OpenGL stretch could not start; SDL copies it");
    state_ = State::Unusable;
    return false;
  }
  const Gl& gl = *gl_;
  // Only over the screen's viewport and SDL's transform for it (y down from the top).
  GLint viewport[4] = {};
  GLfloat projection[16] = {};
  gl.getIntegerv(GL_VIEWPORT, viewport);
  gl.getFloatv(GL_PROJECTION_MATRIX, projection);
  auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-6f * std::fabs(b); };
  if (viewport[0] != 0 || viewport[1] != 0 || viewport[2] != width || viewport[3] != height ||
      !near(projection[0], 2.0f / width) || !near(projection[5], -2.0f / height)) {
    SDL_GL_UnbindTexture(view);
    return false;
  }
  GLint previous = 0;
  gl.getIntegerv(GL_CURRENT_PROGRAM, &previous);
  gl.useProgram(program_);
  gl.uniform1i(gl.getUniformLocation(program_, "tex0"), 0);
  // SDL's quad for a copy of the whole texture over the whole screen, corner for corner and in its
  // order (SDL 2 draws a rectangle's corners 0, 1, 3 and 1, 3, 2): texture coordinates halfway
  // between two texels round as SDL's do.
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float corners[6][4] = {{0, 0, 0, 0}, {w, 0, 1, 0}, {0, h, 0, 1}, {w, 0, 1, 0}, {0, h, 0, 1}, {w, h, 1, 1}};
  gl.begin(GL_TRIANGLES);
  for (const auto& c : corners) {
    gl.texCoord2f(c[2] * texW, c[3] * texH);
    gl.vertex2f(c[0], c[1]);
  }
  gl.end();
  gl.useProgram(static_cast<GLuint>(previous));
  SDL_GL_UnbindTexture(view);
  return true;
}

}  // namespace engine
