; Quorvex tileset "ABCDE": 3 tiles, first solid 1, first hurty 2
kvqabcde:
        .db 82,53,89,95,65,66,67,68,69 ; "R5Y_ABCDE"
        .db 3,1,2 ; count, first solid, first hurty
; tile 0
        .db %00111100
        .db %01000010
        .db %10011001
        .db %10100101
        .db %10000001
        .db %10011001
        .db %01000010
        .db %00111100
; tile 1, first solid
        .db %11111111
        .db %11111111
        .db %11111111
        .db %11111111
        .db %11111111
        .db %11111111
        .db %11111111
        .db %11111111
; tile 2, first hurty
        .db %00000000
        .db %00011000
        .db %00111100
        .db %01111110
        .db %01111110
        .db %00111100
        .db %00011000
        .db %00000000
