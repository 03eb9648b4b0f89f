// Run step of tqrchk.
void chk_main() {}
