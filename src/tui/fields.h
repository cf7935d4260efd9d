// fields.h - the single-line input fields for reals, integers and strings.
#pragma once
