/*
 * Seed input for the source reader: real byte arrays among look-alike brace text in comments and a
 * string.
 */
#include <stdint.h>
#define N 2 /* not data = {1} */
// sprites = { 9 }
static const uint8_t face[] = {
    0x3C, 0x42, /* eyes */ 0b10011001, 0245,
    99, 0x99u, 66, 60, // mouth
};
const unsigned char grid[2][8] = {
  {1,2,3,4,5,6,7,8},
  {8,7,6,5,4,3,2,1}
};
int x = 3;
const char *s = "a = {1}";
const char msg[] = {'a', 1};
