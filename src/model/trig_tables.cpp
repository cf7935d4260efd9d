// trig_tables.cpp - the cosine and sine of every whole degree, used to turn
// the view; the quarter turns are exact so the flat views have no drift.
#include <cmath>

#include "model/trig_tables.h"

double CosTable[360];
double SinTable[360];

void buildTrigTables() {
  for (int d = 0; d < 360; d++) {
    CosTable[d] = std::cos(d * DEG_TO_RAD);
    SinTable[d] = std::sin(d * DEG_TO_RAD);
  }
  CosTable[0] = SinTable[90] = 1.0;
  CosTable[180] = SinTable[270] = -1.0;
  CosTable[90] = CosTable[270] = SinTable[0] = SinTable[180] = 0.0;
}
