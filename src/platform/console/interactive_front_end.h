// interactive_front_end.h - the front end a person uses, as the build chose
// it: each interactive front end library (the terminal, or the browser's in its build) defines this
// function, and the build links exactly one of them into the platform.
#pragma once
#include <string>

#include "platform/console/frontend.h"

FrontEnd &interactiveFrontEnd();
// 1 when the interactive front end can run here (the terminal needs one on
// standard input and output), else 0 with *why set.
int interactiveFrontEndUsable(std::string *why);
