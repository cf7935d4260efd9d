// empty_main.cpp - the entry of the link-alone checks: one layer's objects
// are linked whole with only the layers below it, so every symbol they use
// must be defined there.
int main() { return 0; }
