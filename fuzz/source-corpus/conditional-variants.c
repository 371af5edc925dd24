/* one array in three variants, a conditional inside another */
#define ROW 0x3C
#define EYES (ROW + 6)
#if defined(BIG) && BIG > 1
const unsigned char smiley[] = {255, 255, 255, 255, 255, 255, 255, 255};
#elif SMALL
const unsigned char smiley[] = {1, 2, 3, 4, 5, 6, 7, 8};
#else
const unsigned char smiley[] = {
    ROW, EYES,
#ifdef WIDE
    0, 0,
#endif
    0x99, '\xA5', (uint8_t)0x81, 0231, EYES, ROW};
#endif
