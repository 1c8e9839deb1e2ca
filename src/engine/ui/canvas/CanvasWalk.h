#pragma once

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Canvas;
class DrawList;
class Graphic;
class Transform;
struct Shading;

// Both go through a canvas's hierarchy in drawing order, leaving out the nested canvases that are
// disabled or sort themselves.

void DrawCanvas(const Canvas& canvas, DrawList& list);
/// Adds only an object of the canvas and all under it, as though the objects over it handed down
/// `shading`.
void DrawCanvasPart(const Canvas& canvas, const Transform& object, const Shading& shading,
                    DrawList& list);
/// Appends the graphics that take pointers and that the ray meets, bottom first.
void HitCanvas(const Canvas& canvas, const Ray& ray, std::vector<Ref<Graphic>>& hits);

}  // namespace engine
