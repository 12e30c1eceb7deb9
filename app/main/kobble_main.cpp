// The game's entry point (start-up lands with the application layer).
int main() { return 0; }
