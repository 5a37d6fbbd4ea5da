// The program of a layer's link check: it calls nothing. The build links it
// with every object of one layer's library and with the libraries below
// that layer only, so a call from the layer into a layer above it has no
// definition and the link fails. It is never run.
int main() { return 0; }
