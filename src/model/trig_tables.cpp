// trig_tables.cpp - the cosine and sine of every whole degree, used to turn
// the view; the quarter turns are exact so the flat views have no drift.
#include <cmath>

#include "model/model_state.h"
#include "model/trig_tables.h"

void buildTrigTables() {
  for (int d = 0; d < 360; d++) {
    modelState.CosTable[d] = std::cos(d * DEG_TO_RAD);
    modelState.SinTable[d] = std::sin(d * DEG_TO_RAD);
  }
  modelState.CosTable[0] = modelState.SinTable[90] = 1.0;
  modelState.CosTable[180] = modelState.SinTable[270] = -1.0;
  modelState.CosTable[90] = modelState.CosTable[270] = modelState.SinTable[0] = modelState.SinTable[180] = 0.0;
}
