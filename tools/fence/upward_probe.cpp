// upward_probe.cpp - a lower-layer object that reaches above its layer with
// a hand-written declaration. Linked with the model layer alone it must fail:
// the fence test builds it and expects the undefined reference.
void resetProgramState();

void fenceProbe() { resetProgramState(); }
