// Run step of tqrcal.
void cwall() {}
