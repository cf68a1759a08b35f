#include "engine/render/gpu_resources.h"

#include <array>

namespace bt {

namespace {

// The context's own words for what it is: vendor, renderer and versions.
std::string driverIdentity() {
  std::string identity;
  for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION}) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    identity.append(text ? text : "?").push_back('\n');
  }
  return identity;
}

DriverTraits driverTraits() {
  DriverTraits driver;
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  driver.softwareRaster = renderer && namesSoftwareRaster(renderer);
  return driver;
}

}  // namespace

void askSampleCounts(DriverTraits& driver) {
  if (driver.samplesAsked) return;
  driver.samplesAsked = true;
  // A driver may have fewer counts than the levels name: a software one has only 4. Asked for
  // the counts alone, without their number first: WebGL has no GL_NUM_SAMPLE_COUNTS, and a
  // browser answers that question with an error and no count.
  std::array<GLint, 16> counts{};
  glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, static_cast<GLsizei>(counts.size()),
                        counts.data());
  for (const GLint n : counts)
    if (n > 0) driver.sampleCounts.push_back(n);
}

std::unique_ptr<GpuResources> makeGpuResources(TextCache& text,
                                               const std::filesystem::path& programFolder,
                                               std::string& whyNot) {
  auto gpu = std::make_unique<GpuResources>(text);
  GLint binaryFormats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &binaryFormats);
  if (binaryFormats > 0 && !programFolder.empty())
    gpu->programs = ProgramCache(programFolder, driverIdentity());
  gpu->driver = driverTraits();
  GLint alpha = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK,
                                        GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
  gpu->screenFormat = alpha > 0 ? GL_RGBA8 : GL_RGB8;
  if (!gpu->ui.init(gpu->programs, whyNot)) return nullptr;
  return gpu;
}

}  // namespace bt
