// KRV30, the main program.
int main() { return 0; }
