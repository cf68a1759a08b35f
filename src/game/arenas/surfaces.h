/*
 * Holds constant grain strengths, one set per material, for drawing code to use. A field left out
 * keeps SurfaceGrain's own default, and Plain leaves out all of them. Designated initialisers must
 * follow the order in which the struct declares its fields, so a new entry has to keep that order
 * to compile. Being inline constexpr, each grain is one object shared by the files that include
 * it.
 */
#pragma once
#include "engine/core/drawing.h"

// What the arenas' surfaces are made of, each by the grain the renderer gives its colour. A new
// kind of surface is one more line.
namespace bt::Surface {

inline constexpr SurfaceGrain Plain{};
// The one grain with rings, and the one with the strongest fibres.
inline constexpr SurfaceGrain Wood{
    .repeats = 0.35f, .blotches = 0.25f, .speckle = 0.1f, .fibres = 0.55f, .rings = 0.07f};
inline constexpr SurfaceGrain Stone{
    .repeats = 0.4f, .blotches = 0.35f, .speckle = 0.25f, .cells = 0.3f, .bump = 0.35f};
inline constexpr SurfaceGrain Sandstone{
    .repeats = 0.3f, .blotches = 0.3f, .speckle = 0.35f, .fibres = 0.2f, .bump = 0.25f};
inline constexpr SurfaceGrain Ice{.repeats = 0.3f,
                                  .blotches = 0.15f,
                                  .fibres = 0.2f,
                                  .cells = 0.12f,
                                  .bump = 0.15f,
                                  .glints = 0.3f};
inline constexpr SurfaceGrain Metal{.repeats = 0.6f,
                                    .blotches = 0.12f,
                                    .speckle = 0.08f,
                                    .fibres = 0.3f,
                                    .bump = 0.1f,
                                    .glints = 0.35f};
inline constexpr SurfaceGrain Grass{
    .repeats = 0.5f, .blotches = 0.4f, .speckle = 0.22f, .cells = 0.1f, .bump = 0.2f};
inline constexpr SurfaceGrain Sand{
    .repeats = 0.35f, .blotches = 0.22f, .speckle = 0.16f, .fibres = 0.1f, .bump = 0.18f};
// Snow has the highest bump and glints here, 0.6 and 0.8, against 0.35 for the next of each, Stone
// and Metal.
inline constexpr SurfaceGrain Snow{.repeats = 0.25f,
                                   .blotches = 0.22f,
                                   .speckle = 0.1f,
                                   .cells = 0.06f,
                                   .bump = 0.6f,
                                   .glints = 0.8f};
// Craters: its cells dark in their middles.
inline constexpr SurfaceGrain Regolith{
    .repeats = 0.2f, .blotches = 0.3f, .speckle = 0.12f, .cells = -0.3f, .bump = 0.22f};

}  // namespace bt::Surface
