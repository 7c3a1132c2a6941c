/* The least a program can do: print one line and end. The yardstick for the
   start-up of pp --version (pp_process_bench). */
#include <stdio.h>

int main(void) {
  puts("bare 1.0");
  return 0;
}
