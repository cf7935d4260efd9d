// model_state.cpp - the model layer's one state record.
#include "model/model_state.h"

ModelState modelState;
