// Process entry: command-line arguments are accepted and ignored.
int main() { return 0; }
