// Run step of tqrrlt.
void rlt_main() {}
