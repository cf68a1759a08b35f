#pragma once
#include "engine/render/gl.h"

namespace bt {

// A depth texture the light's view is drawn into, compared in the lit pass. Resized only when
// the quality level changes its size.
class ShadowMap {
 public:
  ~ShadowMap();
  // Binds the map as the target; false when GL cannot make one of that size.
  bool begin(int size);
  GLuint texture() const { return texture_; }
  int size() const { return size_; }

 private:
  void release();
  GLuint framebuffer_ = 0, texture_ = 0;
  int size_ = 0;
};

}  // namespace bt
