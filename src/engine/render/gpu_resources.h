#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/anti_aliasing.h"
#include "engine/render/built_once.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/particle_pass.h"
#include "engine/render/post_pass.h"
#include "engine/render/program_cache.h"
#include "engine/render/render_target.h"
#include "engine/render/shadow_map.h"
#include "engine/render/sky_pass.h"
#include "engine/render/text_cache.h"
#include "engine/render/ui_pass.h"

namespace bt {

// Everything the renderer has made in one GL context, and all it remembers of that context's
// state and of what the context was: made in one go for a new context, thrown away in one go
// when the context is lost or reset. Drawing after a loss then takes the same way as the first
// frame did, and nothing made for the old context is ever handed to the new one.
struct GpuResources {
  explicit GpuResources(TextCache& text) : ui(text) {}

  ProgramCache programs;  // keyed by this context's driver, which a restored one may not share
  DriverTraits driver;
  GLenum screenFormat = GL_RGBA8;  // a multisampled picture resolves only into its own format
  BuiltOnce worldBuilt;            // the 3D passes, built when a scene first has a camera
  MeshPass meshes;
  SkyPass sky;
  ParticlePass particles;
  UiPass ui;
  PostPass post;
  ShadowMap shadowMap;
  RenderTarget multisampled, resolved;
  // Snapshots' pictures by name, kept as long as the context.
  std::map<std::string, RenderTarget, std::less<>> pictures;
  std::optional<std::uint64_t> shown;  // the digest of the picture on the screen
  // The last frame of the scene being left, laid over the new scene's first frames.
  RenderTarget leaving;
  std::optional<std::uint64_t> leftAtFrame;  // the frame it is of
  // A copy of the last frame shown, when the renderer keeps them for screenshots.
  RenderTarget shownCopy;
  bool shownKept = false;
};

// Asks the current context, once, which multisample counts it has for a colour target: a
// question a browser's GL answers only after a round trip to its process, which a start into a
// level that draws one sample a pixel need not wait for.
void askSampleCounts(DriverTraits& driver);

// Asks the current context what it is and makes the parts every frame needs (the UI's); the
// 3D passes wait for the first scene with a camera. Linked programs are kept in `programFolder`
// when the driver hands them out; an empty path keeps none. Null with the reason when the UI
// cannot be built.
std::unique_ptr<GpuResources> makeGpuResources(TextCache& text,
                                               const std::filesystem::path& programFolder,
                                               std::string& whyNot);

}  // namespace bt
