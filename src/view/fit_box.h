// fit_box.h - scaling the axes so the graph fills a cube: each axis factor
// set so the graph's extent along it is the same on all three, for the 'f'
// key of graphing mode (within the keys' 0.1..1.0) and for fitted pictures
// (any factor, the picture scaled to fill the frame again).
#pragma once

// The factors (largest 1.0) that give the current graph's evaluated meshes
// the same extent along x, y and z. An axis along which the graph is flat
// keeps 1.0. Returns 0, leaving factor alone, when no node is finite.
int cubeAxisFactors(double factor[3]);

// The 'f' key: the axis factors as near to cubeAxisFactors as tenths from
// 0.1 to 1.0 allow, with the axis pixels to match; sets reproject. Returns 0
// when the graph has no finite node (nothing changed).
int fitAxisFactorsToCube();

// For a fitted picture: the axis factors exactly cubeAxisFactors, and the
// graph's radius the largest distance of a node from the origin after that
// scaling, so the fitted graph fills the picture; then computeView.
void fitViewToCube();

// The world length of half-axis `axis` as drawn: the graph's radius, or in a
// fitted picture that radius over the axis factor, so the three axes are
// equally long on the picture.
double axisReach(int axis, bool fitted);
