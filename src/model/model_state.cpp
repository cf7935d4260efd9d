// model_state.cpp - the model layer's one state record and its reset.
#include "model/model_state.h"

#include "model/trig_tables.h"

ModelState modelState;

void resetModelState() {
  modelState = ModelState{};
  buildTrigTables();
}
