// web_state.cpp - the web front end's one record and its reset.
#include "platform/web/web_state.h"

WebState web;

void resetWebState() { web = WebState{}; }
