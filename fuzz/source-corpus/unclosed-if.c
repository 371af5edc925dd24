/* Seed input whose final #if is never closed by an #endif. */
const unsigned char a[] = {1, 2, 3, 4, 5, 6, 7, 8};
#if 1
const unsigned char b[] = {1};
