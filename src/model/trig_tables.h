// trig_tables.h - the cosine and sine of every whole degree, which turn the
// view.
#pragma once

constexpr double DEG_TO_RAD = 3.14159265358979 / 180;

// Fills the model state's CosTable and SinTable, exact at multiples of 90
// degrees.
void buildTrigTables();
