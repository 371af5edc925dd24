; constants, expressions and conditionals as games write them
W equ 8
TOP .equ $3C
.equ EYES, %01000010
MID = 0x99
#define CHEEK 0A5h
.define CHIN, $81
#ifdef DEBUG
debug: .db 1,2,3
#else
.if W == 8
.smiley
 .db TOP, EYES, MID \ .db CHEEK, CHIN, MID, EYES, TOP & ((W*32)-1)
.else
 .db -1
.endif
#endif
chars: .db 'A', -128, @01010101, ~0, '\n', (W*2)+1, W<<4, 255
