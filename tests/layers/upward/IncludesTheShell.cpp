// Compiled by the layer tests with the include folders of a platform library, where it must not
// compile, and with those of the command line's library, where it must.
#include "shell/VantrelloMain.h"

int main() { return 0; }
