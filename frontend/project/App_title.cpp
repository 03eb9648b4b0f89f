/*
 * Defines the program's title, alone and as a prefix with separator.
 */
#include "Frontend_hooks.h"

const char* const App_title = "ネビラ";
const char* const Title_prefix = "ネビラ - ";
