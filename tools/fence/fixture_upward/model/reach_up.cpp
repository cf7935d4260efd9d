// reach_up.cpp - a fixture for the fence test: a model file that includes a
// higher layer's header by climbing out of its folder.
#include "../tui/window.h"
