// Run step of tqrprn.
void make_report() {}
