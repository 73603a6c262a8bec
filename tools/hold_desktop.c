/* Keeps Wine's desktop open until it is killed. Wine closes the desktop after its last program, and
 * one that starts just then gets no window.
 *
 * The argument, Y or N, says whether the display has a window manager. Without one Wine must not
 * expect it, or it waits two seconds for every window that it hides. */
#include <windows.h>

#include <stdio.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 1;
    }
    RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\Wine\\X11 Driver", "Managed", REG_SZ, argv[1], 2);
    GetDesktopWindow();
    puts("ready");
    fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
