/*
 * Hands the command line to qarvixMain, whose result becomes the exit status.
 */
#include "qarvixmain.h"

int main(int argc, char *argv[])
{
    return qarvixMain(argc, argv);
}
