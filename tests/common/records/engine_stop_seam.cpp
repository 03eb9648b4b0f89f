// The engines' fatal stop of this test program: the shell's, or a throw inside
// read_catching_stop (engine_stop.h).
#include "engine_stop_seam.inc"
