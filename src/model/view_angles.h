// view_angles.h - the angles a graph is first seen from: flat graphs face
// on, graphs with a three-dimensional surface from above at an angle.
#pragma once
#include <cstdint>

constexpr int16_t FLAT_ELEVATION = 0;
constexpr int16_t FLAT_AZIMUTH = 270;
constexpr int16_t SOLID_ELEVATION = 45;
constexpr int16_t SOLID_AZIMUTH = 45;

// Gives graph `graph` its default angles: 45 and 45 when any surface is
// three-dimensional, else 0 and 270.
void setDefaultAngles(int graph);
