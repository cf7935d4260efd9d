// interactive_front_end.h - the front end a person uses, as the build chose
// it: each interactive front end library (the terminal today) defines this
// function, and the build links exactly one of them into the platform.
#pragma once

#include "platform/console/frontend.h"

FrontEnd &interactiveFrontEnd();
