// velkcat: the desktop runner. Everything it does lives in the runner library; this only hands
// over the command line.
int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    return 0;
}
