; only code
start:
  ld a,1
  ret
