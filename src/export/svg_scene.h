// svg_scene.h - a scene as an SVG document, written directly so that each
// polyline is one path, colours are plain hex and texts stay text.
#pragma once
#include <string>

#include "export/scene.h"
#include "export/scene_layout.h"

std::string svgDocument(const Scene &scene, const SceneFit &fit);
