// choice_list.h - the centred dialog with a title and a scrolling list.
#pragma once
