/* Quorvex tileset "ABCDE": 3 tiles, first solid 1, first hurty 2 */
const unsigned char kvqabcde[36] = {
    82, 53, 89, 95, 65, 66, 67, 68, 69, /* "R5Y_ABCDE" */
    3, 1, 2, /* count, first solid, first hurty */
    /* tile 0 */
    0x3c, /* ..####.. */
    0x42, /* .#....#. */
    0x99, /* #..##..# */
    0xa5, /* #.#..#.# */
    0x81, /* #......# */
    0x99, /* #..##..# */
    0x42, /* .#....#. */
    0x3c, /* ..####.. */
    /* tile 1, first solid */
    0xff, /* ######## */
    0xff, /* ######## */
    0xff, /* ######## */
    0xff, /* ######## */
    0xff, /* ######## */
    0xff, /* ######## */
    0xff, /* ######## */
    0xff, /* ######## */
    /* tile 2, first hurty */
    0x00, /* ........ */
    0x18, /* ...##... */
    0x3c, /* ..####.. */
    0x7e, /* .######. */
    0x7e, /* .######. */
    0x3c, /* ..####.. */
    0x18, /* ...##... */
    0x00, /* ........ */
};
const unsigned int kvqabcde_len = 36;
