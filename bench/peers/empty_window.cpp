// The least a game can do: an SDL window with a GL ES 3.0 context, one cleared frame shown, and
// out. The start and exit benchmarks measure the game against it.
//
// With --triangle it also draws one triangle with the smallest program that has a varying, as
// the least a game that draws anything pays: a software GL builds that program and the code
// that sets up its triangles, which no cache keeps from one run to the next, and touches its
// compiler's pages for that.
#include <SDL2/SDL.h>

#include <cstring>
#include <utility>

namespace {

const char* const kVertex = R"(#version 300 es
out vec2 vAt;
void main() {
  vAt = vec2(gl_VertexID == 1 ? 1.0 : 0.0, gl_VertexID == 2 ? 1.0 : 0.0);
  gl_Position = vec4(vAt * 1.5 - 0.75, 0.0, 1.0);
}
)";
const char* const kFragment = R"(#version 300 es
precision mediump float;
in vec2 vAt;
out vec4 colour;
void main() { colour = vec4(vAt, 0.5, 1.0); }
)";

template <typename F>
F glFunction(const char* name) {
  return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

// False when the driver lacks an entry point or refuses the program.
bool drawTriangle() {
  using CreateShader = unsigned (*)(unsigned);
  using ShaderSource = void (*)(unsigned, int, const char* const*, const int*);
  using OneName = void (*)(unsigned);
  using CreateProgram = unsigned (*)();
  using AttachShader = void (*)(unsigned, unsigned);
  using GetProgramiv = void (*)(unsigned, unsigned, int*);
  using GenVertexArrays = void (*)(int, unsigned*);
  using DrawArrays = void (*)(unsigned, int, int);
  const auto createShader = glFunction<CreateShader>("glCreateShader");
  const auto shaderSource = glFunction<ShaderSource>("glShaderSource");
  const auto compileShader = glFunction<OneName>("glCompileShader");
  const auto createProgram = glFunction<CreateProgram>("glCreateProgram");
  const auto attachShader = glFunction<AttachShader>("glAttachShader");
  const auto linkProgram = glFunction<OneName>("glLinkProgram");
  const auto getProgramiv = glFunction<GetProgramiv>("glGetProgramiv");
  const auto useProgram = glFunction<OneName>("glUseProgram");
  const auto genVertexArrays = glFunction<GenVertexArrays>("glGenVertexArrays");
  const auto bindVertexArray = glFunction<OneName>("glBindVertexArray");
  const auto drawArrays = glFunction<DrawArrays>("glDrawArrays");
  if (!createShader || !shaderSource || !compileShader || !createProgram || !attachShader ||
      !linkProgram || !getProgramiv || !useProgram || !genVertexArrays || !bindVertexArray ||
      !drawArrays)
    return false;
  const unsigned program = createProgram();
  for (const auto& [kind, source] : {std::pair{0x8B31u, kVertex}, std::pair{0x8B30u, kFragment}}) {
    const unsigned shader = createShader(kind);  // GL_VERTEX_SHADER, GL_FRAGMENT_SHADER
    shaderSource(shader, 1, &source, nullptr);
    compileShader(shader);
    attachShader(program, shader);
  }
  linkProgram(program);
  int linked = 0;
  getProgramiv(program, 0x8B82, &linked);  // GL_LINK_STATUS
  if (!linked) return false;
  useProgram(program);
  unsigned vertexArray = 0;
  genVertexArrays(1, &vertexArray);
  bindVertexArray(vertexArray);
  drawArrays(0x0004, 0, 3);  // GL_TRIANGLES
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool triangle = argc > 1 && std::strcmp(argv[1], "--triangle") == 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        540, 960, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) return 1;
  using ClearColor = void (*)(float, float, float, float);
  using Clear = void (*)(unsigned);
  using Finish = void (*)();
  const auto clearColor = glFunction<ClearColor>("glClearColor");
  const auto clear = glFunction<Clear>("glClear");
  const auto finish = glFunction<Finish>("glFinish");
  if (!clearColor || !clear || !finish) return 1;
  clearColor(0.05f, 0.05f, 0.08f, 1);
  clear(0x00004000);  // the colour buffer
  if (triangle && !drawTriangle()) return 1;
  SDL_GL_SwapWindow(window);
  finish();
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
